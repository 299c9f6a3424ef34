#include "report/con_tag.h"

#include <string>

#include "data/layouts.h"
#include "report/tag_table.h"
#include "rt/display.h"
#include "rt/picture.h"

namespace velm::rpt {
namespace {

using rt::Attr;

constexpr uint8_t kWindowAttr = Attr(rt::kBlack, rt::kLightGrey);

// "[tag] " and the contact column: the name without its leading blanks in
// 20 characters, then the business, 36 in all.
void TagRow(rt::KeyedFile& f, PageEntry* e) {
  using namespace data::con;
  const std::string name = rt::Fit(rt::LeftJustified(f.GetString(CONTACT)), 20);
  e->lines = {"[" + rt::Fit(f.GetString(TAG), 1) + "] " + rt::Fit(name + f.GetString(BUSINESS), 36)};
}

// The name typed goes before every contact of that name, whatever the
// highlighted record left in the key's other parts.
void LocateName(rt::KeyedFile& f, std::string_view typed) {
  f.Clear(rt::ClearMode::kLowest);
  f.SetString(data::con::CONTACT, typed);
}

TableDef Describe() {
  return DescribeTagTable({
      .file = &data::CONTACT,
      .key = &data::con::BY_CONTACT,
      .tag = &data::con::TAG,
      .name = &data::con::CONTACT,
      .title = "  CONTACT TAG            ",
      .window_attr = kWindowAttr,
      .key_attr = Attr(rt::kWhite, rt::kLightGrey),
      .bar_attr = Attr(rt::kWhite, rt::kBlack),
      .row_width = 40,
      .locator = {.width = 40, .row = 4, .col = 4, .field = &data::con::CONTACT, .put = LocateName},
      .row_from_record = TagRow,
      .paint_more = [] { rt::DrawFrame(6, 3, 21, 45, rt::Frame::kSingle, kWindowAttr); },
      .prints = &ReportLinks::RPT_LBL_T,
  });
}

}  // namespace

void CON_TAG() {
  static const TableDef def = Describe();
  static TableState state;
  RunTable(def, &state);
}

}  // namespace velm::rpt
