// EDIT_MEMO edits a memo line array in the window that MEMO_STATE names on
// the form's screen, until Esc or a key the form alerted; the array then
// holds the edited text and rt::LastKey() the key that ended the editor.
#pragma once

#include <span>

#include "memo/memo_state.h"
#include "rt/alert.h"
#include "rt/keys.h"

namespace memo {

// 1 when a used slot covers the key (low <= key <= high, unsigned).
bool ALERTED(std::span<const rt::AlertSlot> slots, rt::Key key);

// What the editor needs from the program around it.
class MemoHost {
 public:
  virtual ~MemoHost() = default;
  // One keystroke; the form's idle procedure runs while it waits.
  virtual rt::Key WaitKey() = 0;
  // The alert table in force (the form's).
  virtual std::span<const rt::AlertSlot> Alerts() = 0;
  // The memo help page of the running program; leaves the alert table and
  // the cells under it as they were.
  virtual void HLP_MEMO() = 0;
  // One beep of the default tone and length.
  virtual void Beep() = 0;
};

void EDIT_MEMO(const MemoArray& memo, MemoHost* host);

// The running program's host: the keyboard's wait with its idle procedure,
// the alert table, the default beep and the program's memo help page, which
// each program names once at start (none: F1 shows nothing).
void SetMemoHelp(void (*help)());
void EDIT_MEMO(const MemoArray& memo);

}  // namespace memo
