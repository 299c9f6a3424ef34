#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/report/compare.h"
#include "report/inv_rpt1.h"
#include "report/inv_rpt2.h"
#include "rt/keyboard.h"
#include "rt/picture.h"
#include "support/damaged_file.h"
#include "support/invoice_report_fixture.h"

namespace velm_test {
namespace {

using report_fixture::ReadFile;

using InvoiceDocumentTest = InvoiceReportTest;

// The overpaid invoice chosen on the second row prints with its balance
// signed, addressed from the guild's first contact in business order, under
// the stored title, dated with the report date; the contact that was
// current, and the device, are as they were.
TEST_F(InvoiceDocumentTest, TheChosenInvoice) {
  AddCustomers();
  ASSERT_TRUE(data::CONTACT.Get(2));
  ASSERT_TRUE(RunOn("{Down}{Enter}", velm::rpt::INV_RPT1));
  const std::string text = ReadFile("TEMP.TXT");
  report_fixture::ExpectSameAsFixture(text, "invoice_select.txt");
  EXPECT_EQ(text, report_fixture::Fixture("invoice_select.txt"));
  EXPECT_EQ(velm::ACTION, velm::kChange);
  EXPECT_EQ(data::CONTACT.Pointer(), 2);
  EXPECT_EQ(velm::RPT_DEVICE, "TEMP.TXT");
}

// Ins hands on the next number: an empty invoice with that number and no
// address at all, not the first business the key happens to hold.
TEST_F(InvoiceDocumentTest, InsPrintsAnEmptyInvoiceWithTheNextNumber) {
  AddCustomers();
  ASSERT_TRUE(RunOn("{Ins}", velm::rpt::INV_RPT1));
  const std::vector<std::string> lines = Printed();
  ASSERT_GT(lines.size(), 19u);
  EXPECT_EQ(lines[10], std::string(51, ' ') + "Invoice No. :      16\\r");
  for (int i = 14; i <= 17; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)], std::string(42, ' ') + "\\r") << i;
  EXPECT_EQ(velm::ACTION, velm::kAdd);
}

// Leaving the customer choice without a choice prints nothing at all: the
// file keeps the report before, the printer gets no job, and ACTION and the
// contact are untouched.
TEST_F(InvoiceDocumentTest, ACancelledChoicePrintsNothing) {
  AddCustomers();
  for (const char* device : {"TEMP.TXT", "VIEW", "PRN"}) {
    for (const char* keys : {"{Esc}", "{Down}{+600}{Esc}", "{+600}{CtrlEsc}"}) {
      SCOPED_TRACE(std::string(device) + " " + keys);
      velm::RPT_DEVICE = device;
      velm::ACTION = velm::kDelete;
      ASSERT_TRUE(data::CONTACT.Get(3));
      ASSERT_TRUE(RunOn(keys, velm::rpt::INV_RPT1));
      EXPECT_EQ(ReadFile("TEMP.TXT"), "OLD REPORT\r\n");
      EXPECT_FALSE(Exists("VIEW"));
      EXPECT_TRUE(runner.runs.empty()) << "no print job, no viewer";
      EXPECT_EQ(velm::ACTION, velm::kDelete);
      EXPECT_EQ(velm::RPT_DEVICE, device);
      EXPECT_EQ(data::CONTACT.Pointer(), 3);
      EXPECT_EQ(data::CONTACT.GetString(data::con::BUSINESS), "Lakeside Collectors Guild");
      EXPECT_FALSE(rt::KeyWaiting()) << "the Esc backs out of the choice only";
    }
  }
}

class InvoiceSummaryTest : public InvoiceReportTest {
 public:
  // The closing's total lines, as printed.
  std::string Totals() const {
    const std::vector<std::string> lines = Printed();
    std::string out;
    for (const std::string& l : lines)
      if (l.find("Total") != std::string::npos) out += l + "|";
    return out;
  }
};

// Several customers: an open and an overpaid invoice of the guild, a paid
// one of a person whose contact name is the sold-to name, one sold to part
// of a contact's name, one with no customer and one whose customer no
// contact's name holds. Telephone and street come only from a contact
// whose name holds the sold-to name; the sum counts every balance, the
// overpaid one lowering it. The invoice that was current is read back.
TEST_F(InvoiceSummaryTest, SeveralCustomersWithTotals) {
  AddCustomers();
  Add({"Evans, Eve", "Evans, Eve", "(302) 555-0177", "", "9 Pine Rd", "Dover", "DE", "19901", ""});
  AddInvoice({20, "Evans, Eve", "Silver Dollar", "SD-1921", 2, 4550, 9100, kMarch5th2024});
  AddInvoice({21, "", "Olympic bronze medal of 1960", "BM-8", 3, 1000, 0});
  AddInvoice({22, "Quill", "Ancient Roman Denarius Coin", "ARD-0002", 1, 90000, 10000, 81500});
  ASSERT_TRUE(data::INVOICE.Get(2));
  velm::RPT_DEVICE = "TEMP.TXT";
  velm::rpt::INV_RPT2();
  const std::string text = ReadFile("TEMP.TXT");
  report_fixture::ExpectSameAsFixture(text, "invoice_summary.txt");
  EXPECT_EQ(text, report_fixture::Fixture("invoice_summary.txt"));
  EXPECT_EQ(velm::PASS_TEXT, "Quill");
  EXPECT_EQ(data::INVOICE.Pointer(), 2);
  EXPECT_EQ(data::INVOICE.GetNumber(data::inv::INV_NO), 12);
  EXPECT_EQ(velm::RPT_DEVICE, "TEMP.TXT");
  EXPECT_TRUE(beeps.empty());
}

// The totals with no invoice, and with a sum below 0, which keeps its sign.
TEST_F(InvoiceSummaryTest, TotalsOfNoneAndOfAnOverpaidSum) {
  auto totals = [](const char* count, const char* sum) {
    return std::string(48, ' ') + "Total Invoices" + std::string(10, ' ') + count + "\\r|" +
           std::string(48, ' ') + "Total($) Outstanding " + sum + "\\r|";
  };
  velm::rpt::INV_RPT2();
  EXPECT_EQ(Totals(), totals("     0", "        0.00"));
  AddInvoice({12, "Lakeside Collectors Guild", "Silver Dollar", "SD-1921", 1, 4550, 5000});
  velm::rpt::INV_RPT2();
  EXPECT_EQ(Totals(), totals("     1", "       -4.50"));
}

// Seventeen invoices fill the first page's 52 lines but one; the 18th
// starts page 2 after the page's fill and footer and a new header.
TEST_F(InvoiceSummaryTest, EighteenthInvoiceOnPageTwo) {
  for (int i = 1; i <= 18; ++i) AddInvoice({i, "C" + std::to_string(i), "Item", "", 1, 100, 0});
  velm::rpt::INV_RPT2();
  const std::vector<std::string> lines = Printed();
  ASSERT_GT(lines.size(), 70u);
  EXPECT_EQ(lines[57].substr(0, 9), "       17");
  EXPECT_EQ(lines[60], "\\r") << "the fill";
  EXPECT_EQ(lines[61], "\\r") << "the page footer";
  EXPECT_EQ(lines[66].substr(0, 9), " INVOICE#");
  EXPECT_EQ(lines[69].substr(0, 9), "       18");
}

// A key typed while the summary prints is read after the first invoice:
// Esc ends it with a beep before the next invoice, Ctrl+Esc at once; either
// way the page is closed with its footer and no totals print.
TEST_F(InvoiceSummaryTest, EscOrCtrlEscEndsItWithoutTotals) {
  struct Case {
    const char* key;
    std::vector<rt_test::BeepHeard> beeps;
  } cases[] = {{"{Esc}", {{150, 16}}}, {"{CtrlEsc}", {}}};
  AddCustomers();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    beeps.clear();
    velm::RPT_DEVICE = "VIEW";
    rt::SetLastKey(rt::kEnter);  // the menu's
    ASSERT_TRUE(RunOn(c.key, velm::rpt::INV_RPT2));
    const std::string text = ReadFile("VIEW");
    EXPECT_NE(text.find("Harbor Coin"), std::string::npos);
    EXPECT_EQ(text.find("Lakeside"), std::string::npos);
    EXPECT_EQ(text.find("Total"), std::string::npos);
    EXPECT_EQ(report_fixture::Lines(text).size(), 2u + 7 + 52 + 1 + 1);
    EXPECT_EQ(beeps, c.beeps);
    EXPECT_EQ(velm::RPT_DEVICE, "VIEW");
    EXPECT_TRUE(runner.runs.empty()) << "no viewer";
  }
}

// An invoice or contact that cannot be read is no end of the file: the
// summary stops with the file's error and prints no totals.
TEST_F(InvoiceSummaryTest, AReadErrorEndsItWithTheError) {
  struct Case {
    const char* file;
    std::function<void()> damage;
    std::vector<rt_test::BeepHeard> beeps;
  } cases[] = {
      {"INVOICE", [] { Sql("INVOICE.DAT", "UPDATE INVOICE SET UNITS_SOLD = 99999999 WHERE POSITION = 2"); },
       {}},
      {"CONTACT",
       [] {
         const std::string p = "CONTACT.DAT";
         damage::ZeroPage(p, damage::FirstLeaf(p, damage::RootPage(p, "CONTACT")));
       },
       {{400, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    for (rt::KeyedFile* f : {&data::INVOICE, &data::CONTACT}) {
      f->Close();
      std::filesystem::remove(std::string(f->name()));
      ASSERT_TRUE(f->Create(true));
    }
    AddCustomers();
    data::INVOICE.Close();
    data::CONTACT.Close();
    c.damage();
    recorder.presented.clear();
    beeps.clear();
    // The key comes once the report waits, not while it prints.
    ASSERT_TRUE(RunOn("{+100}{Enter}", velm::rpt::INV_RPT2));
    bool shown = false;
    for (const rt::ScreenBuffer& s : recorder.presented) shown = shown || Holds(s, std::string("Reading ") + c.file);
    EXPECT_TRUE(shown);
    EXPECT_EQ(beeps, c.beeps);
    EXPECT_EQ(ReadFile("TEMP.TXT").find("Total"), std::string::npos);
  }
}

}  // namespace
}  // namespace velm_test
