#include "report/cor_rpt.h"

#include <string>
#include <utility>
#include <vector>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/report_run.h"
#include "report/contact_scan.h"
#include "report/links.h"
#include "rt/picture.h"

namespace velm::rpt {
namespace {

constexpr int kDateCol = 60, kDateWidth = 21;
constexpr int kTitleWidth = 70, kNameWidth = 40, kSalutationWidth = 20;
constexpr int kLineWidth = 70;  // a memo line, a postscript
constexpr int kPsCol = 11;

// Where the two runs' letters differ on paper.
struct LetterLayout {
  int page_length;
  bool page_footer;       // a blank line under each page
  int title_col;
  int col;                // name, address, salutation, body and "PS"
  int address_width;      // business, street and city line
  bool name_unless_business;  // the name line blank when it repeats the business
  int closing_top;        // blank lines before the closing
  int sign_col;           // closing and name signed
};
constexpr LetterLayout kToAll{.page_length = 52, .page_footer = true, .title_col = 4, .col = 6,
                              .address_width = 40, .name_unless_business = false,
                              .closing_top = 3, .sign_col = 61};
constexpr LetterLayout kToCustomer{.page_length = 53, .page_footer = false, .title_col = 5,
                                   .col = 7, .address_width = 32, .name_unless_business = true,
                                   .closing_top = 2, .sign_col = 60};

rt::KeyedFile& Ctl() { return data::VELM_CTL; }
rt::KeyedFile& Con() { return data::CONTACT; }

// Nothing but spaces (or NULs, which print as spaces).
bool IsBlank(std::string_view line) {
  return line.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// The body line count to print: the last line that is not blank. A line
// holding only a paragraph mark counts as text.
int LastBodyLine() {
  const rt::MemoLines memo = Ctl().Memo();
  for (int i = memo.lines; i > 1; --i)
    if (!IsBlank(memo.Line(i - 1))) return i;
  return 1;
}

// The city, a comma and a blank, the state, two blanks and the postal code.
std::string CityLine() {
  using namespace data::con;
  return Con().GetString(CITY) + ", " + rt::Fit(Con().GetString(STATE), 2) + "  " +
         Con().GetString(ZIP);
}

rt::Section PageHeader(const LetterLayout& layout, const std::string& title) {
  return rt::SectionBuilder()
      .At(layout.title_col, title, kTitleWidth).End()
      .Blank(5)
      .At(kDateCol, rt::FormatLongDate(WORK_DATE), kDateWidth).End()
      .Build();
}

// Name, the business's address (or the contact's own), salutation and the
// letter's first line.
rt::Section Address(const LetterLayout& layout) {
  using namespace data::con;
  const std::string name = Con().GetString(CONTACT), business = Con().GetString(BUSINESS);
  const std::string street = Con().GetString(STREET), city = CityLine();
  const std::vector<std::string> lines = business.empty()
                                             ? std::vector<std::string>{street, city, ""}
                                             : std::vector<std::string>{business, street, city};
  rt::SectionBuilder b;
  b.Blank(3);
  b.At(layout.col, layout.name_unless_business && name == business ? "" : name, kNameWidth).End();
  for (const std::string& line : lines) b.At(layout.col, line, layout.address_width).End();
  b.Blank(5);
  b.At(layout.col, Con().GetString(SALUTATION), kSalutationWidth).End();
  b.Blank(1);
  b.At(layout.col, Ctl().Memo().Line(0), kLineWidth).End();
  return b.Build();
}

rt::Section BodyLine(const LetterLayout& layout, int i) {
  return rt::SectionBuilder().At(layout.col, Ctl().Memo().Line(i), kLineWidth).End().Build();
}

rt::Section ClosingSection(const LetterLayout& layout) {
  using namespace data::ctl;
  const std::string ps1 = Ctl().GetString(PS1);
  rt::SectionBuilder b;
  b.Blank(layout.closing_top);
  b.At(layout.sign_col, Ctl().GetString(CLOSING), CLOSING.size).End();
  b.Blank(2);
  b.At(layout.sign_col, Ctl().GetString(SIGNED), SIGNED.size).End();
  b.Blank(5);
  b.At(layout.col, ps1.empty() ? "" : "PS").At(kPsCol, ps1, kLineWidth).End();
  b.At(kPsCol, Ctl().GetString(PS2), kLineWidth).End();
  return b.Build();
}

rt::Section BlankLine() { return rt::SectionBuilder().Blank(1).Build(); }

// The frame's part of a letter run; the two runs differ in how they find
// their letter and their contacts, and in the title on top of the page.
class LetterRun : public ContactScan {
 public:
  explicit LetterRun(const LetterLayout& layout) : layout_(layout) {}

  const LetterLayout& layout() const { return layout_; }
  virtual std::string PageTitle() const = 0;

  bool First(rt::ReportFrame& frame) override {
    letters_ = 0;
    Start();
    if (!ReadLetter(frame)) return false;
    return ReadContact(frame);
  }
  bool Next(rt::ReportFrame& frame) override { return !frame.EscStops() && ReadContact(frame); }
  // A letter starts on a page of its own, so that no sheet carries two
  // contacts' letters.
  void Record(rt::ReportFrame& frame) override {
    if (letters_++ > 0 && !frame.NewPage()) return;
    if (!frame.Detail(Address(layout_))) return;
    const int last = LastBodyLine();
    for (int i = 1; i < last; ++i)
      if (!frame.Detail(BodyLine(layout_, i))) return;
    frame.Detail(ClosingSection(layout_));
  }
  rt::Section Closing() override { return BlankLine(); }

 protected:
  // Sets the contact scan.
  virtual void Start() = 0;
  // Reads the letter into the control buffer; false when it failed.
  virtual bool Read() = 0;
  // The next contact to write to; false at the end.
  virtual bool ReadContact(rt::ReportFrame& frame) = 0;

  // A letter that is not there prints blank, never with the text another
  // record left in the buffer; a control file that cannot be read ends the
  // run.
  bool ReadLetter(rt::ReportFrame& frame) {
    if (Read()) return true;
    if (Ctl().read_failed()) {
      frame.Fail(Ctl().ReadErrorMessage());
      return false;
    }
    Ctl().Clear();
    return true;
  }
  // The contact just read is written to with letter LETTER_NO (in the
  // buffer only; the scan does not follow the buffer).
  static void MarkLetter() { Con().SetString(data::con::CORRES_NO, std::to_string(LETTER_NO)); }

 private:
  const LetterLayout& layout_;
  int letters_ = 0;
};

class LetterToAll : public LetterRun {
 public:
  LetterToAll() : LetterRun(kToAll) {}
  std::string PageTitle() const override { return rt::Center(rt::Clipped(RPT_TITLE), kTitleWidth); }

 protected:
  void Start() override { SetToStart(); }
  bool Read() override {
    Ctl().SetString(data::ctl::CORRES_NO, std::to_string(LETTER_NO));
    return Ctl().Get(data::ctl::BY_CORRES_NO);
  }
  bool ReadContact(rt::ReportFrame& frame) override {
    if (!ReadNext(frame)) return false;
    MarkLetter();
    return true;
  }
};

class LetterToCustomer : public LetterRun {
 public:
  LetterToCustomer() : LetterRun(kToCustomer) {}
  std::string PageTitle() const override { return Ctl().GetString(data::ctl::RPT_TTL); }

 protected:
  void Start() override {
    using namespace data::con;
    customer_ = rt::Clipped(PASS_TEXT);
    Con().Clear(rt::ClearMode::kLowest);
    Con().SetString(BUSINESS, customer_);
    Con().SetAt(BY_BUSINESS);
  }
  bool Read() override { return Ctl().Get(LETTER_NO); }
  // Stops at the first contact of another business.
  bool ReadContact(rt::ReportFrame& frame) override {
    if (!ReadNext(frame) || Con().GetString(data::con::BUSINESS) != customer_) return false;
    MarkLetter();
    return true;
  }

 private:
  std::string customer_;
};

// The customer choice sets ACTION to 1, 2 or 3 when a customer was chosen
// and leaves it as found when not (it takes the Esc that cancelled it).
bool CustomerChosen() {
  const int16_t found = ACTION;
  ACTION = kNoAction;
  Links().CON_SLCT();
  if (ACTION != kNoAction) return true;
  ACTION = found;
  return false;
}

void RunLetters(LetterRun& run) {
  const LetterLayout& layout = run.layout();
  rt::ReportSpec spec;
  spec.body.page_length = layout.page_length;
  spec.body.header = [&run] { return PageHeader(run.layout(), run.PageTitle()); };
  if (layout.page_footer) spec.body.footer = BlankLine;
  spec.esc = rt::EscRule::kAbandon;
  RunReport(std::move(spec), run);
}

}  // namespace

void COR_RPT2() {
  LetterToAll run;
  RunLetters(run);
}

void COR_RPT1S() {
  // Asked before anything prints: a cancelled choice must not empty the
  // report file the last report left, nor send the printer a stray line.
  if (!CustomerChosen()) return;
  LetterToCustomer run;
  RunLetters(run);
}

}  // namespace velm::rpt
