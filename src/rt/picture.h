// A Picture says how a value is shown in a fixed number of screen or report
// positions and how text typed into that many positions is read back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class PictureKind {
  kString,    // n characters
  kNumber,    // "#" places with "," groups, one ".", an optional leading "$"
  kDate,      // "##/##/##": month, day, two-digit year
  kLongDate,  // "March 5, 2024", left-aligned in 21 positions (display only)
  kTime12,    // "##:##XM": " 2:05PM" (display only)
  kTime24,    // "##:##": " 9:05"
  kPattern,   // "#" places for digits among literal characters
};

class Picture {
 public:
  static Picture String(int width);
  static Picture LongDate();

  PictureKind kind() const { return kind_; }
  int Width() const { return width_; }
  // The picture's text; for a string picture, empty.
  const std::string& text() const { return text_; }
  // Places after the decimal point of a number picture.
  int decimals() const { return decimals_; }
  bool has_dollar() const { return dollar_; }

  // True where a pattern shows a fixed character the user cannot type over.
  bool IsLiteral(int pos) const;
  // True when `ch` may be typed at position `pos` (0-based). Display-only
  // pictures accept nothing.
  bool Accepts(int pos, unsigned char ch) const;

 private:
  friend bool ParsePicture(std::string_view, Picture*, std::string*);

  PictureKind kind_ = PictureKind::kString;
  std::string text_;
  int width_ = 0;
  int decimals_ = 0;
  bool dollar_ = false;
};

// Reads a picture from its text: "##/##/##", "##:##XM", "##:##", a number
// such as "$####,###.##", a pattern such as "# (###) ###-####", or "*" (a
// string of one). Returns false with a message for anything else.
bool ParsePicture(std::string_view text, Picture* out, std::string* err);

// A value as a picture takes it: a number is `number` scaled by 10^decimals
// (1250 with decimals 2 is 12.50); a date is a standard date and a time a
// standard time in `number`; strings and patterns use `text`.
struct PictureValue {
  int64_t number = 0;
  int decimals = 0;
  std::string text;
};

// Each result is exactly Width() characters.
std::string Format(const Picture& picture, const PictureValue& value);
// Right-aligned; rounded to the picture's decimals, halves away from zero. Too
// wide a value drops its group commas, then fills the picture with "*".
std::string FormatNumber(const Picture& picture, int64_t scaled, int decimals);
// The same by a constant number picture's text ("###,###.##"), taken as
// FixedPicture(text).
std::string FormatNumber(std::string_view picture, int64_t scaled, int decimals);
// "##/##/##"; a date of 0 or less (empty) or one past year 9999 is blank.
std::string FormatDate(int32_t date);
// Month name, day, comma, year, left-aligned in 21; blank when empty.
std::string FormatLongDate(int32_t date);
// By a time picture ("##:##XM" or "##:##"); a time of 0 or less is blank.
std::string FormatTime(const Picture& picture, int32_t time);
// A string or pattern picture shows its stored characters, cut or padded.
std::string FormatText(const Picture& picture, std::string_view text);

// A picture of the program's own, from a constant text: parsed on first use
// and kept, so a screen painted often parses nothing. A text that does not
// parse is a fault of the program, not of its input: it is kept in
// FixedPictureFaults() (which the test of every description checks) and
// shows as a string picture as wide as the text.
const Picture& FixedPicture(std::string_view text);
// Each constant text that did not parse, with the reason.
const std::vector<std::string>& FixedPictureFaults();

// Reads what was typed into a field of this picture into `out` (numbers
// scaled by the picture's decimals). Empty input gives 0 or blank text; a date
// or time that does not exist gives 0. Returns false with a message, leaving
// `out` unchanged, for text the picture cannot hold (too many digits, a stray
// character, a display-only picture).
bool ParseEntry(const Picture& picture, std::string_view typed, PictureValue* out,
                std::string* err);

// `text` in `width` positions with floor((width - length) / 2) blanks before
// it; cut to `width` when longer.
std::string Center(std::string_view text, int width);

// `text` cut or blank-padded to exactly `width` positions (none below 1).
std::string Fit(std::string_view text, int width);

// `text` without its trailing blanks.
std::string_view Clipped(std::string_view text);
// `text` without its leading blanks (left-justified).
std::string_view LeftJustified(std::string_view text);

// A text taken as a number: the digits that follow its leading blanks, 0
// when none do; a run too long for 18 digits stops there.
int64_t LeadingNumber(std::string_view text);

// Letters a-z as capitals, every other byte as it is: the rule of the
// capitals attribute and of the case-blind keys.
std::string Capitals(std::string_view text);

}  // namespace rt
