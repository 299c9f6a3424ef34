// The report engine: sections of fixed text, the unpaged title report, the
// paged body report, and the frame every report procedure follows around
// the records it prints.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "rt/keyed_file.h"
#include "rt/report_device.h"

namespace rt {

// A section: CP437 text with its own line ends, and its declared number of
// lines (what paging counts).
struct Section {
  std::string text;
  int lines = 0;
};

// Builds a section line by line. Items stand at 1-based columns; a line is
// padded with spaces up to each item and ends with the bytes given
// (CR LF unless the layout says otherwise). Control bytes in item text
// print as spaces, so data never moves the paper. Each line end with an LF
// counts one line unless Build is given the count.
class SectionBuilder {
 public:
  // `text` starting at `col`, over whatever stood there.
  SectionBuilder& At(int col, std::string_view text);
  // `text` cut or padded to `width`.
  SectionBuilder& At(int col, std::string_view text, int width);
  // `count` copies of `ch` from `col`.
  SectionBuilder& Repeat(int col, int count, char ch);
  // Ends the current line with `line_end`.
  SectionBuilder& End(std::string_view line_end = "\r\n");
  // `n` empty lines, each ended with CR LF.
  SectionBuilder& Blank(int n = 1);
  // Bytes given as they are (a lone CR, a form feed).
  SectionBuilder& Raw(std::string_view bytes);
  Section Build();
  Section Build(int lines);

 private:
  std::string text_;
  std::string line_;
  int lines_ = 0;
};

// Prints a title report: opens `device` as named (afresh unless it begins
// with "+"), writes the section, closes. Never paged or filled.
bool PrintTitle(ReportOutput* out, const std::string& device, const Section& title,
                std::string* err);

// The layout of a body report. page_length counts the lines between header
// and footer; 0 means no page breaks and no filling.
struct BodyLayout {
  int page_length = 0;
  std::function<Section()> header;  // fields are read when it prints
  std::function<Section()> footer;
};

// A body report on one device. Open prints the first header; a section
// that would overrun the page first ends it (a CR, line feeds up to the
// page length, the footer) and starts the next; Close ends the last page
// the same way. page and line are the report's page and line variables.
class BodyReport {
 public:
  BodyReport(ReportOutput* out, BodyLayout layout, int16_t* page, int16_t* line);

  bool Open(const std::string& device, std::string* err);
  bool Print(const Section& section, std::string* err);
  // Ends the page (filled, with its footer) and starts the next, unless
  // nothing has been printed on it since its header.
  bool NewPage(std::string* err);
  // Ends the last page and closes the device; after a write error only
  // closes it.
  bool Close(std::string* err);

 private:
  bool Emit(const Section& section, std::string* err);
  bool BeginPage(std::string* err);
  bool EndPage(std::string* err);

  ReportOutput* out_;
  BodyLayout layout_;
  int16_t* page_;
  int16_t* line_;
  int on_page_ = 0;  // body lines printed on the page, after the header
  bool failed_ = false;
};

// What a report does when the last key read is Esc as it reads a record.
enum class EscRule {
  kIgnore,   // nothing
  kFinish,   // beep and end the report normally, with its closing section
  kAbandon,  // beep and abandon it as Ctrl+Esc does
};

// The frame's settings that come from the program, not the report.
struct ReportSettings {
  ReportOutput* output = nullptr;
  std::string* device = nullptr;  // the report device global, "+" and all
  int16_t* page = nullptr;
  int16_t* line = nullptr;
  std::function<void()> viewer;  // shows VIEW after a report to it
};

class ReportFrame;

// What a report adds to the frame. The frame calls, in order: Begin,
// Title, First, then Record and Next while records last, Closing, Restore.
class ReportInstance {
 public:
  virtual ~ReportInstance() = default;
  // Remember the main file's current record, clear its buffer, zero the
  // counters and totals, fill the title's fields.
  virtual void Begin() = 0;
  virtual Section Title() = 0;
  // Set the scan and read the first record; false when there is none.
  virtual bool First(ReportFrame& frame) = 0;
  // Read the next record (filters included); false at the end.
  virtual bool Next(ReportFrame& frame) = 0;
  // Print the record's detail sections through frame.Detail and add it to
  // the totals.
  virtual void Record(ReportFrame& frame) = 0;
  virtual Section Closing() = 0;
  // Read the remembered record back.
  virtual void Restore() = 0;
};

enum class ReportEnd { kCompleted, kAbandoned, kFailed };

struct ReportSpec {
  BodyLayout body;
  EscRule esc = EscRule::kIgnore;
  bool ctrl_esc_too = false;  // the Esc test also stops on Ctrl+Esc as the last key
  std::function<void()> esc_beep;
};

// Runs one report through the ten steps of the frame. Ends kFailed with a
// message in error() when the device cannot be opened or written: the
// report then stops, the device name and the record are restored and the
// viewer is not run.
class ReportFrame {
 public:
  ReportFrame(const ReportSettings& settings, ReportSpec spec);

  ReportEnd Run(ReportInstance& instance);

  // Prints a section of the body, then the key check. False once the
  // report is over (abandoned or failed): print nothing more.
  bool Detail(const Section& section);
  // Prints a section without the key check.
  bool Print(const Section& section);
  // Puts what follows on a page of its own (BodyReport::NewPage).
  bool NewPage();
  // Reads every waiting key, at the first call and then once 50 ms have
  // passed on the system clock since the last time it read them;
  // Ctrl+Esc abandons the report. False once the report is over.
  bool KeyCheck();
  // The read step's Esc test, where the report's layout puts it: true when
  // the last key read is Esc and the report's rule stops on it (it has then
  // beeped and ended or abandoned the report).
  bool EscStops();
  // The next record of `file`'s scan, one read: false past its last record,
  // or when it cannot be read, which fails the report with the file's
  // message, so a damaged file never passes for a short one.
  bool ReadNext(KeyedFile& file);

  // Ends the report as Ctrl+Esc does, without a key: nothing more is
  // printed, no closing, no viewer.
  void Abandon() { abandoned_ = true; }

  bool over() const { return abandoned_ || failed_; }
  const std::string& error() const { return error_; }
  // Ends the report as failed with `err` (also a data file that could not
  // be read): nothing more is printed, no closing, no viewer.
  void Fail(const std::string& err);

 private:
  void TakePlusOff();

  ReportSettings settings_;
  ReportSpec spec_;
  BodyReport body_;
  bool body_open_ = false;
  bool plus_added_ = false;
  bool abandoned_ = false;
  bool finished_ = false;  // Esc ended the report normally
  bool failed_ = false;
  bool keys_checked_ = false;
  int64_t last_key_check_ = 0;  // on the program's monotonic clock, ms
  std::string error_;
};

}  // namespace rt
