// Stand-ins for the TOOLS routines the procedures call: lock and insert
// states for the key-status line, free disk space and the end of the program.
#pragma once

#include <cstdint>

namespace rt {

// Non-zero while entry fields are in insert mode (the global state, or the
// mode a field forces while it is edited); 0 in overwrite mode.
int INSTATE();
// 1 when Num, Caps or Scroll Lock is on, where the terminal can tell.
int GETNUM();
int GETCAPS();
int GETSCROLL();
// Free bytes for this program on the drive; every drive letter means the
// current folder's file system. 0 when it cannot be read.
int64_t GETDFREE(char drive);
// Free conventional memory as the procedures count it: the smaller of the
// memory available and 655360 bytes.
int64_t FreeMemoryBytes();
// Ends the program with `code` after the cleanup hooks.
[[noreturn]] void EXITTODOS(int code);

}  // namespace rt
