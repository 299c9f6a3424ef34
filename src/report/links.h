// ReportLinks holds every call of the report program that goes up or across
// between its procedures: the report menu to its entries, a table to its
// report, a form to its help page. It is filled in one place as the program
// starts (LinkProcedures); a procedure not built yet is a stub that returns
// at once, never an empty function.
#pragma once

#include <functional>

namespace velm::rpt {

using Procedure = std::function<void()>;

// A stub for a procedure that is not linked: it returns at once.
inline void NotLinked() {}

struct ReportLinks {
  // Report output and the command window.
  Procedure DEVICE = NotLinked, VIEWER = NotLinked, DOSCMD = NotLinked;
  // Inventory reports and the item tables.
  Procedure ITEM_RPT1 = NotLinked, ITEM_RPT1A = NotLinked, ITEM_RPT2 = NotLinked;
  Procedure ITM_RPT_T = NotLinked, ITEM_SLCT = NotLinked, ITEM_SLCT2 = NotLinked;
  Procedure ITEM_TAG = NotLinked;
  // The customer choice and the invoice reports.
  Procedure CON_SLCT = NotLinked, INV_RPT1 = NotLinked, INV_RPT2 = NotLinked;
  // Contact listing, labels and the contact tag table.
  Procedure CON_RPT = NotLinked, RPT_LBL1 = NotLinked, RPT_LBL_T = NotLinked;
  Procedure CON_TAG = NotLinked;
  // Letters.
  Procedure COR_MU = NotLinked, COR_TBL = NotLinked, COR_UPD = NotLinked;
  Procedure COR_RPT1S = NotLinked, COR_RPT2 = NotLinked;
  // Notes report and report titles.
  Procedure NOTE_RPT = NotLinked, RPT_TTL = NotLinked;
  // Help pages.
  Procedure HLP_RPTMU = NotLinked, HLP_TTLRPT = NotLinked, HLP_TAGRPT = NotLinked;
  Procedure HLP_ITMRPT = NotLinked, HLP_COR = NotLinked, HLP_INVRPT = NotLinked;
  Procedure HLP_LBLRPT = NotLinked, HLP_MEMO = NotLinked;
};

// The links of this run.
ReportLinks& Links();

// A procedure that calls the link as it stands when it runs, for the
// descriptions that are built once.
inline Procedure Linked(Procedure ReportLinks::*link) {
  return [link] { (Links().*link)(); };
}

// Fills Links() with the program's procedures; the program calls it before
// VELM_RPT.
void LinkProcedures();

}  // namespace velm::rpt
