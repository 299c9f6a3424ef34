// Invoice records as the tests add them to INVOICE: the total is units times
// the price and the balance what the amount paid leaves of it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/layouts.h"

namespace velm_test {

struct Invoice {
  int64_t no = 0;
  std::string sold_to = "", item = "", item_no = "";
  int units = 0;
  int64_t price = 0, paid = 0;  // cents
  int32_t date_paid = 0;
  std::string comment2 = "";
  std::string stat = "";
  int32_t date_sold = 0;
};

// Adds `v` on a cleared buffer; its position.
inline int64_t AddInvoice(const Invoice& v) {
  using namespace data::inv;
  rt::KeyedFile& f = data::INVOICE;
  f.Clear();
  f.SetNumber(INV_NO, v.no);
  f.SetString(SOLD_TO, v.sold_to);
  f.SetString(ITEM, v.item);
  f.SetString(ITEM_NO, v.item_no);
  f.SetNumber(UNITS_SOLD, v.units);
  f.SetNumber(SOLD_PRICE, v.price);
  f.SetNumber(INV_TOTAL, v.units * v.price);
  f.SetNumber(PAID_AMT, v.paid);
  f.SetNumber(BALANCE, v.units * v.price - v.paid);
  f.SetNumber(DATE_PAID, v.date_paid);
  f.SetString(COMMENT2, v.comment2);
  f.SetString(STAT, v.stat);
  f.SetNumber(DATE_SOLD, v.date_sold);
  EXPECT_TRUE(f.Add()) << f.error_text();
  return f.Pointer();
}

}  // namespace velm_test
