// SerialPort writes bytes to a serial device (COM1-COM4 are device paths):
// opened non-blocking and raw, without flow control or hang-up on close, and
// every write bounded in time, so a missing or stuck port gives an error
// instead of a hang. Bytes go out exactly as given.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// The device path of COM1-COM4: setting VELM_COMn, else /dev/ttyS0-3. Empty
// for any other port number.
std::string ComPortPath(int port);

class SerialPort {
 public:
  static constexpr int kWriteTimeoutMs = 2000;

  SerialPort() = default;
  ~SerialPort() { Close(); }
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // Opens `path`; false with a message naming it when it cannot or when it
  // is no character device (nothing is then written).
  bool Open(const std::string& path, std::string* err);
  // Writes every byte and waits for them to leave, giving up after
  // `timeout_ms`; false with a message when they did not all go.
  bool Write(std::string_view bytes, std::string* err, int timeout_ms = kWriteTimeoutMs);
  void Close();
  bool is_open() const { return fd_ >= 0; }

 private:
  bool WaitDrained(int64_t deadline_ms);

  int fd_ = -1;
  std::string path_;
};

// Opens COM`port`, writes `bytes` and closes it again.
bool WriteComPort(int port, std::string_view bytes, std::string* err);

}  // namespace rt
