/*
 * Shows one page of a keyed file's records at a time and lets the user move, locate, pick and call
 * a form on them. Run enters the table and then repeats Pass, which reads the highlighted record,
 * waits for a key and acts on it, until a step returns false. The page keeps only shown text, key
 * bytes and positions, so movement sets the file from the first or last entry and reads on from
 * there. Painting clears the record buffer, which is why Pass reads the highlighted record again.
 * The global ACTION carries requests to the form and results back.
 */
#include "pattern/table_engine.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "pattern/globals.h"
#include "pattern/keystat.h"
#include "rt/alert.h"
#include "rt/clock.h"
#include "rt/field_row.h"
#include "rt/idle.h"
#include "rt/keyboard.h"
#include "rt/picture.h"
#include "rt/stop_box.h"

namespace velm {
namespace {

constexpr int64_t kLocatorPauseMs = 500;
const rt::Picture& kTimePicture = rt::FixedPicture("##:##XM");

bool IsLocatorChar(rt::Key k) { return k >= 32 && k <= 254; }

// True when a key arrives within `ms`; it stays waiting, not taken.
bool KeyArrivesWithin(int64_t ms) {
  if (rt::KeyWaiting()) return true;
  // ReadKey is used here only to wait, so the key is pushed back and the last key restored;
  // callers still see the key they are handling as the last one.
  const rt::Key last = rt::LastKey();
  rt::Key k;
  if (!rt::ReadKey(&k, static_cast<int>(ms))) return false;
  rt::PushKey(k);
  rt::SetLastKey(last);
  return true;
}

// Characters written into the cells' own colours, a run of cells of one
// colour at a time; the last cell goes alone, as unplaced windows follow
// the last output.
void ShowKeepingColours(int row, int col, std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const uint8_t attr = rt::AttrAt(row, col + static_cast<int>(i));
    // Five cells of one colour are written as a run of four and then one, since the inner loop
    // stops before the last cell.
    size_t end = i + 1;
    while (end + 1 < text.size() && rt::AttrAt(row, col + static_cast<int>(end)) == attr) ++end;
    rt::Show(row, col + static_cast<int>(i), text.substr(i, end - i), attr);
    i = end;
  }
}

class Table {
 public:
  Table(const TableDef& def, TableState* st)
      : def_(def),
        st_(*st),
        file_(*def.file),
        rows_({def.top, def.left, def.row_width, def.page_rows, def.entry_lines}, &bar_row_,
              def.bar_attr) {}
  void Run();

 private:
  // A - C: entering, one pass of the wait loop, a key in the rows.
  void Enter();
  void StartAtBuffer();
  bool Pass();
  void PassDisplays();
  void AlertKeys();
  bool RunInstanceKey(rt::Key key);
  bool EmptyPage();
  bool LocatorStep(rt::Key key);
  void Locate();
  void ShowLocator();
  bool Act(rt::Key key);
  bool Insert();
  bool Edit(rt::Key key);
  bool Remove();
  bool CallForm(int action);
  bool ReturnWith(int action);
  void NoCurrentRecord();
  void RecoverLostRow();

  // The row field: the bar over the entries.
  rt::Key WaitInRows();
  void PlaceCursor();

  // E: page routines.
  bool ReadForward();
  bool ReadBackward();
  bool Read(bool forward);
  bool ReadAccepted(bool forward);
  PageEntry EntryFromRecord();
  void PositionAfterPage();
  void PositionBeforePage();
  void FillForward();
  void FillBackward();
  void FillFromStart();
  void FillFromEnd();
  void RebuildAtRecord();
  void RebuildPage();
  void RebuildKeepingRow();
  void PaintPage();
  void PaintRow(int i);
  void KeyFromRow(const PageEntry& e);
  bool ReadHighlighted();
  void Down();
  void Up();
  void BlankArea();
  int EntryTop(int i) const { return def_.top + (i - 1) * def_.entry_lines; }
  int count() const { return static_cast<int>(st_.page.size()); }

  const TableDef& def_;
  TableState& st_;
  rt::KeyedFile& file_;
  // rows_ keeps a pointer to this member, so a Table must not be copied or moved. The row passes
  // through one byte, which limits a page to 255 rows.
  uint8_t bar_row_ = 1;
  rt::RowField rows_;
  bool read_failed_ = false;  // a read stopped short of the end: the file is damaged
};

void Table::Run() {
  std::optional<rt::Window> window;
  if (!def_.in_callers_window) window.emplace(def_.window);
  st_.left_by = 0;
  Enter();
  while (Pass()) {
  }
  st_.page.clear();
}

void Table::Enter() {
  // Forms and hooks change ACTION while the table runs; Pass puts this value back at the start of
  // each turn.
  st_.saved_action = ACTION;
  rt::ShowCursor(false);
  if (def_.paint) def_.paint();
  if (def_.idle == IdlePolicy::kKeystat) NameKeystat(def_.status_row, def_.status_col);
  if (def_.idle == IdlePolicy::kOff) rt::SetIdleOff();
  st_.row_index = 1;
  if (def_.prepare) def_.prepare();
  if (ACTION == kPick) {
    StartAtBuffer();
  } else {
    st_.row_index = 1;
    FillFromStart();
  }
  st_.locator_length = 0;
  st_.locator_text.clear();
  ShowLocator();
}

// Lookup entry: starts at the file's current record or, when there is none, at the first one from
// the key values in the buffer on. The caller must therefore have filled the key fields
// beforehand.
void Table::StartAtBuffer() {
  st_.focus = file_.Pointer();
  if (st_.focus == 0) {
    file_.SetAt(*def_.key);
    if (Read(true)) st_.focus = file_.Pointer();
  }
  RebuildAtRecord();
}

// B. False when the table is to be left.
bool Table::Pass() {
  ACTION = st_.saved_action;
  // Nothing to wait in: act at once, unless the page is empty because the
  // file could not be read (that was shown; it is no empty file).
  if (st_.page.empty()) {
    st_.left_by = 0;
    return !read_failed_ && EmptyPage();
  }
  // Rebuilt pages can be shorter than the old row number, and ReadHighlighted indexes the page
  // with it unchecked.
  if (st_.row_index < 1 || st_.row_index > count()) st_.row_index = 1;
  ReadHighlighted();
  if (def_.leave_before_wait && def_.leave_before_wait()) {
    st_.left_by = rt::kEsc;
    return false;
  }
  PassDisplays();
  AlertKeys();
  const rt::Key key = WaitInRows();
  st_.left_by = key;
  FORM_MESSAGE.clear();
  // The table's own keys are tried first, so one of them can take over a key the pattern would
  // handle, even Esc.
  if (RunInstanceKey(key)) return true;
  if (key == rt::kCtrlEsc) return false;
  if (key == rt::kEsc) {
    st_.locator_text.clear();
    st_.locator_length = 0;
    ShowLocator();
    rt::ShowCursor(false);
    return false;
  }
  if (def_.locator.width > 0 && !LocatorStep(key)) return true;
  return Act(key);
}

void Table::PassDisplays() {
  if (def_.status_item_row > 0) rt::Show(def_.status_item_row, def_.status_item_col, KeyStatusText());
  const rt::LocalTime now = rt::ProgramNow();
  if (def_.date_row > 0) rt::Show(def_.date_row, def_.date_col, rt::FormatDate(now.date));
  if (def_.time_row > 0) {
    rt::Show(def_.time_row, def_.time_col, rt::FormatTime(kTimePicture, now.time));
  }
  if (def_.pass_displays) def_.pass_displays();
}

void Table::AlertKeys() {
  rt::AlertClear();
  for (rt::Key k : {rt::kCtrlEsc, rt::kCtrlEnter, rt::kUp, rt::kDown}) rt::Alert(k);
  for (const TableKey& k : def_.keys) rt::Alert(k.key);
}

bool Table::RunInstanceKey(rt::Key key) {
  for (const TableKey& k : def_.keys) {
    if (k.key != key) continue;
    ReadHighlighted();
    {
      // The guard's scope ends before the page is rebuilt, so ACTION has its old value again by
      // then.
      ActionGuard keep;
      k.run();
    }
    RebuildPage();
    return true;
  }
  return false;
}

// C.1: an empty page offers an add (or returns, in the return variant).
bool Table::EmptyPage() {
  if (def_.variant == TableVariant::kReturn) {
    NoCurrentRecord();
    return ReturnWith(kAdd);
  }
  NoCurrentRecord();
  const bool written = CallForm(kAdd);
  // With nothing written the focus is 0 and the bar goes to row 1. The page is built again in
  // either case, and the table stays open if it now has rows.
  st_.focus = written ? file_.Pointer() : 0;
  FillFromStart();
  if (!st_.page.empty()) return true;
  // The form call changed ACTION and no further Pass follows to restore it, so it is done here
  // before leaving.
  ACTION = st_.saved_action;
  return false;
}

// D. False when the key is dropped because a character or Backspace
// followed it within the half second.
bool Table::LocatorStep(rt::Key key) {
  std::string& text = st_.locator_text;
  int& length = st_.locator_length;
  if (IsLocatorChar(key)) {
    if (length < def_.locator.width) {
      // A full locator ignores further characters: with width 3 and "ABC" typed, "D" changes
      // nothing, though the search is still made again.
      text = text.substr(0, static_cast<size_t>(length)) + static_cast<char>(key);
      ++length;
    }
  } else if (key == rt::kBackspace) {
    if (length > 0) text = text.substr(0, static_cast<size_t>(--length));
  } else {
    // Any other key, such as an arrow, ends the locator text, so the next character starts a new
    // one.
    length = 0;
    text.clear();
  }
  ShowLocator();
  st_.locator_time_ms = rt::SystemClock().NowMs();
  // Fast typing searches once: when "B" follows "A" within the pause, the pass for "A" ends
  // without a search and the next one looks for "AB".
  if (KeyArrivesWithin(kLocatorPauseMs)) {
    const rt::Key next = rt::PeekKey();
    if (IsLocatorChar(next) || next == rt::kBackspace) return false;
  }
  if (length > 0) Locate();
  return true;
}

// Finds the first entry at or after the typed text or, past the end of the key, the last entry.
// This read does not ask `accept`; FillForward does, so the focus may match no row, and the bar
// then keeps its row number.
void Table::Locate() {
  const std::string typed(rt::Clipped(st_.locator_text));
  if (def_.locator.put) {
    def_.locator.put(file_, typed);
  } else {
    file_.SetString(*def_.locator.field, typed);
  }
  file_.SetAt(*def_.key);
  if (!Read(true) && !file_.read_failed()) {
    file_.SetEnd(*def_.key);
    Read(false);
  }
  st_.focus = file_.Pointer();
  file_.SetAt(*def_.key, st_.focus);  // the next read returns the record found
  st_.page.clear();
  FillForward();
}

void Table::ShowLocator() {
  if (def_.locator.width <= 0) return;
  rt::Show(def_.locator.row, def_.locator.col, rt::Fit(st_.locator_text, def_.locator.width));
}

// F. False when the table is to be left.
bool Table::Act(rt::Key key) {
  // Pass has made sure the page has entries, which the positioning calls need for their front()
  // and back(). Locator characters arrive here too, after their search, and fall to the default.
  switch (key) {
    case rt::kDown: Down(); break;
    case rt::kUp: Up(); break;
    // FillForward adds to the existing page, so near the end it moves by what is left: with 10
    // rows and 3 more records, the page shifts by 3 and stays full.
    case rt::kPgDn: PositionAfterPage(); FillForward(); break;
    case rt::kPgUp: PositionBeforePage(); FillBackward(); break;
    case rt::kCtrlPgDn: FillFromEnd(); st_.row_index = count(); break;
    case rt::kCtrlPgUp: FillFromStart(); break;
    case rt::kIns: return Insert();
    case rt::kEnter:
    case rt::kCtrlEnter: return Edit(key);
    case rt::kDel: return Remove();
    default: break;
  }
  return true;
}

bool Table::Insert() {
  NoCurrentRecord();
  if (def_.variant == TableVariant::kReturn) return ReturnWith(kAdd);
  if (CallForm(kAdd)) {
    st_.focus = file_.Pointer();
    RebuildAtRecord();
  }
  return true;
}

bool Table::Edit(rt::Key key) {
  if (!ReadHighlighted()) {
    RecoverLostRow();
    return true;
  }
  // In lookup mode only plain Enter picks; Ctrl+Enter goes on to the change. The highlighted
  // record has just been read, so the caller finds it in the buffer.
  if (st_.saved_action == kPick && key == rt::kEnter) {
    ACTION = kNoAction;
    return false;
  }
  if (def_.variant == TableVariant::kReturn) return ReturnWith(kChange);
  if (!CallForm(kChange)) return true;
  st_.focus = file_.Pointer();
  RebuildAtRecord();
  return true;
}

bool Table::Remove() {
  if (!ReadHighlighted()) return true;
  if (def_.variant == TableVariant::kReturn) return ReturnWith(kDelete);
  // After a delete the bar keeps its screen row, so the record that followed the deleted one comes
  // under it.
  if (CallForm(kDelete)) RebuildKeepingRow();
  return true;
}

// True when the form wrote the record.
bool Table::CallForm(int action) {
  ACTION = static_cast<int16_t>(action);
  if (def_.before_form) def_.before_form(action);
  if (def_.form) def_.form();
  // The form reports a written record by setting ACTION to kNoAction. This is taken before
  // after_form runs, so that hook cannot alter the answer; without a form it is false.
  const bool written = ACTION == kNoAction;
  if (def_.after_form) def_.after_form(action, written);
  if (def_.form_in_place) RebuildKeepingRow();
  return written;
}

bool Table::ReturnWith(int action) {
  ACTION = static_cast<int16_t>(action);
  // The hook runs while the buffer still holds the highlighted record, or a cleared one for an
  // add. ACTION stays set for the caller, as the false result ends the loop.
  if (def_.on_return) def_.on_return();
  return false;
}

void Table::NoCurrentRecord() {
  file_.Clear();
  file_.ForgetCurrent();
}

// The highlighted record went away: the page is rebuilt at the first
// record from its key on.
void Table::RecoverLostRow() {
  KeyFromRow(st_.page[static_cast<size_t>(st_.row_index - 1)]);
  // Focus 0 makes RebuildAtRecord search by the key alone. When no record follows that key,
  // FillForward falls back to the last page.
  st_.focus = 0;
  RebuildAtRecord();
}

rt::Key Table::WaitInRows() {
  bar_row_ = static_cast<uint8_t>(st_.row_index);
  PlaceCursor();
  const rt::Ending end = rows_.Run();
  st_.row_index = bar_row_;
  return end.key;
}

// The cursor shows where locator text goes; tables without one hide it.
void Table::PlaceCursor() {
  if (def_.locator.width <= 0) return;
  rt::SetCursor(def_.locator.row, def_.locator.col + st_.locator_length);
  rt::ShowCursor(true);
}

PageEntry Table::EntryFromRecord() {
  PageEntry e;
  def_.row_from_record(file_, &e);
  // Key and position are set after the hook, so whatever it puts there is overwritten. Both are
  // needed to set the file back to this entry.
  e.key = RowKeyOf(file_, *def_.key);
  e.position = file_.Pointer();
  return e;
}

// The next or previous entry. A read that fails for another reason than
// the end of the key stops with the file's error; the page keeps what it has.
bool Table::Read(bool forward) {
  // A false result can mean the end of the key or a failed read; the failure is also kept in
  // read_failed_, so that Pass does not take an unreadable file for an empty one and offer an add.
  if (forward ? file_.Next() : file_.Previous()) return true;
  if (file_.read_failed()) {
    read_failed_ = true;
    rt::Stop(file_.ReadErrorMessage());
  }
  return false;
}

// The next or previous entry the table accepts.
bool Table::ReadAccepted(bool forward) {
  while (Read(forward)) {
    if (!def_.accept || def_.accept(file_)) return true;
  }
  return false;
}

bool Table::ReadForward() {
  st_.row_found = ReadAccepted(true);
  if (!st_.row_found) return false;
  st_.page.push_back(EntryFromRecord());
  // The page slides: a record added at the end pushes the first one out once page_rows is
  // exceeded. ReadBackward does the same the other way round.
  if (count() > def_.page_rows) st_.page.pop_front();
  return true;
}

bool Table::ReadBackward() {
  st_.row_found = ReadAccepted(false);
  if (!st_.row_found) return false;
  st_.page.push_front(EntryFromRecord());
  if (count() > def_.page_rows) st_.page.pop_back();
  return true;
}

void Table::KeyFromRow(const PageEntry& e) { PutRowKey(&file_, *def_.key, e.key); }

void Table::PositionAfterPage() {
  KeyFromRow(st_.page.back());
  // Position plus one steps past the last row even among equal keys: after key "SMITH" at position
  // 40 the search starts at "SMITH", 41, so another "SMITH" at 57 is not skipped.
  file_.SetAt(*def_.key, st_.page.back().position + 1);
}

void Table::PositionBeforePage() {
  KeyFromRow(st_.page.front());
  file_.SetAt(*def_.key, st_.page.front().position - 1);
}

void Table::FillForward() {
  const bool began_empty = st_.page.empty();
  for (int i = 0; i < def_.page_rows; ++i) {
    if (ReadForward()) continue;
    // A page that began empty and found nothing lies past the last accepted record, so the last
    // page is shown instead. FillFromEnd paints it, and it only reads backward, so the two cannot
    // call each other endlessly.
    if (began_empty) {
      FillFromEnd();
      return;
    }
    break;
  }
  PaintPage();
}

void Table::FillBackward() {
  for (int i = 0; i < def_.page_rows && ReadBackward(); ++i) {
  }
  PaintPage();
}

// The lowest key values are put in the buffer first, because Set starts from what the buffer
// holds.
void Table::FillFromStart() {
  BlankArea();
  st_.page.clear();
  file_.Clear(rt::ClearMode::kLowest);
  file_.Set(*def_.key);
  for (int i = 0; i < def_.page_rows && ReadForward(); ++i) {
  }
  st_.row_index = 1;
  PaintPage();
}

void Table::FillFromEnd() {
  BlankArea();
  st_.page.clear();
  file_.Clear(rt::ClearMode::kHighest);
  file_.SetEnd(*def_.key);
  for (int i = 0; i < def_.page_rows && ReadBackward(); ++i) {
  }
  PaintPage();
}

void Table::RebuildAtRecord() {
  // The position is combined with the key fields in the buffer, so these must still belong to the
  // focus record when this is called.
  file_.SetAt(*def_.key, st_.focus);
  if (st_.focus == 0 && Read(true)) {
    st_.focus = file_.Pointer();
    file_.SetAt(*def_.key, st_.focus);
  }
  st_.page.clear();
  FillForward();
}

void Table::RebuildPage() {
  if (st_.page.empty()) {
    FillFromStart();
    return;
  }
  KeyFromRow(st_.page.front());
  // Starts from the old first row by key and position, so the page keeps its place; if that record
  // is gone, reading begins with the one after it.
  file_.SetAt(*def_.key, st_.page.front().position);
  st_.page.clear();
  FillForward();
}

void Table::RebuildKeepingRow() {
  const int keep = st_.row_index;
  RebuildPage();
  // With 5 rows and the bar on row 5, a page that comes back with 4 entries sends the bar to row
  // 1.
  st_.row_index = keep <= count() ? keep : 1;
}

void Table::PaintPage() {
  int highlight = st_.row_index;
  for (int i = 1; i <= count(); ++i) {
    PaintRow(i);
    const PageEntry& e = st_.page[static_cast<size_t>(i - 1)];
    if (st_.focus != 0 && e.position == st_.focus) {
      highlight = i;
      if (def_.on_focus_painted) def_.on_focus_painted(e);
    }
  }
  st_.row_index = highlight;
  // The focus serves one painting only; left set, it would pull the bar back to that record at the
  // next one.
  st_.focus = 0;
  file_.Clear();
}

void Table::PaintRow(int i) {
  const PageEntry& e = st_.page[static_cast<size_t>(i - 1)];
  for (int l = 0; l < def_.entry_lines; ++l) {
    const std::string line = l < static_cast<int>(e.lines.size()) ? e.lines[static_cast<size_t>(l)] : "";
    ShowKeepingColours(EntryTop(i) + l, def_.left, rt::Fit(line, def_.row_width));
  }
}

// Fetches the record anew by its position, so it shows the file's present contents. False means an
// empty page or a record that can no longer be read.
bool Table::ReadHighlighted() {
  if (st_.page.empty()) return false;
  return file_.Get(st_.page[static_cast<size_t>(st_.row_index - 1)].position);
}

void Table::Down() {
  if (st_.row_index < def_.page_rows) {
    // On a page that is not full the bar wraps: with 10 rows and 4 entries, Down on row 4 goes to
    // row 1.
    if (++st_.row_index > count()) st_.row_index = 1;
    return;
  }
  PositionAfterPage();
  // Reading comes before scrolling, so at the end of the key the screen and page stay as they are.
  // Otherwise the entries move up under a bar that keeps its row.
  if (!ReadForward()) return;
  const int bottom = EntryTop(def_.page_rows) + def_.entry_lines - 1;
  rt::ScrollArea(def_.top, def_.left, bottom, def_.left + def_.row_width - 1, def_.entry_lines);
  PaintRow(count());
}

void Table::Up() {
  if (st_.row_index > 1) {
    --st_.row_index;
    return;
  }
  PositionBeforePage();
  if (!ReadBackward()) return;
  const int bottom = EntryTop(def_.page_rows) + def_.entry_lines - 1;
  rt::ScrollArea(def_.top, def_.left, bottom, def_.left + def_.row_width - 1, -def_.entry_lines);
  // The new entry is first in the page and its place at the top was freed by scrolling down, so
  // only this row needs painting.
  PaintRow(1);
}

void Table::BlankArea() {
  const int bottom = EntryTop(def_.page_rows) + def_.entry_lines - 1;
  rt::ClearArea(def_.top, def_.left, bottom, def_.left + def_.row_width - 1);
}

}  // namespace

// The Table lasts for one call; what has to outlive it is in `state`, though the page there is
// emptied on leaving.
void RunTable(const TableDef& def, TableState* state) { Table(def, state).Run(); }

std::string RowKeyOf(const rt::KeyedFile& file, const rt::KeyDef& key) {
  std::string bytes;
  for (const rt::FieldDef* f : key.parts)
    bytes.append(reinterpret_cast<const char*>(file.record()) + f->offset, static_cast<size_t>(f->size));
  return bytes;
}

void PutRowKey(rt::KeyedFile* file, const rt::KeyDef& key, std::string_view bytes) {
  size_t at = 0;
  for (const rt::FieldDef* f : key.parts) {
    // Key bytes that run out leave later fields as they are. With fields of 4, 8 and 2 and 6 bytes
    // given, 4, 2 and 0 are copied; the inner min keeps the unsigned subtraction from wrapping
    // once `at` is 12.
    const size_t n = std::min(static_cast<size_t>(f->size), bytes.size() - std::min(at, bytes.size()));
    std::memcpy(file->mutable_record() + f->offset, bytes.data() + at, n);
    at += static_cast<size_t>(f->size);
  }
}


}  // namespace velm
