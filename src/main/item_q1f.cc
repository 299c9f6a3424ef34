/*
 * Decides which inventory items a query selects and lays out the report lines that list them.
 * ItemMatches joins two text tests by TextPasses with inclusive year and price ranges; the section
 * builders give the title, the column heads, one detail line per item and the closing count and
 * value. The pictures, parsed on first use, are the one thing kept between calls, so counting and
 * summing are left to the caller.
 */
#include "main/item_q1f.h"

#include "rt/picture.h"

namespace velm {
namespace {

std::string Clipped(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return out;
}

// The pictures of the query report, parsed once.
struct QueryPictures {
  rt::Picture four, units, price, total, time;
};

const QueryPictures& Pics() {
  static const QueryPictures pics = [] {
    QueryPictures p;
    std::string err;
    rt::ParsePicture("####", &p.four, &err);
    rt::ParsePicture("#,###", &p.units, &err);
    rt::ParsePicture("###,###.##", &p.price, &err);
    rt::ParsePicture("$##,###.##", &p.total, &err);
    rt::ParsePicture("##:##XM", &p.time, &err);
    return p;
  }();
  return pics;
}

std::string Dashes() { return std::string(103, '-'); }

}  // namespace

// Query, operator and value lose their trailing blanks and go to capitals first, so a blank query
// passes any value. > and < accept an equal text and compare by character, not by number: for the
// query "9" with >, the value "10" fails because '1' sorts below '9'. An operator outside these
// four passes too.
bool TextPasses(std::string_view query, std::string_view oper, std::string_view value) {
  std::string q = Clipped(query), op = Clipped(oper), v = Clipped(value);
  if (q.empty()) return true;
  if (op == "*") return v.find(q) != std::string::npos;
  if (op == "=") return v == q;
  if (op == ">") return v >= q;
  if (op == "<") return v <= q;
  return true;
}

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

// The columns end with the rule from Dashes: the description takes 75 to 104, and 103 dashes from
// column 2 also end at 104.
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
