/*
 * Puts together the memo help page in two versions from shared constant tables. PageLines joins
 * the common key list, the optional line and word moves, the paragraphs and one of two Esc lines.
 * HLP_MEMO and ReportMemoHelp then pass the result, with the same panel and the same key frame, to
 * RunHelpPage.
 */
#include "shared/hlp_memo.h"

#include <iterator>
#include <vector>

#include "pattern/help_page.h"
#include "rt/display.h"

namespace velm {
namespace {

constexpr HelpPanel kMemoPanels[] = {{1, 4, 25, 77, kHelpBlue}};
constexpr HelpLine kMemoLines[] = {
    {1, 6, "On-line Help"},
    {1, 0, "MEMOS"},
    {4, 8, "~Alt+K~"},
    {4, 18, "Mark a block of text"},
    {4, 40, "~Ctrl+Enter~"},
    {4, 52, "Save memo"},
    {5, 8, "~Alt+M~"},
    {5, 18, "Move a block of text"},
    {5, 40, "~Ctrl+Esc~"},
    {5, 52, "Cancel changes and exit"},
    {6, 8, "~Alt+C~"},
    {6, 18, "Copy a block of text"},
    {6, 40, "~PgDn~"},
    {6, 52, "page forward through memo"},
    {7, 8, "~Alt+D~"},
    {7, 18, "Delete block of text"},
    {7, 40, "~PgUp~"},
    {7, 52, "page backward thru memo"},
    {8, 8, "~F4~"},
    {8, 18, "Insert today's date"},
    {8, 40, "~Ctrl+PgDn~"},
    {8, 52, "Goto end of memo"},
    {9, 8, "~Up~, ~Down~"},
    {9, 18, "Move up/down one line"},
    {9, 40, "~Ctrl+PgUp~"},
    {9, 52, "Goto beginning of memo"},
};
// The main program's page also names the line-end and word moves.
constexpr HelpLine kLineAndWordMoves[] = {
    {10, 8, "~Home~"},
    {10, 18, "Move to begin of line"},
    {10, 40, "~Ctrl+Left~"},
    {10, 52, "Move left one word"},
    {11, 8, "~End~"},
    {11, 18, "Move to end of line"},
    {11, 40, "~Ctrl+Right~"},
    {11, 52, "Move right one word"},
};
// These begin at row 14, below the key frame that ends at row 12, so they keep their place whether
// or not rows 10 and 11 are filled.
constexpr HelpLine kMemoParagraphs[] = {
    {14, 6, "Marking a block:  press ~Alt+K~ to start marking, then use the arrow"},
    {15, 8, "keys to mark characters or lines; the marked text shows highlighted."},
    {16, 8, "Press ~Alt+K~ again to end the marking."},
    {18, 6, "Moving/Copying a block:  mark the block, move the cursor to the new"},
    {19, 8, "place, then press ~Alt+M~ to move the block or ~Alt+C~ to copy it."},
    {21, 6, "Deleting a block:  mark the block, then press ~Alt+D~ to erase it."}};
constexpr HelpLine kEscBlinking{25, 0, "Press ^~Esc~^ to return"};
constexpr HelpLine kEscYellow{25, 0, "Press ~Esc~ to return"};

std::vector<HelpLine> PageLines(bool main_program) {
  std::vector<HelpLine> lines(std::begin(kMemoLines), std::end(kMemoLines));
  // Each line carries its own row, so leaving these out moves nothing: the report program's page
  // just has rows 10 and 11 empty inside the frame.
  if (main_program) lines.insert(lines.end(), std::begin(kLineAndWordMoves), std::end(kLineAndWordMoves));
  lines.insert(lines.end(), std::begin(kMemoParagraphs), std::end(kMemoParagraphs));
  lines.push_back(main_program ? kEscBlinking : kEscYellow);
  return lines;
}


// The page's key list stands in a frame.
void DrawMemoKeyFrame() { rt::DrawFrame(3, 6, 12, 77, rt::Frame::kSingle, kHelpBlue); }

}  // namespace

void HLP_MEMO() {
  // Static, so the joined table is built on the first call only and stays alive while the page is
  // shown.
  static const std::vector<HelpLine> lines = PageLines(true);
  // Filled by position, so the order must follow the members of the page description; the nullptr
  // holds the place of the member that ReportMemoHelp leaves at its default.
  RunHelpPage({kMemoPanels, lines, nullptr, DrawMemoKeyFrame});
}

void ReportMemoHelp() {
  static const std::vector<HelpLine> lines = PageLines(false);
  RunHelpPage({.panels = kMemoPanels, .lines = lines, .draw_extra = DrawMemoKeyFrame, .up_beeps = true});
}

}  // namespace velm
