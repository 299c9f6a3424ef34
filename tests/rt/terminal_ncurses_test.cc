/*
 * Runs the ncurses back end on the slave side of a pseudo-terminal and judges it by the bytes that
 * reach the master side and the keys it decodes from bytes written there. Each read of the output
 * uses it up, so a test sees only what was sent since its last read, and the order of Present and
 * Sent calls matters. One test uses a child process, because it has to die.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "rt/terminal.h"
#include "support/pty.h"

namespace rt {
namespace {

// The ncurses back end on a pseudo-terminal: the test reads what it sends
// at the master side and types keys into it.
class NcursesOnPty : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TERM", "xterm-256color", 1);
    ASSERT_TRUE(pty_.ok());
    // O_NOCTTY keeps the pty from becoming the test's controlling terminal.
    slave_ = open(pty_.slave_path().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave_, 0);
    Resize(25, 80);
    terminal_ = NewNcursesTerminal(slave_, slave_);
    std::string err;
    ASSERT_TRUE(terminal_->Start(&err)) << err;
    // Taking the start-up output here lets each test begin with an empty stream.
    started_bytes_ = Sent();
  }
  void TearDown() override {
    // The terminal goes first, because it still needs the descriptor to restore the screen.
    terminal_.reset();
    if (slave_ >= 0) close(slave_);
  }

  void Resize(int rows, int cols) {
    pty_.SetSize(rows, cols);
    raise(SIGWINCH);  // the test is not the pty's foreground process
  }
  std::string Sent() { return pty_.Read(50); }

  void Type(const std::string& bytes) { ASSERT_EQ(write(pty_.master(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }

  velm_test::Pty pty_;
  int slave_ = -1;
  std::unique_ptr<Terminal> terminal_;
  std::string started_bytes_;
};

TEST_F(NcursesOnPty, StartSwitchesKeyReportsOnAndStopOff) {
  EXPECT_NE(started_bytes_.find("\x1b[>1u"), std::string::npos);
  EXPECT_NE(started_bytes_.find("\x1b[>4;2m"), std::string::npos);
  // Stop must undo both key report modes, and a second Start must ask for them again.
  terminal_->Stop();
  std::string stopped = Sent();
  EXPECT_NE(stopped.find("\x1b[<u"), std::string::npos);
  EXPECT_NE(stopped.find("\x1b[>4;0m"), std::string::npos);
  std::string err;
  ASSERT_TRUE(terminal_->Start(&err)) << err;
  EXPECT_NE(Sent().find("\x1b[>1u"), std::string::npos);
}

// What went wrong before: an abort (memory run out reading a huge file)
// left the terminal raw, with the key reports on.
TEST(NcursesCrash, AnAbortHandsTheTerminalBack) {
  setenv("TERM", "xterm-256color", 1);
  velm_test::Pty pty;
  ASSERT_TRUE(pty.ok());
  pid_t child = fork();
  if (child == 0) {
    int slave = open(pty.slave_path().c_str(), O_RDWR | O_NOCTTY);
    std::unique_ptr<Terminal> terminal = NewNcursesTerminal(slave, slave);
    std::string err;
    // _exit skips the exit handlers copied from the parent, and status 2 tells a failed start from
    // the expected abort.
    if (!terminal->Start(&err)) _exit(2);
    // abort runs no destructors, so the terminal object's own clean-up cannot do the restoring.
    abort();
  }
  // Reading comes before the wait, so that a child with much to send is not stuck on a full pty.
  std::string sent = pty.Read(300);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The clean-up must let the signal go on to kill the child, not turn it into a normal exit.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status;
  EXPECT_NE(sent.find("\x1b[<u"), std::string::npos) << "key reports off";
  // The line mode belongs to the pty, not to a descriptor, so a fresh one shows how the child left
  // it.
  int slave = open(pty.slave_path().c_str(), O_RDWR | O_NOCTTY);
  termios t{};
  ASSERT_EQ(tcgetattr(slave, &t), 0);
  EXPECT_TRUE(t.c_lflag & ICANON);
  EXPECT_TRUE(t.c_lflag & ECHO);
  close(slave);
}

TEST_F(NcursesOnPty, SendsOnlyWhatChangedAndNothingForTheSameScreen) {
  ScreenBuffer s;
  s.Put(3, 5, "Hello \xC4\xB1", Attr(kYellow, kBlue));
  terminal_->Present(s);
  std::string full = Sent();
  EXPECT_NE(full.find("Hello \u2500\u2592"), std::string::npos);  // CP437 as Unicode
  terminal_->Present(s);
  EXPECT_EQ(Sent(), "");
  // Only the H becomes J. The other cells match the last screen sent, so "ello" must not appear
  // until Invalidate makes the back end forget that screen.
  s.Put(3, 5, "J", Attr(kYellow, kBlue));
  terminal_->Present(s);
  std::string one = Sent();
  EXPECT_NE(one.find('J'), std::string::npos);
  EXPECT_EQ(one.find("ello"), std::string::npos) << "unchanged cells were sent again";
  terminal_->Invalidate();
  terminal_->Present(s);
  EXPECT_NE(Sent().find("Jello"), std::string::npos);
}

TEST_F(NcursesOnPty, ControlBytesInDataNeverReachTheTerminal) {
  ScreenBuffer s;
  s.Put(1, 1, std::string("\x1b[2J\x07\x0d", 6), Attr(kLightGrey, kBlack));
  terminal_->Present(s);
  std::string sent = Sent();
  // Control bytes come out as their CP437 pictures: ESC as a left arrow, BEL as a bullet, CR as a
  // note.
  EXPECT_NE(sent.find("\u2190[2J\u2022\u266A"), std::string::npos) << sent;
}

TEST_F(NcursesOnPty, KeysAreDecodedFromTheBytesTyped) {
  Type("\x1b[13;5u\x03\x11\x13\x1b[5;5~\n\x1b[21~a");
  std::vector<Key> keys;
  Key k;
  while (terminal_->ReadKey(&k, 100)) keys.push_back(k);
  // Ctrl+C, Ctrl+Q and Ctrl+S must arrive as keys, so the line driver may not use them for
  // interrupt or flow control. Ctrl+Enter is accepted both as its key report and as a bare line
  // feed.
  EXPECT_EQ(keys, (std::vector<Key>{kCtrlEnter, Ctrl('C'), Ctrl('Q'), Ctrl('S'), kCtrlPgUp, kCtrlEnter,
                                    kCtrlEsc, 'a'}));
  Type("\x1b");
  pollfd arrived{slave_, POLLIN, 0};
  // Waits until the byte has reached the slave side, so the zero timeout below tests decoding and
  // not speed.
  ASSERT_EQ(poll(&arrived, 1, 1000), 1);
  ASSERT_TRUE(terminal_->ReadKey(&k, 0)) << "an Esc already read counts as waiting";
  EXPECT_EQ(k, kEsc);
  EXPECT_FALSE(terminal_->ReadKey(&k, 0));
}

TEST_F(NcursesOnPty, SmallTerminalShowsAMessageUntilLargeEnough) {
  ScreenBuffer s;
  s.Put(1, 1, "MENU", Attr(kWhite, kCyan));
  terminal_->Present(s);
  Sent();
  Resize(10, 75);
  terminal_->Present(s);
  std::string sent = Sent();
  EXPECT_NE(sent.find("The terminal must be at least 80 columns by 25 rows; it is now 75x10."), std::string::npos)
      << sent;
  EXPECT_EQ(sent.find("MENU"), std::string::npos);
  terminal_->Present(s);
  EXPECT_EQ(Sent(), "");
  Resize(30, 100);
  Key k;
  // No key was typed, so the read fails, but MENU returns without another Present: the back end
  // keeps the last screen.
  EXPECT_FALSE(terminal_->ReadKey(&k, 10));  // the wait redraws on a resize
  EXPECT_NE(Sent().find("MENU"), std::string::npos);
}

}  // namespace
}  // namespace rt
