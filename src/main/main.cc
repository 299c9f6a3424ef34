// The main program: takes the terminal over and runs VELM.
#include <cstdio>
#include <memory>
#include <string>

#include "data/layouts.h"
#include "main/links.h"
#include "main/menu/velm.h"
#include "rt/display.h"
#include "rt/program_exit.h"
#include "rt/terminal.h"

int main() {
  std::unique_ptr<rt::Terminal> terminal = rt::NewNcursesTerminal();
  std::string err;
  if (!terminal->Start(&err)) {
    std::fprintf(stderr, "velm: %s\n", err.c_str());
    return rt::kExitStopBox;
  }
  rt::InstallTerminal(terminal.get());
  rt::AddCleanupHook([&terminal] {
    for (rt::KeyedFile* f :
         {&data::VELMS, &data::INVOICE, &data::CONTACT, &data::NOTES, &data::VELM_CTL})
      f->Close();
    terminal->Stop();
    rt::InstallTerminal(nullptr);
  });
  velm::LinkProcedures();
  velm::VELM();
  rt::ExitProgram(rt::kExitNormal);
}
