// Builds every table and form description of the main program: a mistyped
// picture text would otherwise only show as a plain string on its screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/contacts/bus_lkup.h"
#include "main/contacts/con_upd.h"
#include "main/contacts/contacts.h"
#include "main/inventory/item_lkup.h"
#include "main/inventory/item_q1f.h"
#include "main/inventory/item_tbl.h"
#include "main/inventory/upd_itm.h"
#include "pattern/form_engine.h"
#include "pattern/table_engine.h"
#include "rt/picture.h"

namespace velm {
namespace {

TEST(Descriptions, EveryPictureOfTheMainProgramParses) {
  for (const TableDef* table : {&ItemTableDef(), &ItemLookupDef(), &ContactTableDef(), &BusinessLookupDef()})
    EXPECT_NE(table->row_from_record, nullptr);
  for (const FormDef* form : {&ItemFormDef(), &ContactFormDef(), &QueryFormDef()}) {
    for (const FormField& field : form->fields) {
      if (!field.picture.empty()) rt::FixedPicture(field.picture);
    }
  }
  EXPECT_EQ(rt::FixedPictureFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace velm
