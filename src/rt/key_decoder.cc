#include "rt/key_decoder.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "rt/screen.h"

namespace rt {
namespace {

// The unmodified sequences of the common terminals. Modified forms (CSI
// 1;5A, CSI 5;5~, SS3 5P ...) are found from these by their final byte or
// tilde number.
struct Sequence {
  const char* bytes;
  Key key;
};
constexpr Sequence kSequences[] = {
    {"\r", kEnter}, {"\n", kCtrlEnter}, {"\t", kTab}, {"\x7f", kBackspace}, {"\b", kBackspace},
    // CSI and SS3 cursor keys, and F1-F4 (CSI forms carry modifiers).
    {"\x1b[A", kUp}, {"\x1b[B", kDown}, {"\x1b[C", kRight}, {"\x1b[D", kLeft},
    {"\x1b[H", kHome}, {"\x1b[F", kEnd},
    {"\x1b[P", F(1)}, {"\x1b[Q", F(2)}, {"\x1b[R", F(3)}, {"\x1b[S", F(4)},
    {"\x1bOA", kUp}, {"\x1bOB", kDown}, {"\x1bOC", kRight}, {"\x1bOD", kLeft},
    {"\x1bOH", kHome}, {"\x1bOF", kEnd}, {"\x1bOM", kEnter},
    {"\x1bOP", F(1)}, {"\x1bOQ", F(2)}, {"\x1bOR", F(3)}, {"\x1bOS", F(4)},
    // VT220 editing keys and function keys.
    {"\x1b[1~", kHome}, {"\x1b[2~", kIns}, {"\x1b[3~", kDel}, {"\x1b[4~", kEnd},
    {"\x1b[5~", kPgUp}, {"\x1b[6~", kPgDn}, {"\x1b[7~", kHome}, {"\x1b[8~", kEnd},
    {"\x1b[11~", F(1)}, {"\x1b[12~", F(2)}, {"\x1b[13~", F(3)}, {"\x1b[14~", F(4)},
    {"\x1b[15~", F(5)}, {"\x1b[17~", F(6)}, {"\x1b[18~", F(7)}, {"\x1b[19~", F(8)},
    {"\x1b[20~", F(9)}, {"\x1b[21~", F(10)}, {"\x1b[23~", F(11)}, {"\x1b[24~", F(12)},
    // Linux console F1-F5.
    {"\x1b[[A", F(1)}, {"\x1b[[B", F(2)}, {"\x1b[[C", F(3)}, {"\x1b[[D", F(4)}, {"\x1b[[E", F(5)},
    // rxvt's Ctrl forms.
    {"\x1b[5^", kCtrlPgUp}, {"\x1b[6^", kCtrlPgDn}, {"\x1b[7^", kCtrlHome}, {"\x1b[8^", kCtrlEnd},
    {"\x1bOd", kCtrlLeft}, {"\x1bOc", kCtrlRight},
};

// Ctrl forms of the navigation keys that have a code of their own.
constexpr std::pair<Key, Key> kCtrlNavigation[] = {
    {kPgUp, kCtrlPgUp}, {kPgDn, kCtrlPgDn}, {kLeft, kCtrlLeft},
    {kRight, kCtrlRight}, {kEnd, kCtrlEnd}, {kHome, kCtrlHome},
};
constexpr Key kNavigation[] = {kHome, kUp, kPgUp, kLeft, kRight, kEnd, kDown, kPgDn, kIns, kDel};

// Modifier bits of xterm's modifier parameter (the parameter minus one).
constexpr int kModShift = 1, kModAlt = 2, kModCtrl = 4, kModLocks = 64 | 128;

// A key before its modifiers: a key code or a Unicode character.
struct Base {
  bool is_char = false;
  uint32_t value = 0;
};

bool ModifiedChar(char32_t c, int mods, Key* key) {
  bool ascii_letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  bool digit = c >= '0' && c <= '9';
  if ((mods & ~kModShift) == 0) {
    if ((mods & kModShift) && c >= 'a' && c <= 'z') c -= 32;
    uint8_t byte;
    if (!UnicodeToCp437(c, &byte)) return false;
    *key = byte;
    return true;
  }
  if ((mods & (kModCtrl | kModAlt)) == kModCtrl && ascii_letter) {
    // Ctrl+J stands in for Ctrl+Enter, also when it comes as a sequence.
    *key = (c == 'j' || c == 'J') ? kCtrlEnter : Ctrl(static_cast<char>(c));
    return true;
  }
  if ((mods & (kModCtrl | kModAlt)) == kModAlt && (ascii_letter || digit)) {
    *key = Alt(static_cast<char>(c));
    return true;
  }
  return false;
}

bool ModifiedFunctionKey(int n, int mods, Key* key) {
  if (mods & kModCtrl) *key = CtrlF(n);
  else if (mods & kModAlt) *key = AltF(n);
  else if (mods & kModShift) *key = ShiftF(n);
  else *key = n == 10 ? kCtrlEsc : F(n);  // F10 stands in for Ctrl+Esc
  return true;
}

bool ModifiedNavigation(Key k, int mods, Key* key) {
  if (mods & kModAlt) return false;
  if (mods & kModCtrl) {
    for (auto [plain, ctrl] : kCtrlNavigation) {
      if (plain == k) { *key = ctrl; return true; }
    }
    return false;
  }
  *key = k;  // Shift leaves a cursor key as it is
  return true;
}

// The code of `base` pressed with `mods`; false when no code stands for it.
bool ModifiedKey(Base base, int mods, Key* key) {
  mods &= ~kModLocks;
  if (mods & ~(kModShift | kModAlt | kModCtrl)) return false;  // Super, Hyper, Meta
  if (base.is_char) return ModifiedChar(base.value, mods, key);
  Key k = static_cast<Key>(base.value);
  if (k >= F(1) && k <= F(12)) return ModifiedFunctionKey(k - F(0), mods, key);
  if (std::find(std::begin(kNavigation), std::end(kNavigation), k) != std::end(kNavigation)) {
    return ModifiedNavigation(k, mods, key);
  }
  if (k == kEnter || k == kEsc) {
    if (mods & kModAlt) return false;
    *key = (mods & kModCtrl) ? (k == kEnter ? kCtrlEnter : kCtrlEsc) : k;
    return true;
  }
  if (k == kBackspace && mods == kModShift) mods = 0;
  if (mods != 0) return false;
  *key = k;
  return true;
}

// A code point reported by CSI-u or modifyOtherKeys, as a base key.
Base CodePointBase(uint32_t cp) {
  switch (cp) {
    case 13: return {false, kEnter};
    case 9: return {false, kTab};
    case 8:
    case 127: return {false, kBackspace};
    case 27: return {false, kEsc};
    default: return {true, cp};
  }
}

// The numeric parameters of a CSI or SS3 sequence; sub-parameters after ':'
// (CSI-u event types, shifted keys) are ignored. Empty ones read as 0.
std::vector<uint32_t> Parameters(std::string_view params) {
  std::vector<uint32_t> out;
  size_t start = 0;
  while (start <= params.size()) {
    size_t end = std::min(params.find(';', start), params.size());
    uint64_t value = 0;
    for (size_t i = start; i < end && params[i] >= '0' && params[i] <= '9'; ++i) {
      value = std::min<uint64_t>(value * 10 + (params[i] - '0'), 0x7fffffff);
    }
    out.push_back(static_cast<uint32_t>(value));
    start = end + 1;
  }
  return out;
}

bool IsParam(uint8_t b) { return b >= 0x30 && b <= 0x3f; }
bool IsIntermediate(uint8_t b) { return b >= 0x20 && b <= 0x2f; }
bool IsFinal(uint8_t b) { return b >= 0x40 && b <= 0x7e; }
bool IsContinuation(uint8_t b) { return (b & 0xc0) == 0x80; }

}  // namespace

KeyDecoder::KeyDecoder() {
  for (const Sequence& s : kSequences) sequences_[s.bytes] = s.key;
}

void KeyDecoder::AddSequence(std::string_view bytes, Key key) {
  if (!bytes.empty()) sequences_[std::string(bytes)] = key;
}

void KeyDecoder::Feed(std::string_view bytes, int64_t now_ms) {
  if (bytes.empty()) return;
  pending_.append(bytes);
  last_byte_ms_ = now_ms;
}

bool KeyDecoder::EscPending() const { return pending_ == "\x1b"; }

int64_t KeyDecoder::WaitMs(int64_t now_ms) const {
  if (pending_.empty()) return -1;
  return std::max<int64_t>(0, last_byte_ms_ + kEscWaitMs - now_ms);
}

bool KeyDecoder::Next(int64_t now_ms, Key* key) {
  while (!pending_.empty()) {
    size_t length = 0;
    Key k = 0;
    Scan scan = ScanFront(&length, &k);
    if (scan == Scan::kIncomplete) {
      if (now_ms - last_byte_ms_ < kEscWaitMs) return false;
      if (Settle(key)) return true;
      continue;
    }
    pending_.erase(0, length);
    if (scan == Scan::kKey) {
      *key = k;
      return true;
    }
  }
  return false;
}

// The held bytes were waited for long enough: take them as they stand.
bool KeyDecoder::Settle(Key* key) {
  std::string held;
  held.swap(pending_);
  if (held == "\x1b") *key = kEsc;
  else if (held == "\x1bO") *key = Alt('O');
  else return false;
  return true;
}

KeyDecoder::Scan KeyDecoder::ScanFront(size_t* length, Key* key) const {
  uint8_t b = pending_[0];
  if (b == 0x1b) return ScanEscape(length, key);
  if (b >= 0x80) return ScanUtf8(0, length, key);
  *length = 1;
  auto it = sequences_.find(pending_.substr(0, 1));
  if (it != sequences_.end()) *key = it->second;
  else if (b >= 0x01 && b <= 0x1a) *key = Ctrl(static_cast<char>('A' + b - 1));
  else if (b >= 0x20 && b < 0x7f) *key = b;
  else return Scan::kDrop;
  return Scan::kKey;
}

// Esc and what follows it: a CSI or SS3 sequence, Alt+character, or a lone
// Esc before another Esc.
KeyDecoder::Scan KeyDecoder::ScanEscape(size_t* length, Key* key) const {
  std::string_view s = pending_;
  if (s.size() < 2) return Scan::kIncomplete;
  uint8_t c = s[1];
  if (c == '[' || c == 'O') {
    size_t i = 2;
    if (c == '[' && s.size() > 2 && s[2] == '[') i = 3;  // Linux console: ESC [ [ letter
    else while (i < s.size() && (IsParam(s[i]) || IsIntermediate(s[i]))) ++i;
    if (i >= s.size()) return Scan::kIncomplete;
    if (!IsFinal(s[i])) {  // broken off: drop what came so far
      *length = i;
      return Scan::kDrop;
    }
    *length = i + 1;
    return ScanSequence(s.substr(0, i + 1), key);
  }
  if (c == 0x1b) {
    *length = 1;
    *key = kEsc;
    return Scan::kKey;
  }
  if (c >= 0x80) {  // Alt with a non-ASCII character has no code
    size_t n = 0;
    Key ignored;
    if (ScanUtf8(1, &n, &ignored) == Scan::kIncomplete) return Scan::kIncomplete;
    *length = 1 + n;
    return Scan::kDrop;
  }
  *length = 2;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
    *key = Alt(static_cast<char>(c));
    return Scan::kKey;
  }
  auto it = sequences_.find(s.substr(0, 2));
  if (it == sequences_.end()) return Scan::kDrop;
  *key = it->second;
  return Scan::kKey;
}

// One complete CSI or SS3 sequence.
KeyDecoder::Scan KeyDecoder::ScanSequence(std::string_view seq, Key* key) const {
  auto exact = sequences_.find(seq);
  if (exact != sequences_.end()) {
    return ModifiedKey({false, exact->second}, 0, key) ? Scan::kKey : Scan::kDrop;
  }
  std::string_view params = seq.substr(2, seq.size() - 3);
  if (!params.empty() && !(params[0] >= '0' && params[0] <= '9') && params[0] != ';') {
    return Scan::kDrop;  // private replies (ESC [?...) are no keys
  }
  char final_byte = seq.back();
  std::vector<uint32_t> p = Parameters(params);
  auto mods_at = [&p](size_t i) { return (i < p.size() && p[i] > 0) ? static_cast<int>(p[i]) - 1 : 0; };
  Base base;
  int mods = 0;
  if (seq[1] == '[' && final_byte == 'u') {  // CSI-u: code;mods u
    base = CodePointBase(p[0]);
    mods = mods_at(1);
  } else if (seq[1] == '[' && final_byte == '~' && p[0] == 27 && p.size() >= 3) {
    base = CodePointBase(p[2]);  // modifyOtherKeys: 27;mods;code ~
    mods = mods_at(1);
  } else {
    std::string plain(seq.substr(0, 2));
    if (final_byte == '~') plain += std::to_string(p[0]);
    plain += final_byte;
    auto it = sequences_.find(plain);
    if (it == sequences_.end() && seq[1] == 'O') it = sequences_.find("\x1b[" + plain.substr(2));
    if (it == sequences_.end()) return Scan::kDrop;
    base = {false, it->second};
    // CSI 1;5A has the modifier second; old SS3 5P has it alone.
    mods = (seq[1] == 'O' && p.size() == 1) ? mods_at(0) : mods_at(1);
  }
  if (!base.is_char && base.value == 0) return Scan::kDrop;
  return ModifiedKey(base, mods, key) ? Scan::kKey : Scan::kDrop;
}

// A UTF-8 character at the front, as its code page 437 byte; a character
// with no CP437 form, or a broken sequence, is dropped.
KeyDecoder::Scan KeyDecoder::ScanUtf8(size_t at, size_t* length, Key* key) const {
  std::string_view s = std::string_view(pending_).substr(at);
  uint8_t lead = s[0];
  size_t need = lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead <= 0xf4 ? 4 : 0;
  size_t i = 1;
  while (i < need && i < s.size() && IsContinuation(s[i])) ++i;
  *length = i;
  if (need == 0 || (i < need && i < s.size())) return Scan::kDrop;
  if (i < need) return Scan::kIncomplete;
  char32_t cp = lead & (0x7f >> need);
  for (size_t k = 1; k < need; ++k) cp = (cp << 6) | (s[k] & 0x3f);
  uint8_t byte;
  if (!UnicodeToCp437(cp, &byte)) return Scan::kDrop;
  *key = byte;
  return Scan::kKey;
}

}  // namespace rt
