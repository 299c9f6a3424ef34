/*
 * Prints the invoice in the INVOICE buffer: control record 1 gives the title, the clock and
 * RPT_FOOTER complete the heading, and InvoiceDocument supplies RunReport with both the spec and
 * the data.
 */
#include "main/invoices/inv_rpt1a.h"

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/report_run.h"
#include "rt/clock.h"
#include "rt/picture.h"
#include "shared/invoice_print.h"

namespace velm {

void INV_RPT1A() {
  PASS_TEXT = data::INVOICE.GetString(data::inv::SOLD_TO);
  data::VELM_CTL.Get(1);  // on failure the title is what the buffer held
  // Built after the Get above, because RPT_TTL is read from the control buffer here.
  const rt::Section title = rt::SectionBuilder()
                                .At(3, data::VELM_CTL.GetString(data::ctl::RPT_TTL), 70)
                                .End()
                                .Build();
  InvoiceHeading heading;
  heading.date = rt::ProgramNow().date;
  heading.footer = rt::Center(RPT_FOOTER, 70);
  InvoiceDocument document(kPrintedInvoice, title, std::move(heading), PASS_TEXT);
  RunReport(document.Spec(), document);
}

}  // namespace velm
