// Links the main program's procedures as it does at start, then stubs the
// calls that open other screens (help pages, the query, the purchased-from
// lookup, the invoice lists), so that a test of one screen sees only that
// screen; a test links what it needs on top.
#pragma once

#include "main/links.h"

namespace velm_test {

inline void LinkForOneScreen() {
  velm::LinkProcedures();
  velm::MainLinks& l = velm::Links();
  for (velm::Procedure velm::MainLinks::*p :
       {&velm::MainLinks::HLP_TBL, &velm::MainLinks::HLP_FRM, &velm::MainLinks::BUS_LKUP,
        &velm::MainLinks::ITEM_Q1F, &velm::MainLinks::INV_SHOW, &velm::MainLinks::INV_SHOW2})
    l.*p = velm::NotLinked;
}

}  // namespace velm_test
