// Standard dates and times. A standard date counts days since 28 December
// 1800 (1 January 1801 is 4); a standard time counts hundredths of a second
// since midnight, plus 1. A date of 0 or less is empty.
#pragma once

#include <cstdint>

namespace rt {

struct CivilDate {
  int year;
  int month;  // 1-12
  int day;    // 1-31
};

// The standard date of a civil date; 0 when the date does not exist or lies
// before 1 January 1801.
int32_t StandardDate(int year, int month, int day);
// The civil date of a standard date; REQUIRES: date > 0.
CivilDate CivilFromStandard(int32_t date);
// True for a real calendar day.
bool IsValidCivil(int year, int month, int day);

// Standard time of hours, minutes, seconds and hundredths.
inline int32_t StandardTime(int h, int m, int s = 0, int hundredths = 0) {
  return ((h * 60 + m) * 60 + s) * 100 + hundredths + 1;
}

}  // namespace rt
