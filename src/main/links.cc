#include "main/links.h"

#include "main/contacts/bus_lkup.h"
#include "main/contacts/con_upd.h"
#include "main/contacts/contacts.h"
#include "main/contacts/dial.h"
#include "main/contacts/upd_com.h"
#include "main/inventory/item_lkup.h"
#include "main/inventory/item_q1f.h"
#include "main/inventory/item_tbl.h"
#include "main/inventory/upd_itm.h"
#include "main/menu/device.h"
#include "main/menu/help.h"
#include "main/utilities/util_mu.h"
#include "memo/memo_editor.h"
#include "pattern/report_run.h"
#include "shared/hlp_memo.h"

namespace velm {

MainLinks& Links() {
  static MainLinks links;
  return links;
}

void LinkProcedures() {
  MainLinks& l = Links();
  l = MainLinks{};
  l.HLP_MAIN = HLP_MAIN;
  l.HLP_TBL = HLP_TBL;
  l.HLP_FRM = HLP_FRM;
  l.HLP_QERY = HLP_QERY;
  l.ITEM_TBL = ITEM_TBL;
  l.UPD_ITM = UPD_ITM;
  l.ITEM_LKUP = ITEM_LKUP;
  l.ITEM_Q1F = ITEM_Q1F;
  l.CONTACTS = CONTACTS;
  l.CON_UPD = CON_UPD;
  l.BUS_LKUP = BUS_LKUP;
  l.DIAL = DIAL;
  l.UPD_COM = UPD_COM;
  l.DEVICE = DEVICE;
  l.VIEWER = VIEWER;
  l.UTIL_MU = UTIL_MU;
  memo::SetMemoHelp(HLP_MEMO);
  SetReportViewer(VIEWER);
}

}  // namespace velm
