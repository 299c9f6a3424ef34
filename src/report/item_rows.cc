#include "report/item_rows.h"

#include "rt/picture.h"

namespace velm::rpt {

std::string ItemYear(int64_t year) {
  static const rt::Picture pic = [] {
    rt::Picture p;
    rt::ParsePicture("####", &p, nullptr);
    return p;
  }();
  return rt::FormatNumber(pic, year, 0);
}

rt::WindowSpec ItemTableWindow(int cols) {
  return {.rows = 24, .cols = cols, .row = 2, .col = 20, .attr = kItemBoxAttr, .frame = rt::Frame::kDouble};
}

}  // namespace velm::rpt
