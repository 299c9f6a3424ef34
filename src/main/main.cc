// The main program: takes the terminal over and runs VELM.
#include "main/links.h"
#include "main/menu/velm.h"
#include "pattern/program_main.h"

int main() { return velm::RunProgram("velm", velm::LinkProcedures, velm::VELM); }
