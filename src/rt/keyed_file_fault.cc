/*
 * Keeps one process-wide FileFaults pointer, not owned here, which FileFault consults, and the
 * fake's queue of one-shot faults.
 */
#include "rt/keyed_file_fault.h"

namespace rt {

namespace {
FileFaults* g_faults = nullptr;
}  // namespace

void FakeFileFaults::FailNext(std::string_view dos_name, FileOp op, int error) {
  pending_.push_back({std::string(dos_name), op, error});
}

int FakeFileFaults::Check(std::string_view dos_name, FileOp op) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->name != dos_name || it->op != op) continue;
    // Copied first, since the erase invalidates `it`; erasing before at_fault runs lets the
    // callback queue new faults.
    int error = it->error;
    pending_.erase(it);
    ++fired;
    if (at_fault) at_fault();
    return error;
  }
  return 0;
}

FileFaults* InstalledFileFaults() { return g_faults; }
void InstallFileFaults(FileFaults* faults) { g_faults = faults; }

int FileFault(std::string_view dos_name, FileOp op) { return g_faults ? g_faults->Check(dos_name, op) : 0; }

}  // namespace rt
