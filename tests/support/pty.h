// Pty is a pseudo-terminal pair for tests: the code under test uses the
// slave side as its device; the test reads and types at the master.
#pragma once

#include <string>

namespace velm_test {

class Pty {
 public:
  Pty();
  ~Pty();
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  bool ok() const { return master_ >= 0; }
  int master() const { return master_; }
  const std::string& slave_path() const { return slave_path_; }

  // Everything that arrives, waiting up to `wait_ms` for each further piece.
  std::string Read(int wait_ms);
  // Sets the window size the slave side reports.
  void SetSize(int rows, int cols);

 private:
  int master_ = -1;
  std::string slave_path_;
};

}  // namespace velm_test
