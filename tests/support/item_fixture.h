// The fixture of the table, form and inventory tests: the headless screen
// with its virtual clock, and the data files VELMS, INVOICE and CONTACT created empty
// in a temporary folder.
#pragma once

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "support/main_links.h"
#include "main/inventory/item_tbl.h"
#include "rt/idle.h"
#include "support/headless.h"

namespace velm_test {

class InventoryTest : public rt_test::HeadlessTest {
 protected:
  InventoryTest() {
    std::string t = (std::filesystem::temp_directory_path() / "velm-engines-XXXXXX").string();
    dir_ = mkdtemp(t.data());
    for (rt::KeyedFile* f : Files()) {
      f->Close();
      f->SetFolder(dir_);
      EXPECT_TRUE(f->Create()) << f->name() << ": " << f->error_text();
    }
    rt::SetBlankerMinutes(0);  // the screen stays readable when the keys run out
    velm::ACTION = velm::kNoAction;
    velm::FORM_MESSAGE.clear();
    velm_test::LinkForOneScreen();
  }
  ~InventoryTest() override {
    for (rt::KeyedFile* f : Files()) f->SetFolder("");  // closes it too
    velm_test::LinkForOneScreen();
    std::filesystem::remove_all(dir_);
  }

  static std::array<rt::KeyedFile*, 3> Files() { return {&data::VELMS, &data::INVOICE, &data::CONTACT}; }

  // Adds an item; returns its record position.
  static int64_t AddItem(const std::string& name, int units = 1, int64_t price_cents = 0,
                         const std::string& item_no = "") {
    rt::KeyedFile& v = data::VELMS;
    v.Clear();
    v.SetString(data::vel::ITEM, name);
    v.SetString(data::vel::ITEM_NO, item_no);
    v.SetNumber(data::vel::UNITS, units);
    v.SetNumber(data::vel::SELL_PRICE, price_cents);
    v.SetNumber(data::vel::TOT_VALUE, units * price_cents);
    EXPECT_TRUE(v.Add()) << v.error_text();
    return v.Pointer();
  }

  // The sums over the file, read in record order.
  static velm::ItemTotals FileSums() {
    velm::ItemTotals t;
    rt::KeyedFile& v = data::VELMS;
    v.SetRecordOrder();
    while (v.Next()) {
      t.units += v.GetNumber(data::vel::UNITS);
      t.value_cents += v.GetNumber(data::vel::TOT_VALUE);
    }
    return t;
  }

  // What the screen showed at the last wait, row by row.
  std::string Shown(int row) const { return ShownRow(row); }

  std::string dir_;
};

}  // namespace velm_test
