// The report run both programs share: the device choice window, the viewer
// call between its loading screens, the devices of this run and the frame
// settings every report runs with (RPT_DEVICE, RPT_PAGE and RPT_LINE live in
// globals.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pattern/shown_choice.h"
#include "rt/display.h"
#include "rt/report_device.h"
#include "rt/report_engine.h"
#include "rt/screen.h"

namespace velm {

// What the two programs' device windows and viewers differ in.
struct DeviceWindowLayout {
  rt::WindowSpec window;
  struct Text {
    int row, col;
    const char* text;
  };
  std::vector<Text> texts;
  std::vector<rt::ChoiceEntry> entries;
  ValuePlace value;  // where the choice shows its value; width 0: nowhere
  bool reread_record_in_force;  // main program: the record in force; else record 3 stays
  std::function<void()> viewer;  // Ctrl+V
};
// The device choice and the viewer call that both programs' copies run.
// The viewer call shows VIEW between its loading screens in the outside
// viewer command of setting VELM_VIEWER or, when none is set, in ViewReport.
void ChooseDevice(const DeviceWindowLayout& layout);
void ShowViewer(int pause_hundredths);

// The devices of this run: files in the current folder, the printer through
// the print command (setting VELM_PRINTER, default `lp`).
rt::ReportOutput& ReportDevices();
// Puts other devices in force (tests); nullptr puts the program's back.
void InstallReportDevices(rt::ReportOutput* devices);
// The viewer the frame runs after a report to VIEW: the program's own
// VIEWER, set at start; until then the loading screens with a 2.5 s pause.
void SetReportViewer(void (*viewer)());
// The frame settings of this program's reports.
rt::ReportSettings ReportSettingsOfProgram();
// Runs a report through the frame; a device failure's message is shown
// until a key is pressed.
rt::ReportEnd RunReport(rt::ReportSpec spec, rt::ReportInstance& instance);
// The message window of a failed report.
void ShowReportError(const std::string& message);

}  // namespace velm
