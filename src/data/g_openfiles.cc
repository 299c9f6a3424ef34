#include "data/g_openfiles.h"

#include <algorithm>
#include <string>

#include "data/layouts.h"
#include "rt/display.h"
#include "rt/picture.h"
#include "rt/program_exit.h"
#include "rt/settings.h"
#include "rt/stop_box.h"

namespace velm {
namespace {

// Shown at once: the open or rebuild that follows may take a while.
void ShowBottomLine(const std::string& text) {
  rt::Show(25, 1, rt::Center(text, 80));
  rt::Present();
}

// The stop boxes of this procedure never let the program go on; the reason
// is also printed on standard error once the terminal is back.
[[noreturn]] void StopForGood(const std::string& message) {
  rt::SayOnExit(message);
  std::string shown = message;
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  for (;;) rt::Stop(shown);
}

std::string ErrorText(const rt::KeyedFile& file) {
  return std::string(rt::FileErrorText(file.error_code()));
}

// Handles a failed open; `rebuilt` once the keys were rebuilt, so that a
// file still wanting a rebuild stops instead of looping.
void Recover(rt::KeyedFile& file, const std::string& name, bool rebuilt) {
  switch (file.error_code()) {
    case rt::kErrRebuildKeys:
      if (rebuilt) StopForGood("Cannot Build " + name + " - Error: " + ErrorText(file));
      rt::SetColour(rt::kBlack, rt::kLightGrey);
      ShowBottomLine("REBUILDING KEY FILES FOR " + name);
      if (!file.Build()) StopForGood("Cannot Build " + name + " - Error: " + ErrorText(file));
      rt::SetColour(rt::kLightGrey, rt::kBlack);
      rt::BlankArea(25, 1, 25, 80);
      // A second fault (a missing memo store) shows now, not at a later read.
      if (!file.Open()) Recover(file, name, true);
      return;
    case rt::kErrFileNotFound:
      if (!file.Create()) {
        // Only set-up makes the control file, with its records.
        const char* hint = file.error_code() == rt::kErrNoCreate ? " - run velm-setup to make it" : "";
        StopForGood("Cannot Create " + name + " - Error: " + ErrorText(file) + hint);
      }
      return;
    case rt::kErrMemoNotFound:
      StopForGood("Cannot Open Memo File for " + name + ErrorText(file));
    default:
      StopForGood("Cannot Open " + name + " - Error: " + ErrorText(file));
  }
}

}  // namespace

void G_OPENFILES2(rt::KeyedFile& file) {
  const std::string name(rt::Clipped(file.name()));
  ShowBottomLine("OPENING FILE: " + name);
  if (!file.Open()) Recover(file, name, false);
}

void G_OPENFILES() {
  // A settings file with a fault refuses the start: the owner password and
  // the commands the programs run come from it.
  if (const std::string& fault = rt::SettingsError(); !fault.empty()) StopForGood(fault);
  for (rt::KeyedFile* file :
       {&data::VELMS, &data::INVOICE, &data::CONTACT, &data::NOTES, &data::VELM_CTL})
    G_OPENFILES2(*file);
  rt::BlankArea(1, 1, 25, 80);
}

}  // namespace velm
