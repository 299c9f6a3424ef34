#include <gtest/gtest.h>

#include <string>

#include "main/cliptele.h"
#include "main/con_upd.h"
#include "main/contacts.h"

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

}  // namespace
}  // namespace velm
