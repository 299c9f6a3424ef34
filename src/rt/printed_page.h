// PrintedPageFile reads a report file (UTF-8 report text) row by row as the
// printed page reads it, the same page PrintedPageText builds: CR returns to
// the first column (later characters print over earlier ones), LF moves down
// a row in the same column, FF ends the page with a rule of 80 U+2500, and
// every other control character prints as a blank. Opening scans the file
// once into an index of where each row starts; a row's text is read from
// the file only when asked for, so a report of any size costs its index
// and the rows in use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

class PrintedPageFile {
 public:
  PrintedPageFile() = default;
  ~PrintedPageFile();
  PrintedPageFile(const PrintedPageFile&) = delete;
  PrintedPageFile& operator=(const PrintedPageFile&) = delete;

  // Opens and indexes `path`, dropping what was open before. False with a
  // message when it cannot be opened or read.
  bool Open(const std::string& path, std::string* err);

  // Printed rows; a last row without text after the last line end is none.
  int64_t rows() const { return static_cast<int64_t>(starts_.size()); }
  // Columns of the widest row.
  int64_t width() const { return width_; }

  // Columns first_col .. first_col + count - 1 of `row` as characters,
  // blanks past its end (and for a row past the last). False with a
  // message when the file could not be read.
  bool ReadRow(int64_t row, int64_t first_col, int count, std::u32string* cells,
               std::string* err) const;

 private:
  class Scanner;
  void Reset();  // closes the file and forgets its index
  int64_t StartColumn(int64_t row) const;

  int fd_ = -1;
  std::string path_;
  std::vector<uint64_t> starts_;  // file offset of each row; a rule's is its FF
  // Rows that start in a column other than the first (after a bare LF), in
  // row order: {row, column}.
  std::vector<std::pair<int64_t, int64_t>> shifted_;
  int64_t width_ = 0;
};

}  // namespace rt
