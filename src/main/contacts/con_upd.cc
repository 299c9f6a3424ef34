/*
 * Describes the contact form as data and hands it to RunForm, with the hooks that fill in what the
 * user leaves out. Values live in the CONTACT record buffer: fields edit it, and Derive reads it
 * back to build the name, the business and the dial text, in that order. Derive runs from Refresh
 * and again before the F3 and F5 actions. The business default also remembers its last suggestion
 * between calls, so Setup has to clear it for each run of the form.
 */
#include "main/contacts/con_upd.h"

#include <vector>

#include "data/layouts.h"
#include "main/contacts/cliptele.h"
#include "main/links.h"
#include "pattern/form_engine.h"
#include "pattern/globals.h"
#include "memo/memo_state.h"
#include "rt/display.h"
#include "rt/picture.h"
#include "rt/settings.h"

namespace velm {

std::string ContactName(std::string_view last, std::string_view first) {
  std::string name(rt::Clipped(last));
  name += ", ";
  name += rt::Clipped(first);
  return name;
}

std::string BusinessDefault::Apply(std::string_view business, std::string_view last,
                                   std::string_view contact_name) {
  // Both sides are compared without trailing blanks, so padding from the record does not make a
  // supplied name look typed. With "Smith" and "Jo" a blank business becomes "Smith, Jo"; when the
  // first name changes to "Joan", the business still equals supplied_ and becomes "Smith, Joan".
  // After Reset supplied_ is empty, so a business already in the record is kept, even one equal to
  // the contact name.
  business = rt::Clipped(business);
  if (!business.empty() && business != supplied_) return std::string(business);
  supplied_ = rt::Clipped(last).empty() ? std::string() : std::string(rt::Clipped(contact_name));
  return supplied_;
}

std::string CityDefault(std::string_view city, std::string_view street,
                        std::string_view default_city) {
  if (!rt::Clipped(city).empty()) return std::string(city);
  // A street of fewer than two characters counts as a blank here, which gives capitals. "Main St"
  // has 'a' and keeps the default as written; "12 Main St" has '2' and "5 Elm" a blank, so both
  // give capitals.
  char second = street.size() > 1 ? street[1] : ' ';
  bool capitals = !(second >= 'a' && second <= 'z');
  return capitals ? rt::Capitals(default_city) : std::string(default_city);
}

std::string StateDefault(std::string_view state, std::string_view default_state) {
  return rt::Capitals(rt::Clipped(state).empty() ? default_state : state);
}

namespace {

using rt::Attr;

constexpr uint8_t kFormAttr = Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kMessageAttr = Attr(rt::kYellow | 16, rt::kCyan);
constexpr uint8_t kStarAttr = Attr(rt::kDarkGrey, rt::kLightGrey);
// Foreground and background are the same colour, so text shown with it cannot be read on the
// screen.
constexpr uint8_t kHiddenAttr = Attr(rt::kLightGrey, rt::kLightGrey);
constexpr uint8_t kMemoLabelAttr = Attr(rt::kBlack, rt::kCyan);
constexpr uint8_t kShadeAttr = Attr(rt::kDarkGrey, rt::kBlack);
constexpr int kMemoRow = 17, kMemoCol = 15, kMemoRows = 4, kMemoCols = 60;
constexpr const char* kTelePicture = "# (###) ###-####";

rt::KeyedFile& C() { return data::CONTACT; }

std::string DefaultSetting(std::string_view name) { return rt::Setting(name, ""); }

// One instance shared by Derive and Setup; it outlives a single run of the form.
BusinessDefault& Business() {
  static BusinessDefault business;
  return business;
}

// Steps 5 to 9 of the refresh: the values the form derives from the fields.
// Also run before F3 and F5, so they act on what was just typed.
void Derive() {
  using namespace data::con;
  // The name comes first because the business may take it, and PASS_TEXT is set after Apply so
  // that it carries the business just supplied, not the one before it.
  const std::string name = ContactName(C().GetString(LAST), C().GetString(FIRST));
  C().SetString(CONTACT, name);
  C().SetString(BUSINESS, Business().Apply(C().GetString(BUSINESS), C().GetString(LAST), name));
  PASS_TEXT = C().GetString(BUSINESS);
  if (C().GetString(SALUTATION).empty()) C().SetString(SALUTATION, kDefaultSalutation);
  CLIPTELE();
}

bool Refresh() {
  Derive();
  rt::Show(11, 16, "*", kStarAttr);
  rt::Show(11, 17, rt::Fit(C().GetString(data::con::TELE_DIAL), 16), kHiddenAttr);
  return true;
}

// The default's capitals depend on STREET, which stands before CITY in the field list; moving the
// city ahead of it would judge a street not yet typed.
FieldStep CityDone() {
  using namespace data::con;
  C().SetString(CITY, CityDefault(C().GetString(CITY), C().GetString(STREET), DefaultSetting("DEFAULT_CITY")));
  return FieldStep::kNext;
}

FieldStep StateDone() {
  using namespace data::con;
  C().SetString(STATE, StateDefault(C().GetString(STATE), DefaultSetting("DEFAULT_STATE")));
  return FieldStep::kNext;
}

// Every field of the form is left-justified when completed.
FormField Field(int row, int col, const rt::FieldDef& f, std::string picture = "",
                rt::EntryAttributes attributes = {}) {
  attributes.left_justified = true;
  return RecordField(&C(), row, col, f, std::move(picture), attributes);
}

std::vector<FormField> Fields() {
  using namespace data::con;
  return {
      Field(5, 17, LAST, "", {.required = true}),
      Field(5, 50, FIRST),
      Field(7, 17, BUSINESS),
      Field(8, 17, SALUTATION, "", {.mode = rt::EntryAttributes::Mode::kOverwrite}),
      Field(10, 17, TELE, kTelePicture, {.capitals = true}),
      Field(10, 47, FAX, kTelePicture, {.capitals = true}),
      Field(12, 17, STREET),
      WithStep(Field(13, 17, CITY), CityDone),
      WithStep(Field(13, 47, STATE), StateDone),
      Field(13, 63, ZIP, "", {.capitals = true}),
  };
}

void PaintScreen() {
  rt::DrawFrame(1, 1, 24, 80, rt::Frame::kSingle, kShadeAttr);
  rt::Show(1, 29, "- CONTACT  EDIT FORM -");
  static const struct {
    int row, col;
    const char* text;
  } kLabels[] = {{5, 6, "LastName  :"},  {5, 40, "FirstName:"}, {7, 6, "Business  :"},
                 {8, 6, "Salutation:"},  {10, 6, "Telephone :"}, {10, 40, "Fax   :"},
                 {12, 6, "Street    :"}, {13, 6, "City      :"}, {13, 40, "State :"},
                 {13, 54, "Zipcode :"}};
  for (const auto& l : kLabels) rt::Show(l.row, l.col, l.text);
  rt::Show(17, 7, " Memo  ", kMemoLabelAttr);
  rt::Show(25, 1, " Ctrl_Enter=Save");
  rt::Show(25, 20, "F3=Invoices");
  rt::Show(25, 57, "F5=Dial");
  rt::Show(25, 67, "Ctrl_Esc=Cncl");
}

// Without the reset, a name supplied for the previous contact could equal this contact's stored
// business, which would then be overwritten as if the form had put it there.
void Setup() {
  STATUS_COL = 33;
  PASS_TEXT = C().GetString(data::con::BUSINESS);
  Business().Reset();
}

void Invoices() {
  Derive();
  Links().INV_SHOW2();
}

// DIAL reads TELE_DIAL from the record buffer, so it must be derived from the current number
// first. DIAL leaves its command in PASS_TEXT; the next Derive puts the business back.
void Dial() {
  Derive();
  Links().DIAL();
}

FormDef Describe() {
  FormDef d;
  d.file = &C();
  d.file_label = "CONTACT";
  d.window = {.attr = kFormAttr};
  d.paint = PaintScreen;
  d.message_row = 2;
  d.message_col = 25;
  d.message_attr = kMessageAttr;
  d.status_item_row = 25;
  d.status_item_col = 34;
  d.fields = Fields();
  d.delete_row = 17;
  d.delete_col = 15;
  d.keys = {{rt::F(5), Dial}, {rt::F(3), Invoices}};
  d.help = Linked(&MainLinks::HLP_FRM);
  d.setup = Setup;
  d.refresh = Refresh;
  AddMemo(&d, &C(), kMemoRow, kMemoCol, kMemoRows, kMemoCols);
  return d;
}

}  // namespace

// Built on the first call and reused after that, so it must hold nothing that belongs to one
// contact; such values are set in Setup.
const FormDef& ContactFormDef() {
  static const FormDef def = Describe();
  return def;
}

void CON_UPD() { RunForm(ContactFormDef()); }

}  // namespace velm
