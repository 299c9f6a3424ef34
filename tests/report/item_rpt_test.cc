#include "report/item_rpt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/item_fixture.h"
#include "rt/beep.h"
#include "support/damaged_file.h"

namespace velm_test {
namespace {

using report_fixture::ExpectSameAsFixture;
using velm::rpt::ITEM_RPT1;
using velm::rpt::ITEM_RPT1A;
using velm::rpt::ITEM_RPT2;
using velm::rpt::ITM_RPT_T;

class ItemReportTest : public ItemFileTest {};

// Each report of the three items to TEMP.TXT, as its layout gives it: the
// title section, one page, the totals, the footer with its form feed. The
// device loses its "+" again, ACTION stays, the record current before is
// current again.
TEST_F(ItemReportTest, EachReportOfThreeItems) {
  AddThreeItems();
  struct Case {
    void (*report)();
    const char* pass_text;
    const char* fixture;
  } cases[] = {
      {ITEM_RPT1, "", "item_rpt1.txt"},
      {ITEM_RPT2, "", "item_rpt2.txt"},
      {ITEM_RPT1A, "silver", "item_rpt1a_silver.txt"},  // the name, not the description
      {ITM_RPT_T, "", "itm_rpt_t_medal.txt"},
  };
  for (const Case& c : cases) {
    velm::PASS_TEXT = c.pass_text;
    velm::ACTION = velm::kDelete;
    ASSERT_TRUE(data::VELMS.Get(2));
    c.report();
    ExpectSameAsFixture(Contents("TEMP.TXT"), c.fixture);
    EXPECT_EQ(velm::RPT_DEVICE, "TEMP.TXT") << c.fixture;
    EXPECT_EQ(velm::ACTION, velm::kDelete) << c.fixture;
    EXPECT_EQ(velm::PASS_TEXT, c.pass_text) << c.fixture;
    EXPECT_EQ(data::VELMS.Pointer(), 2) << c.fixture;
    EXPECT_EQ(data::VELMS.GetString(data::vel::ITEM), "bronze medal") << c.fixture;
  }
}

// 47 items a page in ITEM_RPT1 (the 48th and the totals on page 2, under
// "PAGE  2"), 12 in ITEM_RPT2.
TEST_F(ItemReportTest, PageBreaks) {
  AddLots(48);
  ITEM_RPT1();
  ExpectSameAsFixture(Contents("TEMP.TXT"), "item_rpt1_paged.txt");
  ClearItems();
  AddLots(13);
  ITEM_RPT2();
  ExpectSameAsFixture(Contents("TEMP.TXT"), "item_rpt2_paged.txt");
}

// Where the closing section goes: it stays on the last page while it fits
// in the page length, and moves to a page of its own when it would not.
TEST_F(ItemReportTest, ClosingSectionMovesWhenItDoesNotFit) {
  struct Case {
    void (*report)();
    int items, pages;
  } cases[] = {
      {ITEM_RPT1, 40, 1}, {ITEM_RPT1, 41, 2}, {ITEM_RPT1, 47, 2}, {ITEM_RPT1, 48, 2},
      {ITEM_RPT2, 10, 1}, {ITEM_RPT2, 11, 2}, {ITEM_RPT2, 24, 3},
      {ITEM_RPT1A, 45, 1}, {ITEM_RPT1A, 46, 2},
  };
  velm::PASS_TEXT = "estate";
  for (const Case& c : cases) {
    ClearItems();
    AddLots(c.items);
    c.report();
    const std::string text = Contents("TEMP.TXT");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), c.pages) << c.items;
    // Every page is 60 lines: header, the page length, footer.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 60 * c.pages + (c.report == ITEM_RPT2 ? 2 : 0))
        << c.items;
  }
}

TEST_F(ItemReportTest, EmptyInventoryPrintsHeaderTotalsAndFooter) {
  ITEM_RPT1();
  const std::string text = Contents("TEMP.TXT");
  EXPECT_NE(text.find("\r\nTotal Units    0\r\n"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
  ITEM_RPT2();
  EXPECT_NE(Contents("TEMP.TXT").find("Total Purchased $       0.00"), std::string::npos);
}

// What ITEM_RPT1A prints for PASS_TEXT: the name holds it, capitals and
// small letters alike, its trailing blanks dropped; a blank text, or one
// longer than the name field, matches nothing.
TEST_F(ItemReportTest, SelectedItemsByPartOfTheirName) {
  AddThreeItems();
  struct Case {
    std::string pass_text;
    std::vector<std::string> listed;
  } cases[] = {
      {"BRONZE", {"bronze medal"}},
      {"r", {"Ancient Roman Denari", "bronze medal", "Silver Dollar"}},
      {"ver  ", {"Silver Dollar"}},
      {" Dollar", {"Silver Dollar"}},
      {"Coin", {"Ancient Roman Denari"}},  // beyond the 20 characters printed
      {"", {}},
      {"   ", {}},
      {"denarius coin medal", {}},
      {"Ancient Roman Denarius Coin    x", {}},
  };
  for (const Case& c : cases) {
    velm::PASS_TEXT = c.pass_text;
    ITEM_RPT1A();
    EXPECT_EQ(Listed(), c.listed) << '"' << c.pass_text << '"';
  }
  velm::PASS_TEXT = "";
  ITEM_RPT1A();
  ExpectSameAsFixture(Contents("TEMP.TXT"), "item_rpt1a_none.txt");
}

// Only a capital "X" counts as tagged.
TEST_F(ItemReportTest, TaggedItemsOnly) {
  for (const char* tag : {"X", "x", " ", "H", "X"})
    Add({std::string("Tag ") + tag, tag, 1990, "", "", 1, 100, 100, 100, 0, "", ""});
  ITM_RPT_T();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Tag X", "Tag X"}));
}

// Esc read while ITEM_RPT1 or ITEM_RPT2 prints: a beep, the record read
// after it is not printed, the totals of the lines printed. ITEM_RPT1A and
// ITM_RPT_T print on. Ctrl+Esc abandons any of them: no closing section,
// no beep, the device and the record current before restored.
TEST_F(ItemReportTest, EscEndsTheFullReportsEarlyCtrlEscAbandonsAll) {
  AddThreeItems();
  velm::PASS_TEXT = "r";
  const rt_test::BeepHeard beep{rt::kDefaultBeepTone, rt::kDefaultBeepHundredths};
  struct Case {
    void (*report)();
    rt::Key key;
    std::vector<std::string> printed;  // names found in the report
    const char* closing;               // found in it, or "" for no closing
    std::vector<rt_test::BeepHeard> beeps;
  } cases[] = {
      {ITEM_RPT1, rt::kEsc, {"Ancient Roman"}, "Total Units    2", {beep}},
      {ITEM_RPT2, rt::kEsc, {"Ancient Roman"}, "Total Sell Price$   1,250.00", {beep}},
      {ITEM_RPT1A, rt::kEsc, {"Ancient Roman", "bronze medal", "Silver Dollar"}, "\r\n        \r\n", {}},
      {ITM_RPT_T, rt::kEsc, {"bronze medal"}, "\r\n        \r\n", {}},
      {ITEM_RPT1, rt::kCtrlEsc, {"Ancient Roman"}, "", {}},
      {ITEM_RPT2, rt::kCtrlEsc, {"Ancient Roman"}, "", {}},
      {ITEM_RPT1A, rt::kCtrlEsc, {"Ancient Roman"}, "", {}},
      {ITM_RPT_T, rt::kCtrlEsc, {"bronze medal"}, "", {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    ++n;
    beeps.clear();
    rt::SetLastKey(rt::kEnter);
    data::VELMS.Get(3);
    term.Type(c.key);
    c.report();
    const std::string text = Contents("TEMP.TXT");
    for (const char* name : {"Ancient Roman", "bronze medal", "Silver Dollar"}) {
      const bool want = std::find(c.printed.begin(), c.printed.end(), name) != c.printed.end();
      EXPECT_EQ(text.find(name) != std::string::npos, want) << "case " << n << ": " << name;
    }
    if (*c.closing) {
      EXPECT_NE(text.find(c.closing), std::string::npos) << "case " << n;
    } else {
      EXPECT_EQ(text.find("Total"), std::string::npos) << "case " << n;
      EXPECT_EQ(text.find("\r\n        \r\n"), std::string::npos) << "case " << n;
    }
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << "case " << n << ": the page is ended";
    EXPECT_EQ(beeps, c.beeps) << "case " << n;
    EXPECT_EQ(velm::RPT_DEVICE, "TEMP.TXT") << "case " << n;
    EXPECT_EQ(data::VELMS.Pointer(), 3) << "case " << n;
  }
}

// In ITEM_RPT2 an item adds its units and one sell and one purchase price,
// not units times price; a total too wide for its picture first loses its
// commas (as many as it must), then fills the picture with "*".
TEST_F(ItemReportTest, TotalsAndTheirOverflow) {
  struct Case {
    std::vector<std::pair<int16_t, int64_t>> items;  // units, price in cents
    const char* units;
    const char* sell;
  } cases[] = {
      {{{3, 1000}}, "Total Units     3", "Total Sell Price$      10.00"},
      {{{9999, 99999999}, {1, 1}}, "Total Units 10000", "Total Sell Price$1000,000.00"},
      {{{30000, 700000000}, {30000, 700000000}}, "Total Units 60000", "Total Sell Price$14000000.00"},
      {{{30000, 5000000000}, {30000, 5000000000}, {30000, 1}, {30000, 1}},
       "Total Units *****", "Total Sell Price$***********"},
  };
  for (const Case& c : cases) {
    ClearItems();
    for (auto [units, price] : c.items)
      Add({"Lot", " ", 1990, "", "", units, price, 0, price, 0, "", ""});
    ITEM_RPT2();
    const std::string text = Contents("TEMP.TXT");
    EXPECT_NE(text.find(c.units), std::string::npos) << c.units;
    EXPECT_NE(text.find(c.sell), std::string::npos) << c.sell;
  }
}

// What went wrong before: an item that could not be read ended the report
// as if the inventory ended there, with totals of the items before it. Now
// the report stops with the reason, and no totals print.
TEST_F(ItemReportTest, UnreadableItemEndsTheReportWithTheReason) {
  AddThreeItems();
  data::VELMS.Close();
  damage::Exec("VELMS.DAT", "UPDATE VELMS SET UNITS = 99999 WHERE POSITION = 2");
  for (void (*report)() : {ITEM_RPT1, ITEM_RPT2}) {
    recorder.waits.clear();
    ASSERT_FALSE(RunOn("", report)) << "the message waits for a key";
    ASSERT_FALSE(recorder.waits.empty());
    EXPECT_TRUE(Holds(recorder.waits.back(), "Reading VELMS"));
    EXPECT_EQ(Contents("TEMP.TXT").find("Total Units"), std::string::npos);
  }
}

}  // namespace
}  // namespace velm_test
