#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/layouts.h"
#include "e2e/report_e2e_fixture.h"

namespace velm_test {
namespace {

constexpr const char* kLetterMenu = "Select Contact";
constexpr const char* kChoice = "CUSTOMER/CONTACT CHOICES";

class LetterE2e : public ReportProgramE2e {
 public:
  // Two customers, each with a contact and an invoice: the harbour's
  // invoice 7 on the first row, the guild's 12 on the second.
  void AddCustomers() {
    rt::KeyedFile& c = data::CONTACT;
    c.SetFolder(folder_);
    ASSERT_TRUE(c.Create(true)) << c.error_text();
    for (auto [name, business, salutation] :
         {std::tuple{"Marsh, Ada", "Harbor Coin Exchange", "Dear Ada,"},
          std::tuple{"Quill, Ben", "Lakeside Collectors Guild", "Dear Ben,"}}) {
      c.Clear();
      c.SetString(data::con::CONTACT, name);
      c.SetString(data::con::BUSINESS, business);
      c.SetString(data::con::SALUTATION, salutation);
      ASSERT_TRUE(c.Add()) << c.error_text();
    }
    c.Close();
    c.SetFolder("");
    rt::KeyedFile& v = data::INVOICE;
    v.SetFolder(folder_);
    ASSERT_TRUE(v.Create(true)) << v.error_text();
    for (auto [no, sold_to] : {std::pair{7, "Harbor Coin Exchange"}, std::pair{12, "Lakeside Collectors Guild"}}) {
      v.Clear();
      v.SetNumber(data::inv::INV_NO, no);
      v.SetString(data::inv::SOLD_TO, sold_to);
      ASSERT_TRUE(v.Add()) << v.error_text();
    }
    v.Close();
    v.SetFolder("");
  }
  std::string Printed() {
    std::ifstream in(Path("TEMP.TXT"), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // From the letter menu, Enter on "Select Contact" opens the customer
  // choice.
  void OpenChoice() {
    tmux_->SendKeys({"Enter"});
    ASSERT_TRUE(tmux_->WaitFor(kChoice)) << tmux_->Capture();
    ASSERT_TRUE(tmux_->WaitFor("Lakeside Colle")) << tmux_->Capture();
  }
};

// Correspondence #1, "Select Contact", with the output on TEMP.TXT chosen
// by F7: leaving the customer choice with Esc prints nothing (the file
// keeps the report before) and comes back to the letter menu; choosing the
// guild's invoice prints the letter to the guild's contact only.
TEST_F(LetterE2e, LetterToTheCustomerChosenOrNothingWhenCancelled) {
  AddCustomers();
  std::ofstream(Path("TEMP.TXT")) << "OLD REPORT";
  StartReport();
  PastTheReminder();
  tmux_->SendText("9");
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor(kLetterMenu)) << tmux_->Capture();
  tmux_->SendKeys({"F7"});
  ASSERT_TRUE(tmux_->WaitFor("Send Report to :")) << tmux_->Capture();
  tmux_->SendKeys({"Right", "Right", "Enter"});
  ASSERT_TRUE(Gone("Send Report to :")) << tmux_->Capture();

  OpenChoice();
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(Gone(kChoice)) << tmux_->Capture();
  EXPECT_NE(tmux_->Capture().find(kLetterMenu), std::string::npos) << "one Esc, one level";
  tmux_->WaitFor("never", 500);
  EXPECT_EQ(Printed(), "OLD REPORT");

  OpenChoice();
  tmux_->SendKeys({"Down", "Enter"});
  ASSERT_TRUE(Gone(kChoice)) << tmux_->Capture();
  ASSERT_TRUE(Eventually([&] { return Printed().find("Dear Ben,") != std::string::npos; }))
      << Printed();
  ASSERT_TRUE(tmux_->WaitFor(kLetterMenu)) << tmux_->Capture();
  const std::string text = Printed();
  EXPECT_NE(text.find("      Quill, Ben"), std::string::npos) << text;
  EXPECT_NE(text.find("      Lakeside Collectors Guild"), std::string::npos) << text;
  EXPECT_EQ(text.find("Marsh"), std::string::npos) << text;
  EXPECT_EQ(text.find("OLD REPORT"), std::string::npos) << text;

  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(Gone(kLetterMenu)) << tmux_->Capture();
  tmux_->WaitFor("never", 1200);  // the menu's pause after a report
  tmux_->SendKeys({"Escape"});
  EXPECT_EQ(ExitStatus(), 0);
}

}  // namespace
}  // namespace velm_test
