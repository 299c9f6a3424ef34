/*
 * Starts one outside program, waits for it and hands back its exit status and, for a resident run,
 * its output. CommandLine and BatchFile build a ProcessSpec, and RealProcessRunner::Run carries it
 * out: the input is opened first, then an in-memory output file, then the terminal is given up,
 * and only then is the child spawned. Input bytes and collected output travel through in-memory
 * files rather than pipes, so neither side can stall on a full pipe. Callers reach a runner
 * through Runner(), which lets InstallRunner put a FakeProcessRunner in its place.
 */
#include "rt/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "rt/display.h"

extern char** environ;

namespace rt {
namespace {

// A file descriptor closed when it goes out of scope.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) close(fd);
  }
};

// An anonymous in-memory file holding `bytes`, read from its start.
bool BytesFile(const std::string& bytes, Fd* out, std::string* err) {
  out->fd = memfd_create("velm-input", MFD_CLOEXEC);
  size_t done = 0;
  while (out->fd >= 0 && done < bytes.size()) {
    // write may take fewer bytes than asked, so the loop goes on from `done`; empty input skips it
    // and gives the child an immediate end of file.
    ssize_t n = write(out->fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // The rewind matters because the child's descriptor shares this file offset; left at the end, it
  // would read nothing.
  if (out->fd < 0 || done < bytes.size() || lseek(out->fd, 0, SEEK_SET) != 0) {
    *err = std::string("Cannot pass the input: ") + std::strerror(errno);
    return false;
  }
  return true;
}

// Standard input of the program; -1 leaves it the terminal.
bool OpenInput(const ProcessSpec& spec, Fd* in, std::string* err) {
  // Bytes that are present but empty still count as given, so they win over stdin_path.
  if (spec.stdin_bytes) return BytesFile(*spec.stdin_bytes, in, err);
  const std::string& path = !spec.stdin_path.empty() ? spec.stdin_path
                            : spec.mode == RunMode::kResident ? std::string("/dev/null")
                                                              : std::string();
  if (path.empty()) return true;
  in->fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (in->fd < 0) *err = "Cannot read " + path + ": " + std::strerror(errno);
  return in->fd >= 0;
}

// The child wrote through a duplicate of this descriptor and moved the shared offset, hence the
// rewind before reading.
std::string ReadAll(int fd) {
  std::string out;
  char buf[4096];
  lseek(fd, 0, SEEK_SET);
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  return out;
}

int WaitFor(pid_t pid) {
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  // A child ended by SIGKILL (9) gives 137, the way a shell reports it.
  if (WIFSIGNALED(wstatus)) return 128 + WTERMSIG(wstatus);
  return WEXITSTATUS(wstatus);
}

// Starts the program with its input and output in place and waits. Like
// system(), the runner ignores the terminal's interrupt keys meanwhile;
// the program gets them with their default actions.
bool SpawnAndWait(const ProcessSpec& spec, int in, int out, int* status, std::string* err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 leaves close-on-exec off the copy, so descriptor 0 survives the exec while the original
  // closes.
  if (in >= 0) posix_spawn_file_actions_adddup2(&actions, in, 0);
  if (out >= 0) {
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, out, 2);
  }
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  // Ignored signals stay ignored across exec, so without this set the SIG_IGN installed below
  // would reach the child.
  for (int sig : {SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGHUP, SIGWINCH}) sigaddset(&defaults, sig);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<char*> argv;
  for (const std::string& a : spec.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  struct sigaction ignore{}, old_int, old_quit;
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &old_int);
  sigaction(SIGQUIT, &ignore, &old_quit);
  pid_t pid;
  // posix_spawnp returns the error number itself, so the message below is made from rc, not errno.
  int rc = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
  if (rc == 0) *status = WaitFor(pid);
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) *err = "Cannot run " + spec.argv[0] + ": " + std::strerror(rc);
  return rc == 0;
}

// Gives the terminal to the program for a swapped run, then takes it back
// and redraws the screen the program wrote over.
class HandOver {
 public:
  // terminal_ stays null for a resident run or when no terminal is installed, and then constructor
  // and destructor both do nothing.
  explicit HandOver(RunMode mode) : terminal_(mode == RunMode::kSwapped ? InstalledTerminal() : nullptr) {
    if (!terminal_) return;
    terminal_->Stop();
    terminal_->ClearForCommand();
  }
  ~HandOver() {
    if (!terminal_) return;
    std::string ignored;  // a terminal that cannot be taken back shows nothing anyway
    terminal_->Start(&ignored);
    RepaintAll();
  }

 private:
  Terminal* terminal_;
};

// Not owned: an installed runner must outlive its use, and null selects the real one.
ProcessRunner* installed = nullptr;

std::string CommandProcessor() {
  const char* comspec = std::getenv("COMSPEC");
  return comspec && *comspec ? comspec : "/bin/sh";
}

}  // namespace

ProcessSpec CommandLine(std::string_view line, RunMode mode) {
  ProcessSpec spec;
  spec.argv = {CommandProcessor(), "-c", std::string(line)};
  spec.mode = mode;
  return spec;
}

ProcessSpec BatchFile(std::string_view name, RunMode mode) {
  ProcessSpec spec;
  spec.argv = {CommandProcessor(), "./" + std::string(name)};
  spec.mode = mode;
  return spec;
}

bool RealProcessRunner::Run(const ProcessSpec& spec, ProcessResult* result, std::string* err) {
  if (spec.argv.empty() || spec.argv[0].empty()) {
    *err = "No program to run";
    return false;
  }
  Fd in, out;
  if (!OpenInput(spec, &in, err)) return false;
  if (spec.mode == RunMode::kResident) {
    out.fd = memfd_create("velm-output", MFD_CLOEXEC);
    if (out.fd < 0) {
      *err = std::string("Cannot collect the output: ") + std::strerror(errno);
      return false;
    }
  }
  int status = -1;
  {
    // The inner block ends the hand-over on success and on a failed start alike, so the screen is
    // back before Run returns.
    HandOver hand_over(spec.mode);
    if (!SpawnAndWait(spec, in.fd, out.fd, &status, err)) return false;
  }
  result->status = status;
  result->output = out.fd >= 0 ? ReadAll(out.fd) : std::string();
  return true;
}

bool FakeProcessRunner::Run(const ProcessSpec& spec, ProcessResult* result, std::string* err) {
  // The run is recorded even when start_error makes it fail.
  runs.push_back(spec);
  if (!start_error.empty()) {
    *err = start_error;
    return false;
  }
  result->status = status;
  result->output = output;
  return true;
}

ProcessRunner& Runner() {
  static RealProcessRunner real;
  return installed ? *installed : real;
}

void InstallRunner(ProcessRunner* runner) { installed = runner; }

}  // namespace rt
