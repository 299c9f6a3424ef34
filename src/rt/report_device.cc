/*
 * Turns CP437 report text into UTF-8 and delivers it to a file or to a print command, and shows a
 * finished file in a viewer. ParseDeviceName picks the device, ReportOutput::Open readies it, and
 * Write converts text into pending_ for a file or job_ for the printer. Flush and Close move
 * pending_ to disk, while job_ outlives Close and leaves only through FinishJob. ShowInViewer
 * takes its own path: it reads the file, lays it out with PageModel and runs the viewer on a
 * temporary copy.
 */
#include "rt/report_device.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rt/process.h"
#include "rt/screen.h"

namespace rt {
namespace {

// Trailing NULs go too, but leading ones stay; the result is a view into the caller's text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// Reads errno, so it must be called before anything else can change it.
std::string ErrnoText(const char* what, const std::string& device) {
  return std::string(what) + " " + device + ": " + std::strerror(errno);
}

// Decodes UTF-8 into characters; a stray byte stands for itself.
std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: E2 94 80 has 0xE2 >> 4 == 14, so 3 bytes; its low bits (2)
    // and two groups of six make U+2500.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the text falls back to single bytes instead of reading past
    // it.
    if (i + len > s.size()) len = 1;
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(c);
    i += len;
  }
  return out;
}

// A printed page being built: lines of characters, a print head.
class PageModel {
 public:
  void Put(char32_t c) {
    // Grows the line to reach the print head and never shortens it, so "ABC", CR, "X" leaves
    // "XBC". A blank printed over a character erases it.
    Line().resize(std::max(Line().size(), col_ + 1), U' ');
    Line()[col_++] = c;
  }
  void Return() { col_ = 0; }
  void Feed() { ++row_; }
  // The rest of the page is paper the viewer need not show: a rule marks
  // where the next page begins.
  void EndPage() {
    // The rule takes the current row when that row is empty, otherwise the next one, so it never
    // overwrites text. "A" then FF and "A", LF, FF both put it on the second row.
    if (HasText(row_)) Feed();
    Line().assign(kScreenCols, U'\u2500');
    Feed();
    col_ = 0;
  }
  std::string Text() const {
    std::string out;
    // The row under the print head counts only if something was put in it, so "A" and "A" with LF
    // both give one row.
    size_t rows = row_ + (HasText(row_) ? 1 : 0);
    for (size_t r = 0; r < rows; ++r) {
      if (r < lines_.size()) {
        const std::vector<char32_t>& l = lines_[r];
        size_t n = l.size();
        while (n > 0 && l[n - 1] == U' ') --n;
        for (size_t i = 0; i < n; ++i) AppendUtf8(l[i], &out);
      }
      out += '\n';
    }
    return out;
  }

 private:
  // Blanks count as text here: a row holding only spaces is not empty.
  bool HasText(size_t row) const { return row < lines_.size() && !lines_[row].empty(); }
  std::vector<char32_t>& Line() {
    // Feed only moves row_; rows come into being here on first use, which is why Text checks r
    // against lines_.size() and prints skipped rows as empty lines.
    if (lines_.size() <= row_) lines_.resize(row_ + 1);
    return lines_[row_];
  }
  std::vector<std::vector<char32_t>> lines_;
  size_t row_ = 0, col_ = 0;
};

}  // namespace

DeviceName ParseDeviceName(std::string_view name) {
  DeviceName d;
  std::string_view s = Trim(name);
  // "+ view" gives append with kView: the plus is cut off and the rest trimmed again.
  if (!s.empty() && s.front() == '+') {
    d.append = true;
    s = Trim(s.substr(1));
  }
  d.known = true;
  if (SameIgnoringCase(s, "VIEW")) {
    d.kind = DeviceKind::kView;
  } else if (SameIgnoringCase(s, "TEMP.TXT")) {
    d.kind = DeviceKind::kTempFile;
  } else {
    // PRN leaves kind at its default, and so does an unknown or empty name, so callers must look
    // at `known` before trusting `kind`.
    d.known = SameIgnoringCase(s, "PRN");
  }
  return d;
}

const char* DeviceFileName(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::kView: return "VIEW";
    case DeviceKind::kTempFile: return "TEMP.TXT";
    case DeviceKind::kPrinter: break;
  }
  return "";
}

namespace {

// Runs of bytes that stand for themselves are appended whole.
void AppendReportText(std::string_view cp437, std::string* out) {
  auto plain = [](char ch) {
    auto b = static_cast<uint8_t>(ch);
    return b == '\r' || b == '\n' || b == '\f' || (b >= 0x20 && b < 0x7F);
  };
  size_t run = 0;
  for (size_t i = 0; i < cp437.size(); ++i) {
    if (plain(cp437[i])) continue;
    // For "AB", one special byte and "C", this appends "AB" at i = 2 and sets run to 3; the append
    // after the loop adds "C". Neighbouring special bytes append an empty run.
    out->append(cp437.substr(run, i - run));
    AppendUtf8(Cp437ToUnicode(static_cast<uint8_t>(cp437[i])), out);
    run = i + 1;
  }
  out->append(cp437.substr(run));
}

}  // namespace

std::string ReportTextToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() + cp437.size() / 8);
  AppendReportText(cp437, &out);
  return out;
}

std::string PrintedPageText(std::string_view utf8) {
  PageModel page;
  for (char32_t c : Decode(utf8)) {
    if (c == U'\r') {
      page.Return();
    } else if (c == U'\n') {
      page.Feed();
    } else if (c == U'\f') {
      page.EndPage();
    } else {
      page.Put(c < 0x20 ? U' ' : c);
    }
  }
  return page.Text();
}

namespace {

// The first line a failed command wrote, for its message.
std::string FirstLine(const std::string& output) {
  std::string line = output.substr(0, output.find('\n'));
  return line.empty() ? "" : ": " + line;
}

// argv must have the form shell, -c, command, since the message quotes argv[2]. A nonzero exit is
// a failure even though the program ran; the output line is added only for a resident run, as a
// swapped one collects none.
bool RunShell(const std::vector<std::string>& argv, RunMode mode, std::optional<std::string> input,
              const std::string& what, std::string* err) {
  ProcessSpec spec;
  spec.argv = argv;
  spec.mode = mode;
  spec.stdin_bytes = std::move(input);
  ProcessResult result;
  if (!Runner().Run(spec, &result, err)) return false;
  if (result.status == 0) return true;
  if (err) {
    *err = "The " + what + " \"" + argv[2] + "\" failed (exit " + std::to_string(result.status) +
           ")" + FirstLine(result.output);
  }
  return false;
}

}  // namespace

PrintJobSender ShellPrintJob(std::string command_line) {
  // The command line is moved into the closure, so the sender does not depend on the caller's
  // string.
  return [line = std::move(command_line)](std::string_view job, std::string* err) {
    return RunShell({"/bin/sh", "-c", line}, RunMode::kResident, std::string(job), "print command",
                    err);
  };
}

bool ShowInViewer(const std::string& viewer_command, const std::string& path, std::string* err) {
  std::string text;
  // O_NONBLOCK keeps the open from waiting on a FIFO without a writer, and O_NOFOLLOW refuses a
  // link as the last part of the path.
  if (int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    ::close(fd);
  }
  // mkstemp writes the chosen name over the X's, so this must be a writable array; later uses of
  // `copy` see the real path.
  char copy[] = "/tmp/velm-view-XXXXXX";
  int fd = ::mkstemp(copy);
  if (fd < 0) {
    if (err) *err = ErrnoText("Cannot make the viewer's copy of", path);
    return false;
  }
  std::string page = PrintedPageText(text);
  bool written = ::write(fd, page.data(), page.size()) == static_cast<ssize_t>(page.size());
  ::close(fd);
  // The path arrives as $1, with velm-viewer as $0, so the shell does not parse it as code; only
  // viewer_command is shell text. RunShell waits for the viewer, so the copy exists until it
  // exits.
  bool ok = written && RunShell({"/bin/sh", "-c", viewer_command + " \"$1\"", "velm-viewer", copy},
                                RunMode::kSwapped, std::nullopt, "viewer command", err);
  if (!written && err) *err = "Cannot make the viewer's copy of " + path;
  ::unlink(copy);
  return ok;
}

ReportOutput::ReportOutput(std::string folder, PrintJobSender printer)
    : folder_(std::move(folder)), printer_(std::move(printer)) {}

// Failures of the last flush go unreported here, so a caller who needs them calls Close first. A
// job not yet finished is dropped, not sent.
ReportOutput::~ReportOutput() { Close(nullptr); }

std::string ReportOutput::PathOf(DeviceKind kind) const {
  std::string name = DeviceFileName(kind);
  return folder_.empty() ? name : folder_ + "/" + name;
}

bool ReportOutput::Open(const DeviceName& name, std::string* err) {
  // One device is open at a time; an earlier one is flushed and closed, and its errors are
  // discarded.
  if (open_) Close(nullptr);
  open_kind_ = name.kind;
  if (name.kind != DeviceKind::kPrinter) {
    // Never through a link (it would truncate the file it points to), and
    // only a regular file: a FIFO or device is refused, not waited on.
    int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (name.append ? O_APPEND : O_TRUNC);
    fd_ = ::open(PathOf(name.kind).c_str(), flags, 0644);
    if (fd_ < 0 && errno == ELOOP) {
      if (err) *err = "Cannot open report device " + std::string(DeviceFileName(name.kind)) + ": it is a symbolic link";
      return false;
    }
    if (fd_ < 0) {
      if (err) *err = ErrnoText("Cannot open report device", DeviceFileName(name.kind));
      return false;
    }
    struct stat st;
    // The check is made on the open descriptor, so it concerns the very file that will be written,
    // whatever happens to the path.
    if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd_);
      // Cleared so that a later Close does not close the same number again.
      fd_ = -1;
      if (err) *err = "Cannot open report device " + std::string(DeviceFileName(name.kind)) + ": not a regular file";
      return false;
    }
    // Nonblocking mode was wanted only for the open; writes go back to the blocking kind.
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  }
  open_ = true;
  return true;
}

bool ReportOutput::Write(std::string_view cp437, std::string* err) {
  if (!open_) {
    if (err) *err = "No report device is open";
    return false;
  }
  // Printer text only piles up in job_, across several Open and Close pairs if need be.
  if (open_kind_ == DeviceKind::kPrinter) {
    AppendReportText(cp437, &job_);
    return true;
  }
  AppendReportText(cp437, &pending_);
  // False comes only from a failed Flush; below kFlushAt the text just waits in memory.
  return pending_.size() < kFlushAt || Flush(err);
}

bool ReportOutput::Flush(std::string* err) {
  // `rest` points into pending_, so pending_ must stay untouched until the loop is left.
  std::string_view rest = pending_;
  while (!rest.empty()) {
    ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (err) *err = ErrnoText("Cannot write report device", DeviceFileName(open_kind_));
      // The unwritten text is dropped, so Close does not try it again and report the same failure
      // twice.
      pending_.clear();
      return false;
    }
    rest.remove_prefix(static_cast<size_t>(n));
  }
  pending_.clear();
  return true;
}

bool ReportOutput::Close(std::string* err) {
  bool ok = true;
  if (fd_ >= 0) {
    ok = Flush(err);
    // close runs whatever Flush returned, but its error is reported only if the flush succeeded,
    // so the first message stands.
    if (::close(fd_) != 0 && ok) {
      ok = false;
      if (err) *err = ErrnoText("Cannot close report device", DeviceFileName(open_kind_));
    }
    fd_ = -1;
  }
  pending_.clear();
  open_ = false;
  return ok;
}

bool ReportOutput::FinishJob(std::string* err) {
  // An empty job succeeds without needing a print command.
  if (job_.empty()) return true;
  // The job leaves job_ before it is sent, so a failed one is not kept and the next starts empty;
  // clear() is needed because a moved-from string has unspecified contents.
  std::string job = std::move(job_);
  job_.clear();
  if (!printer_) {
    if (err) *err = "No print command is set";
    return false;
  }
  return printer_(job, err);
}

}  // namespace rt
