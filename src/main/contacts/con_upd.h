// CON_UPD is the contact form: it adds, changes or deletes the contact in
// the CONTACT record buffer as ACTION asks, building the contact name,
// filling the defaults, deriving the dial text and editing the memo.
#pragma once

#include <string>
#include <string_view>

namespace velm {

// Expects ACTION 1 with a cleared CONTACT buffer, or 2 or 3 with the contact
// read; ACTION is 0 on return when the contact was written.
void CON_UPD();
// Its description, built once (a test builds every description).
struct FormDef;
const FormDef& ContactFormDef();

inline constexpr std::string_view kDefaultSalutation = "Dear Mr./Mrs. Smith,";

// The last name without its trailing blanks, ", ", the first name likewise.
std::string ContactName(std::string_view last, std::string_view first);

// The business the form fills in itself: while the business is blank, or
// still holds what the form last put there, it follows the contact name;
// it takes nothing while the last name is blank (the name would be ", ").
// Once the user types another business it is left alone.
class BusinessDefault {
 public:
  void Reset() { supplied_.clear(); }
  std::string Apply(std::string_view business, std::string_view last,
                    std::string_view contact_name);

 private:
  std::string supplied_;
};

// A blank city takes `default_city`, in capitals when the street's second
// character is no small letter (a street in capitals, or one that begins
// with a house number), else as written.
std::string CityDefault(std::string_view city, std::string_view street,
                        std::string_view default_city);

// A blank state takes `default_state`; the result is in capitals.
std::string StateDefault(std::string_view state, std::string_view default_state);

}  // namespace velm
