// The invoices in the real program: the empty table opening the form, an
// invoice for an item on file with its computed fields, Total Open through
// adds, changes and deletes, the duplicate number refused with a beep, and
// the printed invoice sent to the print command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/layouts.h"
#include "e2e/e2e_fixture.h"
#include "rt/keyed_file.h"
#include "rt/picture.h"

namespace velm_test {
namespace {

constexpr const char* kTable = "-    INVOICES    -";
constexpr const char* kAdding = "Record will be Added";

class InvoiceE2e : public MainProgramE2e {
 public:
  void SetUp() override {
    MainProgramE2e::SetUp();
    if (IsSkipped()) return;
    rt::KeyedFile velms(&data::VelmsDef());
    velms.SetFolder(folder_);
    ASSERT_TRUE(velms.Create(true)) << velms.error_text();
    velms.SetString(data::vel::ITEM, "Teddy Bear");
    velms.SetString(data::vel::ITEM_NO, "TB-7");
    velms.SetNumber(data::vel::YEAR, 1990);
    velms.SetNumber(data::vel::UNITS, 4);
    velms.SetNumber(data::vel::SELL_PRICE, 1250);
    ASSERT_TRUE(velms.Add()) << velms.error_text();
    velms.Close();
    rt::KeyedFile contact(&data::ContactDef());
    contact.SetFolder(folder_);
    ASSERT_TRUE(contact.Create(true)) << contact.error_text();
    contact.SetString(data::con::LAST, "Adams");
    contact.SetString(data::con::CONTACT, "Adams, Ann");
    contact.SetString(data::con::BUSINESS, "Acme Coins");
    contact.SetString(data::con::STREET, "12 Elm Street");
    ASSERT_TRUE(contact.Add()) << contact.error_text();
    contact.Close();
  }
  // The program with the print command appending to PRINTED.TXT and every
  // terminal bell counted in BELLS.
  void Start() {
    ASSERT_NO_FATAL_FAILURE(StartVelm("VELM_PRINTER='cat >> PRINTED.TXT'"));
    for (const std::vector<std::string>& option :
         {std::vector<std::string>{"set-option", "-g", "monitor-bell", "on"},
          {"set-option", "-g", "bell-action", "any"},
          {"set-hook", "-g", "alert-bell", "run-shell 'echo bell >> \"" + Path("BELLS") + "\"'"}})
      ASSERT_TRUE(tmux_->Tmux(option));
    ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  }
  int Bells() {
    std::istringstream in(ReadAll(Path("BELLS")));
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  }
  bool TotalOpenShows(const std::string& amount) {
    return tmux_->WaitFor("Total Open $" + std::string(11 - amount.size(), ' ') + amount);
  }
  // The invoice's fields as stored, numbers in cents.
  std::vector<std::string> Stored(int no) {
    return QueryRow("INVOICE.DAT",
                    "SELECT rtrim(ITEM), rtrim(ITEM_NO), YEAR, UNITS_SOLD, CAST(round(SOLD_PRICE * 100) AS INT), "
                    "CAST(round(INV_TOTAL * 100) AS INT), rtrim(STAT), CAST(round(PAID_AMT * 100) AS INT), "
                    "CAST(round(BALANCE * 100) AS INT), rtrim(SOLD_TO) FROM INVOICE WHERE INV_NO = " +
                        std::to_string(no));
  }
  int SumOfBalances() {
    return QueryInt("INVOICE.DAT", "SELECT CAST(round(coalesce(sum(BALANCE), 0) * 100) AS INT) FROM INVOICE");
  }
};

TEST_F(InvoiceE2e, InvoicesForAnItemOnFileKeepTotalOpenAndRefuseADuplicateNumber) {
  ASSERT_NO_FATAL_FAILURE(Start());
  tmux_->SendKeys({"Down", "Enter"});  // Invoice, on an empty file: the form at once
  ASSERT_TRUE(tmux_->WaitFor(kAdding)) << tmux_->Capture();
  EXPECT_NE(Row(5).find("Invoice#  :1"), std::string::npos) << tmux_->Capture();

  // Invoice 1: the item on file, 3 units at its price, part paid.
  Fill({"", "Teddy Bear"});
  ASSERT_TRUE(tmux_->WaitFor("Item# :TB-7")) << tmux_->Capture();
  Fill({"", "Acme Coins", ""});
  tmux_->SendKeys({"C-End"});
  Fill({"3", ""});
  tmux_->SendKeys({"Right", "Right", "Enter"});  // PAID, LATE, PARTL
  tmux_->SendKeys({"C-End"});
  Fill({"10"});
  ASSERT_TRUE(tmux_->WaitFor("Balance :     27.50")) << tmux_->Capture();
  EXPECT_NE(tmux_->Capture().find("Inv.Total:     37.50"), std::string::npos) << tmux_->Capture();
  Fill({"", "", ""});
  ASSERT_TRUE(tmux_->WaitFor(kTable)) << tmux_->Capture();
  ASSERT_TRUE(TotalOpenShows("27.50")) << tmux_->Capture();
  const std::string row = Row(5);
  EXPECT_NE(row.find("       1 │Acme Coins       │Teddy Bear      │"), std::string::npos) << row;
  EXPECT_NE(row.find("│    37.50│    27.50"), std::string::npos) << row;
  EXPECT_EQ(Stored(1), (std::vector<std::string>{"Teddy Bear", "TB-7", "1990", "3", "1250", "3750",
                                                 "PARTL", "1000", "2750", "Acme Coins"}));
  EXPECT_EQ(QueryInt("VELMS.DAT", "SELECT UNITS FROM VELMS"), 4) << "the stock is not touched";

  // Invoice 2, proposed above 1, left open at 1 unit.
  tmux_->SendKeys({"Insert"});
  ASSERT_TRUE(tmux_->WaitFor(kAdding)) << tmux_->Capture();
  EXPECT_NE(Row(5).find("Invoice#  :2"), std::string::npos) << tmux_->Capture();
  Fill({"", "Teddy Bear", "", "Acme Coins", "", "", ""});
  tmux_->SendKeys({"End", "Enter"});  // OPEN
  tmux_->SendBytes(kCtrlEnter);
  ASSERT_TRUE(TotalOpenShows("40.00")) << tmux_->Capture();

  // Number 1 again: refused in its field with the message and a beep.
  tmux_->SendKeys({"Insert"});
  ASSERT_TRUE(tmux_->WaitFor(kAdding)) << tmux_->Capture();
  const int bells = Bells();
  tmux_->SendKeys({"C-End"});
  Fill({"1"});
  ASSERT_TRUE(tmux_->WaitFor("CREATES DUPLICATE ENTRY")) << tmux_->Capture();
  EXPECT_TRUE(Eventually([&] { return Bells() > bells; })) << "no beep";
  EXPECT_TRUE(WaitCursor(5, 18)) << Cursor();
  tmux_->SendBytes(kCtrlEsc);
  ASSERT_TRUE(TotalOpenShows("40.00")) << tmux_->Capture();

  // Invoice 1 paid in full, printed with F7 on the way.
  tmux_->SendKeys({"Up", "Enter"});
  ASSERT_TRUE(tmux_->WaitFor("Record will be Changed")) << tmux_->Capture();
  Fill({"", "", "", "", "", "", "", ""});
  tmux_->SendKeys({"C-End"});
  tmux_->SendText("37.50");
  tmux_->SendKeys({"F7"});
  EXPECT_TRUE(Eventually([&] { return ReadAll(Path("PRINTED.TXT")).find("BALANCE") != std::string::npos; }));
  tmux_->SendBytes(kCtrlEnter);
  ASSERT_TRUE(TotalOpenShows("12.50")) << tmux_->Capture();
  const std::string printed = ReadAll(Path("PRINTED.TXT"));
  EXPECT_NE(printed.find("Invoice No. :       1"), std::string::npos) << printed;
  EXPECT_NE(printed.find("  Adams, Ann"), std::string::npos) << printed;
  EXPECT_NE(printed.find("AMOUNT PAID    " "     37.50"), std::string::npos) << "as typed: " << printed;

  // Invoice 2 deleted.
  tmux_->SendKeys({"Down", "DC"});
  ASSERT_TRUE(tmux_->WaitFor("Press Enter to Delete")) << tmux_->Capture();
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(TotalOpenShows("0.00")) << tmux_->Capture();
  EXPECT_EQ(SumOfBalances(), 0);
  EXPECT_EQ(QueryInt("INVOICE.DAT", "SELECT count(*) FROM INVOICE"), 1);
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  ExitFromMenu();
}

}  // namespace
}  // namespace velm_test
