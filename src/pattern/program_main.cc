/*
 * Brackets a program's run: the cleanup hook registered before the first procedure closes the
 * files and stops the terminal when the program exits.
 */
#include "pattern/program_main.h"

#include <cstdio>
#include <memory>
#include <string>

#include "data/g_openfiles.h"
#include "data/layouts.h"
#include "rt/display.h"
#include "rt/keyboard.h"
#include "rt/program_exit.h"
#include "rt/terminal.h"

namespace velm {

int RunProgram(const char* name, void (*link)(), void (*first)()) {
  std::unique_ptr<rt::Terminal> terminal = rt::NewNcursesTerminal();
  std::string err;
  if (!terminal->Start(&err)) {
    std::fprintf(stderr, "%s: %s\n", name, err.c_str());
    return rt::kExitStopBox;
  }
  rt::InstallTerminal(terminal.get());
  // Registered only after a successful start, so a failed start returns without a hook. The hook
  // holds the local `terminal` by reference and so has to run while this function's frame still
  // exists.
  rt::AddCleanupHook([&terminal] {
    for (rt::KeyedFile* f :
         {&data::VELMS, &data::INVOICE, &data::CONTACT, &data::NOTES, &data::VELM_CTL})
      f->Close();
    terminal->Stop();
    rt::InstallTerminal(nullptr);
  });
  link();
  first();
  rt::ExitProgram(rt::kExitNormal);
}

void OpenProgram() {
  rt::SetColour(rt::kLightGrey, rt::kBlack);
  rt::BlankArea(1, 1, 25, 80);
  G_OPENFILES();
  rt::RestoreColours();
  rt::RemoveTranslation(rt::kCtrlEsc);
  rt::RemoveTranslation(rt::kCtrlEnter);
}

}  // namespace velm
