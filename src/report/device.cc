#include "report/device.h"

#include "pattern/report_run.h"
#include "rt/display.h"

namespace velm::rpt {

void DEVICE() {
  static const DeviceWindowLayout layout = [] {
    DeviceWindowLayout l;
    l.window.rows = 7;
    l.window.cols = 70;
    l.window.attr = rt::Attr(rt::kBlack, rt::kLightGrey);
    l.window.frame = rt::Frame::kSingle;
    l.texts = {{3, 6, "Send Report to :"}, {3, 43, "("}, {3, 63, ")"},
               {6, 6, "Press CTRL+ENTER to"}, {6, 26, "continue"},
               {6, 46, "CTRL+ESC to cancel"}};
    l.entries = {{3, 44, "PRN"}, {3, 49, "VIEW"}, {3, 55, "TEMP.TXT"}};
    l.reread_record_in_force = false;
    l.viewer = VIEWER;
    return l;
  }();
  ChooseDevice(layout);
}

void VIEWER() { ShowViewer(150); }

}  // namespace velm::rpt
