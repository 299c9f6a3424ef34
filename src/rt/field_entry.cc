#include "rt/field_entry.h"

#include <algorithm>

#include "rt/beep.h"
#include "rt/display.h"
#include "rt/picture.h"

namespace rt {
namespace {

bool IsBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string LeftAligned(std::string_view s, int width) {
  std::string out(LeftJustified(s));
  out.resize(static_cast<size_t>(width), ' ');
  return out;
}

}  // namespace

// What a visit changes and puts back when it ends: the insert state (a
// forced mode) and Num Lock.
class EntryField::Session {
 public:
  explicit Session(const EntryAttributes& a) : insert_(InsertMode()) {
    if (a.mode != EntryAttributes::Mode::kGlobal) {
      SetInsertMode(a.mode == EntryAttributes::Mode::kInsert);
    }
    Terminal* t = InstalledTerminal();
    if (a.num_lock && t) {
      num_was_ = t->Locks().num;
      t->SetNumLock(true);
      restore_num_ = true;
    }
    forced_ = a.mode != EntryAttributes::Mode::kGlobal;
  }
  ~Session() {
    if (forced_) SetInsertMode(insert_);
    Terminal* t = InstalledTerminal();
    if (restore_num_ && t) t->SetNumLock(num_was_);
    ShowCursor(false);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

 private:
  bool insert_;
  bool forced_ = false;
  bool num_was_ = false;
  bool restore_num_ = false;
};

EntryField::EntryField(int row, int col, Picture picture, std::unique_ptr<Binding> var,
                       EntryAttributes attributes, uint8_t attr)
    : row_(row), col_(col), picture_(std::move(picture)), var_(std::move(var)),
      attributes_(attributes), attr_(attr) {}

void EntryField::Display() {
  pending_ = false;
  buffer_ = Format(picture_, var_->Get());
  ShowBuffer();
}

void EntryField::Update() {
  PictureValue v;
  std::string err;
  if (pending_ && ParseEntry(picture_, Justified(), &v, &err)) var_->Set(v);
}

bool EntryField::Empty() const {
  const PictureValue v = var_->Get();
  switch (picture_.kind()) {
    case PictureKind::kString:
    case PictureKind::kPattern:
      return IsBlank(v.text);
    case PictureKind::kDate:
      return v.number <= 0;
    case PictureKind::kTime24:
    case PictureKind::kTime12:
      return v.number <= 1;  // midnight is 1: the blank time
    default:
      return v.number == 0;
  }
}

// The edit buffer starts from the variable: numbers left-aligned (zero as
// blank, so typing starts afresh), a blank pattern with its literals.
void EntryField::Load() {
  const PictureValue v = var_->Get();
  buffer_ = Format(picture_, v);
  if (picture_.kind() == PictureKind::kNumber) {
    buffer_ = v.number == 0 ? std::string(static_cast<size_t>(Width()), ' ')
                            : LeftAligned(buffer_, Width());
  }
  for (int i = 0; i < Width(); ++i) {
    if (picture_.IsLiteral(i)) buffer_[static_cast<size_t>(i)] = picture_.text()[static_cast<size_t>(i)];
  }
  pos_ = FirstPos();
  typed_ = false;
  pending_ = true;
}

void EntryField::ShowBuffer() {
  std::string shown = buffer_;
  if (attributes_.masked) {
    for (char& c : shown) c = c == ' ' ? ' ' : kMaskChar;
  }
  uint8_t attr = attr_ ? attr_ : CurrentAttr();
  if (editing_ && attributes_.edit_attr) attr = attributes_.edit_attr;
  Show(row_, col_, shown, attr);
}

// The next position from `from` in steps of `by` that is not a literal; the
// edges are 0 and Width() (just past the last position).
int EntryField::Step(int from, int by) const {
  int p = from + by;
  while (p >= 0 && p < Width() && picture_.IsLiteral(p)) p += by;
  return p < 0 ? FirstPos() : std::min(p, Width());
}

// Just past the last character typed; a pattern's literals after it are
// skipped as the cursor would.
int EntryField::EndPos() const {
  int p = Width();
  while (p > 0 && (picture_.IsLiteral(p - 1) || buffer_[static_cast<size_t>(p - 1)] == ' ')) --p;
  while (p < Width() && picture_.IsLiteral(p)) ++p;
  return p;
}

int EntryField::FirstPos() const {
  int p = 0;
  while (p < Width() && picture_.IsLiteral(p)) ++p;
  return p;
}

Ending EntryField::Run() {
  Session session(attributes_);
  if (!pending_) Load();
  editing_ = true;
  ShowBuffer();
  const Ending ending = Visit();
  editing_ = false;
  if (attributes_.edit_attr) ShowBuffer();
  return ending;
}

Ending EntryField::Visit() {
  for (;;) {
    SetCursorShape(InsertMode() ? CursorShape::kLine : CursorShape::kBlock);
    SetCursor(row_, col_ + pos_);
    ShowCursor(true);
    bool alerted = false;
    const Key key = FieldKey(&alerted);
    if (alerted) return {Ending::kAlerted, key};
    if (key == kEnter || key == kDown) {
      if (Complete()) return {Ending::kForward, key};
    } else if (key == kUp || (key == kEsc && !typed_)) {
      Display();
      return {Ending::kBackward, key};
    } else if (key == kEsc) {
      Load();
      ShowBuffer();
    } else if (key == kIns) {
      SetInsertMode(!InsertMode());
    } else {
      Edit(key);
    }
  }
}

// What completion reads. Left-justifying drops the leading blanks of what
// was typed; in a pattern that is the text of its "#" places, refilled in
// order around the literals, which never move.
std::string EntryField::Justified() const {
  // A pattern's places mean what they mean where they stand (the first place
  // of a telephone number is its long-distance digit): moving the typed
  // digits up would change the number, so a pattern keeps them in place.
  if (!attributes_.left_justified || Pattern()) return buffer_;
  return LeftAligned(buffer_, Width());
}

bool EntryField::Complete() {
  const std::string text = Justified();
  PictureValue v;
  std::string err;
  if (!ParseEntry(picture_, text, &v, &err)) {
    Beep();
    return false;
  }
  const PictureValue before = var_->Get();
  var_->Set(v);
  if (attributes_.required && Empty()) {
    var_->Set(before);
    Beep();
    return false;
  }
  Display();
  return true;
}

void EntryField::TypeChar(Key key) {
  auto ch = static_cast<unsigned char>(key);
  if (attributes_.capitals && ch >= 'a' && ch <= 'z') ch = static_cast<unsigned char>(ch - 32);
  const bool insert = InsertMode() && !Pattern();
  if (pos_ >= Width() || !picture_.Accepts(pos_, ch) || (insert && buffer_.back() != ' ')) {
    Beep();
    return;
  }
  if (insert) {
    buffer_.pop_back();
    buffer_.insert(buffer_.begin() + pos_, static_cast<char>(ch));
  } else {
    buffer_[static_cast<size_t>(pos_)] = static_cast<char>(ch);
  }
  pos_ = Step(pos_, 1);
  typed_ = true;
}

// Removes positions [from, to): a pattern blanks them in place, any other
// picture closes the gap.
void EntryField::Remove(int from, int to) {
  if (from >= to) return;
  for (int i = from; i < to && Pattern(); ++i) {
    if (!picture_.IsLiteral(i)) buffer_[static_cast<size_t>(i)] = ' ';
  }
  if (!Pattern()) {
    buffer_.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    buffer_.resize(static_cast<size_t>(Width()), ' ');
  }
}

void EntryField::Edit(Key key) {
  const std::string before = buffer_;
  switch (key) {
    case kLeft: pos_ = Step(pos_, -1); break;
    case kRight: pos_ = Step(pos_, 1); break;
    case kHome: pos_ = FirstPos(); break;
    case kEnd: pos_ = EndPos(); break;
    case kDel: Remove(pos_, std::min(pos_ + 1, Width())); break;
    case kBackspace:
      if (pos_ > FirstPos()) {
        pos_ = Step(pos_, -1);
        Remove(pos_, pos_ + 1);
      }
      break;
    case kCtrlEnd: Remove(pos_, Width()); break;
    case kCtrlHome:
      Remove(0, pos_);
      if (!Pattern()) pos_ = FirstPos();
      break;
    default:
      if (key >= 32 && key <= 255) TypeChar(key);
      break;
  }
  if (buffer_ != before) {
    typed_ = true;
    ShowBuffer();
  }
}

}  // namespace rt
