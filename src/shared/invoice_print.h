// The invoice document both programs print for one invoice: the customer's
// address found in CONTACT, and the sections of its one page (header, item
// block, closing, footer) built from the INVOICE record buffer. The two
// programs' documents differ only as an InvoiceLayout and their headings say.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rt/keyed_file.h"
#include "rt/report_engine.h"

namespace velm {

// Where the parts of the document stand; lines are counted within their
// section from 1, and 0 leaves a part out.
struct InvoiceLayout {
  int header_lines = 0;
  int title_line = 0;  // CTL:RPT_TTL in the header (75 positions at column 3)
  int date_line = 0, number_line = 0, address_line = 0;
  int page_length = 0;  // body lines between header and footer
  int comment_line = 0, comment_col = 0;  // INV:COMMENT2 in the closing section
  int footer_lines = 0, footer_text_line = 0;
};

// The printed invoice of the main program: its title stands in a title
// section of its own.
inline constexpr InvoiceLayout kPrintedInvoice{.header_lines = 22,
                                               .date_line = 7,
                                               .number_line = 10,
                                               .address_line = 14,
                                               .page_length = 36,
                                               .comment_line = 7,
                                               .comment_col = 3,
                                               .footer_lines = 2,
                                               .footer_text_line = 1};

using AddressLines = std::array<std::string, 4>;

// Finds the customer's contact for `name` (trailing blanks ignored): the
// first contact in CON:BY_BUSINESS order whose CON:BUSINESS is the name with
// capitals and small letters as typed, reading on through the businesses the
// case-blind key holds equal to it. True with that contact in the CONTACT
// buffer; false when there is none (a blank name has none), the buffer then
// holding whatever was read last.
bool FindCustomerContact(std::string_view name);

// The four address lines (40 positions each) of the contact in `contact`'s
// buffer: the contact's name (blank when it is the business name), the
// business when there is one, the street and the city line.
AddressLines ContactAddress(const rt::KeyedFile& contact);

// The address for `name`: its contact's, or without one only the name on
// line 2, so nothing of another contact is printed.
AddressLines CustomerAddress(std::string_view name);

// What the header and footer show besides the invoice.
struct InvoiceHeading {
  std::string title;  // shown when the layout has a title line
  int32_t date = 0;
  AddressLines address;
  std::string footer;  // the footer text, 70 positions at column 3
};

rt::Section InvoiceHeader(const InvoiceLayout& layout, const InvoiceHeading& heading);
rt::Section InvoiceItemBlock();
rt::Section InvoiceClosing(const InvoiceLayout& layout);
rt::Section InvoiceFooter(const InvoiceLayout& layout, const InvoiceHeading& heading);

// The report frame's part of an invoice document: CONTACT is the file it
// reads and restores (buffer and current record as they were); the item
// block is its one record. The customer's address is looked up once the
// title is printed.
class InvoiceDocument : public rt::ReportInstance {
 public:
  InvoiceDocument(const InvoiceLayout& layout, rt::Section title, InvoiceHeading heading,
                  std::string customer);

  // The body report of this layout, reading the heading as it prints.
  rt::ReportSpec Spec();

  void Begin() override;
  rt::Section Title() override { return title_; }
  bool First(rt::ReportFrame& frame) override;
  bool Next(rt::ReportFrame&) override { return false; }
  void Record(rt::ReportFrame& frame) override;
  rt::Section Closing() override { return InvoiceClosing(layout_); }
  void Restore() override;

 private:
  InvoiceLayout layout_;
  rt::Section title_;
  InvoiceHeading heading_;
  std::string customer_;
  rt::KeyedFile::Saved saved_contact_;
};

}  // namespace velm
