/*
 * Keeps one shared queue of keys taken ahead from the installed terminal. Polling fills it without
 * waiting, and ReadKey drains it before asking the terminal. Queued keys stay raw; translation
 * happens as a key is peeked or taken, so a change to the table also affects keys already waiting.
 */
#include "rt/keyboard.h"

#include <deque>
#include <map>

#include "rt/display.h"

namespace rt {
namespace {

struct KeyboardState {
  std::deque<Key> queue;
  std::map<Key, Key> translation;
  Key last = 0;
};

KeyboardState& K() {
  static KeyboardState state;
  return state;
}

Key Translate(Key k) {
  auto it = K().translation.find(k);
  return it == K().translation.end() ? k : it->second;
}

// Moves a key the terminal already has into the queue, without waiting.
bool Poll() {
  Terminal* t = InstalledTerminal();
  Key k;
  if (t && t->ReadKey(&k, 0)) {
    K().queue.push_back(k);
    return true;
  }
  return false;
}

}  // namespace

bool KeyWaiting() { return !K().queue.empty() || Poll(); }

Key PeekKey() { return KeyWaiting() ? Translate(K().queue.front()) : 0; }

bool ReadKey(Key* key, int timeout_ms) {
  Present();
  Key k;
  if (!K().queue.empty()) {
    k = K().queue.front();
    K().queue.pop_front();
  } else {
    Terminal* t = InstalledTerminal();
    if (!t || !t->ReadKey(&k, timeout_ms)) return false;
  }
  *key = K().last = Translate(k);
  return true;
}

Key LastKey() { return K().last; }
void SetLastKey(Key key) { K().last = key; }
// The key goes back raw and is translated when read: with 1 to 2 and 2 to 3 set, reading 1 gives
// 2, and pushing that 2 back gives 3.
void PushKey(Key key) { K().queue.push_front(key); }
void FlushKeys() {
  K().queue.clear();
  while (Poll()) K().queue.clear();
}

void SetTranslation(Key from, Key to) { K().translation[from] = to; }
void RemoveTranslation(Key from) { K().translation.erase(from); }

}  // namespace rt
