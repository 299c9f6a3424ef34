// Damaged data files: a read that fails is an error the caller sees, never
// the end of the file, and a stored value outside its field's range is a
// damaged record, read without undefined behaviour.
#include <string>
#include <vector>

#include "rt/keyed_file.h"
#include "support/damaged_file.h"
#include "support/keyed_file_test_util.h"

namespace {

using namespace kftest;

struct OutOfRange {
  const char* assignment;  // written behind the file layer's back
  const char* field;
};

// What went wrong before: a value another tool wrote was wrapped into the
// field (99999 units showed as -31073), and a huge price overflowed while
// being scaled.
TEST_F(FileTest, OutOfRangeValuesAreDamagedRecords) {
  const OutOfRange cases[] = {
      {"UNITS = 99999", "UNITS"},
      {"UNITS = -32769", "UNITS"},
      {"DATE = 99999999999", "DATE"},
      {"NUM = 9223372036854775807", "NUM"},
      {"NUM = 1000000000", "NUM"},
      {"AMT = 9223372036854775807", "AMT"},
      {"AMT = -10000000.00", "AMT"},
      {"AMT = 1e300", "AMT"},
      {"NUM = 'many'", "NUM"},
  };
  AddRecord("Apple", 1);
  AddRecord("Banana", 2);
  file_.Close();
  const std::string path = dir_.File("TEST.DAT");
  for (const OutOfRange& c : cases) {
    SCOPED_TRACE(c.assignment);
    damage::Exec(path, "UPDATE TEST SET NUM = 2, AMT = 0, UNITS = 0, DATE = 0 WHERE POSITION = 2");
    damage::Exec(path, std::string("UPDATE TEST SET ") + c.assignment + " WHERE POSITION = 2");
    const std::string expected = std::string("DATA FILE ERROR (damaged record 2: ") + c.field + " out of range)";

    ASSERT_TRUE(file_.Get(1));
    const std::vector<uint8_t> apple(file_.record(), file_.record() + def_.record_size);
    EXPECT_FALSE(file_.Get(2));
    EXPECT_TRUE(file_.read_failed());
    EXPECT_EQ(file_.error_text(), expected);
    EXPECT_EQ(std::vector<uint8_t>(file_.record(), file_.record() + def_.record_size), apple);
    EXPECT_EQ(file_.Pointer(), 0);

    file_.Set(BY_NAME);
    ASSERT_TRUE(file_.Next());
    EXPECT_FALSE(file_.Next());
    EXPECT_EQ(file_.error_text(), expected) << "not the end of the file";
    EXPECT_EQ(file_.ReadErrorMessage(), "Error: " + expected + " Reading TEST");
  }
  // The edges of each range still read.
  damage::Exec(path, "UPDATE TEST SET UNITS = -32768, DATE = 2147483647, NUM = 999999999, AMT = -9999999.99 "
                     "WHERE POSITION = 2");
  ASSERT_TRUE(file_.Get(2)) << file_.error_text();
  EXPECT_EQ(file_.GetNumber(UNITS), -32768);
  EXPECT_EQ(file_.GetNumber(DATE), 2147483647);
  EXPECT_EQ(file_.GetNumber(NUM), 999999999);
  EXPECT_EQ(file_.GetNumber(AMT), -999999999);
}

// Reads every record by name; the count read and the error that ended it.
std::pair<int, int> ScanByName(rt::KeyedFile& file) {
  int n = 0;
  file.Set(BY_NAME);
  while (file.Next()) ++n;
  return {n, file.error_code()};
}

// What went wrong before a scan stopped at a damaged page was taken as the
// end of the file by every caller; the file layer itself says which it was.
TEST_F(FileTest, ZeroedPagesEndScansWithAnError) {
  for (int i = 0; i < 400; ++i) AddRecord("Item" + std::to_string(1000 + i), i);
  file_.Close();
  const std::string path = dir_.File("TEST.DAT");
  ASSERT_EQ(ScanByName(file_), (std::pair{400, int{rt::kErrNotAvailable}}));
  file_.Close();
  for (const char* name : {"BY_NAME", "TEST"}) {
    SCOPED_TRACE(name);
    const std::string saved = ReadFile(path);
    damage::ZeroPage(path, damage::FirstLeaf(path, damage::RootPage(path, name)));
    ASSERT_TRUE(file_.Open()) << "the header and schema are sound: " << file_.error_text();
    auto [read, error] = ScanByName(file_);
    EXPECT_LT(read, 400);
    EXPECT_EQ(error, rt::kErrInvalidFile) << file_.error_text();
    EXPECT_TRUE(file_.read_failed());
    file_.Close();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << saved;
  }
}

}  // namespace
