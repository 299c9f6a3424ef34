/*
 * Describes the main program's device window once, on the first call, and passes it to
 * ChooseDevice at each call.
 */
#include "main/menu/device.h"

#include "pattern/report_run.h"
#include "rt/display.h"

namespace velm {

void DEVICE() {
  static const DeviceWindowLayout layout = [] {
    DeviceWindowLayout l;
    l.window.rows = 15;
    l.window.cols = 68;
    l.window.attr = rt::Attr(rt::kBlack, rt::kLightGrey);
    l.texts = {{4, 8, "Send Report to :"}, {4, 38, "("}, {4, 58, ")"},
               {7, 8, "CTRL_ENTER "},     {7, 19, "to continue  "},
               {7, 42, "CTRL_ESC"},        {7, 51, "to cancel "}};
    // The names stand between the parentheses above: TEMP.TXT fills columns 50 to 57 and the
    // closing one is at 58.
    l.entries = {{4, 39, "PRN"}, {4, 44, "VIEW"}, {4, 50, "TEMP.TXT"}};
    l.value = {.row = 4, .col = 24, .width = 12};
    l.reread_record_in_force = true;
    l.viewer = VIEWER;
    return l;
  }();
  ChooseDevice(layout);
}

void VIEWER() { ShowViewer(250); }

}  // namespace velm
