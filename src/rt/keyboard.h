// The keyboard: a type-ahead queue of decoded keys over the terminal, with
// peeking, the last key read and a translation table.
#pragma once

#include "rt/keys.h"

namespace rt {

// True when a key is waiting; looks without taking it.
bool KeyWaiting();
// The waiting key without taking it; 0 when none waits.
Key PeekKey();
// Takes the next key, first showing the screen; waits at most timeout_ms
// (negative: no limit). False when none came.
bool ReadKey(Key* key, int timeout_ms = -1);
// The key last taken by ReadKey.
Key LastKey();
void SetLastKey(Key key);
// Puts a key at the front of the queue, to be read next.
void PushKey(Key key);
// Drops every waiting key.
void FlushKeys();

// Key translation: a key read as `from` is delivered as `to`. None by
// default; RemoveTranslation keeps a key as itself.
void SetTranslation(Key from, Key to);
void RemoveTranslation(Key from);

}  // namespace rt
