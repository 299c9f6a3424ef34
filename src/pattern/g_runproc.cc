/*
 * Covers the screen with a blank window for the length of the call, and presents it before the
 * batch file takes over the terminal.
 */
#include "pattern/g_runproc.h"

#include <string>

#include "rt/display.h"
#include "rt/picture.h"
#include "rt/process.h"

namespace velm {

void G_RUNPROC(std::string_view command) {
  rt::Window blank({.attr = rt::Attr(rt::kLightGrey, rt::kBlack)});
  rt::SetCursor(25, 1);
  rt::ShowCursor(true);
  rt::Present();
  rt::ProcessResult result;
  std::string err;
  rt::Runner().Run(rt::BatchFile(rt::Clipped(command), rt::RunMode::kSwapped), &result, &err);
}

}  // namespace velm
