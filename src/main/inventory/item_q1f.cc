/*
 * Lets the user edit a stored inventory query and reports the items that match it. The form edits
 * record 1 of VELM_CTL in its buffer, and F2 runs the report straight from that buffer, so a query
 * need not be saved to be used. The report walks VELMS in key order, copies each entry into a
 * QueryItem, tests it with ItemMatches and adds the matches to the totals. The section builders at
 * the end read no file; the title, detail and totals get their values as arguments.
 */
#include "main/inventory/item_q1f.h"

#include "data/layouts.h"
#include "main/links.h"
#include "pattern/form_engine.h"
#include "pattern/globals.h"
#include "pattern/report_run.h"
#include "rt/beep.h"
#include "shared/bbeep.h"
#include "rt/clock.h"
#include "rt/idle.h"
#include "rt/picture.h"

namespace velm {
namespace {

// The pictures of the query report.
struct QueryPictures {
  const rt::Picture& four = rt::FixedPicture("####");
  const rt::Picture& units = rt::FixedPicture("#,###");
  const rt::Picture& price = rt::FixedPicture("###,###.##");
  const rt::Picture& total = rt::FixedPicture("$##,###.##");
  const rt::Picture& time = rt::FixedPicture("##:##XM");
};
const QueryPictures kPictures;
const QueryPictures& Pics() { return kPictures; }

// The rule starts at column 2, so 103 dashes end at column 104, where the 30-character description
// from column 75 ends too.
std::string Dashes() { return std::string(103, '-'); }

// VELM_Q1R's part of the report frame: VELMS in VEL:ITEM_KEY order, the
// query's filter, a count and the sum of the sell prices.
class QueryReport : public rt::ReportInstance {
 public:
  void Begin() override {
    // Remembered so that Restore can bring back the entry the caller had in the buffer, which the
    // scan overwrites.
    saved_pos_ = data::VELMS.Pointer();
    // The lowest key values make the Set in First start the scan ahead of the entries.
    data::VELMS.Clear(rt::ClearMode::kLowest);
    count_ = 0;
    total_ = 0;
    // A copy, so the filter stays the same for the whole report.
    query_ = QueryOfControlBuffer();
  }
  rt::Section Title() override {
    rt::LocalTime now = rt::ProgramNow();
    return QueryTitle(now.date, now.time);
  }
  bool First(rt::ReportFrame& frame) override {
    data::VELMS.Set(data::vel::ITEM_KEY);
    return Next(frame);
  }
  bool Next(rt::ReportFrame& frame) override {
    while (data::VELMS.Next()) {  // no entry left fails the read as Eof would
      // Asked for each entry read, not just for matches, so Esc also stops a long search that
      // finds nothing.
      if (frame.EscStops()) return false;
      item_ = ItemOfBuffer();
      if (ItemMatches(query_, item_)) {
        ++count_;
        total_ += item_.sell_price;
        return true;
      }
    }
    // A damaged file ends the report as failed: no totals from part of it.
    if (data::VELMS.read_failed()) frame.Fail(data::VELMS.ReadErrorMessage());
    return false;
  }
  void Record(rt::ReportFrame& frame) override { frame.Detail(QueryDetail(item_)); }
  rt::Section Closing() override { return QueryTotals(count_, total_); }
  void Restore() override { data::VELMS.Get(saved_pos_); }

 private:
  int64_t saved_pos_ = 0;
  int count_ = 0;
  int64_t total_ = 0;
  ItemQuery query_;
  QueryItem item_;
};

// The query form: its window, texts and fields.
constexpr uint8_t kFormAttr = rt::Attr(rt::kLightGrey, rt::kBlack);
constexpr int kLabelCol = 3;
constexpr int kEntryCol = 36;

rt::WindowSpec QueryWindow() {
  return {.rows = 23, .cols = 80, .row = 3, .col = 1, .attr = kFormAttr, .frame = rt::Frame::kDouble};
}

void PaintQueryForm() {
  rt::Show(1, 5, "Q U E R Y");
  rt::Show(2, kEntryCol, "FILTER");
  rt::Show(2, 63, "OPERATOR");
  rt::Show(3, kLabelCol, "Enter Item query string.........");
  rt::Show(5, kLabelCol, "Enter Description string........");
  for (int row : {3, 5}) {
    rt::Show(row, 63, "[");
    rt::Show(row, 66, "]");
  }
  rt::Show(7, kLabelCol, "Enter Sell Price range..........");
  rt::Show(7, 47, "to");
  rt::Show(9, kLabelCol, "Enter Year range................");
  rt::Show(9, 47, "to");
  rt::Show(11, kLabelCol, "Send query results to...........");
  rt::Show(11, 49, "(");
  rt::Show(11, 67, ")");
  rt::Show(12, kLabelCol, "send results of query to");
  rt::Show(12, 49, "(printer, screen, or disk file)");
  rt::Show(15, kLabelCol, std::string(76, '-'));
  rt::Show(15, 33, "F2 = Run Query ");
  rt::Show(17, kLabelCol, "Query Inventory on any combination of the following:");
  rt::Show(18, kLabelCol, "Item, Customer, Sell Price, Year");
  rt::Show(19, kLabelCol, "Operators:   * contains    = equal to    > greater than    << less than");
  rt::Show(21, kLabelCol, "Use arrows to navigate entries........");
  rt::Show(21, 42, "\x19");
  rt::Show(21, 43, "= Next Field..");
  rt::Show(21, 58, "\x18");
  rt::Show(21, 59, "= Previous Field");
  rt::Show(22, kLabelCol, "Ctrl+Enter = Save Query   F3 = Lookup Item    F1=Help    Ctrl+Esc = Cancel");
}

FormField ControlField(int row, int col, const rt::FieldDef& field, const char* picture = "") {
  return RecordField(&data::VELM_CTL, row, col, field, picture);
}

FormField OperatorField(int row, const rt::FieldDef& field) {
  FormField f = ControlField(row, 64, field);
  f.choices = {{row, 69, "*"}, {row, 71, "="}, {row, 73, ">"}, {row, 75, "<"}};
  return f;
}

FormField DeviceField() {
  FormField f = ControlField(11, kEntryCol, data::ctl::DEVICE);
  // The three names fill columns 50 to 52, 54 to 57 and 59 to 66, between the brackets that
  // PaintQueryForm puts at 49 and 67.
  f.choices = {{11, 50, "PRN"}, {11, 54, "VIEW"}, {11, 59, "TEMP.TXT"}};
  return f;
}

// A range end cleared to 0 comes back as its default at once.
bool QueryDefaults() {
  namespace ctl = data::ctl;
  rt::KeyedFile& c = data::VELM_CTL;
  // Prices are held in hundredths, so the limit is 1.00: an entry of 0.99 (99) becomes the default
  // and 1.00 (100) stays. PRICE_FROM has no default, as 0 is a usable lower end.
  if (c.GetNumber(ctl::PRICE_TO) < 100) c.SetNumber(ctl::PRICE_TO, ctl::kQueryPriceTo);
  if (c.GetNumber(ctl::YEAR_FROM) < 1) c.SetNumber(ctl::YEAR_FROM, ctl::kQueryYearFrom);
  if (c.GetNumber(ctl::YEAR_TO) < 1) c.SetNumber(ctl::YEAR_TO, ctl::kQueryYearTo);
  return true;
}

FormDef DescribeQueryForm() {
  namespace ctl = data::ctl;
  FormDef d;
  d.file = &data::VELM_CTL;
  d.file_label = "VELM_CTL";
  d.window = QueryWindow();
  d.paint = PaintQueryForm;
  d.idle = IdlePolicy::kOff;
  d.fields = {ControlField(3, kEntryCol, ctl::ITEM_QUERY),
              OperatorField(3, ctl::ITEM_OPER),
              ControlField(5, kEntryCol, ctl::DESC_QUERY),
              OperatorField(5, ctl::DESC_OPER),
              ControlField(7, kEntryCol, ctl::PRICE_FROM, "###,###.##"),
              ControlField(7, 49, ctl::PRICE_TO, "###,###.##"),
              ControlField(9, kEntryCol, ctl::YEAR_FROM, "####"),
              ControlField(9, 51, ctl::YEAR_TO, "####"),
              DeviceField()};
  d.keys = {{rt::F(2), VELM_Q1R}, {rt::F(3), Linked(&MainLinks::ITEM_LKUP)}};
  d.help = Linked(&MainLinks::HLP_QERY);
  d.refresh = QueryDefaults;
  return d;
}

}  // namespace

const FormDef& QueryFormDef() {
  static const FormDef def = DescribeQueryForm();
  return def;
}

void ITEM_Q1F() {
  // Saved here because VELM_Q1R overwrites RPT_DEVICE with the query's own device.
  SAVED_DEVICE = RPT_DEVICE;
  // The form changes an existing record, so without record 1 there is nothing to edit: an empty
  // window opens, two beeps sound and ACTION is left at kNoAction.
  if (!data::VELM_CTL.Get(1)) {
    rt::Window window(QueryWindow());
    rt::ShowCursor(false);
    rt::SetIdleOff();
    ACTION = kNoAction;
    rt::Beep();
    rt::Beep();
    return;
  }
  ACTION = kChange;
  RunForm(QueryFormDef());
}

ItemQuery QueryOfControlBuffer() {
  namespace ctl = data::ctl;
  rt::KeyedFile& f = data::VELM_CTL;
  ItemQuery q;
  q.item_query = f.GetString(ctl::ITEM_QUERY);
  q.item_oper = f.GetString(ctl::ITEM_OPER);
  q.desc_query = f.GetString(ctl::DESC_QUERY);
  q.desc_oper = f.GetString(ctl::DESC_OPER);
  q.year_from = static_cast<int16_t>(f.GetNumber(ctl::YEAR_FROM));
  q.year_to = static_cast<int16_t>(f.GetNumber(ctl::YEAR_TO));
  // Hundredths, like sell_price in QueryItem, so the two can be compared directly.
  q.price_from = f.GetNumber(ctl::PRICE_FROM);
  q.price_to = f.GetNumber(ctl::PRICE_TO);
  return q;
}

QueryItem ItemOfBuffer() {
  namespace vel = data::vel;
  rt::KeyedFile& f = data::VELMS;
  return {f.GetString(vel::ITEM),  f.GetString(vel::ITEM_NO),
          f.GetString(vel::TAG),   f.GetString(vel::DESC),
          f.GetNumber(vel::YEAR),  static_cast<int16_t>(f.GetNumber(vel::UNITS)),
          f.GetNumber(vel::SELL_PRICE)};
}

void VELM_Q1R() {
  // Set before RunReport, so that the report starts with the device the query names.
  RPT_DEVICE = data::VELM_CTL.GetString(data::ctl::DEVICE);
  rt::ReportSpec spec;
  spec.body.page_length = kQueryPageLength;
  spec.body.header = QueryHeader;
  spec.esc = rt::EscRule::kAbandon;
  spec.esc_beep = BBEEP;
  QueryReport report;
  // A completed report reads record 1 again, which drops edits not yet saved; after an abandoned
  // or failed one the buffer is left as it was.
  if (RunReport(std::move(spec), report) == rt::ReportEnd::kCompleted) data::VELM_CTL.Get(1);
}

// Compares without regard to case or trailing blanks, as text and not as numbers. An empty query
// or an unknown operator lets everything pass. Both ordering operators include the equal text:
// with query "lamp" and >, "Lamp" and "Mirror" pass and "Chair" does not.
bool TextPasses(std::string_view query, std::string_view oper, std::string_view value) {
  std::string q = rt::Capitals(rt::Clipped(query)), op = rt::Capitals(rt::Clipped(oper)),
              v = rt::Capitals(rt::Clipped(value));
  if (q.empty()) return true;
  if (op == "*") return v.find(q) != std::string::npos;
  if (op == "=") return v == q;
  if (op == ">") return v >= q;
  if (op == "<") return v <= q;
  return true;
}

// All four tests must hold, and range ends are included: prices 10000 to 25000 let 250.00 through
// and stop 250.01. A range entered backwards matches nothing.
bool ItemMatches(const ItemQuery& query, const QueryItem& item) {
  return TextPasses(query.item_query, query.item_oper, item.item) &&
         TextPasses(query.desc_query, query.desc_oper, item.desc) &&
         item.year >= query.year_from && item.year <= query.year_to &&
         item.sell_price >= query.price_from && item.sell_price <= query.price_to;
}

rt::Section QueryTitle(int32_t date, int32_t time) {
  return rt::SectionBuilder()
      .At(3, "QUERY RESULTS")
      .At(64, rt::FormatDate(date))
      .At(74, rt::FormatTime(Pics().time, time))
      .End()
      .Build();
}

rt::Section QueryHeader() {
  return rt::SectionBuilder()
      .Blank(2)
      .At(4, "Item").At(32, "Item#").At(43, "Tag").At(48, "Year").At(54, "Units")
      .At(61, "Sell Price").At(77, "Description").End()
      .At(2, Dashes()).End()
      .Build();
}

// The widths keep neighbours apart: the item's 30 characters end at column 31 and its number
// starts at 33.
rt::Section QueryDetail(const QueryItem& item) {
  return rt::SectionBuilder()
      .At(2, item.item, 30)
      .At(33, item.item_no, 10)
      .At(45, item.tag, 1)
      .At(49, rt::FormatNumber(Pics().four, item.year, 0))
      .At(54, rt::FormatNumber(Pics().units, item.units, 0))
      .At(61, rt::FormatNumber(Pics().price, item.sell_price, 2))
      .At(75, item.desc, 30)
      .End()
      .Build();
}

// The count and the sum cover only matching entries. The value starts at column 61, under the sell
// prices of the detail lines.
rt::Section QueryTotals(int count, int64_t total_cents) {
  return rt::SectionBuilder()
      .At(2, Dashes()).End()
      .Blank()
      .At(2, "Count").At(7, rt::FormatNumber(Pics().four, count, 0))
      .At(56, "Value").At(61, rt::FormatNumber(Pics().total, total_cents, 2)).End()
      .Blank(2)
      .Build();
}

}  // namespace velm
