/*
 * Types scripted keys into DOSCMD as the report program calls it and checks which command lines
 * reach the runner, whose output is set by the test, and what the screen then shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "pattern/globals.h"
#include "shared/doscmd.h"
#include "rt/keys.h"
#include "rt/process.h"
#include "support/report_fixture.h"

namespace velm_test {
namespace {

class CommandWindowTest : public ReportProgramTest {};

TEST_F(CommandWindowTest, RunsTheTypedCommandAndShowsItsOutput) {
  runner.output = "hello from sh\n";
  velm::PASS_TEXT = "Silver Dollar";  // left by an item table
  // The first Enter alone runs nothing, as "ls{Enter}{Esc}{Esc}" below shows; the second starts
  // the command, and x answers the any-key prompt.
  ASSERT_TRUE(RunOn("echo hi{Enter}{Enter}x", [] { velm::DOSCMD(velm::kReportDoscmd); }));
  ASSERT_EQ(runner.runs.size(), 1u);
  EXPECT_EQ(runner.runs[0], rt::CommandLine("echo hi", rt::RunMode::kResident))
      << "the field started empty";
  const rt::ScreenBuffer& prompt = recorder.presented.back();
  EXPECT_EQ(Cells(prompt, 21, 40, 33), " ** PRESS ANY KEY TO CONTINUE ** ");
  EXPECT_EQ(Cells(prompt, 20, 1, 13), "hello from sh");
  ASSERT_FALSE(recorder.waits.empty());
  EXPECT_EQ(Cells(recorder.waits.front(), 24, 1, 30), "  Enter a valid DOS Command --")
      << "the warning line of the command window";
  EXPECT_EQ(beeps.size(), 6u) << "BBEEP twice";
}

TEST_F(CommandWindowTest, EscCtrlEscAndTheCancelPromptRunNothing) {
  for (const char* keys : {"{Esc}", "ls{Esc}{Esc}", "ls{CtrlEsc}", "ls{Enter}{Esc}{Esc}"}) {
    ASSERT_TRUE(RunOn(keys, [] { velm::DOSCMD(velm::kReportDoscmd); })) << keys;
  }
  // Checked once after the loop because runs accumulate: a command started by any of the four key
  // strings would still be here.
  EXPECT_TRUE(runner.runs.empty());
  // Ctrl+Enter starts the command without a second Enter.
  ASSERT_TRUE(RunOn("ls -l{CtrlEnter}x", [] { velm::DOSCMD(velm::kReportDoscmd); }));
  ASSERT_EQ(runner.runs.size(), 1u);
  EXPECT_EQ(runner.runs[0], rt::CommandLine("ls -l", rt::RunMode::kResident));
}

}  // namespace
}  // namespace velm_test
