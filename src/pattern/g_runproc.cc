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
  std::string line = "./" + std::string(rt::Clipped(command));
  rt::ProcessResult result;
  std::string err;
  // By explicit path, so no search path decides what runs; the command
  // processor reports a missing file itself.
  rt::Runner().Run(rt::CommandLine(line, rt::RunMode::kSwapped), &result, &err);
}

}  // namespace velm
