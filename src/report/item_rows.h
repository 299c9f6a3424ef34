// What the item select and item tag tables share: their colours and the
// year column of their rows.
#pragma once

#include <cstdint>
#include <string>

#include "rt/display.h"

namespace velm::rpt {

inline constexpr uint8_t kItemBoxAttr = rt::Attr(rt::kBlack, rt::kCyan);
inline constexpr uint8_t kItemKeyAttr = rt::Attr(rt::kWhite, rt::kCyan);  // key names in the texts
inline constexpr uint8_t kItemBarAttr = rt::Attr(rt::kWhite, rt::kBlack);

// The year as "####".
std::string ItemYear(int64_t year);

// A table's window of `cols` columns at screen row 2, column 20, framed.
rt::WindowSpec ItemTableWindow(int cols);

}  // namespace velm::rpt
