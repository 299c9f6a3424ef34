// ReportProgramE2e runs build/velm_rpt on its own in a tmux pane, in a data
// folder prepared by build/velm-setup.
#pragma once

#include <string>

#include "e2e/e2e_fixture.h"

namespace velm_test {

class ReportProgramE2e : public MainProgramE2e {
 public:
  static constexpr const char* kMenu = "REPORT  MENU";

  // Starts build/velm_rpt in the data folder and waits for its menu; its
  // exit code goes to STATUS.
  void StartReport() {
    ASSERT_NO_FATAL_FAILURE(StartVelm("", "velm_rpt"));
    ASSERT_TRUE(tmux_->WaitFor(kMenu, 10000)) << tmux_->Capture();
  }
  // Waits until the printer reminder of the first menu has come and gone.
  void PastTheReminder() {
    ASSERT_TRUE(tmux_->WaitFor("REPORT TO PRINTER", 10000)) << tmux_->Capture();
    ASSERT_TRUE(tmux_->WaitFor("MAKE SURE  THE PRINTER IS ONLINE..", 10000)) << tmux_->Capture();
    ASSERT_TRUE(Eventually([&] {
      return tmux_->Capture().find("THE PRINTER IS") == std::string::npos;
    }, 10000)) << tmux_->Capture();
  }
  // Polls until `text` no longer shows.
  bool Gone(const std::string& text, int timeout_ms = 5000) {
    return Eventually([&] { return tmux_->Capture().find(text) == std::string::npos; }, timeout_ms);
  }
};

}  // namespace velm_test
