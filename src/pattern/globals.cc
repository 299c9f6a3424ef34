/*
 * Defines the shared variables once for each program. Some starting values matter: STATUS_ROW and
 * STATUS_COL at 0 make KEYSTAT_ choose its own place, and the empty KEY_STATUS makes KeyStatusText
 * build the line on first use.
 */
#include "pattern/globals.h"

namespace velm {

int16_t ACTION = kNoAction;
std::string PASS_TEXT, PASS_INV_NO, PARTIAL_NAME;
int16_t CTL_REC_NO = 0;
std::string TITLE_TEXT;
int32_t WORK_DATE = 0, WORK_TIME = 0;
std::string RPT_TITLE, RPT_FOOTER, ONCE_FLAG;
int16_t LETTER_NO = 0;
std::string LABEL1_LINE1, LABEL1_LINE2, LABEL1_LINE3;
std::string LABEL2_LINE1, LABEL2_LINE2, LABEL2_LINE3;
std::string LABEL3_LINE1, LABEL3_LINE2, LABEL3_LINE3;
std::string YN_TAG, PRT_NAME_YN, AUTH_ENTRY, SAVED_DEVICE, TABLE_ID;
std::string KEY_STATUS, INS_TEXT, NUM_TEXT, CAPS_TEXT, SCRL_TEXT;
int16_t STATUS_ROW = 0, STATUS_COL = 0;
std::string FORM_MESSAGE, MEMO_ENTRY;
std::string RPT_DEVICE = "PRN";
int16_t RPT_PAGE = 0, RPT_LINE = 0;

}  // namespace velm
