#include "main/invoices/inv_show.h"

#include <string>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/table_engine.h"
#include "rt/beep.h"
#include "rt/picture.h"
#include "shared/bbeep.h"

namespace velm {
namespace {

constexpr uint8_t kWindowAttr = rt::Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kTitleAttr = rt::Attr(rt::kBlue, rt::kCyan);
constexpr uint8_t kRowsAttr = rt::Attr(rt::kBlack, rt::kCyan);
constexpr uint8_t kBarAttr = rt::Attr(rt::kWhite, rt::kBlack);
constexpr int kRowWidth = 43;

// What the two lists differ in.
struct ListKind {
  const rt::FieldDef* searched;
  const rt::FieldDef* second;  // the second column
  int second_at, second_width;  // from the row area's left edge
  bool second_left_justified;
  int opening_tone;
  const char* label;  // the title line's text, and where PASS_TEXT follows it
  int pass_col;
};

const ListKind kOfItem{&data::inv::ITEM, &data::inv::SOLD_TO, 10, 22, false, 450, "for Item", 14};
const ListKind kOfCustomer{&data::inv::SOLD_TO, &data::inv::ITEM, 11, 20, true, 150, "for :", 10};

// The searched field holds PASS_TEXT (trailing blanks dropped) anywhere,
// capitals and small letters as stored; a blank PASS_TEXT matches nothing.
bool Matches(const ListKind& kind, const rt::KeyedFile& f) {
  const std::string_view wanted = rt::Clipped(PASS_TEXT);
  return !wanted.empty() && f.GetString(*kind.searched).find(wanted) != std::string::npos;
}

void ListRow(const ListKind& kind, rt::KeyedFile& f, PageEntry* e) {
  const std::string stored = f.GetString(*kind.second);
  const std::string_view second = kind.second_left_justified ? rt::LeftJustified(stored) : stored;
  std::string line(kRowWidth, ' ');
  auto put = [&line](size_t at, const std::string& text) { line.replace(at, text.size(), text); };
  put(1, rt::FormatNumber("########", f.GetNumber(data::inv::INV_NO), 0));
  put(static_cast<size_t>(kind.second_at), rt::Fit(second, kind.second_width));
  put(32, rt::FormatNumber("###,###.##", f.GetNumber(data::inv::BALANCE), 2));
  e->lines = {line};
}

void PaintWindow(const ListKind& kind) {
  rt::DrawFrame(1, 1, 22, 50, rt::Frame::kSingle, kWindowAttr);
  rt::Show(2, 5, "INVOICES", kTitleAttr);
  rt::Show(3, 5, kind.label, kTitleAttr);
  rt::Show(5, 39, "Balance");
  rt::PaintArea(6, 4, 20, 46, kRowsAttr);
  for (int row = 7; row <= 20; ++row) rt::Show(row, 47, "\xDB");
  rt::Show(21, 6, std::string(42, '\xDF'));
  rt::Beep(kind.opening_tone, 8);
}

TableDef Describe(const ListKind& kind) {
  TableDef d;
  d.file = &data::INVOICE;
  d.key = &data::inv::BY_ITEM;
  // Placed by the last output, like every window without a position.
  d.window = {.rows = 25, .cols = 53, .attr = kWindowAttr};
  d.paint = [&kind] { PaintWindow(kind); };
  d.top = 6;
  d.left = 4;
  d.page_rows = 15;
  d.row_width = kRowWidth;
  d.bar_attr = kBarAttr;
  d.idle = IdlePolicy::kOff;
  d.row_from_record = [&kind](rt::KeyedFile& f, PageEntry* e) { ListRow(kind, f, e); };
  d.accept = [&kind](rt::KeyedFile& f) { return Matches(kind, f); };
  d.pass_displays = [&kind] { rt::Show(3, kind.pass_col, rt::Fit(PASS_TEXT, 30), kTitleAttr); };
  return d;
}

// The invoice a form above may be editing, put back on every way out.
class KeepInvoice {
 public:
  KeepInvoice() : editing_(data::INVOICE.Save()) {}
  ~KeepInvoice() { data::INVOICE.Restore(editing_); }
  KeepInvoice(const KeepInvoice&) = delete;
  KeepInvoice& operator=(const KeepInvoice&) = delete;

 private:
  rt::KeyedFile::Saved editing_;
};

void RunList(const TableDef& def, TableState* state) {
  KeepInvoice keep;
  RunTable(def, state);
}

}  // namespace

// Refused keys beep twice and the list stays (on an empty page it closes).
void INV_SHOW() {
  static const TableDef def = [] {
    TableDef d = Describe(kOfItem);
    d.form = [] {
      BBEEP();
      BBEEP();
    };
    return d;
  }();
  static TableState state;
  RunList(def, &state);
}

// A refused key beeps once and closes the list, ACTION telling what it was.
void INV_SHOW2() {
  static const TableDef def = [] {
    TableDef d = Describe(kOfCustomer);
    d.variant = TableVariant::kReturn;
    d.on_return = BBEEP;
    return d;
  }();
  static TableState state;
  RunList(def, &state);
}

}  // namespace velm
