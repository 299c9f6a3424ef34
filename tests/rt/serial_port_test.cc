#include "rt/serial_port.h"

#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/pty.h"

namespace rt {
namespace {

// A pseudo-terminal stands in for the modem's port: the program writes to
// the slave side and the test reads what arrives at the master.
class PtyPort : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pty_.ok()); path_ = pty_.slave_path(); }
  std::string Arrived() { return pty_.Read(200); }

  velm_test::Pty pty_;
  std::string path_;
};

TEST_F(PtyPort, BytesArriveExactlyAndInOrder) {
  SerialPort port;
  std::string err;
  ASSERT_TRUE(port.Open(path_, &err)) << err;
  // No translation of line ends, no shell quoting: the modem sees these.
  std::string dial = "ATDT,1 (555) 123-4567; ATH\r\n";
  std::string binary("\x00\x11\x13\x7f\xff$(x);", 10);
  ASSERT_TRUE(port.Write(dial, &err)) << err;
  ASSERT_TRUE(port.Write(binary, &err)) << err;
  EXPECT_EQ(Arrived(), dial + binary);
}

TEST_F(PtyPort, StuckPortTimesOutInsteadOfHanging) {
  SerialPort port;
  std::string err;
  ASSERT_TRUE(port.Open(path_, &err)) << err;
  std::string flood(1 << 20, 'x');  // far more than the pty buffers; nobody reads
  EXPECT_FALSE(port.Write(flood, &err, 100));
  EXPECT_NE(err.find("Timed out writing to " + path_), std::string::npos) << err;
}

TEST(SerialPort, MissingOrUnwritablePortsGiveClearErrors) {
  SerialPort port;
  std::string err;
  EXPECT_FALSE(port.Open("/nonexistent/ttyS9", &err));
  EXPECT_EQ(err, "Cannot open /nonexistent/ttyS9: No such file or directory");
  EXPECT_FALSE(port.Open("/", &err));
  EXPECT_NE(err.find("Cannot open /"), std::string::npos);
  EXPECT_FALSE(port.Write("ATH\r\n", &err));
  EXPECT_EQ(err, "The port is not open");
}

// What went wrong before: a data file named as the port had the dial text
// written over its start, and the file no longer opened.
TEST(SerialPort, AFileIsNoPortAndIsLeftByteIdentical) {
  char name[] = "/tmp/velm-port-XXXXXX";
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  const std::string contents = "SQLite format 3";
  ASSERT_EQ(write(fd, contents.data(), contents.size()), static_cast<ssize_t>(contents.size()));
  close(fd);
  setenv("VELM_COM3", name, 1);
  std::string err;
  EXPECT_FALSE(WriteComPort(3, "ATDT5551234\r", &err));
  EXPECT_EQ(err, std::string(name) + " is not a character device");
  unsetenv("VELM_COM3");
  std::ifstream in(name, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), contents);
  unlink(name);
}

TEST(SerialPort, ComPortPathsFromSettings) {
  unsetenv("VELM_COM2");
  EXPECT_EQ(ComPortPath(2), "/dev/ttyS1");
  setenv("VELM_COM2", "/dev/ttyUSB0", 1);
  EXPECT_EQ(ComPortPath(2), "/dev/ttyUSB0");
  unsetenv("VELM_COM2");
  EXPECT_EQ(ComPortPath(0), "");
  EXPECT_EQ(ComPortPath(5), "");
  std::string err;
  EXPECT_FALSE(WriteComPort(5, "ATH", &err));
  EXPECT_EQ(err, "No such port: COM5");
}

}  // namespace
}  // namespace rt
