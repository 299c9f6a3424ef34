// CTL_TBL: the table "CONTROL FILES" of every control record in letter
// number order, three lines each (number, title, the first 116 characters
// of the letter as stored); Ins, Enter and Del call COR_UPD1.
#pragma once

namespace velm {

void CTL_TBL();

}  // namespace velm
