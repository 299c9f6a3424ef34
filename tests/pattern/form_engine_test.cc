#include "pattern/form_engine.h"

#include <gtest/gtest.h>

#include "support/invoice_record.h"
#include "support/item_fixture.h"

namespace velm_test {
namespace {

using velm::FieldStep;
using velm::FormDef;
using velm::FormField;

// A form over INVOICE, whose invoice number is a unique key: the number
// and a required item name.
class FormEngineTest : public InventoryTest {
 protected:
  FormEngineTest() {
    FormField number = InvoiceField(5, data::inv::INV_NO);
    number.picture = "########";
    number.on_complete = [this] { return step; };
    FormField item = InvoiceField(6, data::inv::ITEM);
    item.width = 30;
    item.attributes.required = true;
    def.file = &data::INVOICE;
    def.file_label = "INVOICE";
    def.message_row = 2;
    def.message_col = 24;
    def.idle = velm::IdlePolicy::kOff;
    def.fields = {number, item};
    def.delete_row = 8;
    def.delete_col = 10;
    def.help = [this] {
      helped_with = data::INVOICE.GetNumber(data::inv::INV_NO);
      velm::ACTION = 99;
    };
  }

  // A field of the invoice at column 10 of `row`.
  static FormField InvoiceField(int row, const rt::FieldDef& field) {
    FormField f;
    f.row = row;
    f.col = 10;
    f.bind = [&field] { return velm::BindRecordField(&data::INVOICE, field); };
    return f;
  }

  static int64_t AddInvoice(int64_t no, const std::string& item) {
    return velm_test::AddInvoice({.no = no, .item = item});
  }

  // Runs the form with `action` on the keys: for 1 on a cleared buffer,
  // else on the record at `pos`. True when it returned.
  bool Run(int16_t action, std::string_view keys, int64_t pos = 0) {
    data::INVOICE.Clear();
    data::INVOICE.Get(pos);
    velm::ACTION = action;
    return RunOn(keys, [this] { velm::RunForm(def); });
  }

  // The invoice numbers on file, in key order.
  static std::vector<int64_t> Numbers() {
    std::vector<int64_t> out;
    data::INVOICE.Set(data::inv::BY_INVOICE);
    while (data::INVOICE.Next()) out.push_back(data::INVOICE.GetNumber(data::inv::INV_NO));
    return out;
  }

  FormDef def;
  FieldStep step = FieldStep::kNext;
  int64_t helped_with = 0;
};

TEST_F(FormEngineTest, DuplicateKeyPutsTheErrorOnTheMessageLineAndStays) {
  AddInvoice(5, "Lamp");
  EXPECT_FALSE(Run(velm::kAdd, "5{Enter}Thing{CtrlEnter}"));
  EXPECT_NE(Shown(2).find("CREATES DUPLICATE KEY"), std::string::npos) << Shown(2);
  EXPECT_EQ(velm::ACTION, velm::kAdd);
  EXPECT_EQ(Numbers(), (std::vector<int64_t>{5}));

  // Back in the first data field: a new number saves.
  ASSERT_TRUE(Run(velm::kAdd, "5{Enter}Thing{CtrlEnter}{CtrlEnd}6{CtrlEnter}"));
  EXPECT_EQ(velm::ACTION, velm::kNoAction);
  EXPECT_EQ(Numbers(), (std::vector<int64_t>{5, 6}));
}

// Sent back to the first field, Esc leaves and does not write again.
TEST_F(FormEngineTest, EscAfterADuplicateKeyLeaves) {
  AddInvoice(5, "Lamp");
  for (const char* keys : {"5{Enter}Thing{Enter}{Esc}", "5{Enter}Thing{CtrlEnter}{Esc}"}) {
    EXPECT_TRUE(Run(velm::kAdd, keys)) << keys;
    EXPECT_EQ(term.keys_left(), 0u) << keys;
    EXPECT_EQ(velm::ACTION, velm::kAdd) << keys;
  }
  // Stayed after its step: Esc leaves the first field too.
  step = FieldStep::kStay;
  EXPECT_TRUE(Run(velm::kAdd, "13{Enter}{Esc}"));
  EXPECT_EQ(Numbers(), (std::vector<int64_t>{5}));
}

TEST_F(FormEngineTest, DuplicateKeyOnAChangeKeepsTheRecord) {
  AddInvoice(5, "Lamp");
  const int64_t pos = AddInvoice(6, "Vase");
  ASSERT_TRUE(Run(velm::kChange, "{CtrlEnd}5{CtrlEnter}{CtrlEsc}", pos));
  EXPECT_EQ(velm::ACTION, velm::kChange);
  EXPECT_EQ(Numbers(), (std::vector<int64_t>{5, 6}));
}

struct LeaveCase {
  const char* keys;
  int16_t action_after;
  std::vector<int64_t> numbers;
};

TEST_F(FormEngineTest, EscAndCtrlEscLeaveWithoutWriting) {
  const LeaveCase cases[] = {
      {"{Esc}", velm::kAdd, {}},
      {"7{Esc}{Esc}", velm::kAdd, {}},  // the first Esc only restores
      {"7{Enter}{CtrlEsc}", velm::kAdd, {}},
      {"7{Enter}Cup{CtrlEsc}", velm::kAdd, {}},
      {"7{Enter}{Up}{Up}{Esc}", velm::kAdd, {}},  // Up in the first field stays
      {"7{Enter}Cup{Enter}", velm::kNoAction, {7}},  // past the last field: written
      {"7{Enter}Cup{CtrlEnter}", velm::kNoAction, {7}},
      {"7{Enter}Cup{Up}{CtrlEnter}{CtrlEsc}", velm::kAdd, {}},  // Up dropped "Cup"
  };
  for (const LeaveCase& c : cases) {
    for (int64_t n : Numbers()) {
      data::INVOICE.SetNumber(data::inv::INV_NO, n);
      data::INVOICE.Get(data::inv::BY_INVOICE);
      data::INVOICE.Delete();
    }
    EXPECT_TRUE(Run(velm::kAdd, c.keys)) << c.keys;
    EXPECT_EQ(term.keys_left(), 0u) << c.keys;
    EXPECT_EQ(velm::ACTION, c.action_after) << c.keys;
    EXPECT_EQ(Numbers(), c.numbers) << c.keys;
  }
}

TEST_F(FormEngineTest, CtrlEnterRunStopsAtAnEmptyRequiredField) {
  EXPECT_FALSE(Run(velm::kAdd, "8{CtrlEnter}"));
  EXPECT_EQ(Numbers(), std::vector<int64_t>{});
  ASSERT_TRUE(Run(velm::kAdd, "8{CtrlEnter}Cup{CtrlEnter}"));
  EXPECT_EQ(Numbers(), (std::vector<int64_t>{8}));
}

TEST_F(FormEngineTest, CompletionStepCanPutTheUserBack) {
  step = FieldStep::kStay;
  EXPECT_FALSE(Run(velm::kAdd, "13{Enter}{CtrlEnter}"));
  EXPECT_EQ(Numbers(), std::vector<int64_t>{}) << "neither Enter nor the run got past it";
  step = FieldStep::kCancel;
  ASSERT_TRUE(Run(velm::kAdd, "13{Enter}"));
  EXPECT_EQ(velm::ACTION, velm::kAdd);
  EXPECT_EQ(Numbers(), std::vector<int64_t>{});
}

TEST_F(FormEngineTest, DeletePromptTakesOnlyEnterOrCtrlEnter) {
  const struct {
    const char* keys;
    bool deleted;
    size_t beeps;
  } cases[] = {{"{Enter}", true, 0},   {"{CtrlEnter}", true, 0}, {"{Esc}", false, 0},
               {"{CtrlEsc}", false, 0}, {"q{Up}{Enter}", true, 1}, {"{F1}{Enter}", true, 0}};
  for (const auto& c : cases) {
    const int64_t pos = AddInvoice(9, "Bowl");
    beeps.clear();
    EXPECT_FALSE(Run(velm::kDelete, "", pos));
    EXPECT_NE(Shown(2).find("Press Enter to Delete"), std::string::npos) << "at the first wait";
    ASSERT_TRUE(Run(velm::kDelete, c.keys, pos)) << c.keys;
    EXPECT_EQ(Numbers().empty(), c.deleted) << c.keys;
    EXPECT_EQ(velm::ACTION, c.deleted ? velm::kNoAction : velm::kDelete) << c.keys;
    EXPECT_EQ(beeps.size(), c.beeps) << c.keys;
    if (!c.deleted) data::INVOICE.Get(pos), data::INVOICE.Delete();
  }
}

TEST_F(FormEngineTest, HelpSeesWhatTheFieldShowsAndActionIsPutBack) {
  ASSERT_TRUE(Run(velm::kAdd, "42{F1}{CtrlEsc}"));
  EXPECT_EQ(helped_with, 42);
  EXPECT_EQ(velm::ACTION, velm::kAdd);
}

// The invoice status as a choice field after the item: the variable shown
// at column 10, the four choices from column 20.
class FormChoiceTest : public FormEngineTest {
 protected:
  FormChoiceTest() {
    FormField stat = InvoiceField(7, data::inv::STAT);
    stat.width = 6;
    stat.choices = {{7, 20, "PAID"}, {7, 26, "LATE"}, {7, 32, "PARTL"}, {7, 38, "OPEN"}};
    def.fields.push_back(stat);
  }
  static int64_t AddWithStatus(const char* stat) {
    const int64_t pos = AddInvoice(3, "Lamp");
    data::INVOICE.SetString(data::inv::STAT, stat);
    EXPECT_TRUE(data::INVOICE.Put()) << data::INVOICE.error_text();
    return pos;
  }
};

TEST_F(FormChoiceTest, ChoiceStartsOnTheVariableAndTakesTheHighlight) {
  const struct {
    const char* keys;
    const char* before;
    const char* stat, *item;
  } cases[] = {
      {"{Enter}{Enter}{Enter}", "LATE", "LATE", "Lamp"},
      {"{Enter}{Enter}{Enter}", "", "PAID", "Lamp"},  // no match: the first
      {"{Enter}{Enter}{Right}{Down}", "PAID", "LATE", "Lamp"},
      {"{Enter}{Enter}{End}{Left}{Enter}", "", "PARTL", "Lamp"},
      {"{Enter}{Enter}{Right}{Right}{Right}{Right}{Enter}", "", "OPEN", "Lamp"},  // no wrap
      {"{Enter}{Enter}o{Enter}", "LATE", "OPEN", "Lamp"},  // the typed first letter
      {"{Enter}{Enter}{Right}{CtrlEnter}", "PAID", "LATE", "Lamp"},
      {"{CtrlEnter}", "PARTL", "PARTL", "Lamp"},  // the run completes it as shown
      // Up goes back to the item and drops the highlight moved.
      {"{Enter}{Enter}{Right}{Up}{CtrlEnd}Vase{CtrlEnter}", "PAID", "PAID", "Vase"},
  };
  for (const auto& c : cases) {
    const int64_t pos = AddWithStatus(c.before);
    ASSERT_TRUE(Run(velm::kChange, c.keys, pos)) << c.keys;
    EXPECT_EQ(velm::ACTION, velm::kNoAction) << c.keys;
    ASSERT_TRUE(data::INVOICE.Get(pos));
    EXPECT_EQ(data::INVOICE.GetString(data::inv::STAT), c.stat) << c.keys;
    EXPECT_EQ(data::INVOICE.GetString(data::inv::ITEM), c.item) << c.keys;
    data::INVOICE.Delete();
  }
}

// While the highlight moves, the variable at its own place keeps the value
// until the choice is taken.
TEST_F(FormChoiceTest, VariableShowsAtItsPlace) {
  const int64_t pos = AddWithStatus("PARTL");
  EXPECT_FALSE(Run(velm::kChange, "{Enter}{Enter}{Right}", pos));
  const rt::ScreenBuffer& shown = term.shown();
  EXPECT_EQ(Shown(7).substr(9, 6), "PARTL ");
  EXPECT_EQ(Shown(7).substr(19, 22), "PAID  LATE  PARTL OPEN") << Shown(7);
  EXPECT_EQ(shown.at(7, 38).attr, rt::ChoiceColours{}.highlight);
  EXPECT_EQ(shown.at(7, 32).attr, rt::ChoiceColours{}.normal);
}

}  // namespace
}  // namespace velm_test
