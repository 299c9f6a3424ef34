// ContactReportTest runs the report program's contact procedures over a
// contact file of its own: reports go to TEMP.TXT in the test's folder.
#pragma once

#include <string>
#include <vector>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "support/report_fixture.h"

namespace velm_test {

// The nine strings without a default come first, so a braced list of nine values leaves the last
// four empty. Every member is a string, so a changed order would still compile and put values in
// the wrong fields.
struct Contact {
  std::string contact, business, tele, fax, street, city, state, zip, tag;
  std::string last = "", first = "";
  std::string salutation = "", corres_no = "";
};

class ContactReportTest : public ReportProgramTest {
 public:
  // The report settings are globals that outlive a test, so each test sets them afresh. The
  // relative report name lands in the test's folder because the base constructor has already made
  // that the current folder.
  ContactReportTest() {
    EXPECT_TRUE(data::CONTACT.Create(true)) << data::CONTACT.error_text();
    velm::RPT_DEVICE = "TEMP.TXT";
    velm::PRT_NAME_YN.clear();
    velm::PASS_TEXT.clear();
    velm::YN_TAG.clear();
  }

  static void Add(const Contact& c) {
    using namespace data::con;
    rt::KeyedFile& f = data::CONTACT;
    f.Clear();
    f.SetString(CONTACT, c.contact);
    f.SetString(LAST, c.last);
    f.SetString(FIRST, c.first);
    f.SetString(BUSINESS, c.business);
    f.SetString(TELE, c.tele);
    f.SetString(FAX, c.fax);
    f.SetString(STREET, c.street);
    f.SetString(CITY, c.city);
    f.SetString(STATE, c.state);
    f.SetString(ZIP, c.zip);
    f.SetString(TAG, c.tag);
    f.SetString(SALUTATION, c.salutation);
    f.SetString(CORRES_NO, c.corres_no);
    // A failed add is recorded but doesn't stop the test, so AddAll still goes on to the contacts
    // after it.
    EXPECT_TRUE(f.Add()) << f.error_text();
  }
  static void AddAll(const std::vector<Contact>& contacts) {
    for (const Contact& c : contacts) Add(c);
  }

  // Nine contacts in key order; "Carter" is tagged "H" and "Fox" "0".
  static std::vector<Contact> Nine() {
    // The odd values are test cases: a 34-character street, a city with two leading blanks, an
    // empty state, a business equal to its contact, and zips such as "01970" whose leading zero
    // needs a string.
    return {
        {"Abbott, Ann", "Abbott Antiques", "(555) 123-4567", "(555) 123-4568", "12 Elm St",
         "Springfield", "IL", "62701", ""},
        {"Baker, Bob", "Baker Books & Maps", "(503) 555-0101", "",
         "400 Harbor Blvd Suite 210 East Wing", "Portland", "OR", "97201", "X"},
        {"Carter, Cy", "Carter Coins", "", "", "3 Oak Ave", "Salem", "MA", "01970", "H"},
        {"Dunn, Dee", "Dunn Coins", "(336) 555-0199", "(336) 555-0198", "77 Market St",
         "  Winston-Salem Heights", "NC", "27101", "X"},
        {"Evans, Eve", "Evans, Eve", "", "", "9 Pine Rd", "Dover", "", "19901", ""},
        {"Fox, Fay", "Fox Fine Art", "", "", "5 Elm St", "Troy", "NY", "12180", "0"},
        {"Grant, Gus", "Grant Numismatic Society of the Northeast", "", "", "1 Main St", "Boston",
         "MA", "02108", ""},
        {"Hughes-Whitfield, Alexandra Maria", "Hughes Rare Stamps", "", "", "20 Bay Rd", "Newport",
         "RI", "02840", "X"},
        {"Irving, Ida", "Irving Estates", "", "", "8 Hill St", "Albany", "NY", "12207", ""},
    };
  }

  // The stored tags in record order, read from the file as another program
  // would.
  std::vector<std::string> StoredTags() const {
    std::vector<std::string> tags;
    sqlite3* db = nullptr;
    // A separate read-only connection sees what was written to the file, not what the program's
    // record buffer holds.
    EXPECT_EQ(sqlite3_open_v2("CONTACT.DAT", &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT TAG FROM CONTACT ORDER BY POSITION", -1, &st, nullptr),
              SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) {
      // The column text is null for an SQL NULL and is valid only until the next step, hence the
      // copy.
      const unsigned char* t = sqlite3_column_text(st, 0);
      std::string tag = t ? reinterpret_cast<const char*>(t) : "";
      // "X  " is cut to "X"; for an all-blank tag the search gives npos, which plus 1 wraps to 0
      // and leaves "".
      tags.push_back(tag.substr(0, tag.find_last_not_of(' ') + 1));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return tags;
  }
};

}  // namespace velm_test
