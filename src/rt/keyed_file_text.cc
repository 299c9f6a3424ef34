// Code page 437 <-> UTF-8 for the text columns of the data files.
#include <algorithm>

#include "rt/keyed_file_impl.h"
#include "rt/screen.h"

namespace rt::kf {

// Plain ASCII, the common case, is its own code page 437 form and is copied
// as it is; scans decode every text column of every row.
size_t Utf8ToCp437Into(std::string_view utf8, uint8_t* out, size_t room) {
  bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<uint8_t>(c) < 0x80; });
  std::string bytes = ascii ? std::string() : rt::Utf8ToCp437(utf8);
  std::string_view from = ascii ? utf8 : std::string_view(bytes);
  size_t n = std::min(room, from.size());
  std::copy_n(from.data(), n, out);  // a NULL column comes as an empty view with no data
  return n;
}

}  // namespace rt::kf
