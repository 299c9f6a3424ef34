// TmuxSession runs a command in a detached 80x25 tmux pane on a server of
// its own, so end-to-end tests can type keys (named, literal or as raw
// bytes), read the screen and wait for text with a bounded poll.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velm_test {

class TmuxSession {
 public:
  TmuxSession();
  ~TmuxSession();  // kills the session and its server
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  static bool Available();

  // Starts `argv` in the pane (in folder `dir` when given), with extended
  // keys on and the pane kept after the command ends.
  bool Start(const std::vector<std::string>& argv, std::string* err, const std::string& dir = "");

  // tmux key names ("Enter", "C-c", "F10", "Escape").
  bool SendKeys(const std::vector<std::string>& keys);
  // Characters typed as they are.
  bool SendText(std::string_view text);
  // Raw bytes as the terminal would send them (escape sequences included).
  bool SendBytes(std::string_view bytes);

  // The pane's text, one line per row.
  std::string Capture();
  // Polls the pane until `text` shows, for at most `timeout_ms`.
  bool WaitFor(std::string_view text, int timeout_ms = 5000);
  // Waits for the command to end; false when it is still running.
  bool WaitExit(int* status, int timeout_ms = 5000);

  // Any tmux command on this session's server; its output in *out.
  bool Tmux(const std::vector<std::string>& args, std::string* out = nullptr);

 private:
  std::string socket_;
  std::string target_ = "velm";
  bool started_ = false;
};

}  // namespace velm_test
