/*
 * Builds the key-status line and paints it from the idle procedure. KEY_STATUS is shared: KEYSTAT_
 * refreshes it while the program waits, and KeyStatusText hands the same text to tables and forms.
 */
#include "pattern/keystat.h"

#include "pattern/globals.h"
#include "rt/clock.h"
#include "rt/display.h"
#include "rt/idle.h"
#include "rt/keyboard.h"
#include "rt/tools.h"

namespace velm {
namespace {

constexpr int kStatusWidth = 20;
constexpr int kTicksPerSecond = 18;

std::string Pad4(const std::string& text) { return (text + "    ").substr(0, 4); }

void BuildStatus() {
  INS_TEXT = rt::INSTATE() ? "INS" : "OVR";
  NUM_TEXT = rt::GETNUM() ? "NUM" : "";
  CAPS_TEXT = rt::GETCAPS() ? "CAPS" : "";
  SCRL_TEXT = rt::GETSCROLL() ? "SCRL" : "";
  WORK_TIME = rt::ProgramNow().time;
  // Four parts of one blank and four characters make exactly kStatusWidth, 20; an state that is
  // off leaves its four blank.
  KEY_STATUS = " " + Pad4(INS_TEXT) + " " + Pad4(NUM_TEXT) + " " + Pad4(CAPS_TEXT) + " " +
               Pad4(SCRL_TEXT);
  // The line is cleared while the user types ahead.
  if (rt::KeyWaiting()) KEY_STATUS.assign(kStatusWidth, ' ');
}

}  // namespace

void KEYSTAT_() {
  // Positions start from 1, so 0 means that none was named yet.
  if (STATUS_ROW < 1) STATUS_ROW = 3;
  if (STATUS_COL < 1) STATUS_COL = 60;
  BuildStatus();
  // In the colours already there, so the line matches whatever is on top.
  const rt::ScreenBuffer& screen = rt::Screen();
  for (int i = 0; i < kStatusWidth; ++i) {
    const rt::Cell cell = screen.at(STATUS_ROW, STATUS_COL + i);
    rt::ShowAbs(STATUS_ROW, STATUS_COL + i, KEY_STATUS.substr(i, 1), cell.attr);
  }
}

void NameKeystat(int row, int col) {
  STATUS_ROW = static_cast<int16_t>(row);
  STATUS_COL = static_cast<int16_t>(col);
  rt::SetIdle(KEYSTAT_, kTicksPerSecond);
}

const std::string& KeyStatusText() {
  // The size differs from 20 only until the first build.
  if (KEY_STATUS.size() != kStatusWidth) BuildStatus();
  return KEY_STATUS;
}

}  // namespace velm
