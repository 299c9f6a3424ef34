/*
 * Runs the item form through ITEM_TBL with scripted keys, then reads back the VELMS record: its
 * memo, its purchased-from name and its unit and date defaults. RunOn is true when the table
 * returned and false when the keys ran out while it still waited. On an empty file the add form
 * opens by itself, so those scripts start by typing the name; with a record on file, a first Enter
 * opens it.
 */
#include "main/inventory/upd_itm.h"

#include <gtest/gtest.h>

#include "support/item_fixture.h"
#include "rt/clock.h"
#include "rt/date.h"

namespace velm_test {
namespace {

using velm::ITEM_TBL;

class ItemFormTest : public InventoryTest {
 protected:
  // Loads record 1 over whatever the VELMS buffer held. The line is cut at its first blank or 0xFF
  // byte, so "hello" padded with blanks gives "hello", and a line starting with either gives an
  // empty string.
  static std::string MemoLine(int i) {
    data::VELMS.Get(1);
    std::string line(data::VELMS.Memo().Line(i));
    return line.substr(0, line.find_first_of(std::string("\xFF ", 2)));
  }
};

TEST_F(ItemFormTest, CtrlEnterOpensTheMemoEditorAndItsEscSaves) {
  ASSERT_TRUE(RunOn("Mug{CtrlEnter}hello{Esc}{Esc}", ITEM_TBL));
  ASSERT_EQ(data::VELMS.Records(), 1);
  EXPECT_EQ(MemoLine(0), "hello");
}

TEST_F(ItemFormTest, CtrlEscInTheMemoEditorLeavesWithoutWriting) {
  ASSERT_TRUE(RunOn("Mug{CtrlEnter}hello{CtrlEsc}", ITEM_TBL)) << "the empty table closed";
  EXPECT_EQ(data::VELMS.Records(), 0);
}

TEST_F(ItemFormTest, F3InTheMemoEditorShowsTheInvoicesAndWaitsOnTheMemoField) {
  int shown = 0;
  velm::Links().INV_SHOW = [&] {
    ++shown;
    EXPECT_EQ(velm::PASS_TEXT, std::string("Mug") + std::string(17, ' '));
  };
  AddItem("Mug");
  EXPECT_FALSE(RunOn("{Enter}{CtrlEnter}hi{F3}", ITEM_TBL));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(MemoLine(0), "") << "not written";
  EXPECT_EQ(Shown(18).substr(14, 2), "hi") << "the preview shows the edited memo: " << Shown(18);
  // The first run wrote nothing, so the memo is typed again here. After F3 the Enter goes back
  // into the editor, the first Esc saves and the second closes the table.
  ASSERT_TRUE(RunOn("{Enter}{CtrlEnter}hi{F3}{Enter}{Esc}{Esc}", ITEM_TBL));
  EXPECT_EQ(MemoLine(0), "hi");
}

TEST_F(ItemFormTest, PurchasedFromTakesAContactFromTheLookup) {
  data::CONTACT.Clear();
  data::CONTACT.SetString(data::con::BUSINESS, "Acme Ltd");
  ASSERT_TRUE(data::CONTACT.Add());
  std::vector<int16_t> lookups;
  // Stands in for the lookup: it finds the typed text in the CONTACT buffer and answers through
  // ACTION. For "acm" it puts the full name there and clears ACTION, which means chosen; for "zed"
  // ACTION stays kPick and the form keeps its field.
  velm::Links().BUS_LKUP = [&] {
    lookups.push_back(velm::ACTION);
    if (data::CONTACT.GetString(data::con::BUSINESS) == "acm") {
      data::CONTACT.SetString(data::con::BUSINESS, "Acme Ltd");
      velm::ACTION = velm::kNoAction;  // chosen
    }
  };
  const std::string to_field = "Mug{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
  const struct {
    std::string keys;
    size_t lookups;
    const char* stored;
  } cases[] = {
      {to_field + "ACME LTD{Enter}{Enter}{Esc}{Esc}", 0, "ACME LTD"},  // found: no lookup
      {to_field + "acm{Enter}{Enter}{Esc}{Esc}", 1, "Acme Ltd"},
      // Nothing chosen: back in the field, as typed.
      {to_field + "zed{Enter}{CtrlEnd}{Enter}{Enter}{Esc}{Esc}", 1, ""},
  };
  for (const auto& c : cases) {
    // A new file for each case brings the add form up at once and makes the saved item record 1.
    for (rt::KeyedFile* f : {&data::VELMS}) {
      f->Close();
      std::filesystem::remove(dir_ + "/VELMS.DAT");
      f->Create();
    }
    lookups.clear();
    ASSERT_TRUE(RunOn(c.keys, ITEM_TBL)) << c.keys;
    EXPECT_EQ(lookups.size(), c.lookups) << c.keys;
    for (int16_t a : lookups) EXPECT_EQ(a, velm::kPick) << c.keys;
    ASSERT_EQ(data::VELMS.Records(), 1) << c.keys;
    data::VELMS.Get(1);
    EXPECT_EQ(data::VELMS.GetString(data::vel::PURCH_FROM), c.stored) << c.keys;
    EXPECT_EQ(velm::ACTION, velm::kNoAction) << c.keys;
  }
}

TEST_F(ItemFormTest, UnitsAndDateDefaults) {
  const int32_t march5 = rt::StandardDate(2024, 3, 5);
  const struct {
    const char* desc;
    int32_t date;
    int64_t units, stored_date;
  } cases[] = {
      {"chipped", march5, 0, march5},             // a description keeps 0 units
      {"", 9999, 1, rt::ProgramNow().date},       // none: 0 becomes 1; 9999 is no date
      {"", 10000, 1, 10000},
  };
  for (const auto& c : cases) {
    const int64_t pos = AddItem("Mug", 3, 100);
    data::VELMS.SetString(data::vel::DESC, c.desc);
    data::VELMS.SetNumber(data::vel::DATE_PURCHAS, c.date);
    ASSERT_TRUE(data::VELMS.Put());
    // Units, then a run through the date default and the memo editor.
    ASSERT_TRUE(RunOn("{Enter}{Enter}{Enter}{Enter}{CtrlEnd}0{CtrlEnter}{Esc}{Esc}", ITEM_TBL));
    data::VELMS.Get(pos);
    EXPECT_EQ(data::VELMS.GetNumber(data::vel::UNITS), c.units) << c.desc;
    EXPECT_EQ(data::VELMS.GetNumber(data::vel::TOT_VALUE), c.units * 100) << c.desc;
    EXPECT_EQ(data::VELMS.GetNumber(data::vel::DATE_PURCHAS), c.stored_date) << c.date;
    // Removes this case's item, so that the first Enter of the next script opens the next one.
    data::VELMS.Delete();
  }
}

}  // namespace
}  // namespace velm_test
