/*
 * Answers the procedures' questions about locks, memory and disk from the installed terminal and
 * the operating system.
 */
#include "rt/tools.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>

#include "rt/display.h"
#include "rt/field.h"
#include "rt/program_exit.h"

namespace rt {
namespace {

LockStates Locks() {
  Terminal* terminal = InstalledTerminal();
  // With no terminal installed, all locks read as off.
  return terminal ? terminal->Locks() : LockStates{};
}

}  // namespace

int INSTATE() { return InsertMode() ? 1 : 0; }
int GETNUM() { return Locks().num ? 1 : 0; }
int GETCAPS() { return Locks().caps ? 1 : 0; }
int GETSCROLL() { return Locks().scroll ? 1 : 0; }

int64_t FreeMemoryBytes() {
  long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
  // sysconf gives -1 for a figure it cannot tell, which counts as 0 bytes here.
  int64_t avail = pages > 0 && size > 0 ? static_cast<int64_t>(pages) * size : 0;
  return std::min<int64_t>(avail, 655360);
}

int64_t GETDFREE(char /*drive*/) {
  struct statvfs fs;
  if (statvfs(".", &fs) != 0) return 0;
  // f_bavail counts blocks of f_frsize bytes; both are widened first so the product is computed in
  // 64 bits.
  return static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
}

void EXITTODOS(int code) { ExitProgram(code); }

}  // namespace rt
