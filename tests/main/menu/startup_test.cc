/*
 * Runs the program's file opening, key rebuild and batch run on files in the test folder, with
 * queued keys in place of a user. Keys are queued with Type before the call that reads them, and a
 * run expected to stop goes through ExitCode so its exit code can be compared. The screens come
 * from recorder.waits (one for each wait for a key), recorder.presented (messages that vanish
 * again) and term.shown() (what stands at the end).
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/g_openfiles.h"
#include "pattern/g_runproc.h"
#include "support/main_fixture.h"
#include "rt/display.h"
#include "rt/settings.h"

namespace velm_test {
namespace {

using StartupTest = MainProgramTest;

TEST_F(StartupTest, FirstStartBesideTheControlFileCreatesTheFourDataFiles) {
  // G_OPENFILES creates the four data files itself but stops when the control file is missing, so
  // that one must exist first.
  WriteControlFile();
  velm::G_OPENFILES();
  for (const char* name : {"VELMS.DAT", "INVOICE.DAT", "CONTACT.DAT", "NOTES.DAT"})
    EXPECT_TRUE(Exists(name)) << name;
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(rt::Screen().Text(rt::kFullScreen).find_first_not_of(" \n"), std::string::npos)
      << "the screen is left blank";
}

// A stop of the file opening comes back after every Enter; only Esc gets
// out, with exit code 1.
TEST_F(StartupTest, EveryStopBoxComesBackUntilEsc) {
  struct Case {
    const char* name;
    void (*damage)(StartupTest*);
    const char* message;
  } cases[] = {
      {"missing control file", [](StartupTest*) {},
       "Cannot Create VELM_CTL.DAT - Error: NO CREATE ATTRIBUTE"},
      {"foreign control file", [](StartupTest*) { Sql("VELM_CTL.DAT", "CREATE TABLE other(x)"); },
       "Cannot Open VELM_CTL.DAT - Error: INVALID DATA FILE"},
      {"contact file without memo store",
       [](StartupTest* t) {
         // The other files must be sound, so that the opening gets past them and stops at the lost
         // NOTE column.
         t->WriteControlFile();
         velm::G_OPENFILES();
         data::CONTACT.Close();
         Sql("CONTACT.DAT", "ALTER TABLE CONTACT DROP COLUMN NOTE");
       },
       "Cannot Open Memo File for CONTACT.DATMEMO FILE NOT FOUND"},
  };
  for (const Case& c : cases) {
    c.damage(this);
    // With everything closed, G_OPENFILES has to open each file afresh and so meets the damage.
    for (rt::KeyedFile* f :
         {&data::VELMS, &data::INVOICE, &data::CONTACT, &data::NOTES, &data::VELM_CTL})
      f->Close();
    recorder.waits.clear();
    // Each key answers one showing of the box: three that bring it back, then Esc, hence the four
    // waits expected below.
    Type("{Enter}{CtrlEnter}{Enter}{Esc}");
    EXPECT_EQ(ExitCode([] { velm::G_OPENFILES(); }), rt::kExitStopBox) << c.name;
    ASSERT_EQ(recorder.waits.size(), 4u) << c.name;
    for (const rt::ScreenBuffer& s : recorder.waits)
      EXPECT_TRUE(Holds(s, c.message)) << c.name << "\n" << s.Text(rt::kFullScreen);
    // The foreign control file must not survive into the next case, which writes its own.
    std::filesystem::remove("VELM_CTL.DAT");
  }
}

// What went wrong before: a bad settings line threw the whole file away
// and the start said only "OWNER PASSWORD NOT SET"; a missing control file
// did not say how to make one; nothing of it stayed once the screen went.
TEST_F(StartupTest, RefusedStartsSayWhyOnTheScreenAndOnStandardError) {
  const std::string conf = folder_ + "/velm.conf";
  struct Case {
    const char* name;
    std::function<void()> damage;
    // Looked for in the standard error text. The first case's city has 24 characters against a
    // limit of 20 and stands on the file's second line.
    std::string message;
    const char* shown;  // a part of it the box shows on one line
  } cases[] = {
      {"bad settings line",
       [&] {
         std::filesystem::remove(conf);
         std::string err;
         rt::WriteSettingsFile(conf, "OWNER_PASSWORD=krovex\nDEFAULT_CITY=A city name far too long\n", &err);
       },
       conf + ": settings line 2: bad value for DEFAULT_CITY: is longer than 20 characters", "settings line 2: bad value"},
      {"settings others may read", [&] { std::filesystem::permissions(conf, std::filesystem::perms::others_read,
                                                                      std::filesystem::perm_options::add); },
       "run: chmod 600 " + conf, "run: chmod 600"},
      {"missing control file", [] {}, "Cannot Create VELM_CTL.DAT - Error: NO CREATE ATTRIBUTE - run velm-setup to make it",
       "run velm-setup to make it"},
  };
  // No case has a control file, so the first two also show that bad settings stop the start before
  // that file is missed.
  for (const Case& c : cases) {
    c.damage();
    rt::ReloadSettings();
    recorder.waits.clear();
    Type("{Esc}");
    testing::internal::CaptureStderr();
    const int code = ExitCode([] { velm::G_OPENFILES(); });
    // This also ends the capture, so it comes before the ASSERT that can leave the test early.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, rt::kExitStopBox) << c.name;
    ASSERT_EQ(recorder.waits.size(), 1u) << c.name;
    EXPECT_TRUE(Holds(recorder.waits[0], c.shown)) << c.name << "\n"
                                                                             << recorder.waits[0].Text(rt::kFullScreen);
    EXPECT_NE(said.find(c.message), std::string::npos) << c.name << ": " << said;
    // Puts usable settings back, so that the last case gets as far as the control file.
    std::filesystem::remove(conf);
    std::string err;
    rt::WriteSettingsFile(conf, "OWNER_PASSWORD=krovex\n", &err);
  }
}

TEST_F(StartupTest, DroppedKeysAreRebuiltWithTheMessageOnRow25) {
  WriteControlFile();
  velm::G_OPENFILES();
  data::VELMS.Clear();
  data::VELMS.SetString(data::vel::ITEM, "ZEBRA");
  ASSERT_TRUE(data::VELMS.Add());
  data::VELMS.Close();
  Sql("VELMS.DAT", "DROP INDEX ITEM_KEY; DROP INDEX BY_YEAR");

  velm::G_OPENFILES2(data::VELMS);

  // The 23 leading blanks put the first letter in column 24, the cell whose colours are checked
  // below.
  const std::string rebuild = "                       REBUILDING KEY FILES FOR VELMS.DAT";
  bool seen = false;
  // The message is blanked again before the call returns, so the frames presented meanwhile are
  // searched.
  for (const rt::ScreenBuffer& s : recorder.presented)
    seen |= s.RowText(25).starts_with(rebuild) && s.at(25, 24).attr == rt::Attr(0, 7);
  EXPECT_TRUE(seen) << "the rebuild message shows, black on white, while the keys are built";
  EXPECT_EQ(rt::Screen().RowText(25).find_first_not_of(' '), std::string::npos)
      << "row 25 is blanked after the rebuild";
  data::VELMS.Clear();
  // Stored as ZEBRA and sought as zebra: the rebuilt key must still ignore case.
  data::VELMS.SetString(data::vel::ITEM, "zebra");
  EXPECT_TRUE(data::VELMS.Get(data::vel::ITEM_KEY)) << "the key finds the record again";
}

TEST_F(StartupTest, AFailedRebuildStops) {
  WriteControlFile();
  velm::G_OPENFILES();
  data::INVOICE.Close();
  // The index is dropped first because it would refuse the second row; both rows carry INV_NO 7,
  // and the rebuild fails on that.
  Sql("INVOICE.DAT",
      "DROP INDEX BY_INVOICE; INSERT INTO INVOICE(POSITION, INV_NO) VALUES (1, 7), (2, 7)");
  Type("{Esc}");
  EXPECT_EQ(ExitCode([] { velm::G_OPENFILES2(data::INVOICE); }), rt::kExitStopBox);
  EXPECT_TRUE(Holds(term.shown(), "Cannot Build INVOICE.DAT - Error: CREATES DUPLICATE KEY"))
      << term.shown().Text(rt::kFullScreen);
  EXPECT_TRUE(Holds(term.shown(), "REBUILDING KEY FILES FOR INVOICE.DAT"));
}

TEST_F(StartupTest, BatchRunGivesTheTerminalAwayAndRestoresTheScreen) {
  rt::Screen().Fill(rt::kFullScreen, 0xB1, rt::Attr(rt::kDarkGrey, rt::kLightGrey));
  // A copy of a patterned, coloured screen, since a blank one would not reveal lost characters or
  // attributes.
  const rt::ScreenBuffer before = rt::Screen();
  for (int status : {0, 127}) {
    runner.status = status;
    velm::G_RUNPROC("VELM_RPT.BAT");
    EXPECT_EQ(rt::Screen(), before) << "status " << status;
  }
  ASSERT_EQ(runner.runs.size(), 2u);
  EXPECT_EQ(runner.runs[0], rt::BatchFile("VELM_RPT.BAT", rt::RunMode::kSwapped));
  // Read from the terminal, because rt::Screen() already holds the restored picture.
  EXPECT_TRUE(term.shown().cursor.visible) << "the command starts with the cursor shown";
  EXPECT_EQ(term.shown().cursor.row, 25);
}

}  // namespace
}  // namespace velm_test
