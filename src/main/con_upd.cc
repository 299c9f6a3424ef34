/*
 * Works out names and default values for a contact with plain string functions; only
 * BusinessDefault keeps state, the value it last filled in.
 */
#include "main/con_upd.h"

#include "main/cliptele.h"

namespace velm {

std::string ContactName(std::string_view last, std::string_view first) {
  std::string name(Clipped(last));
  name += ", ";
  name += Clipped(first);
  return name;
}

std::string Capitals(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Keeps a typed business but replaces one equal to its own last default: after supplying "Lee,
// Ann", a contact name of "Lee, Anna" takes its place, while "Harbour Cafe" stays.
std::string BusinessDefault::Apply(std::string_view business, std::string_view last,
                                   std::string_view contact_name) {
  business = Clipped(business);
  if (!business.empty() && business != supplied_) return std::string(business);
  supplied_ = Clipped(last).empty() ? std::string() : std::string(Clipped(contact_name));
  return supplied_;
}

std::string CityDefault(std::string_view city, std::string_view street,
                        std::string_view default_city) {
  if (!Clipped(city).empty()) return std::string(city);
  char second = street.size() > 1 ? street[1] : ' ';
  // A digit, a blank or a missing second character counts as capitals too.
  bool capitals = !(second >= 'a' && second <= 'z');
  return capitals ? Capitals(default_city) : std::string(default_city);
}

std::string StateDefault(std::string_view state, std::string_view default_state) {
  return Capitals(Clipped(state).empty() ? default_state : state);
}

}  // namespace velm
