/*
 * Runs an edit form described by a FormDef: RunForm builds a Form, whose loop refreshes the
 * screen, waits on the fields and hands each outcome to Handle until one yields Pass::kLeave.
 * Completing a data field runs its step through Complete, whether by Enter or in a Ctrl+Enter run,
 * and both ways lead to Write. ACTION picks the file operation, and Write sets it to 0 only after
 * that operation succeeded. The helpers at the end build fields bound to a record buffer, so their
 * edits are already there when Write runs.
 */
#include "pattern/form_engine.h"

#include "pattern/globals.h"
#include "pattern/keystat.h"
#include "pattern/shown_choice.h"
#include "memo/memo_editor.h"
#include "rt/alert.h"
#include "rt/field_loop.h"
#include "rt/field_pause.h"
#include "rt/idle.h"
#include "rt/keyboard.h"
#include "rt/picture.h"
#include "rt/stop_box.h"

namespace velm {
namespace {

constexpr int kMessageWidth = 30;

rt::Picture PictureOf(const FormField& f) {
  return f.picture.empty() ? rt::Picture::String(f.width) : rt::FixedPicture(f.picture);
}

std::unique_ptr<rt::Field> MakeField(const FormField& f) {
  // A choice field takes two bindings of the same variable, so f.bind must return a fresh one at
  // each call.
  if (!f.choices.empty())
    return std::make_unique<ShownChoice<rt::ChoiceField>>(
        f.choices, f.bind(), f.choice_colours, f.bind(), ValuePlace{f.row, f.col, f.width, f.attr});
  return std::make_unique<rt::EntryField>(f.row, f.col, PictureOf(f), f.bind(), f.attributes, f.attr);
}

// The first lines of the memo in its area, in the area's colours, and the
// window of MEMO_STATE over it.
void PreviewMemo(const FormMemo& m) {
  // The colours come from the area's top left cell, so the area must be painted before the first
  // preview.
  const uint8_t attr = rt::AttrAt(m.row, m.col);
  memo::MEMO_STATE.WIN_ROW = static_cast<uint8_t>(m.row - 1);
  memo::MEMO_STATE.WIN_COL = static_cast<uint8_t>(m.col - 1);
  memo::MEMO_STATE.WIN_ROWS = static_cast<uint8_t>(m.rows);
  memo::MEMO_STATE.WIN_COLS = static_cast<uint8_t>(m.cols);
  // Blink is carried as 16 added to the foreground: a blinking 7 is stored as 23.
  memo::MEMO_STATE.TEXT_FG = static_cast<uint8_t>(rt::AttrFg(attr) | (rt::AttrBlink(attr) ? 16 : 0));
  memo::MEMO_STATE.TEXT_BG = static_cast<uint8_t>(rt::AttrBg(attr));
  const rt::MemoLines lines = m.lines();
  for (int i = 0; i < m.rows && i < lines.lines; ++i) {
    std::string line(lines.Line(i).substr(0, static_cast<size_t>(m.cols)));
    for (char& c : line)
      if (c == memo::HCR_CHAR) c = ' ';
    rt::Show(m.row + i, m.col, rt::Fit(line, m.cols), attr);
  }
}

class Form {
 public:
  explicit Form(const FormDef& def) : def_(def), file_(*def.file) {}
  void Run();

 private:
  enum class Pass { kGoOn, kLeave };

  void Build();
  void Refresh();
  void AlertKeys();
  Pass Handle(const rt::Outcome& o);
  Pass Alerted(const rt::Outcome& o);
  bool RunFormKey(rt::Key key, int field);
  Pass Completed(int field);
  Pass CtrlEnterRun(int from);
  FieldStep Complete(int field);
  FieldStep MemoStep();
  Pass Write();
  Pass AfterWrite();
  void BackToFirstField(const std::string& message);
  void MessageByAction();
  bool IsData(int n) const { return n >= first_ && n <= last_; }
  const FormField& data(int n) const { return def_.fields[static_cast<size_t>(n - first_)]; }

  const FormDef& def_;
  rt::KeyedFile& file_;
  rt::FieldLoop loop_;
  // START_FIELD is field 1, so data fields begin at 2, and last_ below first_ means there are
  // none. With three fields, Build gives 2 to 4, then save_ 5 and delete_ 6.
  int first_ = 2, last_ = 1, save_ = 0, delete_ = 0;
  int64_t entered_at_ = 0;
};

void Form::Run() {
  rt::Window window(def_.window);
  rt::ShowCursor(false);
  if (def_.paint) def_.paint();
  // Taken before setup, so a setup that moves within the file does not change which record Write
  // acts on.
  entered_at_ = file_.Pointer();
  if (def_.setup) def_.setup();
  if (def_.idle == IdlePolicy::kKeystat) NameKeystat(STATUS_ROW, STATUS_COL);
  if (def_.idle == IdlePolicy::kOff) rt::SetIdleOff();
  Build();
  loop_.DisplayAll();
  loop_.Start(1);
  loop_.Select(ACTION == kDelete ? delete_ : first_);
  MessageByAction();  // shown from the first wait on
  for (;;) {
    Refresh();
    AlertKeys();
    if (Handle(loop_.Wait()) == Pass::kLeave) return;
  }
}

// The order of the Add calls sets the field numbers that data() relies on. The save marker
// directly follows the last field, so going forward out of that field reaches it and writes; the
// delete prompt lies beyond it and is entered by Select or SendBack.
void Form::Build() {
  loop_.Add(std::make_unique<rt::MarkerField>());  // START_FIELD
  for (const FormField& f : def_.fields) last_ = loop_.Add(MakeField(f));
  save_ = loop_.Add(std::make_unique<rt::MarkerField>());
  delete_ = loop_.Add(std::make_unique<rt::PauseField>(def_.delete_row, def_.delete_col, ""));
}

void Form::Refresh() {
  // Stripped before it is centred, so repeating this at every wait does not shift the text:
  // "Record will be Added" has 20 characters and gets 5 blanks on each side.
  FORM_MESSAGE = rt::Center(rt::LeftJustified(rt::Clipped(FORM_MESSAGE)), kMessageWidth);
  if (def_.message_row > 0) rt::Show(def_.message_row, def_.message_col, FORM_MESSAGE, def_.message_attr);
  if (def_.status_item_row > 0) rt::Show(def_.status_item_row, def_.status_item_col, KeyStatusText());
  if (def_.refresh && def_.refresh()) loop_.DisplayAll();
  // Repeated before every wait, so MEMO_STATE describes this form's area again after a nested form
  // has previewed a memo of its own.
  if (def_.memo) PreviewMemo(*def_.memo);
}

// The list is rebuilt before every wait, so keys alerted by a nested form or a step do not carry
// over.
void Form::AlertKeys() {
  rt::AlertClear();
  for (rt::Key k : {rt::kCtrlEnter, rt::kCtrlEsc, rt::F(1)}) rt::Alert(k);
  for (const FormKey& k : def_.keys) rt::Alert(k.key);
}

Form::Pass Form::Handle(const rt::Outcome& o) {
  switch (o.kind) {
    case rt::Outcome::kReached:
      if (o.field == save_) return Write();
      return Pass::kLeave;  // START_FIELD, reached backwards
    case rt::Outcome::kAlerted:
      return Alerted(o);
    case rt::Outcome::kBackward:
      MessageByAction();
      return Pass::kGoOn;
    case rt::Outcome::kForward:
      // Reset before the step runs, so a message the step sets is still there at the next Refresh.
      MessageByAction();
      if (o.field == delete_) return Write();
      return Completed(o.field);
  }
  return Pass::kGoOn;
}

Form::Pass Form::Alerted(const rt::Outcome& o) {
  // The form's own keys come first, so an entry in def_.keys can take over Ctrl+Esc or Ctrl+Enter.
  // They also skip MessageByAction, which keeps a message their procedure sets.
  if (RunFormKey(o.key, o.field)) return Pass::kGoOn;
  if (o.key == rt::kCtrlEsc) return Pass::kLeave;
  MessageByAction();
  if (o.key != rt::kCtrlEnter) return Pass::kGoOn;
  if (o.field == delete_) return Write();
  return CtrlEnterRun(o.field);
}

// F1 and the instance's keys. True when the key was one of them.
bool Form::RunFormKey(rt::Key key, int field) {
  std::function<void()> run;
  if (key == rt::F(1)) run = def_.help;
  // An entry for F1 replaces the help, and of two entries with the same key the last one runs. F1
  // with neither still counts as handled.
  for (const FormKey& k : def_.keys)
    if (k.key == key) run = k.run;
  if (key != rt::F(1) && !run) return false;
  loop_.field(field).Update();
  if (run) {
    ActionGuard keep;
    run();
  }
  return true;
}

Form::Pass Form::Completed(int field) {
  if (!IsData(field)) return Pass::kGoOn;
  switch (Complete(field)) {
    case FieldStep::kNext: return Pass::kGoOn;  // the loop moved on
    // The loop has already moved on by now, so staying means being sent back.
    case FieldStep::kStay: loop_.SendBack(field); return Pass::kGoOn;
    case FieldStep::kCancel: return Pass::kLeave;
  }
  return Pass::kGoOn;
}

// Every field from `from` on is completed as though Enter were pressed in
// it; a step that puts the user back, or an empty required field, stops the
// run there.
Form::Pass Form::CtrlEnterRun(int from) {
  // Every field is taken first, so that refresh and the steps work on what the screen shows.
  loop_.UpdateAll();
  if (def_.refresh && def_.refresh()) loop_.DisplayAll();
  // Fields before the current one are not completed again: a run started in field 4 skips 2 and 3,
  // their required checks included.
  for (int n = std::max(from, first_); n <= last_; ++n) {
    if (data(n).attributes.required && loop_.field(n).Empty()) {
      loop_.SendBack(n);
      return Pass::kGoOn;
    }
    const FieldStep step = Complete(n);
    if (step == FieldStep::kCancel) return Pass::kLeave;
    if (step == FieldStep::kStay) {
      loop_.SendBack(n);
      return Pass::kGoOn;
    }
  }
  if (def_.refresh && def_.refresh()) loop_.DisplayAll();
  return Write();
}

FieldStep Form::Complete(int field) {
  const FormField& f = data(field);
  FieldStep step = FieldStep::kNext;
  // The editor comes before the field's own step, which runs only if the editor ended with kNext.
  if (f.memo && def_.memo) step = MemoStep();
  if (step == FieldStep::kNext && f.on_complete) step = f.on_complete();
  // Shown again whatever the result, as a step may change other fields than its own.
  loop_.DisplayAll();
  return step;
}

// The key that ended the editor counts as the key that ended the memo field.
FieldStep Form::MemoStep() {
  const rt::MemoLines lines = def_.memo->lines();
  memo::EDIT_MEMO({reinterpret_cast<char*>(lines.data), lines.lines, lines.width});
  const rt::Key key = rt::LastKey();
  if (key == rt::kCtrlEsc) return FieldStep::kCancel;
  for (const FormKey& k : def_.keys) {
    if (k.key != key) continue;
    ActionGuard keep;
    k.run();
    // Staying also stops a Ctrl+Enter run here, before anything is written.
    return FieldStep::kStay;
  }
  return FieldStep::kNext;
}

Form::Pass Form::Write() {
  static constexpr std::string_view kOperation[] = {"", "Adding to ", "Changing ", "Deleting from "};
  const int action = ACTION;
  // Lets only 1 to 3 through, which also keeps the index into kOperation in range.
  if (action < kAdd || action > kDelete) return Pass::kLeave;
  bool ok;
  if (action == kAdd) {
    ok = file_.Add();
  } else {
    // At the record the form was entered with, whatever became current since.
    rt::KeyedFile::Saved at = file_.Save();
    at.current = entered_at_;
    file_.Restore(at);
    ok = action == kChange ? file_.Put() : file_.Delete();
  }
  if (ok) {
    // Cleared before AfterWrite, so that after_write can set a new ACTION, such as kChange for a
    // record just added.
    ACTION = kNoAction;
    return action == kDelete ? Pass::kLeave : AfterWrite();
  }
  // A duplicate key needs no stop box: the message line tells the user, ACTION is kept, and the
  // write can be tried again with another key.
  if (file_.error_code() == rt::kErrDuplicateKey) {
    BackToFirstField(std::string(rt::FileErrorText(rt::kErrDuplicateKey)));
    return Pass::kGoOn;
  }
  const std::string text = file_.error_text();
  rt::Stop("Error: " + text + " " + std::string(kOperation[action]) + std::string(def_.file_label));
  // Continued from the stop box: not written, the user may retry or cancel.
  BackToFirstField(text);
  return Pass::kGoOn;
}

Form::Pass Form::AfterWrite() {
  const int back = def_.after_write ? def_.after_write() : 0;
  if (back <= 0) return Pass::kLeave;
  // The record just written becomes the one that a later change or delete acts on.
  entered_at_ = file_.Pointer();
  loop_.DisplayAll();
  MessageByAction();
  // Turns the callback's count from 1 into a loop number: 3 gives 2 + 3 - 1 = 4, the third data
  // field.
  loop_.SendBack(first_ + back - 1);
  return Pass::kGoOn;
}

void Form::BackToFirstField(const std::string& message) {
  FORM_MESSAGE = message;
  loop_.SendBack(ACTION == kDelete ? delete_ : first_);
}

// For any other ACTION the message is left as it is, so text set by after_write survives when it
// leaves ACTION at 0.
void Form::MessageByAction() {
  switch (ACTION) {
    case kAdd: FORM_MESSAGE = "Record will be Added"; break;
    case kChange: FORM_MESSAGE = "Record will be Changed"; break;
    case kDelete: FORM_MESSAGE = "Press Enter to Delete"; break;
    default: break;
  }
}

}  // namespace

void RunForm(const FormDef& def) { Form(def).Run(); }

// The binding keeps pointers to `file` and `field`, so both must outlive it.
std::unique_ptr<rt::Binding> BindRecordField(rt::KeyedFile* file, const rt::FieldDef& field) {
  const rt::FieldDef* f = &field;
  if (field.type == rt::FieldType::kString) {
    return rt::BindCustom([file, f] { return rt::PictureValue{0, 0, file->GetString(*f)}; },
                          [file, f](const rt::PictureValue& v) { file->SetString(*f, v.text); });
  }
  return rt::BindCustom(
      [file, f] { return rt::PictureValue{file->GetNumber(*f), f->places, {}}; },
      [file, f](const rt::PictureValue& v) { file->SetRounded(*f, v.number, v.decimals); });
}

FormField RecordField(rt::KeyedFile* file, int row, int col, const rt::FieldDef& field,
                      std::string picture, rt::EntryAttributes attributes) {
  FormField ff;
  ff.row = row;
  ff.col = col;
  ff.picture = std::move(picture);
  // Parsed where the description is built, so a mistyped picture shows then.
  if (!ff.picture.empty()) rt::FixedPicture(ff.picture);
  ff.width = field.size;
  // Holds `field` by reference until the form is built, so pass a lasting field definition, not a
  // temporary.
  ff.bind = [file, &field] { return BindRecordField(file, field); };
  ff.attributes = attributes;
  return ff;
}

FormField WithStep(FormField field, std::function<FieldStep()> step) {
  field.on_complete = std::move(step);
  return field;
}

void AddMemo(FormDef* def, rt::KeyedFile* file, int row, int col, int rows, int cols) {
  def->fields.push_back(
      {.row = row, .col = col - 1, .picture = "*", .bind = [] { return rt::BindText(&MEMO_ENTRY); }, .memo = true});
  def->memo = FormMemo{.lines = [file] { return file->Memo(); }, .row = row, .col = col, .rows = rows, .cols = cols};
}

}  // namespace velm
