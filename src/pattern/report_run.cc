/*
 * Runs reports and the dialogues around them, the choice of device and the viewer. ChooseDevice
 * leaves its result in RPT_DEVICE, and the settings RunReport hands to the frame point at that
 * same variable, so a choice made before the run reaches it. For viewing, the frame calls back
 * into the program's own viewer or ShowViewer, which finds the report's file through
 * ReportDevices. Two file-wide pointers hold the installed devices and viewer, with null meaning
 * the built-in ones.
 */
#include "pattern/report_run.h"

#include "data/layouts.h"
#include "pattern/control_record.h"
#include "pattern/globals.h"
#include "pattern/viewer.h"
#include "rt/alert.h"
#include "rt/beep.h"
#include "rt/clock.h"
#include "rt/display.h"
#include "rt/idle.h"
#include "rt/keyboard.h"
#include "rt/picture.h"
#include "rt/settings.h"
#include "rt/stop_box.h"
#include "rt/tools.h"

namespace velm {
namespace {

constexpr int64_t kViewerMemoryNeeded = 61500;
const rt::Picture& kBytesPicture = rt::FixedPicture("##,###,###");

rt::ReportOutput* installed_devices = nullptr;
void (*program_viewer)() = nullptr;

void DrawLoadingScreen() {
  const uint8_t band = rt::Attr(rt::kWhite | 16, rt::kBlack);
  rt::PaintArea(10, 3, 11, 80, band);
  rt::Show(10, 11, "L O A D I N G    V I E W E R      O N E    M O M E N T ", band);
  rt::Show(10, 66, ". . .", band);
  rt::Show(25, 2, "Press");
  rt::Show(25, 8, "ESC");
  rt::Show(25, 12, "to return     Use arrows");
  rt::Show(25, 37, "\x18\x19");
  rt::Show(25, 40, "\x1B\x1A");
  rt::Show(25, 43, "and");
  rt::Show(25, 47, "PG_UP PG_DN");
  rt::Show(25, 59, "keys to scroll report");
}

// A window in a double-line frame at a fixed place.
rt::WindowSpec FramedBox(int rows, int cols, int row, int col, uint8_t attr) {
  rt::WindowSpec spec;
  spec.rows = rows;
  spec.cols = cols;
  spec.row = row;
  spec.col = col;
  spec.attr = attr;
  spec.frame = rt::Frame::kDouble;
  return spec;
}

void WarnLowMemory(int64_t free_bytes) {
  rt::Window w(FramedBox(5, 54, 9, 14, rt::Attr(rt::kBlack, rt::kRed)));
  rt::Show(3, 11, "INSUFFECIENT MEMORY");
  rt::Show(3, 32, rt::FormatNumber(kBytesPicture, free_bytes, 0));
  rt::Beep();
  rt::Beep();
  rt::WaitKey();
}

}  // namespace

rt::ReportOutput& ReportDevices() {
  static rt::ReportOutput devices("", [](std::string_view job, std::string* err) {
    // The setting is looked up inside the callback, so at each print job and not once when the
    // static devices are built.
    return rt::ShellPrintJob(rt::Setting("VELM_PRINTER", "lp"))(job, err);
  });
  return installed_devices ? *installed_devices : devices;
}

void InstallReportDevices(rt::ReportOutput* devices) { installed_devices = devices; }

void SetReportViewer(void (*viewer)()) { program_viewer = viewer; }

rt::ReportSettings ReportSettingsOfProgram() {
  rt::ReportSettings s;
  s.output = &ReportDevices();
  // Addresses, not copies: device, page and line stay shared with the code that uses these
  // globals.
  s.device = &RPT_DEVICE;
  s.page = &RPT_PAGE;
  s.line = &RPT_LINE;
  // program_viewer is tested when the viewer is called, so a viewer set after these settings were
  // made still counts.
  s.viewer = [] { program_viewer ? program_viewer() : ShowViewer(250); };
  return s;
}

rt::ReportEnd RunReport(rt::ReportSpec spec, rt::ReportInstance& instance) {
  rt::ReportFrame frame(ReportSettingsOfProgram(), std::move(spec));
  rt::ReportEnd end = frame.Run(instance);
  if (end == rt::ReportEnd::kFailed) ShowReportError(frame.error());
  return end;
}

void ShowReportError(const std::string& message) {
  std::vector<std::string> lines = rt::WrapText(message, 62);
  // Five rows beyond the text hold the frame, the gaps and the prompt: 3 lines give 8 rows, with
  // text on rows 2 to 4 and the prompt on row 7.
  const int rows = static_cast<int>(lines.size()) + 5;
  rt::Window w(FramedBox(rows, 68, 8, 7, rt::Attr(rt::kWhite, rt::kRed)));
  rt::ShowCursor(false);
  for (size_t i = 0; i < lines.size(); ++i) rt::Show(static_cast<int>(i) + 2, 4, lines[i]);
  rt::Show(rows - 1, 4, "Press any key");
  rt::WaitKey();
}

void ShowViewer(int pause_hundredths) {
  rt::WindowSpec spec;
  spec.attr = rt::Attr(rt::kWhite, rt::kBlack);
  rt::Window screen(spec);
  rt::ShowCursor(false);
  DrawLoadingScreen();
  rt::Beep(200, 8);
  rt::SystemClock().SleepMs(pause_hundredths * 10);
  // Too little memory only brings up the warning; after the key press the viewer is called all the
  // same.
  if (int64_t free_bytes = rt::FreeMemoryBytes(); free_bytes < kViewerMemoryNeeded) {
    WarnLowMemory(free_bytes);
  }
  // An outside viewer when the settings name one, else our own.
  const std::string command = rt::Setting("VELM_VIEWER", "");
  const std::string view = ReportDevices().PathOf(rt::DeviceKind::kView);
  std::string err;
  if (!(command.empty() ? ViewReport(view, &err) : rt::ShowInViewer(command, view, &err))) {
    ShowReportError(err);
  }
  screen.Reopen();
  rt::ShowCursor(false);
  DrawLoadingScreen();
  rt::Present();
}

void ChooseDevice(const DeviceWindowLayout& layout) {
  rt::Window w(layout.window);
  rt::ShowCursor(false);
  rt::SetIdleOff();
  // A missing record 3 is said, and the choice starts on no default.
  std::string choice = ReadControlRecord(3) ? data::VELM_CTL.GetString(data::ctl::DEVICE) : "";
  // The field edits a text of exactly the size of DEVICE, so a shorter or empty default is padded
  // with blanks.
  choice.resize(static_cast<size_t>(data::ctl::DEVICE.size), ' ');
  for (const auto& t : layout.texts) rt::Show(t.row, t.col, t.text);
  rt::ChoiceColours colours{layout.window.attr, rt::Attr(rt::kWhite, rt::kBlack)};
  ShownChoice<rt::MenuField> field(layout.entries, rt::BindText(&choice), colours,
                                   rt::BindText(&choice), layout.value);
  field.Display();
  for (;;) {
    // Set again on each turn, because the viewer run by Ctrl+V may leave other keys alerted.
    rt::AlertClear();
    rt::Alert(rt::kCtrlEsc);
    rt::Alert(rt::Ctrl('V'));
    rt::Ending e = field.Run();
    if (e.kind == rt::Ending::kAlerted && e.key == rt::Ctrl('V')) {
      layout.viewer();
      continue;
    }
    // Only a forward ending stores the choice; any other ending leaves RPT_DEVICE as it was.
    if (e.kind == rt::Ending::kForward) {
      RPT_DEVICE = rt::Clipped(choice);
      if (layout.reread_record_in_force) data::VELM_CTL.Get(CTL_REC_NO);
    }
    return;
  }
}

}  // namespace velm
