#include "report/rpt_lbl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/report/compare.h"
#include "support/contact_fixture.h"

namespace velm_test {
namespace {

using report_fixture::Fixture;
using report_fixture::ReadFile;
using Beeps = std::vector<rt_test::BeepHeard>;

constexpr rt_test::BeepHeard kNotice{400, 20}, kClick{300, 5};

class LabelTest : public ContactReportTest {
 public:
  LabelTest() {
    AddAll(Nine());
    EXPECT_TRUE(data::CONTACT.Get(2));
  }
  void ExpectLabels(const std::string& fixture) {
    const std::string text = ReadFile("TEMP.TXT");
    report_fixture::ExpectSameAsFixture(text, fixture);
    EXPECT_EQ(text, Fixture(fixture));
  }
};

// Seven of the nine contacts pass (those tagged "H" and "0" are left out
// wherever they stand): three full rows and one with only its left label.
// Only "N" (typed as n) leaves the names off; the last answer is offered
// again; Up at the question stays in it. The notice beeps twice after the answer, and each row clicks.
TEST_F(LabelTest, SevenContactsInThreeRows) {
  struct Case {
    const char* before;  // the answer offered
    const char* keys;
    const char* fixture;
    const char* answer;
  } cases[] = {
      {"", "{Enter}", "labels_names.txt", " "},
      {"", "y{Enter}", "labels_names.txt", "Y"},
      {"", "n{Enter}", "labels_no_names.txt", "N"},
      {"", "{Up}n{Enter}", "labels_no_names.txt", "N"},
      {"N", "{CtrlEnter}", "labels_no_names.txt", "N"},
      {"Y", "{Del}n{Enter}", "labels_no_names.txt", "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    beeps.clear();
    velm::PRT_NAME_YN = c.before;
    velm::ACTION = velm::kDelete;
    ASSERT_TRUE(RunOn(c.keys, velm::rpt::RPT_LBL1));
    ExpectLabels(c.fixture);
    EXPECT_EQ(velm::PRT_NAME_YN, c.answer);
    EXPECT_EQ(velm::ACTION, velm::kNoAction);
    EXPECT_EQ(beeps, (Beeps{kNotice, kNotice, kClick, kClick, kClick}));
    EXPECT_EQ(data::CONTACT.Pointer(), 2);
    EXPECT_EQ(velm::RPT_DEVICE, "TEMP.TXT");
  }
  // The label lines keep the last row printed.
  EXPECT_EQ(velm::LABEL1_LINE1, "Irving Estates");
  EXPECT_EQ(velm::LABEL1_LINE3, "Albany, NY  12207");
  EXPECT_EQ(velm::LABEL2_LINE1, "");
}

// The tagged labels print only the contacts tagged "X"; blank, "H" and
// "0" are passed over.
TEST_F(LabelTest, TaggedLabelsOnlyX) {
  ASSERT_TRUE(RunOn("{Enter}", velm::rpt::RPT_LBL_T));
  ExpectLabels("labels_tagged.txt");
  EXPECT_EQ(beeps, (Beeps{kClick}));
}

// Esc or Ctrl+Esc at the question: the notice's beep, the run's beep, and
// only the title's CR on the device; the answer is unchanged.
TEST_F(LabelTest, EscAtTheQuestionPrintsNoLabel) {
  for (const char* keys : {"{Esc}", "{CtrlEsc}", "n{Esc}{Esc}"}) {
    SCOPED_TRACE(keys);
    beeps.clear();
    ASSERT_TRUE(RunOn(keys, velm::rpt::RPT_LBL1));
    EXPECT_EQ(ReadFile("TEMP.TXT"), "\r");
    EXPECT_EQ(beeps, (Beeps{kNotice, kNotice}));
    EXPECT_EQ(velm::PRT_NAME_YN, "");
    EXPECT_EQ(data::CONTACT.Pointer(), 2);
  }
  ASSERT_TRUE(RunOn("{Esc}", velm::rpt::RPT_LBL_T));
  EXPECT_EQ(ReadFile("TEMP.TXT"), "\r");
}

// Esc read while the first row prints ends the run before the second: the
// beep, the page footer's CR, no closing section.
TEST_F(LabelTest, EscWhilePrintingEndsBeforeTheNextRow) {
  ASSERT_TRUE(RunOn("{Enter}{Esc}", velm::rpt::RPT_LBL1));
  const std::string all = Fixture("labels_names.txt");
  const std::string row_end = "\r\n\n\n\r";
  EXPECT_EQ(ReadFile("TEMP.TXT"), all.substr(0, all.find(row_end) + row_end.size()) + "\r");
  EXPECT_EQ(beeps, (Beeps{kNotice, kNotice, kClick, kNotice}));
  EXPECT_EQ(data::CONTACT.Pointer(), 2);
}

// An empty file: the title, the header and footer CRs and the closing.
TEST_F(ContactReportTest, NoContactNoLabel) {
  ASSERT_TRUE(RunOn("{Enter}", velm::rpt::RPT_LBL1));
  EXPECT_EQ(ReadFile("TEMP.TXT"), "\r\r        \r\n\r\r");
}

}  // namespace
}  // namespace velm_test
