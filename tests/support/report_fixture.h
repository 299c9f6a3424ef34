// ReportProgramTest runs procedures of the report program headless in a
// data folder of its own, with the report program's procedures linked, a
// control file to start from and a record of the linked calls a test
// stands in for.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/layouts.h"
#include "report/links.h"
#include "support/program_fixture.h"

namespace velm_test {

class ReportProgramTest : public ProgramTest {
 public:
  ReportProgramTest() { velm::rpt::LinkProcedures(); }

  // The control records of WriteControlFile; record 1 holds `title` and
  // `footer`, record 3 the stored default `device`.
  void WriteReportControl(std::string_view device = "TEMP.TXT",
                          std::string_view title = "NORTHFIELD TRADING",
                          std::string_view footer = "Thank you for your business") {
    data::VELM_CTL.Close();
    std::filesystem::remove("VELM_CTL.DAT");
    WriteControlFile(1, [&](rt::KeyedFile& f, int i) {
      if (i == 1) f.SetString(data::ctl::RPT_TTL, title);
      if (i == 1) f.SetString(data::ctl::RPT_FTR, footer);
      if (i == 3) f.SetString(data::ctl::DEVICE, device);
    });
  }

  // A control record's text field as stored, trailing blanks removed.
  static std::string Stored(int record, const rt::FieldDef& field) {
    data::VELM_CTL.Get(record);
    std::string s = data::VELM_CTL.GetString(field);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }

  // Stands in for a linked procedure: each call adds `name` to `calls`.
  void Record(velm::rpt::Procedure velm::rpt::ReportLinks::*link, std::string name) {
    velm::rpt::Links().*link = [this, name] { calls.push_back(name); };
  }

  std::vector<std::string> calls;
};

}  // namespace velm_test
