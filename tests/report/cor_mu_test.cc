#include "report/cor_mu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/report/compare.h"
#include "report/cor_tbl.h"
#include "report/links.h"
#include "rt/date.h"
#include "rt/display.h"
#include "rt/picture.h"
#include "rt/report_device.h"
#include "shared/cor_upd.h"
#include "support/contact_fixture.h"

namespace velm_test {
namespace {

using report_fixture::Lines;
using report_fixture::ReadFile;
using velm::rpt::ReportLinks;
using Beeps = std::vector<rt_test::BeepHeard>;
namespace ctl = data::ctl;

class LetterMenuTest : public ContactReportTest {
 public:
  LetterMenuTest() {
    WriteReportControl();
    velm::LETTER_NO = 2;
    velm::ACTION = velm::kNoAction;
    velm::WORK_DATE = rt::StandardDate(2024, 3, 5);
    velm::RPT_TITLE = velm::RPT_FOOTER = "";
  }
  // Stands in for a link; it leaves ACTION at `leaves`.
  void Stub(velm::rpt::Procedure ReportLinks::*link, std::string name, int16_t leaves = 0) {
    velm::rpt::Links().*link = [this, name, leaves] {
      calls.push_back(name);
      actions.push_back(velm::ACTION);
      if (leaves) velm::ACTION = leaves;
    };
  }
  // The first memo line of letter `record` as the table shows it.
  static void SetFirstLine(int record, const std::string& text) {
    ASSERT_TRUE(data::VELM_CTL.Get(record));
    data::VELM_CTL.SetString(ctl::CORRES_TITLE, "LETTER" + std::to_string(record));
    data::VELM_CTL.Memo().SetLine(0, text);
    ASSERT_TRUE(data::VELM_CTL.Put());
  }
  std::vector<int16_t> actions;
};

// The highlight starts on "Select Contact" on every entry; arrows move by
// position, Enter or Ctrl+Enter runs the highlighted entry and the menu
// comes back on it; F7 and F1 keep ACTION around the device choice and the
// help; Esc returns. The titles come from control record 1; LETTER_NO is
// left alone.
TEST_F(LetterMenuTest, EntriesRunThroughTheLinks) {
  Stub(&ReportLinks::COR_RPT1S, "COR_RPT1S");
  Stub(&ReportLinks::COR_RPT2, "COR_RPT2");
  Stub(&ReportLinks::RPT_TTL, "RPT_TTL");
  Stub(&ReportLinks::COR_TBL, "COR_TBL");
  Stub(&ReportLinks::DEVICE, "DEVICE", velm::kDelete);
  Stub(&ReportLinks::HLP_COR, "HLP_COR", velm::kAdd);
  velm::ACTION = velm::kChange;
  ASSERT_TRUE(RunOn("{Enter}{Right}{Enter}{Down}{Enter}{Left}{Enter}{F7}{F1}{CtrlEnter}{Esc}",
                    velm::rpt::COR_MU));
  EXPECT_EQ(calls, (std::vector<std::string>{"COR_RPT1S", "COR_RPT2", "COR_TBL", "RPT_TTL", "DEVICE",
                                             "HLP_COR", "RPT_TTL"}));
  EXPECT_EQ(velm::ACTION, velm::kChange);
  EXPECT_EQ(velm::LETTER_NO, 2);
  EXPECT_EQ(Stored(1, ctl::RPT_TTL), "NORTHFIELD TRADING");
  EXPECT_EQ(rt::Clipped(velm::RPT_TITLE), "NORTHFIELD TRADING");
  EXPECT_EQ(rt::Clipped(velm::RPT_FOOTER), "Thank you for your business");

  calls.clear();
  ASSERT_TRUE(RunOn("{Enter}{CtrlEsc}", velm::rpt::COR_MU));
  EXPECT_EQ(calls, std::vector<std::string>{"COR_RPT1S"});
  const rt::ScreenBuffer& first_wait = recorder.waits.front();
  EXPECT_TRUE(Holds(first_wait, "    Select Contact     "));
  EXPECT_TRUE(Holds(first_wait, "  Edit Correspondence  "));
}

// The letter table over the three letters: number, title and the letter's
// first 116 characters on two lines, within the window's top 17 rows (what
// the screen showed below stays). Ins and Del get the form's two beeps and
// change nothing; Enter opens the highlighted letter with ACTION 2; Esc
// leaves with ACTION as found.
TEST_F(LetterMenuTest, LetterTableListsTheLettersAndOpensTheForm) {
  SetFirstLine(1, std::string(58, 'a') + std::string(12, 'b'));
  SetFirstLine(2, "Second letter");
  velm::rpt::Links().COR_UPD = [this] {
    calls.push_back("COR_UPD " + data::VELM_CTL.GetString(ctl::CORRES_NO));
    actions.push_back(velm::ACTION);
    if (velm::ACTION != velm::kChange) velm::COR_UPD(velm::ReportLetterForm());
  };
  rt::Show(24, 10, "UNDER THE TABLE");
  velm::ACTION = velm::kDelete;
  ASSERT_TRUE(RunOn("{Ins}{Del}{Down}{Enter}{Esc}", velm::rpt::COR_TBL));
  EXPECT_EQ(calls, (std::vector<std::string>{"COR_UPD ", "COR_UPD 1", "COR_UPD 2"}));
  EXPECT_EQ(actions, (std::vector<int16_t>{velm::kAdd, velm::kDelete, velm::kChange}));
  EXPECT_EQ(beeps, (Beeps{{150, 16}, {150, 16}, {150, 16}, {150, 16}}));
  EXPECT_EQ(velm::ACTION, velm::kDelete);
  EXPECT_EQ(data::VELM_CTL.Records(), 3);
  const rt::ScreenBuffer& s = recorder.waits.front();
  EXPECT_EQ(Cells(s, 7, 6, 1), "1");
  EXPECT_EQ(Cells(s, 7, 9, 8), "LETTER1 ");
  EXPECT_EQ(Cells(s, 7, 19, 58), std::string(58, 'a'));
  EXPECT_EQ(Cells(s, 8, 19, 12), std::string(12, 'b'));
  EXPECT_EQ(Cells(s, 10, 19, 13), "Second letter");
  EXPECT_EQ(Cells(s, 18, 20, 45), "Select Correspondence to Edit and press Enter");
  EXPECT_EQ(Cells(s, 24, 10, 15), "UNDER THE TABLE");
}

// A letter edited in the letter table prints, as the editor stored it, in
// the next letter run from the same menu: table, form and editor, then
// "Print to All".
TEST_F(LetterMenuTest, EditedLetterShowsInTheNextPrintedLetter) {
  SetFirstLine(2, "Old first line.\xFF");
  AddAll({{"Abbott, Ann", "Abbott Antiques", "", "", "12 Elm St", "Springfield", "IL", "62701", "",
           "", "", "Dear Ann,"}});
  const std::string typed =
      "Our summer fair opens on June 8 with stamps, coins and medals from forty dealers.";
  ASSERT_TRUE(RunOn("{Down}{Right}{Enter}"                      // Edit Correspondence
                    "{Down}{Enter}"                             // letter 2
                    "{Enter}" + typed + "{Enter}{Esc}"          // the body, in the editor
                    "{CtrlEnd}Warm regards,{CtrlEnter}{Esc}"    // closing; saved; table left
                    "{Up}{Enter}{+500}{Esc}",                   // Print to All
                    velm::rpt::COR_MU)) << recorder.waits.back().Text(rt::kFullScreen);
  ASSERT_TRUE(data::VELM_CTL.Get(2));
  const rt::MemoLines memo = data::VELM_CTL.Memo();
  EXPECT_EQ(rt::Clipped(memo.Line(0)).substr(0, 31), typed.substr(0, 31));
  const std::vector<std::string> printed = Lines(ReadFile("TEMP.TXT"));
  ASSERT_GT(printed.size(), 40u);
  // Header 7 and the address block's 14 lines before the letter's first.
  for (int i = 0; i < 3; ++i) {
    const std::string stored = rt::ReportTextToUtf8(memo.Line(i));
    EXPECT_EQ(printed[static_cast<size_t>(21 + i)], "     " + stored + "\\r") << i;
  }
  EXPECT_NE(ReadFile("TEMP.TXT").find("Old first line."), std::string::npos) << "moved down";
  EXPECT_EQ(printed[27].substr(60, 13), "Warm regards,");
}

}  // namespace
}  // namespace velm_test
