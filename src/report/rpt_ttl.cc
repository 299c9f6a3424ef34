#include "report/rpt_ttl.h"

#include "data/layouts.h"
#include "pattern/form_engine.h"
#include "pattern/globals.h"
#include "report/links.h"
#include "rt/beep.h"
#include "rt/clock.h"
#include "rt/display.h"
#include "rt/keys.h"

namespace velm::rpt {
namespace {

using rt::Attr;

constexpr uint8_t kFormAttr = Attr(rt::kBlack, rt::kLightGrey);
const rt::EntryAttributes kColours{.edit_attr = Attr(rt::kRed, rt::kLightGrey)};

void Paint() {
  rt::Show(3, 5, "Enter Report Title:");
  rt::Show(3, 39, "Report Date :");
  rt::Show(6, 5, "Report Footer:");
  rt::Show(10, 7, "CTRL+ENTER to");
  rt::Show(10, 21, "continue", Attr(rt::kWhite, rt::kLightGrey));
  rt::Show(10, 55, "CTRL+ESC to cancel");
}

// An emptied report date comes back as today's.
bool DateToToday() {
  if (WORK_DATE > 999) return false;
  WORK_DATE = rt::ProgramNow().date;
  return true;
}

// A text field of control record 1 that, once completed, is also the copy
// the reports print.
FormField TextField(int row, const rt::FieldDef& field, std::string* copy) {
  FormField f = RecordField(&data::VELM_CTL, row, 5, field, "", kColours);
  f.attr = Attr(rt::kBlue, rt::kLightGrey);
  f.on_complete = [&field, copy] {
    *copy = data::VELM_CTL.GetString(field);
    return FieldStep::kNext;
  };
  return f;
}

FormDef Definition() {
  FormDef def;
  def.file = &data::VELM_CTL;
  def.file_label = "VELM_CTL";
  def.window = {.rows = 11,
                .cols = 77,
                .attr = kFormAttr,
                .frame = rt::Frame::kDoubleRightBottom};
  def.paint = Paint;
  def.idle = IdlePolicy::kKeep;
  FormField date;
  date.row = 3;
  date.col = 52;
  date.picture = "##/##/##";
  date.bind = [] { return rt::BindLong(&WORK_DATE); };
  date.attributes = kColours;
  date.attr = Attr(rt::kBlue, rt::kLightGrey);
  def.fields = {date, TextField(4, data::ctl::RPT_TTL, &RPT_TITLE),
                TextField(7, data::ctl::RPT_FTR, &RPT_FOOTER)};
  def.keys = {{rt::Ctrl('V'), Linked(&ReportLinks::VIEWER)}};
  def.help = Linked(&ReportLinks::HLP_TTLRPT);
  def.refresh = DateToToday;
  return def;
}

}  // namespace

void RPT_TTL() {
  static const FormDef def = Definition();
  if (!data::VELM_CTL.Get(1)) {
    rt::Beep();
    return;
  }
  // The form changes record 1 and nothing else: an ACTION left at add or
  // delete by an earlier table must not make it add or delete a record.
  ActionGuard keep_action;
  ACTION = kChange;
  RunForm(def);
}

}  // namespace velm::rpt
