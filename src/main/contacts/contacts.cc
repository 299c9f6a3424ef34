/*
 * Sets up the contact table as a full-screen table over CONTACT and runs it with RunTable.
 * ContactRow turns each record into one line of fixed columns, and PaintScreen draws headings that
 * must line up with them.
 */
#include "main/contacts/contacts.h"

#include "data/layouts.h"
#include "main/contacts/cliptele.h"
#include "main/links.h"
#include "pattern/table_layouts.h"
#include "rt/picture.h"

namespace velm {
namespace {

using rt::Attr;

constexpr uint8_t kListAttr = Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kHeadingAttr = Attr(rt::kBlack, rt::kCyan);
constexpr uint8_t kTitleAttr = Attr(rt::kWhite, rt::kRed);
constexpr uint8_t kBarAttr = Attr(rt::kWhite, rt::kBlack);
constexpr char kSeparator = '\xB3';

// Columns from the row area's left edge (screen column 3).
void ContactRow(rt::KeyedFile& f, PageEntry* e) {
  using namespace data::con;
  // Index 0 is screen column 3, so the separators at 21, 32 and 43 fall under the heading bars at
  // columns 24, 35 and 46. Move both together. Each text is fitted to its width first, because a
  // longer one would overwrite the next column.
  std::string line(kFullScreenRowWidth, ' ');
  auto put = [&line](size_t at, const std::string& text) { line.replace(at, text.size(), text); };
  put(0, rt::Fit(" " + f.GetString(BUSINESS), 20));
  for (size_t at : {21, 32, 43}) line[at] = kSeparator;
  put(23, PhoneColumn(f.GetString(TELE)));
  put(34, PhoneColumn(f.GetString(FAX)));
  put(45, AddressColumn(f.GetString(STREET), f.GetString(CITY), f.GetString(ZIP)));
  e->lines = {line};
}

void PaintScreen() {
  rt::Show(1, 1, "-   CONTACTS   -", kTitleAttr);
  rt::Show(3, 5, "Find Business :");
  rt::PaintArea(4, 3, 4, 77, kHeadingAttr);
  for (auto [col, text] : {std::pair{6, "Business"}, {25, " Telephone"}, {36, "   Fax    "},
                           {47, " Address"}, {24, "\xB3"}, {35, "\xB3"}, {46, "\xB3"}})
    rt::Show(4, col, text, kHeadingAttr);
  rt::PaintArea(5, 3, 22, 77, kListAttr);
  rt::Show(25, 3, "Enter=Edit  Ins=Add  \x18\x19=Scroll");
  rt::Show(25, 58, "F5=Dial");
  rt::Show(25, 69, "Esc=Exit");
}

TableDef Describe() {
  TableDef d = FullScreenTable(
      &data::CONTACT, &data::con::BY_BUSINESS,
      {.locator = {.width = 40, .row = 3, .col = 20, .field = &data::con::BUSINESS}, .date_col = 58, .time_col = 70});
  d.paint = PaintScreen;
  d.bar_attr = kBarAttr;
  d.keys = {{rt::F(1), Linked(&MainLinks::HLP_TBL)}, {rt::F(5), Linked(&MainLinks::DIAL)}};
  d.row_from_record = ContactRow;
  d.form = Linked(&MainLinks::CON_UPD);
  return d;
}

}  // namespace

// "1 (212) 555-1234" is longer than 8 and shows "555-1234"; a bare "555-1234" shows whole. An
// empty number gives blanks.
std::string PhoneColumn(std::string_view tele) {
  std::string_view shown = rt::Clipped(tele).size() > 8 ? Chars(tele, 9, 16) : Chars(tele, 1, 8);
  return rt::Fit(shown, 8);
}

// The parts run on without columns of their own, so a long street pushes the zip code out of the
// 30 characters first.
std::string AddressColumn(std::string_view street, std::string_view city, std::string_view zip) {
  std::string text(rt::Clipped(street));
  text += "  ";
  text += rt::Clipped(city);
  text += " ";
  text += zip;
  return rt::Fit(text, 30);
}

const TableDef& ContactTableDef() {
  static const TableDef def = Describe();
  return def;
}

// The state is static, so it carries over from one call to the next, apart from the fixed
// definition.
void CONTACTS() {
  static TableState state;
  RunTable(ContactTableDef(), &state);
}

}  // namespace velm
