// MainProgramTest runs procedures of the main program headless in a data
// folder of its own, with the main program's procedures linked.
#pragma once

#include "main/links.h"
#include "support/program_fixture.h"

namespace velm_test {

class MainProgramTest : public ProgramTest {
 public:
  MainProgramTest() { velm::LinkProcedures(); }
};

}  // namespace velm_test
