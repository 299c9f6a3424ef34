// The five data files of the system: their fields, memos, keys and
// attributes, and the KeyedFile of each, shared by every procedure of a program.
#pragma once

#include "rt/keyed_file.h"
#include "rt/record_def.h"

namespace data {

using rt::DecimalField;
using rt::LongField;
using rt::ShortField;
using rt::StringField;

// VELMS: inventory, one 241-byte record per item; memo VEL:NOTE 9 x 60.
//   off size type          field             off size type          field
//     0  30  STRING(30)    VEL:ITEM           127   7  DECIMAL(11,2)  VEL:PURCH_PRICE
//    30   1  STRING(1)     VEL:TAG            134  40  STRING(40)    VEL:PURCH_FROM
//    31   3  DECIMAL(5,0)  VEL:YEAR           174   4  LONG          VEL:DATE_PURCHAS
//    34  10  STRING(10)    VEL:ITEM_NO        178   8  STRING(8)     VEL:STAT
//    44  60  STRING(60)    VEL:DESC           186   7  DECIMAL(11,2) VEL:SOLD_PRICE
//   104   2  SHORT         VEL:UNITS          193  40  STRING(40)    VEL:SOLD_TO
//   106   7  DECIMAL(11,2) VEL:SELL_PRICE     233   4  LONG          VEL:DATE_SOLD
//   113   7  DECIMAL(11,2) VEL:TOT_VALUE      237   4  LONG          VEL:DATE_UPD
//   120   7  DECIMAL(11,2) VEL:BOOK_VAL
namespace vel {
inline constexpr rt::FieldDef ITEM = StringField("VEL:ITEM", 0, 30);
inline constexpr rt::FieldDef TAG = StringField("VEL:TAG", 30, 1);
inline constexpr rt::FieldDef YEAR = DecimalField("VEL:YEAR", 31, 5, 0);
inline constexpr rt::FieldDef ITEM_NO = StringField("VEL:ITEM_NO", 34, 10);
inline constexpr rt::FieldDef DESC = StringField("VEL:DESC", 44, 60);
inline constexpr rt::FieldDef UNITS = ShortField("VEL:UNITS", 104);
inline constexpr rt::FieldDef SELL_PRICE = DecimalField("VEL:SELL_PRICE", 106, 11, 2);
inline constexpr rt::FieldDef TOT_VALUE = DecimalField("VEL:TOT_VALUE", 113, 11, 2);
inline constexpr rt::FieldDef BOOK_VAL = DecimalField("VEL:BOOK_VAL", 120, 11, 2);
inline constexpr rt::FieldDef PURCH_PRICE = DecimalField("VEL:PURCH_PRICE", 127, 11, 2);
inline constexpr rt::FieldDef PURCH_FROM = StringField("VEL:PURCH_FROM", 134, 40);
inline constexpr rt::FieldDef DATE_PURCHAS = LongField("VEL:DATE_PURCHAS", 174);
inline constexpr rt::FieldDef STAT = StringField("VEL:STAT", 178, 8);
inline constexpr rt::FieldDef SOLD_PRICE = DecimalField("VEL:SOLD_PRICE", 186, 11, 2);
inline constexpr rt::FieldDef SOLD_TO = StringField("VEL:SOLD_TO", 193, 40);
inline constexpr rt::FieldDef DATE_SOLD = LongField("VEL:DATE_SOLD", 233);
inline constexpr rt::FieldDef DATE_UPD = LongField("VEL:DATE_UPD", 237);
inline constexpr rt::MemoDef NOTE_LINES{"VEL:NOTE", "VEL:NOTE_LINES", 9, 60};
extern const rt::KeyDef ITEM_KEY;
extern const rt::KeyDef BY_YEAR;
}  // namespace vel

// INVOICE: one 254-byte record per sale of one item; no memo.
//   off size type          field             off size type          field
//     0   5  DECIMAL(9,0)  INV:INV_NO         109   1  STRING(1)     INV:PAID_YN
//     5   1  STRING(1)     INV:TAG            110   6  STRING(6)     INV:STAT
//     6  30  STRING(30)    INV:ITEM           116   7  DECIMAL(11,2) INV:PAID_AMT
//    36  10  STRING(10)    INV:ITEM_NO        123   7  DECIMAL(11,2) INV:BALANCE
//    46   3  DECIMAL(5,0)  INV:YEAR           130   4  LONG          INV:DATE_PAID
//    49   2  SHORT         INV:UNITS_SOLD     134  60  STRING(60)    INV:COMMENT
//    51   7  DECIMAL(11,2) INV:SOLD_PRICE     194  60  STRING(60)    INV:COMMENT2
//    58   7  DECIMAL(11,2) INV:INV_TOTAL
//    65  40  STRING(40)    INV:SOLD_TO
//   105   4  LONG          INV:DATE_SOLD
namespace inv {
inline constexpr rt::FieldDef INV_NO = DecimalField("INV:INV_NO", 0, 9, 0);
inline constexpr rt::FieldDef TAG = StringField("INV:TAG", 5, 1);
inline constexpr rt::FieldDef ITEM = StringField("INV:ITEM", 6, 30);
inline constexpr rt::FieldDef ITEM_NO = StringField("INV:ITEM_NO", 36, 10);
inline constexpr rt::FieldDef YEAR = DecimalField("INV:YEAR", 46, 5, 0);
inline constexpr rt::FieldDef UNITS_SOLD = ShortField("INV:UNITS_SOLD", 49);
inline constexpr rt::FieldDef SOLD_PRICE = DecimalField("INV:SOLD_PRICE", 51, 11, 2);
inline constexpr rt::FieldDef INV_TOTAL = DecimalField("INV:INV_TOTAL", 58, 11, 2);
inline constexpr rt::FieldDef SOLD_TO = StringField("INV:SOLD_TO", 65, 40);
inline constexpr rt::FieldDef DATE_SOLD = LongField("INV:DATE_SOLD", 105);
inline constexpr rt::FieldDef PAID_YN = StringField("INV:PAID_YN", 109, 1);
inline constexpr rt::FieldDef STAT = StringField("INV:STAT", 110, 6);
inline constexpr rt::FieldDef PAID_AMT = DecimalField("INV:PAID_AMT", 116, 11, 2);
inline constexpr rt::FieldDef BALANCE = DecimalField("INV:BALANCE", 123, 11, 2);
inline constexpr rt::FieldDef DATE_PAID = LongField("INV:DATE_PAID", 130);
inline constexpr rt::FieldDef COMMENT = StringField("INV:COMMENT", 134, 60);
inline constexpr rt::FieldDef COMMENT2 = StringField("INV:COMMENT2", 194, 60);
extern const rt::KeyDef BY_ITEM;
extern const rt::KeyDef BY_INVOICE;
extern const rt::KeyDef BY_SOLD_TO;
}  // namespace inv

// CONTACT: one 257-byte record per person or business; memo CON:NOTE 9 x 60.
//   off size type          field             off size type          field
//     0  20  STRING(20)    CON:LAST           142  16  STRING(16)    CON:TELE
//    20  20  STRING(20)    CON:FIRST          158  16  STRING(16)    CON:TELE_DIAL
//    40  40  STRING(40)    CON:CONTACT        174  16  STRING(16)    CON:FAX
//    80   1  STRING(1)     CON:TAG            190  40  STRING(40)    CON:STREET
//    81   1  STRING(1)     CON:CORRES_NO      230  20  STRING(20)    CON:CITY
//    82  20  STRING(20)    CON:SALUTATION     250   2  STRING(2)     CON:STATE
//   102  40  STRING(40)    CON:BUSINESS       252   5  STRING(5)     CON:ZIP
namespace con {
inline constexpr rt::FieldDef LAST = StringField("CON:LAST", 0, 20);
inline constexpr rt::FieldDef FIRST = StringField("CON:FIRST", 20, 20);
inline constexpr rt::FieldDef CONTACT = StringField("CON:CONTACT", 40, 40);
inline constexpr rt::FieldDef TAG = StringField("CON:TAG", 80, 1);
inline constexpr rt::FieldDef CORRES_NO = StringField("CON:CORRES_NO", 81, 1);
inline constexpr rt::FieldDef SALUTATION = StringField("CON:SALUTATION", 82, 20);
inline constexpr rt::FieldDef BUSINESS = StringField("CON:BUSINESS", 102, 40);
inline constexpr rt::FieldDef TELE = StringField("CON:TELE", 142, 16);
inline constexpr rt::FieldDef TELE_DIAL = StringField("CON:TELE_DIAL", 158, 16);
inline constexpr rt::FieldDef FAX = StringField("CON:FAX", 174, 16);
inline constexpr rt::FieldDef STREET = StringField("CON:STREET", 190, 40);
inline constexpr rt::FieldDef CITY = StringField("CON:CITY", 230, 20);
inline constexpr rt::FieldDef STATE = StringField("CON:STATE", 250, 2);
inline constexpr rt::FieldDef ZIP = StringField("CON:ZIP", 252, 5);
inline constexpr rt::MemoDef NOTE_LINES{"CON:NOTE", "CON:NOTE_LINES", 9, 60};
extern const rt::KeyDef BY_CONTACT;
extern const rt::KeyDef BY_BUSINESS;
}  // namespace con

// NOTES: one 64-byte record per note; memo REM:REM 17 x 60.
//   off size type          field
//     0  60  STRING(60)    REM:HEADER
//    60   4  LONG          REM:DATE
namespace rem {
inline constexpr rt::FieldDef HEADER = StringField("REM:HEADER", 0, 60);
inline constexpr rt::FieldDef DATE = LongField("REM:DATE", 60);
inline constexpr rt::MemoDef REM_LINES{"REM:REM", "REM:REM_LINES", 17, 60};
extern const rt::KeyDef BY_HDR;
}  // namespace rem

// VELM_CTL: the control records, 519 bytes each; memo CTL:CORRESPOND 45 x 70;
// enciphered under the owner password; never created by the programs.
//   off size type          field             off size type          field
//     0  20  STRING(20)    (reserved)         382  25  STRING(25)    CTL:SIGNED
//    20   8  STRING(8)     (reserved)         407  12  STRING(12)    CTL:DEVICE
//    28  25  STRING(25)    CTL:NAME_VERSION   419   1  STRING(1)     CTL:PORT
//    53  15  STRING(15)    CTL:MONTH          420   1  STRING(1)     CTL:TONE_PULSE
//    68   8  STRING(8)     (reserved)         421   2  STRING(2)     CTL:ITEM_OPER
//    76   2  SHORT         CTL:CTL_NO         423   2  STRING(2)     CTL:DESC_OPER
//    78  70  STRING(70)    CTL:RPT_TTL        425  25  STRING(25)    CTL:ITEM_QUERY
//   148  70  STRING(70)    CTL:RPT_FTR        450  25  STRING(25)    CTL:DESC_QUERY
//   218   8  STRING(8)     CTL:CORRES_TITLE   475   2  SHORT         CTL:YEAR_FROM
//   226   1  STRING(1)     CTL:CORRES_NO      477   2  SHORT         CTL:YEAR_TO
//   227  70  STRING(70)    CTL:PS1            479   5  DECIMAL(7,2)  CTL:PRICE_FROM
//   297  70  STRING(70)    CTL:PS2            484   5  DECIMAL(7,2)  CTL:PRICE_TO
//   367  15  STRING(15)    CTL:CLOSING        489  30  STRING(30)    CTL:BUSINESS
namespace ctl {
inline constexpr rt::FieldDef RESERVED1 = StringField("CTL:RESERVED1", 0, 20);
inline constexpr rt::FieldDef RESERVED2 = StringField("CTL:RESERVED2", 20, 8);
inline constexpr rt::FieldDef NAME_VERSION = StringField("CTL:NAME_VERSION", 28, 25);
inline constexpr rt::FieldDef MONTH = StringField("CTL:MONTH", 53, 15);
inline constexpr rt::FieldDef RESERVED3 = StringField("CTL:RESERVED3", 68, 8);
inline constexpr rt::FieldDef CTL_NO = ShortField("CTL:CTL_NO", 76);
inline constexpr rt::FieldDef RPT_TTL = StringField("CTL:RPT_TTL", 78, 70);
inline constexpr rt::FieldDef RPT_FTR = StringField("CTL:RPT_FTR", 148, 70);
inline constexpr rt::FieldDef CORRES_TITLE = StringField("CTL:CORRES_TITLE", 218, 8);
inline constexpr rt::FieldDef CORRES_NO = StringField("CTL:CORRES_NO", 226, 1);
inline constexpr rt::FieldDef PS1 = StringField("CTL:PS1", 227, 70);
inline constexpr rt::FieldDef PS2 = StringField("CTL:PS2", 297, 70);
inline constexpr rt::FieldDef CLOSING = StringField("CTL:CLOSING", 367, 15);
inline constexpr rt::FieldDef SIGNED = StringField("CTL:SIGNED", 382, 25);
inline constexpr rt::FieldDef DEVICE = StringField("CTL:DEVICE", 407, 12);
inline constexpr rt::FieldDef PORT = StringField("CTL:PORT", 419, 1);
inline constexpr rt::FieldDef TONE_PULSE = StringField("CTL:TONE_PULSE", 420, 1);
inline constexpr rt::FieldDef ITEM_OPER = StringField("CTL:ITEM_OPER", 421, 2);
inline constexpr rt::FieldDef DESC_OPER = StringField("CTL:DESC_OPER", 423, 2);
inline constexpr rt::FieldDef ITEM_QUERY = StringField("CTL:ITEM_QUERY", 425, 25);
inline constexpr rt::FieldDef DESC_QUERY = StringField("CTL:DESC_QUERY", 450, 25);
inline constexpr rt::FieldDef YEAR_FROM = ShortField("CTL:YEAR_FROM", 475);
inline constexpr rt::FieldDef YEAR_TO = ShortField("CTL:YEAR_TO", 477);
inline constexpr rt::FieldDef PRICE_FROM = DecimalField("CTL:PRICE_FROM", 479, 7, 2);
inline constexpr rt::FieldDef PRICE_TO = DecimalField("CTL:PRICE_TO", 484, 7, 2);
inline constexpr rt::FieldDef BUSINESS = StringField("CTL:BUSINESS", 489, 30);
inline constexpr rt::MemoDef CORRESPOND_LINES{"CTL:CORRESPOND", "CTL:CORRESPOND_LINES", 45, 70};
extern const rt::KeyDef BY_CORRES_NO;
// The open ends of the saved query: the query form puts them back for a
// range end below 1, and velm-setup stores them in a new record 1.
inline constexpr int64_t kQueryPriceTo = 99999999;  // 999,999.99
inline constexpr int64_t kQueryYearFrom = 1;
inline constexpr int64_t kQueryYearTo = 2099;
}  // namespace ctl

// The setting that holds the owner password of VELM_CTL.
inline constexpr std::string_view kOwnerPasswordSetting = "OWNER_PASSWORD";

// The five file declarations, in opening order.
const rt::FileDef& VelmsDef();
const rt::FileDef& InvoiceDef();
const rt::FileDef& ContactDef();
const rt::FileDef& NotesDef();
const rt::FileDef& VelmCtlDef();

// The files themselves, one each per program.
extern rt::KeyedFile VELMS;
extern rt::KeyedFile INVOICE;
extern rt::KeyedFile CONTACT;
extern rt::KeyedFile NOTES;
extern rt::KeyedFile VELM_CTL;

}  // namespace data
