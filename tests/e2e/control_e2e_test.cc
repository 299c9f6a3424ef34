#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>

#include "data/layouts.h"
#include "e2e/e2e_fixture.h"
#include "rt/settings.h"

namespace velm_test {
namespace {

constexpr const char* kPrompt = "ENTER PASSWORD :";
constexpr const char* kGateMenu = "CONTROL RECORDS";
constexpr const char* kTable = "CONTROL FILES";
constexpr const char* kForm = "VELM_CTL  CONTROL FILE";
constexpr const char* kLetterForm = "CORRESPONDENCE MEMO";
constexpr const char* kPage1 = "PG 1/5";

class ControlE2e : public MainProgramE2e {
 public:
  // From the main menu to the password prompt: F1, then Ctrl+F10.
  void ToPrompt() {
    tmux_->SendKeys({"F1"});
    ASSERT_TRUE(tmux_->WaitFor(kPage1)) << tmux_->Capture();
    tmux_->SendKeys({"C-F10"});
    ASSERT_TRUE(tmux_->WaitFor(kPrompt)) << tmux_->Capture();
  }
  // Into the control table with the access word of the settings.
  void ToTable() {
    ToPrompt();
    tmux_->SendText("KROVEX");
    tmux_->SendKeys({"Enter"});
    ASSERT_TRUE(tmux_->WaitFor(kGateMenu)) << tmux_->Capture();
    tmux_->SendKeys({"Enter"});
    ASSERT_TRUE(tmux_->WaitFor(kTable)) << tmux_->Capture();
  }
  // On the control-record form: the title field typed over with `title`,
  // then saved, and the letter form saved as it is.
  void SetTitle(const std::string& title) {
    ASSERT_TRUE(tmux_->WaitFor(kForm)) << tmux_->Capture();
    Fill({"", "", ""});
    tmux_->SendText(title + std::string(25 - title.size(), ' '));
    SaveBothForms();
  }
  void SaveBothForms() {
    tmux_->SendBytes(kCtrlEnter);
    ASSERT_TRUE(tmux_->WaitFor(kLetterForm)) << tmux_->Capture();
    tmux_->SendBytes(kCtrlEnter);
    ASSERT_TRUE(tmux_->WaitFor(kTable)) << tmux_->Capture();
  }
  // From the table back to the main menu: the gate's menu, help page 1.
  void TableToMenu(const std::string& title) {
    tmux_->SendKeys({"Escape"});
    ASSERT_TRUE(tmux_->WaitFor(kGateMenu)) << tmux_->Capture();
    tmux_->SendKeys({"Escape"});
    ASSERT_TRUE(Eventually([&] { return Row(1).find(title) != std::string::npos; })) << tmux_->Capture();
    tmux_->SendKeys({"Escape"});
    ASSERT_TRUE(Eventually([&] { return Row(2).find(title) != std::string::npos; })) << tmux_->Capture();
  }
  // From a fresh start to the letter form of letter 1, saved on the way.
  void ToLetterOne() {
    StartAtMenu();
    ToTable();
    tmux_->SendKeys({"Enter"});
    ASSERT_TRUE(tmux_->WaitFor(kForm)) << tmux_->Capture();
    tmux_->SendBytes(kCtrlEnter);
    ASSERT_TRUE(tmux_->WaitFor(kLetterForm)) << tmux_->Capture();
  }
  bool Gone(const std::string& text) {
    return Eventually([&] { return tmux_->Capture().find(text) == std::string::npos; });
  }
  bool Shows(const std::string& text) { return tmux_->Capture().find(text) != std::string::npos; }
};

// A wrong word, an empty word and Esc keep the control records closed, and
// the typed word shows only as mask characters; the access word opens them.
TEST_F(ControlE2e, OnlyTheAccessWordOpensTheControlRecords) {
  StartAtMenu();
  struct Case {
    const char* typed;
    const char* ending;
  } refused[] = {{"KROVEZ", "Enter"}, {"", "Enter"}, {"KROVEX", "Escape"}, {"", "Escape"}};
  for (const Case& c : refused) {
    ToPrompt();
    tmux_->SendText(c.typed);
    ASSERT_TRUE(tmux_->WaitFor(std::string(kPrompt) + std::string(strlen(c.typed), '*')))
        << tmux_->Capture();
    if (*c.typed) {
      EXPECT_FALSE(Shows(c.typed)) << tmux_->Capture();
    }
    tmux_->SendKeys({c.ending});
    if (std::string(c.ending) == "Escape" && *c.typed) tmux_->SendKeys({"Escape"});
    ASSERT_TRUE(Gone(kPrompt)) << c.typed << "\n" << tmux_->Capture();
    EXPECT_TRUE(tmux_->WaitFor(kPage1)) << tmux_->Capture();
    EXPECT_FALSE(Shows(kGateMenu)) << c.typed << "/" << c.ending;
    tmux_->SendKeys({"Escape"});
    ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  }
  ToPrompt();
  tmux_->SendText("krovex");
  ASSERT_TRUE(tmux_->WaitFor(std::string(kPrompt) + "******")) << tmux_->Capture();
  EXPECT_FALSE(Shows("krovex"));
  EXPECT_FALSE(Shows("KROVEX"));
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor(kGateMenu)) << tmux_->Capture();
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor(kTable)) << tmux_->Capture();
  TableToMenu("VELM Collectibles");
  ExitFromMenu();
}

TEST_F(ControlE2e, TitleOfTheRecordInForceShowsOnTheMenuAndHelpPage) {
  StartAtMenu();
  ToTable();
  tmux_->SendKeys({"Enter"});
  SetTitle("Rare Coins Ltd");
  TableToMenu("Rare Coins Ltd");
  ExitFromMenu();
}

// Letter 3's CTL field names the record in force for the next start of the
// main menu; a value typed into the form's record-in-force field holds only
// until then.
TEST_F(ControlE2e, CtlNoTakesEffectWhenTheMainMenuIsNextStarted) {
  StartAtMenu();
  ToTable();
  tmux_->SendKeys({"Down", "Enter"});
  SetTitle("Second Record");
  tmux_->SendKeys({"Down", "Down", "Enter"});  // letter 3
  ASSERT_TRUE(tmux_->WaitFor(kForm)) << tmux_->Capture();
  tmux_->SendKeys({"Enter", "DC"});
  tmux_->SendText("2");
  SaveBothForms();
  tmux_->SendKeys({"C-PgUp", "Enter"});  // letter 1: back to record 1 for this run
  ASSERT_TRUE(tmux_->WaitFor(kForm)) << tmux_->Capture();
  tmux_->SendKeys({"DC"});
  tmux_->SendText("1");
  tmux_->SendKeys({"Enter"});
  tmux_->SendBytes(kCtrlEsc);  // the form is left unsaved
  ASSERT_TRUE(tmux_->WaitFor(kTable)) << tmux_->Capture();
  TableToMenu("VELM Collectibles");

  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(tmux_->WaitFor("Are you ready to EXIT")) << tmux_->Capture();
  tmux_->SendText("N");
  tmux_->SendKeys({"Enter"});
  EXPECT_TRUE(Eventually([&] { return Row(2).find("Second Record") != std::string::npos; }))
      << tmux_->Capture();
  ExitFromMenu();
  StartAtMenu();
  EXPECT_TRUE(Eventually([&] { return Row(2).find("Second Record") != std::string::npos; }))
      << tmux_->Capture();
  ExitFromMenu();
}

// A letter typed in the letter form is saved, shown again after a restart
// and read back from the file as typed.
TEST_F(ControlE2e, LetterTextIsReadBackAsSaved) {
  ToLetterOne();
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(WaitCursor(5, 7)) << Cursor();
  tmux_->SendText("Dear collector,");
  tmux_->SendKeys({"Enter"});
  tmux_->SendText("thank you for your order.");
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(WaitCursor(21, 26)) << Cursor() << "\n" << tmux_->Capture();  // on the closing
  Fill({"Sincerely", "Ann Example", "", ""});
  ASSERT_TRUE(tmux_->WaitFor(kTable)) << tmux_->Capture();
  EXPECT_TRUE(tmux_->WaitFor("Dear collector,")) << tmux_->Capture();
  TableToMenu("VELM Collectibles");
  ExitFromMenu();

  ToLetterOne();
  EXPECT_NE(Row(5).find("Dear collector,"), std::string::npos) << tmux_->Capture();
  EXPECT_NE(Row(6).find("thank you for your order."), std::string::npos) << tmux_->Capture();
  EXPECT_NE(Row(21).find("Sincerely"), std::string::npos) << tmux_->Capture();
  EXPECT_NE(Row(21).find("Ann Example"), std::string::npos) << tmux_->Capture();
  tmux_->SendBytes(kCtrlEsc);  // back on the control-record form, which Ctrl+Esc leaves
  ASSERT_TRUE(Gone(kLetterForm)) << tmux_->Capture();
  tmux_->SendBytes(kCtrlEsc);
  ASSERT_TRUE(tmux_->WaitFor(kTable)) << tmux_->Capture();
  TableToMenu("VELM Collectibles");
  ExitFromMenu();

  setenv("VELM_CONFIG", config_.c_str(), 1);
  rt::ReloadSettings();
  rt::KeyedFile& f = data::VELM_CTL;
  f.SetFolder(folder_);
  ASSERT_TRUE(f.Get(1)) << f.error_text();
  EXPECT_EQ(f.Memo().Line(0).substr(0, 16), "Dear collector,\xFF");
  EXPECT_EQ(f.Memo().Line(1).substr(0, 25), "thank you for your order.");
  EXPECT_EQ(f.GetString(data::ctl::CLOSING), "Sincerely");
  EXPECT_EQ(f.GetString(data::ctl::SIGNED), "Ann Example");
  f.SetFolder("");
  unsetenv("VELM_CONFIG");
  rt::ReloadSettings();
}

}  // namespace
}  // namespace velm_test
