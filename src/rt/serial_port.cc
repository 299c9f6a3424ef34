#include "rt/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "rt/settings.h"

namespace rt {
namespace {

int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Failure(const std::string& what, const std::string& path, int error) {
  return what + " " + path + ": " + std::strerror(error);
}

// Raw bytes, no flow control, no modem-line waits, and no hang-up on close
// (which would drop the call the modem has just dialled).
void MakeRaw(int fd) {
  termios t;
  if (tcgetattr(fd, &t) != 0) return;  // a device without line settings
  cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag &= ~(CRTSCTS | HUPCL);
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  tcsetattr(fd, TCSANOW, &t);
}

}  // namespace

std::string ComPortPath(int port) {
  if (port < 1 || port > 4) return "";
  std::string path = Setting("VELM_COM" + std::to_string(port), "");
  return path.empty() ? "/dev/ttyS" + std::to_string(port - 1) : path;
}

bool SerialPort::Open(const std::string& path, std::string* err) {
  Close();
  int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *err = Failure("Cannot open", path, errno);
    return false;
  }
  // Only a device: a data file named as the port would be written over.
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) {
    ::close(fd);
    *err = path + " is not a character device";
    return false;
  }
  MakeRaw(fd);
  fd_ = fd;
  path_ = path;
  return true;
}

bool SerialPort::Write(std::string_view bytes, std::string* err, int timeout_ms) {
  if (fd_ < 0) {
    *err = "The port is not open";
    return false;
  }
  int64_t deadline = SteadyMs() + timeout_ms;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) {
      *err = Failure("Cannot write to", path_, errno);
      return false;
    }
    int64_t left = deadline - SteadyMs();
    if (left <= 0) {
      *err = "Timed out writing to " + path_;
      return false;
    }
    pollfd p{fd_, POLLOUT, 0};
    ::poll(&p, 1, static_cast<int>(left));
  }
  if (!WaitDrained(deadline)) {
    *err = "Timed out writing to " + path_;
    return false;
  }
  return true;
}

// Waits for the device's output queue to empty, so that closing it cannot
// block for longer than the write's time limit.
bool SerialPort::WaitDrained(int64_t deadline_ms) {
  int queued = 0;
  while (ioctl(fd_, TIOCOUTQ, &queued) == 0 && queued > 0) {
    if (SteadyMs() >= deadline_ms) {
      tcflush(fd_, TCOFLUSH);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void SerialPort::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool WriteComPort(int port, std::string_view bytes, std::string* err) {
  std::string path = ComPortPath(port);
  if (path.empty()) {
    *err = "No such port: COM" + std::to_string(port);
    return false;
  }
  SerialPort p;
  return p.Open(path, err) && p.Write(bytes, err);
}

}  // namespace rt
