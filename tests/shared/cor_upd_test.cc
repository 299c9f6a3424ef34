#include "shared/cor_upd.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/control_fixture.h"

namespace velm {
namespace {

using velm_test::ControlTest;

class LetterFormTest : public ControlTest {
 public:
  // Runs the main program's letter form on record 1 as read from disk.
  bool Letter(const std::string& keys) {
    EXPECT_TRUE(data::VELM_CTL.Get(1));
    ACTION = kChange;
    return RunOn(keys, [] { COR_UPD(MainLetterForm()); });
  }
};

// Ctrl+Enter inside the editor ends only the editor; on a field it saves at
// once, the memo field included (the editor does not open). Completing PS2
// saves too. Esc on the memo field and Ctrl+Esc anywhere leave the record
// as it was on disk.
TEST_F(LetterFormTest, SavesOnCtrlEnterOrPs2AndLeavesOnEscOrCtrlEsc) {
  struct Case {
    const char* keys;
    bool saved;
    const char* letter;
    const char* closing;
  } cases[] = {
      {"{Enter}Dear friend,{CtrlEnter}{CtrlEnter}", true, "Dear friend,", ""},
      {"{Enter}{CtrlEnd}Dear reader,{Esc}Yours{Enter}{Enter}{Enter}{Enter}", true, "Dear reader,",
       "Yours"},
      {"{CtrlEnter}", true, "Dear reader,", "Yours"},
      {"{Enter}THROWN{Esc}GONE{CtrlEsc}", false, "Dear reader,", "Yours"},
      {"{Esc}", false, "Dear reader,", "Yours"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Letter(c.keys)) << c.keys;
    EXPECT_EQ(term.keys_left(), 0u) << c.keys;
    EXPECT_EQ(ACTION, c.saved ? kNoAction : kChange) << c.keys;
    rt::KeyedFile& f = OnDisk(1);
    EXPECT_EQ(FirstLetterLine(f), c.letter) << c.keys;
    EXPECT_EQ(f.GetString(data::ctl::CLOSING), c.closing) << c.keys;
    EXPECT_EQ(data::VELM_CTL.Records(), 3) << c.keys;
  }
}

TEST_F(LetterFormTest, ShowsTheMessageAndTheFirstFourteenLines) {
  rt::KeyedFile& f = data::VELM_CTL;
  ASSERT_TRUE(f.Get(1));
  for (int i = 0; i < 20; ++i) f.Memo().SetLine(i, "line " + std::to_string(i + 1));
  ASSERT_TRUE(f.Put());
  ASSERT_FALSE(Letter(""));
  const rt::ScreenBuffer& s = recorder.presented.back();
  EXPECT_TRUE(velm_test::Holds(s, "Record will be Changed"));
  EXPECT_EQ(velm_test::Cells(s, 4, 8, 21), "CORRESPONDENCE MEMO 1");
  EXPECT_EQ(velm_test::Cells(s, 18, 7, 7), "line 14");
  EXPECT_FALSE(velm_test::Holds(s, "line 15"));
}

// What went wrong before: the report program's closing and signed fields
// blinked all the time; only the field being edited blinks, the others show
// blue on light grey like every entry field of the form.
TEST_F(LetterFormTest, ReportProgramBlinksOnlyTheClosingOrSignedFieldBeingEdited) {
  constexpr uint8_t kShown = rt::Attr(rt::kBlue, rt::kLightGrey);
  struct Case {
    const char* keys;  // where the form then waits
    uint8_t closing, signed_;
  } cases[] = {
      {"", kShown, kShown},                           // the memo field
      {"{Enter}{Esc}", 0xF1, kShown},                 // the closing
      {"{Enter}{Esc}{Enter}", kShown, 0xF1},          // the name signed
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(data::VELM_CTL.Get(1));
    ACTION = kChange;
    ASSERT_FALSE(RunOn(c.keys, [] { COR_UPD(ReportLetterForm()); })) << c.keys;
    const rt::ScreenBuffer& s = recorder.presented.back();
    EXPECT_EQ(s.at(21, 26).attr, c.closing) << c.keys;
    EXPECT_EQ(s.at(21, 51).attr, c.signed_) << c.keys;
    EXPECT_EQ(s.at(23, 9).attr, kShown) << c.keys;
  }
}

TEST_F(LetterFormTest, AnyOtherActionGetsTwoBeepsAndNoForm) {
  for (int16_t action : {kNoAction, kAdd, kDelete}) {
    beeps.clear();
    const rt::ScreenBuffer before = rt::Screen();
    ACTION = action;
    ASSERT_TRUE(RunOn("", [] { COR_UPD(ReportLetterForm()); })) << action;
    EXPECT_EQ(beeps, (std::vector<rt_test::BeepHeard>{{150, 16}, {150, 16}})) << action;
    EXPECT_EQ(rt::Screen(), before) << action;
    EXPECT_EQ(ACTION, action);
  }
}

std::string FileBytes(const std::string& path) {
  std::ostringstream s;
  s << std::ifstream(path, std::ios::binary).rdbuf();
  return s.str();
}

// The control file holds the letters enciphered: its bytes show none of
// their text, no SQL tool reads it, and a wrong or missing owner password is
// refused, never decoded.
TEST_F(LetterFormTest, ControlFileIsUnreadableWithoutTheOwnerPassword) {
  ASSERT_TRUE(Letter("{Enter}Confidential terms{CtrlEnter}{CtrlEnter}"));
  data::VELM_CTL.Close();
  const std::string path = folder_ + "/VELM_CTL.DAT";
  const std::string bytes = FileBytes(path);
  for (const char* text : {"Confidential", "TITLE 1", "MONTH 2", "SQLite format"})
    EXPECT_EQ(bytes.find(text), std::string::npos) << text;

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  EXPECT_NE(sqlite3_exec(db, "SELECT * FROM sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  for (const auto& [settings, error] : {std::pair{"OWNER_PASSWORD=wrong1\n", rt::kErrBadPassword},
                                        std::pair{"DEFAULT_CITY=\n", rt::kErrNoPassword}}) {
    WriteSettings(settings);
    rt::KeyedFile& f = data::VELM_CTL;
    f.Close();
    f.Clear();
    EXPECT_FALSE(f.Get(1)) << settings;
    EXPECT_EQ(f.error_code(), error) << settings;
    EXPECT_EQ(f.GetString(data::ctl::NAME_VERSION), "") << settings;
  }
  EXPECT_EQ(FileBytes(path), bytes) << "a refused open leaves the file alone";
}

}  // namespace
}  // namespace velm
