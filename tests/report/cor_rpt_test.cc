#include "report/cor_rpt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/report/compare.h"
#include "report/links.h"
#include "rt/date.h"
#include "rt/keyboard.h"
#include "support/damaged_file.h"
#include "support/invoice_report_fixture.h"

namespace velm_test {
namespace {

using report_fixture::Fixture;
using report_fixture::Lines;
using report_fixture::ReadFile;
namespace ctl = data::ctl;

struct Letter {
  std::string title;  // CTL:RPT_TTL, the page title of letters to one customer
  std::vector<std::string> lines;
  std::string closing, signed_by, ps1, ps2;
};

// A paragraph as the editor stores it: wrapped at the margin, the mark
// after its last character; a blank line, and a second paragraph.
const Letter kSpring{"SPRING AUCTION NOTICE",
                     {"We are writing to tell you about our spring auction of rare coins,",
                      "medals and stamps, which opens on the first Saturday of April.\xFF",
                      "",
                      "As a valued customer you may view the lots a week early; call us to",
                      "arrange a visit.\xFF"},
                     "Sincerely,",
                     "Margaret Northfield",
                     "Bring this letter for a free catalogue.",
                     "Doors open at 9 a.m."};
const Letter kFirst{"FIRST LETTER TITLE", {"LETTER ONE BODY", "MORE OF LETTER ONE"}, "Regards,",
                    "Someone Else", "LETTER ONE PS", "LETTER ONE PS2"};

constexpr const char* kLakeside = "Lakeside Collectors Guild of Vermont";

class LetterTest : public InvoiceReportTest {
 public:
  LetterTest() {
    velm::WORK_DATE = rt::StandardDate(2024, 3, 5);
    velm::RPT_TITLE = "NORTHFIELD TRADING";
    velm::LETTER_NO = 2;
    velm::ACTION = velm::kNoAction;
    SetLetter(1, kFirst);
    SetLetter(2, kSpring);
  }

  static void SetLetter(int record, const Letter& l) {
    rt::KeyedFile& f = data::VELM_CTL;
    ASSERT_TRUE(f.Get(record));
    f.SetString(ctl::RPT_TTL, l.title);
    for (int i = 0; i < 45; ++i)
      f.Memo().SetLine(i, i < static_cast<int>(l.lines.size()) ? l.lines[static_cast<size_t>(i)] : "");
    f.SetString(ctl::CLOSING, l.closing);
    f.SetString(ctl::SIGNED, l.signed_by);
    f.SetString(ctl::PS1, l.ps1);
    f.SetString(ctl::PS2, l.ps2);
    ASSERT_TRUE(f.Put()) << f.error_text();
  }

  // Five contacts in key order: two of one name, told apart only by the
  // letter number stored last in their key; one without a business; one
  // whose name is her business; a business and a street longer than 32.
  static void AddContacts() {
    AddAll({
        {"Dunn, Dee", "Dunn Coins", "", "", "77 Market St", "Winston-Salem", "NC", "27101", "", "",
         "", "Dear Dee,", "1"},
        {"Dunn, Dee", "Dunn Stamps", "", "", "2 Post Rd", "Raleigh", "NC", "27601", "", "", "",
         "Dear Ms. Dunn,", "3"},
        {"Evans, Eve", "", "", "", "9 Pine Rd", "Dover", "DE", "19901", "", "", "", "Dear Eve,"},
        {kLakeside, kLakeside, "", "", "400 Harbor Blvd Suite 210 East Wing", "Burlington", "VT",
         "05401", "", "", "", "Dear Friends,"},
        {"Quill, Ben", kLakeside, "", "", "9 Lake Rd", "Elmvale", "VT", "05401", "", "", "",
         "Dear Ben,"},
    });
  }

  // Stands in for the customer choice: `name` chosen with `action`.
  void ChooseCustomer(const std::string& name, int16_t action = velm::kChange) {
    velm::rpt::Links().CON_SLCT = [this, name, action] {
      calls.push_back("CON_SLCT");
      velm::PASS_TEXT = name;
      velm::ACTION = action;
    };
  }

  static std::vector<std::string> Printed() { return Lines(ReadFile("TEMP.TXT")); }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

// Every contact gets the letter on a page of its own (7 header lines, 52,
// a blank footer line): date, the address of the business or, without one,
// the contact's own, salutation, the body's lines as stored up to the last
// that is not blank (the blank one between prints blank, the paragraph
// marks print), closing, name signed and both postscripts; then the final
// blank line and the last page filled. The two contacts of one name are
// written to once each although the run sets the letter number in their
// key; nothing is written to the file and the contact that was current is
// read back.
TEST_F(LetterTest, ToAllContacts) {
  AddContacts();
  ASSERT_TRUE(data::CONTACT.Get(3));
  velm::rpt::COR_RPT2();
  const std::string text = ReadFile("TEMP.TXT");
  report_fixture::ExpectSameAsFixture(text, "letters_to_all.txt");
  EXPECT_EQ(text, Fixture("letters_to_all.txt"));
  EXPECT_EQ(velm::RPT_DEVICE, "TEMP.TXT");
  EXPECT_EQ(data::CONTACT.Pointer(), 3);
  EXPECT_EQ(data::CONTACT.GetString(data::con::CORRES_NO), "");
  ASSERT_TRUE(data::CONTACT.Get(2));
  EXPECT_EQ(data::CONTACT.GetString(data::con::CORRES_NO), "3") << "the file is not written";
}

// The chosen customer's contacts only, by the business name without its
// trailing blanks: the page titled by the letter's own record, the name
// left out where it is the business, business and street cut to 32, the
// closing one line higher, pages of 53 lines without a footer.
TEST_F(LetterTest, ToOneCustomer) {
  AddContacts();
  ChooseCustomer(std::string(kLakeside) + "    ");
  velm::ACTION = velm::kDelete;
  velm::rpt::COR_RPT1S();
  const std::string text = ReadFile("TEMP.TXT");
  report_fixture::ExpectSameAsFixture(text, "letters_to_customer.txt");
  EXPECT_EQ(text, Fixture("letters_to_customer.txt"));
  EXPECT_EQ(calls, std::vector<std::string>{"CON_SLCT"});
  EXPECT_EQ(velm::ACTION, velm::kChange) << "as the choice left it";
}

// The body lines printed after line 1 (which closes the address block):
// lines 2 to the last that is not blank; a line holding only a paragraph
// mark is text.
TEST_F(LetterTest, BodyRunsToTheLastLineThatIsNotBlank) {
  struct Case {
    std::vector<std::string> lines;
    size_t printed;  // body lines after line 1
  } cases[] = {
      {{"Only line one."}, 0},
      {{"One", "Two", "Three", "Four", "", "", "", "Eight"}, 7},
      {{"One", "", "", "\xFF"}, 3},
      {{"", "", "Three"}, 2},
      {{}, 0},
  };
  AddAll({{"Abbott, Ann", "Abbott Antiques", "", "", "12 Elm St", "Springfield", "IL", "62701", "",
           "", "", "Dear Ann,"}});
  for (const Case& c : cases) {
    Letter l = kSpring;
    l.lines = c.lines;
    SetLetter(2, l);
    velm::rpt::COR_RPT2();
    const std::vector<std::string> lines = Printed();
    // Header 7 and address 15: the body follows line 22; the closing's
    // three blank lines come before "Sincerely,".
    const auto closing = std::find_if(lines.begin(), lines.end(), [](const std::string& s) {
      return s.find("Sincerely,") != std::string::npos;
    });
    ASSERT_NE(closing, lines.end());
    EXPECT_EQ(static_cast<size_t>(closing - lines.begin()) - 3 - 22, c.printed) << c.printed;
    for (size_t i = 0; i < c.printed; ++i) {
      const std::string want = i + 1 < c.lines.size() ? c.lines[i + 1] : "";
      EXPECT_EQ(lines[22 + i].substr(0, 5), "     ") << i;
      EXPECT_EQ(lines[22 + i].find(want == "\xFF" ? "\xC2\xA0" : want), want.empty() ? 0 : 5u)
          << i;
    }
  }
}

// What went wrong before: a letter record that could not be read left the
// control buffer as it was, so the letter to one customer went out with
// the text, closing and signature of whatever record was read last. Now a
// missing letter prints blank in both runs; the address and salutation
// still print.
TEST_F(LetterTest, MissingLetterPrintsBlankNeverAnotherOne) {
  AddContacts();
  ASSERT_TRUE(data::VELM_CTL.Get(2));
  ASSERT_TRUE(data::VELM_CTL.Delete()) << data::VELM_CTL.error_text();
  ChooseCustomer(kLakeside);
  for (auto run : {velm::rpt::COR_RPT2, velm::rpt::COR_RPT1S}) {
    ASSERT_TRUE(data::VELM_CTL.Get(1));  // as the letter menu leaves it
    run();
    const std::string text = ReadFile("TEMP.TXT");
    for (const char* other : {"LETTER ONE", "Regards,", "Someone Else", "FIRST LETTER TITLE", "PS"})
      EXPECT_EQ(text.find(other), std::string::npos) << other;
    EXPECT_NE(text.find("Dear Ben,"), std::string::npos);
    EXPECT_NE(text.find("9 Lake Rd"), std::string::npos);
  }
}

// A contact file that cannot be read ends the run with the reason, never
// as an empty list of letters.
TEST_F(LetterTest, UnreadableContactEndsTheRunWithTheReason) {
  AddContacts();
  data::CONTACT.Close();
  const std::string path = folder_ + "/CONTACT.DAT";
  damage::ZeroPage(path, damage::FirstLeaf(path, damage::RootPage(path, "CONTACT")));
  ASSERT_FALSE(RunOn("", velm::rpt::COR_RPT2));
  ASSERT_FALSE(recorder.waits.empty());
  EXPECT_TRUE(Holds(recorder.waits.back(), "Reading CONTACT")) << "the message waits for a key";
  EXPECT_EQ(Count(ReadFile("TEMP.TXT"), "Dear "), 0);
}

// The same letters when the customer is chosen in the customer choice
// itself: the second row's invoice names the business.
TEST_F(LetterTest, ToTheCustomerOfTheInvoiceChosen) {
  AddContacts();
  AddInvoice({3, "Dunn Coins", "bronze medal", "BM-7", 1, 1200, 0});
  AddInvoice({5, kLakeside, "Silver Dollar", "SD-1921", 1, 4550, 0});
  ASSERT_TRUE(RunOn("{Down}{Enter}", velm::rpt::COR_RPT1S));
  EXPECT_EQ(ReadFile("TEMP.TXT"), Fixture("letters_to_customer.txt"));
  EXPECT_EQ(velm::PASS_INV_NO, "5");
}

// What went wrong before: leaving the customer choice without a choice
// still printed the title's one CR, which emptied the report file and sent
// the printer a job. Now nothing at all is printed, ACTION is as it was,
// and the choice takes only the Esc that cancelled it: a second one is
// left for the letter menu.
TEST_F(LetterTest, CancelledChoicePrintsNothing) {
  AddContacts();
  AddInvoice({5, kLakeside, "Silver Dollar", "SD-1921", 1, 4550, 0});
  for (const char* device : {"TEMP.TXT", "PRN"}) {
    for (std::string keys : {"{Esc}", "{+600}{Esc}", "{Down}{+600}{CtrlEsc}", "{Esc}{Esc}"}) {
      SCOPED_TRACE(std::string(device) + " " + keys);
      velm::RPT_DEVICE = device;
      velm::ACTION = velm::kDelete;
      ASSERT_TRUE(RunOn(keys, velm::rpt::COR_RPT1S));
      EXPECT_EQ(ReadFile("TEMP.TXT"), "OLD REPORT\r\n");
      EXPECT_TRUE(runner.runs.empty()) << "no print job";
      EXPECT_EQ(velm::ACTION, velm::kDelete);
      EXPECT_EQ(velm::RPT_DEVICE, device);
      const bool second_esc = keys == "{Esc}{Esc}";
      EXPECT_EQ(rt::PeekKey(), second_esc ? rt::kEsc : rt::Key{0});
      rt::FlushKeys();
    }
  }
}

// Keys typed while letters print: Ctrl+Esc stops at once (the first
// letter's address only), Esc after the letter being printed; either way
// without the final line; any other key is dropped.
TEST_F(LetterTest, CtrlEscStopsAtOnceEscAfterTheLetter) {
  struct Case {
    const char* keys;
    int salutations, closings;
  } cases[] = {{"{CtrlEsc}", 1, 0}, {"{Esc}", 1, 1}, {"x", 5, 5}};
  AddContacts();
  for (const Case& c : cases) {
    Type(c.keys);
    velm::rpt::COR_RPT2();
    const std::string text = ReadFile("TEMP.TXT");
    EXPECT_EQ(Count(text, "Dear "), c.salutations) << c.keys;
    EXPECT_EQ(Count(text, "Margaret Northfield"), c.closings) << c.keys;
    EXPECT_EQ(Lines(text).size(), static_cast<size_t>(60 * c.salutations + 1))
        << c.keys << ": each page filled, with its footer";
    EXPECT_FALSE(rt::KeyWaiting()) << c.keys;
  }
}

// A letter longer than a page runs on under the next page's header; the
// next contact's letter starts on a fresh page.
TEST_F(LetterTest, LongLetterRunsOnAndTheNextStartsAfresh) {
  Letter l = kSpring;
  l.lines.clear();
  for (int i = 1; i <= 40; ++i) l.lines.push_back("Line " + std::to_string(i));
  SetLetter(2, l);
  AddAll({{"Abbott, Ann", "Abbott Antiques", "", "", "12 Elm St", "Springfield", "IL", "62701", "",
           "", "", "Dear Ann,"},
          {"Baker, Bob", "Baker Books", "", "", "4 Bay Rd", "Portland", "OR", "97201", "", "", "",
           "Dear Bob,"}});
  velm::rpt::COR_RPT2();
  const std::vector<std::string> lines = Printed();
  ASSERT_EQ(lines.size(), 4u * 60 + 1);
  // Page 1: header 7, address 15 (line 1 last), lines 2 to 38; page 2 the
  // rest and the closing; page 3 the next letter.
  EXPECT_EQ(lines[58].substr(5, 7), "Line 38");
  EXPECT_EQ(lines[60].find("NORTHFIELD TRADING"), 29u);
  EXPECT_EQ(lines[67].substr(5, 7), "Line 39");
  EXPECT_EQ(lines[10].substr(5, 11), "Abbott, Ann");
  EXPECT_EQ(lines[120 + 10].substr(5, 10), "Baker, Bob");
}

}  // namespace
}  // namespace velm_test
