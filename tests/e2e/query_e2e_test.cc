// The inventory query and the report devices in the real program: the query
// form run to VIEW, PRN and a stray device name, and the device choice of
// the main menu.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/layouts.h"
#include "e2e/e2e_fixture.h"
#include "rt/keyed_file.h"
#include "rt/settings.h"

namespace velm_test {
namespace {


struct Item {
  const char* name;
  int year;
  int64_t cents;
};

// Blue items inside 1900..1999 and 100.00..500.00 are "Blue Vase" and
// "blue plate"; the others each fail one test.
const Item kItems[] = {
    {"Blue Vase", 1950, 12000}, {"Blue Bowl", 1890, 8000}, {"Blue Lamp", 1955, 90000},
    {"Red Vase", 1952, 15000},  {"blue plate", 1960, 20000},
};

class QueryE2e : public MainProgramE2e {
 public:
  void SetUp() override {
    MainProgramE2e::SetUp();
    if (IsSkipped()) return;
    rt::KeyedFile velms(&data::VelmsDef());
    velms.SetFolder(folder_);
    ASSERT_TRUE(velms.Create(true)) << velms.error_text();
    for (const Item& item : kItems) {
      velms.Clear();
      velms.SetString(data::vel::ITEM, item.name);
      velms.SetNumber(data::vel::YEAR, item.year);
      velms.SetNumber(data::vel::UNITS, 1);
      velms.SetNumber(data::vel::SELL_PRICE, item.cents);
      ASSERT_TRUE(velms.Add()) << velms.error_text();
    }
    velms.Close();
    // The viewer shows the report's printed lines, which fit the pane.
    WriteScript("show.sh",
                "cp \"$1\" VIEWED.TXT\ntr -d '\\r' < \"$1\" | grep .\necho END OF VIEW\nread answer");
  }

  // The program with the print command appending to PRINTED.TXT and the
  // viewer showing its copy in the pane until Enter.
  void StartWithDevices() {
    ASSERT_NO_FATAL_FAILURE(StartVelm("VELM_PRINTER='cat >> PRINTED.TXT' VELM_VIEWER=./show.sh"));
    ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  }

  // Changes control record `pos` through the data layer, as no form of the
  // program can store every value; the settings give the owner password.
  void EditControl(int pos, const std::function<void(rt::KeyedFile&)>& edit) {
    setenv("VELM_CONFIG", config_.c_str(), 1);
    rt::ReloadSettings();
    {
      rt::KeyedFile ctl(&data::VelmCtlDef());
      ctl.SetFolder(folder_);
      const bool read = ctl.Get(pos);
      EXPECT_TRUE(read) << ctl.error_text();
      if (read) edit(ctl);
      EXPECT_TRUE(read && ctl.Put()) << ctl.error_text();
    }
    unsetenv("VELM_CONFIG");
    rt::ReloadSettings();
  }
  void SetDevice(int pos, const char* device) {
    EditControl(pos, [device](rt::KeyedFile& c) { c.SetString(data::ctl::DEVICE, device); });
  }

  // Polls until file `name` holds `text`, for at most five seconds.
  bool FileShows(const std::string& name, const std::string& text) {
    for (int i = 0; i < 250; ++i) {
      if (ReadAll(Path(name)).find(text) != std::string::npos) return true;
      tmux_->WaitFor("never shown", 20);
    }
    return false;
  }
  // Polls until `text` has left the screen.
  bool Gone(const std::string& text) {
    for (int i = 0; i < 250; ++i) {
      if (tmux_->Capture().find(text) == std::string::npos) return true;
      tmux_->WaitFor("never shown", 20);
    }
    return false;
  }

  void OpenQueryForm() {
    tmux_->SendKeys({"Enter"});  // Inventory, the first entry
    ASSERT_TRUE(tmux_->WaitFor("INVENTORY")) << tmux_->Capture();
    ASSERT_TRUE(tmux_->WaitFor("Blue Bowl")) << tmux_->Capture();
    tmux_->SendKeys({"C-q"});
    ASSERT_TRUE(tmux_->WaitFor("Q U E R Y")) << tmux_->Capture();
  }
  // Query form, inventory table, main menu, end of the program.
  void LeaveQueryForm() {
    tmux_->SendBytes(kCtrlEsc);
    ASSERT_TRUE(Gone("Q U E R Y")) << tmux_->Capture();
    tmux_->SendKeys({"Escape"});
    ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
    tmux_->SendKeys({"Escape"});
    ASSERT_TRUE(tmux_->WaitFor("Are you ready to EXIT")) << tmux_->Capture();
    tmux_->SendKeys({"Escape"});
    EXPECT_EQ(ExitStatus(), 0);
  }

  // The query the first test saves, as the form shows it.
  void ExpectSavedQueryShown() {
    ASSERT_TRUE(tmux_->WaitFor("1999")) << tmux_->Capture();
    const std::string form = tmux_->Capture();
    for (const char* shown : {"blue", "100.00", "500.00", "1900"})
      EXPECT_NE(form.find(shown), std::string::npos) << shown << "\n" << form;
    EXPECT_EQ(Highlighted("Send query results to", {"PRN", "VIEW", "TEMP.TXT"}, "VIEW"), "VIEW")
        << form;
  }

  // Which of `entries` on the row showing `anchor` stands out in colour
  // from the others (the choice's highlight); polled until it is `want`,
  // for at most five seconds, as a key may not have been drawn yet.
  std::string Highlighted(const std::string& anchor, const std::vector<std::string>& entries,
                          const std::string& want) {
    std::string seen = HighlightedNow(anchor, entries);
    for (int i = 0; i < 250 && seen != want; ++i) {
      tmux_->WaitFor("never shown", 20);
      seen = HighlightedNow(anchor, entries);
    }
    return seen;
  }
  // The same at once; "" when none or several entries stand out.
  std::string HighlightedNow(const std::string& anchor, const std::vector<std::string>& entries) {
    std::string screen;
    tmux_->Tmux({"capture-pane", "-e", "-p", "-t", "velm"}, &screen);
    std::istringstream rows(screen);
    std::string row;
    while (std::getline(rows, row) && row.find(anchor) == std::string::npos) {
    }
    std::vector<std::string> styles;
    for (const std::string& e : entries) styles.push_back(StyleBefore(row, e));
    std::string found;
    for (size_t i = 0; i < entries.size(); ++i) {
      int same = 0;
      for (const std::string& s : styles) same += s == styles[i];
      if (same == 1) {
        if (!found.empty()) return "";
        found = entries[i];
      }
    }
    return found;
  }
  // The colours in force where `text` first starts after a "(" in `row`,
  // a row of `capture-pane -e`, as "foreground/background" SGR codes.
  static std::string StyleBefore(const std::string& row, const std::string& text) {
    std::string plain, fg, bg;
    std::vector<std::string> style_at;  // per byte of `plain`
    for (size_t i = 0; i < row.size(); ++i) {
      if (row[i] != '\x1b') {
        plain += row[i];
        style_at.push_back(fg + "/" + bg);
        continue;
      }
      size_t end = row.find('m', i);
      std::istringstream codes(row.substr(i + 2, end - i - 2));
      for (std::string code; std::getline(codes, code, ';');) {
        int n = code.empty() ? 0 : std::stoi(code);
        if (n == 0) fg = bg = "";
        // Grey on black is the pane's default, whether or not it is spelt out.
        if ((n >= 30 && n <= 39) || (n >= 90 && n <= 97)) fg = n == 37 || n == 39 ? "" : code;
        if ((n >= 40 && n <= 49) || (n >= 100 && n <= 107)) bg = n == 40 || n == 49 ? "" : code;
      }
      i = end;
    }
    size_t at = plain.find(text, plain.find('('));
    return at == std::string::npos ? "missing" : style_at[at];
  }
};

// A query by item text, years and price range, saved with Ctrl+Enter; the
// next Ctrl+Q shows it again, in this run and the next, and F2 runs it to
// VIEW, which the viewer shows once the report is complete.
TEST_F(QueryE2e, SavedQueryComesBackAndRunsToTheViewer) {
  StartWithDevices();
  OpenQueryForm();
  tmux_->SendText("blue");
  tmux_->SendKeys({"Enter"});
  tmux_->SendText("*");
  tmux_->SendKeys({"Enter", "Enter", "Enter"});  // operator, description, its operator
  for (const char* n : {"100", "500", "1900", "1999"}) {
    tmux_->SendKeys({"C-End"});
    tmux_->SendText(n);
    tmux_->SendKeys({"Enter"});
  }
  tmux_->SendText("V");
  tmux_->SendBytes(kCtrlEnter);
  ASSERT_TRUE(Gone("Q U E R Y")) << tmux_->Capture();
  ASSERT_TRUE(tmux_->WaitFor("INVENTORY")) << tmux_->Capture();
  EXPECT_FALSE(std::filesystem::exists(Path("VIEW"))) << "saving runs nothing";

  tmux_->SendKeys({"C-q"});
  ASSERT_TRUE(tmux_->WaitFor("Q U E R Y")) << tmux_->Capture();
  ExpectSavedQueryShown();
  LeaveQueryForm();

  StartWithDevices();  // the query is there for the next run too
  OpenQueryForm();
  ExpectSavedQueryShown();
  tmux_->SendKeys({"F2"});
  ASSERT_TRUE(tmux_->WaitFor("END OF VIEW", 10000)) << tmux_->Capture();
  const std::string viewer = tmux_->Capture();
  for (const char* shown : {"QUERY RESULTS", "Blue Vase", "blue plate", "Count   2", "$   320.00"})
    EXPECT_NE(viewer.find(shown), std::string::npos) << shown << "\n" << viewer;
  for (const char* left_out : {"Blue Bowl", "Blue Lamp", "Red Vase"})
    EXPECT_EQ(viewer.find(left_out), std::string::npos) << left_out << "\n" << viewer;
  const std::string viewed = ReadAll(Path("VIEWED.TXT"));
  EXPECT_LT(viewed.find("blue plate"), viewed.find("Blue Vase")) << "key order, case-blind";
  EXPECT_LT(viewed.find("Blue Vase"), viewed.find("Count")) << "totals last";

  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor("Q U E R Y")) << tmux_->Capture();
  EXPECT_TRUE(tmux_->WaitFor("blue"));
  LeaveQueryForm();
}

// With no viewer command set, the program's own viewer shows the report of
// a saved query to VIEW: its rows are not wrapped at column 80, Right
// brings the columns past 80 into view, and Esc returns to the query form
// as it was.
TEST_F(QueryE2e, OwnViewerScrollsSidewaysAndEscReturnsToTheForm) {
  EditControl(1, [](rt::KeyedFile& c) {
    c.SetString(data::ctl::ITEM_QUERY, "vase");
    c.SetString(data::ctl::ITEM_OPER, "*");
    c.SetString(data::ctl::DEVICE, "VIEW");
  });
  StartAtMenu();
  OpenQueryForm();
  ASSERT_TRUE(tmux_->WaitFor("vase")) << tmux_->Capture();
  tmux_->SendKeys({"F2"});
  ASSERT_TRUE(tmux_->WaitFor("QUERY RESULTS", 10000)) << tmux_->Capture();
  ASSERT_TRUE(tmux_->WaitFor("Red Vase")) << tmux_->Capture();
  const std::string first = tmux_->Capture();
  EXPECT_NE(first.find("Desc"), std::string::npos) << first;
  EXPECT_EQ(first.find("ription"), std::string::npos) << "nothing past column 80, nor wrapped\n"
                                                     << first;
  const auto [header_row, item_col] = Locate("Item#");
  ASSERT_GT(header_row, 0) << first;
  tmux_->SendKeys({"Right"});
  ASSERT_TRUE(tmux_->WaitFor("Description")) << tmux_->Capture();
  EXPECT_EQ(Locate("Description"), std::make_pair(header_row, 77 - 10)) << tmux_->Capture();
  EXPECT_EQ(Locate("Item#").second, item_col - 10) << tmux_->Capture();
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(tmux_->WaitFor("Q U E R Y")) << tmux_->Capture();
  ASSERT_TRUE(Gone("QUERY RESULTS")) << tmux_->Capture();
  EXPECT_TRUE(tmux_->WaitFor("vase")) << tmux_->Capture();
  EXPECT_EQ(Highlighted("Send query results to", {"PRN", "VIEW", "TEMP.TXT"}, "VIEW"), "VIEW")
      << tmux_->Capture();
  LeaveQueryForm();
}

// PRN hands the title and the body to the print command, in this order.
TEST_F(QueryE2e, ReportToPrnReachesThePrintCommand) {
  StartWithDevices();
  OpenQueryForm();
  tmux_->SendText("vase");
  tmux_->SendKeys({"Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter"});
  tmux_->SendText("P");
  tmux_->SendKeys({"F2"});
  ASSERT_TRUE(FileShows("PRINTED.TXT", "Count")) << tmux_->Capture();
  const std::string printed = ReadAll(Path("PRINTED.TXT"));
  EXPECT_LT(printed.find("QUERY RESULTS"), printed.find("Sell Price"));
  EXPECT_NE(printed.find("Blue Vase"), std::string::npos);
  EXPECT_NE(printed.find("Red Vase"), std::string::npos);
  EXPECT_NE(printed.find("Count   2"), std::string::npos);
  EXPECT_EQ(printed.find("Blue Bowl"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Path("VIEW")));
  EXPECT_FALSE(std::filesystem::exists(Path("TEMP.TXT")));
  LeaveQueryForm();
}

// The device choice starts on control record 3's default, not on the device
// last chosen; Ctrl+V shows the last VIEW output; neither a choice nor Esc
// writes the control file.
TEST_F(QueryE2e, DeviceChoiceStartsOnTheStoredDefault) {
  SetDevice(3, "TEMP.TXT");
  const std::string control = ReadAll(Path("VELM_CTL.DAT"));
  StartWithDevices();
  const std::vector<std::string> entries = {"PRN", "VIEW", "TEMP.TXT"};
  tmux_->SendKeys({"C-p"});
  ASSERT_TRUE(tmux_->WaitFor("Send Report to")) << tmux_->Capture();
  EXPECT_EQ(Highlighted("Send Report to", entries, "TEMP.TXT"), "TEMP.TXT") << tmux_->Capture();
  tmux_->SendKeys({"Left"});
  EXPECT_EQ(Highlighted("Send Report to", entries, "VIEW"), "VIEW") << tmux_->Capture();
  // Ctrl+V shows the last output and comes back to the choice.
  std::ofstream(Path("VIEW")) << "LAST REPORT\r\n";
  tmux_->SendKeys({"C-v"});
  ASSERT_TRUE(tmux_->WaitFor("END OF VIEW", 10000)) << tmux_->Capture();
  EXPECT_NE(tmux_->Capture().find("LAST REPORT"), std::string::npos) << tmux_->Capture();
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor("Send Report to")) << tmux_->Capture();
  EXPECT_EQ(Highlighted("Send Report to", entries, "VIEW"), "VIEW") << tmux_->Capture();
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(Gone("Send Report to")) << tmux_->Capture();
  EXPECT_TRUE(tmux_->WaitFor("VELM Collectibles")) << "the title of the record in force";

  tmux_->SendKeys({"C-p"});
  ASSERT_TRUE(tmux_->WaitFor("Send Report to")) << tmux_->Capture();
  EXPECT_EQ(Highlighted("Send Report to", entries, "TEMP.TXT"), "TEMP.TXT") << "not the device in use";
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(Gone("Send Report to")) << tmux_->Capture();
  ASSERT_TRUE(tmux_->WaitFor("MAIN MENU"));
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(tmux_->WaitFor("Are you ready to EXIT")) << tmux_->Capture();
  tmux_->SendKeys({"Escape"});
  EXPECT_EQ(ExitStatus(), 0);
  EXPECT_EQ(ReadAll(Path("VELM_CTL.DAT")), control);
}

// A control record naming the inventory's own file as device: the query
// goes to the printer and the file stays as it was, byte for byte.
TEST_F(QueryE2e, StrayDeviceNameNeverTouchesThatFile) {
  SetDevice(1, "VELMS.DAT");
  SetDevice(3, "VELMS.DAT");
  const std::string inventory = ReadAll(Path("VELMS.DAT"));
  ASSERT_FALSE(inventory.empty());
  StartWithDevices();
  tmux_->SendKeys({"C-p"});
  ASSERT_TRUE(tmux_->WaitFor("Send Report to")) << tmux_->Capture();
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(Gone("Send Report to")) << tmux_->Capture();
  OpenQueryForm();
  tmux_->SendKeys({"F2"});
  ASSERT_TRUE(FileShows("PRINTED.TXT", "Count   5")) << tmux_->Capture();
  EXPECT_NE(ReadAll(Path("PRINTED.TXT")).find("QUERY RESULTS"), std::string::npos);
  LeaveQueryForm();
  EXPECT_EQ(ReadAll(Path("VELMS.DAT")), inventory);
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "VELMS.DAT" || name.find("VELMS.DAT") == std::string::npos) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(Path("VIEW")));
  EXPECT_FALSE(std::filesystem::exists(Path("TEMP.TXT")));
}

}  // namespace
}  // namespace velm_test
