#include "report/help.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pattern/help_page.h"
#include "rt/alert.h"
#include "rt/display.h"
#include "rt/field_choice.h"
#include "shared/hlp_memo.h"

namespace velm::rpt {
namespace {

using rt::Attr;

// ---- The topic pages: one pattern, a framed page at the top of the screen ----

struct TopicPage {
  int rows, cols;  // of the framed page
  std::string_view heading;
  std::span<const std::string_view> text;  // from row 7, '~' marking keys
};

void RunTopic(const TopicPage& page) {
  const int left = (80 - page.cols) / 2 + 1;
  const HelpPanel panels[] = {
      {1, left, page.rows, left + page.cols - 1, kHelpGrey, rt::Frame::kDoubleSides}};
  std::vector<HelpLine> lines = {{2, left + 2, "On-line Help"}, {5, 0, page.heading}};
  for (size_t i = 0; i < page.text.size(); ++i)
    if (!page.text[i].empty()) lines.push_back({7 + static_cast<int>(i), left + 3, page.text[i]});
  lines.push_back({page.rows, 0, "Press ~Esc~ to return"});
  RunHelpPage({.panels = panels, .lines = lines, .up_beeps = true});
}

constexpr std::string_view kTitles[] = {
    "User-editable report titles print on all",
    "reports for distribution and on all",
    "correspondence.  The title, the footer and",
    "the report date can all be edited.",
    "",
    "Choice G of the REPORT MENU (Edit Report",
    "Titles) edits them or shows them."};
constexpr std::string_view kTagging[] = {
    "The tag tables mark records with [X] for",
    "printing them together in one batch.",
    "",
    "In a tag table, move with the arrow keys and",
    "press ~Enter~ to change the highlighted",
    "record's tag; ~Enter~ on a tagged record",
    "untags it.",
    "",
    "The tag status of the record shows above the",
    "table.",
    "",
    "~PGDN~ and ~PGUP~ page through the table.",
    "",
    "Press ~F7~ to print the tagged records."};
constexpr std::string_view kItems[] = {
    "There are four inventory item reports:",
    "",
    "All by Item    item, item number, units, year, description",
    "               and price of every item.",
    "Select         through the item select table: ~F2~ asks for a",
    "               partial item name and lists every item that",
    "               contains it.",
    "Tag            through the item tag table: ~Enter~ tags an",
    "               item, ~F7~ prints the tagged items.",
    "These three reports are for distribution.",
    "",
    "All on Hand    the stock with book value, purchase details",
    "               and totals; an in-house report."};
constexpr std::string_view kLetters[] = {
    "There are three user-editable letters.  Their",
    "body, closing and P.S. are edited under Edit",
    "Correspondence; the body holds up to 3000",
    "characters (about one page).",
    "",
    "The title and the date are edited under Edit",
    "Report Titles; the salutation is on the",
    "contact form.",
    "",
    "Print to All prints the chosen letter to all",
    "contacts; Select Contact prints it to the",
    "contacts chosen in the customer table."};
constexpr std::string_view kInvoices[] = {
    "There are two invoice reports:",
    "",
    "Invoice Select, chosen in the customer table,",
    "prints a customer statement: invoice number,",
    "customer name and address, items sold, date,",
    "price and balance.",
    "",
    "The Invoice Summary Report lists all items",
    "sold, grouped by invoice, with the customer's",
    "name, telephone and balance."};
constexpr std::string_view kLabels[] = {
    "Labels print on standard 3-across dot-matrix",
    "Avery address labels, product code #4144",
    "(2 1/5 by 15/16 inches).",
    "",
    "Print all contacts, or only the tagged ones.",
    "",
    "Hint: print a sample on plain paper first and",
    "hold it against a sheet of labels to check",
    "the alignment."};

// ---- The report-menu help ----

constexpr uint8_t kTopicAttr = Attr(rt::kBrown, rt::kLightGrey);
constexpr uint8_t kTopicHighlight = Attr(rt::kBlue | 16, rt::kLightGrey);  // 0xF1

constexpr HelpPanel kMenuHelpPanels[] = {{1, 1, 25, 80, kHelpGrey, rt::Frame::kDoubleSides},
                                         {5, 53, 17, 78, kHelpGrey, rt::Frame::kSingle}};
constexpr HelpLine kMenuHelpLines[] = {
    {3, 36, "Online-Help"},
    {5, 4, "Report Output Device"},
    {6, 4, "The current output device shows in the lower"},
    {7, 4, "centre of the REPORT MENU.  Change it with ~F7~"},
    {8, 4, "or with choice 1."},
    {10, 4, "There are three choices for report destination:"},
    {11, 4, "  VIEW      view the report on-screen"},
    {12, 4, "  PRN       send the report to the printer"},
    {13, 4, "            (the output device defaults to PRN)"},
    {14, 4, "  TEMP.TXT  send the report to a file for later"},
    {15, 4, "            use, e.g. to save it as ASCII text"},
    {17, 4, "What does ~(d)~ & ~(h)~ stand for?"},
    {18, 4, "Choices marked (d) are reports for distribution:"},
    {19, 4, "they carry no book values or inventory totals,"},
    {20, 4, "but print the user-editable title, date and"},
    {21, 4, "footer.  (h) marks in-house reports."},
    {22, 4, "Reports 2-4, 6, ~A, B, D & E~ are distribution"},
    {23, 4, "reports."},
    {25, 0, "Press ~Esc~ to return"}};

// The topic box's shadow, one column right and one row down.
void DrawTopicShadow() {
  const uint8_t shadow = Attr(rt::kDarkGrey, rt::kBlack);
  rt::PaintArea(6, 79, 18, 79, shadow);
  rt::PaintArea(18, 54, 18, 79, shadow);
}

struct Topic {
  const char* text;
  void (*opens)();
};
const Topic kTopics[] = {{"     Report Titles     ", HLP_TTLRPT},
                         {"   Tagging for Report  ", HLP_TAGRPT},
                         {"Inventory Item Reports", HLP_ITMRPT},
                         {"Correspondence Reports", HLP_COR},
                         {"    Invoice Reports    ", HLP_INVRPT},
                         {"        Labels         ", HLP_LBLRPT}};

}  // namespace

void HLP_RPTMU() {
  rt::Window screen({.opaque = false});
  rt::ShowCursor(false);
  DrawHelpPage({.panels = kMenuHelpPanels, .lines = kMenuHelpLines, .draw_extra = DrawTopicShadow});
  std::string topic;  // the highlight starts on topic 1
  std::vector<rt::ChoiceEntry> entries;
  for (size_t i = 0; i < std::size(kTopics); ++i)
    entries.push_back({6 + 2 * static_cast<int>(i), 55, kTopics[i].text});
  rt::MenuField menu(std::move(entries), rt::BindText(&topic),
                     rt::ChoiceColours{kTopicAttr, kTopicHighlight});
  for (;;) {
    rt::AlertClear();
    rt::Alert(rt::kCtrlEsc);
    const rt::Ending end = menu.Run();
    if (end.kind != rt::Ending::kForward) return;  // Esc or Ctrl+Esc
    kTopics[menu.highlighted() - 1].opens();
  }
}

void HLP_TTLRPT() { RunTopic({15, 49, "Report Titles", kTitles}); }
void HLP_TAGRPT() { RunTopic({22, 51, "Tagging for Report", kTagging}); }
void HLP_ITMRPT() { RunTopic({22, 65, "Inventory Item Reports", kItems}); }
void HLP_COR() { RunTopic({22, 52, "Correspondence Reports", kLetters}); }
void HLP_INVRPT() { RunTopic({18, 51, "Invoice Reports", kInvoices}); }
void HLP_LBLRPT() { RunTopic({21, 51, "Labels Report", kLabels}); }

void HLP_MEMO() { ReportMemoHelp(); }

}  // namespace velm::rpt
