// The notes entry of the main menu in the real program: notes added with
// headers, dates and memos of several paragraphs, the table's order, the
// locator by header and delete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace velm_test {
namespace {

constexpr const char* kTable = "-   NOTES   -";
constexpr const char* kAdding = "Record will be Added";
// The note form's memo area starts at screen row 11, column 14; the table's
// rows at screen row 4 and its memo preview at row 13, both from column 10.
constexpr int kMemoRow = 11, kMemoCol = 14;

class NotesE2e : public MainProgramE2e {
 public:
  void SetUp() override {
    MainProgramE2e::SetUp();
    if (IsSkipped()) return;
    StartAtMenu();
  }
  // On an open note form: the header, the date (typed over today's when
  // given), then each paragraph of the memo ended with Enter but the last;
  // Esc in the editor writes the note.
  void AddNote(const std::string& header, const std::string& date,
               const std::vector<std::string>& paragraphs) {
    ASSERT_TRUE(tmux_->WaitFor(kAdding)) << tmux_->Capture();
    Fill({header});
    if (!date.empty()) tmux_->SendKeys({"C-End"});
    Fill({date, ""});
    ASSERT_TRUE(WaitCursor(kMemoRow, kMemoCol)) << Cursor() << "\n" << tmux_->Capture();
    for (size_t i = 0; i < paragraphs.size(); ++i) {
      if (i > 0) tmux_->SendKeys({"Enter"});
      tmux_->SendText(paragraphs[i]);
    }
    ASSERT_TRUE(tmux_->WaitFor(paragraphs.back())) << tmux_->Capture();
    tmux_->SendKeys({"Escape"});
    ASSERT_TRUE(FormGone()) << tmux_->Capture();
    ASSERT_TRUE(tmux_->WaitFor(header)) << tmux_->Capture();
  }
  // The table's own title shows above the form; the form's is gone.
  bool FormGone() {
    return Eventually([&] { return tmux_->Capture().find("NOTE EDIT FORM") == std::string::npos; });
  }
  // The stored memo of the note with this header and date, its wrapped
  // lines joined again: one text per paragraph.
  std::vector<std::string> Paragraphs(const std::string& header, int date) {
    std::vector<std::string> row =
        QueryRow("NOTES.DAT", "SELECT REM FROM NOTES WHERE rtrim(HEADER) = '" + header +
                                  "' AND DATE = " + std::to_string(date));
    if (row.empty()) return {"no note"};
    std::vector<std::string> out(1);
    const std::string& text = row[0];
    for (size_t i = 0; i < text.size(); ++i) {
      if (text.compare(i, 3, "\u00a0\n") == 0) {
        out.emplace_back();
        i += 2;
      } else if (text[i] == '\n') {
        out.back() += ' ';
      } else {
        out.back() += text[i];
      }
    }
    return out;
  }
  // A screen row with one byte per cell ('?' for a cell beyond ASCII).
  std::string Cells(int row) {
    std::string cells;
    for (unsigned char b : Row(row))
      if ((b & 0xC0) != 0x80) cells += b < 0x80 ? static_cast<char>(b) : '?';
    return cells;
  }
  // A table row shows the header from column 10 and the date from column 62.
  bool ListedIs(int row, const std::string& header, const std::string& date) {
    return Eventually([&] {
      std::string line = Cells(row);
      return line.find(header) == 9 && (date.empty() || line.find(date) == 61);
    });
  }
  // The colours of a list row's first cell.
  std::string RowColours(int row) { return ColoursAt(row, 10); }
};

const std::vector<std::string> kGarden = {
    "Plant tomatoes and beans along the south fence this spring and mulch them well",
    "Order seeds early.", "Ask about the water butt."};

TEST_F(NotesE2e, AddListLocateAndDelete) {
  tmux_->SendKeys({"Down", "Down", "Right", "Enter"});  // Note, on an empty file
  ASSERT_NO_FATAL_FAILURE(AddNote("Garden plans", "03/15/24", kGarden));
  tmux_->SendKeys({"Insert"});
  ASSERT_NO_FATAL_FAILURE(AddNote("garden plans", "02/01/23", {"Older note.", "Second part."}));
  tmux_->SendKeys({"Insert"});
  ASSERT_NO_FATAL_FAILURE(AddNote("ABC meeting", "", {"Agenda: budget."}));

  // Header order without regard to case, then oldest first.
  EXPECT_TRUE(ListedIs(4, "ABC meeting", "")) << tmux_->Capture();
  EXPECT_TRUE(ListedIs(5, "garden plans", " 2/01/23")) << tmux_->Capture();
  EXPECT_TRUE(ListedIs(6, "Garden plans", " 3/15/24")) << tmux_->Capture();
  EXPECT_EQ(QueryInt("NOTES.DAT", "SELECT count(*) FROM NOTES"), 3);
  EXPECT_EQ(QueryInt("NOTES.DAT", "SELECT DATE FROM NOTES WHERE HEADER LIKE 'ABC%'"), Today());
  EXPECT_EQ(Paragraphs("Garden plans", 81527), kGarden);
  EXPECT_EQ(Paragraphs("garden plans", 81119), (std::vector<std::string>{"Older note.", "Second part."}));

  // The new note is highlighted and previewed; the bar moves down to the
  // later Garden plans, whose memo the preview shows.
  const std::string plain = RowColours(5);
  EXPECT_NE(RowColours(4), plain);
  EXPECT_TRUE(tmux_->WaitFor("Agenda: budget.")) << tmux_->Capture();
  tmux_->SendKeys({"Down"});
  ASSERT_TRUE(tmux_->WaitFor("Older note.")) << tmux_->Capture();
  tmux_->SendKeys({"Down"});
  ASSERT_TRUE(tmux_->WaitFor("Order seeds early.")) << tmux_->Capture();
  EXPECT_EQ(Locate("Plant tomatoes").first, 13);

  // The locator: the full header finds the older of the two, though the
  // bar stood on the later one.
  tmux_->SendText("garden plans");
  ASSERT_TRUE(tmux_->WaitFor("Older note.")) << tmux_->Capture();
  EXPECT_TRUE(Eventually([&] { return RowColours(5) != plain; })) << tmux_->Capture();
  tmux_->SendText("\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f");  // Backspace to empty
  tmux_->SendText("abc");
  ASSERT_TRUE(tmux_->WaitFor("Agenda: budget.")) << tmux_->Capture();

  // Delete the older Garden plans: Del, then Enter confirms.
  tmux_->SendKeys({"Down"});
  ASSERT_TRUE(tmux_->WaitFor("Older note.")) << tmux_->Capture();
  tmux_->SendKeys({"Delete"});
  ASSERT_TRUE(tmux_->WaitFor("Press Enter to Delete")) << tmux_->Capture();
  tmux_->SendKeys({"Enter"});
  EXPECT_TRUE(Eventually([&] {
    return QueryInt("NOTES.DAT", "SELECT count(*) FROM NOTES") == 2;
  }));
  EXPECT_TRUE(ListedIs(5, "Garden plans", " 3/15/24")) << tmux_->Capture();
  EXPECT_EQ(QueryInt("NOTES.DAT", "SELECT count(*) FROM NOTES WHERE DATE = 81119"), 0);

  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  ExitFromMenu();
}

}  // namespace
}  // namespace velm_test
