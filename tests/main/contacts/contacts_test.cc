#include "main/contacts/contacts.h"

#include <gtest/gtest.h>

#include <string>

#include "data/layouts.h"
#include "main/contacts/bus_lkup.h"
#include "main/contacts/cliptele.h"
#include "main/contacts/con_upd.h"
#include "pattern/globals.h"
#include "main/inventory/item_tbl.h"
#include "main/inventory/upd_itm.h"
#include "support/keyed_file_test_util.h"
#include "support/main_links.h"
#include "rt/display.h"
#include "rt/idle.h"
#include "support/headless.h"

namespace velm {
namespace {

TEST(ContactName, LastCommaFirstWithoutTrailingBlanks) {
  struct Case {
    const char* last;
    const char* first;
    const char* name;
  } cases[] = {
      {"Smith               ", "John                ", "Smith, John"},
      {"Smith", "", "Smith, "},  // no first name: ends in the comma and a blank
      {"", "", ", "},
      {"van der Berg", "Anna Maria", "van der Berg, Anna Maria"},
  };
  for (const Case& c : cases) EXPECT_EQ(ContactName(c.last, c.first), c.name) << c.last;
}

// A new contact used to be filed under ", ": the business default ran before
// any name was typed and the blank business never came back.
TEST(BusinessDefault, FollowsTheNameUntilTheUserTypesABusiness) {
  BusinessDefault business;
  std::string value;
  // Refresh on opening an add: nothing typed yet.
  value = business.Apply(value, "", ContactName("", ""));
  EXPECT_EQ(value, "");
  value = business.Apply(value, "Smith", ContactName("Smith", ""));
  EXPECT_EQ(value, "Smith,");  // stored blank-padded
  value = business.Apply(value, "Smith", ContactName("Smith", "John"));
  EXPECT_EQ(value, "Smith, John");
  value = "Acme Coins";  // typed in the business field
  value = business.Apply(value, "Smyth", ContactName("Smyth", "John"));
  EXPECT_EQ(value, "Acme Coins");
  value = "";  // blanked by the user: the name comes back
  value = business.Apply(value, "Smyth", ContactName("Smyth", "John"));
  EXPECT_EQ(value, "Smyth, John");
}

TEST(BusinessDefault, AStoredBusinessIsKeptOnAChange) {
  BusinessDefault business;
  EXPECT_EQ(business.Apply("Smith, John", "Smyth", ContactName("Smyth", "John")), "Smith, John");
  EXPECT_EQ(business.Apply("Coin Shop  ", "Smith", ContactName("Smith", "")), "Coin Shop");
}

TEST(CityAndState, DefaultsByTheStreetAndCapitals) {
  struct Case {
    const char* city;
    const char* street;
    const char* default_city;
    const char* want;
  } cases[] = {
      {"", "12 Elm Street", "Springfield", "SPRINGFIELD"},  // house number
      {"", "ELM STREET", "Springfield", "SPRINGFIELD"},     // typed in capitals
      {"", "Elm Street", "Springfield", "Springfield"},     // small second letter
      {"", "", "Springfield", "SPRINGFIELD"},               // empty street
      {"", "E", "Springfield", "SPRINGFIELD"},
      {"", "Elm Street", "", ""},                           // no default: stays blank
      {"Boston", "Elm Street", "Springfield", "Boston"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CityDefault(c.city, c.street, c.default_city), c.want) << c.street;
  }
  EXPECT_EQ(StateDefault("ma", "NY"), "MA");
  EXPECT_EQ(StateDefault("  ", "ny"), "NY");
  EXPECT_EQ(StateDefault("", ""), "");
}

// The telephone pattern "# (###) ###-####" stores the 16 characters shown.
TEST(ClipTele, DialTextFromTheStoredPattern) {
  struct Case {
    const char* tele;
    const char* dial;
  } cases[] = {
      {"0 (000) 555-1212", "555-1212"},          // area code 000: local number
      {"1 (800) 555-1212", "1 (800) 555-1212"},  // leading 1: as stored
      {"0 (800) 555-1212", " (800) 555-1212"},   // leading 0 dropped
      {"                ", ""},                  // empty number
      {"", ""},
      {"00", ""},      // short foreign texts never reach past their end
      {"0000", ""},
      {"0 (0", " (0"},
      {"0", ""},
      {"555-1212", "555-1212"},
  };
  for (const Case& c : cases) {
    std::string want = c.dial;
    want.resize(16, ' ');
    EXPECT_EQ(ClipTele(c.tele), want) << '"' << c.tele << '"';
  }
}

TEST(ContactRow, TelephoneAndAddressColumns) {
  EXPECT_EQ(PhoneColumn("1 (800) 555-1212"), "555-1212");
  EXPECT_EQ(PhoneColumn("555-1212        "), "555-1212");
  EXPECT_EQ(PhoneColumn("5551212"), "5551212 ");
  EXPECT_EQ(PhoneColumn("1 (800) 55"), "55      ");
  EXPECT_EQ(PhoneColumn(""), "        ");
  EXPECT_EQ(AddressColumn("12 Elm Street   ", "Springfield  ", "01101"),
            "12 Elm Street  Springfield 011");
  EXPECT_EQ(AddressColumn("", "", ""), std::string(30, ' '));
}

// The headless screen, and CONTACT and VELMS created empty in a temporary
// folder, with the city and state defaults set.
class ContactForm : public rt_test::HeadlessTest {
 protected:
  ContactForm() {
    kftest::UseSettings(dir_, "DEFAULT_CITY=Springfield\nDEFAULT_STATE=MA\n");
    for (rt::KeyedFile* f : {&data::CONTACT, &data::VELMS}) {
      f->Close();
      f->SetFolder(dir_.path());
      EXPECT_TRUE(f->Create()) << f->name() << ": " << f->error_text();
    }
    ACTION = kNoAction;
    velm_test::LinkForOneScreen();
    rt::SetBlankerMinutes(0);  // the screen stays as the last wait showed it
  }
  ~ContactForm() override {
    for (rt::KeyedFile* f : {&data::CONTACT, &data::VELMS}) f->SetFolder("");  // closes it too
    velm_test::LinkForOneScreen();
    rt::SetBlankerMinutes(20);
    unsetenv("VELM_CONFIG");
    rt::ReloadSettings();
  }

  static void AddContact(const std::string& business, const std::string& tele = "") {
    rt::KeyedFile& c = data::CONTACT;
    c.Clear();
    c.SetString(data::con::LAST, business.empty() ? "Nobody" : business);
    c.SetString(data::con::BUSINESS, business);
    c.SetString(data::con::TELE, tele);
    EXPECT_TRUE(c.Add()) << c.error_text();
  }

  // The screen rows 5-22 of a table as text, as last shown.
  std::string Rows(int from, int to) const {
    std::string text;
    for (int r = from; r <= to; ++r) text += ShownRow(r) + "\n";
    return text;
  }

  kftest::TempDir dir_;
};

TEST_F(ContactForm, AddBuildsNameBusinessAndDialText) {
  struct Case {
    const char* keys;  // last, first, business, salutation, telephone ...
    const char* contact;
    const char* business;
    const char* tele;
    const char* tele_dial;
    const char* city;
  } cases[] = {
      {"Smith{Enter}John{Enter}{Enter}{Enter}18005551212{CtrlEnter}{Esc}", "Smith, John",
       "Smith, John", "1 (800) 555-1212", "1 (800) 555-1212", "SPRINGFIELD"},
      {"Jones{Enter}{Enter}{Enter}{Enter}00005551212{CtrlEnter}{Esc}", "Jones,", "Jones,",
       "0 (000) 555-1212", "555-1212", "SPRINGFIELD"},
      {"Brown{Enter}Al{Enter}{CtrlEnd}Acme Coins{Enter}{Enter}08005551212{Enter}{Enter}"
       "Elm Street{Enter}{CtrlEnter}{Esc}",
       "Brown, Al", "Acme Coins", "0 (800) 555-1212", " (800) 555-1212", "Springfield"},
      {"Gray{CtrlEnter}{Esc}", "Gray,", "Gray,", "", "", "SPRINGFIELD"},
      // Telephone and fax completed empty; a number typed after a blank first
      // place stays where it was typed.
      {"White{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{CtrlEnter}{Esc}", "White,", "White,", "",
       "", "SPRINGFIELD"},
      {"Black{Enter}{Enter}{Enter}{Enter}{Right}5551212{Enter}{CtrlEnter}{Esc}", "Black,",
       "Black,", "  (555) 121-2", "  (555) 121-2", "SPRINGFIELD"},
  };
  for (const auto& c : cases) {
    data::CONTACT.Clear();
    ACTION = kAdd;
    ASSERT_TRUE(RunOn(c.keys, CON_UPD)) << c.keys;
    EXPECT_EQ(ACTION, kNoAction) << c.keys;
    ASSERT_TRUE(data::CONTACT.Get(data::CONTACT.Pointer())) << c.keys;
    using namespace data::con;
    rt::KeyedFile& con = data::CONTACT;
    EXPECT_EQ(con.GetString(CONTACT), c.contact) << c.keys;
    EXPECT_EQ(con.GetString(BUSINESS), c.business) << c.keys;
    EXPECT_EQ(con.GetString(SALUTATION), kDefaultSalutation) << c.keys;
    EXPECT_EQ(con.GetString(TELE), c.tele) << c.keys;
    EXPECT_EQ(con.GetString(TELE_DIAL), c.tele_dial) << c.keys;
    EXPECT_EQ(con.GetString(CITY), c.city) << c.keys;
    EXPECT_EQ(con.GetString(STATE), "MA") << c.keys;
  }
}

TEST_F(ContactForm, TypedStateIsStoredInCapitals) {
  data::CONTACT.Clear();
  ACTION = kAdd;
  ASSERT_TRUE(RunOn("Smith{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Boston{Enter}ny{Enter}"
                    "{CtrlEnter}{Esc}",
                    CON_UPD));
  ASSERT_TRUE(data::CONTACT.Get(data::CONTACT.Pointer()));
  EXPECT_EQ(data::CONTACT.GetString(data::con::CITY), "Boston");
  EXPECT_EQ(data::CONTACT.GetString(data::con::STATE), "NY");
}

TEST_F(ContactForm, CancelledFormWritesNothing) {
  data::CONTACT.Clear();
  ACTION = kAdd;
  ASSERT_TRUE(RunOn("Smith{Enter}John{CtrlEsc}", CON_UPD));
  EXPECT_EQ(ACTION, kAdd);
  EXPECT_EQ(data::CONTACT.Records(), 0);
}

// Blank businesses are in no business order: neither the table nor the
// lookup lists them, though the record is kept.
TEST_F(ContactForm, TableListsBusinessesAndLeavesBlankOnesOut) {
  AddContact("Gamma Coins", "1 (800) 555-0003");
  AddContact("acme stamps", "555-0001");
  AddContact("");
  EXPECT_FALSE(RunOn("{Home}", CONTACTS));
  const std::string rows = Rows(5, 22);
  EXPECT_NE(ShownRow(5).find(" acme stamps"), std::string::npos) << rows;
  EXPECT_NE(ShownRow(5).find("555-0001"), std::string::npos) << rows;
  EXPECT_NE(ShownRow(6).find("Gamma Coins"), std::string::npos) << rows;
  EXPECT_NE(ShownRow(6).find("555-0003"), std::string::npos) << rows;
  EXPECT_EQ(rows.find("Nobody"), std::string::npos) << rows;
  EXPECT_EQ(ShownRow(7).find_first_not_of(' ', 2), ShownRow(7).find("\u2502")) << rows;
  EXPECT_EQ(data::CONTACT.Records(), 3);
}

TEST_F(ContactForm, LocatorFindsTheBusinessWhateverItsCase) {
  for (const char* b : {"Gamma Coins", "acme stamps", "Beta Books", "Zeta Art"}) AddContact(b);
  // Typed text, the locator's half second, then Enter opens the form on the
  // record found, which hands its business on in PASS_TEXT.
  const struct {
    const char* keys;
    const char* found;
  } cases[] = {{"GA{+600}{Enter}", "Gamma Coins"},
               {"b{+100}e{+600}{Enter}", "Beta Books"},
               {"ACME{+600}{Enter}", "acme stamps"},
               {"zz{+600}{Enter}", "Zeta Art"},  // past the last: the last
               {"zz{Bksp}{+600}{Enter}", "Zeta Art"},
               {"gx{Bksp}{Bksp}b{+600}{Enter}", "Beta Books"}};
  for (const auto& c : cases) {
    PASS_TEXT.clear();
    ASSERT_TRUE(RunOn(std::string(c.keys) + "{CtrlEsc}{Esc}", CONTACTS)) << c.keys;
    EXPECT_EQ(PASS_TEXT, c.found) << c.keys;
  }
}

// The item form's purchased-from name matches no contact: the lookup opens
// at the next business, and the one chosen there is saved with the item.
std::string ToPurchasedFrom() {
  std::string keys = "Coin";
  for (int i = 0; i < 10; ++i) keys += "{Enter}";
  return keys;
}

TEST_F(ContactForm, ItemFormSavesTheBusinessChosenInTheLookup) {
  for (const char* b : {"Acme Stamps", "Beta Books", "Zeta Art", "Zulu Coins"}) AddContact(b);
  Links().BUS_LKUP = BUS_LKUP;
  data::VELMS.Clear();
  ACTION = kAdd;
  // "Zet" is nobody; Down and Enter pick the business after the first one
  // shown; Ctrl+Enter saves.
  ASSERT_TRUE(RunOn(ToPurchasedFrom() + "Zet{Enter}{Down}{Enter}{CtrlEnter}{Esc}", UPD_ITM));
  EXPECT_EQ(ACTION, kNoAction);
  ASSERT_TRUE(data::VELMS.Get(data::VELMS.Pointer()));
  EXPECT_EQ(data::VELMS.GetString(data::vel::PURCH_FROM), "Zulu Coins");
}

TEST_F(ContactForm, LookupOpensAtTheNextBusiness) {
  for (const char* b : {"Acme Stamps", "Beta Books", "Zeta Art", "Zulu Coins"}) AddContact(b);
  Links().BUS_LKUP = BUS_LKUP;
  data::VELMS.Clear();
  ACTION = kAdd;
  ASSERT_FALSE(RunOn(ToPurchasedFrom() + "Zet{Enter}", UPD_ITM));
  const std::string screen = Rows(1, 25);
  EXPECT_NE(screen.find("CONTACT CHOICES"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Zeta Art"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Zulu Coins"), std::string::npos) << screen;
}

TEST_F(ContactForm, NothingChosenInTheLookupLeavesTheFieldAsTyped) {
  AddContact("Acme Stamps");
  Links().BUS_LKUP = BUS_LKUP;
  data::VELMS.Clear();
  ACTION = kAdd;
  // Esc in the lookup: back in the field, which still holds the name.
  ASSERT_FALSE(RunOn(ToPurchasedFrom() + "Nobody{Enter}{Esc}", UPD_ITM));
  EXPECT_EQ(ACTION, kAdd);
  EXPECT_EQ(data::VELMS.Records(), 0);
  EXPECT_EQ(Rows(1, 25).find("CONTACT CHOICES"), std::string::npos);
  EXPECT_NE(ShownRow(15).find("Nobody"), std::string::npos) << ShownRow(15);
}

// F2 in the lookup used to open the form with ACTION 4, which showed no
// message and threw the edits away; it now changes the contact, and the
// lookup goes on as before.
TEST_F(ContactForm, F2InTheLookupChangesTheHighlightedContact) {
  AddContact("Acme Stamps");
  data::CONTACT.Clear();
  data::CONTACT.SetString(data::con::BUSINESS, "Acme");
  ACTION = kPick;
  PASS_TEXT = "handed on";
  ASSERT_TRUE(RunOn("{F2}{Enter}{Enter}{CtrlEnd}Acme Coins{CtrlEnter}{Esc}{Enter}",
                    BUS_LKUP));
  EXPECT_EQ(ACTION, kNoAction);
  EXPECT_EQ(data::CONTACT.GetString(data::con::BUSINESS), "Acme Coins");
  EXPECT_EQ(PASS_TEXT, "handed on");
  EXPECT_EQ(data::CONTACT.Records(), 1);
}

}  // namespace
}  // namespace velm
