/*
 * Starts the program in a data folder that is fresh, lacks the control file, or was altered
 * through SQL after a good first start, and checks the screen, exit code or files that result.
 */
#include <gtest/gtest.h>

#include "e2e/e2e_fixture.h"

namespace velm_test {
namespace {

using StartupE2e = MainProgramE2e;

TEST_F(StartupE2e, FirstStartCreatesTheDataFilesAndShowsTheMenu) {
  FirstStart();
  for (const char* name : {"VELMS.DAT", "INVOICE.DAT", "CONTACT.DAT", "NOTES.DAT"})
    EXPECT_TRUE(Exists(name)) << name;
}

TEST_F(StartupE2e, MissingControlFileStopsUntilEscWithCode1) {
  std::filesystem::remove(Path("VELM_CTL.DAT"));
  StartVelm();
  const char* message = "Cannot Create VELM_CTL.DAT - Error: NO CREATE ATTRIBUTE";
  ASSERT_TRUE(tmux_->WaitFor(message)) << tmux_->Capture();
  tmux_->SendKeys({"Enter"});
  tmux_->SendKeys({"Enter"});
  int status = 0;
  // This wait has to run out its 300 ms; an exit caused by either Enter would make it return true.
  EXPECT_FALSE(tmux_->WaitExit(&status, 300)) << "Enter does not let the program go on";
  EXPECT_TRUE(tmux_->WaitFor(message)) << tmux_->Capture();
  tmux_->SendKeys({"Escape"});
  EXPECT_EQ(ExitStatus(), 1);
  EXPECT_FALSE(Exists("VELM_CTL.DAT"));
}

TEST_F(StartupE2e, DroppedKeysAreRebuilt) {
  FirstStart();
  // The first start has to come before this, because it makes the file whose indexes are dropped
  // here.
  Sql("VELMS.DAT", "DROP INDEX ITEM_KEY; DROP INDEX BY_YEAR");
  StartVelm();
  ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(tmux_->WaitFor("Are you ready to EXIT"));
  // The first Esc only brings up the question; this second one answers it and ends the program
  // with code 0.
  tmux_->SendKeys({"Escape"});
  EXPECT_EQ(ExitStatus(), 0);
  EXPECT_EQ(QueryInt("VELMS.DAT",
                     "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                     "name IN ('ITEM_KEY', 'BY_YEAR')"),
            2)
      << "both keys are back";
}

TEST_F(StartupE2e, ContactFileWithoutMemoStoreStops) {
  FirstStart();
  Sql("CONTACT.DAT", "ALTER TABLE CONTACT DROP COLUMN NOTE");
  StartVelm();
  EXPECT_TRUE(tmux_->WaitFor("Cannot Open Memo File for CONTACT.DATMEMO FILE NOT FOUND"))
      << tmux_->Capture();
  tmux_->SendKeys({"Escape"});
  EXPECT_EQ(ExitStatus(), 1) << tmux_->Capture();
}

}  // namespace
}  // namespace velm_test
