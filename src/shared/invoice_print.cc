/*
 * Builds the sections of a one-invoice document from the INVOICE buffer and finds the customer's
 * address in CONTACT. The sections go through Lines, which sets texts at a given line and column
 * within a fixed height. InvoiceDocument ties them to the report frame: Begin saves CONTACT, First
 * looks up the address, Record prints the item block and Restore puts CONTACT back. As First fills
 * in the address after the document is constructed, header and footer are built by callbacks that
 * read the heading when called.
 */
#include "shared/invoice_print.h"

#include <algorithm>
#include <vector>

#include "data/layouts.h"
#include "rt/picture.h"

namespace velm {
namespace {

constexpr int kAddressWidth = 40;

// One item of a section: its text at a column of one of the section's lines.
struct Placed {
  int line, col;
  std::string text;
};

// A section of `lines` lines; lines without an item are empty.
rt::Section Lines(int lines, std::vector<Placed> items) {
  // The layout decides the line numbers, so items may arrive in any line order; the sort is stable
  // to keep items of one line in the order listed.
  std::stable_sort(items.begin(), items.end(),
                   [](const Placed& a, const Placed& b) { return a.line < b.line; });
  rt::SectionBuilder b;
  size_t next = 0;
  for (int line = 1; line <= lines; ++line) {
    for (; next < items.size() && items[next].line <= line; ++next)
      if (items[next].line == line) b.At(items[next].col, items[next].text);
    b.End();
  }
  return b.Build(lines);
}

std::string Amount(const rt::FieldDef& f) {
  return rt::FormatNumber("###,###.##", data::INVOICE.GetNumber(f), 2);
}

}  // namespace

bool FindCustomerContact(std::string_view name) {
  rt::KeyedFile& c = data::CONTACT;
  const std::string wanted(rt::Clipped(name));
  if (wanted.empty()) return false;
  // The search starts from the key value in the buffer, so leftovers of an earlier contact are
  // cleared before the name is put in.
  c.Clear();
  c.SetString(data::con::BUSINESS, wanted);
  c.SetAt(data::con::BY_BUSINESS);
  // Names that differ only in case stand together under this key. Looking for "Acme", the loop
  // passes over "ACME", accepts "Acme" and gives up at "Adams", so it does not read the rest of
  // the file.
  while (c.Next()) {
    const std::string business = c.GetString(data::con::BUSINESS);
    if (business == wanted) return true;
    if (rt::Capitals(business) != rt::Capitals(wanted)) return false;
  }
  return false;
}

AddressLines ContactAddress(const rt::KeyedFile& contact) {
  using namespace data::con;
  const std::string business = contact.GetString(BUSINESS);
  const std::string name = contact.GetString(CONTACT);
  std::string city(rt::Clipped(contact.GetString(CITY)));
  city += ", " + contact.GetString(STATE);
  city += "  " + contact.GetString(ZIP);
  AddressLines lines;
  lines[0] = name == business ? "" : name;
  // Without a business the street and city move up a line, and the fourth line stays blank.
  if (business.empty()) {
    lines[1] = contact.GetString(STREET);
    lines[2] = city;
  } else {
    lines[1] = business;
    lines[2] = contact.GetString(STREET);
    lines[3] = city;
  }
  // Also fills the lines not set above, so each of the four has the full 40 positions.
  for (std::string& l : lines) l = rt::Fit(l, kAddressWidth);
  return lines;
}

AddressLines CustomerAddress(std::string_view name) {
  if (FindCustomerContact(name)) return ContactAddress(data::CONTACT);
  AddressLines lines;
  for (std::string& l : lines) l = std::string(kAddressWidth, ' ');
  lines[1] = rt::Fit(rt::Clipped(name), kAddressWidth);
  return lines;
}

rt::Section InvoiceHeader(const InvoiceLayout& layout, const InvoiceHeading& heading) {
  std::vector<Placed> items = {
      {layout.date_line, 58, rt::FormatLongDate(heading.date)},
      {layout.number_line, 52, "Invoice No. :"},
      {layout.number_line, 65, rt::FormatNumber("########", data::INVOICE.GetNumber(data::inv::INV_NO), 0)},
  };
  if (layout.title_line > 0) items.push_back({layout.title_line, 3, rt::Fit(heading.title, 75)});
  for (int i = 0; i < 4; ++i) items.push_back({layout.address_line + i, 3, heading.address[static_cast<size_t>(i)]});
  return Lines(layout.header_lines, std::move(items));
}

rt::Section InvoiceItemBlock() {
  using namespace data::inv;
  const rt::KeyedFile& f = data::INVOICE;
  return Lines(9, {
                      {2, 3, rt::Fit(f.GetString(ITEM), 30)},
                      {2, 34, rt::Fit(f.GetString(ITEM_NO), 10)},
                      {2, 48, "PRICE"},
                      {2, 63, Amount(SOLD_PRICE)},
                      {3, 3, rt::FormatDate(static_cast<int32_t>(f.GetNumber(DATE_PAID)))},
                      {5, 1, rt::FormatNumber("####", f.GetNumber(UNITS_SOLD), 0)},
                      {5, 48, "EXTENDED"},
                      {5, 63, Amount(INV_TOTAL)},
                      {8, 48, "AMOUNT PAID"},
                      {8, 63, Amount(PAID_AMT)},
                  });
}

rt::Section InvoiceClosing(const InvoiceLayout& layout) {
  return Lines(9, {
                      {1, 63, "=========="},
                      {2, 48, "BALANCE"},
                      {2, 63, Amount(data::inv::BALANCE)},
                      {layout.comment_line, layout.comment_col,
                       rt::Fit(data::INVOICE.GetString(data::inv::COMMENT2), 60)},
                      {9, 1, std::string(8, ' ')},
                  });
}

rt::Section InvoiceFooter(const InvoiceLayout& layout, const InvoiceHeading& heading) {
  return Lines(layout.footer_lines, {{layout.footer_text_line, 3, rt::Fit(heading.footer, 70)}});
}

InvoiceDocument::InvoiceDocument(const InvoiceLayout& layout, rt::Section title,
                                 InvoiceHeading heading, std::string customer)
    : layout_(layout), title_(std::move(title)), heading_(std::move(heading)), customer_(std::move(customer)) {}

rt::ReportSpec InvoiceDocument::Spec() {
  rt::ReportSpec spec;
  spec.body.page_length = layout_.page_length;
  // The callbacks hold `this`, so the document must stay alive and in place for as long as the
  // spec is in use.
  spec.body.header = [this] { return InvoiceHeader(layout_, heading_); };
  spec.body.footer = [this] { return InvoiceFooter(layout_, heading_); };
  return spec;
}

// Must come before First, whose lookup moves CONTACT; Restore depends on what is saved here.
void InvoiceDocument::Begin() { saved_contact_ = data::CONTACT.Save(); }

// Goes on even when no contact is found, since CustomerAddress then gives the bare name.
bool InvoiceDocument::First(rt::ReportFrame&) {
  heading_.address = CustomerAddress(customer_);
  return true;
}

void InvoiceDocument::Record(rt::ReportFrame& frame) { frame.Detail(InvoiceItemBlock()); }

void InvoiceDocument::Restore() { data::CONTACT.Restore(saved_contact_); }

}  // namespace velm
