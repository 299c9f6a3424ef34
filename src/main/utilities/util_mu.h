// UTIL_MU: the utility menu (main-menu entry 4): backup, DOS command, time
// and date, report output device and modem settings, with the current
// folder, free memory and free disk space on its bottom line.
#pragma once

#include <cstdint>
#include <string>

namespace velm {

// Runs the highlighted entry on Enter or Ctrl+Enter, the device choice on
// F7 and the viewer on Ctrl+V (ACTION kept around both), and draws the
// bottom line again after each; Esc, Ctrl+Esc and the Return entry go back
// to the main menu. PASS_TEXT is cleared as it opens.
void UTIL_MU();

// The bottom line's three displays: the first 20 characters of the folder,
// the memory in thousands of bytes ("#,###.##" then "KB Memory") and the
// whole kilobytes of free disk, at most 999,999,999, then "KB Disk Space".
std::string PathDisplay(const std::string& folder_utf8);
std::string MemoryDisplay(int64_t free_bytes);
std::string DiskDisplay(int64_t free_bytes);

}  // namespace velm
