/*
 * Binds the field constants into keys, the keys into one FileDef for each data file, and each
 * FileDef into a global KeyedFile. Fields and keys are referred to by address, so they must live
 * as long as the files do. Globals within one source file are initialised from top to bottom, so
 * the keys stand above the KeyedFile objects, whose constructors receive definitions pointing at
 * them.
 */
#include "data/layouts.h"

namespace data {

// Every key compares strings case-blind; duplicates follow record position.
namespace vel {
const rt::KeyDef ITEM_KEY{.name = "VEL:ITEM_KEY", .parts = {&ITEM}};
// YEAR decides first; ITEM only orders the items of one year.
const rt::KeyDef BY_YEAR{.name = "VEL:BY_YEAR", .parts = {&YEAR, &ITEM}};
}  // namespace vel
namespace inv {
const rt::KeyDef BY_ITEM{.name = "INV:BY_ITEM", .parts = {&ITEM}};
const rt::KeyDef BY_INVOICE{.name = "INV:BY_INVOICE", .parts = {&INV_NO}, .unique = true};
const rt::KeyDef BY_SOLD_TO{.name = "INV:BY_SOLD_TO", .parts = {&SOLD_TO, &ITEM, &INV_NO}};
}  // namespace inv
namespace con {
const rt::KeyDef BY_CONTACT{"CON:BY_CONTACT", {&con::CONTACT, &LAST, &FIRST, &CORRES_NO}, false, true};
const rt::KeyDef BY_BUSINESS{.name = "CON:BY_BUSINESS", .parts = {&BUSINESS}};
}  // namespace con
namespace rem {
const rt::KeyDef BY_HDR{.name = "REM:BY_HDR", .parts = {&HEADER, &DATE}};
}  // namespace rem
namespace ctl {
// Duplicates allowed and every record kept, so maintenance reaches them all.
const rt::KeyDef BY_CORRES_NO{.name = "CTL:BY_CORRES_NO", .parts = {&CORRES_NO}, .keeps_blank = true};
}  // namespace ctl

const rt::FileDef& VelmsDef() {
  using namespace vel;
  // Built on the first call and finished before VELMS itself, so it is destroyed after the file
  // that points at it. The record size is the end of the last field: DATE_UPD starts at 237 and
  // takes 4 bytes, giving 241.
  static const rt::FileDef def{
      .label = "VELMS", .prefix = "VEL", .dos_name = "VELMS.DAT", .record_size = 241,
      .fields = {&ITEM, &TAG, &YEAR, &ITEM_NO, &DESC, &UNITS, &SELL_PRICE, &TOT_VALUE, &BOOK_VAL,
       &PURCH_PRICE, &PURCH_FROM, &DATE_PURCHAS, &STAT, &SOLD_PRICE, &SOLD_TO, &DATE_SOLD, &DATE_UPD},
      .memo = NOTE_LINES,
      .keys = {&ITEM_KEY, &BY_YEAR}};
  return def;
}

const rt::FileDef& InvoiceDef() {
  using namespace inv;
  static const rt::FileDef def{
      .label = "INVOICE", .prefix = "INV", .dos_name = "INVOICE.DAT", .record_size = 254,
      .fields = {&INV_NO, &TAG, &ITEM, &ITEM_NO, &YEAR, &UNITS_SOLD, &SOLD_PRICE, &INV_TOTAL, &SOLD_TO,
       &DATE_SOLD, &PAID_YN, &STAT, &PAID_AMT, &BALANCE, &DATE_PAID, &COMMENT, &COMMENT2},
      .keys = {&BY_ITEM, &BY_INVOICE, &BY_SOLD_TO}};
  return def;
}

const rt::FileDef& ContactDef() {
  using namespace con;
  // The field needs its con:: here: the using directive puts it beside the file object
  // data::CONTACT, and the bare name would be ambiguous.
  static const rt::FileDef def{
      .label = "CONTACT", .prefix = "CON", .dos_name = "CONTACT.DAT", .record_size = 257,
      .fields = {&LAST, &FIRST, &con::CONTACT, &con::TAG, &CORRES_NO, &SALUTATION, &BUSINESS, &TELE, &TELE_DIAL, &FAX,
       &STREET, &CITY, &STATE, &ZIP},
      .memo = NOTE_LINES,
      .keys = {&BY_CONTACT, &BY_BUSINESS}};
  return def;
}

const rt::FileDef& NotesDef() {
  using namespace rem;
  static const rt::FileDef def{.label = "NOTES", .prefix = "REM", .dos_name = "NOTES.DAT",
                               .record_size = 64, .fields = {&HEADER, &DATE},
                               .memo = REM_LINES, .keys = {&BY_HDR}};
  return def;
}

// Control records are addressed by position, so a pack keeps positions.
const rt::FileDef& VelmCtlDef() {
  using namespace ctl;
  // With create off, a missing control file ends in the stop box of G_OPENFILES2 with the hint to
  // run velm-setup. The password entry is the name of a setting, not the password.
  static const rt::FileDef def{
      .label = "VELM_CTL", .prefix = "CTL", .dos_name = "VELM_CTL.DAT", .record_size = 519,
      .fields = {&RESERVED1, &RESERVED2, &NAME_VERSION, &MONTH, &RESERVED3, &CTL_NO, &RPT_TTL, &RPT_FTR,
       &CORRES_TITLE, &CORRES_NO, &PS1, &PS2, &CLOSING, &SIGNED, &DEVICE, &PORT, &TONE_PULSE,
       &ITEM_OPER, &DESC_OPER, &ITEM_QUERY, &DESC_QUERY, &YEAR_FROM, &YEAR_TO, &PRICE_FROM,
       &PRICE_TO, &BUSINESS},
      .memo = CORRESPOND_LINES,
      .keys = {&BY_CORRES_NO},
      .create = false,
      .renumber_on_pack = false,
      .owner_password_setting = kOwnerPasswordSetting};
  return def;
}

// Globals of other source files must not use these while being initialised, as the order between
// source files is not fixed.
rt::KeyedFile VELMS(&VelmsDef());
rt::KeyedFile INVOICE(&InvoiceDef());
rt::KeyedFile CONTACT(&ContactDef());
rt::KeyedFile NOTES(&NotesDef());
rt::KeyedFile VELM_CTL(&VelmCtlDef());

}  // namespace data
