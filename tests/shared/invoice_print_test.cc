/*
 * Fills the shared contact record and compares the four address lines built from it.
 */
#include "shared/invoice_print.h"

#include <gtest/gtest.h>

#include "data/layouts.h"
#include "rt/picture.h"

namespace velm {
namespace {

// When business and contact are the same, the name stands once and the first line is blank. With
// no business the lines move up and the last is blank.
TEST(InvoiceAddress, LinesFromTheContact) {
  struct Case {
    const char* business;
    const char* contact;
    AddressLines want;
  } cases[] = {
      {"Acme Coins", "Adams, Ann", {"Adams, Ann", "Acme Coins", "12 Elm St", "Springfield, MA  01101"}},
      {"Adams, Ann", "Adams, Ann", {"", "Adams, Ann", "12 Elm St", "Springfield, MA  01101"}},
      {"", "Adams, Ann", {"Adams, Ann", "12 Elm St", "Springfield, MA  01101", ""}},
  };
  rt::KeyedFile& c = data::CONTACT;
  for (const Case& k : cases) {
    c.Clear();
    c.SetString(data::con::BUSINESS, k.business);
    c.SetString(data::con::CONTACT, k.contact);
    c.SetString(data::con::STREET, "12 Elm St");
    // The blanks stored after the city must not appear before the comma.
    c.SetString(data::con::CITY, "Springfield         ");
    c.SetString(data::con::STATE, "MA");
    c.SetString(data::con::ZIP, "01101");
    const AddressLines got = ContactAddress(c);
    // Each line comes back fitted to 40 characters, blank ones included.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(got[i], rt::Fit(k.want[i], 40)) << k.business << " line " << i + 1;
  }
}

}  // namespace
}  // namespace velm
