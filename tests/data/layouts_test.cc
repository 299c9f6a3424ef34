#include "data/layouts.h"

#include <regex>
#include <sstream>

#include "rt/keyed_file_test_util.h"

namespace {

// The offset tables in the comments of layouts.h, as (offset, size, name).
std::map<std::string, std::pair<int, int>> CommentTable() {
  std::string text = kftest::ReadFile(std::string(VELM_SOURCE_DIR) + "/src/data/layouts.h");
  std::regex entry(R"((\d+)\s+(\d+)\s+(?:STRING|SHORT|LONG|DECIMAL)\S*\s+(\S+))");
  std::map<std::string, std::pair<int, int>> table;
  std::istringstream lines(text);
  std::string line;
  int reserved = 0;
  while (std::getline(lines, line)) {
    if (!line.starts_with("//")) continue;
    for (std::sregex_iterator it(line.begin(), line.end(), entry), end; it != end; ++it) {
      std::string name = (*it)[3];
      if (name == "(reserved)") name = "CTL:RESERVED" + std::to_string(++reserved);
      table[name] = {std::stoi((*it)[1]), std::stoi((*it)[2])};
    }
  }
  return table;
}

const rt::FileDef* AllFiles[] = {&data::VelmsDef(), &data::InvoiceDef(), &data::ContactDef(),
                                 &data::NotesDef(), &data::VelmCtlDef()};

TEST(Layouts, FieldsMatchTheirOffsetTablesAndFillTheRecord) {
  auto table = CommentTable();
  size_t fields = 0;
  for (const rt::FileDef* def : AllFiles) {
    int next = 0;
    for (const rt::FieldDef* f : def->fields) {
      ++fields;
      EXPECT_EQ(f->offset, next) << f->name;
      ASSERT_TRUE(table.count(std::string(f->name))) << f->name << " missing from its table";
      EXPECT_EQ(table[std::string(f->name)], std::make_pair(f->offset, f->size)) << f->name;
      next = f->offset + f->size;
    }
    EXPECT_EQ(next, def->record_size) << def->label;
  }
  EXPECT_EQ(fields, table.size());
  EXPECT_EQ(fields, 17u + 17 + 14 + 2 + 26);
}

class DataFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::SetPasswordHashCost(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    kftest::UseSettings(dir_, "OWNER_PASSWORD=krovex\n");
  }
  void TearDown() override {
    unsetenv("VELM_CONFIG");
    rt::ReloadSettings();
  }
  kftest::TempDir dir_;
};

TEST_F(DataFiles, OnlyTheControlFileLacksTheCreateAttribute) {
  for (const rt::FileDef* def : AllFiles) {
    rt::KeyedFile f(def);
    f.SetFolder(dir_.path());
    EXPECT_FALSE(f.Open()) << def->label;
    EXPECT_EQ(f.error_code(), 2) << def->label;
    bool created = f.Create();
    EXPECT_EQ(created, def->label != "VELM_CTL") << def->label;
    if (!created) {
      EXPECT_EQ(f.error_code(), 54);
    }
  }
}

TEST_F(DataFiles, ContactKeepsBlankNamesInByContactOnly) {
  rt::KeyedFile con(&data::ContactDef());
  con.SetFolder(dir_.path());
  ASSERT_TRUE(con.Create());
  con.Clear();
  ASSERT_TRUE(con.Add());
  int64_t blank = con.Pointer();
  con.Clear();
  con.SetString(data::con::CONTACT, "Smith, Ann");
  con.SetString(data::con::BUSINESS, "smith co");
  ASSERT_TRUE(con.Add());
  con.Set(data::con::BY_CONTACT);
  ASSERT_TRUE(con.Next());
  EXPECT_EQ(con.Pointer(), blank);
  con.Set(data::con::BY_BUSINESS);
  ASSERT_TRUE(con.Next());
  EXPECT_NE(con.Pointer(), blank);
  EXPECT_FALSE(con.Next());
}

TEST_F(DataFiles, InvoiceNumberIsUniqueAndTheOthersTakeDuplicates) {
  rt::KeyedFile inv(&data::InvoiceDef());
  inv.SetFolder(dir_.path());
  ASSERT_TRUE(inv.Create());
  for (int i = 0; i < 2; ++i) {
    inv.Clear();
    inv.SetNumber(data::inv::INV_NO, 1001);
    inv.SetString(data::inv::ITEM, "Vase");
    EXPECT_EQ(inv.Add(), i == 0) << i;
  }
  EXPECT_EQ(inv.error_code(), 40);
  inv.SetNumber(data::inv::INV_NO, 1002);
  EXPECT_TRUE(inv.Add()) << inv.error_text();
}

}  // namespace
