// Damage for the data-file tests: zeroed b-tree pages of a clear data file,
// found through its schema, and values written behind the programs' back.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace damage {

// Runs `sql` on the database at `path`; the first column of the first row.
inline int64_t Query(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql;
  int64_t v = st && sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
  sqlite3_finalize(st);
  sqlite3_close(db);
  return v;
}

inline void Exec(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* msg = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
  sqlite3_free(msg);
  sqlite3_close(db);
}

// The root page of table or index `name`.
inline int64_t RootPage(const std::string& path, const std::string& name) {
  return Query(path, "SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'");
}

inline std::vector<uint8_t> ReadPage(const std::string& path, int64_t page, int64_t size) {
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  std::ifstream in(path, std::ios::binary);
  in.seekg((page - 1) * size);
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  return bytes;
}

// The first leaf under `root`: down the left child of each interior page's
// first cell (page type 2 or 5; cell pointers from byte 12).
inline int64_t FirstLeaf(const std::string& path, int64_t root) {
  const int64_t size = Query(path, "PRAGMA page_size");
  int64_t page = root;
  for (;;) {
    std::vector<uint8_t> p = ReadPage(path, page, size);
    if (p[0] != 2 && p[0] != 5) return page;
    const size_t cell = static_cast<size_t>(p[12] << 8 | p[13]);
    page = int64_t{p[cell]} << 24 | p[cell + 1] << 16 | p[cell + 2] << 8 | p[cell + 3];
  }
}

inline void ZeroPage(const std::string& path, int64_t page) {
  const int64_t size = Query(path, "PRAGMA page_size");
  std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp((page - 1) * size);
  std::string zeros(static_cast<size_t>(size), '\0');
  f.write(zeros.data(), size);
}

}  // namespace damage
