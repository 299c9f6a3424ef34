/*
 * Prints the contact file as a listing, one detail section for each contact. The report run gets
 * Header and Footer for its pages and a ContactListing for its records: First sets up the scan and
 * reads a contact, Next reads on, and Record prints the one in the CONTACT buffer. That buffer is
 * the link between reading and printing, so a contact's section has to be built before the next
 * read.
 */
#include "report/con_rpt.h"

#include <string>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/report_run.h"
#include "report/contact_scan.h"
#include "rt/picture.h"

namespace velm::rpt {
namespace {

constexpr int kPageLength = 50;

// The listing's sections, with the line ends of the printed layout.
rt::Section Header() {
  // The four line feeds end the title line and leave three blank lines under it.
  return rt::SectionBuilder()
      .At(1, "CONTACTS LISTING").At(70, rt::FormatDate(WORK_DATE), 8).End("\n\n\n\n\r")
      .At(1, "CONTACT").At(39, "BUSINESS").End("\n\r")
      .At(1, "TELEPHONE").At(39, "ADDRESS").End("\n\r")
      .Repeat(1, 80, '-').End("\r\n\r")
      .Build();
}

rt::Section Footer() {
  rt::Picture page;
  rt::ParsePicture("###", &page, nullptr);
  return rt::SectionBuilder()
      .End("\n\r")
      .At(40, "PAGE").At(45, rt::FormatNumber(page, RPT_PAGE, 0)).End("\r\n")
      .End("\r\n")
      .End("\r\f\r")
      .Build();
}

// Street, city, state and postal code, each without its trailing blanks.
std::string Address(const rt::KeyedFile& f) {
  using namespace data::con;
  // The separators do not depend on the fields, so a contact without an address still prints the
  // comma.
  return f.GetString(STREET) + "    " + f.GetString(CITY) + ", " + f.GetString(STATE) + "  " +
         f.GetString(ZIP);
}

rt::Section Detail(const rt::KeyedFile& f) {
  using namespace data::con;
  // Each contact takes three lines, the last one blank. The address may run from column 39 to 98,
  // past the 80 columns of the header's rule.
  return rt::SectionBuilder()
      .At(1, f.GetString(CONTACT), 25).At(39, f.GetString(BUSINESS), 40).End("\n\r")
      .At(1, f.GetString(TELE), 16).At(20, f.GetString(FAX), 16).At(39, Address(f), 60).End("\r\n")
      .End("\n\r")
      .Build();
}

class ContactListing : public ContactScan {
 public:
  bool First(rt::ReportFrame& frame) override {
    using namespace data::con;
    // Has to name every field Detail prints, as only these are loaded; a field added there must be
    // added here too.
    static constexpr const rt::FieldDef* kPrinted[] = {&CONTACT, &BUSINESS, &TELE, &FAX,
                                                        &STREET,  &CITY,     &STATE, &ZIP};
    SetToStart(kPrinted);
    return ReadNext(frame);
  }
  bool Next(rt::ReportFrame& frame) override { return ReadNext(frame); }
  void Record(rt::ReportFrame& frame) override { frame.Detail(Detail(data::CONTACT)); }
  rt::Section Closing() override {
    return rt::SectionBuilder().Repeat(1, 80, '=').End("\n\r").At(1, "", 8).End("\r\n\r").Build();
  }
};

}  // namespace

void CON_RPT() {
  rt::ReportSpec spec;
  spec.body = {.page_length = kPageLength, .header = Header, .footer = Footer};
  ContactListing listing;
  RunReport(std::move(spec), listing);
}

}  // namespace velm::rpt
