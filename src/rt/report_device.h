// ReportOutput is where reports go: the printer (a print command that gets
// each report on its standard input) or one of the two report files, VIEW
// and TEMP.TXT. No other name is ever opened: anything else is the printer.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rt {

enum class DeviceKind { kPrinter, kView, kTempFile };

// A device name as a report opens it: trimmed, without regard to case, one
// leading "+" meaning append.
struct DeviceName {
  DeviceKind kind = DeviceKind::kPrinter;
  bool append = false;
  bool known = false;  // false: the name was none of the three; taken as PRN
};
DeviceName ParseDeviceName(std::string_view name);

// The file of a file device ("VIEW", "TEMP.TXT"); empty for the printer.
const char* DeviceFileName(DeviceKind kind);

// Report text is CP437 with its own line ends; devices carry UTF-8. CR, LF
// and FF pass unchanged, every other byte becomes its CP437 character.
std::string ReportTextToUtf8(std::string_view cp437);

// The report file as the printed page reads: CR returns to the first
// column (later characters print over earlier ones), LF moves down a line
// in the same column, FF ends the page with a rule; lines lose trailing
// blanks and end with "\n". Input and output are UTF-8.
std::string PrintedPageText(std::string_view utf8);

// Hands one printer job over; false with a message when it did not go.
using PrintJobSender = std::function<bool(std::string_view job_utf8, std::string* err)>;

// Sends each job to a command line run by /bin/sh -c, the job on its
// standard input (never in the line), through the runner of outside
// commands; a start failure or an exit status other than 0 is a failure.
PrintJobSender ShellPrintJob(std::string command_line);

// Shows a report file in the viewer command (run by /bin/sh -c with the
// file as its argument): not the file itself but a copy as the printed page
// reads (PrintedPageText). A missing file shows as empty. False with a
// message when the viewer could not run or failed.
bool ShowInViewer(const std::string& viewer_command, const std::string& path, std::string* err);

// One device open at a time. File devices live in `folder` (empty: the
// current folder). The printer collects a job across the opens of one
// report and never truncates; FinishJob hands the job to the sender.
class ReportOutput {
 public:
  ReportOutput(std::string folder, PrintJobSender printer);
  ~ReportOutput();
  ReportOutput(const ReportOutput&) = delete;
  ReportOutput& operator=(const ReportOutput&) = delete;

  // Opens a device: a file is emptied first unless `name.append`, when it
  // is extended (created when missing). False with a message when it
  // cannot be opened; nothing is then open.
  bool Open(const DeviceName& name, std::string* err);
  // Writes CP437 report text (converted to UTF-8), gathered into writes of
  // whole pages: the file gets it at Flush, at Close or once a good deal is
  // waiting. False with a message on a write error; the device stays open
  // until Close.
  bool Write(std::string_view cp437, std::string* err);
  // Writes what is waiting (a page has ended). False with a message on a
  // write error; what was waiting is then dropped.
  bool Flush(std::string* err);
  // Writes what is waiting and closes a file device; the printer stays
  // reachable. False with a message when the file was not written or did
  // not close cleanly.
  bool Close(std::string* err);
  // Hands the printer job collected so far to the print command; true when
  // there was none.
  bool FinishJob(std::string* err);

  // The path of a file device's file.
  std::string PathOf(DeviceKind kind) const;

 private:
  std::string folder_;
  PrintJobSender printer_;
  DeviceKind open_kind_ = DeviceKind::kPrinter;
  bool open_ = false;
  int fd_ = -1;
  std::string pending_;  // text of a file device not yet written
  static constexpr size_t kFlushAt = 64 * 1024;
  std::string job_;
};

}  // namespace rt
