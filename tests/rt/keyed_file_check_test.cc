#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/keyed_file_test_util.h"

namespace kftest {
namespace {

using CheckTest = FileTest;

// The check reads the file from disk: damage done behind the back of an
// open file, after its pages were read, is found and named.
TEST_F(CheckTest, FindsDamageDoneWhileTheFileWasOpen) {
  for (int i = 0; i < 40; ++i) AddRecord("N" + std::to_string(i), i);
  ASSERT_TRUE(file_.Check()) << file_.error_text();
  EXPECT_TRUE(file_.is_open());
  EXPECT_EQ(file_.Records(), 40);
  const std::string path = dir_.File("TEST.DAT");
  const size_t size = std::filesystem::file_size(path);
  {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096);  // every page after the first, which holds the schema
    f << std::string(size - 4096, '\x5A');
  }
  EXPECT_FALSE(file_.Check());
  EXPECT_EQ(file_.error_code(), rt::kErrInvalidFile);
  EXPECT_GT(file_.error_text().size(), std::string("INVALID DATA FILE").size()) << file_.error_text();
  EXPECT_FALSE(file_.is_open());
  EXPECT_EQ(file_.Pointer(), 0);
}

}  // namespace
}  // namespace kftest
