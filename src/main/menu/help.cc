/*
 * Holds the text of the main program's help pages and opens each one through RunHelpPage. A page
 * is made of constexpr tables, panels for the coloured areas and lines for the text, with an
 * optional draw function for text known only at run time. The functions at the end tie these
 * together and name the page F1 opens next, where there is one. The draw functions take the
 * program title from the control file's buffer or from TITLE_TEXT.
 */
#include "main/menu/help.h"

#include <string>
#include <string_view>

#include "main/links.h"
#include "main/menu/control_in_force.h"
#include "pattern/globals.h"
#include "pattern/help_page.h"
#include "rt/display.h"
#include "rt/picture.h"
#include "shared/hlp_memo.h"

namespace velm {
namespace {

using rt::Attr;

// ---- The general help, pages 1 to 5 (rows 5 to 23) ----

constexpr HelpPanel kGeneralPanels[] = {
    {5, 1, 23, 80, kHelpGrey}, {5, 1, 5, 80, kHelpBlue}, {23, 1, 23, 80, kHelpBlue}};
// A panel is top row, left column, bottom row, right column and colour. The first one adds a box
// above the general page, rows 1 to 3 and columns 25 to 57, for the title and month that
// DrawPage1Extra writes. The blue bars are listed after the grey panel whose first and last rows
// they share.
constexpr HelpPanel kPage1Panels[] = {
    {1, 25, 3, 57, kHelpGrey}, {5, 1, 23, 80, kHelpGrey}, {5, 1, 5, 80, kHelpBlue}, {23, 1, 23, 80, kHelpBlue}};

// A line is row, column and text, with key names between tildes. The tildes take no column on the
// screen: "Press ~Esc~ to return" shows 19 characters, so from column 60 it ends at 78, just where
// "PG 1/5" from column 73 ends. Leave them out when counting whether a line fits.
constexpr HelpLine kPage1[] = {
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

// The page number is plain text, so adding or removing a general page means changing the PG line
// on each of them as well as the F1 chain in the functions at the end.
constexpr HelpLine kPage2[] = {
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

constexpr HelpLine kPage3[] = {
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

// Form use starts at column 2, the key at 40 and table use at 52, so a form text has 38 columns
// before it runs into the key. A longer one goes on in the next rows without a key, as rows 12 to
// 14 do for Ctrl+Esc. Row 10 is a second use of the Esc named on row 9.
constexpr HelpLine kPage4[] = {{5, 3, "On-line Help continued"},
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

// Rows 8 and 12 begin with the program title, so DrawPage5Extra writes them, and rows 9 and 13
// here finish its sentences; move them together. There is no F1 line because HLP_5 names no next
// page. Column 0 is no screen column, as those count from 1, so the placing of the last line is
// left to the page runner.
constexpr HelpLine kPage5[] = {
    {5, 3, "On-line Help continued"},
    {5, 73, "PG 5/5"},
    {9, 4, "are inactive as are their associated function keys (in yellow)."},
    {10, 4, "Only one screen or form is active at a time."},
    {13, 4, "blanks the video screen after twenty minutes of keyboard inactivity."},
    {14, 4, "When the screen is blanked Press Any Key to re-activate."},
    {23, 0, "Press ~Esc~ to return"}};

// ---- The single pages ----

constexpr HelpPanel kFormPanels[] = {{1, 1, 25, 80, kHelpGrey}};
// The panel covers the whole screen, so the closing lines stand on row 25 and not on 23. The F1
// line there promises the memo help, which HLP_FRM names as its next page; change one with the
// other.
constexpr HelpLine kFormLines[] = {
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

constexpr HelpPanel kTablePanels[] = {{1, 1, 25, 80, kHelpBlue}};
// The explanations on rows 3 to 5 line up because tildes are not counted: "Up / Down" and
// "Ctrl+PgUp" both take 9 characters from column 16, and after three blanks the text begins at 28.
constexpr HelpLine kTableLines[] = {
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

constexpr HelpPanel kQueryPanels[] = {{1, 4, 25, 77, kHelpGrey}};
// The operators on row 6 are those TextPasses tests in item_q1f.cc, and the two ranges are checked
// by ItemMatches. Row 8 holds because TextPasses puts both texts in capitals. A change to the
// matching has to be carried over to this text by hand.
constexpr HelpLine kQueryLines[] = {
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

constexpr HelpPanel kKeyPanels[] = {{1, 5, 25, 76, kHelpGrey}};
// The plan of page 4 with the key first: key at column 7, form use at 20, table use at 50. Row 2
// is left empty for the title that DrawKeyPageExtra adds.
constexpr HelpLine kKeyLines[] = {{1, 7, "On-line Help"},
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

// The buffer is shared and may hold another control record by now, so the one in force is read
// again before the getters look at it. If that fails the buffer stays as it was and its title is
// shown. The 33 shade characters fill columns 25 to 57, the full width of the box, in the
// character and colours of MAIN_MENU's backdrop.
void DrawPage1Extra() {
  ReadControlInForce();
  ShowHelpData(1, 25, rt::Center(ControlTitle(), 30));
  ShowHelpData(2, 43, ControlMonth());
  rt::Show(3, 25, std::string(33, '\xB1'), Attr(rt::kDarkGrey, rt::kLightGrey));
}

void DrawPage5Extra() {
  ReadControlInForce();
  // The title as stored: a short one gives its padding blanks.
  std::string six = rt::FormatText(rt::Picture::String(6), ControlTitle());
  // The title always takes six columns here, so the sentence goes on at column 10 on both rows.
  // "Inventory" would give "Invent uses multiple screens."
  ShowHelpData(8, 4, six + " uses multiple screens.  Screens overlaid by another screen");
  ShowHelpData(12, 4, six + " is designed with a screen blanker which automatically");
}

// Reads no record: TITLE_TEXT was set by the menu's DrawHeading and is as old as the last return
// to the menu. Centred in 30 columns, it covers 26 to 55.
void DrawKeyPageExtra() { ShowHelpData(2, 26, rt::Center(TITLE_TEXT, 30)); }

// Ctrl+F10 on page 1 opens the control-record maintenance.
void OpenMaintenance() { Links().AUTH_CTL(); }
// The table holds a plain function, whose address is a constant; the link behind it is looked up
// when the key is pressed, so the table does not depend on the links being filled.
constexpr HelpKey kPage1Keys[] = {{rt::CtrlF(10), OpenMaintenance}};

}  // namespace

// The parts go by position: panels, lines, next page, extra drawing, extra keys. Trailing parts
// may be left out, but a page with extra drawing and no next page must hold the third place with
// nullptr, as HLP_5 does. Since each F1 runs the next page inside the current one, page 5 is four
// closings away from page 1.
void HLP_MAIN() { RunHelpPage({kPage1Panels, kPage1, HLP_2, DrawPage1Extra, kPage1Keys}); }
void HLP_2() { RunHelpPage({kGeneralPanels, kPage2, HLP_3}); }
void HLP_3() { RunHelpPage({kGeneralPanels, kPage3, HLP_4}); }
void HLP_4() { RunHelpPage({kGeneralPanels, kPage4, HLP_5}); }
void HLP_5() { RunHelpPage({kGeneralPanels, kPage5, nullptr, DrawPage5Extra}); }
// HLP_MEMO is also the page LinkProcedures gives the memo editor, so a change to it shows in both
// places.
void HLP_FRM() { RunHelpPage({kFormPanels, kFormLines, HLP_MEMO}); }
void HLP_TBL() { RunHelpPage({kTablePanels, kTableLines}); }
void HLP_QERY() { RunHelpPage({kQueryPanels, kQueryLines}); }
void HLP_1() { RunHelpPage({kKeyPanels, kKeyLines, nullptr, DrawKeyPageExtra}); }

}  // namespace velm
