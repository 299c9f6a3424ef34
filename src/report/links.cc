#include "report/links.h"

#include "memo/memo_editor.h"
#include "pattern/report_run.h"
#include "report/con_rpt.h"
#include "report/con_tag.h"
#include "report/device.h"
#include "report/rpt_lbl.h"
#include "shared/hlp_memo.h"

namespace velm::rpt {

ReportLinks& Links() {
  static ReportLinks links;
  return links;
}

void LinkProcedures() {
  ReportLinks& l = Links();
  l = ReportLinks{};
  l.DEVICE = DEVICE;
  l.VIEWER = VIEWER;
  l.CON_RPT = CON_RPT;
  l.RPT_LBL1 = RPT_LBL1;
  l.RPT_LBL_T = RPT_LBL_T;
  l.CON_TAG = CON_TAG;
  l.HLP_MEMO = HLP_MEMO;
  memo::SetMemoHelp(HLP_MEMO);
  SetReportViewer(VIEWER);
}

}  // namespace velm::rpt
