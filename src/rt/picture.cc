#include "rt/picture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "rt/date.h"

namespace rt {
namespace {

constexpr int kLongDateWidth = 21;
// Up to 18 digits always fit an int64_t.
constexpr int kMaxDigits = 18;

bool IsDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }

std::string_view Trim(std::string_view s) { return LeftJustified(Clipped(s)); }

bool AllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return IsDigit(c); });
}

int ToInt(std::string_view digits) {
  int v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}


// The places of a number picture between its "$" and its ".".
std::string_view IntegerArea(std::string_view text) {
  const size_t start = !text.empty() && text[0] == '$' ? 1 : 0;
  return text.substr(start, std::min(text.find('.'), text.size()) - start);
}

// The "#" places of a number picture after its ".", or false when `text` is
// not one: an optional "$", "#" runs joined by single commas, and an
// optional "." with at least one "#" after it.
bool ReadNumberText(std::string_view text, int* decimals) {
  const std::string_view area = IntegerArea(text);
  *decimals = 0;
  if (area.empty() || area[0] != '#') return false;
  for (size_t i = 0; i < area.size(); ++i) {
    if (area[i] != '#' && (area[i] != ',' || i + 1 >= area.size() || area[i + 1] != '#')) {
      return false;
    }
  }
  const size_t point = text.find('.');
  if (point == std::string_view::npos) return true;
  const std::string_view tail = text.substr(point + 1);
  *decimals = static_cast<int>(tail.size());
  return !tail.empty() && tail.find_first_not_of('#') == std::string_view::npos;
}

// "#" places among literal characters; a text of only "#$,." has to be a
// number picture, so a malformed one is not taken for a pattern.
bool IsPatternText(std::string_view text) {
  bool any_place = false, any_literal = false;
  for (unsigned char c : text) {
    if (c < 32 || c > 126) return false;
    any_place = any_place || c == '#';
    any_literal = any_literal ||
                  std::string_view("#$,.").find(static_cast<char>(c)) == std::string_view::npos;
  }
  return any_place && any_literal;
}

// The magnitude rounded from `decimals` places to `places`, as its digits
// with at least one before the point and exactly `places` after it.
std::string ScaledDigits(uint64_t magnitude, int decimals, int places) {
  if (decimals > places) {
    uint64_t unit = 1;
    for (int i = places; i < decimals; ++i) unit *= 10;
    const uint64_t rest = magnitude % unit;
    magnitude = magnitude / unit + (rest >= unit - rest ? 1 : 0);
  }
  std::string digits = std::to_string(magnitude);
  if (places > decimals) digits.append(static_cast<size_t>(places - decimals), '0');
  if (digits.size() < static_cast<size_t>(places) + 1) {
    digits.insert(0, static_cast<size_t>(places) + 1 - digits.size(), '0');
  }
  return digits;
}

// Places `digits` right to left into the "#" places of `area`; a "," shows
// only with a digit to its left. Returns the position of the first digit, or
// -1 when there are more digits than places.
int PlaceDigits(std::string_view area, std::string_view digits, std::string* out) {
  out->assign(area.size(), ' ');
  int left = static_cast<int>(digits.size());
  int first = -1;
  for (int pos = static_cast<int>(area.size()) - 1; pos >= 0 && left > 0; --pos) {
    if (area[static_cast<size_t>(pos)] == '#') {
      (*out)[static_cast<size_t>(pos)] = digits[static_cast<size_t>(--left)];
      first = pos;
    } else {
      (*out)[static_cast<size_t>(pos)] = ',';
    }
  }
  return left > 0 ? -1 : first;
}

// The integer part of a number in the places before the point: by the
// picture with a "-" in front when there is room, else without the commas,
// else empty (too wide).
std::string ShowInteger(std::string_view area, std::string_view digits, bool negative) {
  std::string out;
  const int first = PlaceDigits(area, digits, &out);
  if (first > 0 || (first == 0 && !negative)) {
    if (negative) out[static_cast<size_t>(first) - 1] = '-';
    return out;
  }
  const std::string plain = (negative ? "-" : "") + std::string(digits);
  if (plain.size() > area.size()) return "";
  return std::string(area.size() - plain.size(), ' ') + plain;
}

const std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// The civil date a date picture shows; false for an empty date or one past
// the four-digit years.
bool ShownCivil(int32_t date, CivilDate* c) {
  if (date <= 0) return false;
  *c = CivilFromStandard(date);
  return c->year <= 9999;
}

// A typed year of one or two digits: 69-99 are 19xx, 00-68 are 20xx.
int FullYear(std::string_view digits) {
  const int y = ToInt(digits);
  if (digits.size() == 4) return y;
  if (digits.size() > 2) return 0;
  return y < 69 ? 2000 + y : 1900 + y;
}

// Splits `s` at `sep` into trimmed parts that each hold 1 to `max_len[i]`
// digits; false when the count or a part is wrong.
template <size_t N>
bool SplitDigits(std::string_view s, char sep, const std::array<size_t, N>& max_len,
                 std::array<std::string_view, N>* parts) {
  for (size_t i = 0; i < N; ++i) {
    const size_t end = i + 1 < N ? s.find(sep) : s.size();
    if (end == std::string_view::npos) return false;
    (*parts)[i] = Trim(s.substr(0, end));
    if ((*parts)[i].empty() || (*parts)[i].size() > max_len[i] || !AllDigits((*parts)[i])) {
      return false;
    }
    s.remove_prefix(std::min(end + 1, s.size()));
  }
  return true;
}

// A typed date as "m/d/yy", "mm/dd/yyyy" or "mmddyy"; 0 when empty or not a
// real date.
int32_t ReadDate(std::string_view typed) {
  const std::string_view s = Trim(typed);
  std::array<std::string_view, 3> p;
  if (s.size() == 6 && AllDigits(s)) {
    p = {s.substr(0, 2), s.substr(2, 2), s.substr(4, 2)};
  } else if (!SplitDigits<3>(s, '/', {2, 2, 4}, &p)) {
    return 0;
  }
  return StandardDate(FullYear(p[2]), ToInt(p[0]), ToInt(p[1]));
}

// A typed 24-hour time as "h:mm", "hhmm" or "hh"; 0 when empty or not a
// time of day.
int32_t ReadTime(std::string_view typed) {
  const std::string_view s = Trim(typed);
  std::array<std::string_view, 2> p;
  if (!s.empty() && s.size() <= 4 && AllDigits(s)) {
    p = s.size() <= 2
            ? std::array<std::string_view, 2>{s, "0"}
            : std::array<std::string_view, 2>{s.substr(0, s.size() - 2), s.substr(s.size() - 2)};
  } else if (!SplitDigits<2>(s, ':', {2, 2}, &p)) {
    return 0;
  }
  const int h = ToInt(p[0]), m = ToInt(p[1]);
  return h < 24 && m < 60 ? StandardTime(h, m) : 0;
}

// Splits a typed number into its sign, its whole digits without leading
// zeros and its fraction digits. Group commas are ignored; false on any
// other stray character.
bool ScanNumber(std::string_view s, bool* negative, std::string* whole, std::string* fraction) {
  *negative = !s.empty() && s[0] == '-';
  if (*negative) s.remove_prefix(1);
  bool point = false;
  for (unsigned char c : s) {
    if (IsDigit(c)) {
      (point ? *fraction : *whole) += static_cast<char>(c);
    } else if (c == '.' && !point) {
      point = true;
    } else if (c != ',' || point) {
      return false;
    }
  }
  whole->erase(0, std::min(whole->find_first_not_of('0'), whole->size()));
  return true;
}

// A typed number rounded to the picture's places, halves away from zero. It
// may have as many digits as the picture can show.
bool ReadNumber(const Picture& picture, std::string_view typed, int64_t* value, std::string* err) {
  std::string_view s = Trim(typed);
  if (picture.has_dollar() && !s.empty() && s[0] == '$') s = Trim(s.substr(1));
  bool negative = false;
  std::string whole, fraction;
  if (!ScanNumber(s, &negative, &whole, &fraction)) {
    *err = "Not a number: " + std::string(Trim(typed));
    return false;
  }
  const size_t places = static_cast<size_t>(picture.decimals());
  const size_t room = IntegerArea(picture.text()).size() - (negative ? 1 : 0);
  const bool round_up = fraction.size() > places && fraction[places] >= '5';
  fraction.resize(places, '0');
  int64_t v = 0, limit = 1;
  for (size_t i = 0; i < room + places; ++i) limit *= 10;
  if (whole.size() <= room) {
    for (char c : whole + fraction) v = v * 10 + (c - '0');
    v += round_up ? 1 : 0;
  }
  if (whole.size() > room || v >= limit) {
    *err = "Too many digits for " + picture.text();
    return false;
  }
  *value = negative ? -v : v;
  return true;
}

// A typed pattern: literal places keep the pattern's characters, "#" places
// take a digit or a blank. All blanks unless a digit was typed.
bool ReadPattern(const Picture& picture, std::string_view typed, std::string* text,
                 std::string* err) {
  std::string shown = Fit(typed, picture.Width());
  bool any_digit = false;
  for (int pos = 0; pos < picture.Width(); ++pos) {
    char& c = shown[static_cast<size_t>(pos)];
    if (picture.IsLiteral(pos)) {
      c = picture.text()[static_cast<size_t>(pos)];
    } else if (IsDigit(static_cast<unsigned char>(c))) {
      any_digit = true;
    } else if (c != ' ') {
      *err = "Only digits go in " + picture.text();
      return false;
    }
  }
  *text = any_digit ? shown : std::string(shown.size(), ' ');
  return true;
}

}  // namespace

Picture Picture::String(int width) {
  Picture p;
  p.width_ = std::max(width, 0);
  return p;
}

Picture Picture::LongDate() {
  Picture p;
  p.kind_ = PictureKind::kLongDate;
  p.width_ = kLongDateWidth;
  return p;
}

bool ParsePicture(std::string_view text, Picture* out, std::string* err) {
  Picture p;
  p.text_ = std::string(text);
  p.width_ = static_cast<int>(text.size());
  int decimals = 0;
  if (text == "*") {
    p.text_.clear();
  } else if (text == "##/##/##") {
    p.kind_ = PictureKind::kDate;
  } else if (text == "##:##XM") {
    p.kind_ = PictureKind::kTime12;
  } else if (text == "##:##") {
    p.kind_ = PictureKind::kTime24;
  } else if (ReadNumberText(text, &decimals)) {
    if (IntegerArea(text).size() + static_cast<size_t>(decimals) > kMaxDigits) {
      *err = "Picture has too many digits: " + p.text_;
      return false;
    }
    p.kind_ = PictureKind::kNumber;
    p.dollar_ = text[0] == '$';
    p.decimals_ = decimals;
  } else if (IsPatternText(text)) {
    p.kind_ = PictureKind::kPattern;
  } else {
    *err = "Not a picture: \"" + p.text_ + "\"";
    return false;
  }
  *out = std::move(p);
  return true;
}

bool Picture::IsLiteral(int pos) const {
  return kind_ == PictureKind::kPattern && pos >= 0 && pos < width_ &&
         text_[static_cast<size_t>(pos)] != '#';
}

bool Picture::Accepts(int pos, unsigned char ch) const {
  if (pos < 0 || pos >= width_) return false;
  switch (kind_) {
    case PictureKind::kString:
      return ch >= 32;
    case PictureKind::kNumber:
      return IsDigit(ch) || ch == '.' || ch == '-' || ch == ',' || ch == ' ';
    case PictureKind::kDate:
      return IsDigit(ch) || ch == '/' || ch == ' ';
    case PictureKind::kTime24:
      return IsDigit(ch) || ch == ':' || ch == ' ';
    case PictureKind::kPattern:
      return !IsLiteral(pos) && (IsDigit(ch) || ch == ' ');
    case PictureKind::kLongDate:
    case PictureKind::kTime12:
      return false;
  }
  return false;
}

std::string FormatNumber(const Picture& picture, int64_t scaled, int decimals) {
  if (picture.kind() != PictureKind::kNumber || decimals < 0 || decimals > kMaxDigits) {
    return std::string(static_cast<size_t>(picture.Width()), ' ');
  }
  const bool negative = scaled < 0;
  const uint64_t magnitude =
      negative ? ~static_cast<uint64_t>(scaled) + 1 : static_cast<uint64_t>(scaled);
  const int places = picture.decimals();
  std::string digits = ScaledDigits(magnitude, decimals, places);
  const std::string head = picture.has_dollar() ? "$" : "";
  const std::string integer =
      ShowInteger(IntegerArea(picture.text()),
                  std::string_view(digits).substr(0, digits.size() - static_cast<size_t>(places)),
                  negative && digits.find_first_not_of('0') != std::string::npos);
  if (integer.empty()) return head + std::string(picture.text().size() - head.size(), '*');
  if (places == 0) return head + integer;
  return head + integer + "." + digits.substr(digits.size() - static_cast<size_t>(places));
}

std::string FormatNumber(std::string_view picture, int64_t scaled, int decimals) {
  return FormatNumber(FixedPicture(picture), scaled, decimals);
}

std::string FormatDate(int32_t date) {
  CivilDate c;
  if (!ShownCivil(date, &c)) return std::string(8, ' ');
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d/%02d/%02d", c.month, c.day, c.year % 100);
  return buf;
}

std::string FormatLongDate(int32_t date) {
  CivilDate c;
  if (!ShownCivil(date, &c)) return std::string(kLongDateWidth, ' ');
  return Fit(std::string(kMonthNames[static_cast<size_t>(c.month) - 1]) + " " +
                 std::to_string(c.day) + ", " + std::to_string(c.year),
             kLongDateWidth);
}

std::string FormatTime(const Picture& picture, int32_t time) {
  const bool twelve = picture.kind() == PictureKind::kTime12;
  if (time <= 0 || (!twelve && picture.kind() != PictureKind::kTime24)) {
    return std::string(static_cast<size_t>(picture.Width()), ' ');
  }
  const int minutes = (time - 1) / 6000;
  const int hour = minutes / 60 % 24;
  char buf[16];
  if (twelve) {
    std::snprintf(buf, sizeof buf, "%2d:%02d%s", (hour + 11) % 12 + 1, minutes % 60,
                  hour < 12 ? "AM" : "PM");
  } else {
    std::snprintf(buf, sizeof buf, "%2d:%02d", hour, minutes % 60);
  }
  return buf;
}

std::string FormatText(const Picture& picture, std::string_view text) {
  return Fit(text, picture.Width());
}

std::string Format(const Picture& picture, const PictureValue& value) {
  switch (picture.kind()) {
    case PictureKind::kNumber:
      return FormatNumber(picture, value.number, value.decimals);
    case PictureKind::kDate:
      return FormatDate(static_cast<int32_t>(value.number));
    case PictureKind::kLongDate:
      return FormatLongDate(static_cast<int32_t>(value.number));
    case PictureKind::kTime12:
    case PictureKind::kTime24:
      return FormatTime(picture, static_cast<int32_t>(value.number));
    case PictureKind::kString:
    case PictureKind::kPattern:
      return FormatText(picture, value.text);
  }
  return FormatText(picture, "");
}

bool ParseEntry(const Picture& picture, std::string_view typed, PictureValue* out,
                std::string* err) {
  PictureValue v;
  switch (picture.kind()) {
    case PictureKind::kNumber:
      v.decimals = picture.decimals();
      if (!ReadNumber(picture, typed, &v.number, err)) return false;
      break;
    case PictureKind::kDate:
      v.number = ReadDate(typed);
      break;
    case PictureKind::kTime24:
      v.number = ReadTime(typed);
      break;
    case PictureKind::kPattern:
      if (!ReadPattern(picture, typed, &v.text, err)) return false;
      break;
    case PictureKind::kString:
      v.text = FormatText(picture, typed);
      break;
    case PictureKind::kLongDate:
    case PictureKind::kTime12:
      *err = "This picture is for display only";
      return false;
  }
  *out = std::move(v);
  return true;
}

std::string Center(std::string_view text, int width) {
  if (width <= 0) return "";
  const size_t pad =
      text.size() < static_cast<size_t>(width) ? (static_cast<size_t>(width) - text.size()) / 2 : 0;
  return Fit(std::string(pad, ' ') + std::string(text), width);
}

std::string Fit(std::string_view text, int width) {
  const size_t n = static_cast<size_t>(std::max(width, 0));
  std::string out(text.substr(0, n));
  out.resize(n, ' ');
  return out;
}

std::string_view Clipped(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view LeftJustified(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

int64_t LeadingNumber(std::string_view text) {
  int64_t n = 0;
  int digits = 0;
  for (unsigned char c : LeftJustified(text)) {
    if (!IsDigit(c) || ++digits > 18) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

namespace {
std::vector<std::string>& Faults() {
  static std::vector<std::string> faults;
  return faults;
}
}  // namespace

const Picture& FixedPicture(std::string_view text) {
  static std::map<std::string, Picture, std::less<>> parsed;
  auto it = parsed.find(text);
  if (it != parsed.end()) return it->second;
  Picture p;
  std::string err;
  if (!ParsePicture(text, &p, &err)) {
    Faults().push_back("\"" + std::string(text) + "\": " + err);
    p = Picture::String(static_cast<int>(text.size()));
  }
  return parsed.emplace(std::string(text), p).first->second;
}

const std::vector<std::string>& FixedPictureFaults() { return Faults(); }

std::string Capitals(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace rt
