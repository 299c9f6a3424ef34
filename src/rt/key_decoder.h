// KeyDecoder turns the bytes a terminal sends into key codes: UTF-8
// characters (as code page 437), control bytes, escape sequences of the
// common encodings (CSI, SS3, xterm modifiers, modifyOtherKeys, CSI-u) and
// the terminal's own terminfo keys. It is a pure function of the bytes fed
// and the times they came; it never reads a device or a clock.
//
// Fallbacks for keys most terminals cannot send: Ctrl+J is Ctrl+Enter (280)
// and plain F10 is Ctrl+Esc (279). Unknown sequences are dropped whole.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "rt/keys.h"

namespace rt {

class KeyDecoder {
 public:
  // How long an incomplete sequence (a lone Esc above all) waits for the
  // rest before it is taken as it stands.
  static constexpr int64_t kEscWaitMs = 50;

  KeyDecoder();

  // Adds a sequence (say, one of terminfo's keys) for `key`, unmodified;
  // modifier forms of it decode too when it is a CSI or SS3 sequence.
  void AddSequence(std::string_view bytes, Key key);

  // Bytes that arrived at `now_ms`.
  void Feed(std::string_view bytes, int64_t now_ms);

  // The next decoded key. An incomplete sequence is held until kEscWaitMs
  // after its last byte; then a lone Esc is kEsc, Esc+O is Alt+O, and any
  // other remnant is dropped. False when no key is ready at `now_ms`.
  bool Next(int64_t now_ms, Key* key);

  // True when the bytes held are a lone Esc: it counts as a waiting Esc at
  // once, before the wait tells it from a sequence.
  bool EscPending() const;
  // Milliseconds from `now_ms` until a held sequence is settled; -1 when no
  // bytes are held.
  int64_t WaitMs(int64_t now_ms) const;

 private:
  enum class Scan { kKey, kDrop, kIncomplete };
  Scan ScanFront(size_t* length, Key* key) const;
  Scan ScanEscape(size_t* length, Key* key) const;
  Scan ScanSequence(std::string_view seq, Key* key) const;
  Scan ScanUtf8(size_t at, size_t* length, Key* key) const;
  bool Settle(Key* key);

  std::string pending_;
  int64_t last_byte_ms_ = 0;
  // Every known unmodified sequence, with its key.
  std::map<std::string, Key, std::less<>> sequences_;
};

}  // namespace rt
