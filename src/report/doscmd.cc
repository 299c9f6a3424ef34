#include "report/doscmd.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "pattern/globals.h"
#include "rt/alert.h"
#include "rt/display.h"
#include "rt/field_entry.h"
#include "rt/field_loop.h"
#include "rt/field_pause.h"
#include "rt/idle.h"
#include "rt/process.h"
#include "shared/sounds.h"

namespace velm::rpt {
namespace {

using rt::Attr;

constexpr uint8_t kBoxAttr = Attr(rt::kBlack, rt::kLightGrey);
constexpr int kCommandField = 2, kPauseField = 3;  // after the start marker

void DrawWindow() {
  rt::PaintArea(6, 12, 11, 70, kBoxAttr);
  rt::SetAttr(kBoxAttr);
  rt::BlankArea(6, 12, 11, 70);
  rt::DrawFrame(6, 12, 11, 70, rt::Frame::kSingle, kBoxAttr);
  rt::PaintArea(7, 71, 12, 71, Attr(rt::kDarkGrey, rt::kBlack));
  rt::PaintArea(12, 13, 12, 71, Attr(rt::kDarkGrey, rt::kBlack));
  rt::Show(8, 14, "Enter command :", kBoxAttr);
  rt::Show(24, 1,
           "  Enter a valid DOS Command -- Do not change directory or start another program ",
           Attr(rt::kLightGrey, rt::kBlack));
}

// The command's output, its last lines ending just above the prompt row;
// control characters show as blanks.
void ShowOutput(const std::string& output) {
  std::vector<std::string> lines(1);
  for (char c : output) {
    if (c == '\n' || lines.back().size() == 80) lines.emplace_back();
    if (c != '\n') lines.back() += static_cast<unsigned char>(c) < 32 ? ' ' : c;
  }
  if (lines.back().empty()) lines.pop_back();
  const uint8_t attr = Attr(rt::kLightGrey, rt::kBlack);
  const size_t shown = std::min<size_t>(lines.size(), 20);
  for (size_t i = 0; i < shown; ++i) {
    const int row = 21 - static_cast<int>(shown - i);
    rt::PaintArea(row, 1, row, 80, attr);
    rt::ClearArea(row, 1, row, 80);
    rt::Show(row, 1, lines[lines.size() - shown + i], attr);
  }
}

void Run() {
  const std::string line = PASS_TEXT.substr(0, PASS_TEXT.find_last_not_of(' ') + 1);
  rt::ProcessResult result;
  std::string err;
  if (!rt::Runner().Run(rt::CommandLine(line, rt::RunMode::kResident), &result, &err))
    result.output = err;
  ShowOutput(result.output);
  rt::Show(21, 40, " ** PRESS ANY KEY TO CONTINUE ** ", Attr(rt::kLightGrey, rt::kBlack));
  BBEEP();
  BBEEP();
  rt::WaitKey();
}

}  // namespace

void DOSCMD() {
  rt::Window screen({.opaque = false});
  rt::ShowCursor(false);
  rt::SetIdleOff();
  DrawWindow();
  PASS_TEXT.clear();  // not the item or customer name a table left there
  rt::FieldLoop loop;
  loop.Add(std::make_unique<rt::MarkerField>());
  loop.Add(std::make_unique<rt::EntryField>(8, 29, rt::Picture::String(40),
                                            rt::BindText(&PASS_TEXT), rt::EntryAttributes{},
                                            kBoxAttr));
  loop.Add(std::make_unique<rt::PauseField>(10, 29, "Press Enter to continue,  Esc to Cancel",
                                            Attr(rt::kBlack | 16, rt::kLightGrey)));
  loop.DisplayAll();
  loop.Start(1);
  loop.Select(kCommandField);
  for (;;) {
    rt::AlertClear();
    rt::Alert(rt::kCtrlEsc);
    rt::Alert(rt::kCtrlEnter);
    const rt::Outcome o = loop.Wait();
    if (o.kind == rt::Outcome::kReached || (o.kind == rt::Outcome::kAlerted && o.key == rt::kCtrlEsc))
      return;
    if (o.kind == rt::Outcome::kAlerted || (o.kind == rt::Outcome::kForward && o.field == kPauseField)) {
      loop.field(kCommandField).Update();
      Run();
      return;
    }
  }
}

}  // namespace velm::rpt
