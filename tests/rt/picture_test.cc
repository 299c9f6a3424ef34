/*
 * Checks how a picture, a text such as "##,###.##", governs the showing and typing of a value.
 * ParsePicture turns the text into a Picture with a kind and a width; the format functions fill
 * exactly that width from a number or text, and ParseEntry takes typed text back to a
 * PictureValue. Numbers travel as scaled integers, dates as day counts and times as counts from
 * midnight, with 0 standing for no date or time. Two tests close the loop by formatting a value
 * and parsing the result. Most tests run a table of cases through small helpers that name the
 * failing case.
 */
#include "rt/picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "rt/date.h"

namespace rt {
namespace {

// Parses a picture the test expects to be sound. EXPECT_TRUE is used because an ASSERT macro
// returns without a value and so can't stand in a function that returns a Picture. After a failed
// parse the test is marked failed but goes on with whatever ParsePicture left in the picture.
Picture P(std::string_view text) {
  Picture p;
  std::string err;
  EXPECT_TRUE(ParsePicture(text, &p, &err)) << text << ": " << err;
  return p;
}

// The count must not be negative: the cast would turn it into a huge size and the string
// constructor would throw.
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

TEST(ParsePicture, EveryPictureInUse) {
  struct Case {
    const char* text;
    PictureKind kind;
    // The width counts every character of the text, with "$", commas and point, while decimals
    // counts the "#" after the point. So "$##,###.##" is 10 wide with 2 decimals.
    int width, decimals;
    bool dollar;
  };
  const Case cases[] = {
      {"##/##/##", PictureKind::kDate, 8, 0, false},
      {"##:##XM", PictureKind::kTime12, 7, 0, false},
      {"##:##", PictureKind::kTime24, 5, 0, false},
      {"# (###) ###-####", PictureKind::kPattern, 16, 0, false},
      {"*", PictureKind::kString, 1, 0, false},
      {"#", PictureKind::kNumber, 1, 0, false},
      {"###", PictureKind::kNumber, 3, 0, false},
      {"####", PictureKind::kNumber, 4, 0, false},
      {"########", PictureKind::kNumber, 8, 0, false},
      {"#,###", PictureKind::kNumber, 5, 0, false},
      {"##,###", PictureKind::kNumber, 6, 0, false},
      {"####,###", PictureKind::kNumber, 8, 0, false},
      {"##,###,###", PictureKind::kNumber, 10, 0, false},
      {"####.##", PictureKind::kNumber, 7, 2, false},
      {"#,###.##", PictureKind::kNumber, 8, 2, false},
      {"##,###.##", PictureKind::kNumber, 9, 2, false},
      {"###,###.##", PictureKind::kNumber, 10, 2, false},
      {"#,###,###.##", PictureKind::kNumber, 12, 2, false},
      {"$##,###.##", PictureKind::kNumber, 10, 2, true},
      {"$####,###.##", PictureKind::kNumber, 12, 2, true},
  };
  for (const Case& c : cases) {
    const Picture p = P(c.text);
    EXPECT_EQ(p.kind(), c.kind) << c.text;
    EXPECT_EQ(p.Width(), c.width) << c.text;
    EXPECT_EQ(p.decimals(), c.decimals) << c.text;
    EXPECT_EQ(p.has_dollar(), c.dollar) << c.text;
  }
  // The long date and the strings come from factory functions, not from a picture text, so they
  // stand outside the table.
  EXPECT_EQ(Picture::LongDate().Width(), 21);
  EXPECT_EQ(Picture::String(30).Width(), 30);
}

// A comma needs a "#" on both sides and may not follow the point, a point needs digits after it,
// and "$" may stand once, at the front, with digits behind it. The picture of ten and nine places
// is refused although its form is sound: nineteen nines are more than an int64_t can hold.
TEST(ParsePicture, RefusesMalformedText) {
  for (const char* text : {"", "abc", "$", "$$##", ",###", "##,", "##,,##", "#.#.#", "##.",
                           "#.##,#", "$#,##.", "#,.##", "##########.#########", "#\t#"}) {
    Picture p;
    std::string err;
    EXPECT_FALSE(ParsePicture(text, &p, &err)) << '"' << text << '"';
    EXPECT_FALSE(err.empty()) << text;
  }
}

// A constant text is parsed once; one that does not parse is kept for the
// test of every description (in a child process here, so this test's fault
// stays out of that list).
TEST(FixedPicture, ParsesOnceAndKeepsWhatDoesNotParse) {
  // Equal addresses show that the second call hands back the stored Picture instead of parsing the
  // text again.
  EXPECT_EQ(&FixedPicture("##,###.##"), &FixedPicture("##,###.##"));
  EXPECT_EQ(FixedPicture("##,###.##").decimals(), 2);
  // The child reports through its exit status, and only 0 passes. It exits with 0 when the newest
  // fault starts with the quoted text and the fallback is a string picture as wide as the text,
  // five characters for "#.#.#". A bad constant therefore still gives a usable picture.
  EXPECT_EXIT(
      {
        const Picture& p = FixedPicture("#.#.#");
        const std::vector<std::string>& faults = FixedPictureFaults();
        const bool kept = !faults.empty() && faults.back().find("\"#.#.#\"") == 0;
        std::exit(kept && p.kind() == PictureKind::kString && p.Width() == 5 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The number is first rounded to the picture's places and only then fitted to its width. For
// example, 99995 with one decimal is 9999.5, which rounds to 10000 and no longer fits "####", so
// stars appear.
TEST(FormatNumber, Table) {
  // The lowest int64_t has no positive counterpart, so negating it would overflow. Widening it
  // from 0 to 2 decimals would overflow too. Both extremes must end in stars.
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  struct Case {
    const char* picture;
    // The value shown is scaled divided by ten to the power of decimals: 12345 with 3 decimals is
    // 12.345, which "###,###.##" shows as 12.35.
    int64_t scaled;
    int decimals;
    const char* shown;
  };
  // The steps of fitting can be followed with "#,###", which is 5 wide. -1234 with its comma needs
  // 6 places, so the comma goes and "-1234" fits; -12345 needs 6 even without a comma and becomes
  // five stars. A "$" keeps its place in front of the stars. A negative that rounds to zero, such
  // as -0.004, loses its sign.
  const Case cases[] = {
      // Zero shows its digits.
      {"####", 0, 0, "   0"},
      {"#", 0, 0, "0"},
      {"###,###.##", 0, 2, "      0.00"},
      {"$####,###.##", 0, 2, "$       0.00"},
      {"###,###.##", 50, 2, "      0.50"},
      // Group commas only with a digit to their left.
      {"###,###.##", 1250, 2, "     12.50"},
      {"###,###.##", 12345678, 2, "123,456.78"},
      {"#,###", 999, 0, "  999"},
      {"#,###", 1234, 0, "1,234"},
      {"##,###,###", 12345678, 0, "12,345,678"},
      {"##,###,###", 1000, 0, "     1,000"},
      {"#,###,###.##", 999999999, 2, "9,999,999.99"},
      {"#,###.##", 65536, 2, "  655.36"},
      {"####.##", 64000, 2, " 640.00"},
      // "$" stays first.
      {"$####,###.##", 123456, 2, "$   1,234.56"},
      {"$##,###.##", 9999999, 2, "$99,999.99"},
      // Negatives: "-" before the first digit when there is room.
      {"####", -5, 0, "  -5"},
      {"#,###", -123, 0, " -123"},
      {"$####,###.##", -123456, 2, "$  -1,234.56"},
      {"#,###,###.##", -99999999, 2, " -999,999.99"},
      // Too wide: drop the commas (also to make room for "-"), then stars.
      {"#,###", 12345, 0, "12345"},
      {"#,###", -1234, 0, "-1234"},
      {"#,###", -12345, 0, "*****"},
      {"#,###,###.##", -999999999, 2, " -9999999.99"},
      {"###,###.##", 123456789, 2, "1234567.89"},
      {"$####,###.##", 1000000000, 2, "$10000000.00"},
      {"$####,###.##", 100000000000, 2, "$***********"},
      {"###,###.##", 99999999999, 2, "**********"},
      {"#", 10, 0, "*"},
      {"#", -1, 0, "*"},
      {"####", 10000, 0, "****"},
      {"###,###.##", kMax, 2, "**********"},
      {"###,###.##", kMin, 2, "**********"},
      {"$##,###.##", kMin, 0, "$*********"},
      // Other scales round to the picture's places, halves away from zero.
      {"###,###.##", 12345, 3, "     12.35"},
      {"###,###.##", -12345, 3, "    -12.35"},
      {"###,###.##", 12344, 3, "     12.34"},
      {"###,###.##", -4, 3, "      0.00"},
      {"####", 25, 1, "   3"},
      {"####", -25, 1, "  -3"},
      {"####", 24, 1, "   2"},
      {"####", 99995, 1, "****"},
      {"###,###.##", 5, 0, "      5.00"},
      {"###,###.##", -5, 0, "     -5.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(P(c.picture), c.scaled, c.decimals), c.shown)
        << c.picture << " " << c.scaled << "/" << c.decimals;
  }
}

TEST(FormatDate, ShortAndLong) {
  struct Case {
    int32_t date;
    const char* shown;
    const char* long_form;
  };
  // The month is padded with a blank but the day with a zero. The short form drops the century, so
  // 1900 and 2000 both end in "00". Day 4 is January 1, 1801, and zero or negative numbers show as
  // blanks of full width.
  const Case cases[] = {
      {StandardDate(2024, 3, 5), " 3/05/24", "March 5, 2024"},
      {StandardDate(2025, 12, 31), "12/31/25", "December 31, 2025"},
      {StandardDate(2000, 1, 1), " 1/01/00", "January 1, 2000"},
      {StandardDate(1999, 12, 31), "12/31/99", "December 31, 1999"},
      {StandardDate(2024, 2, 29), " 2/29/24", "February 29, 2024"},
      {StandardDate(2024, 9, 30), " 9/30/24", "September 30, 2024"},
      {StandardDate(1900, 2, 28), " 2/28/00", "February 28, 1900"},
      {4, " 1/01/01", "January 1, 1801"},
      {StandardDate(9999, 12, 31), "12/31/99", "December 31, 9999"},
      {0, "        ", ""},
      {-7, "        ", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDate(c.date), c.shown) << c.date;
    const std::string long_form = FormatLongDate(c.date);
    EXPECT_EQ(long_form.size(), 21u) << c.date;
    // The long form stands at the left and is filled up to 21 columns: "September 30, 2024" has 18
    // characters, so three blanks follow.
    EXPECT_EQ(long_form, c.long_form + Blanks(21 - static_cast<int>(strlen(c.long_form))))
        << c.date;
  }
}

TEST(FormatTime, TwelveAndTwentyFourHours) {
  const Picture xm = P("##:##XM");
  const Picture hm = P("##:##");
  struct Case {
    int32_t time;
    const char* twelve;
    const char* twenty_four;
  };
  // A time counts hundredths of a second from midnight, plus 1. Midnight is therefore 1, which
  // leaves 0 free to mean no time. Seconds are dropped, not rounded, so 11:59:59.99 still shows
  // 11:59 and doesn't slip into the next hour or from AM to PM.
  const Case cases[] = {
      {StandardTime(14, 5), " 2:05PM", "14:05"},
      {StandardTime(9, 5, 30, 50), " 9:05AM", " 9:05"},
      {1, "12:00AM", " 0:00"},
      {StandardTime(0, 59, 59, 99), "12:59AM", " 0:59"},
      {StandardTime(12, 0), "12:00PM", "12:00"},
      {StandardTime(11, 59, 59, 99), "11:59AM", "11:59"},
      {StandardTime(23, 59, 59, 99), "11:59PM", "23:59"},
      {0, "       ", "     "},
      {-1, "       ", "     "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatTime(xm, c.time), c.twelve) << c.time;
    EXPECT_EQ(FormatTime(hm, c.time), c.twenty_four) << c.time;
  }
}

// Text is only cut or padded at the right to the picture's width. A pattern doesn't move
// characters to their places here: "555-1212" stays at the left of the phone picture. Arranging
// them is ParseEntry's work.
TEST(FormatText, StringsAndPatternsShowTheirStoredCharacters) {
  EXPECT_EQ(FormatText(Picture::String(5), "abc"), "abc  ");
  EXPECT_EQ(FormatText(Picture::String(5), "abcdefg"), "abcde");
  EXPECT_EQ(FormatText(Picture::String(0), "abc"), "");
  const Picture tele = P("# (###) ###-####");
  EXPECT_EQ(FormatText(tele, "1 (800) 555-1212"), "1 (800) 555-1212");
  EXPECT_EQ(FormatText(tele, ""), Blanks(16));
  EXPECT_EQ(FormatText(tele, "555-1212"), "555-1212        ");
}

// Builds a value without text. The default of no decimals suits dates and times, which are carried
// as whole numbers in the same field.
PictureValue Number(int64_t n, int decimals = 0) { return {n, decimals, ""}; }

TEST(Format, DispatchesOnTheKind) {
  EXPECT_EQ(Format(P("##,###"), Number(-42)), "   -42");
  // The value's own scale must reach FormatNumber: 125 with one decimal is 12.5, not 1.25 as the
  // picture's two places would suggest.
  EXPECT_EQ(Format(P("###,###.##"), Number(125, 1)), "     12.50");
  EXPECT_EQ(Format(P("##/##/##"), Number(StandardDate(2024, 3, 5))), " 3/05/24");
  EXPECT_EQ(Format(Picture::LongDate(), Number(4)), "January 1, 1801      ");
  EXPECT_EQ(Format(P("##:##XM"), Number(StandardTime(14, 5))), " 2:05PM");
  EXPECT_EQ(Format(P("*"), {0, 0, "*"}), "*");
  // A kind given the wrong formatter shows blanks, never stray text.
  EXPECT_EQ(FormatNumber(P("##/##/##"), 5, 0), Blanks(8));
  EXPECT_EQ(FormatTime(P("####"), StandardTime(1, 0)), Blanks(4));
}

// For number pictures the value is scaled by the picture's decimals, so "12.5" typed under
// "###,###.##" is 1250.
struct Entry {
  const char* typed;
  int64_t value;
};

// ASSERT_TRUE returns from this helper alone: after a refused entry the rest of its list is
// skipped, but the calling test continues. Numbers must come back with the picture's decimals,
// other kinds with 0.
void ExpectEntries(const Picture& p, std::initializer_list<Entry> cases) {
  for (const Entry& c : cases) {
    PictureValue v;
    std::string err;
    ASSERT_TRUE(ParseEntry(p, c.typed, &v, &err)) << p.text() << " '" << c.typed << "': " << err;
    EXPECT_EQ(v.number, c.value) << p.text() << " '" << c.typed << "'";
    EXPECT_EQ(v.decimals, p.kind() == PictureKind::kNumber ? p.decimals() : 0) << c.typed;
  }
}

void ExpectRefused(const Picture& p, std::initializer_list<const char*> typed) {
  for (const char* t : typed) {
    // The value is filled beforehand so that the checks below can tell that a refused entry left
    // its number and text as they were.
    PictureValue v{.number = 77, .decimals = 5, .text = "kept"};
    std::string err;
    EXPECT_FALSE(ParseEntry(p, t, &v, &err)) << p.text() << " '" << t << "'";
    EXPECT_FALSE(err.empty()) << t;
    EXPECT_EQ(v.number, 77) << "value changed by a refused entry '" << t << "'";
    EXPECT_EQ(v.text, "kept") << t;
  }
}

// An entry is taken when its rounded value can be shown in the picture's width, if need be without
// commas. Commas before the point are ignored wherever they stand, so "1,2,3,4" is 1234. Blank
// text and a lone "-" count as zero.
TEST(ParseEntry, Numbers) {
  ExpectEntries(P("###,###.##"), {
                                     {"", 0},
                                     {"   ", 0},
                                     {"0", 0},
                                     {"12.5", 1250},
                                     {"  42  ", 4200},
                                     {"1,234.567", 123457},
                                     {"1,2,3,4", 123400},
                                     {"-3.005", -301},
                                     {"-3.004", -300},
                                     {"-0.004", 0},
                                     {".5", 50},
                                     {"0001234.5", 123450},
                                     {"999999.99", 99999999},
                                     {"999,999.994", 99999999},
                                     {"-", 0},
                                     // As many digits as the picture can show.
                                     {"9999999.994", 999999999},
                                     {"-999999.99", -99999999},
                                 });
  // Rounding comes before the test of width. "9999999.995" becomes 10000000.00, which needs 11
  // places of the 10, while "9999999.994" becomes 9999999.99 and just fits. The "-" takes a place
  // as well, so "-1234567" is refused here.
  ExpectRefused(P("###,###.##"), {"12345678", "9999999.995", "-1234567", "1.2.3", "12a", "$12",
                                  "1.2,3", "--1", "1-"});
  ExpectEntries(P("####"), {{"2.5", 3}, {"-2.5", -3}, {"2.49", 2}, {"1999", 1999}, {"-999", -999}});
  ExpectRefused(P("####"), {"10000", "9999.5", "-9999"});
  ExpectEntries(P("#,###"), {{"1,234", 1234}, {"12345", 12345}, {"-1234", -1234}});
  ExpectRefused(P("#,###"), {"123456", "-12345"});
  ExpectEntries(P("#"), {{"7", 7}, {"", 0}});
  ExpectRefused(P("#"), {"12"});
  // A picture with "$" also takes its own output back, including the blanks between "$" and the
  // number. The same sign is refused above for a picture without it.
  ExpectEntries(P("$####,###.##"),
                {{"$   1,234.56", 123456}, {"$  -1,234.56", -123456}, {"5", 500}});
}

TEST(ParseEntry, NumbersReadBackWhatTheyShow) {
  for (const char* text : {"####", "#,###", "##,###,###", "###,###.##", "#,###,###.##",
                           "$####,###.##", "$##,###.##", "####.##"}) {
    const Picture p = P(text);
    // These are scaled values, so 1234 stands for 12.34 under "####.##" but for 1234 under "####".
    for (int64_t v : {0, 1, -1, 7, 999, -999, 1000, 1234, -1234, 9999, 99999, 1234567}) {
      const std::string shown = FormatNumber(p, v, p.decimals());
      // Stars hold no value to read back, as when 99999 meets "####".
      if (shown.find('*') != std::string::npos) continue;
      PictureValue got;
      std::string err;
      ASSERT_TRUE(ParseEntry(p, shown, &got, &err)) << text << " '" << shown << "': " << err;
      EXPECT_EQ(got.number, v) << text << " '" << shown << "'";
    }
  }
}

// A text that is no real date is not refused: ParseEntry succeeds and gives 0, the same as for an
// empty entry. Callers can't tell the two apart by the result. Digits without slashes are read as
// month, day and year only when there are six of them, and a year of three digits gives 0.
TEST(ParseEntry, Dates) {
  ExpectEntries(P("##/##/##"), {
                                   {"3/5/24", StandardDate(2024, 3, 5)},
                                   {" 3/05/24", StandardDate(2024, 3, 5)},
                                   {"3 /5 /24", StandardDate(2024, 3, 5)},
                                   {"030524", StandardDate(2024, 3, 5)},
                                   // Two-digit years: 69-99 are 19xx, 00-68 are 20xx.
                                   {"12/31/68", StandardDate(2068, 12, 31)},
                                   {"1/1/69", StandardDate(1969, 1, 1)},
                                   {"12/31/99", StandardDate(1999, 12, 31)},
                                   {"01/01/00", StandardDate(2000, 1, 1)},
                                   {"1/1/0", StandardDate(2000, 1, 1)},
                                   {"1/1/1801", 4},
                                   {"12/31/9999", StandardDate(9999, 12, 31)},
                                   // Leap days.
                                   {"2/29/24", StandardDate(2024, 2, 29)},
                                   {"2/29/00", StandardDate(2000, 2, 29)},
                                   {"2/29/1900", 0},
                                   {"2/29/23", 0},
                                   // Empty or not a real date: 0.
                                   {"", 0},
                                   {"        ", 0},
                                   {"  /  /  ", 0},
                                   {"12/31/1800", 0},
                                   {"13/01/24", 0},
                                   {"0/10/24", 0},
                                   {"4/31/24", 0},
                                   {"1/0/24", 0},
                                   {"1/2", 0},
                                   {"1/2/3/4", 0},
                                   {"1/2/345", 0},
                                   {"123/1/24", 0},
                                   {"0305", 0},
                                   {"ab", 0},
                               });
}

TEST(ParseEntry, DatesReadBackWhatTheyShow) {
  const Picture p = P("##/##/##");
  // These are the hundred years that a two-digit year can name. Outside them the round trip can't
  // hold: December 31, 1968 shows as "12/31/68" and would be read as 2068.
  const int32_t first = StandardDate(1969, 1, 1), last = StandardDate(2068, 12, 31);
  // A step of 13 days is shorter than any month, so every month in the range is still visited.
  for (int32_t d = first; d <= last; d += 13) {
    PictureValue v;
    std::string err;
    ASSERT_TRUE(ParseEntry(p, FormatDate(d), &v, &err));
    ASSERT_EQ(v.number, d) << FormatDate(d);
  }
}

// As with dates, an impossible time succeeds with 0. Without a colon, the last two of three or
// four digits are the minutes, so "905" is 9:05, while a single digit is the hour. Typed midnight
// gives 1 and so stays distinct from an empty entry.
TEST(ParseEntry, Times) {
  ExpectEntries(P("##:##"), {
                                {"14:05", 14 * 360000 + 5 * 6000 + 1},
                                {" 9:05", StandardTime(9, 5)},
                                {"0905", StandardTime(9, 5)},
                                {"905", StandardTime(9, 5)},
                                {"9", StandardTime(9, 0)},
                                {"23:59", StandardTime(23, 59)},
                                {"00:00", 1},
                                {" 0:00", 1},
                                {"", 0},
                                {"  :  ", 0},
                                {"24:00", 0},
                                {"12:60", 0},
                                {"1:2:3", 0},
                                {"12345", 0},
                            });
}

// Even an empty entry is refused here, whereas the pictures that can be typed into accept one.
TEST(ParseEntry, DisplayOnlyPicturesTakeNoEntry) {
  ExpectRefused(P("##:##XM"), {" 2:05PM", ""});
  ExpectRefused(Picture::LongDate(), {"March 5, 2024"});
}

TEST(ParseEntry, PhonePattern) {
  const Picture tele = P("# (###) ###-####");
  struct Case {
    const char* typed;
    const char* stored;
  };
  // Typed text is matched to the pattern by position, not by gathering its digits. "1 (800)" fills
  // the first seven places; the remaining digit places turn blank and the "-" is still put in.
  const Case cases[] = {
      {"1 (800) 555-1212", "1 (800) 555-1212"},
      {"0 (000) 555-1212", "0 (000) 555-1212"},
      {"  (   ) 555-1212", "  (   ) 555-1212"},
      {"1 (800)", "1 (800)    -    "},
      // Literal places keep the pattern's characters whatever stood there.
      {"1?<800>?555?1212", "1 (800) 555-1212"},
      // No digit: all blanks, so an empty number stays blank.
      {"  (   )    -    ", "                "},
      {"", "                "},
  };
  for (const Case& c : cases) {
    PictureValue v;
    std::string err;
    ASSERT_TRUE(ParseEntry(tele, c.typed, &v, &err)) << c.typed << ": " << err;
    EXPECT_EQ(v.text, c.stored) << c.typed;
  }
  // Here the letters stand in digit places, which take only digits and blanks.
  ExpectRefused(tele, {"1 (8a0) 555-1212", "A (800) 555-1212"});
}

TEST(Picture, PatternPositions) {
  const Picture tele = P("# (###) ###-####");
  // One mark for each place of the pattern: '1' where a fixed character stands, at 1, 2, 6, 7 and
  // 11, and '0' where a digit may be typed.
  const std::string literal = "0110001100010000";
  for (int pos = 0; pos < 16; ++pos) {
    const bool lit = literal[static_cast<size_t>(pos)] == '1';
    EXPECT_EQ(tele.IsLiteral(pos), lit) << pos;
    EXPECT_EQ(tele.Accepts(pos, '5'), !lit) << pos;
    EXPECT_EQ(tele.Accepts(pos, ' '), !lit) << pos;
    EXPECT_FALSE(tele.Accepts(pos, 'a')) << pos;
  }
  // Just outside the pattern both answers are false. A false from IsLiteral alone therefore
  // doesn't mean that a place can be typed into.
  for (int pos : {-1, 16}) {
    EXPECT_FALSE(tele.IsLiteral(pos));
    EXPECT_FALSE(tele.Accepts(pos, '5'));
  }
}

TEST(Picture, AcceptsByKind) {
  struct Case {
    Picture picture;
    const char* accepted;
    const char* refused;
  };
  // Accepts judges single characters by kind, not whether the entry as a whole makes sense. The
  // two display-only pictures accept none of the characters tried, in line with ParseEntry
  // refusing their entries.
  const Case cases[] = {
      {Picture::String(3), "aZ ~!\x80\xff", "\t\x1f"},
      {P("###,###.##"), "0123456789.-, ", "a$/:+"},
      {P("##/##/##"), "09/ ", "a-.:"},
      {P("##:##"), "09: ", "a/AP"},
      {P("##:##XM"), "", "09:APM "},
      {Picture::LongDate(), "", "aM9 "},
  };
  for (const Case& c : cases) {
    for (const char* ch = c.accepted; *ch; ++ch) {
      // Where char is signed, bytes such as "\x80" are negative; the cast passes them on as 128 to
      // 255.
      EXPECT_TRUE(c.picture.Accepts(0, static_cast<unsigned char>(*ch))) << c.picture.text() << *ch;
    }
    for (const char* ch = c.refused; *ch; ++ch) {
      EXPECT_FALSE(c.picture.Accepts(0, static_cast<unsigned char>(*ch)))
          << c.picture.text() << *ch;
    }
    // The width is the first position past the end. A digit is used because the number, date, time
    // and string pictures accept it at position 0, so there it is the position that gets it
    // refused.
    EXPECT_FALSE(c.picture.Accepts(c.picture.Width(), '0')) << c.picture.text();
    EXPECT_FALSE(c.picture.IsLiteral(0)) << c.picture.text();
  }
}

// Text that is too long is cut without an error, unlike a number that is too wide.
TEST(ParseEntry, StringsAreCutOrPadded) {
  PictureValue v;
  std::string err;
  ASSERT_TRUE(ParseEntry(Picture::String(5), "ab", &v, &err));
  EXPECT_EQ(v.text, "ab   ");
  ASSERT_TRUE(ParseEntry(Picture::String(2), "abc", &v, &err));
  EXPECT_EQ(v.text, "ab");
}

// When the room is odd, the extra blank goes to the right: "Press Enter to Delete" has 21
// characters, which leaves 9 of 30, split into 4 and 5. Text wider than the field keeps its left
// part.
TEST(Center, PadsTheFloorOfHalfTheRoomOnTheLeft) {
  struct Case {
    const char* text;
    int width;
    const char* shown;
  };
  const Case cases[] = {
      {"Record will be Added", 30, "     Record will be Added     "},
      {"Record will be Changed", 30, "    Record will be Changed    "},
      {"Press Enter to Delete", 30, "    Press Enter to Delete     "},
      {"abc", 6, " abc  "},
      {"abc", 3, "abc"},
      {"abcdef", 4, "abcd"},
      {"", 3, "   "},
      {"abc", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Center(c.text, c.width), c.shown) << c.text << c.width;
}

}  // namespace
}  // namespace rt
