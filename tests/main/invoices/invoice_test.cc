#include "main/invoices/invoice.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "main/invoices/upd_inv.h"
#include "rt/clock.h"
#include "rt/keyed_file_fault.h"
#include "rt/picture.h"
#include "rt/program_exit.h"
#include "support/invoice_record.h"
#include "support/item_fixture.h"

namespace velm_test {
namespace {

using velm::INVOICE;
using velm::InvoiceTotalOpen;

struct Sale {
  int64_t no;
  const char* item;
  const char* sold_to;
  int units;
  int64_t price, paid;  // cents
  const char* stat = "OPEN";
};

class InvoiceTest : public InventoryTest {
 protected:
  static int64_t AddInvoice(const Sale& s) {
    return velm_test::AddInvoice({.no = s.no, .sold_to = s.sold_to, .item = s.item, .units = s.units,
                                  .price = s.price, .paid = s.paid, .date_paid = 45000,
                                  .stat = s.stat, .date_sold = 45000});
  }
  static void AddContact(const std::string& business) {
    rt::KeyedFile& c = data::CONTACT;
    c.Clear();
    c.SetString(data::con::LAST, business);
    c.SetString(data::con::BUSINESS, business);
    EXPECT_TRUE(c.Add()) << c.error_text();
  }
  // The invoice numbered `no`, read into the buffer.
  static void ReadNumber(int64_t no) {
    data::INVOICE.Clear();
    data::INVOICE.SetNumber(data::inv::INV_NO, no);
    ASSERT_TRUE(data::INVOICE.Get(data::inv::BY_INVOICE)) << no;
  }
  // `n` cells of a row as last shown, as CP437 bytes.
  std::string Cells(int row, int col, int n) const {
    std::string out;
    for (int c = col; c < col + n; ++c) out += static_cast<char>(term.shown().at(row, c).ch);
    return out;
  }
  static int64_t Num(const rt::FieldDef& f) { return data::INVOICE.GetNumber(f); }
  static std::string Str(const rt::FieldDef& f) { return data::INVOICE.GetString(f); }
  static int64_t FileBalances() {
    int64_t sum = 0;
    rt::KeyedFile& f = data::INVOICE;
    f.SetRecordOrder();
    while (f.Next()) sum += f.GetNumber(data::inv::BALANCE);
    return sum;
  }
};

TEST_F(InvoiceTest, EmptyTableOpensTheFormAtOnceOnInvoiceOne) {
  EXPECT_FALSE(RunOn("", INVOICE));
  EXPECT_NE(Shown(2).find("Record will be Added"), std::string::npos) << Shown(2);
  EXPECT_EQ(Shown(5).substr(17, 8), "1       ") << Shown(5);
  EXPECT_EQ(Shown(13).substr(17, 4), "   1") << "units default to 1: " << Shown(13);
  const std::string today = rt::FormatDate(rt::ProgramNow().date);
  EXPECT_EQ(Shown(11).substr(64, 8), today) << Shown(11);
  EXPECT_EQ(Shown(16).substr(37, 8), today) << "date paid follows the date sold: " << Shown(16);
  EXPECT_EQ(Shown(6).substr(64, 10), std::string(10, ' ')) << "no item number before an item";
  // Nothing added: the table closes again.
  EXPECT_TRUE(RunOn("{CtrlEsc}", INVOICE));
  EXPECT_EQ(data::INVOICE.Records(), 0);
}

TEST_F(InvoiceTest, NewInvoiceTakesItsDefaultsFromTheItemFound) {
  AddItem("TEDDY BEAR", 5, 1250, "TB-1");
  AddContact("Acme Coins");
  // Number 1, the item in small letters, its number from the item, customer,
  // date, 2 units, the item's price, status OPEN, 5.00 paid.
  ASSERT_TRUE(RunOn("{Enter}teddy bear{Enter}{Enter}Acme Coins{Enter}{Enter}{CtrlEnd}2{Enter}"
                    "{Enter}O{Enter}{CtrlEnd}5{Enter}{Enter}{Enter}{Enter}{Esc}",
                    INVOICE));
  ASSERT_EQ(data::INVOICE.Records(), 1);
  ReadNumber(1);
  using namespace data::inv;
  EXPECT_EQ(Str(ITEM), "teddy bear") << "kept as typed";
  EXPECT_EQ(Str(ITEM_NO), "TB-1");
  EXPECT_EQ(Str(SOLD_TO), "Acme Coins");
  EXPECT_EQ(Num(UNITS_SOLD), 2);
  EXPECT_EQ(Num(SOLD_PRICE), 1250);
  EXPECT_EQ(Num(INV_TOTAL), 2500);
  EXPECT_EQ(Str(STAT), "OPEN");
  EXPECT_EQ(Num(PAID_AMT), 500);
  EXPECT_EQ(Num(BALANCE), 2000);
  EXPECT_EQ(Num(DATE_SOLD), rt::ProgramNow().date);
  EXPECT_EQ(InvoiceTotalOpen(), 2000);
  data::VELMS.Get(1);
  EXPECT_EQ(data::VELMS.GetNumber(data::vel::UNITS), 5) << "a sale leaves the stock alone";
}

TEST_F(InvoiceTest, RowShowsItsColumnsAndTheTotalOpen) {
  AddInvoice({12, "  Teddy Bear with a long name", "Acme Coins and Stamps", 3, 123456, 100});
  EXPECT_FALSE(RunOn("", INVOICE));
  EXPECT_EQ(Cells(5, 4, 74),
            "      12 \xB3"
            "Acme Coins and St\xB3"
            "Teddy Bear with \xB3" +
                rt::FormatDate(45000) +
                "\xB3"
                " 3,703.68\xB3"
                " 3,702.68 ");
  EXPECT_NE(Shown(23).find("Total Open $   3,702.68"), std::string::npos) << Shown(23);
}

// The fixed texts of the table screen where they stand; the key legend fills
// columns 3 to 32.
TEST_F(InvoiceTest, TableTextsStandInTheirPlaces) {
  AddInvoice({1, "Bear", "Acme", 1, 2500, 0});
  EXPECT_FALSE(RunOn("", INVOICE));
  const struct {
    int row, col;
    std::string text;
  } cases[] = {
      {1, 1, "-    INVOICES    -"},
      {3, 5, "Find Invoice :"},
      {4, 4, " Invoice \xB3 Customer        \xB3  Item          \xB3  Date  \xB3Inv.Total\xB3  Balance"},
      {23, 54, "Total Open"},
      {25, 3, "Enter=Edit  Ins=Add  \x18\x19=Scroll"},
      {25, 59, "Del=Delete"},
      {25, 71, "Esc=Exit"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Cells(c.row, c.col, static_cast<int>(c.text.size())), c.text) << c.row << "," << c.col;
}

// What went wrong before: a read error in the pass over the invoices showed
// the open total of the part read as if it were all. Now the stop box names
// the file and the total stays blank; the table still opens.
TEST_F(InvoiceTest, ReadErrorInTheTotalsPassStopsAndShowsNoTotal) {
  AddInvoice({12, "Bear", "Acme", 1, 500, 0});
  rt::FakeFileFaults faults;
  rt::InstallFileFaults(&faults);
  faults.FailNext("INVOICE.DAT", rt::FileOp::kScan, rt::kErrDataFile);
  EXPECT_FALSE(RunOn("{Enter}", INVOICE));
  rt::InstallFileFaults(nullptr);
  EXPECT_EQ(faults.fired, 1);
  EXPECT_NE(Shown(5).find("Bear"), std::string::npos) << Shown(5);
  EXPECT_NE(Shown(23).find("Total Open             "), std::string::npos) << Shown(23);
}

// A Ctrl+Enter run used to write the status it passed without the paid
// amount and balance that go with it.
TEST_F(InvoiceTest, CtrlEnterWritesAPaidInvoiceWithItsAmounts) {
  AddItem("Bear", 1, 700);
  AddContact("Acme");
  ASSERT_TRUE(RunOn("{Enter}Bear{Enter}{Enter}Acme{CtrlEnter}{Esc}", INVOICE));
  ASSERT_EQ(data::INVOICE.Records(), 1);
  ReadNumber(1);
  using namespace data::inv;
  EXPECT_EQ(Str(STAT), "PAID");
  EXPECT_EQ(Num(INV_TOTAL), 700);
  EXPECT_EQ(Num(PAID_AMT), 700);
  EXPECT_EQ(Num(BALANCE), 0);
  EXPECT_EQ(Str(PAID_YN), "Y");
  EXPECT_EQ(InvoiceTotalOpen(), 0);
}

TEST_F(InvoiceTest, StatusPaidSetsTheAmountAndLaterStatusesKeepIt) {
  AddInvoice({1, "Bear", "Acme", 2, 1000, 0, "PAID"});
  AddContact("Acme");
  AddItem("Bear");
  // Enter changes invoice 1: the refresh pays it in full; then OPEN, and a
  // typed amount stays.
  ASSERT_TRUE(RunOn("{Enter}{CtrlEnter}{Esc}", INVOICE));
  ReadNumber(1);
  EXPECT_EQ(Num(data::inv::PAID_AMT), 2000);
  ASSERT_TRUE(RunOn("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{End}{Enter}"
                    "{CtrlEnd}12{CtrlEnter}{Esc}",
                    INVOICE));
  ReadNumber(1);
  EXPECT_EQ(Str(data::inv::STAT), "OPEN");
  EXPECT_EQ(Num(data::inv::PAID_AMT), 1200);
  EXPECT_EQ(Num(data::inv::BALANCE), 800);
  EXPECT_EQ(Str(data::inv::PAID_YN), "Y") << "never cleared";
  EXPECT_EQ(InvoiceTotalOpen(), 800);
}

// The number check passed, but another program took the number before the
// write: the write's error 40 is shown and the user is back in the number
// field (the form's first), with nothing written.
TEST_F(InvoiceTest, ADuplicateFromTheWriteItselfSendsTheUserBackToTheNumber) {
  AddInvoice({12, "Bear", "Acme", 1, 100, 0});
  AddContact("Acme");
  AddItem("Doll", 1, 500);
  rt::FakeFileFaults faults;
  rt::InstallFileFaults(&faults);
  faults.FailNext("INVOICE.DAT", rt::FileOp::kAdd, rt::kErrDuplicateKey);
  EXPECT_FALSE(RunOn("{Ins}{Enter}Doll{Enter}{Enter}Acme{CtrlEnter}", INVOICE));
  rt::InstallFileFaults(nullptr);
  EXPECT_EQ(faults.fired, 1);
  EXPECT_NE(Shown(2).find("CREATES DUPLICATE KEY"), std::string::npos) << Shown(2);
  EXPECT_EQ(term.shown().cursor.row, 5) << "back in the number field";
  EXPECT_EQ(data::INVOICE.Records(), 1) << "nothing written";
}

TEST_F(InvoiceTest, NumberIsProposedAboveTheHighestAndDuplicatesAreRefused) {
  AddInvoice({12, "Bear", "Acme", 1, 100, 0});
  AddInvoice({7, "Doll", "Acme", 1, 100, 0});
  AddContact("Acme");
  AddItem("Doll");
  EXPECT_FALSE(RunOn("{Ins}", INVOICE));
  EXPECT_EQ(Shown(5).substr(17, 8), "13      ") << Shown(5);
  // 7 is taken: the message, a beep, and the user stays in the number field.
  beeps.clear();
  EXPECT_FALSE(RunOn("{Ins}{CtrlEnd}7{Enter}", INVOICE));
  EXPECT_NE(Shown(2).find("CREATES DUPLICATE ENTRY"), std::string::npos) << Shown(2);
  EXPECT_EQ(beeps.size(), 1u);
  EXPECT_EQ(term.shown().cursor.row, 5) << "back in the number field";
  // 0 is no number: a beep, no message.
  beeps.clear();
  EXPECT_FALSE(RunOn("{Ins}{CtrlEnd}0{Enter}", INVOICE));
  EXPECT_EQ(beeps.size(), 1u);
  EXPECT_EQ(Shown(2).find("DUPLICATE"), std::string::npos) << Shown(2);
  // Changing invoice 7 without touching its number passes the check.
  ASSERT_TRUE(RunOn("{Enter}{Enter}Doll{Enter}{Enter}{Enter}{Enter}{CtrlEnd}3{CtrlEnter}{Esc}", INVOICE));
  ReadNumber(7);
  EXPECT_EQ(Num(data::inv::UNITS_SOLD), 3);
  EXPECT_EQ(data::INVOICE.Records(), 2);
}

TEST_F(InvoiceTest, LocatorReadsTheTypedTextAsANumber) {
  for (int64_t no : {3, 11, 12, 40}) AddInvoice({no, "Bear", "Acme", 1, 100 * no, 0});
  struct Case {
    const char* keys;
    const char* row_start;  // the highlighted invoice
  } cases[] = {{"12{+600}", "      12"}, {"1{+600}", "       3"}, {"x1{+600}", "       3"},
               {"99{+600}", "      40"}};
  for (const Case& c : cases) {
    EXPECT_FALSE(RunOn(c.keys, INVOICE)) << c.keys;
    int bar = 0;
    for (int row = 5; row <= 21; ++row)
      if (term.shown().at(row, 10).attr == rt::Attr(rt::kWhite, rt::kBlack)) bar = row;
    ASSERT_GT(bar, 0) << c.keys;
    EXPECT_EQ(Shown(bar).substr(3, 8), c.row_start) << c.keys;
  }
}

struct TotalsCase {
  const char* keys;
  int64_t open;
  int64_t records;
};

TEST_F(InvoiceTest, TotalOpenFollowsAddsChangesDeletesAndCancels) {
  // Invoice 1 owes 25.00, invoice 2 owes 10.00.
  const TotalsCase cases[] = {
      // Paid amount 15.00 on invoice 1: its balance falls to 10.00.
      {"{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{End}{Enter}{CtrlEnd}15"
       "{CtrlEnter}{Esc}", 2000, 2},
      {"{Del}{Enter}{Esc}", 1000, 1},
      {"{Down}{Del}{Enter}{Esc}", 2500, 1},
      {"{Del}{Esc}{Esc}", 3500, 2},
      {"{Enter}{CtrlEsc}{+600}{Esc}", 3500, 2},
      {"{Ins}{CtrlEsc}{Esc}", 3500, 2},
      // A new invoice 3 of 4.00 left open.
      {"{Ins}{Enter}Bear{Enter}{Enter}Acme{Enter}{Enter}{Enter}{CtrlEnd}4{Enter}O{Enter}"
       "{CtrlEnter}{Esc}", 3900, 3},
      // Overpaid by 5.00: the balance of -5.00 lowers the total.
      {"{Down}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{End}{Enter}{CtrlEnd}15"
       "{CtrlEnter}{Esc}", 2000, 2},
  };
  for (const TotalsCase& c : cases) {
    for (rt::KeyedFile* f : Files()) f->Close();
    for (const char* name : {"/INVOICE.DAT", "/VELMS.DAT", "/CONTACT.DAT"}) std::filesystem::remove(dir_ + name);
    for (rt::KeyedFile* f : Files()) f->Create();
    AddItem("Bear");
    AddContact("Acme");
    AddInvoice({1, "Bear", "Acme", 1, 2500, 0});
    AddInvoice({2, "Bear", "Acme", 2, 500, 0});
    ASSERT_TRUE(RunOn(c.keys, INVOICE)) << c.keys;
    EXPECT_EQ(term.keys_left(), 0u) << c.keys;
    EXPECT_EQ(InvoiceTotalOpen(), c.open) << c.keys;
    EXPECT_EQ(FileBalances(), c.open) << c.keys;
    EXPECT_EQ(data::INVOICE.Records(), c.records) << c.keys;
  }
}

// What went wrong before: continuing from the stop box after a failed
// rewrite counted the invoice as written and Total Open lost its balance.
TEST_F(InvoiceTest, FailedRewriteKeepsTheFormOpenAndTheTotal) {
  const int64_t pos = AddInvoice({1, "Bear", "Acme", 1, 2500, 0});
  AddInvoice({2, "Bear", "Acme", 1, 1000, 0});
  AddItem("Bear");
  AddContact("Acme");
  velm::Links().HLP_FRM = [pos] {  // F1 takes the invoice away under the form
    const rt::KeyedFile::Saved buffer = data::INVOICE.Save();
    data::INVOICE.Get(pos);
    data::INVOICE.Delete();
    data::INVOICE.Restore(buffer);
  };
  EXPECT_FALSE(RunOn("{Enter}{F1}{CtrlEnter}{Enter}", INVOICE));
  EXPECT_NE(Shown(2).find("RECORD NOT AVAILABLE"), std::string::npos) << Shown(2);
  EXPECT_EQ(velm::ACTION, velm::kChange);
  // Once more, leaving the form after the failure: nothing counts as written.
  AddInvoice({1, "Bear", "Acme", 1, 2500, 0});
  ASSERT_TRUE(RunOn("{Enter}{F1}{CtrlEnter}{Enter}{CtrlEsc}{Esc}", INVOICE));
  EXPECT_EQ(InvoiceTotalOpen(), 3500) << "the failed invoice's balance is still counted";
}

TEST_F(InvoiceTest, RandomKeysKeepTotalOpenEqualToTheFile) {
  rt::SetExitHandler([](int code) { throw code; });
  AddItem("Bear", 1, 250);
  AddContact("Acme");
  std::mt19937 random(20250101);
  for (int i = 1; i <= 40; ++i)
    AddInvoice({i * 3, "Bear", "Acme", static_cast<int>(random() % 5), static_cast<int64_t>(random() % 10000),
                static_cast<int64_t>(random() % 5000)});
  int checks = 0;
  velm::Links().HLP_TBL = [&] {
    ++checks;
    ASSERT_EQ(InvoiceTotalOpen(), FileBalances());
  };
  static const char* kKeys[] = {"{Down}", "{Up}", "{PgDn}", "{PgUp}", "{CtrlPgDn}", "{CtrlPgUp}",
                                "{Ins}", "{Enter}", "{Del}", "{CtrlEnter}", "{CtrlEsc}", "{Esc}",
                                "{F1}", "{F1}", "{CtrlEnd}", "{End}", "{+600}", "1", "2", "5",
                                "Acme", "Bear", "O", "P"};
  std::string script;
  for (int i = 0; i < 3000; ++i) script += kKeys[random() % std::size(kKeys)];
  Type(script);
  try {
    for (;;) {
      INVOICE();
      ASSERT_EQ(InvoiceTotalOpen(), FileBalances());
    }
  } catch (const rt::HeadlessTerminal::ScriptEnded&) {
  }
  rt::SetExitHandler(nullptr);
  EXPECT_GT(checks, 20);
}

}  // namespace
}  // namespace velm_test
