// ItemFileTest: the report program over a small inventory in its own data
// folder (the three items of the reading notes' fixture), the report device
// TEMP.TXT, a fixed title and report date, and a reader of the item lines
// the last report printed.
#pragma once

#include <string>
#include <vector>

#include "data/layouts.h"
#include "fixtures/report/compare.h"
#include "pattern/globals.h"
#include "rt/date.h"
#include "rt/keyboard.h"
#include "support/report_fixture.h"

namespace velm_test {

class ItemFileTest : public ReportProgramTest {
 public:
  struct Item {
    std::string name, tag;
    int64_t year;
    std::string item_no, desc;
    int16_t units;
    int64_t sell, book, purchase;  // cents
    int32_t purchased;
    std::string supplier, memo;
  };

  ItemFileTest() {
    EXPECT_TRUE(data::VELMS.Create(true)) << data::VELMS.error_text();
    velm::RPT_DEVICE = "TEMP.TXT";
    velm::RPT_TITLE = "NORTHFIELD TRADING";
    velm::WORK_DATE = rt::StandardDate(2025, 3, 7);
    velm::PASS_TEXT.clear();
    velm::PARTIAL_NAME.clear();
    velm::YN_TAG.clear();
    velm::ACTION = velm::kNoAction;
    rt::SetLastKey(rt::kEnter);  // the key that chose the menu entry
  }

  static int64_t Add(const Item& i) {
    namespace vel = data::vel;
    rt::KeyedFile& v = data::VELMS;
    v.Clear();
    v.SetString(vel::ITEM, i.name);
    v.SetString(vel::TAG, i.tag);
    v.SetNumber(vel::YEAR, i.year);
    v.SetString(vel::ITEM_NO, i.item_no);
    v.SetString(vel::DESC, i.desc);
    v.SetNumber(vel::UNITS, i.units);
    v.SetNumber(vel::SELL_PRICE, i.sell);
    v.SetNumber(vel::BOOK_VAL, i.book);
    v.SetNumber(vel::PURCH_PRICE, i.purchase);
    v.SetNumber(vel::DATE_PURCHAS, i.purchased);
    v.SetString(vel::PURCH_FROM, i.supplier);
    v.Memo().SetLine(0, i.memo);
    EXPECT_TRUE(v.Add()) << v.error_text();
    return v.Pointer();
  }

  // The three items, in record order: the denarius (tag blank), the medal
  // ("X"), the dollar ("H").
  static void AddThreeItems() {
    Add({"Ancient Roman Denarius Coin", " ", 1999, "ARD-0001", "Silver denarius", 2, 125000, 90000,
         70000, rt::StandardDate(2024, 1, 10), "Harbor Coin Exchange", "Found in a hoard"});
    Add({"bronze medal", "X", 1960, "BM-7", "Olympic bronze", 1, 1200, 800, 500,
         rt::StandardDate(2023, 11, 20), "Estate sale", "Ribbon missing"});
    Add({"Silver Dollar", "H", 1921, "SD-1921", "Banner silver dollar, very fine condition", 3, 4550,
         3000, 2500, rt::StandardDate(2024, 3, 5), "Harbor Coin Exchange", "Toned"});
  }

  // `n` lots "Lot 01 of the estate sale" ..., numbered as their fixtures.
  static void AddLots(int n) {
    for (int i = 1; i <= n; ++i) {
      const std::string no = (i < 10 ? "0" : "") + std::to_string(i);
      Add({"Lot " + no + " of the estate sale", " ", 1900 + i, "L-" + std::to_string(i),
           "Lot number " + std::to_string(i), static_cast<int16_t>(i % 5), 100 * i, 50 * i, 25 * i,
           rt::StandardDate(2024, 1 + i % 12, 1 + i % 28), "Estate sale", ""});
    }
  }

  static void ClearItems() {
    rt::KeyedFile& v = data::VELMS;
    while (v.Records() > 0) {
      v.SetRecordOrder();
      if (!v.Next() || !v.Delete()) FAIL() << v.error_text();
    }
  }

  // The item names (their first 20 characters, blanks dropped) of the
  // selected-item report in TEMP.TXT.
  static std::vector<std::string> Listed() {
    std::vector<std::string> names;
    bool in_rows = false;
    for (const std::string& line : report_fixture::Lines(Contents("TEMP.TXT"))) {
      if (line.starts_with("-----")) {
        in_rows = true;
      } else if (in_rows && (line.empty() || line == "\\r")) {
        in_rows = false;
      } else if (in_rows) {
        std::string name = line.substr(0, 20);
        names.push_back(name.substr(0, name.find_last_not_of(' ') + 1));
      }
    }
    return names;
  }

  static std::string StoredTag(int64_t pos) {
    data::VELMS.Get(pos);
    return data::VELMS.GetString(data::vel::TAG);
  }
};

}  // namespace velm_test
