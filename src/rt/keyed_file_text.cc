// Code page 437 <-> UTF-8 for the text columns of the data files.
#include <algorithm>
#include <cstring>

#include "rt/keyed_file_impl.h"
#include "rt/screen.h"

namespace rt::kf {

size_t Utf8ToCp437Into(std::string_view utf8, uint8_t* out, size_t room) {
  std::string bytes = rt::Utf8ToCp437(utf8);
  size_t n = std::min(room, bytes.size());
  std::memcpy(out, bytes.data(), n);
  return n;
}

}  // namespace rt::kf
