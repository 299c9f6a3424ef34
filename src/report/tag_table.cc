/*
 * Turns a TagTable into the description the table engine runs on, with the tag toggle installed as
 * its form. Toggle and ShowLastToggle share the globals PASS_TEXT and YN_TAG: a stored toggle
 * fills them and the status row shows them. The description copies what it needs from the caller's
 * struct, but the file, key and fields stay pointers and must outlive it.
 */
#include "report/tag_table.h"

#include <string>

#include "pattern/globals.h"
#include "rt/beep.h"
#include "rt/display.h"
#include "rt/picture.h"

namespace velm::rpt {
namespace {

void ShowLastToggle() {
  rt::Show(5, 4, rt::Fit(PASS_TEXT, 25));
  // An empty YN_TAG also counts as untagged, since the search then finds nothing.
  rt::Show(5, 31, rt::Fit(YN_TAG.find_first_not_of(' ') == std::string::npos ? "UNTAGGED" : "TAGGED", 8));
}

// In the form's place, on the record READ_HIGHLIGHTED left in the buffer.
void Toggle(const TagTable& t) {
  rt::KeyedFile& f = *t.file;
  if (f.Pointer() == 0) {  // nothing to rewrite
    rt::Beep();
    return;
  }
  f.SetString(*t.tag, f.GetString(*t.tag) == "X" ? "" : "X");
  if (!f.Put()) {
    rt::Beep();
    return;
  }
  PASS_TEXT = f.GetString(*t.name);
  YN_TAG = f.GetString(*t.tag);
}

}  // namespace

TableDef DescribeTagTable(const TagTable& t) {
  TableDef d;
  d.file = t.file;
  d.key = t.key;
  d.window = {.rows = 24, .cols = 47, .row = 2, .col = 20, .attr = t.window_attr,
              .frame = rt::Frame::kDouble};
  d.paint = [title = t.title, key_attr = t.key_attr, more = t.paint_more] {
    rt::Show(2, 2, title);
    rt::Show(2, 27, "Enter", key_attr);
    rt::Show(2, 32, " to Tag/UnTag  ");
    rt::Show(22, 16, "F7", key_attr);
    rt::Show(22, 19, "to print report");
    // Calling an empty std::function throws, so the optional painter is tested first.
    if (more) more();
  };
  d.top = 7;
  d.left = 4;
  d.page_rows = 14;
  d.row_width = t.row_width;
  d.bar_attr = t.bar_attr;
  d.locator = t.locator;
  d.idle = IdlePolicy::kOff;
  d.keys = {{rt::F(7), Linked(t.prints)}, {rt::F(1), Linked(&ReportLinks::HLP_TAGRPT)}};
  d.row_from_record = t.row_from_record;
  d.prepare = [] { PASS_TEXT.clear(); };
  d.pass_displays = ShowLastToggle;
  d.form = [t] { Toggle(t); };
  d.form_in_place = true;
  return d;
}

}  // namespace velm::rpt
