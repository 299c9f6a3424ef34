#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_fixture.h"

namespace velm_test {
namespace {

constexpr const char* kTable = "-   INVENTORY   -";

// The memo as typed: one paragraph that wraps at the window's edge, Enter,
// and a second paragraph.
constexpr const char* kParagraph1 =
    "Struck at the Philadelphia mint in 1921 with light toning on the reverse and sharp "
    "details on the eagle feathers";
constexpr const char* kParagraph2 = "Bought at auction.";
const std::vector<std::string> kLines = {
    "Struck at the Philadelphia mint in 1921 with light toning",
    "on the reverse and sharp details on the eagle feathers", "Bought at auction."};

class MemoE2e : public MainProgramE2e {
 public:
  std::vector<std::string> Note() {
    return QueryRow("VELMS.DAT", "SELECT NOTE FROM VELMS WHERE rtrim(ITEM) = 'Morgan Dollar'");
  }
};

TEST_F(MemoE2e, MemoTypedWithWrapIsStoredIntactAndShownAgain) {
  StartAtMenu();
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor("Record will be Added")) << tmux_->Capture();
  tmux_->SendText("Morgan Dollar");
  tmux_->SendBytes("\n");  // Ctrl+Enter: through the later fields into the editor
  ASSERT_TRUE(WaitCursor(18, 15)) << Cursor() << "\n" << tmux_->Capture();
  tmux_->SendText(kParagraph1);
  tmux_->SendKeys({"Enter"});
  tmux_->SendText(kParagraph2);
  ASSERT_TRUE(WaitCursor(20, 15 + 18)) << Cursor() << "\n" << tmux_->Capture();
  std::string screen = tmux_->Capture();
  for (size_t i = 0; i < kLines.size(); ++i)
    EXPECT_NE(Row(18 + i).find(kLines[i]), std::string::npos) << screen;

  ASSERT_NO_FATAL_FAILURE(EscFromEditor(20, 33, kTable));
  const std::vector<std::string> stored = {kLines[0] + "\n" + kLines[1] + "\u00a0\n" + kLines[2]};
  EXPECT_EQ(Note(), stored);

  // Out of the program and back: the form's preview shows the same lines.
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  ExitFromMenu();
  StartAtMenu();
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor(kTable)) << tmux_->Capture();
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor("Record will be Changed")) << tmux_->Capture();
  ASSERT_TRUE(tmux_->WaitFor(kLines.back())) << tmux_->Capture();
  screen = tmux_->Capture();
  for (size_t i = 0; i < kLines.size(); ++i)
    EXPECT_NE(Row(18 + i).find(kLines[i]), std::string::npos) << screen;
  EXPECT_EQ(Row(21).find_first_not_of(' ', 14), std::string::npos) << screen;

  // Changed and saved again without touching the memo: it stays as it was.
  tmux_->SendBytes("\n");
  ASSERT_NO_FATAL_FAILURE(EscFromEditor(18, 15, kTable));
  EXPECT_EQ(Note(), stored);
}

}  // namespace
}  // namespace velm_test
