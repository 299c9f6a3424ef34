/*
 * Runs the browse table on scripted keys against the item file and checks where the bar, the page
 * and the locator end up. A probe definition records what is under the bar and on the screen at
 * each wait, so a test can compare the last wait or the whole sequence. Items have to be on file
 * before the table runs: an empty page calls the form instead of waiting. The later tests replace
 * the probe's form or variant, or set ACTION beforehand, to reach the other ways in and out.
 */
#include "pattern/table_engine.h"

#include <gtest/gtest.h>

#include "rt/picture.h"
#include "support/item_fixture.h"

namespace velm_test {
namespace {

using velm::PageEntry;
using velm::TableDef;
using velm::TableState;

// A screen row comes with its trailing blanks, which have to go before it can equal a bare "A/".
std::string Trimmed(std::string_view s) { return std::string(rt::Clipped(s)); }

// At each wait: the record under the bar ("name/no"), the page's first
// row and the locator as shown.
struct Seen {
  std::string highlighted, top, locator;
};

class TableEngineTest : public InventoryTest {
 protected:
  // The page starts on screen row 3 and the locator stands on row 1, the two rows the recorder
  // reads back; move one and the other must follow.
  TableDef Probe(int page_rows) {
    TableDef d;
    d.file = &data::VELMS;
    d.key = &data::vel::ITEM_KEY;
    d.top = 3;
    d.left = 1;
    d.page_rows = page_rows;
    d.row_width = 40;
    d.locator = {.width = 30, .row = 1, .col = 1, .field = &data::vel::ITEM};
    d.row_from_record = [](rt::KeyedFile& f, PageEntry* e) {
      e->lines = {f.GetString(data::vel::ITEM) + "/" + f.GetString(data::vel::ITEM_NO)};
    };
    d.pass_displays = [this] {
      rt::KeyedFile& v = data::VELMS;
      // The highlighted name is read from the record buffer but the top row from the screen, so a
      // buffer out of step with the painted page shows up as a mismatch.
      seen.push_back({v.GetString(data::vel::ITEM) + "/" + v.GetString(data::vel::ITEM_NO),
                      Trimmed(Row(3)), Trimmed(Row(1))});
    };
    // Adds no record, so a table opened on an empty file has nothing to show afterwards and
    // leaves.
    d.form = [this] { ++forms; };
    return d;
  }

  // Runs the probe on `keys` and a closing Esc; the last wait's view.
  Seen Run(int page_rows, std::string_view keys) {
    seen.clear();
    const TableDef def = Probe(page_rows);
    TableState state;
    // The added Esc ends the run, so the last entry recorded is the view after all of `keys` had
    // taken effect. With nothing recorded the result is three empty strings.
    EXPECT_TRUE(RunOn(std::string(keys) + "{Esc}", [&] { velm::RunTable(def, &state); }))
        << "still waiting after " << keys;
    return seen.empty() ? Seen{} : seen.back();
  }

  std::vector<Seen> seen;
  // Unlike `seen`, not reset by Run, so it counts over the whole test.
  int forms = 0;
};

struct ScrollCase {
  const char* keys;
  const char* highlighted;
  const char* top;
};

TEST_F(TableEngineTest, ScrollsAThousandItems) {
  // Dropping the leading 1 keeps the zeros: 7 gives 10007 and then "I0007", so key order is number
  // order.
  for (int i = 0; i < 1000; ++i) AddItem("I" + std::to_string(10000 + i).substr(1));
  // Paging keeps the bar on its row: Down and PgDn give I0006 on the page from I0005, and PgUp
  // from I0999, the fifth row, gives I0994 on the page from I0990. The last page stays full, I0995
  // to I0999.
  const ScrollCase cases[] = {
      {"", "I0000/", "I0000/"},
      {"{Down}{Down}{Down}{Down}", "I0004/", "I0000/"},
      {"{Down}{Down}{Down}{Down}{Down}", "I0005/", "I0001/"},
      {"{Down}{Down}{Down}{Down}{Down}{Up}{Up}{Up}{Up}", "I0001/", "I0001/"},
      {"{Down}{Down}{Down}{Down}{Down}{Up}{Up}{Up}{Up}{Up}", "I0000/", "I0000/"},
      {"{Up}", "I0000/", "I0000/"},
      {"{PgDn}", "I0005/", "I0005/"},
      {"{Down}{PgDn}", "I0006/", "I0005/"},
      {"{PgDn}{PgUp}", "I0000/", "I0000/"},
      {"{PgUp}", "I0000/", "I0000/"},
      {"{CtrlPgDn}", "I0999/", "I0995/"},
      {"{CtrlPgDn}{Down}", "I0999/", "I0995/"},
      {"{CtrlPgDn}{PgDn}", "I0999/", "I0995/"},
      {"{CtrlPgDn}{PgUp}", "I0994/", "I0990/"},
      {"{CtrlPgDn}{CtrlPgUp}", "I0000/", "I0000/"},
      {"{Down}{End}{Home}{Tab}", "I0001/", "I0000/"},
  };
  for (const ScrollCase& c : cases) {
    const Seen s = Run(5, c.keys);
    EXPECT_EQ(s.highlighted, c.highlighted) << c.keys;
    EXPECT_EQ(s.top, c.top) << c.keys;
  }
}

TEST_F(TableEngineTest, ScrollsAFileShorterThanAPage) {
  for (const char* name : {"B", "A", "C"}) AddItem(name);
  // With all three records on one page, PgDn and PgUp leave the bar alone, and Down on the last
  // record wraps, which it does not do in a file longer than the page.
  const ScrollCase cases[] = {
      {"{Down}{Down}", "C/", "A/"},
      {"{Down}{Down}{Down}", "A/", "A/"},  // wraps to the top
      {"{Up}", "A/", "A/"},
      {"{Down}{PgDn}", "B/", "A/"},
      {"{Down}{PgUp}", "B/", "A/"},
      {"{CtrlPgDn}", "C/", "A/"},
      {"{CtrlPgDn}{CtrlPgUp}", "A/", "A/"},
  };
  for (const ScrollCase& c : cases) {
    const Seen s = Run(5, c.keys);
    EXPECT_EQ(s.highlighted, c.highlighted) << c.keys;
    EXPECT_EQ(s.top, c.top) << c.keys;
    EXPECT_EQ(Trimmed(rt::Screen().RowText(5)), "") << "the page is blanked below C";
  }
}

TEST_F(TableEngineTest, DuplicateKeysFollowRecordPosition) {
  // Positions 1-6: B/1, A, B/2, C, B/3, B/4.
  AddItem("B", 1, 0, "1");
  AddItem("A");
  AddItem("b", 1, 0, "2");
  AddItem("C");
  AddItem("B", 1, 0, "3");
  AddItem("B", 1, 0, "4");
  // Twelve keys give thirteen waits, the first before any key. The sixth Down stays on C and the
  // sixth Up on A, so each end is recorded twice.
  Run(2, "{Down}{Down}{Down}{Down}{Down}{Down}{Up}{Up}{Up}{Up}{Up}{Up}");
  std::vector<std::string> walk;
  for (const Seen& s : seen) walk.push_back(s.highlighted);
  EXPECT_EQ(walk, (std::vector<std::string>{"A/", "B/1", "b/2", "B/3", "B/4", "C/", "C/", "B/4",
                                            "B/3", "b/2", "B/1", "A/", "A/"}));
  // With two rows a page, the pages begin at A, b/2 and B/4. The breaks fall between equal keys,
  // so paging by key alone would skip or repeat some of the B records.
  Run(2, "{PgDn}{PgDn}{PgDn}{PgUp}{PgUp}");
  std::vector<std::string> pages;
  for (const Seen& s : seen) pages.push_back(s.top);
  EXPECT_EQ(pages, (std::vector<std::string>{"A/", "b/2", "B/4", "B/4", "b/2", "A/"}));
}

struct LocatorCase {
  const char* keys;
  const char* highlighted;
  const char* locator;
};

TEST_F(TableEngineTest, LocatorFindsTheNearestRecord) {
  for (const char* n : {"Apple", "Avocado", "Banana", "Berry", "Bilberry", "Cherry", "Date"}) AddItem(n);
  // The cases keep only pointers into these strings, so they are named locals that outlive the
  // array. The locator holds 30 characters, and the 31st typed is ignored.
  const std::string thirty_one(31, 'a'), thirty(30, 'a');
  // The bar goes to the first key not before the typed text: "be" passes Banana and stops at
  // Berry. A locator key 200 after a Down cancels that Down, but 600 after it the move has already
  // been made.
  const LocatorCase cases[] = {
      {"be", "Berry/", "be"},
      {"b{+600}e", "Berry/", "be"},
      {"BE", "Berry/", "BE"},  // compared without case, shown as typed
      {"bi{Bksp}", "Banana/", "b"},
      {"bi{+600}{Bksp}", "Banana/", "b"},
      {"zz", "Date/", "zz"},  // beyond the last key: the last record
      {thirty_one.c_str(), "Apple/", thirty.c_str()},
      {"{Down}{+200}{Bksp}", "Apple/", ""},  // the Down is dropped
      {"{Down}{+600}{Bksp}", "Avocado/", ""},
      {"be{+600}{Down}", "Bilberry/", ""},  // an action key empties the locator
  };
  for (const LocatorCase& c : cases) {
    const Seen s = Run(5, c.keys);
    EXPECT_EQ(s.highlighted, c.highlighted) << c.keys;
    EXPECT_EQ(s.locator, c.locator) << c.keys;
  }
}

TEST_F(TableEngineTest, LocatorBeyondTheLastKeyShowsTheLastPage) {
  for (int i = 0; i < 20; ++i) AddItem("K" + std::to_string(10 + i));
  // "z" sorts after K29, and the page is filled backwards from there, so K29 is on its fifth row
  // under K25.
  const Seen s = Run(5, "z");
  EXPECT_EQ(s.highlighted, "K29/");
  EXPECT_EQ(s.top, "K25/");
}

TEST_F(TableEngineTest, EmptyPageOffersTheFormAtOnceAndLeavesWhenNothingIsAdded) {
  Run(5, "");
  EXPECT_EQ(forms, 1);
  EXPECT_TRUE(seen.empty()) << "no wait on an empty page";
  // Run typed one Esc, and it is still in the queue because the table returned without reading a
  // key.
  EXPECT_EQ(term.keys_left(), 1u) << "the Esc was not needed";
}

TEST_F(TableEngineTest, RecordAddedFromTheEmptyPageIsShownHighlighted) {
  TableDef def = Probe(5);
  def.form = [] {
    AddItem("Only");
    // Reports the add as done, as a completed form does; the table then reads the page again and
    // waits on the new record.
    velm::ACTION = velm::kNoAction;
  };
  TableState state;
  ASSERT_TRUE(RunOn("{Esc}", [&] { velm::RunTable(def, &state); }));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].highlighted, "Only/");
  EXPECT_EQ(velm::ACTION, velm::kNoAction);
}

TEST_F(TableEngineTest, LookupModeStartsAtTheBufferAndEnterPicks) {
  for (const char* n : {"Apple", "Banana", "Berry", "Cherry"}) AddItem(n);
  const TableDef def = Probe(5);
  TableState state;
  data::VELMS.Clear();
  data::VELMS.ForgetCurrent();  // no current record: start at the key value
  // No key equals "Be", so the table opens on the next one, Berry, and the Down moves on to
  // Cherry.
  data::VELMS.SetString(data::vel::ITEM, "Be");
  velm::ACTION = velm::kPick;
  ASSERT_TRUE(RunOn("{Down}{Enter}", [&] { velm::RunTable(def, &state); }));
  EXPECT_EQ(seen.front().highlighted, "Berry/");
  EXPECT_EQ(velm::ACTION, velm::kNoAction);
  EXPECT_EQ(data::VELMS.GetString(data::vel::ITEM), "Cherry");

  // The pick before reset ACTION to kNoAction, so lookup mode has to be asked for again.
  velm::ACTION = velm::kPick;
  ASSERT_TRUE(RunOn("{Esc}", [&] { velm::RunTable(def, &state); }));
  EXPECT_EQ(velm::ACTION, velm::kPick) << "nothing chosen";
}

TEST_F(TableEngineTest, ReturnVariantReturnsTheActionOfItsKey) {
  for (const char* n : {"Apple", "Banana"}) AddItem(n);
  TableDef def = Probe(5);
  def.variant = velm::TableVariant::kReturn;
  std::string returned;
  // Runs while the buffer still holds what the caller will get: the highlighted record, or a blank
  // one after Ins.
  def.on_return = [&] { returned = data::VELMS.GetString(data::vel::ITEM); };
  const struct {
    const char* keys;
    int16_t action;
    const char* item;
  } cases[] = {{"{Ins}", velm::kAdd, ""},
               {"{Down}{Enter}", velm::kChange, "Banana"},
               {"{CtrlEnter}", velm::kChange, "Apple"},
               {"{Down}{Del}", velm::kDelete, "Banana"}};
  for (const auto& c : cases) {
    TableState state;
    // A value no case expects, so a callback that never ran is not mistaken for the blank item of
    // Ins.
    returned = "unset";
    velm::ACTION = velm::kNoAction;
    // Each key list ends in a key that makes the table return, so no closing Esc is typed.
    Type(c.keys);
    velm::RunTable(def, &state);
    EXPECT_EQ(velm::ACTION, c.action) << c.keys;
    EXPECT_EQ(returned, c.item) << c.keys;
  }
}

}  // namespace
}  // namespace velm_test
