/*
 * Takes one command in a box over the caller's screen, runs it and shows the end of what it wrote.
 * DOSCMD builds the field loop and goes on to Run only when TakeFields returns true. The command
 * travels in the global PASS_TEXT, which the entry field is bound to and Run reads back. The
 * output is converted to CP437 and cut by OutputLines to the rows above the prompt.
 */
#include "shared/doscmd.h"

#include <deque>
#include <memory>
#include <string>

#include "pattern/globals.h"
#include "pattern/take_fields.h"
#include "rt/display.h"
#include "rt/field_entry.h"
#include "rt/field_loop.h"
#include "rt/field_pause.h"
#include "rt/idle.h"
#include "rt/keyboard.h"
#include "rt/process.h"
#include "shared/bbeep.h"
#include "rt/picture.h"

namespace velm {
namespace {

using rt::Attr;

constexpr uint8_t kBoxAttr = Attr(rt::kWhite, rt::kBlue);
constexpr uint8_t kBlinkAttr = Attr(rt::kWhite + 16, rt::kBlue);
constexpr uint8_t kShadowAttr = Attr(rt::kDarkGrey, rt::kBlack);
constexpr uint8_t kLineAttr = Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kOutputAttr = Attr(rt::kLightGrey, rt::kBlack);
constexpr int kCommandWidth = 40;
constexpr int kPromptCol = 40;

void Paint(const DoscmdLayout& layout) {
  rt::SetAttr(kBoxAttr);
  rt::BlankArea(6, 12, 11, 70);
  rt::DrawFrame(6, 12, 11, 70, rt::Frame::kSingle, kBoxAttr);
  rt::PaintArea(7, 71, 12, 71, kShadowAttr);
  rt::PaintArea(12, 13, 12, 71, kShadowAttr);
  rt::Show(8, 14, "Enter command :", kBoxAttr);
  rt::Show(24, layout.warning_col,
           std::string(layout.warning_lead) +
               "Enter a valid DOS Command -- Do not change directory or start another program ",
           kLineAttr);
}

// The command's output as a terminal would leave it: lines wrapped at the
// screen's width, a carriage return starting its line again, tabs to every
// eighth column, other control bytes dropped; only the last `rows` lines.
std::deque<std::string> OutputLines(std::string_view cp437, int rows) {
  // One empty line to begin with, so lines.back() is valid from the first character on.
  std::deque<std::string> lines(1);
  size_t col = 0;
  auto new_line = [&] {
    // The list may grow to one line more than `rows`: the extra one can be the empty line after a
    // final line end, which is dropped below and so costs no visible line.
    if (static_cast<int>(lines.size()) > rows) lines.pop_front();
    lines.emplace_back();
    col = 0;
  };
  for (char c : cp437) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '\n') {
      new_line();
    } else if (c == '\r') {
      col = 0;
    } else if (c == '\t') {
      // Columns count from 0 here: a tab at column 3 goes to (3 / 8 + 1) * 8 = 8, one at column 8
      // goes to 16.
      col = (col / 8 + 1) * 8;
    } else if (b >= 0x20 && b != 0x7F) {
      // Wraps only when a further character arrives, so a line of exactly the screen's width
      // followed by a line end leaves no empty line behind it.
      if (col >= static_cast<size_t>(rt::kScreenCols)) new_line();
      std::string& line = lines.back();
      // Fills the gap a tab left with blanks. After a carriage return the line is already long
      // enough, and its old characters are overwritten one by one.
      if (line.size() <= col) line.resize(col + 1, ' ');
      line[col++] = c;
    }
  }
  if (lines.back().empty() && lines.size() > 1) lines.pop_back();  // the final line end
  while (static_cast<int>(lines.size()) > rows) lines.pop_front();
  return lines;
}

// Runs the command and shows what it wrote above the press-any-key line
// until a key is pressed.
void Run(const DoscmdLayout& layout) {
  const std::string command(rt::Clipped(PASS_TEXT));
  rt::ProcessResult result;
  std::string err;
  // When the run fails, the error text takes the place of the output and passes through the same
  // line splitting.
  std::string output = rt::Runner().Run(rt::CommandLine(rt::Cp437ToUtf8(command),
                                                        rt::RunMode::kResident),
                                        &result, &err)
                           ? result.output
                           : err + "\n";
  // Opened only after the command has ended, so the command box stays up while it runs.
  rt::Window screen({.attr = kOutputAttr});
  const int rows = layout.prompt_row - 1;
  std::deque<std::string> lines = OutputLines(rt::Utf8ToCp437(output), rows);
  // Sets the lines directly above the prompt: with 23 rows and 5 lines the first goes to row 23 -
  // 5 + 1 = 19 and the last to row 23.
  int row = rows - static_cast<int>(lines.size()) + 1;
  for (const std::string& line : lines) rt::Show(row++, 1, line);
  rt::Show(layout.prompt_row, kPromptCol, " ** PRESS ANY KEY TO CONTINUE ** ");
  BBEEP();
  BBEEP();
  rt::Key key;
  rt::ReadKey(&key);
}

}  // namespace

void DOSCMD(const DoscmdLayout& layout) {
  rt::Window window({.attr = kBoxAttr, .opaque = false});
  rt::ShowCursor(false);
  rt::SetIdleOff();
  PASS_TEXT.clear();
  Paint(layout);
  rt::FieldLoop loop;
  loop.Add(std::make_unique<rt::MarkerField>());
  loop.Add(std::make_unique<rt::EntryField>(8, 29, rt::Picture::String(kCommandWidth),
                                            rt::BindText(&PASS_TEXT)));
  loop.Add(std::make_unique<rt::PauseField>(10, 29, "Press Enter to continue,  Esc to Cancel",
                                            kBlinkAttr));
  loop.Add(std::make_unique<rt::MarkerField>());
  if (TakeFields(loop)) Run(layout);
}

}  // namespace velm
