/*
 * Checks the record layouts in two ways. The first test parses the offset tables out of the
 * comments in layouts.h and compares them with the field definitions in code. The DataFiles tests
 * then create real files in a temporary folder and check the create attribute, blank keys and
 * duplicate keys through rt::KeyedFile.
 */
#include "data/layouts.h"

#include <iterator>
#include <map>
#include <sstream>

#include "support/keyed_file_test_util.h"

namespace {

bool IsNumber(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

// The offset tables in the comments of layouts.h: name -> (offset, size),
// from every "offset size TYPE name" run of words on a comment line.
std::map<std::string, std::pair<int, int>> CommentTable() {
  std::istringstream lines(kftest::ReadFile(std::string(VELM_SOURCE_DIR) + "/src/data/layouts.h"));
  std::map<std::string, std::pair<int, int>> table;
  std::string line;
  // Reserved areas share one word in the comments, so they are numbered in order of appearance:
  // the first becomes "CTL:RESERVED1". Under one shared key they would overwrite each other in the
  // map.
  int reserved = 0;
  while (std::getline(lines, line)) {
    if (!line.starts_with("//")) continue;
    std::istringstream in(line.substr(2));
    std::vector<std::string> w{std::istream_iterator<std::string>(in), {}};
    for (size_t i = 0; i + 3 < w.size(); ++i) {
      bool type = w[i + 2].starts_with("STRING") || w[i + 2].starts_with("DECIMAL") || w[i + 2] == "SHORT" ||
                  w[i + 2] == "LONG";
      if (!IsNumber(w[i]) || !IsNumber(w[i + 1]) || !type) continue;
      std::string name = w[i + 3] == "(reserved)" ? "CTL:RESERVED" + std::to_string(++reserved) : w[i + 3];
      table[name] = {std::stoi(w[i]), std::stoi(w[i + 1])};
      // With the loop's own ++i this steps past all four words, so one comment line can hold
      // several entries side by side.
      i += 3;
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
    // Each field must start where the one before it ended and the last must end at record_size,
    // which rules out gaps and overlaps.
    int next = 0;
    for (const rt::FieldDef* f : def->fields) {
      ++fields;
      EXPECT_EQ(f->offset, next) << f->name;
      // Must come before the lookup below, since operator[] would insert a missing name and upset
      // the size comparison at the end.
      ASSERT_TRUE(table.count(std::string(f->name))) << f->name << " missing from its table";
      EXPECT_EQ(table[std::string(f->name)], std::make_pair(f->offset, f->size)) << f->name;
      next = f->offset + f->size;
    }
    EXPECT_EQ(next, def->record_size) << def->label;
  }
  EXPECT_EQ(fields, table.size());
  // Pins the total at 76, so a field dropped from both the code and its comment table still fails.
  EXPECT_EQ(fields, 17u + 17 + 14 + 2 + 26);
}

class DataFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::SetPasswordHashCost(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    kftest::UseSettings(dir_, "OWNER_PASSWORD=krovex\n");
  }
  void TearDown() override {
    // Unset before the reload, so that later tests do not keep this folder's settings.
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
  // Two records were added but this order yields one, so the blank record has no entry in it.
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
  // The refused record is still in the buffer and only its number changes, so this Add repeats the
  // item "Vase" and must succeed.
  inv.SetNumber(data::inv::INV_NO, 1002);
  EXPECT_TRUE(inv.Add()) << inv.error_text();
}

}  // namespace
