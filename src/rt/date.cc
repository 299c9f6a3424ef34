/*
 * Converts between calendar dates and standard day numbers by way of days since 1970-01-01. Both
 * directions count years from March, so a leap day falls at the end of its year, and work in eras
 * of 400 years or 146097 days. StandardDate checks its input and answers 0 for a date it cannot
 * hold, while CivilFromStandard relies on its caller.
 */
#include "rt/date.h"

namespace rt {
namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's method).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year, from 0: 29 February has month index 11, so (153 * 11 + 2) / 5 +
  // 29 - 1 = 365, the last one.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

CivilDate CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// 28 December 1800 is standard day 0.
const int64_t kEpochDays = DaysFromCivil(1800, 12, 28);

}  // namespace

bool IsValidCivil(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1) return false;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int days = kDays[month - 1];
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (month == 2 && leap) days = 29;
  return day <= days;
}

int32_t StandardDate(int year, int month, int day) {
  if (!IsValidCivil(year, month, day) || year < 1801 || year > 9999) return 0;
  // 1970-01-01 is day 0 and the epoch is day -61730, so its standard date is 61730.
  return static_cast<int32_t>(DaysFromCivil(year, month, day) - kEpochDays);
}

CivilDate CivilFromStandard(int32_t date) { return CivilFromDays(date + kEpochDays); }

}  // namespace rt
