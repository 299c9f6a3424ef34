/*
 * Each operation on the pane is a separate run of the tmux client: Tmux puts the session's own
 * socket name in front of the arguments and reports whether the client exited with 0. Start has to
 * succeed first, since typing, capturing and waiting address the pane it creates. The two waits
 * poll by repeating such a run, sleeping kPollMs between tries.
 */
#include "support/tmux.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "rt/process.h"

namespace velm_test {
namespace {

constexpr int kPollMs = 20;

}  // namespace

TmuxSession::TmuxSession() {
  static int count = 0;
  // The process id separates test processes running side by side, the counter the sessions within
  // one: process 4711's second session gets velm-test-4711-2.
  socket_ = "velm-test-" + std::to_string(getpid()) + "-" + std::to_string(++count);
}

TmuxSession::~TmuxSession() {
  if (started_) Tmux({"kill-server"});
}

bool TmuxSession::Available() { return access("/usr/bin/tmux", X_OK) == 0; }

bool TmuxSession::Tmux(const std::vector<std::string>& args, std::string* out) {
  rt::ProcessSpec spec;
  // An empty configuration file keeps the user's own tmux settings out of the tests.
  spec.argv = {"tmux", "-L", socket_, "-f", "/dev/null"};
  spec.argv.insert(spec.argv.end(), args.begin(), args.end());
  rt::RealProcessRunner runner;
  rt::ProcessResult result;
  std::string err;
  if (!runner.Run(spec, &result, &err)) return false;
  if (out) *out = result.output;
  return result.status == 0;
}

// The pane first runs a placeholder so the options are in force before the
// command itself starts.
bool TmuxSession::Start(const std::vector<std::string>& argv, std::string* err, const std::string& dir) {
  std::vector<std::string> session = {"new-session", "-d", "-s", target_, "-x", "80", "-y", "25"};
  if (!dir.empty()) session.insert(session.end(), {"-c", dir});
  session.push_back("sleep 600");
  // Set as soon as the server exists, so the destructor kills it even when a later step fails.
  started_ = Tmux(session);
  bool ok = started_ && Tmux({"set-option", "-g", "remain-on-exit", "on"}) &&
            Tmux({"set-option", "-g", "extended-keys", "always"}) &&
            Tmux({"set-option", "-g", "default-terminal", "tmux-256color"}) &&
            Tmux({"set-option", "-g", "escape-time", "0"});
  std::vector<std::string> respawn = {"respawn-pane", "-k", "-t", target_};
  if (!dir.empty()) respawn.insert(respawn.end(), {"-c", dir});
  respawn.insert(respawn.end(), argv.begin(), argv.end());
  ok = ok && Tmux(respawn);
  if (!ok) *err = "Cannot start the tmux session " + socket_;
  return ok;
}

bool TmuxSession::SendKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> args = {"send-keys", "-t", target_};
  args.insert(args.end(), keys.begin(), keys.end());
  return Tmux(args);
}

bool TmuxSession::SendText(std::string_view text) {
  return Tmux({"send-keys", "-t", target_, "-l", std::string(text)});
}

bool TmuxSession::SendBytes(std::string_view bytes) {
  std::vector<std::string> args = {"send-keys", "-t", target_, "-H"};
  // Unsigned, so a byte such as 0xe9 becomes "e9" rather than a sign-extended value.
  for (unsigned char b : bytes) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", b);
    args.push_back(hex);
  }
  return Tmux(args);
}

std::string TmuxSession::Capture() {
  std::string out;
  Tmux({"capture-pane", "-p", "-t", target_}, &out);
  return out;
}

bool TmuxSession::WaitFor(std::string_view text, int timeout_ms) {
  // Looking comes before the time check, so a timeout of 0 still captures once; 100 allows six
  // captures, at 0, 20, up to 100 ms of sleep.
  for (int waited = 0;; waited += kPollMs) {
    if (Capture().find(text) != std::string::npos) return true;
    if (waited >= timeout_ms) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  }
}

bool TmuxSession::WaitExit(int* status, int timeout_ms) {
  for (int waited = 0;; waited += kPollMs) {
    std::string out;
    Tmux({"display-message", "-p", "-t", target_, "#{pane_dead} #{pane_dead_status}"}, &out);
    // A running pane reports 0 first; one whose command exited with 3 gives "1 3". This relies on
    // remain-on-exit from Start.
    if (out.rfind("1 ", 0) == 0) {
      *status = std::atoi(out.c_str() + 2);
      return true;
    }
    if (waited >= timeout_ms) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  }
}

}  // namespace velm_test
