/*
 * Shows the help screens, each described by constant tables of coloured panels and marked text
 * lines. An HLP_ function passes its tables to RunPage, which opens a window, draws, and then
 * handles keys until one closes the page. F1 calls the next page's function from inside that loop,
 * so pages stack and closing one goes back to the page it was opened from. Texts that depend on
 * data are added by a page's draw_extra callback after the fixed lines. The one shared state is
 * the maintenance gate, which must be set before Ctrl+F10 can open anything.
 */
#include "main/help.h"

#include <span>
#include <string>
#include <string_view>

#include "main/globals.h"
#include "main/main_menu.h"
#include "rt/beep.h"
#include "rt/display.h"
#include "rt/idle.h"
#include "rt/picture.h"

namespace velm {
namespace {

using rt::Attr;

constexpr uint8_t kGrey = Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kBlue = Attr(rt::kWhite, rt::kBlue);

// While this is null, RunPage ignores Ctrl+F10 on a page that would open the gate, without a beep.
void (*maintenance_gate)() = nullptr;

// A rectangle the page paints in its colours before its texts.
struct Panel {
  int top, left, bottom, right;
  uint8_t attr;
};

// A line of text at a screen position (column 0: centred in 80). Text
// between '~' marks is a key name, shown in yellow; between '^' marks it
// blinks. Texts take the colours of the panel under them.
struct Line {
  int row, col;
  std::string_view text;
};

struct Page {
  // The spans point into the constant arrays below, so a page copies no text; an array built
  // inside a function would have to outlive RunPage.
  std::span<const Panel> panels;
  std::span<const Line> lines;
  void (*next)();          // F1; none: F1 beeps
  void (*draw_extra)();    // texts built from data, redrawn after the gate
  bool opens_maintenance;  // Ctrl+F10 opens the maintenance gate
};

// Writes one character at a time because each may need its own colour. The marks switch a style on
// and off and take no column; since the switches are local, a mark left open ends with its text
// and does not run into the next line.
void ShowMarked(int row, int col, std::string_view text) {
  if (col == 0) {
    int visible = 0;
    for (char c : text) visible += (c != '~' && c != '^');
    // Marks must not count, or the text would sit too far left: "Press ~Esc~ to return" has 19
    // visible characters, so it starts at (80 - 19) / 2 + 1 = 31.
    col = (80 - visible) / 2 + 1;
  }
  bool key = false, blink = false;
  for (char c : text) {
    if (c == '~' || c == '^') {
      // Each mark flips its own flag, so the two can nest: in ^~Esc~^ both are on and the name is
      // yellow and blinking.
      bool& mark = c == '~' ? key : blink;
      mark = !mark;
      continue;
    }
    // The colour is read from the cell about to be written, which is why Draw must paint the
    // panels before any line. A key name changes only the foreground and keeps the panel's
    // background.
    uint8_t base = rt::AttrAt(row, col);
    uint8_t attr = key ? Attr(rt::kYellow, rt::AttrBg(base)) : base;
    if (blink) attr |= 0x80;
    rt::Show(row, col++, std::string_view(&c, 1), attr);
  }
}

// Order matters: a later panel covers an earlier one, as the blue bars do on the grey block, and
// texts come after the panels because BlankArea would wipe them. The whole page can be drawn again
// at any time, which RunPage relies on after the gate.
void Draw(const Page& page) {
  for (const Panel& p : page.panels) {
    rt::SetAttr(p.attr);
    rt::BlankArea(p.top, p.left, p.bottom, p.right);
  }
  for (const Line& l : page.lines) ShowMarked(l.row, l.col, l.text);
  if (page.draw_extra) page.draw_extra();
}

// Opens the page over the whole screen, keeping what it does not paint, and
// waits on its keys until one closes it.
void RunPage(const Page& page) {
  // Not opaque, so cells outside the panels keep showing the screen underneath; the window lives
  // until this function returns.
  rt::Window screen({.opaque = false});
  rt::ShowCursor(false);
  Draw(page);
  for (;;) {
    rt::Key key = rt::WaitKey();
    switch (key) {
      case rt::kEsc:
      case rt::kCtrlEsc:
      case rt::kEnter:
      case rt::kCtrlEnter:
        return;
      // Up is swallowed: it neither closes the page nor beeps.
      case rt::kUp:
        break;
      case rt::F(1):
        // The call returns when the next page is closed, and this page then waits for keys again
        // without being redrawn. From page 1 to page 5 that makes five nested RunPage calls, so
        // five presses of Esc leave the help.
        if (page.next)
          page.next();
        else
          rt::Beep();
        break;
      case rt::CtrlF(10):
        if (!page.opens_maintenance) {
          rt::Beep();
        } else if (maintenance_gate) {
          ActionGuard keep_action;
          maintenance_gate();
          // Draws everything again, including draw_extra, so the data texts are built afresh.
          Draw(page);
        }
        break;
      default:
        rt::Beep();
    }
  }
}

// ---- The general help, pages 1 to 5 (rows 5 to 23) ----

constexpr Panel kGeneralPanels[] = {
    {5, 1, 23, 80, kGrey}, {5, 1, 5, 80, kBlue}, {23, 1, 23, 80, kBlue}};
// Only page 1 paints the block in rows 1 to 3. Pages 2 to 5 start at row 5 and leave it alone, so
// it stays in view when they open over page 1.
constexpr Panel kPage1Panels[] = {
    {1, 25, 3, 57, kGrey}, {5, 1, 23, 80, kGrey}, {5, 1, 5, 80, kBlue}, {23, 1, 23, 80, kBlue}};

// Rows 5 and 23 fall on the blue bars and the rest on grey. The page number is typed into the
// text, so adding a page means changing the "/5" in each general page as well as the chain of HLP_
// functions.
constexpr Line kPage1[] = {
    {5, 3, "On-line Help"},
    {5, 73, "PG 1/5"},
    {8, 4, "Inventory Table. Edit inventory.  View total inventory, inventory value."},
    {9, 21, "Query inventory.  View or print query results."},
    {11, 4, "Invoice Table... Edit invoices.  View invoice balance, total open."},
    {13, 4, "Contacts Table.. Edit contacts.  Auto-dial contact or customer."},
    {14, 21, "View invoices for a customer."},
    {16, 4, "Reports Menu.... Load reports module.  Print inventory, contact listing,"},
    {17, 21, "invoices, correspondence, etc."},
    {19, 4, "Utilities Menu.. File backup (pack, compress, and archive).  Execute DOS"},
    {20, 21, "command.  Set system date and time.  Configure modem."},
    {21, 21, "Change report output device."},
    {23, 3, "~F1~ for more help"},
    {23, 60, "Press ~Esc~ to return"}};

constexpr Line kPage2[] = {
    {5, 3, "On-line Help continued"},
    {5, 73, "PG 2/5"},
    {7, 4, "Notes Table.... View or edit notes.  Record global comments and other notes"},
    {8, 20, "Query notes.  Print all or selected notes."},
    {10, 4, "Exit........... Return to DOS"},
    {13, 4, "COMMENT LINE - Every screen carries helpful comments on its bottom line."},
    {14, 4, "Action keys are highlighted in yellow.  Many screens give more help"},
    {15, 4, "when you press ~F1~."},
    {17, 4, "Some comment line conventions:"},
    {18, 6, "\"~Ctrl+Enter~\"   translates to Press Ctrl+Enter key to save"},
    {19, 6, "\"~Ctrl_Esc~\"     translates to Press Ctrl+Esc key to cancel"},
    {20, 6, "\"~F1~ = Help\"    translates to Press Press F1 key for Help"},
    {21, 6, "\"~F5~ for Dial\"  translates to Press F5 key to dial"},
    {23, 3, "~F1~ for more help"},
    {23, 60, "Press ~Esc~ to return"}};

constexpr Line kPage3[] = {
    {5, 3, "On-line Help continued"},
    {5, 73, "PG 3/5"},
    {8, 4, "All tables and edit forms use the following keys, whether or not the"},
    {9, 4, "comment line names them:  ~Up~ and ~Down~ (previous, next), ~F1~ (help),"},
    {10, 4, "~Esc~ (cancel/exit), ~Enter~, ~Ctrl+Enter~ and ~Ctrl_esc~ (cancel/exit)."},
    {11, 4, "Some keys mean slightly different things in tables and in edit forms"},
    {12, 4, "(see next page)."},
    {18, 4, "KEY STATUS - Tables and Edit forms display the current key status"},
    {19, 4, "(insert/overstrike, number lock, caps lock, and scroll lock) centered"},
    {20, 4, "on last the row of the screen."},
    {23, 3, "~F1~ for more help"},
    {23, 60, "Press ~Esc~ to return"}};

// A three-column table: form use at column 2, key at 40, table use at 52. Rows 10, 13 and 14 carry
// on the text of the row above and have no key. A text at column 2 must stay within 38 characters,
// or the key written after it would overwrite its end.
constexpr Line kPage4[] = {{5, 3, "On-line Help continued"},
                           {5, 73, "PG 4/5"},
                           {7, 2, "Use in Edit Form"},
                           {7, 40, "KEY"},
                           {7, 52, "Use in Scrolling Table"},
                           {8, 2, "complete a field"},
                           {8, 40, "~Enter~"},
                           {8, 52, "edit a record"},
                           {9, 2, "cancel changes in current field &"},
                           {9, 40, "~Esc~"},
                           {9, 52, "return to previous screen"},
                           {10, 2, "move to previous field"},
                           {11, 2, "save changes"},
                           {11, 40, "~Ctrl+Enter~"},
                           {11, 52, "edit a record"},
                           {12, 2, "cancel all changes (once saved with"},
                           {12, 40, "~Ctrl+Esc~"},
                           {12, 52, "return to previous screen"},
                           {13, 2, "Ctrl+Enter, Ctrl+Esc will not"},
                           {14, 2, "undo)"},
                           {15, 2, "move to previous/next field"},
                           {15, 40, "~Up~, ~Down~"},
                           {15, 52, "move to previous/next record"},
                           {16, 2, "shift from insert to overstrike"},
                           {16, 40, "~Ins~"},
                           {16, 52, "add a record"},
                           {17, 2, "delete a character"},
                           {17, 40, "~Del~"},
                           {17, 52, "delete a record *caution*"},
                           {18, 2, "delete one character to the left"},
                           {18, 40, "~Backspace~"},
                           {18, 52, "no action"},
                           {19, 2, "no action"},
                           {19, 40, "~Ctrl+PgUp~"},
                           {19, 52, "move to first record"},
                           {20, 2, "no action"},
                           {20, 40, "~Ctrl+PgDn~"},
                           {20, 52, "move to last record"},
                           {21, 2, "delete to end of field"},
                           {21, 40, "~Ctrl+End~"},
                           {21, 52, "no action"},
                           {23, 3, "~F1~ for more help"},
                           {23, 60, "Press ~Esc~ to return"}};

// Rows 8 and 12 come from DrawPage5Extra, because they begin with the title; rows 9 and 13 finish
// those sentences, so the two places must be edited together.
constexpr Line kPage5[] = {
    {5, 3, "On-line Help continued"},
    {5, 73, "PG 5/5"},
    {9, 4, "are inactive as are their associated function keys (in yellow)."},
    {10, 4, "Only one screen or form is active at a time."},
    {13, 4, "blanks the video screen after twenty minutes of keyboard inactivity."},
    {14, 4, "When the screen is blanked Press Any Key to re-activate."},
    {23, 0, "Press ~Esc~ to return"}};

// ---- The single pages ----

constexpr Panel kFormPanels[] = {{1, 1, 25, 80, kGrey}};
// The last row offers F1 for memo help, which holds only because HLP_FRM passes HLP_MEMO as its
// next page. "EDIT FORMS" at column 0 has 10 characters and lands on columns 36 to 45, clear of
// "On-line Help" on the same row.
constexpr Line kFormLines[] = {
    {1, 3, "On-line Help"},
    {1, 0, "EDIT FORMS"},
    {3, 3, "Save Record  ~Ctrl+Enter~ to save all changes to a record."},
    {5, 3, "Save Field  ~Enter~ or ~Down~ to complete the current field and move to"},
    {6, 15, "next field."},
    {8, 3, "Undo Record  ~Ctrl+Esc~  to cancel all changes to the current record."},
    {9, 16, "* once saved with ctrl+enter, ctrl+esc will NOT undo."},
    {11, 3, "Undo Field   ~Esc~ or ~Up~ to cancel changes in current field and select"},
    {12, 16, "previous field."},
    {14, 3, "Field Editing"},
    {15, 5, "~Ins~        shift from insert to overstrike mode and vice versa."},
    {16, 5, "~Del~        del a character."},
    {17, 5, "~Backspace~  to delete one character to the left."},
    {18, 5, "~Ctrl+End~   delete all characters from cursor to end of field."},
    {19, 5, "~Ctrl+Home~  delete all characters from cursor to beginning/field"},
    {21, 3, "MODE.  The mode messages RECORD WILL BE ADDED, RECORD WILL BE CHANGED"},
    {22, 10, "and PRESS ENTER TO DELETE are highlighted yellow at the top centre"},
    {23, 10, "of every edit form.  ~Enter~ on PRESS ENTER TO DELETE erases the"},
    {24, 10, "record; ~Esc~ cancels."},
    {25, 3, "Press ~F1~ for Help on MEMO Field Editing"},
    {25, 66, "~Esc~ to return"}};

constexpr Panel kTablePanels[] = {{1, 1, 25, 80, kBlue}};
// No line offers F1, as HLP_TBL has no next page and the key beeps. An odd length leaves the spare
// blank on the right: "DATA TABLES" has 11 characters and takes columns 35 to 45, with 34 blanks
// before it and 35 after.
constexpr Line kTableLines[] = {
    {1, 3, "On-line Help"},
    {1, 0, "DATA TABLES"},
    {3, 3, "Navigation   ~Up~ / ~Down~   to move to the previous/next record"},
    {4, 16, "~Ctrl+PgUp~   to move to the first record"},
    {5, 16, "~Ctrl+PgDn~   to move to the last record"},
    {7, 3, "Exit / Return  ~Esc~ or ~Ctrl+Esc~  to return to previous screen"},
    {9, 3, "Enter a record .... ~Ins~ ..... to add a record"},
    {10, 3, "Edit a record ..... ~Enter~ ... to edit a record"},
    {11, 3, "Delete a record ... ~Del~ ..... to delete a record. *caution*"},
    {12, 23, "once deleted the record cannot recovered."},
    {14, 3, "Edit forms serve adds, edits and deletions.  Each form shows a status"},
    {15, 3, "message near its top (e.g. RECORD WILL BE CHANGED)."},
    {17, 3, "Find:  the locator field in the upper left of every table.  Type the"},
    {18, 10, "first few characters and the table scrolls to the closest"},
    {19, 10, "matching record."},
    {25, 0, "Press ~Esc~ to return"}};

// Leaves three columns free on each side, where the screen below stays visible; being symmetrical,
// the panel keeps the centring over 80 columns right for itself too.
constexpr Panel kMemoPanels[] = {{1, 4, 25, 77, kBlue}};
// Two key lists side by side: names at columns 8 and 40, meanings at 18 and 52. Rows 3 and 12 and
// the columns at the sides must stay empty, because DrawMemoKeyFrame draws its border after the
// texts.
constexpr Line kMemoLines[] = {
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
    {10, 8, "~Home~"},
    {10, 18, "Move to begin of line"},
    {10, 40, "~Ctrl+Left~"},
    {10, 52, "Move left one word"},
    {11, 8, "~End~"},
    {11, 18, "Move to end of line"},
    {11, 40, "~Ctrl+Right~"},
    {11, 52, "Move right one word"},
    {14, 6, "Marking a block:  press ~Alt+K~ to start marking, then use the arrow"},
    {15, 8, "keys to mark characters or lines; the marked text shows highlighted."},
    {16, 8, "Press ~Alt+K~ again to end the marking."},
    {18, 6, "Moving/Copying a block:  mark the block, move the cursor to the new"},
    {19, 8, "place, then press ~Alt+M~ to move the block or ~Alt+C~ to copy it."},
    {21, 6, "Deleting a block:  mark the block, then press ~Alt+D~ to erase it."},
    {25, 0, "Press ^~Esc~^ to return"}};

constexpr Panel kQueryPanels[] = {{1, 4, 25, 77, kGrey}};
constexpr Line kQueryLines[] = {
    {1, 6, "On-line Help"},
    {1, 0, "QUERY FORM"},
    {3, 6, "The query searches any combination of the fields Item, Description,"},
    {4, 6, "Year (range) and Sell Price (range)."},
    {6, 6, "Operators:  * contains   = equal to    > greater than   << leas than"},
    {7, 6, "= searches for an exact match, * for a value within the field."},
    {8, 6, "The query is not case sensitive (\"Abc\" is the same as \"ABC\")."},
    {10, 6, "Results go to the printer, to the screen for viewing or to the disk"},
    {11, 6, "file TEMP.TXT.  ~Esc~ returns from the viewer."},
    {13, 6, "Run Query       ~F2~"},
    {14, 6, "Lookup Item     ~F3~   pick an inventory entry as query string;"},
    {15, 28, "~Enter~ accepts, then the filter can be edited."},
    {16, 6, "Save Query  ~Ctrl+Enter~   save the query for future runs"},
    {17, 6, "~Enter~ or ~Down~      complete a filter field"},
    {18, 6, "~Ctrl+Esc~           cancel all changes to the query"},
    {19, 6, "~Esc~ or ~Up~         cancel changes in the current filter field"},
    {25, 0, "Press ^~Esc~^ to return"}};

constexpr Panel kKeyPanels[] = {{1, 5, 25, 76, kGrey}};
// Row 2 is left to DrawKeyPageExtra, which writes the title there. Form and table uses start at
// columns 20 and 50, which leaves 30 columns for the first.
constexpr Line kKeyLines[] = {{1, 7, "On-line Help"},
                              {4, 7, "KEY"},
                              {4, 20, "use in Update Form"},
                              {4, 50, "use in Scrolling Table"},
                              {6, 7, "~Enter~"},
                              {6, 20, "complete a field"},
                              {6, 50, "edit a record"},
                              {7, 7, "~Esc~"},
                              {7, 20, "cancel field, previous field"},
                              {7, 50, "return to previous screen"},
                              {8, 7, "~Ctrl+Enter~"},
                              {8, 20, "save changes"},
                              {8, 50, "edit a record"},
                              {9, 7, "~Ctrl+Esc~"},
                              {9, 20, "cancel all changes"},
                              {9, 50, "return to previous screen"},
                              {10, 7, "~Ins~"},
                              {10, 20, "insert/overstrike"},
                              {10, 50, "add a record"},
                              {11, 7, "~Del~"},
                              {11, 20, "delete a character"},
                              {11, 50, "delete a record"},
                              {12, 7, "~Up~/~Down~"},
                              {12, 20, "previous/next field"},
                              {12, 50, "previous/next record"},
                              {13, 7, "~Ctrl+PgUp~"},
                              {13, 20, "no action"},
                              {13, 50, "move to first record"},
                              {14, 7, "~Ctrl+PgDn~"},
                              {14, 20, "no action"},
                              {14, 50, "move to last record"},
                              {15, 7, "~Ctrl+End~"},
                              {15, 20, "delete to end of field"},
                              {15, 50, "no action"},
                              {25, 0, "Press ~Esc~ to return"}};

// Texts from data keep the colours under them and carry no marks.
void ShowData(int row, int col, std::string_view text) {
  // The colour comes from the first cell alone and serves the whole text, unlike in ShowMarked, so
  // a text should not cross from one panel to another. A ~ or ^ in the data is shown as it stands.
  rt::Show(row, col, text, rt::AttrAt(row, col));
}

void DrawPage1Extra() {
  // Runs at each draw, before the title and month are taken, so a redraw after the gate asks for
  // the control record again.
  ReadControlInForce();
  ShowData(1, 25, rt::Center(ControlTitle(), 30));
  ShowData(2, 43, ControlMonth());
  // 33 characters from column 25 reach column 57, the full width of the title panel.
  rt::Show(3, 25, std::string(33, '\xB1'), Attr(rt::kDarkGrey, rt::kLightGrey));
}

void DrawPage5Extra() {
  ReadControlInForce();
  // The title as stored: a short one gives its padding blanks.
  std::string six = rt::FormatText(rt::Picture::String(6), ControlTitle());
  // The title part has a fixed width of six, so it fills columns 4 to 9 and the sentence goes on
  // at column 10 whatever the title is.
  ShowData(8, 4, six + " uses multiple screens.  Screens overlaid by another screen");
  ShowData(12, 4, six + " is designed with a screen blanker which automatically");
}

// The memo page's key list stands in a frame.
void DrawMemoKeyFrame() { rt::DrawFrame(3, 6, 12, 77, rt::Frame::kSingle, kBlue); }

// A text 30 wide from column 26 ends at column 55, with 25 columns left on each side of the
// screen.
void DrawKeyPageExtra() { ShowData(2, 26, rt::Center(TITLE_TEXT, 30)); }

}  // namespace

void SetMaintenanceGate(void (*gate)()) { maintenance_gate = gate; }

// The only page with the gate switched on. The Page is a temporary that lives until RunPage
// returns, which covers the time spent in nested pages.
void HLP_MAIN() { RunPage({kPage1Panels, kPage1, HLP_2, DrawPage1Extra, true}); }
void HLP_2() { RunPage({kGeneralPanels, kPage2, HLP_3, nullptr, false}); }
void HLP_3() { RunPage({kGeneralPanels, kPage3, HLP_4, nullptr, false}); }
void HLP_4() { RunPage({kGeneralPanels, kPage4, HLP_5, nullptr, false}); }
// Ends the chain: with no next page, F1 beeps.
void HLP_5() { RunPage({kGeneralPanels, kPage5, nullptr, DrawPage5Extra, false}); }
void HLP_FRM() { RunPage({kFormPanels, kFormLines, HLP_MEMO, nullptr, false}); }
void HLP_TBL() { RunPage({kTablePanels, kTableLines, nullptr, nullptr, false}); }
void HLP_MEMO() { RunPage({kMemoPanels, kMemoLines, nullptr, DrawMemoKeyFrame, false}); }
void HLP_QERY() { RunPage({kQueryPanels, kQueryLines, nullptr, nullptr, false}); }
void HLP_1() { RunPage({kKeyPanels, kKeyLines, nullptr, DrawKeyPageExtra, false}); }

}  // namespace velm
