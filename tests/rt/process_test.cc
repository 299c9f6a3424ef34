/*
 * Starts real child programs through RealProcessRunner and compares exit status, collected output
 * and error text with what is expected; the last two tests cover only how command lines are built
 * and the fake runner. The other tests build a ProcessSpec and hand it to RunIt, which returns the
 * start flag, the result and the error together. A run that did not start is judged by its error
 * text, one that did by status and output. Changes to the working folder, environment, installed
 * terminal or installed runner are undone within the test, because they would outlive it.
 */
#include "rt/process.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "rt/display.h"
#include "rt/terminal_headless.h"

namespace rt {
namespace {

ProcessSpec Program(std::vector<std::string> argv) {
  ProcessSpec spec;
  spec.argv = std::move(argv);
  return spec;
}

struct Ran {
  bool started;
  ProcessResult result;
  std::string err;
};

Ran RunIt(const ProcessSpec& spec) {
  RealProcessRunner runner;
  Ran r;
  r.started = runner.Run(spec, &r.result, &r.err);
  return r;
}

TEST(RealProcessRunner, ArgumentsReachTheProgramLiterally) {
  std::filesystem::path marker = std::filesystem::temp_directory_path() / "velm_process_marker";
  // A marker left by an earlier run would fail the last check even though no shell was involved.
  std::filesystem::remove(marker);
  std::string inject = "$(touch " + marker.string() + ")";
  // printf repeats its format for each remaining argument, so five arguments give five pieces
  // ending in "|". A split or joined argument would move a bar and show up in the output.
  Ran r = RunIt(Program({"printf", "%s|", "a;b", inject, "`id`", "two words", "'q\""}));
  ASSERT_TRUE(r.started) << r.err;
  EXPECT_EQ(r.result.status, 0);
  EXPECT_EQ(r.result.output, "a;b|" + inject + "|`id`|two words|'q\"|");
  EXPECT_FALSE(std::filesystem::exists(marker)) << "an argument went through a shell";
}

TEST(RealProcessRunner, ExitStatusesAndCollectedOutput) {
  struct Case {
    const char* line;
    int status;
    const char* output;
  };
  // The shell in the kill case signals itself, and death by a signal is reported as 128 plus its
  // number: SIGTERM is 15, so 143. The echo case shows that both output streams end up in one
  // string.
  for (const Case& c : std::vector<Case>{
           {"exit 0", 0, ""},
           {"exit 3", 3, ""},
           {"echo out; echo err >&2; exit 255", 255, "out\nerr\n"},
           {"kill -TERM $$", 128 + SIGTERM, ""},
           {"cat", 0, ""},  // a resident run reads no keys: its input is empty
       }) {
    Ran r = RunIt(CommandLine(c.line, RunMode::kResident));
    ASSERT_TRUE(r.started) << c.line << ": " << r.err;
    EXPECT_EQ(r.result.status, c.status) << c.line;
    EXPECT_EQ(r.result.output, c.output) << c.line;
  }
}

TEST(RealProcessRunner, MissingProgramsSayWhy) {
  // A program given by path and a bare name that has to be looked up must fail with the same
  // wording; an empty argv has a message of its own.
  Ran r = RunIt(Program({"/nonexistent/velm-prog", "x"}));
  EXPECT_FALSE(r.started);
  EXPECT_EQ(r.err, "Cannot run /nonexistent/velm-prog: No such file or directory");
  r = RunIt(Program({"velm-no-such-program"}));
  EXPECT_FALSE(r.started);
  EXPECT_EQ(r.err, "Cannot run velm-no-such-program: No such file or directory");
  r = RunIt(Program({}));
  EXPECT_FALSE(r.started);
  EXPECT_EQ(r.err, "No program to run");
  // A missing batch file run by path: the command processor starts and says so.
  r = RunIt(BatchFile("VELM_NO_SUCH.BAT", RunMode::kResident));
  ASSERT_TRUE(r.started) << r.err;
  EXPECT_NE(r.result.status, 0);
  EXPECT_NE(r.result.output.find("VELM_NO_SUCH.BAT"), std::string::npos) << r.result.output;
}

// What went wrong before: a batch file copied into the folder has no run
// bit, and the command processor refused to run it by its path.
TEST(RealProcessRunner, BatchFilesRunFromTheCurrentFolderOnly) {
  const std::filesystem::path here = std::filesystem::current_path();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velm_batch";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "bin");
  std::ofstream(dir / "COPIED.BAT") << "echo copied ran\n";  // no run bit
  std::ofstream(dir / "bin" / "ELSEWHERE.BAT") << "echo found on the path\n";
  std::filesystem::permissions(dir / "bin" / "ELSEWHERE.BAT", std::filesystem::perms::owner_all);
  // Copied into a string because the setenv below may invalidate the pointer getenv returned.
  const std::string path = getenv("PATH");
  // ELSEWHERE.BAT is executable and first on the PATH, so any search there would find it; its
  // failure below shows that no search took place.
  setenv("PATH", ((dir / "bin").string() + ":" + path).c_str(), 1);
  std::filesystem::current_path(dir);
  Ran copied = RunIt(BatchFile("COPIED.BAT", RunMode::kResident));
  Ran elsewhere = RunIt(BatchFile("ELSEWHERE.BAT", RunMode::kResident));
  // Folder and PATH are restored before the first ASSERT, which would leave the test early and let
  // later tests run in a deleted folder.
  std::filesystem::current_path(here);
  setenv("PATH", path.c_str(), 1);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(copied.started) << copied.err;
  EXPECT_EQ(copied.result.status, 0) << copied.result.output;
  EXPECT_EQ(copied.result.output, "copied ran\n");
  ASSERT_TRUE(elsewhere.started) << elsewhere.err;
  EXPECT_NE(elsewhere.result.status, 0);
  EXPECT_EQ(elsewhere.result.output.find("found on the path"), std::string::npos);
}

TEST(RealProcessRunner, InputFromBytesOrFile) {
  std::string report = "page 1\n\x0cpage 2 \xC3\xA9\n";
  ProcessSpec spec = Program({"cat"});
  spec.stdin_bytes = report;
  Ran r = RunIt(spec);
  ASSERT_TRUE(r.started) << r.err;
  EXPECT_EQ(r.result.output, report);

  std::filesystem::path file = std::filesystem::temp_directory_path() / "velm_process_input";
  std::ofstream(file) << "from a file\n";
  // The fresh spec also drops the stdin_bytes set above, leaving the file as the only input.
  // Reading standard input, wc prints the count without a file name.
  spec = Program({"wc", "-l"});
  spec.stdin_path = file.string();
  r = RunIt(spec);
  ASSERT_TRUE(r.started) << r.err;
  EXPECT_EQ(r.result.output, "1\n");
  std::filesystem::remove(file);

  // The same spec now names a deleted file: unreadable input counts as a failed start, not as a
  // run with empty input.
  r = RunIt(spec);
  EXPECT_FALSE(r.started);
  EXPECT_EQ(r.err, "Cannot read " + file.string() + ": No such file or directory");
}

TEST(RealProcessRunner, SwappedRunHandsTheTerminalOverAndRepaints) {
  VirtualClock clock;
  HeadlessTerminal terminal(&clock);
  InstallTerminal(&terminal);
  Screen().Put(1, 1, "kept", Attr(kWhite, kBlue));
  int presents = terminal.presents();
  Ran r = RunIt(CommandLine("exit 4", RunMode::kSwapped));
  // Taken out before the ASSERT, so that an early return cannot leave a pointer to the destroyed
  // local terminal installed.
  InstallTerminal(nullptr);
  ASSERT_TRUE(r.started) << r.err;
  EXPECT_EQ(r.result.status, 4);
  EXPECT_EQ(terminal.stopped(), 1);
  EXPECT_EQ(terminal.cleared_for_command(), 1) << "the program starts on a cleared terminal";
  EXPECT_EQ(terminal.started(), 1);
  EXPECT_GT(terminal.presents(), presents);
  EXPECT_EQ(terminal.shown().RowText(1).substr(0, 4), "kept");

  // Also when the program cannot be started, the terminal comes back.
  InstallTerminal(&terminal);
  r = RunIt(ProcessSpec{{"/nonexistent/velm-prog"}, RunMode::kSwapped, {}, {}});
  InstallTerminal(nullptr);
  EXPECT_FALSE(r.started);
  // The counters run on from the first half, so one more stop and start makes 2.
  EXPECT_EQ(terminal.stopped(), 2);
  EXPECT_EQ(terminal.started(), 2);
}

TEST(CommandLine, UsesTheCommandProcessorInForce) {
  const char* saved = getenv("COMSPEC");
  // The copy keeps the value across the changes below; afterwards saved is only tested for null,
  // which tells an unset variable from an empty one.
  std::string keep = saved ? saved : "";
  unsetenv("COMSPEC");
  // COMSPEC is looked up on each call, as the changed answers after setenv show. The "./" matters
  // because a shell may search the PATH for a script named without a slash.
  EXPECT_EQ(CommandLine("dir", RunMode::kSwapped).argv, (std::vector<std::string>{"/bin/sh", "-c", "dir"}));
  EXPECT_EQ(BatchFile("X.BAT", RunMode::kSwapped).argv, (std::vector<std::string>{"/bin/sh", "./X.BAT"}));
  setenv("COMSPEC", "/bin/bash", 1);
  EXPECT_EQ(CommandLine("dir", RunMode::kSwapped).argv, (std::vector<std::string>{"/bin/bash", "-c", "dir"}));
  EXPECT_EQ(BatchFile("X.BAT", RunMode::kSwapped).argv, (std::vector<std::string>{"/bin/bash", "./X.BAT"}));
  if (saved) setenv("COMSPEC", keep.c_str(), 1);
  else unsetenv("COMSPEC");
}

TEST(FakeProcessRunner, RecordsRunsAndAnswersAsTold) {
  FakeProcessRunner fake;
  InstallRunner(&fake);
  fake.status = 2;
  fake.output = "done";
  ProcessResult result;
  std::string err;
  EXPECT_TRUE(Runner().Run(CommandLine("./VELM_RPT.BAT", RunMode::kSwapped), &result, &err));
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.output, "done");
  // A non-empty start_error makes Run return false with that text, yet the run is still recorded,
  // hence two entries below.
  fake.start_error = "Cannot run lp: No such file or directory";
  EXPECT_FALSE(Runner().Run(Program({"lp"}), &result, &err));
  EXPECT_EQ(err, fake.start_error);
  InstallRunner(nullptr);
  ASSERT_EQ(fake.runs.size(), 2u);
  EXPECT_EQ(fake.runs[0].argv.back(), "./VELM_RPT.BAT");
  EXPECT_EQ(fake.runs[1].argv, std::vector<std::string>{"lp"});
}

}  // namespace
}  // namespace rt
