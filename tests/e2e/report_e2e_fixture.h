// ReportProgramE2e runs build/velm_rpt on its own in a tmux pane, in a data
// folder prepared by build/velm-setup.
#pragma once

#include <filesystem>
#include <string>

#include "e2e/e2e_fixture.h"

namespace velm_test {

class ReportProgramE2e : public MainProgramE2e {
 public:
  static constexpr const char* kMenu = "REPORT  MENU";

  // Starts build/velm_rpt in the data folder and waits for its menu; its
  // exit code goes to STATUS.
  void StartReport() {
    std::filesystem::remove(Path("STATUS"));
    tmux_.reset();
    tmux_.emplace();
    std::string err;
    ASSERT_TRUE(tmux_->Start({"/bin/sh", "-c", "VELM_CONFIG=\"$1\" \"$2\"; echo $? > STATUS",
                              "velm_rpt", config_, VELM_BUILD_DIR "/velm_rpt"},
                             &err, folder_))
        << err;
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
