#include "report/inv_rpt2.h"

#include <string>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/report_run.h"
#include "rt/beep.h"
#include "rt/picture.h"

namespace velm::rpt {
namespace {

constexpr int kPageLength = 52;
constexpr int kReadErrorTone = 400, kReadErrorHundredths = 30;

rt::Section SummaryTitle() {
  return rt::SectionBuilder()
      .Blank()
      .At(3, "INVOICE SUMMARY REPORT").At(64, rt::FormatLongDate(WORK_DATE), 21).End()
      .Build();
}

rt::Section Header() {
  return rt::SectionBuilder()
      .Blank(4)
      .At(2, "INVOICE#").At(15, "ITEM").At(34, "ITEM#").At(45, "UNITS").At(55, "DATE")
      .At(65, "INV.TOT").At(76, "BALANCE").End()
      .At(2, "CUSTOMER").At(34, "PHONE").At(55, "ADDRESS").End()
      .Repeat(2, 78, '-').End()
      .Build();
}

rt::Section Footer() { return rt::SectionBuilder().Blank().Build(); }

std::string Amount(int64_t cents) { return rt::FormatNumber("###,###.##", cents, 2); }

// The customer's telephone and street, blank when no contact is found.
struct CustomerLine {
  std::string tele, street;
};

rt::Section Detail(const CustomerLine& customer) {
  using namespace data::inv;
  const rt::KeyedFile& f = data::INVOICE;
  return rt::SectionBuilder()
      .At(2, rt::FormatNumber("########", f.GetNumber(INV_NO), 0))
      .At(13, f.GetString(ITEM), 20)
      .At(34, f.GetString(ITEM_NO), 10)
      .At(45, rt::FormatNumber("####", f.GetNumber(UNITS_SOLD), 0))
      .At(53, rt::FormatDate(static_cast<int32_t>(f.GetNumber(DATE_PAID))))
      .At(62, Amount(f.GetNumber(INV_TOTAL)))
      .At(73, Amount(f.GetNumber(BALANCE)))
      .End()
      .At(4, f.GetString(SOLD_TO), 22).At(34, customer.tele, 16).At(53, customer.street, 40).End()
      .Blank()
      .Build();
}

class InvoiceSummary : public rt::ReportInstance {
 public:
  void Begin() override {
    saved_ = data::INVOICE.Save();
    data::INVOICE.Clear(rt::ClearMode::kLowest);
    count_ = 0;
    sum_ = 0;
  }
  rt::Section Title() override { return SummaryTitle(); }
  bool First(rt::ReportFrame& frame) override {
    data::INVOICE.Set(data::inv::BY_INVOICE);
    return ReadStep(frame);
  }
  bool Next(rt::ReportFrame& frame) override { return ReadStep(frame); }
  void Record(rt::ReportFrame& frame) override {
    if (!frame.Detail(Detail(customer_))) return;
    ++count_;
    sum_ += data::INVOICE.GetNumber(data::inv::BALANCE);
  }
  rt::Section Closing() override {
    return rt::SectionBuilder()
        .Repeat(3, 78, '-').End()
        .Blank(4)
        .At(49, "Total Invoices").At(73, rt::FormatNumber("##,###", count_, 0)).End()
        .Blank()
        .At(49, "Total($) Outstanding").At(70, rt::FormatNumber("#,###,###.##", sum_, 2)).End()
        .Blank()
        .At(1, "", 8).End()
        .Build();
  }
  void Restore() override { data::INVOICE.Restore(saved_); }

 private:
  // The next invoice and its customer; false at the end, on a read error
  // (the report then fails) or when Esc stops the report.
  bool ReadStep(rt::ReportFrame& frame) {
    rt::KeyedFile& f = data::INVOICE;
    if (!f.Next()) {
      if (f.read_failed()) frame.Fail(f.ReadErrorMessage());
      return false;
    }
    PASS_TEXT = f.GetString(data::inv::SOLD_TO);
    if (!FindCustomer(frame)) return false;
    return !frame.EscStops();
  }

  // The first contact in record order whose name holds PASS_TEXT, capitals
  // and small letters as stored. A blank sold-to name matches no one, so no
  // other customer's telephone and street print against it. False when a
  // contact cannot be read.
  bool FindCustomer(rt::ReportFrame& frame) {
    customer_ = {};
    const std::string_view wanted = rt::Clipped(PASS_TEXT);
    if (wanted.empty()) return true;
    rt::KeyedFile& c = data::CONTACT;
    c.SetRecordOrder();
    while (c.Next()) {
      if (c.GetString(data::con::CONTACT).find(wanted) == std::string::npos) continue;
      customer_ = {c.GetString(data::con::TELE), c.GetString(data::con::STREET)};
      return true;
    }
    if (!c.read_failed()) return true;
    rt::Beep(kReadErrorTone, kReadErrorHundredths);
    frame.Fail(c.ReadErrorMessage());
    return false;
  }

  rt::KeyedFile::Saved saved_;
  CustomerLine customer_;
  int64_t count_ = 0, sum_ = 0;
};

}  // namespace

void INV_RPT2() {
  rt::ReportSpec spec;
  spec.body = {.page_length = kPageLength, .header = Header, .footer = Footer};
  spec.esc = rt::EscRule::kAbandon;
  spec.ctrl_esc_too = true;
  spec.esc_beep = [] { rt::Beep(); };
  InvoiceSummary summary;
  RunReport(std::move(spec), summary);
}

}  // namespace velm::rpt
