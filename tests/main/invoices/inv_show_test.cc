/*
 * Checks the two invoice lists, INV_SHOW for an item and INV_SHOW2 for a customer, by the rows
 * they paint, the beeps they make and the state they leave. PASS_TEXT carries the name to match
 * and is set before a list is called directly; the item form sets it itself on F3. The lists read
 * records through the same INVOICE buffer that the invoice form edits, so the last two tests check
 * that an invoice held there survives them.
 */
#include "main/invoices/inv_show.h"

#include <gtest/gtest.h>

#include <string>

#include "main/contacts/bus_lkup.h"
#include "main/contacts/con_upd.h"
#include "main/inventory/upd_itm.h"
#include "main/invoices/invoice.h"
#include "main/invoices/upd_inv.h"
#include "rt/picture.h"
#include "support/invoice_record.h"
#include "support/item_fixture.h"

namespace velm_test {
namespace {

using velm::INV_SHOW;
using velm::INV_SHOW2;

constexpr rt_test::BeepHeard kItemOpening{450, 8}, kCustomerOpening{150, 8};

class InvoiceListTest : public InventoryTest {
 protected:
  static int64_t AddInvoice(int64_t no, const std::string& item, const std::string& sold_to) {
    // The qualified name is needed: inside the class, this member hides the helper of the same
    // name.
    return velm_test::AddInvoice({.no = no, .sold_to = sold_to, .item = item, .units = 1});
  }
  std::string Screen() const {
    std::string screen;
    // The line break after each row keeps a search from matching text that runs from one row into
    // the next.
    for (int r = 1; r <= 25; ++r) screen += ShownRow(r) + "\n";
    return screen;
  }
  // The invoice numbers the screen shows, as "########" texts found.
  std::string Listed(std::initializer_list<int> numbers) const {
    const std::string screen = Screen();
    std::string found;
    for (int no : numbers) {
      std::string text = std::to_string(no);
      // Right-aligns the number in 8 columns, so 101 is sought as five blanks, the digits and a
      // closing blank, and 1 is not found inside 101. A number may have at most 8 digits, because
      // the subtraction is unsigned and would wrap. The result follows the order asked for, not
      // the order on the screen.
      text.insert(0, 8 - text.size(), ' ');
      if (screen.find(text + " ") != std::string::npos) found += std::to_string(no) + " ";
    }
    return found;
  }
  // The beeps heard, each BBEEP counted as one "E".
  std::string Sounds() const {
    std::string s;
    for (size_t i = 0; i < beeps.size(); ++i) {
      if (beeps[i] == rt_test::BeepHeard{120, 16}) {
        s += "E";
        // A BBEEP is three beeps, known by its first. This skips two and the loop's own step the
        // third, so an opening tone followed by two BBEEPs reads "450 EE".
        i += 2;
      } else {
        s += std::to_string(beeps[i].tone_hz) + " ";
      }
    }
    return s;
  }
};

TEST_F(InvoiceListTest, ItemListShowsInvoicesWhoseItemContainsTheNameWithItsCase) {
  AddInvoice(101, "Bear", "Acme");
  AddInvoice(102, "Teddy Bear", "Beta");
  AddInvoice(103, "bear", "Gamma");      // other capitals: not this item's
  AddInvoice(104, "Bearing", "Delta");
  AddInvoice(105, "Doll", "Acme");
  // The name arrives padded to 20, as the item form passes it. The padding takes no part in the
  // match, or "Teddy Bear" and "Bearing" would not be listed.
  velm::PASS_TEXT = rt::Fit("Bear", 20);
  EXPECT_FALSE(RunOn("", INV_SHOW));
  EXPECT_EQ(Listed({101, 102, 103, 104, 105}), "101 102 104 ");
  EXPECT_NE(Screen().find("for Item Bear"), std::string::npos) << Screen();
  EXPECT_EQ(Sounds(), "450 ");
}

// F3 in the item form hands on the first 20 characters of the item's name.
TEST_F(InvoiceListTest, ItemFormListsTheInvoicesOfItsFirstTwentyCharacters) {
  velm::Links().INV_SHOW = INV_SHOW;
  // The first 20 characters are "Teddy Bear with a lo". Invoice 202 shares them through "loop" and
  // is listed; 203 stops short of them and is not.
  AddItem("Teddy Bear with a long tail");
  AddInvoice(201, "Teddy Bear with a long tail", "Acme");
  AddInvoice(202, "Teddy Bear with a loop", "Beta");
  AddInvoice(203, "Teddy Bear with", "Gamma");
  EXPECT_FALSE(RunOn("{Enter}{F3}", velm::ITEM_TBL));
  EXPECT_EQ(Listed({201, 202, 203}), "201 202 ");
}

TEST_F(InvoiceListTest, CustomerListShowsTheBusinessInvoicesWithTheirItems) {
  // Invoice 302 is listed too: the business name it was sold to need only start with the text
  // passed.
  AddInvoice(301, "Bear", "Acme Coins");
  AddInvoice(302, "Doll", "Acme Coins and Stamps");
  AddInvoice(303, "Robot", "Beta");
  velm::PASS_TEXT = "Acme Coins";
  EXPECT_FALSE(RunOn("", INV_SHOW2));
  EXPECT_EQ(Listed({301, 302, 303}), "301 302 ");
  EXPECT_NE(Screen().find("for :Acme Coins"), std::string::npos) << Screen();
  EXPECT_NE(Screen().find("     301  Bear"), std::string::npos) << "the item column: " << Screen();
  EXPECT_EQ(Sounds(), "150 ");
}

// The two lists refuse a key differently. INV_SHOW sounds two BBEEPs, stays open and still leaves
// kChange after a refused Ins; INV_SHOW2 sounds one, closes, and leaves ACTION as the refused key
// set it, such as kAdd for Ins.
TEST_F(InvoiceListTest, RefusedKeysBeepAndTheCustomerListCloses) {
  AddInvoice(1, "Bear", "Acme");
  struct Case {
    void (*list)();
    const char* keys;
    bool closed;
    const char* sounds;
    int16_t action;  // as left
  } cases[] = {
      {INV_SHOW, "{Ins}", false, "450 EE", velm::kChange},
      {INV_SHOW, "{Enter}{Del}", false, "450 EEEE", velm::kChange},
      {INV_SHOW, "{Ins}{Esc}", true, "450 EE", velm::kChange},
      {INV_SHOW2, "{Ins}", true, "150 E", velm::kAdd},
      {INV_SHOW2, "{CtrlEnter}", true, "150 E", velm::kChange},
      {INV_SHOW2, "{Del}", true, "150 E", velm::kDelete},
      {INV_SHOW2, "{Esc}", true, "150 ", velm::kChange},
  };
  for (const Case& c : cases) {
    velm::PASS_TEXT = c.list == INV_SHOW ? rt::Fit("Bear", 20) : "Acme";
    velm::ACTION = velm::kChange;
    beeps.clear();
    EXPECT_EQ(RunOn(c.keys, c.list), c.closed) << c.keys;
    EXPECT_EQ(Sounds(), c.sounds) << c.keys;
    // ACTION is compared just for a list that returned; in the other cases the keys ran out inside
    // it.
    if (c.closed) {
      EXPECT_EQ(velm::ACTION, c.action) << c.keys;
    }
  }
}

TEST_F(InvoiceListTest, AnEmptyListBeepsAndClosesAtOnce) {
  AddInvoice(1, "Bear", "Acme");
  const struct {
    void (*list)();
    const char* sounds;
  } cases[] = {{INV_SHOW, "450 EE"}, {INV_SHOW2, "150 E"}};
  for (auto [list, sounds] : cases) {
    velm::PASS_TEXT = std::string(20, ' ');  // a new item's blank name matches nothing
    beeps.clear();
    // With no keys to read, a true result shows that the list closed without waiting.
    EXPECT_TRUE(RunOn("", list));
    EXPECT_EQ(Sounds(), sounds);
  }
}

TEST_F(InvoiceListTest, TheInvoiceBufferAndCurrentRecordAreGivenBack) {
  const int64_t first = AddInvoice(1, "Bear", "Acme");
  AddInvoice(2, "Bear", "Acme");
  for (void (*list)() : {INV_SHOW, INV_SHOW2}) {
    // Down reads invoice 2 into the shared buffer. A lone Ins closes INV_SHOW2 but leaves INV_SHOW
    // open when the keys run out, so the buffer has to come back on that way out as well; that is
    // why the result of RunOn is not checked.
    for (const char* keys : {"{Down}{Esc}", "{Ins}{Esc}", "{Ins}"}) {
      ASSERT_TRUE(data::INVOICE.Get(first));
      data::INVOICE.SetString(data::inv::COMMENT, "edited, not saved");
      velm::PASS_TEXT = list == INV_SHOW ? rt::Fit("Bear", 20) : "Acme";
      RunOn(keys, list);
      EXPECT_EQ(data::INVOICE.Pointer(), first) << keys;
      EXPECT_EQ(data::INVOICE.GetString(data::inv::COMMENT), "edited, not saved") << keys;
      EXPECT_EQ(data::INVOICE.GetNumber(data::inv::INV_NO), 1) << keys;
    }
  }
}

// What went wrong before: the customer's list, reached from the invoice form
// through the business lookup and the contact form, left another invoice in
// the buffer, and the save wrote it over the one being edited.
TEST_F(InvoiceListTest, TheInvoiceBeingEditedSurvivesTheLookupTheContactFormAndTheList) {
  // The real lookup and customer list are linked in, so that the whole chain of calls works on the
  // one INVOICE buffer.
  velm::Links().BUS_LKUP = velm::BUS_LKUP;
  velm::Links().INV_SHOW2 = INV_SHOW2;
  AddItem("Bear", 1, 500);
  data::CONTACT.Clear();
  data::CONTACT.SetString(data::con::LAST, "Adams");
  data::CONTACT.SetString(data::con::BUSINESS, "Acme");
  ASSERT_TRUE(data::CONTACT.Add());
  const int64_t one = AddInvoice(1, "Bear", "Acme");
  const int64_t two = AddInvoice(2, "Bear", "Acme");
  // Invoice 1: a new item number, then "Acm" opens the lookup; F2 opens the
  // contact, F3 its invoices, Down reads invoice 2; back out, pick Acme, save.
  ASSERT_TRUE(RunOn("{Enter}{Enter}{Enter}X-1{Enter}{CtrlEnd}Acm{Enter}{F2}{F3}{Down}{Esc}"
                    "{CtrlEsc}{Enter}{CtrlEnter}{Esc}",
                    velm::INVOICE)) << Screen();
  EXPECT_EQ(data::INVOICE.Records(), 2);
  ASSERT_TRUE(data::INVOICE.Get(one));
  EXPECT_EQ(data::INVOICE.GetNumber(data::inv::INV_NO), 1);
  EXPECT_EQ(data::INVOICE.GetString(data::inv::ITEM_NO), "X-1");
  EXPECT_EQ(data::INVOICE.GetString(data::inv::SOLD_TO), "Acme");
  // Had the save landed on the record the list read last, the new item number would be here and
  // invoice 1 would lack it.
  ASSERT_TRUE(data::INVOICE.Get(two));
  EXPECT_EQ(data::INVOICE.GetNumber(data::inv::INV_NO), 2);
  EXPECT_EQ(data::INVOICE.GetString(data::inv::ITEM_NO), "");
}

}  // namespace
}  // namespace velm_test
