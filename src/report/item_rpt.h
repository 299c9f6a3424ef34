// The four inventory reports: VELMS in VEL:ITEM_KEY order through the report
// frame on RPT_DEVICE. Each leaves ACTION and RPT_DEVICE as it found them and
// reads back the VELMS record that was current when it started.
#pragma once

namespace velm::rpt {

// "INVENTORY  by ITEM": every item with its sell price and the units total;
// 47 items a page under RPT_TITLE and WORK_DATE. Esc read while it prints
// ends it early (a beep, then the totals of the lines printed).
void ITEM_RPT1();

// "SELECTED ITEM  REPORT": the items whose name holds PASS_TEXT (trailing
// blanks dropped, capitals and small letters alike; a blank text matches
// nothing), with their book value. Esc does not stop it.
void ITEM_RPT1A();

// "INVENTORY  with Prices" / "(In-House Report)": every item on two lines
// with sell and purchase details, 12 a page, and the totals of units, sell
// and purchase prices (one of each per item). Esc ends it as ITEM_RPT1.
void ITEM_RPT2();

// "SELECTED ITEM  REPORT" of the items tagged "X" (a capital only).
void ITM_RPT_T();

}  // namespace velm::rpt
