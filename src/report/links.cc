/*
 * Holds the one table of procedure links and fills it at the start of the run. Callers reach a
 * procedure through Links() when they need it, so tables, forms and reports can call one another
 * without including each other.
 */
#include "report/links.h"

#include "memo/memo_editor.h"
#include "pattern/report_run.h"
#include "report/con_rpt.h"
#include "report/con_slct.h"
#include "report/con_tag.h"
#include "report/cor_mu.h"
#include "report/cor_rpt.h"
#include "report/cor_tbl.h"
#include "report/device.h"
#include "report/help.h"
#include "report/inv_rpt1.h"
#include "report/inv_rpt2.h"
#include "report/item_rpt.h"
#include "report/item_slct.h"
#include "report/item_tag.h"
#include "report/rpt_lbl.h"
#include "report/rpt_ttl.h"
#include "shared/cor_upd.h"
#include "shared/doscmd.h"
#include "shared/hlp_memo.h"
#include "shared/note_rpt.h"

namespace velm::rpt {

ReportLinks& Links() {
  // Built on the first call and returned by reference, so what LinkProcedures stores is what
  // Linked() finds later.
  static ReportLinks links;
  return links;
}

void LinkProcedures() {
  ReportLinks& l = Links();
  // Puts every link back to its stub first, so one not assigned below does nothing when called.
  l = ReportLinks{};
  l.DEVICE = DEVICE;
  l.VIEWER = VIEWER;
  l.RPT_TTL = RPT_TTL;
  l.DOSCMD = [] { DOSCMD(kReportDoscmd); };
  l.HLP_RPTMU = HLP_RPTMU;
  l.HLP_TTLRPT = HLP_TTLRPT;
  l.HLP_TAGRPT = HLP_TAGRPT;
  l.HLP_ITMRPT = HLP_ITMRPT;
  l.HLP_COR = HLP_COR;
  l.HLP_INVRPT = HLP_INVRPT;
  l.HLP_LBLRPT = HLP_LBLRPT;
  l.CON_RPT = CON_RPT;
  l.RPT_LBL1 = RPT_LBL1;
  l.RPT_LBL_T = RPT_LBL_T;
  l.CON_TAG = CON_TAG;
  l.ITEM_RPT1 = ITEM_RPT1;
  l.ITEM_RPT1A = ITEM_RPT1A;
  l.ITEM_RPT2 = ITEM_RPT2;
  l.ITM_RPT_T = ITM_RPT_T;
  l.ITEM_SLCT = ITEM_SLCT;
  l.ITEM_SLCT2 = ITEM_SLCT2;
  l.ITEM_TAG = ITEM_TAG;
  l.COR_MU = COR_MU;
  l.COR_TBL = COR_TBL;
  // The letter form is fetched at each call, not while linking.
  l.COR_UPD = [] { COR_UPD(ReportLetterForm()); };
  l.COR_RPT1S = COR_RPT1S;
  l.COR_RPT2 = COR_RPT2;
  l.CON_SLCT = CON_SLCT;
  l.INV_RPT1 = INV_RPT1;
  l.INV_RPT2 = INV_RPT2;
  l.HLP_MEMO = HLP_MEMO;
  l.NOTE_RPT = [] { NOTE_RPT(NotesProgram::kReport); };
  memo::SetMemoHelp(HLP_MEMO);
  SetReportViewer(VIEWER);
}

}  // namespace velm::rpt
