/*
 * Describes the control-record form for RunForm and chains the letter text form to it. Once a
 * record is written, AfterWrite opens COR_UPD on the same VELM_CTL buffer, and its outcome decides
 * whether this form ends or takes the user back. Refresh meanwhile keeps CTL_REC_NO in step with
 * one particular record. The flag `written` carries the fact of a write past any later cancel, so
 * COR_UPD1 can report it in ACTION.
 */
#include "main/control/cor_upd1.h"

#include <string>
#include <vector>

#include "data/layouts.h"
#include "pattern/form_engine.h"
#include "pattern/globals.h"
#include "shared/cor_upd.h"

namespace velm {
namespace {

using rt::Attr;
using Mode = rt::EntryAttributes::Mode;

constexpr uint8_t kFormAttr = Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kTitleAttr = Attr(rt::kBlue, rt::kRed);
constexpr uint8_t kMessageAttr = Attr(rt::kYellow, rt::kLightGrey);
constexpr rt::ChoiceColours kChoiceColours{kFormAttr, Attr(rt::kWhite, rt::kBlue)};

rt::KeyedFile& Ctl() { return data::VELM_CTL; }

bool written = false;  // the record was written during this call

// While the record with letter number "3" is on the form, the record in
// force follows its CTL field.
bool Refresh() {
  // On that record a number typed in the form's first field, which edits CTL_REC_NO itself, is
  // replaced by the CTL field at the next refresh. With CTL 2 and CTL_REC_NO 1 this sets 2 and
  // returns true; run again, it finds them equal and returns false.
  if (Ctl().GetString(data::ctl::CORRES_NO) != "3") return false;
  const auto in_force = static_cast<int16_t>(Ctl().GetNumber(data::ctl::CTL_NO));
  if (CTL_REC_NO == in_force) return false;
  CTL_REC_NO = in_force;
  return true;
}

// The record is on disk; the letter text form edits its letter fields. A
// cancel there puts the buffer back as written, so the next save of this
// form cannot write letter edits the user threw away.
int AfterWrite() {
  // The position of PS2 in the list Fields returns, counted from 1. Adding, removing or moving a
  // field ahead of it means changing this number.
  constexpr int kPs2 = 17;  // the form's field number of CTL:PS2
  written = true;
  // The record now exists even if it was being added, so a further save must change it and not add
  // it twice. COR_UPD also reports through ACTION, so this must be set before the call.
  ACTION = kChange;
  // Taken after the write and before COR_UPD edits the buffer; at any other point Restore would
  // bring back something other than what is on disk.
  const rt::KeyedFile::Saved as_written = Ctl().Save();
  COR_UPD(MainLetterForm());
  if (ACTION == kNoAction) return 0;
  Ctl().Restore(as_written);
  return kPs2;
}

FormField Field(int row, int col, const rt::FieldDef& f, rt::EntryAttributes attributes = {},
                std::string picture = "") {
  return RecordField(&Ctl(), row, col, f, std::move(picture), attributes);
}

// A choice between "(" and ")", its value shown at column 18.
FormField Choice(int row, int value_col, const rt::FieldDef& f,
                 std::vector<rt::ChoiceEntry> entries) {
  // Starts as an ordinary record field placed where the value shows; the entries then give the
  // screen place and text of each item.
  FormField ff = Field(row, value_col, f);
  ff.choices = std::move(entries);
  ff.choice_colours = kChoiceColours;
  return ff;
}

std::vector<FormField> Fields() {
  using namespace data::ctl;
  const rt::EntryAttributes digit{.num_lock = true, .mode = Mode::kInsert};
  const rt::EntryAttributes left{.left_justified = true};
  const rt::EntryAttributes over{.left_justified = true, .mode = Mode::kOverwrite};
  // CTL_REC_NO is a global and not part of the record, so this field has its own binding instead
  // of going through Field. It still counts as field 1.
  return {
      {.row = 3, .col = 75, .picture = "#", .bind = [] { return rt::BindShort(&CTL_REC_NO); },
       .attributes = digit},
      Field(5, 51, CTL_NO, digit, "#"),
      Field(6, 51, MONTH, left),
      Field(7, 18, NAME_VERSION, over),
      Choice(9, 18, DEVICE, {{9, 40, "PRN"}, {9, 44, "VIEW"}, {9, 49, "TEMP.TXT"}}),
      Choice(10, 18, PORT, {{10, 21, "1"}, {10, 23, "2"}, {10, 25, "3"}, {10, 27, "4"}}),
      Choice(10, 52, TONE_PULSE, {{10, 55, "T"}, {10, 57, "P"}}),
      Field(12, 18, ITEM_QUERY, left),
      Field(13, 18, BUSINESS, left),
      Field(16, 18, CORRES_TITLE, {.capitals = true, .left_justified = true, .mode = Mode::kOverwrite}),
      Field(16, 57, CORRES_NO, {.required = true, .capitals = true, .left_justified = true}),
      Field(18, 5, RPT_TTL, left),
      Field(20, 5, RPT_FTR, left),
      Field(21, 18, CLOSING, left),
      Field(21, 52, SIGNED, left),
      Field(22, 10, PS1, left),
      Field(23, 10, PS2, left),
  };
}

void Paint() {
  rt::Show(2, 2, "  VELM_CTL  CONTROL FILE  ", kTitleAttr);
  static const struct {
    int row, col;
    const char* text;
  } kLabels[] = {{5, 44, "CTL   :"},        {6, 44, "MONTH :"},        {7, 5, "NAME VERSION:"},
                 {9, 5, "DEVICE      :"},  {9, 39, "("},              {9, 57, ")"},
                 {10, 5, "PORT        :"}, {10, 20, "("},             {10, 28, ")"},
                 {10, 41, "TONEPULSE:"},   {10, 54, "( / )"},         {12, 5, "ITEM        :"},
                 {13, 5, "BUSINESS    :"}, {16, 5, "CORRES TITLE:"},  {16, 44, "CORRRES NO. :"},
                 {17, 5, "RPT TTL"},       {19, 5, "RPT FTR"},        {21, 5, "CLOSING     :"},
                 {21, 44, "SIGNED :"},     {22, 5, "PS1 :"},          {23, 5, "PS2 :"}};
  for (const auto& l : kLabels) rt::Show(l.row, l.col, l.text);
}

FormDef Describe() {
  FormDef d;
  d.file = &Ctl();
  d.file_label = "VELM_CTL";
  d.window = {.attr = kFormAttr, .frame = rt::Frame::kDouble};
  d.paint = Paint;
  d.message_row = 2;
  d.message_col = 50;
  d.message_attr = kMessageAttr;
  d.idle = IdlePolicy::kOff;
  d.fields = Fields();
  // The same place as the form's message at row 2, column 50.
  d.delete_row = 2;
  d.delete_col = 50;
  d.refresh = Refresh;
  d.after_write = AfterWrite;
  return d;
}

}  // namespace

void COR_UPD1() {
  static const FormDef def = Describe();
  // The flag is kept for the whole program, so a write in an earlier call would otherwise be
  // reported for this one.
  written = false;
  RunForm(def);
  // When the letter form is cancelled, AfterWrite has left ACTION nonzero and the user is back on
  // PS2. Leaving from there would look like a cancel although the record is on disk, so ACTION is
  // set to 0.
  if (written) ACTION = kNoAction;
}

}  // namespace velm
