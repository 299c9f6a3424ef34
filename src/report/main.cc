// The report program: takes the terminal over and runs VELM_RPT.
#include "pattern/program_main.h"
#include "report/links.h"
#include "report/velm_rpt.h"

int main() { return velm::RunProgram("velm_rpt", velm::rpt::LinkProcedures, velm::rpt::VELM_RPT); }
