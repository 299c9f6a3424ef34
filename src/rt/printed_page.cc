#include "rt/printed_page.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "rt/screen.h"

namespace rt {
namespace {

constexpr char32_t kRule = U'\u2500';

bool IsContinuation(char b) { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; }

// Characters in UTF-8 bytes: each byte that is not a continuation byte
// starts one, so a stray continuation byte takes no column.
int64_t CharsIn(const char* p, const char* end) {
  int64_t n = 0;
  for (; p < end; ++p) n += !IsContinuation(*p);
  return n;
}

std::string ReadError(const std::string& path) {
  return "Cannot read " + path + ": " + std::strerror(errno);
}

// Reads at `offset`, again after an interrupt; -1 on an error.
ssize_t ReadAt(int fd, char* buf, size_t size, uint64_t offset) {
  for (;;) {
    ssize_t n = ::pread(fd, buf, size, static_cast<off_t>(offset));
    if (n >= 0 || errno != EINTR) return n;
  }
}

// Prints the characters of one row into a window of cells, counting
// characters as CharsIn does; a character whose bytes are not sound UTF-8
// shows as '?'.
class RowPainter {
 public:
  RowPainter(std::u32string* cells, int64_t first_col, int64_t start_col)
      : cells_(cells), first_(first_col), col_(start_col) {}

  // False at the row's end (LF or FF).
  bool Byte(char ch) {
    auto b = static_cast<unsigned char>(ch);
    if (IsContinuation(ch)) {
      if (need_ > 0) {
        value_ = (value_ << 6) | (b & 0x3F);
        --need_;
      } else {
        bad_ = true;
      }
      return true;
    }
    Flush();
    if (b == '\n' || b == '\f') return false;
    if (b == '\r') {
      col_ = 0;
      return true;
    }
    pending_ = true;
    at_ = col_++;
    bad_ = false;
    if (b < 0x80) {
      value_ = b, need_ = 0;
    } else if ((b >> 5) == 6) {
      value_ = b & 0x1F, need_ = 1;
    } else if ((b >> 4) == 14) {
      value_ = b & 0x0F, need_ = 2;
    } else if ((b >> 3) == 30) {
      value_ = b & 0x07, need_ = 3;
    } else {
      bad_ = true, need_ = 0;
    }
    return true;
  }

  void Flush() {
    if (!pending_) return;
    pending_ = false;
    char32_t c = bad_ || need_ > 0 ? U'?' : value_;
    if (c < 0x20) c = U' ';
    if (at_ >= first_ && at_ - first_ < static_cast<int64_t>(cells_->size())) {
      (*cells_)[static_cast<size_t>(at_ - first_)] = c;
    }
  }

 private:
  std::u32string* cells_;
  int64_t first_, col_, at_ = 0;
  bool pending_ = false, bad_ = false;
  char32_t value_ = 0;
  int need_ = 0;
};

}  // namespace

// Follows the print head through the file, a buffer at a time, noting
// where each row starts and how wide the widest is.
class PrintedPageFile::Scanner {
 public:
  explicit Scanner(PrintedPageFile* file) : file_(file) {}

  // `data` holds the file's bytes from `offset`.
  void Feed(const char* data, size_t size, uint64_t offset) {
    const char* p = data;
    const char* end = data + size;
    const char* ff = Find(p, end, '\f');
    while (p < end) {
      if (ff < p) ff = Find(p, end, '\f');
      const char* d = Find(p, ff, '\n');
      Print(p, d);
      if (d == end) break;
      const uint64_t at = offset + static_cast<uint64_t>(d - data);
      if (*d == '\n') {
        EndRow(at + 1);
      } else {
        PageBreak(at);
      }
      p = d + 1;
    }
  }

  void Finish() {
    if (text_) AddRow(row_start_, row_col_);
  }

 private:
  static const char* Find(const char* p, const char* end, char c) {
    const void* at = std::memchr(p, c, static_cast<size_t>(end - p));
    return at ? static_cast<const char*>(at) : end;
  }

  // Characters and carriage returns within a row.
  void Print(const char* p, const char* end) {
    for (;;) {
      const char* cr = Find(p, end, '\r');
      if (int64_t n = CharsIn(p, cr); n > 0) {
        col_ += n;
        text_ = true;
        file_->width_ = std::max(file_->width_, col_);
      }
      if (cr == end) return;
      col_ = 0;
      p = cr + 1;
    }
  }

  // A line feed: the next row starts in the column the head stands in.
  void EndRow(uint64_t next) {
    AddRow(row_start_, row_col_);
    row_start_ = next;
    row_col_ = col_;
    text_ = false;
  }

  // A form feed: the row in hand, when it has text, then the rule in the
  // place of the rest of the page.
  void PageBreak(uint64_t at) {
    if (text_) AddRow(row_start_, row_col_);
    AddRow(at, 0);
    file_->width_ = std::max<int64_t>(file_->width_, kScreenCols);
    row_start_ = at + 1;
    row_col_ = col_ = 0;
    text_ = false;
  }

  void AddRow(uint64_t start, int64_t col) {
    if (col != 0) file_->shifted_.emplace_back(file_->rows(), col);
    file_->starts_.push_back(start);
  }

  PrintedPageFile* file_;
  uint64_t row_start_ = 0;
  int64_t row_col_ = 0, col_ = 0;
  bool text_ = false;
};

PrintedPageFile::~PrintedPageFile() { Reset(); }

void PrintedPageFile::Reset() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  starts_.clear();
  shifted_.clear();
  width_ = 0;
}

bool PrintedPageFile::Open(const std::string& path, std::string* err) {
  Reset();
  path_ = path;
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    if (err) *err = "Cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  Scanner scanner(this);
  std::string buf(1 << 20, '\0');
  for (uint64_t offset = 0;;) {
    ssize_t n = ReadAt(fd_, buf.data(), buf.size(), offset);
    if (n < 0) {
      if (err) *err = ReadError(path);
      Reset();
      return false;
    }
    if (n == 0) break;
    scanner.Feed(buf.data(), static_cast<size_t>(n), offset);
    offset += static_cast<uint64_t>(n);
  }
  scanner.Finish();
  return true;
}

int64_t PrintedPageFile::StartColumn(int64_t row) const {
  auto it = std::lower_bound(shifted_.begin(), shifted_.end(), row,
                             [](const std::pair<int64_t, int64_t>& s, int64_t r) { return s.first < r; });
  return it != shifted_.end() && it->first == row ? it->second : 0;
}

bool PrintedPageFile::ReadRow(int64_t row, int64_t first_col, int count, std::u32string* cells,
                              std::string* err) const {
  cells->assign(static_cast<size_t>(std::max(count, 0)), U' ');
  if (row < 0 || row >= rows()) return true;
  RowPainter painter(cells, first_col, StartColumn(row));
  char buf[4096];
  uint64_t offset = starts_[static_cast<size_t>(row)];
  for (bool first = true;; first = false) {
    ssize_t n = ReadAt(fd_, buf, sizeof buf, offset);
    if (n < 0) {
      if (err) *err = ReadError(path_);
      return false;
    }
    if (first && n > 0 && buf[0] == '\f') {
      for (int64_t c = first_col; c < first_col + count && c < kScreenCols; ++c) {
        if (c >= 0) (*cells)[static_cast<size_t>(c - first_col)] = kRule;
      }
      return true;
    }
    for (ssize_t i = 0; i < n; ++i) {
      if (!painter.Byte(buf[i])) return true;
    }
    if (n == 0) break;
    offset += static_cast<uint64_t>(n);
  }
  painter.Flush();
  return true;
}

}  // namespace rt
