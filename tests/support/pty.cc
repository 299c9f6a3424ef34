/*
 * Opens a pseudo-terminal and keeps its master end, through which a test reads output and sets the
 * window size; master_ is set only once the slave is unlocked.
 */
#include "support/pty.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace velm_test {

Pty::Pty() {
  int fd = posix_openpt(O_RDWR | O_NOCTTY);
  if (fd < 0) return;
  if (grantpt(fd) != 0 || unlockpt(fd) != 0) {
    close(fd);
    return;
  }
  master_ = fd;
  slave_path_ = ptsname(fd);
}

Pty::~Pty() {
  if (master_ >= 0) close(master_);
}

std::string Pty::Read(int wait_ms) {
  std::string got;
  char buf[8192];
  pollfd p{master_, POLLIN, 0};
  // The wait restarts after each chunk, so reading ends after wait_ms of silence, not wait_ms in
  // total.
  while (poll(&p, 1, wait_ms) > 0) {
    ssize_t n = read(master_, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
  }
  return got;
}

void Pty::SetSize(int rows, int cols) {
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  ioctl(master_, TIOCSWINSZ, &ws);
}

}  // namespace velm_test
