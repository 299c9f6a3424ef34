#include <gtest/gtest.h>

#include <string>

#include "data/layouts.h"
#include "e2e/e2e_fixture.h"

namespace velm_test {
namespace {

// A tag set in the report program's item tag table, reached from the main
// menu's Report entry, shows in the main program's inventory table once
// the report program has ended.
TEST_F(MainProgramE2e, TagSetInTheReportProgramShowsInTheInventoryTable) {
  rt::KeyedFile& v = data::VELMS;
  v.SetFolder(folder_);
  ASSERT_TRUE(v.Create(true)) << v.error_text();
  v.Clear();
  v.SetString(data::vel::ITEM, "Silver Dollar");
  v.SetNumber(data::vel::UNITS, 1);
  ASSERT_TRUE(v.Add()) << v.error_text();
  v.SetFolder("");

  StartAtMenu();
  tmux_->SendKeys({"Right", "Enter"});
  ASSERT_TRUE(tmux_->WaitFor(" REPORT  MENU ", 10000)) << tmux_->Capture();
  tmux_->SendText("4");
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor("ITEM TAG")) << tmux_->Capture();
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor("[X]")) << tmux_->Capture();
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(Eventually([&] { return tmux_->Capture().find("ITEM TAG") == std::string::npos; }))
      << tmux_->Capture();
  ASSERT_TRUE(tmux_->WaitFor(" REPORT  MENU ")) << tmux_->Capture();
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(tmux_->WaitFor("MAIN MENU", 10000)) << tmux_->Capture();
  EXPECT_EQ(QueryRow("VELMS.DAT", "SELECT TAG FROM VELMS"), std::vector<std::string>{"X"});

  tmux_->SendKeys({"Left", "Enter"});
  ASSERT_TRUE(tmux_->WaitFor("-   INVENTORY   -")) << tmux_->Capture();
  EXPECT_TRUE(Eventually([&] { return Row(5).find("Silver Dollar") != std::string::npos; })) << Row(5);
  EXPECT_NE(Row(5).find("X"), std::string::npos) << Row(5);
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  ExitFromMenu();
}

}  // namespace
}  // namespace velm_test
