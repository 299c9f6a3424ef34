/*
 * Prints the invoice held in the INVOICE buffer with INV_RPT1A and reads the output file that
 * RPT_DEVICE names. The fixture adds CONTACT and INVOICE to the report tests' folder; a test then
 * holds an invoice without filing it, calls the procedure and checks the text. The sold-to name
 * leads to the contact whose address is printed, so the first test also checks that both buffers
 * and the current contact come back unchanged.
 */
#include "main/invoices/inv_rpt1a.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fixtures/report/data_folder.h"
#include "shared/invoice_print.h"

namespace velm {
namespace {

// The data folder of the report tests, with CONTACT and INVOICE as well.
class PrintedInvoiceTest : public report_fixture::DataFolderTest {
 protected:
  PrintedInvoiceTest() {
    for (rt::KeyedFile* f : {&data::CONTACT, &data::INVOICE}) {
      f->Close();
      f->SetFolder(folder_);
      EXPECT_TRUE(f->Create()) << f->error_text();
    }
    EditControl(1, [](rt::KeyedFile& c) { c.SetString(data::ctl::RPT_TTL, "VELM COLLECTIBLES"); });
    RPT_DEVICE = "TEMP.TXT";
  }
  // The two files are globals that outlive the test, so their folder is reset before the next one
  // uses them.
  ~PrintedInvoiceTest() override {
    for (rt::KeyedFile* f : {&data::CONTACT, &data::INVOICE}) f->SetFolder("");
  }
  // The new contact stays the current record and stays in the buffer, so the last one added is
  // what CONTACT points to when printing starts.
  static int64_t AddContact(const std::string& business, const std::string& contact,
                            const std::string& street) {
    rt::KeyedFile& c = data::CONTACT;
    c.Clear();
    c.SetString(data::con::BUSINESS, business);
    c.SetString(data::con::CONTACT, contact);
    c.SetString(data::con::STREET, street);
    c.SetString(data::con::CITY, "Springfield");
    c.SetString(data::con::STATE, "MA");
    c.SetString(data::con::ZIP, "01101");
    EXPECT_TRUE(c.Add()) << c.error_text();
    return c.Pointer();
  }
  // The invoice as a form would hold it: in the buffer, not on file.
  static void HoldInvoice(const std::string& sold_to) {
    using namespace data::inv;
    rt::KeyedFile& f = data::INVOICE;
    f.Clear();
    f.SetNumber(INV_NO, 1042);
    f.SetString(ITEM, "Teddy Bear");
    f.SetString(ITEM_NO, "TB-7");
    f.SetString(SOLD_TO, sold_to);
    // The amounts agree with each other: 2 x 1250 is 2500, and 2500 less 1000 paid leaves 1500.
    f.SetNumber(UNITS_SOLD, 2);
    f.SetNumber(SOLD_PRICE, 1250);
    f.SetNumber(INV_TOTAL, 2500);
    f.SetNumber(PAID_AMT, 1000);
    f.SetNumber(BALANCE, 1500);
    f.SetNumber(DATE_PAID, rt::ProgramNow().date);
    f.SetString(STAT, "PARTL");
    f.SetString(COMMENT, "not printed");
    f.SetString(COMMENT2, "Thank you for your order");
  }
  std::vector<std::string> Printed() const { return report_fixture::Lines(File("TEMP.TXT")); }
};

// The contact found by the exact business name comes after one whose name
// differs only in capitals, and before a second contact of the business.
TEST_F(PrintedInvoiceTest, PrintsTheHeldInvoiceToTheFirstContactWithTheExactName) {
  AddContact("ACME COINS", "Other, Olga", "1 Wrong Way");
  AddContact("Acme Coins", "Adams, Ann", "12 Elm Street");
  AddContact("Acme Coins", "Baker, Bob", "99 Oak Road");
  const int64_t current = AddContact("Zeta Art", "Zed, Zoe", "5 Pine Lane");
  // An edit that is in the buffer but not on file: if printing merely read the contact again
  // afterwards, this text would be lost.
  data::CONTACT.SetString(data::con::STREET, "being edited");
  HoldInvoice("Acme Coins");
  const std::vector<uint8_t> invoice(data::INVOICE.record(), data::INVOICE.record() + 254);
  INV_RPT1A();
  report_fixture::ExpectSameAsFixture(File("TEMP.TXT"), "invoice_acme.txt");
  EXPECT_EQ(RPT_DEVICE, "TEMP.TXT");
  EXPECT_EQ(PASS_TEXT, "Acme Coins");
  EXPECT_EQ(data::CONTACT.Pointer(), current);
  EXPECT_EQ(data::CONTACT.GetString(data::con::STREET), "being edited");
  EXPECT_EQ(std::vector<uint8_t>(data::INVOICE.record(), data::INVOICE.record() + 254), invoice);
  EXPECT_EQ(data::INVOICE.Records(), 0) << "nothing written";
}

TEST_F(PrintedInvoiceTest, ASoldToNameWithNoContactPrintsOnlyThatName) {
  AddContact("Acme Coins", "Adams, Ann", "12 Elm Street");
  // The first name differs from the contact on file in capitals alone, the second matches nothing
  // and the third is empty.
  for (const char* sold_to : {"acme coins", "Nobody Ltd", ""}) {
    HoldInvoice(sold_to);
    INV_RPT1A();
    const std::vector<std::string> lines = Printed();
    ASSERT_GT(lines.size(), 17u) << sold_to;
    // The title line, then the header's lines 14 to 17.
    EXPECT_EQ(lines[14], std::string(42, ' ') + "\\r") << sold_to;
    // Two blanks and the name fitted to 40 give the same 42 columns as the blank lines around it.
    // The ending is a backslash and the letter r as two characters, not a carriage return.
    EXPECT_EQ(lines[15], "  " + rt::Fit(sold_to, 40) + "\\r") << sold_to;
    EXPECT_EQ(lines[16], std::string(42, ' ') + "\\r") << sold_to;
    EXPECT_EQ(lines[17], std::string(42, ' ') + "\\r") << sold_to;
  }
}

TEST_F(PrintedInvoiceTest, CtrlEscDuringTheItemBlockStopsBeforeTheClosing) {
  HoldInvoice("Acme Coins");
  RPT_DEVICE = "VIEW";
  // The key is queued before the call, so it is already waiting when printing starts.
  Type("{CtrlEsc}");
  INV_RPT1A();
  const std::string text = File("VIEW");
  EXPECT_NE(text.find("EXTENDED"), std::string::npos);
  EXPECT_EQ(text.find("BALANCE"), std::string::npos) << text;
  // The title, the header, the page filled to its 36 lines, the footer.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 22 + 36 + 2);
  EXPECT_EQ(RPT_DEVICE, "VIEW");
  EXPECT_TRUE(runner_.runs.empty()) << "no viewer";
}

}  // namespace
}  // namespace velm
