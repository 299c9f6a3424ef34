// FileFaults decides whether an operation of a keyed file fails before it
// takes effect, so that tests reach the error paths of writes and reads
// (a full disk, a duplicate key, an I/O error). None is installed in the
// programs: every operation then runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class FileOp {
  kAdd,     // an add, failed inside its transaction (which is rolled back)
  kPut,     // a rewrite, likewise
  kDelete,  // a delete, likewise
  kSave,    // the write of a whole enciphered file after a committed change
  kScan,    // a read of the next entries of a scan
};

class FileFaults {
 public:
  virtual ~FileFaults() = default;
  // 0 to let `op` of the file named `dos_name` run; else the file error
  // number it fails with.
  virtual int Check(std::string_view dos_name, FileOp op) = 0;
};

// Fails the operations it was told to, each once, in the order given;
// `at_fault` runs as a fault fires (to change the file under the write).
class FakeFileFaults : public FileFaults {
 public:
  void FailNext(std::string_view dos_name, FileOp op, int error);
  int Check(std::string_view dos_name, FileOp op) override;
  bool pending() const { return !pending_.empty(); }

  std::function<void()> at_fault;
  int fired = 0;

 private:
  struct Fault {
    std::string name;
    FileOp op;
    int error;
  };
  std::vector<Fault> pending_;
};

// The faults in force, nullptr for none; Install(nullptr) removes them.
FileFaults* InstalledFileFaults();
void InstallFileFaults(FileFaults* faults);

// 0, or the error the installed faults give `op` of `dos_name`.
int FileFault(std::string_view dos_name, FileOp op);

}  // namespace rt
