#include "report/inv_rpt1.h"

#include <string>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/report_run.h"
#include "report/con_slct.h"
#include "report/links.h"
#include "rt/picture.h"
#include "shared/invoice_print.h"

namespace velm::rpt {
namespace {

// The title stands in every page header; the closing's comment goes to
// column 1; the footer text on the second of four lines.
constexpr InvoiceLayout kSelectedInvoice{.header_lines = 23,
                                         .title_line = 1,
                                         .date_line = 8,
                                         .number_line = 11,
                                         .address_line = 15,
                                         .page_length = 33,
                                         .comment_line = 5,
                                         .comment_col = 1,
                                         .footer_lines = 4,
                                         .footer_text_line = 2};

}  // namespace

void INV_RPT1() {
  Links().CON_SLCT();
  // Tested before anything prints: a cancelled choice must not empty the
  // report file or send a stray line to the printer.
  if (CustomerChoiceCancelled()) return;
  data::INVOICE.SetNumber(data::inv::INV_NO, rt::LeadingNumber(PASS_INV_NO));
  data::VELM_CTL.Get(1);  // on failure the title is what the buffer held
  InvoiceHeading heading;
  heading.title = data::VELM_CTL.GetString(data::ctl::RPT_TTL);
  heading.date = WORK_DATE;
  heading.footer = rt::Center(RPT_FOOTER, 70);
  InvoiceDocument document(kSelectedInvoice, rt::Section{"\r", 0}, std::move(heading),
                           std::string(rt::Clipped(PASS_TEXT)));
  RunReport(document.Spec(), document);
}

}  // namespace velm::rpt
