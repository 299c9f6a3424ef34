/*
 * Runs a small shell script in a real pane, checking typed text, raw bytes, the exit status and a
 * wait that times out.
 */
#include "support/tmux.h"

#include <gtest/gtest.h>

namespace velm_test {
namespace {

TEST(TmuxSession, TypesReadsAndSeesTheCommandEnd) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "no tmux";
  TmuxSession tmux;
  std::string err;
  ASSERT_TRUE(tmux.Start({"/bin/sh", "-c", "read x; echo got $x; read y; echo then $y; exit 3"}, &err)) << err;
  // The semicolon and $(x) come back unchanged only if nothing on the way interprets them.
  ASSERT_TRUE(tmux.SendText("hello; $(x)"));
  ASSERT_TRUE(tmux.SendKeys({"Enter"}));
  EXPECT_TRUE(tmux.WaitFor("got hello; $(x)")) << tmux.Capture();
  ASSERT_TRUE(tmux.SendBytes("raw\r"));
  EXPECT_TRUE(tmux.WaitFor("then raw")) << tmux.Capture();
  int status = -1;
  ASSERT_TRUE(tmux.WaitExit(&status));
  EXPECT_EQ(status, 3);
  EXPECT_FALSE(tmux.WaitFor("never shown", 100));
}

}  // namespace
}  // namespace velm_test
