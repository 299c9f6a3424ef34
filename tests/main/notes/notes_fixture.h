// A headless test of the notes procedures over a fresh data folder: NOTES
// created there beside the report folder's files, the main program linked
// with its help pages stubbed, and notes added with their memos.
#pragma once

#include <string>
#include <vector>

#include "data/layouts.h"
#include "fixtures/report/data_folder.h"
#include "main/links.h"
#include "pattern/globals.h"
#include "rt/idle.h"
#include "support/main_fixture.h"
#include "support/main_links.h"

namespace notes_test {

// A memo line that ends a paragraph carries the hard-return mark after it.
inline std::string Para(const std::string& line) { return line + '\xFF'; }

class NotesTest : public report_fixture::DataFolderTest {
 protected:
  NotesTest() {
    data::NOTES.Close();
    data::NOTES.SetFolder(folder_);
    EXPECT_TRUE(data::NOTES.Create()) << data::NOTES.error_text();
    velm_test::LinkForOneScreen();
    velm::ACTION = velm::kNoAction;
    velm::LABEL1_LINE1.clear();
    rt::SetBlankerMinutes(0);
  }
  ~NotesTest() override {
    data::NOTES.SetFolder("");
    velm_test::LinkForOneScreen();
    rt::SetBlankerMinutes(20);
  }

  // Adds a note; memo lines from line 1. Returns its position.
  int64_t AddNote(const std::string& header, int32_t date, const std::vector<std::string>& memo = {}) {
    rt::KeyedFile& n = data::NOTES;
    n.Clear();
    n.SetString(data::rem::HEADER, header);
    n.SetNumber(data::rem::DATE, date);
    rt::MemoLines lines = n.Memo();
    for (size_t i = 0; i < memo.size(); ++i) lines.SetLine(static_cast<int>(i), memo[i]);
    EXPECT_TRUE(n.Add()) << n.error_text();
    return n.Pointer();
  }
  // The headers of every note in record order.
  static std::vector<std::string> Headers() {
    std::vector<std::string> out;
    data::NOTES.SetRecordOrder();
    while (data::NOTES.Next()) out.push_back(data::NOTES.GetString(data::rem::HEADER));
    return out;
  }
  std::string Shown(int row, int col, int n) const { return velm_test::Cells(term.shown(), row, col, n); }
};

}  // namespace notes_test
