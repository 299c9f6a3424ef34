#include "report/con_rpt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fixtures/report/compare.h"
#include "support/contact_fixture.h"

namespace velm_test {
namespace {

using report_fixture::ReadFile;

constexpr int32_t kMarch5th2024 = 81517;

class ContactListingTest : public ContactReportTest {
 public:
  ContactListingTest() { velm::WORK_DATE = kMarch5th2024; }
};

// Every contact, tagged or not, with the listing's own line ends; the page
// filled to 50 lines and closed with its footer and form feed. The device
// and the contact that was current are as they were.
TEST_F(ContactListingTest, NineContactsByteForByte) {
  AddAll(Nine());
  ASSERT_TRUE(data::CONTACT.Get(4));
  velm::rpt::CON_RPT();
  const std::string text = ReadFile("TEMP.TXT");
  report_fixture::ExpectSameAsFixture(text, "contacts_listing.txt");
  EXPECT_EQ(text, report_fixture::Fixture("contacts_listing.txt"));
  EXPECT_EQ(velm::RPT_DEVICE, "TEMP.TXT");
  EXPECT_EQ(data::CONTACT.Pointer(), 4);
  EXPECT_EQ(data::CONTACT.GetString(data::con::CONTACT), "Dunn, Dee");
}

// Sixteen contacts fill a page of 50 lines; the seventeenth starts page 2
// under a new header.
TEST_F(ContactListingTest, SeventeenthContactOnPageTwo) {
  for (int i = 1; i <= 17; ++i) Add({"C" + std::to_string(100 + i), "B", "", "", "", "", "", "", ""});
  velm::rpt::CON_RPT();
  const std::string text = ReadFile("TEMP.TXT");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
  const size_t page2 = text.find("\f\r") + 2;
  EXPECT_EQ(text.substr(page2, 16), "CONTACTS LISTING");
  EXPECT_NE(text.find("C116", 0), std::string::npos);
  EXPECT_LT(text.find("C116"), page2);
  EXPECT_GT(text.find("C117"), page2);
  // After the 16th detail (48 lines) the page is filled with two more.
  EXPECT_NE(text.find("\n\r\r\n\n\n\r" + std::string(39, ' ') + "PAGE   1"), std::string::npos);
  EXPECT_NE(text.find("PAGE   2"), std::string::npos);
}

// A key typed while the listing prints is read and dropped: Esc changes
// nothing, Ctrl+Esc abandons it without its closing section (the page
// footer still closes it).
TEST_F(ContactListingTest, OnlyCtrlEscStopsIt) {
  struct Case {
    rt::Key key;
    bool closed;
  } cases[] = {{rt::kEsc, true}, {rt::kCtrlEsc, false}};
  AddAll(Nine());
  for (const Case& c : cases) {
    term.Type(c.key);
    velm::rpt::CON_RPT();
    const std::string text = ReadFile("TEMP.TXT");
    EXPECT_EQ(text.find(std::string(80, '=')) != std::string::npos, c.closed) << c.key;
    EXPECT_EQ(text.find("Irving") != std::string::npos, c.closed) << c.key;
    EXPECT_EQ(text.substr(text.size() - 3), "\r\f\r") << c.key;
    EXPECT_EQ(velm::RPT_DEVICE, "TEMP.TXT") << c.key;
  }
}

}  // namespace
}  // namespace velm_test
