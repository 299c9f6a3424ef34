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
#include "support/invoice_record.h"

namespace velm_test {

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
