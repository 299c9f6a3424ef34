/*
 * Owns the one table of calls between the main program's procedures and fills it at start-up.
 * LinkProcedures assigns the real procedures, then hands the memo help and the viewer to the memo
 * editor and the report runner, which take theirs through setters and not from the table.
 */
#include "main/links.h"

#include "main/contacts/bus_lkup.h"
#include "main/contacts/con_upd.h"
#include "main/contacts/contacts.h"
#include "main/contacts/dial.h"
#include "main/contacts/upd_com.h"
#include "main/control/auth_ctl.h"
#include "main/control/cor_upd1.h"
#include "main/control/ctl_tbl.h"
#include "main/inventory/item_lkup.h"
#include "main/inventory/item_q1f.h"
#include "main/inventory/item_tbl.h"
#include "main/inventory/upd_itm.h"
#include "main/invoices/inv_show.h"
#include "main/invoices/invoice.h"
#include "main/invoices/upd_inv.h"
#include "main/menu/device.h"
#include "main/menu/help.h"
#include "main/notes/note_q.h"
#include "main/notes/note_upd.h"
#include "main/notes/notes.h"
#include "main/utilities/util_mu.h"
#include "memo/memo_editor.h"
#include "pattern/report_run.h"
#include "shared/hlp_memo.h"
#include "shared/note_rpt.h"

namespace velm {

MainLinks& Links() {
  static MainLinks links;
  return links;
}

void LinkProcedures() {
  MainLinks& l = Links();
  // The reset comes first: an entry with no assignment below goes back to NotLinked, which can be
  // called, where an empty std::function would throw.
  l = MainLinks{};
  l.HLP_MAIN = HLP_MAIN;
  l.HLP_TBL = HLP_TBL;
  l.HLP_FRM = HLP_FRM;
  l.HLP_QERY = HLP_QERY;
  l.ITEM_TBL = ITEM_TBL;
  l.UPD_ITM = UPD_ITM;
  l.ITEM_LKUP = ITEM_LKUP;
  l.ITEM_Q1F = ITEM_Q1F;
  l.INV_SHOW = INV_SHOW;
  l.CONTACTS = CONTACTS;
  l.CON_UPD = CON_UPD;
  l.BUS_LKUP = BUS_LKUP;
  l.DIAL = DIAL;
  l.UPD_COM = UPD_COM;
  l.AUTH_CTL = AUTH_CTL;
  l.CTL_TBL = CTL_TBL;
  l.COR_UPD1 = COR_UPD1;
  l.NOTES = NOTES;
  l.NOTE_UPD = NOTE_UPD;
  l.NOTE_Q = NOTE_Q;
  // NOTE_RPT wants an argument, which a Procedure cannot pass, so the lambda fixes it to kMain.
  l.NOTE_RPT = [] { NOTE_RPT(NotesProgram::kMain); };
  l.INV_SHOW2 = INV_SHOW2;
  l.INVOICE = INVOICE;
  l.UPD_INV = UPD_INV;
  l.DEVICE = DEVICE;
  l.VIEWER = VIEWER;
  l.UTIL_MU = UTIL_MU;
  memo::SetMemoHelp(HLP_MEMO);
  SetReportViewer(VIEWER);
}

}  // namespace velm
