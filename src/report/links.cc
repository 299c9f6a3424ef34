#include "report/links.h"

#include "memo/memo_editor.h"
#include "pattern/report_run.h"
#include "report/device.h"
#include "report/item_rpt.h"
#include "report/item_slct.h"
#include "report/item_tag.h"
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
  l.ITEM_RPT1 = ITEM_RPT1;
  l.ITEM_RPT1A = ITEM_RPT1A;
  l.ITEM_RPT2 = ITEM_RPT2;
  l.ITM_RPT_T = ITM_RPT_T;
  l.ITEM_SLCT = ITEM_SLCT;
  l.ITEM_SLCT2 = ITEM_SLCT2;
  l.ITEM_TAG = ITEM_TAG;
  l.HLP_MEMO = HLP_MEMO;
  memo::SetMemoHelp(HLP_MEMO);
  SetReportViewer(VIEWER);
}

}  // namespace velm::rpt
