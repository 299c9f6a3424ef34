#include "report/con_tag.h"

#include <string>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/table_engine.h"
#include "report/links.h"
#include "rt/beep.h"
#include "rt/display.h"
#include "rt/picture.h"

namespace velm::rpt {
namespace {

using rt::Attr;

constexpr uint8_t kWindowAttr = Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kHighlightAttr = Attr(rt::kWhite, rt::kLightGrey);
constexpr int kRowWidth = 40;

// "[tag] " and the contact column: the name without its leading blanks in
// 20 characters, then the business, 36 in all.
void TagRow(rt::KeyedFile& f, PageEntry* e) {
  using namespace data::con;
  const std::string name = rt::Fit(rt::LeftJustified(f.GetString(CONTACT)), 20);
  e->lines = {"[" + rt::Fit(f.GetString(TAG), 1) + "] " + rt::Fit(name + f.GetString(BUSINESS), 36)};
}

void Paint() {
  rt::Show(2, 2, "  CONTACT TAG            ");
  rt::Show(2, 27, "Enter ", kHighlightAttr);
  rt::Show(2, 33, "to Tag/UnTag  ");
  rt::DrawFrame(6, 3, 21, 45, rt::Frame::kSingle, kWindowAttr);
  rt::Show(22, 16, "F7", kHighlightAttr);
  rt::Show(22, 19, "to print report");
}

// The contact whose tag changed last, and what it became.
void ShowLastToggle() {
  rt::Show(5, 4, rt::Fit(PASS_TEXT, 25));
  rt::Show(5, 31, rt::Fit(rt::Clipped(YN_TAG).empty() ? "UNTAGGED" : "TAGGED", 8));
}

// The name typed goes before every contact of that name, whatever the
// highlighted record left in the key's other parts.
void LocateName(rt::KeyedFile& f, std::string_view typed) {
  f.Clear(rt::ClearMode::kLowest);
  f.SetString(data::con::CONTACT, typed);
}

// In the form's place: "X" becomes blank, anything else "X". The status
// changes only once the contact is stored; without a current record (Ins,
// the empty file) there is nothing to rewrite.
void Toggle() {
  rt::KeyedFile& f = data::CONTACT;
  if (f.Pointer() == 0) {
    rt::Beep();
    return;
  }
  const std::string tag = f.GetString(data::con::TAG) == "X" ? "" : "X";
  f.SetString(data::con::TAG, tag);
  if (!f.Put()) {
    rt::Beep();
    return;
  }
  PASS_TEXT = f.GetString(data::con::CONTACT);
  YN_TAG = tag;
}

TableDef Describe() {
  TableDef d;
  d.file = &data::CONTACT;
  d.key = &data::con::BY_CONTACT;
  d.window = {.rows = 24, .cols = 47, .row = 2, .col = 20, .attr = kWindowAttr,
              .frame = rt::Frame::kDouble};
  d.paint = Paint;
  d.top = 7;
  d.left = 4;
  d.page_rows = 14;
  d.row_width = kRowWidth;
  d.locator = {.width = 40, .row = 4, .col = 4, .field = &data::con::CONTACT, .put = LocateName};
  d.idle = IdlePolicy::kOff;
  d.keys = {{rt::F(7), Linked(&ReportLinks::RPT_LBL_T)}, {rt::F(1), Linked(&ReportLinks::HLP_TAGRPT)}};
  d.row_from_record = TagRow;
  d.prepare = [] { PASS_TEXT.clear(); };
  d.pass_displays = ShowLastToggle;
  d.form = Toggle;
  d.form_in_place = true;
  return d;
}

}  // namespace

void CON_TAG() {
  static const TableDef def = Describe();
  static TableState state;
  RunTable(def, &state);
}

}  // namespace velm::rpt
