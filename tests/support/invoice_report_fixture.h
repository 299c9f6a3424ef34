// InvoiceReportTest runs the report program's invoice procedures over an
// invoice and a contact file of their own, with control record 1 holding
// the report title; reports go to TEMP.TXT, which holds an older report.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "data/layouts.h"
#include "fixtures/report/compare.h"
#include "pattern/globals.h"
#include "support/contact_fixture.h"

namespace velm_test {

struct Invoice {
  int64_t no;
  std::string sold_to, item, item_no;
  int16_t units;
  int64_t price, paid;  // cents; the total is units times price
  int32_t date_paid = 0;
  std::string comment2 = "";
};

constexpr int32_t kMarch5th2024 = 81517;

class InvoiceReportTest : public ContactReportTest {
 public:
  InvoiceReportTest() {
    WriteReportControl();
    EXPECT_TRUE(data::INVOICE.Create(true)) << data::INVOICE.error_text();
    velm::WORK_DATE = kMarch5th2024;
    velm::RPT_FOOTER = "Thank you for your business";
    velm::PASS_INV_NO.clear();
    velm::ACTION = velm::kNoAction;
    std::ofstream("TEMP.TXT") << "OLD REPORT\r\n";
  }

  // TEMP.TXT split into lines, CR shown escaped.
  static std::vector<std::string> Printed() { return report_fixture::Lines(report_fixture::ReadFile("TEMP.TXT")); }

  static void AddInvoice(const Invoice& v) {
    using namespace data::inv;
    rt::KeyedFile& f = data::INVOICE;
    f.Clear();
    f.SetNumber(INV_NO, v.no);
    f.SetString(SOLD_TO, v.sold_to);
    f.SetString(ITEM, v.item);
    f.SetString(ITEM_NO, v.item_no);
    f.SetNumber(UNITS_SOLD, v.units);
    f.SetNumber(SOLD_PRICE, v.price);
    f.SetNumber(INV_TOTAL, v.units * v.price);
    f.SetNumber(PAID_AMT, v.paid);
    f.SetNumber(BALANCE, v.units * v.price - v.paid);
    f.SetNumber(DATE_PAID, v.date_paid);
    f.SetString(COMMENT2, v.comment2);
    EXPECT_TRUE(f.Add()) << f.error_text();
  }

  // Two businesses and a person: the harbour's sold-to name is stored with
  // two leading blanks, the guild has two contacts and an overpaid invoice.
  static void AddCustomers() {
    AddAll({
        {"Quill, Ben", "Lakeside Collectors Guild", "(802) 555-0142", "", "9 Lake Rd", "Elmvale",
         "VT", "05401", ""},
        {"Marsh, Ada", "Harbor Coin Exchange", "(207) 555-0199", "", "1 Quay St", "Porton", "ME",
         "04101", ""},
        {"Avery, Cal", "Lakeside Collectors Guild", "(802) 555-0100", "", "2 Shore Rd", "Elmvale",
         "VT", "05402", ""},
    });
    AddInvoice({7, "  Harbor Coin Exchange", "bronze medal", "BM-7", 1, 1200, 0});
    AddInvoice({12, "Lakeside Collectors Guild", "Silver Dollar", "SD-1921", 1, 4550, 5000,
                kMarch5th2024, "Refund of 4.50 to follow"});
    AddInvoice({15, "Lakeside Collectors Guild", "Ancient Roman Denarius Coin", "ARD-0001", 1,
                125000, 0});
  }
};

}  // namespace velm_test
