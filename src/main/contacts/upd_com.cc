/*
 * Edits the modem port and dialling type directly in the VELM_CTL buffer and writes them as
 * control record 1. UPD_COM first tries to read that record, and the result sets ACTION, which
 * later decides between adding and changing. The field loop then runs until the user leaves or a
 * write succeeds. ACTION is also the answer to the caller: DIAL goes on only when it is 0.
 */
#include "main/contacts/upd_com.h"

#include <memory>
#include <string>
#include <vector>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/shown_choice.h"
#include "rt/alert.h"
#include "rt/display.h"
#include "rt/field_choice.h"
#include "rt/field_loop.h"
#include "rt/stop_box.h"

namespace velm {
namespace {

using rt::Attr;

constexpr uint8_t kWindowAttr = Attr(rt::kWhite, rt::kMagenta);
constexpr uint8_t kShadowAttr = Attr(rt::kDarkGrey, rt::kBlack);
constexpr uint8_t kKeyLineAttr = Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kKeyAttr = Attr(rt::kYellow, rt::kLightGrey);
constexpr rt::ChoiceColours kChoiceColours{kWindowAttr, Attr(rt::kBlack, rt::kLightGrey)};
constexpr int64_t kSettingsRecord = 1;

// Field numbers in the order the fields are added to the loop. The markers kFirst and kLast hold
// no value; reaching one tells UPD_COM that the user has left the choices at that end.
enum Field { kFirst = 1, kPort, kType, kLast };

rt::KeyedFile& Ctl() { return data::VELM_CTL; }

void Paint() {
  rt::BlankArea(1, 17, 9, 61);
  rt::DrawFrame(1, 17, 9, 61, rt::Frame::kSingle, kWindowAttr);
  rt::PaintArea(2, 62, 10, 63, kShadowAttr);
  rt::PaintArea(10, 19, 10, 63, kShadowAttr);
  rt::Show(2, 32, "Modem Settings");
  rt::Show(5, 21, "Communication Port :");
  rt::Show(7, 21, "Phone Dialing Type :");
  rt::Show(20, 1, std::string(80, ' '), kKeyLineAttr);
  rt::Show(20, 1, " Select COM Port 1 2 3 or 4 ", kKeyLineAttr);
  rt::Show(20, 29, "\xB3", kKeyLineAttr);
  rt::Show(20, 31, "Ctrl+Enter", kKeyAttr);
  rt::Show(20, 41, "=Save ", kKeyLineAttr);
  rt::Show(20, 47, "\xB3", kKeyLineAttr);
  rt::Show(20, 48, " Select Dial Type: T=Tone P=Pulse", kKeyLineAttr);
}

// The lambdas keep a reference to the field definition, so it must outlive the binding; the
// callers pass the file's own definitions from data::ctl.
std::unique_ptr<rt::Binding> BindControl(const rt::FieldDef& f) {
  return rt::BindCustom([&f] { return rt::PictureValue{.text = Ctl().GetString(f)}; },
                        [&f](const rt::PictureValue& v) { Ctl().SetString(f, v.text); });
}

// The value chosen shows at column 41, the items from column 44.
std::unique_ptr<rt::Field> Choice(int row, const std::vector<const char*>& items,
                                  const rt::FieldDef& f) {
  std::vector<rt::ChoiceEntry> entries;
  for (size_t i = 0; i < items.size(); ++i)
    entries.push_back({row, 44 + 2 * static_cast<int>(i), items[i]});
  // Two bindings to the same field: one for the choice itself, one for the value displayed beside
  // it.
  return std::make_unique<ShownChoice<rt::ChoiceField>>(
      std::move(entries), BindControl(f), kChoiceColours, BindControl(f),
      ValuePlace{.row = row, .col = 41, .width = 1});
}

// A new record 1 holds the settings and its letter number, nothing of the
// record the buffer held before; it must land at position 1, where DIAL
// reads it.
bool AddSettingsRecord() {
  // Clear would wipe the user's choices too, so they are copied out first and put back. They are
  // therefore still in the buffer for another try when Add fails.
  std::string port = Ctl().GetString(data::ctl::PORT);
  std::string type = Ctl().GetString(data::ctl::TONE_PULSE);
  Ctl().Clear();
  Ctl().SetString(data::ctl::CORRES_NO, "1");
  Ctl().SetString(data::ctl::PORT, port);
  Ctl().SetString(data::ctl::TONE_PULSE, type);
  if (!Ctl().Add()) return false;
  if (Ctl().Pointer() == kSettingsRecord) return true;
  rt::Stop("Modem settings were added as control record " + std::to_string(Ctl().Pointer()) +
           ", not record 1: VELM_CTL needs the control-record form");
  // Still true, because the record has been written: false would keep the form open, and saving
  // again would add another record.
  return true;
}

// True when the record was written; a failed write is shown in the stop box
// and the form stays open.
bool Write() {
  // Put relies on the successful Get at the start of UPD_COM, which is what made ACTION kChange.
  bool ok = ACTION == kAdd ? AddSettingsRecord() : Ctl().Put();
  if (ok) return true;
  rt::Stop("Error: " + Ctl().error_text() +
           (ACTION == kAdd ? " Adding to VELM_CTL" : " Changing VELM_CTL"));
  return false;
}

}  // namespace

void UPD_COM() {
  rt::Window window({.rows = 21, .cols = 80, .row = 5, .col = 1, .attr = kWindowAttr,
                     .opaque = false});
  rt::ShowCursor(false);
  ACTION = Ctl().Get(kSettingsRecord) ? kChange : kAdd;
  Paint();
  rt::FieldLoop loop;
  loop.Add(std::make_unique<rt::MarkerField>());
  loop.Add(Choice(5, {"1", "2", "3", "4"}, data::ctl::PORT));
  loop.Add(Choice(7, {"T", "P"}, data::ctl::TONE_PULSE));
  loop.Add(std::make_unique<rt::MarkerField>());
  loop.DisplayAll();
  loop.Start(kFirst);
  for (;;) {
    rt::AlertClear();
    rt::Alert(rt::kCtrlEnter);
    rt::Alert(rt::kCtrlEsc);
    rt::Outcome o = loop.Wait();
    if (o.kind == rt::Outcome::kAlerted && o.key == rt::kCtrlEsc) return;
    // Both ways of reaching the first marker end up here. Going forward, as at the start, moves on
    // to the port; going backward leaves the form with ACTION still 1 or 2, which DIAL takes as a
    // cancel.
    if (o.kind == rt::Outcome::kReached && o.field == kFirst) {
      if (o.backward) return;  // Esc on the port field
      loop.Select(kPort);
      continue;
    }
    // Passing the last choice saves just as Ctrl+Enter does.
    bool save = (o.kind == rt::Outcome::kAlerted && o.key == rt::kCtrlEnter) ||
                (o.kind == rt::Outcome::kReached && o.field == kLast);
    if (!save) continue;
    // Ctrl+Enter can come before the current choice is completed, so the fields are stored in the
    // record buffer before Write takes it from there. ACTION is unchanged by a failed write, so
    // the next try adds or changes as before.
    loop.UpdateAll();
    if (Write()) {
      ACTION = kNoAction;
      return;
    }
    loop.SendBack(kPort);  // a failed write puts the user back, as Esc would
  }
}

}  // namespace velm
