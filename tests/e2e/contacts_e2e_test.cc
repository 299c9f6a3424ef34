#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_fixture.h"

namespace velm_test {
namespace {

constexpr const char* kContacts = "-   CONTACTS   -";
constexpr const char* kInventory = "-   INVENTORY   -";
constexpr const char* kLookup = "CONTACT CHOICES";
constexpr const char* kAdding = "Record will be Added";

class ContactsE2e : public MainProgramE2e {
 public:
  void SetUp() override {
    MainProgramE2e::SetUp();
    if (IsSkipped()) return;
    StartAtMenu();
  }
  // On an open contact form: names and business typed (the business field
  // already holds the name default, so it is cleared first), then a Ctrl+Enter
  // run into the memo editor, whose Esc writes the contact.
  void AddContact(const std::string& last, const std::string& first, const std::string& business) {
    ASSERT_TRUE(tmux_->WaitFor(kAdding)) << tmux_->Capture();
    Fill({last, first});
    tmux_->SendKeys({"C-End"});
    tmux_->SendText(business);
    tmux_->SendBytes("\n");
    ASSERT_NO_FATAL_FAILURE(EscFromEditor(17, 15, kContacts));
    ASSERT_TRUE(tmux_->WaitFor(" " + business)) << tmux_->Capture();
  }
  // On an open item form: the item named, every field up to the purchased-from
  // field passed with Enter.
  void ItemUpToPurchasedFrom(const std::string& item) {
    ASSERT_TRUE(tmux_->WaitFor(kAdding)) << tmux_->Capture();
    Fill({item, "", "", "", "", "", "", "", "", ""});
    ASSERT_TRUE(WaitCursor(15, 22)) << Cursor() << "\n" << tmux_->Capture();
  }
  bool LookupGone() {
    return Eventually([&] { return tmux_->Capture().find(kLookup) == std::string::npos; });
  }
  std::string PurchasedFrom(const std::string& item) {
    std::vector<std::string> row = QueryRow(
        "VELMS.DAT", "SELECT rtrim(PURCH_FROM) FROM VELMS WHERE rtrim(ITEM) = '" + item + "'");
    return row.empty() ? "no record" : row[0];
  }
};

TEST_F(ContactsE2e, UnknownSupplierIsChosenInTheBusinessLookupAndSavedWithTheItem) {
  tmux_->SendKeys({"Down", "Down", "Enter"});  // Contacts, on an empty file
  ASSERT_NO_FATAL_FAILURE(AddContact("Adams", "Ann", "Acme Coins"));
  tmux_->SendKeys({"Insert"});
  ASSERT_NO_FATAL_FAILURE(AddContact("Bright", "Sam", "Bright Stamps"));
  tmux_->SendKeys({"Insert"});
  ASSERT_NO_FATAL_FAILURE(AddContact("Cole", "Kim", "Copper Works"));
  EXPECT_EQ(QueryInt("CONTACT.DAT", "SELECT count(*) FROM CONTACT"), 3);
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  tmux_->SendKeys({"Up", "Up", "Enter"});  // Inventory

  // Nothing chosen: back in the field, with what was typed.
  ASSERT_NO_FATAL_FAILURE(ItemUpToPurchasedFrom("Penny"));
  tmux_->SendText("zzz");
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor(kLookup)) << tmux_->Capture();
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(LookupGone()) << tmux_->Capture();
  EXPECT_NE(Row(15).find("Purchased From :zzz"), std::string::npos) << tmux_->Capture();
  EXPECT_TRUE(WaitCursor(15, 22)) << Cursor();

  // A name that is no business opens the lookup at the first business after
  // it; the one chosen there fills the field and is saved.
  tmux_->SendKeys({"C-End"});
  tmux_->SendText("bri");
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor(kLookup)) << tmux_->Capture();
  ASSERT_TRUE(tmux_->WaitFor("Copper Works")) << tmux_->Capture();
  const std::string plain = ColoursOf("Acme Coins");
  std::string highlight;
  EXPECT_TRUE(Eventually([&] {
    highlight = ColoursOf("Bright Stamps");
    return highlight != plain;
  })) << "the bar on the first business after the name: " << plain;
  EXPECT_EQ(ColoursOf("Copper Works"), plain);
  tmux_->SendKeys({"Down"});
  EXPECT_TRUE(Eventually([&] { return ColoursOf("Copper Works") == highlight; }));
  EXPECT_EQ(ColoursOf("Bright Stamps"), plain);
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(LookupGone()) << tmux_->Capture();
  EXPECT_TRUE(tmux_->WaitFor("Purchased From :Copper Works")) << tmux_->Capture();
  tmux_->SendKeys({"Enter"});  // the memo field
  ASSERT_NO_FATAL_FAILURE(EscFromEditor(18, 15, kInventory));
  EXPECT_EQ(PurchasedFrom("Penny"), "Copper Works");

  // A business found (whatever its case) opens no lookup and stays as typed.
  tmux_->SendKeys({"Insert"});
  ASSERT_NO_FATAL_FAILURE(ItemUpToPurchasedFrom("Dime"));
  tmux_->SendText("acme coins");
  tmux_->SendBytes(kCtrlEnter);  // straight into the editor
  ASSERT_TRUE(WaitCursor(18, 15)) << Cursor() << "\n" << tmux_->Capture();
  EXPECT_EQ(tmux_->Capture().find(kLookup), std::string::npos);
  ASSERT_NO_FATAL_FAILURE(EscFromEditor(18, 15, kInventory));
  EXPECT_EQ(PurchasedFrom("Dime"), "acme coins");
}

}  // namespace
}  // namespace velm_test
