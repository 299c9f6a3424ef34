#include "report/item_rpt.h"

#include <functional>
#include <string>
#include <vector>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/report_run.h"
#include "rt/beep.h"
#include "rt/picture.h"

namespace velm::rpt {
namespace {

namespace vel = data::vel;

// The pictures of the four reports, parsed once.
struct Pictures {
  rt::Picture units, year, price, money, page;
};

const Pictures& Pics() {
  static const Pictures pics = [] {
    Pictures p;
    rt::ParsePicture("#,###", &p.units, nullptr);
    rt::ParsePicture("####", &p.year, nullptr);
    rt::ParsePicture("###,###.##", &p.price, nullptr);
    rt::ParsePicture("$####,###.##", &p.money, nullptr);
    rt::ParsePicture("###", &p.page, nullptr);
    return p;
  }();
  return pics;
}

std::string Units(int64_t n) { return rt::FormatNumber(Pics().units, n, 0); }
std::string Year(int64_t n) { return rt::FormatNumber(Pics().year, n, 0); }
std::string Price(int64_t cents) { return rt::FormatNumber(Pics().price, cents, 2); }
std::string Money(int64_t cents) { return rt::FormatNumber(Pics().money, cents, 2); }

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The fields of the record the detail prints; texts at full width, each
// layout cuts them to its own.
struct Item {
  std::string name, item_no, desc, supplier, tag;
  int64_t units = 0, year = 0, sell = 0, book = 0, purchase = 0;
  int32_t purchased = 0;
};

Item ItemOfBuffer() {
  const rt::KeyedFile& f = data::VELMS;
  Item i;
  i.name = f.GetString(vel::ITEM);
  i.item_no = f.GetString(vel::ITEM_NO);
  i.desc = f.GetString(vel::DESC);
  i.supplier = f.GetString(vel::PURCH_FROM);
  i.tag = f.GetString(vel::TAG);
  i.units = f.GetNumber(vel::UNITS);
  i.year = f.GetNumber(vel::YEAR);
  i.sell = f.GetNumber(vel::SELL_PRICE);
  i.book = f.GetNumber(vel::BOOK_VAL);
  i.purchase = f.GetNumber(vel::PURCH_PRICE);
  i.purchased = static_cast<int32_t>(f.GetNumber(vel::DATE_PURCHAS));
  return i;
}

// Kept from the numbers, one of each per item (not weighted by the units).
struct Totals {
  int64_t units = 0, sell = 0, purchase = 0;
};

// What the four reports differ in.
struct ItemLayout {
  // What the layout prints, filters on or totals: all a read loads (the
  // Item's other members read as blank or 0).
  std::vector<const rt::FieldDef*> fields;
  int page_length;
  rt::EscRule esc;
  std::function<rt::Section()> title, header, footer;
  std::function<rt::Section(const Item&)> detail;
  std::function<rt::Section(const Totals&)> closing;
  std::function<bool(const Item&)> passes;  // empty: every item
};

// The report's part of the frame: the records in key order that pass the
// layout's filter, and the totals of those printed.
class ItemReport : public rt::ReportInstance {
 public:
  explicit ItemReport(const ItemLayout& layout) : layout_(layout) {}

  void Begin() override {
    saved_pos_ = data::VELMS.Pointer();
    data::VELMS.Clear(rt::ClearMode::kLowest);
    totals_ = {};
  }
  rt::Section Title() override { return layout_.title(); }
  bool First(rt::ReportFrame& frame) override {
    data::VELMS.Set(vel::ITEM_KEY);
    data::VELMS.DecodeOnly(layout_.fields);
    return Next(frame);
  }
  bool Next(rt::ReportFrame& frame) override {
    while (frame.ReadNext(data::VELMS)) {
      item_ = ItemOfBuffer();
      if (frame.EscStops()) return false;
      if (!layout_.passes || layout_.passes(item_)) return true;
    }
    return false;
  }
  void Record(rt::ReportFrame& frame) override {
    if (!frame.Detail(layout_.detail(item_))) return;
    totals_.units += item_.units;
    totals_.sell += item_.sell;
    totals_.purchase += item_.purchase;
  }
  rt::Section Closing() override { return layout_.closing(totals_); }
  void Restore() override { data::VELMS.Get(saved_pos_); }

 private:
  const ItemLayout& layout_;
  int64_t saved_pos_ = 0;
  Totals totals_;
  Item item_;
};

void Run(const ItemLayout& layout) {
  rt::ReportSpec spec;
  spec.body = {layout.page_length, layout.header, layout.footer};
  spec.esc = layout.esc;
  spec.esc_beep = [] { rt::Beep(); };
  ItemReport report(layout);
  RunReport(std::move(spec), report);
}

// ---- Sections the layouts share

rt::Section CarriageReturn() { return rt::SectionBuilder().Raw("\r").Build(1); }

// The header of ITEM_RPT1, ITEM_RPT1A and ITM_RPT_T: the title and date as
// they stand when the page begins.
rt::Section TitledHeader(const char* name, int date_col, const char* headings, int rule) {
  return rt::SectionBuilder()
      .At(5, rt::Center(Trimmed(RPT_TITLE), 70)).End()
      .Blank(2)
      .At(7, name).At(date_col, rt::FormatDate(WORK_DATE)).End()
      .Blank(3)
      .At(3, headings).End()
      .Repeat(1, rule, '-').End()
      .Build();
}

rt::Section NumberedFooter() {
  return rt::SectionBuilder()
      .Blank(2)
      .At(73, "PAGE").At(78, rt::FormatNumber(Pics().page, RPT_PAGE, 0)).End()
      .Blank()
      .Raw("\f")
      .Build();
}

rt::Section PlainFooter() { return rt::SectionBuilder().Blank(4).Raw("\f").Build(); }

// The eight-character field every closing section blanks before it prints.
constexpr int kClosingField = 8;

// ---- ITEM_RPT1

rt::Section ByItemDetail(const Item& i) {
  return rt::SectionBuilder()
      .At(1, i.name, 20)
      .At(22, i.item_no, 10)
      .At(33, Units(i.units))
      .At(40, Year(i.year))
      .At(46, i.desc, 24)
      .At(70, Price(i.sell))
      .At(81, " ")
      .End()
      .Build();
}

rt::Section ByItemClosing(const Totals& t) {
  return rt::SectionBuilder()
      .Repeat(1, 80, '=').End()
      .Blank(2)
      .At(1, "Total Units").At(12, Units(t.units)).End()
      .Blank()
      .Repeat(1, kClosingField, ' ').End()
      .Repeat(1, 80, '-').End()
      .Build();
}

const ItemLayout& ByItem() {
  static const ItemLayout layout{
      .fields = {&vel::ITEM, &vel::ITEM_NO, &vel::UNITS, &vel::YEAR, &vel::DESC, &vel::SELL_PRICE},
      .page_length = 47,
      .esc = rt::EscRule::kFinish,
      .title = CarriageReturn,
      .header = [] {
        return TitledHeader("INVENTORY  by ITEM", 65,
                            "ITEM               ITEM NO.   UNITS  YEAR    DESCRIPTION               PRICE",
                            80);
      },
      .footer = NumberedFooter,
      .detail = ByItemDetail,
      .closing = ByItemClosing,
      .passes = {},
  };
  return layout;
}

// ---- ITEM_RPT2

rt::Section PricesTitle() {
  return rt::SectionBuilder()
      .At(28, "INVENTORY  with Prices").At(73, rt::FormatDate(WORK_DATE)).End()
      .At(30, "(In-House Report)").End()
      .Build();
}

rt::Section PricesHeader() {
  return rt::SectionBuilder()
      .Blank(3)
      .At(3, "ITEM / ITEM NO.           UNITS  YEAR     DESCRIPTION                  PRICE").End()
      .Repeat(1, 80, '-').End()
      .Build();
}

rt::Section PricesDetail(const Item& i) {
  return rt::SectionBuilder()
      .At(1, i.name, 28)
      .At(29, Units(i.units))
      .At(36, Year(i.year))
      .At(43, i.desc, 28)
      .At(71, Price(i.sell))
      .End()
      .At(1, i.item_no, 10)
      .At(20, "Purchased:")
      .At(32, rt::FormatDate(i.purchased))
      .At(43, i.supplier, 28)
      .At(71, Price(i.purchase))
      .End()
      .Repeat(1, 2, ' ').End()
      .Blank()
      .Build();
}

rt::Section PricesClosing(const Totals& t) {
  return rt::SectionBuilder()
      .Repeat(1, 80, '=').End()
      .Blank(2)
      .At(1, "Total Units").At(13, Units(t.units))
      .At(53, "Total Sell Price").At(69, Money(t.sell)).End()
      .At(53, "Total Purchased").At(69, Money(t.purchase)).End()
      .Blank()
      .Repeat(1, kClosingField, ' ').End()
      .Repeat(1, 80, '-').End()
      .Build();
}

const ItemLayout& WithPrices() {
  static const ItemLayout layout{
      .fields = {&vel::ITEM, &vel::UNITS, &vel::YEAR, &vel::DESC, &vel::SELL_PRICE, &vel::ITEM_NO,
                 &vel::DATE_PURCHAS, &vel::PURCH_FROM, &vel::PURCH_PRICE},
      .page_length = 51,
      .esc = rt::EscRule::kFinish,
      .title = PricesTitle,
      .header = PricesHeader,
      .footer = NumberedFooter,
      .detail = PricesDetail,
      .closing = PricesClosing,
      .passes = {},
  };
  return layout;
}

// ---- ITEM_RPT1A and ITM_RPT_T

constexpr const char* kSelectedHeadings =
    "ITEM               ITEM NO.  UNITS  YEAR      DESCRIPTION              PRICE";

rt::Section SelectedDetail(const Item& i) {
  return rt::SectionBuilder()
      .At(1, i.name, 20)
      .At(22, i.item_no, 10)
      .At(33, Units(i.units))
      .At(40, Year(i.year))
      .At(47, i.desc, 24)
      .At(71, Price(i.book))
      .End()
      .Build();
}

rt::Section SelectedClosing(const Totals&) {
  return rt::SectionBuilder().Blank().Repeat(1, kClosingField, ' ').End().Build();
}

// The name holds PASS_TEXT, capitals and small letters alike.
bool NameHoldsPassText(const Item& i) {
  const std::string wanted = rt::Capitals(Trimmed(PASS_TEXT));
  return !wanted.empty() && rt::Capitals(i.name).find(wanted) != std::string::npos;
}

bool Tagged(const Item& i) { return i.tag == "X"; }

ItemLayout Selected(int date_col, std::function<bool(const Item&)> passes) {
  return {
      .fields = {&vel::ITEM, &vel::ITEM_NO, &vel::UNITS, &vel::YEAR, &vel::DESC, &vel::BOOK_VAL},
      .page_length = 47,
      .esc = rt::EscRule::kIgnore,
      .title = CarriageReturn,
      .header = [date_col] { return TitledHeader("SELECTED ITEM  REPORT", date_col, kSelectedHeadings, 79); },
      .footer = PlainFooter,
      .detail = SelectedDetail,
      .closing = SelectedClosing,
      .passes = std::move(passes),
  };
}

}  // namespace

void ITEM_RPT1() { Run(ByItem()); }

void ITEM_RPT2() { Run(WithPrices()); }

void ITEM_RPT1A() {
  static const ItemLayout layout = Selected(65, NameHoldsPassText);
  Run(layout);
}

void ITM_RPT_T() {
  static const ItemLayout layout = [] {
    ItemLayout l = Selected(64, Tagged);
    l.fields.push_back(&vel::TAG);
    return l;
  }();
  Run(layout);
}

}  // namespace velm::rpt
