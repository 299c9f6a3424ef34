#include "main/control/cor_upd1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/control_fixture.h"
#include "main/control/ctl_tbl.h"

namespace velm {
namespace {

using velm_test::ControlTest;

constexpr const char* kLetterForm = "CORRESPONDENCE MEMO";
// From the first field of the control-record form to its title field.
constexpr const char* kToTitle = "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";

class ControlTableTest : public ControlTest {
 public:
  // Runs the table on `keys`; true when it was left before they ran out.
  bool Table(const std::string& keys) {
    ACTION = kNoAction;
    const bool left = RunOn(keys, CTL_TBL);
    EXPECT_EQ(term.keys_left(), 0u);
    return left;
  }
};

// What went wrong before: the letter text form edits the shared record
// buffer, and cancelling it left those edits there; the next save of the
// control-record form (Enter in its PS2 field) wrote the letter the user
// had thrown away.
TEST_F(ControlTableTest, LetterEditsCancelledAreNotWrittenByTheNextSave) {
  ASSERT_TRUE(Table("{Enter}{CtrlEnter}"                      // record 1, saved as it is
                    "{Enter}THROWN AWAY{Esc}Bye{Enter}{CtrlEsc}"  // letter edited, cancelled
                    "{Enter}"                                    // PS2: saved again
                    "{CtrlEsc}{CtrlEsc}{Esc}"));
  rt::KeyedFile& f = OnDisk(1);
  EXPECT_EQ(FirstLetterLine(f), "");
  EXPECT_EQ(f.GetString(data::ctl::CLOSING), "");
  EXPECT_EQ(f.GetString(data::ctl::NAME_VERSION), "TITLE 1");
}

// An added record is on disk before the letter text form opens; cancelling
// that form goes back to PS2 with ACTION 2, so the next save rewrites the
// record instead of adding it again, and the letter form opens once more.
TEST_F(ControlTableTest, AddedRecordCancelledLetterFormBackToPs2ThenRewrites) {
  ASSERT_TRUE(Table(std::string("{Ins}") + kToTitle + "ADDED{Enter}4{CtrlEnter}" +
                    "{CtrlEsc}" +          // the letter form
                    "LATER PS{Enter}" +    // PS2
                    "{CtrlEnter}{Esc}"));  // the letter form saves at once
  EXPECT_TRUE(SomeScreenHolds(kLetterForm));
  EXPECT_TRUE(SomeScreenHolds("Record will be Changed"));
  EXPECT_EQ(data::VELM_CTL.Records(), 4);
  rt::KeyedFile& f = OnDisk(4);
  EXPECT_EQ(f.GetString(data::ctl::CORRES_NO), "4");
  EXPECT_EQ(f.GetString(data::ctl::CORRES_TITLE), "ADDED");
  EXPECT_EQ(f.GetString(data::ctl::PS2), "LATER PS");
}

// What went wrong before: after an add whose letter form was cancelled, the
// control-record form left with Ctrl+Esc reported "not written", and the
// table did not show the record it had added (nor, after a change, the
// record as changed).
TEST_F(ControlTableTest, TableShowsWhatIsOnDiskAfterTheFormWasCancelled) {
  ASSERT_FALSE(Table(std::string("{Ins}") + kToTitle + "ADDED{Enter}4{CtrlEnter}{CtrlEsc}{CtrlEsc}"));
  EXPECT_TRUE(velm_test::Holds(recorder.presented.back(), "4  ADDED"));
  ASSERT_FALSE(Table(std::string("{Enter}") + kToTitle + "CHANGED {CtrlEnter}{CtrlEsc}{CtrlEsc}"));
  EXPECT_TRUE(velm_test::Holds(recorder.presented.back(), "1  CHANGED"));
}

TEST_F(ControlTableTest, DeleteAsksAndDoesNotOpenTheLetterForm) {
  ASSERT_TRUE(Table("{Down}{Del}{Enter}{Esc}"));
  EXPECT_TRUE(SomeWaitHolds("Press Enter to Delete"));
  EXPECT_FALSE(SomeScreenHolds(kLetterForm));
  EXPECT_EQ(data::VELM_CTL.Records(), 2);
  EXPECT_FALSE(data::VELM_CTL.Get(2));
}

TEST_F(ControlTableTest, EmptyFileOffersAnAddAndClosesWhenItStaysEmpty) {
  for (int pos = 1; pos <= 3; ++pos) ASSERT_TRUE(data::VELM_CTL.Get(pos) && data::VELM_CTL.Delete());
  ASSERT_TRUE(Table("{CtrlEsc}"));
  EXPECT_TRUE(SomeWaitHolds("Record will be Added"));
}

// A blank letter number is refused, on Enter and in a Ctrl+Enter run.
TEST_F(ControlTableTest, LetterNumberIsRequired) {
  ASSERT_FALSE(Table(std::string("{Ins}") + kToTitle + "{Enter}{Enter}{CtrlEnter}"));
  EXPECT_TRUE(velm_test::Holds(recorder.waits.back(), "Record will be Added"));
  EXPECT_EQ(data::VELM_CTL.Records(), 3);
}

// While letter "3" is on the form, the record in force follows its CTL
// field before the next wait, also over a value typed into CTL_REC_NO; with
// another letter the typed value stays. Neither is undone by a cancel.
TEST_F(ControlTableTest, RecordInForceFollowsTheCtlFieldOfLetterThree) {
  ASSERT_TRUE(Table("{Down}{Down}{Enter}{Enter}{Del}2{Enter}{CtrlEsc}{Esc}"));
  EXPECT_EQ(CTL_REC_NO, 2);
  const rt::ScreenBuffer& at_month = recorder.waits[recorder.waits.size() - 2];
  EXPECT_EQ(velm_test::Cells(at_month, 3, 75, 1), "2");
  EXPECT_EQ(OnDisk(3).GetNumber(data::ctl::CTL_NO), 1) << "cancelled";

  ASSERT_TRUE(Table("{Down}{Down}{Enter}{Del}3{Enter}{CtrlEsc}{Esc}"));
  EXPECT_EQ(CTL_REC_NO, 1) << "letter 3 holds CTL 1";
  ASSERT_TRUE(Table("{Enter}{Del}3{Enter}{CtrlEsc}{Esc}"));
  EXPECT_EQ(CTL_REC_NO, 3) << "letter 1 on the form";
}

}  // namespace
}  // namespace velm
