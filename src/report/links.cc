#include "report/links.h"

#include "memo/memo_editor.h"
#include "pattern/report_run.h"
#include "report/device.h"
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
  l.HLP_MEMO = HLP_MEMO;
  memo::SetMemoHelp(HLP_MEMO);
  SetReportViewer(VIEWER);
}

}  // namespace velm::rpt
