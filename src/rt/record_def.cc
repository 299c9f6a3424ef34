/*
 * Converts scaled integers to and from packed-decimal bytes and changes their scale, with integer
 * arithmetic throughout and PowerOfTen supplying both the digit limit and the scaling factor.
 */
#include "rt/record_def.h"

#include <algorithm>
#include <array>

namespace rt {

namespace {
constexpr uint8_t kMinusSign = 0xD;

int Nibble(const uint8_t* bytes, int i) { return i % 2 ? bytes[i / 2] & 0xF : bytes[i / 2] >> 4; }

void SetNibble(uint8_t* bytes, int i, int v) {
  uint8_t& b = bytes[i / 2];
  b = i % 2 ? (b & 0xF0) | v : (b & 0x0F) | (v << 4);
}
}  // namespace

std::string_view ShortName(std::string_view name) {
  size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

int64_t PowerOfTen(int n) {
  static constexpr auto kPowers = [] {
    std::array<int64_t, 19> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
  }();
  return kPowers[static_cast<size_t>(std::clamp(n, 0, 18))];
}

int64_t UnpackDecimal(const uint8_t* bytes, int size) {
  int64_t v = 0;
  // Bytes D1 23 45 hold the sign D and the digits 12345, giving -12345.
  for (int i = 1; i < 2 * size; ++i) v = v * 10 + Nibble(bytes, i) % 10;
  return Nibble(bytes, 0) == kMinusSign ? -v : v;
}

bool PackDecimal(int64_t value, int digits, uint8_t* bytes, int size) {
  int64_t max = PowerOfTen(digits) - 1;
  bool fits = value >= -max && value <= max;
  // Adding 1 before negating keeps the lowest int64_t from overflowing.
  uint64_t mag = value < 0 ? static_cast<uint64_t>(-(value + 1)) + 1 : value;
  if (!fits) mag = max;
  for (int i = 0; i < size; ++i) bytes[i] = 0;
  // Digits go in from the last nibble back; unused ones to the left become 0.
  for (int i = 2 * size - 1; i >= 1; --i, mag /= 10) SetNibble(bytes, i, mag % 10);
  SetNibble(bytes, 0, value < 0 ? kMinusSign : 0);
  return fits;
}

int64_t RoundScaled(int64_t value, int from_places, int to_places) {
  if (to_places >= from_places) return value * PowerOfTen(to_places - from_places);
  int64_t div = PowerOfTen(from_places - to_places);
  int64_t q = value / div, r = value % div;
  // 125 from 2 places to 1 gives q 12 and r 5; 2 * 5 >= 10 makes it 13, and -125 becomes -13.
  if (2 * (r < 0 ? -r : r) >= div) q += value < 0 ? -1 : 1;
  return q;
}

}  // namespace rt
