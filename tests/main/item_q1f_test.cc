/*
 * Checks the item query in two layers: TextPasses decides one text against one query and operator,
 * and ItemMatches joins both text tests with the year and price ranges. The tests call them on
 * plain values, without the control file or scripted keys that the menu tests need.
 */
#include "main/item_q1f.h"

#include <gtest/gtest.h>

namespace velm {
namespace {

TEST(QueryText, OperatorsCompareUpperCasedClippedText) {
  struct Case {
    const char* query;
    const char* oper;
    const char* value;
    bool passes;
  } cases[] = {
      {"", "*", "anything", true},           // blank query: no test
      {"   ", "=", "anything", true},
      {"BEAR", "  ", "doll", true},          // blank operator: no test
      {"BEAR", "?", "doll", true},
      {"bear", "*", "Teddy Bear 1920", true},  // contains, whatever the case
      {"BEAR ", "*", "Teddy Bea", false},
      {"teddy bear", "= ", "TEDDY BEAR   ", true},
      {"teddy", "=", "Teddy Bear", false},
      {"m", ">", "M", true},                 // > includes equality
      {"m", ">", "mug", true},
      {"m", ">", "Lamp", false},
      {"m", "<", "M", true},
      {"m", "<", "lamp", true},
      {"m", "<", "mug", false},              // the longer text is the greater
      {"\x9A", ">", "z", false},             // character-code order, bytes unsigned
      {"\x9A", "<", "z", true},
  };
  // The value stands to the left of the operator: "mug" > "m" passes, "Lamp" > "m" does not. 0x9A
  // is 154 unsigned and Z is 90; taken as a signed char it would be -102 and the last two results
  // would turn round.
  for (const Case& c : cases) {
    EXPECT_EQ(TextPasses(c.query, c.oper, c.value), c.passes)
        << '"' << c.query << "\" " << c.oper << " \"" << c.value << '"';
  }
}

TEST(QueryMatch, RangesIncludeTheirEnds) {
  ItemQuery q;
  q.year_from = 1900;
  q.year_to = 1950;
  q.price_from = 1000;
  q.price_to = 5000;
  QueryItem item;
  item.item = "Doll";
  struct Case {
    int64_t year, price;
    bool passes;
  } cases[] = {
      {1900, 1000, true}, {1950, 5000, true}, {1899, 2000, false},
      {1951, 2000, false}, {1920, 999, false}, {1920, 5001, false},
      {0, 2000, false},
  };
  // Each failing pair has one value out of range, so 1899 with 2000 can fail only on the year.
  // Year 0 gets no exemption.
  for (const Case& c : cases) {
    item.year = c.year;
    item.sell_price = c.price;
    EXPECT_EQ(ItemMatches(q, item), c.passes) << c.year << " " << c.price;
  }
  // The upper end is still 5000. Swapping the ends would give 5000 to 6000 and let 5500 through.
  q.price_from = 6000;  // from above to finds nothing
  item.year = 1920;
  item.sell_price = 5500;
  EXPECT_FALSE(ItemMatches(q, item));
}

TEST(QueryMatch, BothTextTestsApply) {
  ItemQuery q;
  q.item_query = "bear";
  q.item_oper = "*";
  q.desc_query = "mohair";
  q.desc_oper = "*";
  q.year_from = 1;
  q.year_to = 2099;
  q.price_to = 99999999;
  QueryItem item{"Teddy Bear", "T1", "", "Gold mohair, glass eyes", 1920, 1, 45000};
  EXPECT_TRUE(ItemMatches(q, item));
  // The name still contains "bear", so only the description can fail the item.
  item.desc = "Cotton";
  EXPECT_FALSE(ItemMatches(q, item));
}

}  // namespace
}  // namespace velm
