// The globals that several procedures share. Each keeps its value for the
// whole run of its program; texts hold CP437 bytes and are at most the
// width noted (fields that edit them bind that width).
#pragma once

#include <cstdint>
#include <string>

namespace velm {

// What a form is asked to do by its table: 0 nothing (or written), 1 add,
// 2 change, 3 delete, 4 pick a record in a lookup.
enum ActionCode : int16_t { kNoAction = 0, kAdd = 1, kChange = 2, kDelete = 3, kPick = 4 };
extern int16_t ACTION;

extern std::string PASS_TEXT;      // 40: text handed from one procedure to the next
extern std::string PASS_INV_NO;    // 8: report program, invoice number chosen
extern std::string PARTIAL_NAME;   // 19: report program, partial item name
extern int16_t CTL_REC_NO;         // position of the control record in force
extern std::string TITLE_TEXT;     // 30: its title line
extern int32_t WORK_DATE;          // standard date
extern int32_t WORK_TIME;          // standard time
extern std::string RPT_TITLE;      // 70
extern std::string RPT_FOOTER;     // 70
extern std::string ONCE_FLAG;      // 1
extern int16_t LETTER_NO;
extern std::string LABEL1_LINE1, LABEL1_LINE2, LABEL1_LINE3;  // 28 each
extern std::string LABEL2_LINE1, LABEL2_LINE2, LABEL2_LINE3;
extern std::string LABEL3_LINE1, LABEL3_LINE2, LABEL3_LINE3;
extern std::string YN_TAG;         // 2
extern std::string PRT_NAME_YN;    // 1
extern std::string AUTH_ENTRY;     // 8
extern std::string SAVED_DEVICE;   // 12

// The report output device ("PRN", "VIEW" or "TEMP.TXT"; "+" in front while
// a report runs), and the page and line variables of the report printing.
extern std::string RPT_DEVICE;     // 12 in the main program, 20 in the report program
extern int16_t RPT_PAGE, RPT_LINE;
extern std::string TABLE_ID;       // 8

// The key-status line.
extern std::string KEY_STATUS;     // 20
extern std::string INS_TEXT, NUM_TEXT, CAPS_TEXT, SCRL_TEXT;  // 4 each
extern int16_t STATUS_ROW, STATUS_COL;

extern std::string FORM_MESSAGE;   // 30: message line of the edit forms
extern std::string MEMO_ENTRY;     // 1: the field that stands for a memo

// Keeps ACTION in a local copy around a call and puts it back afterwards.
class ActionGuard {
 public:
  ActionGuard() : saved_(ACTION) {}
  ~ActionGuard() { ACTION = saved_; }
  ActionGuard(const ActionGuard&) = delete;
  ActionGuard& operator=(const ActionGuard&) = delete;

 private:
  int16_t saved_;
};

}  // namespace velm
