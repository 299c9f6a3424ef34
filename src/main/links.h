// MainLinks holds every call of the main program that goes up or across
// between its procedures (a table to its form, a form to a lookup or a list,
// a help page to the maintenance gate, the menu to its entries). It is
// filled in one place as the program starts (LinkProcedures); a procedure
// not built yet is a stub that returns at once, never an empty function.
#pragma once

#include <functional>

namespace velm {

using Procedure = std::function<void()>;

// A stub for a procedure that is not linked: it returns at once.
inline void NotLinked() {}

struct MainLinks {
  // Help pages.
  Procedure HLP_MAIN = NotLinked, HLP_TBL = NotLinked, HLP_FRM = NotLinked;
  Procedure HLP_QERY = NotLinked;
  // Inventory.
  Procedure ITEM_TBL = NotLinked, UPD_ITM = NotLinked, ITEM_LKUP = NotLinked;
  Procedure ITEM_Q1F = NotLinked, INV_SHOW = NotLinked;
  // Contacts.
  Procedure CONTACTS = NotLinked, CON_UPD = NotLinked, BUS_LKUP = NotLinked;
  Procedure DIAL = NotLinked, UPD_COM = NotLinked, INV_SHOW2 = NotLinked;
  // Invoices.
  Procedure INVOICE = NotLinked, UPD_INV = NotLinked;
  // Notes.
  Procedure NOTES = NotLinked, NOTE_UPD = NotLinked, NOTE_Q = NotLinked;
  Procedure NOTE_RPT = NotLinked;
  // Utilities.
  Procedure UTIL_MU = NotLinked;
  // Control records.
  Procedure AUTH_CTL = NotLinked, CTL_TBL = NotLinked, COR_UPD1 = NotLinked;
  // Report output.
  Procedure DEVICE = NotLinked, VIEWER = NotLinked;
};

// The links of this run.
MainLinks& Links();

// A procedure that calls the link as it stands when it runs, for the
// descriptions that are built once.
inline Procedure Linked(Procedure MainLinks::*link) {
  return [link] { (Links().*link)(); };
}

// Fills Links() with the program's procedures; the program calls it before
// VELM.
void LinkProcedures();

}  // namespace velm
