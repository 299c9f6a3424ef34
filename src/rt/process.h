// ProcessRunner runs outside programs and waits for them. A program gets an
// argument list and never passes through a shell; only a command line the
// user typed (or a batch file run by path) goes to the command processor.
// A swapped run hands the terminal to the program, cleared with the cursor
// on row 25, column 1, and repaints afterwards.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class RunMode {
  kResident,  // the screen stays; output is collected, input is empty
  kSwapped,   // the program gets the terminal; the screen is repainted after
};

struct ProcessSpec {
  // The program (found on PATH unless it holds a '/') and its arguments.
  std::vector<std::string> argv;
  RunMode mode = RunMode::kResident;
  // Standard input: these bytes, else this file, else empty (resident) or
  // the terminal (swapped).
  std::optional<std::string> stdin_bytes;
  std::string stdin_path;
  bool operator==(const ProcessSpec&) const = default;
};

struct ProcessResult {
  int status = -1;     // exit code; 128 + the signal when one ended it
  std::string output;  // standard output and error of a resident run
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // Runs the program and waits for it. False with a message naming it when
  // it could not be started (the result is then unchanged).
  virtual bool Run(const ProcessSpec& spec, ProcessResult* result, std::string* err) = 0;
};

// A command line for the command processor: $COMSPEC -c LINE when COMSPEC
// is set, else /bin/sh -c LINE.
ProcessSpec CommandLine(std::string_view line, RunMode mode);
// A batch file of the current folder as a script of the same command
// processor, given by its ./ path: it needs no run bit, and no search path
// decides what runs. A missing file is the command processor's to report.
ProcessSpec BatchFile(std::string_view name, RunMode mode);

class RealProcessRunner : public ProcessRunner {
 public:
  bool Run(const ProcessSpec& spec, ProcessResult* result, std::string* err) override;
};

// Records every run and answers with `status` and `output`, or with
// `start_error` when that is set, without running anything.
class FakeProcessRunner : public ProcessRunner {
 public:
  bool Run(const ProcessSpec& spec, ProcessResult* result, std::string* err) override;

  std::vector<ProcessSpec> runs;
  int status = 0;
  std::string output;
  std::string start_error;
};

// The runner in force; a RealProcessRunner until replaced.
ProcessRunner& Runner();
void InstallRunner(ProcessRunner* runner);  // nullptr puts the real one back

}  // namespace rt
