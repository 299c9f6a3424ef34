#include "main/inventory/item_q1f.h"

#include <gtest/gtest.h>

#include "fixtures/report/data_folder.h"
#include "main/inventory/item_tbl.h"
#include "main/links.h"
#include "rt/beep.h"
#include "rt/field_choice.h"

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
  for (const Case& c : cases) {
    item.year = c.year;
    item.sell_price = c.price;
    EXPECT_EQ(ItemMatches(q, item), c.passes) << c.year << " " << c.price;
  }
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
  item.desc = "Cotton";
  EXPECT_FALSE(ItemMatches(q, item));
}

}  // namespace
}  // namespace velm

namespace velm {
namespace {

class QueryReportTest : public report_fixture::DataFolderTest {
 protected:
  QueryReportTest() {
    AddItem({"Teddy Bear", "T-100", "Gold mohair, glass eyes, growler, very good", 1920, 1, 45000});
    AddItem({"bear cub", "T-101", "Cotton plush", 1955, 2, 2500});
    AddItem({"Tin Robot", "R-7", "Wind-up, boxed", 1958, 1, 120000});
    AddItem({"Marble", "M-1", "Swirl", 0, 40, 150});
    AddItem({"Doll", "D-3", "Bisque head", 1899, 1, 30000});
    data::VELMS.Get(3);  // the record the table shows
  }
  // Sets control record 1's query in the buffer (not written).
  void Query(const char* item, const char* oper, int16_t from, int16_t to, int64_t price_from,
             int64_t price_to, const char* device) {
    rt::KeyedFile& c = data::VELM_CTL;
    ASSERT_TRUE(c.Get(1));
    c.SetString(data::ctl::ITEM_QUERY, item);
    c.SetString(data::ctl::ITEM_OPER, oper);
    c.SetNumber(data::ctl::YEAR_FROM, from);
    c.SetNumber(data::ctl::YEAR_TO, to);
    c.SetNumber(data::ctl::PRICE_FROM, price_from);
    c.SetNumber(data::ctl::PRICE_TO, price_to);
    c.SetString(data::ctl::DEVICE, device);
  }
};

// The title, one page header, the matching items in key order, the totals,
// and the page filled to 56 lines with an empty footer.
TEST_F(QueryReportTest, MatchingItemsToTempTxt) {
  Query("BEAR", "*", 1, 2099, 0, 99999999, "TEMP.TXT");
  RPT_DEVICE = "VIEW";
  VELM_Q1R();
  report_fixture::ExpectSameAsFixture(File("TEMP.TXT"), "query_bears.txt");
  EXPECT_EQ(RPT_DEVICE, "TEMP.TXT");
  EXPECT_EQ(data::VELMS.Pointer(), 3);
  EXPECT_EQ(data::VELMS.GetString(data::vel::ITEM), "Tin Robot");
  // Control record 1 is read again: the unsaved query is gone from the buffer.
  EXPECT_EQ(data::VELM_CTL.GetString(data::ctl::ITEM_QUERY), "");
}

TEST_F(QueryReportTest, NoMatchPrintsHeaderAndZeroTotals) {
  Query("", "", 1, 2099, 5000, 1000, "TEMP.TXT");  // from above to
  VELM_Q1R();
  report_fixture::ExpectSameAsFixture(File("TEMP.TXT"), "query_none.txt");
}

// 52 matches: the 5-line totals no longer fit the 56 lines of page 1, so
// the page is filled and the totals stand on page 2 under a new header.
TEST_F(QueryReportTest, TotalsMoveToTheNextPage) {
  for (int i = 0; i < 48; ++i) AddItem({"Z" + std::to_string(100 + i), "", "", 1990, 1, 100});
  Query("", "", 1, 2099, 0, 99999999, "TEMP.TXT");  // the year-0 marble is never listed
  VELM_Q1R();
  std::vector<std::string> lines = report_fixture::Lines(File("TEMP.TXT"));
  // Title, 4 header lines, 52 details; then a CR and 4 line feeds.
  ASSERT_GT(lines.size(), 70u);
  EXPECT_EQ(lines[56].substr(0, 5), " Z147");
  EXPECT_EQ(lines[57], "\\r");
  for (int i = 58; i <= 60; ++i) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(lines[61], "\\r");  // page 2: the header's two empty lines, its headings
  EXPECT_EQ(lines[63].substr(0, 7), "   Item");
  std::string text = File("TEMP.TXT");
  EXPECT_NE(text.find(" Count  52"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 52), "\r" + std::string(51, '\n'));
}

// Esc read while printing stops the report at the next record: the error
// beep, no totals, the device without its "+", control record 1 not read
// again, the item buffer restored.
TEST_F(QueryReportTest, EscAbandonsWithTheErrorBeep) {
  Query("", "", 1, 2099, 0, 99999999, "TEMP.TXT");
  term.Type(rt::kEsc);
  VELM_Q1R();
  std::string text = File("TEMP.TXT");
  EXPECT_EQ(text.find("Count"), std::string::npos);
  EXPECT_NE(text.find("bear cub"), std::string::npos);
  EXPECT_EQ(text.find("Doll"), std::string::npos);
  EXPECT_EQ(RPT_DEVICE, "TEMP.TXT");
  EXPECT_EQ(beeps, (std::vector<rt_test::BeepHeard>{{120, 16}, {0, 6}, {80, 12}}));
  EXPECT_EQ(data::VELM_CTL.GetNumber(data::ctl::YEAR_TO), 2099);
  EXPECT_EQ(data::VELMS.Pointer(), 3);
}

// A query to VIEW shows the viewer; one to a control record's stray name
// goes to the printer and never touches that file.
TEST_F(QueryReportTest, DevicesOfTheQuery) {
  Query("", "", 1, 2099, 0, 99999999, "VIEW");
  EXPECT_FALSE(RunOn("", [] { VELM_Q1R(); })) << "the viewer waits for its keys";
  EXPECT_NE(term.shown().Text(rt::kFullScreen).find("Teddy Bear"), std::string::npos);
  EXPECT_TRUE(runner_.runs.empty()) << "no outside viewer is set";
  EXPECT_NE(File("VIEW").find("Teddy Bear"), std::string::npos);

  std::string inventory = File("VELMS.DAT");
  Query("", "", 1, 2099, 0, 99999999, "VELMS.DAT");
  VELM_Q1R();
  EXPECT_EQ(File("VELMS.DAT"), inventory);
  ASSERT_EQ(jobs_.size(), 1u);
  EXPECT_NE(jobs_[0].find("QUERY RESULTS"), std::string::npos);
  EXPECT_EQ(RPT_DEVICE, "VELMS.DAT");
}

}  // namespace
}  // namespace velm

namespace velm {
namespace {

// The query form over the report test's items and three more bears that
// the ranges leave out.
class QueryFormTest : public QueryReportTest {
 protected:
  QueryFormTest() {
    AddItem({"Bear, polar", "B-1", "", 1965, 1, 9000});
    AddItem({"Bear rug", "B-2", "", 1930, 1, 60000});
    AddItem({"bear bell", "B-3", "", 1930, 1, 1500});
    LinkProcedures();  // as the program links at start
  }
  // Ctrl+Q in the inventory table, then the keys.
  void QueryKeys(std::string_view keys) {
    term.Type(rt::Ctrl('Q'));
    Type(keys);
  }
  // `n` characters of the last shown screen from (row, col).
  std::string Cells(int row, int col, int n) const {
    std::string out;
    for (int i = 0; i < n; ++i) out += static_cast<char>(term.shown().at(row, col + i).ch);
    return out;
  }
  // The item names of the report's detail lines.
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    int dash_lines = 0;
    for (const std::string& line : report_fixture::Lines(File("TEMP.TXT"))) {
      if (line.starts_with(" ---")) ++dash_lines;
      else if (dash_lines == 1) names.push_back(Clip(line.substr(1, 30)));
    }
    return names;
  }
  static std::string Clip(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  static std::string SavedQuery() {
    EXPECT_TRUE(data::VELM_CTL.Get(1));
    return Clip(data::VELM_CTL.GetString(data::ctl::ITEM_QUERY));
  }
};

// Keys typed into the form and the item text saved in control record 1.
struct KeysCase {
  const char* keys;
  const char* saved;
};

struct FormQuery {
  const char *item, *oper, *desc, *desc_oper, *price_from, *price_to, *year_from, *year_to;
  std::vector<std::string> listed;
};

// Typed into the form field by field, run with F2 to TEMP.TXT, left with
// Ctrl+Esc once the report is done (a key waiting while it prints is the
// report's); an operator is chosen by its character.
std::string KeysOf(const FormQuery& q) {
  std::string keys = std::string(q.item) + "{Enter}" + q.oper + "{Enter}" + q.desc + "{Enter}" +
                     q.desc_oper + "{Enter}";
  for (const char* n : {q.price_from, q.price_to, q.year_from, q.year_to})
    keys += std::string("{CtrlEnd}") + n + "{Enter}";
  return keys + "T{F2}{+100}{CtrlEsc}";
}

TEST_F(QueryFormTest, TypedQueryRunsToTempTxt) {
  const FormQuery cases[] = {
      {"bear", "*", "", "", "20.00", "500.00", "1900", "1960", {"bear cub", "Teddy Bear"}},
      {"teddy bear", "=", "", "", "", "", "", "", {"Teddy Bear"}},
      {"t", ">", "", "", "", "", "", "", {"Teddy Bear", "Tin Robot"}},
      {"bear r", "<", "", "", "", "", "", "", {"bear bell", "bear cub"}},
      {"", "", "mohair", "*", "", "", "", "", {"Teddy Bear"}},
      {"", "", "", "", "300.00", "", "", "", {"Bear rug", "Doll", "Teddy Bear", "Tin Robot"}},
      {"", "", "", "", "", "", "1950", "1960", {"bear cub", "Tin Robot"}},
      // Cleared range ends count as their defaults; the year-0 marble never shows.
      {"", "", "", "", "", "", "", "",
       {"bear bell", "bear cub", "Bear rug", "Bear, polar", "Doll", "Teddy Bear", "Tin Robot"}},
  };
  for (const FormQuery& c : cases) {
    Type(KeysOf(c));
    ITEM_Q1F();
    EXPECT_EQ(Listed(), c.listed) << KeysOf(c);
    EXPECT_EQ(RPT_DEVICE, "TEMP.TXT");
  }
  EXPECT_EQ(SavedQuery(), "") << "Ctrl+Esc saved nothing";
  Type(KeysOf(cases[0]));
  ITEM_Q1F();
  report_fixture::ExpectSameAsFixture(File("TEMP.TXT"), "query_bears.txt");
}

// A run uses the query as typed; afterwards the form shows the saved one.
TEST_F(QueryFormTest, AfterARunTheFormShowsTheSavedQuery) {
  EditControl(1, [](rt::KeyedFile& c) {
    c.SetString(data::ctl::ITEM_QUERY, "doll");
    c.SetString(data::ctl::ITEM_OPER, "=");
    c.SetString(data::ctl::DEVICE, "TEMP.TXT");
  });
  Type("{CtrlEnd}bear{F2}");
  EXPECT_THROW(ITEM_Q1F(), rt::HeadlessTerminal::ScriptEnded);
  EXPECT_EQ(Listed(), std::vector<std::string>{});
  EXPECT_EQ(Cells(5, 36, 6), "doll  ");
  EXPECT_EQ(data::VELM_CTL.GetString(data::ctl::ITEM_QUERY).substr(0, 4), "doll");
}

// Ctrl+Enter, or completing the destination, saves the query for the
// next Ctrl+Q in the table; Ctrl+Esc does not.
TEST_F(QueryFormTest, SavedQueryComesBackOnTheNextCtrlQ) {
  const KeysCase cases[] = {
      {"bear{Enter}={Enter}{CtrlEnter}{Esc}", "bear"},
      {"bear{Enter}={Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Esc}", "bear"},
      {"bear{Enter}={Enter}{CtrlEsc}{Esc}", ""},
  };
  for (const auto& c : cases) {
    EditControl(1, [](rt::KeyedFile& f) {
      f.SetString(data::ctl::ITEM_QUERY, "");
      f.SetString(data::ctl::ITEM_OPER, "");
    });
    QueryKeys(c.keys);
    ITEM_TBL();
    EXPECT_EQ(SavedQuery(), c.saved) << c.keys;
    QueryKeys("");
    EXPECT_THROW(ITEM_TBL(), rt::HeadlessTerminal::ScriptEnded);
    EXPECT_EQ(Clip(Cells(5, 36, 25)), c.saved) << c.keys;
    EXPECT_EQ(Cells(5, 64, 1), *c.saved ? "=" : " ") << c.keys;
  }
}

TEST_F(QueryFormTest, RangeEndsClearedComeBackAsDefaults) {
  EditControl(1, [](rt::KeyedFile& c) {
    c.SetNumber(data::ctl::PRICE_TO, 50000);
    c.SetNumber(data::ctl::YEAR_FROM, 1900);
    c.SetNumber(data::ctl::YEAR_TO, 1950);
  });
  Type("{Enter}{Enter}{Enter}{Enter}{Enter}{CtrlEnd}{Enter}{CtrlEnd}{Enter}{CtrlEnd}{Enter}");
  EXPECT_THROW(ITEM_Q1F(), rt::HeadlessTerminal::ScriptEnded);
  EXPECT_EQ(Cells(9, 49, 10), "999,999.99");
  EXPECT_EQ(Cells(11, 36, 4), "   1");
  EXPECT_EQ(Cells(11, 51, 4), "2099");
}

// The destination starts on control record 1's device, not on record 3's
// default nor the device in use; whatever the query did, the table puts the
// device in use back when the form returns.
TEST_F(QueryFormTest, DestinationStartsOnTheSavedDeviceAndTheDeviceInUseStays) {
  EditControl(1, [](rt::KeyedFile& c) { c.SetString(data::ctl::DEVICE, "VIEW"); });
  EditControl(3, [](rt::KeyedFile& c) { c.SetString(data::ctl::DEVICE, "TEMP.TXT"); });
  RPT_DEVICE = "PRN";
  EXPECT_THROW(ITEM_Q1F(), rt::HeadlessTerminal::ScriptEnded);
  EXPECT_EQ(Cells(13, 36, 4), "VIEW");
  EXPECT_EQ(term.shown().at(13, 54).attr, rt::ChoiceColours{}.highlight);
  EXPECT_EQ(term.shown().at(13, 50).attr, rt::ChoiceColours{}.normal);

  // The first Esc after F2 leaves the viewer.
  for (const char* keys :
       {"{F2}{+100}{Esc}{Esc}{Esc}", "{F2}{+100}{Esc}{CtrlEsc}{Esc}", "{F2}{+100}{Esc}{CtrlEnter}{Esc}"}) {
    std::filesystem::remove(folder_ + "/VIEW");
    RPT_DEVICE = "PRN";
    QueryKeys(keys);
    ITEM_TBL();
    EXPECT_NE(File("VIEW").find("Teddy Bear"), std::string::npos) << "the query ran to VIEW: " << keys;
    EXPECT_EQ(RPT_DEVICE, "PRN") << keys;
    EXPECT_EQ(SAVED_DEVICE, "PRN") << keys;
  }
}

// F3 takes the item chosen in ITEM_LKUP into the item text; Esc there
// keeps what the field showed.
TEST_F(QueryFormTest, F3TakesTheItemChosenInTheLookup) {
  const KeysCase cases[] = {
      {"{F3}{Down}{Enter}{CtrlEnter}", "bear cub"},
      {"{CtrlEnd}te{F3}{Down}{Esc}{CtrlEnter}", "te"},
      {"{Enter}{F3}{End}{Enter}{CtrlEnter}", "Tin Robot"},  // from the operator field too
  };
  for (const auto& c : cases) {
    Type(c.keys);
    ITEM_Q1F();
    EXPECT_EQ(ACTION, kNoAction) << c.keys;
    EXPECT_EQ(SavedQuery(), c.saved) << c.keys;
  }
}

TEST_F(QueryFormTest, MissingControlRecordBeepsTwice) {
  ASSERT_TRUE(data::VELM_CTL.Get(1));
  ASSERT_TRUE(data::VELM_CTL.Delete());
  RPT_DEVICE = "VIEW";
  SAVED_DEVICE = "PRN";
  ACTION = kChange;
  ITEM_Q1F();
  EXPECT_EQ(ACTION, kNoAction);
  EXPECT_EQ(SAVED_DEVICE, "VIEW");
  const rt_test::BeepHeard beep{rt::kDefaultBeepTone, rt::kDefaultBeepHundredths};
  EXPECT_EQ(beeps, (std::vector<rt_test::BeepHeard>{beep, beep}));
}

}  // namespace
}  // namespace velm
