/*
 * Checks the packed decimal helpers and the record operations of rt::KeyedFile: buffer access,
 * reads by position and by key, scans, adds, rewrites, deletes, packing and sums. Most tests fill
 * the fixture's file with AddRecord and use the positions it returns as the expected results. The
 * record buffer, the current record and the place of the scan live in the file object and carry
 * over from call to call, so the order of lines within a test matters. A rewrite or delete needs a
 * current record, and a failed read takes it away. The scanning helpers run until a read fails, so
 * a test has to read a record again before it changes one.
 */
#include "rt/keyed_file.h"

#include <sqlite3.h>

#include <span>
#include <vector>

#include "support/keyed_file_test_util.h"

namespace {

using namespace kftest;

// Positions met by scanning `key` from its start.
std::vector<int64_t> ScanKey(rt::KeyedFile& f, const rt::KeyDef& key) {
  std::vector<int64_t> seen;
  // Set drops whatever scan was under way, so callers can't rely on their own place in the file
  // afterwards.
  f.Set(key);
  while (f.Next()) seen.push_back(f.Pointer());
  return seen;
}

std::vector<int64_t> ScanRecords(rt::KeyedFile& f) {
  std::vector<int64_t> seen;
  // Record order goes by position and so also meets the records that a key leaves out.
  f.SetRecordOrder();
  while (f.Next()) seen.push_back(f.Pointer());
  return seen;
}

TEST(PackedDecimal, RoundTripsAndSaturates) {
  struct Case {
    int64_t value;
    int digits;
    // Two digits share a byte and the sign takes half of one, so 5 digits need 3 bytes and 13 need
    // 7. The last case gives 7 digits 5 bytes, one more than needed, and the spare room must read
    // back as zeros.
    int size;
    bool fits;
    // A value too large for its digits is stored as the largest of the same sign: 100000 in 5
    // digits becomes 99999, and the call returns false.
    int64_t stored;
  } cases[] = {
      {0, 5, 3, true, 0},          {1998, 5, 3, true, 1998},     {-1, 5, 3, true, -1},
      {99999, 5, 3, true, 99999},  {100000, 5, 3, false, 99999}, {-100000, 5, 3, false, -99999},
      {1250, 13, 7, true, 1250},   {-9999999999999, 13, 7, true, -9999999999999},
      {12345678, 9, 5, true, 12345678}, {99999, 7, 5, true, 99999},
  };
  for (const Case& c : cases) {
    uint8_t bytes[8] = {};
    EXPECT_EQ(rt::PackDecimal(c.value, c.digits, bytes, c.size), c.fits) << c.value;
    EXPECT_EQ(rt::UnpackDecimal(bytes, c.size), c.stored) << c.value;
  }
}

TEST(PackedDecimal, RoundsHalvesAwayFromZero) {
  struct Case {
    int64_t value;
    // Decimal places before and after: 125 with one place is 12.5 and rounds to 13, while 7 going
    // from none to two places becomes 700.
    int from, to;
    int64_t want;
  } cases[] = {
      {125, 1, 0, 13},  {-125, 1, 0, -13}, {124, 1, 0, 12},   {-124, 1, 0, -12},
      {12345, 3, 2, 1235}, {12344, 3, 2, 1234}, {-5, 1, 0, -1}, {7, 0, 2, 700},
      {2675, 3, 2, 268},  // 2.675 stays exact: no binary floating point in between
  };
  for (const Case& c : cases)
    EXPECT_EQ(rt::RoundScaled(c.value, c.from, c.to), c.want) << c.value << " " << c.from << "->" << c.to;
}

TEST_F(FileTest, BufferAccessorsKeepTheByteLayout) {
  file_.Clear();
  file_.SetString(NAME, "Abcdefghijkl");
  // NAME holds 10 bytes, so the last two letters are cut off. Shorter text is filled up with
  // blanks, as the raw bytes below show.
  EXPECT_EQ(file_.GetString(NAME), "Abcdefghij");
  file_.SetString(NAME, "ab");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file_.record()), 10), "ab        ");
  EXPECT_TRUE(file_.SetRounded(AMT, 12345, 3));  // 12.345 -> 12.35
  EXPECT_EQ(file_.GetNumber(AMT), 1235);
  // UNITS is a signed 16-bit number: 40000 is cut to 32767 and false tells the caller so.
  EXPECT_FALSE(file_.SetNumber(UNITS, 40000));
  EXPECT_EQ(file_.GetNumber(UNITS), 32767);
  file_.SetNumber(DATE, 81234);
  // 81234 is 0x13D52, so the first byte must be 0x52.
  EXPECT_EQ(file_.record()[22], 81234 & 0xFF);  // little-endian LONG at its offset
  rt::MemoLines memo = file_.Memo();
  memo.SetLine(1, "second\xFF");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file_.record()) + 36, 10), "second\xFF   ");
}

TEST_F(FileTest, KeyOrderFoldsCaseAndKeepsDuplicatesInPositionOrder) {
  int64_t smith = AddRecord("Smith", 1), adams = AddRecord("adams", 2), upper = AddRecord("SMITH", 3),
          brown = AddRecord("Brown", 4), lower = AddRecord("smith", 5);
  // Smith, SMITH and smith fold to one value, so their positions 1, 3 and 5 decide the order among
  // them.
  EXPECT_EQ(ScanKey(file_, BY_NAME), (std::vector<int64_t>{adams, brown, smith, upper, lower}));
  // A locator prefix in either case meets the first of them.
  for (std::string_view prefix : {"smi", "SMI", "Smith"}) {
    file_.Clear();
    file_.SetString(NAME, prefix);
    // Without a position the scan starts ahead of the first equal entry. "SMI" sorts before
    // "SMITH", so a prefix lands on the same record as the whole name.
    file_.SetAt(BY_NAME);
    ASSERT_TRUE(file_.Next()) << prefix;
    EXPECT_EQ(file_.Pointer(), smith) << prefix;
  }
  file_.Clear();
  file_.SetString(NAME, "SMITH");
  ASSERT_TRUE(file_.Get(BY_NAME));
  EXPECT_EQ(file_.Pointer(), smith);
  // The buffer now has the name as stored, not the spelling used for the search.
  EXPECT_EQ(file_.GetString(NAME), "Smith");
}

TEST_F(FileTest, BlankKeyRecordsStayOutOfTheKeyButAreReadable) {
  int64_t a = AddRecord("A", 1), blank = AddRecord("", 0), b = AddRecord("B", 2);
  // A blank name and a zero number each keep the record out of their key.
  EXPECT_EQ(ScanKey(file_, BY_NAME), (std::vector<int64_t>{a, b}));
  EXPECT_EQ(ScanKey(file_, BY_NUM), (std::vector<int64_t>{a, b}));
  EXPECT_EQ(ScanRecords(file_), (std::vector<int64_t>{a, blank, b}));
  ASSERT_TRUE(file_.Get(blank));
  file_.Clear();
  // Looking up a blank value fails although a record with a blank name exists, because the key has
  // no entry for it.
  EXPECT_FALSE(file_.Get(BY_NAME));
  // A rewrite that fills the key brings the record into it, and back out.
  ASSERT_TRUE(file_.Get(blank));
  file_.SetString(NAME, "AA");
  ASSERT_TRUE(file_.Put());
  EXPECT_EQ(ScanKey(file_, BY_NAME), (std::vector<int64_t>{a, blank, b}));
  ASSERT_TRUE(file_.Get(blank));
  file_.SetString(NAME, "");
  ASSERT_TRUE(file_.Put());
  EXPECT_EQ(ScanKey(file_, BY_NAME), (std::vector<int64_t>{a, b}));
}

TEST_F(FileTest, SetAtValueAndPositionAmongDuplicates) {
  AddRecord("A", 1);
  int64_t b2 = AddRecord("B", 2);
  AddRecord("C", 3);
  int64_t b4 = AddRecord("b", 4);
  AddRecord("C", 5);
  int64_t b6 = AddRecord("B", 6);
  // B stands at positions 2, 4 and 6. A start at an existing entry is met in both directions; one
  // between entries goes to the neighbour: from 3, next gives 4 and previous gives 2. From 7 no B
  // is left ahead, so next gives the first C, at 3.
  struct Case {
    int64_t at;
    int64_t next, previous;
  } cases[] = {{0, b2, 1}, {b2, b2, b2}, {3, b4, b2}, {b4, b4, b4}, {5, b6, b4}, {b6, b6, b6}, {7, 3, b6}};
  for (const Case& c : cases) {
    file_.Clear();
    file_.SetString(NAME, "B");
    file_.SetAt(BY_NAME, c.at);
    ASSERT_TRUE(file_.Next()) << c.at;
    EXPECT_EQ(file_.Pointer(), c.next) << "next from " << c.at;
    // The read above replaced the buffer and moved the scan, so value and place are both set anew
    // before trying the other direction.
    file_.Clear();
    file_.SetString(NAME, "B");
    file_.SetAt(BY_NAME, c.at);
    ASSERT_TRUE(file_.Previous()) << c.at;
    EXPECT_EQ(file_.Pointer(), c.previous) << "previous from " << c.at;
  }
  // After a read, next and previous move from the record read.
  file_.SetString(NAME, "B");
  file_.SetAt(BY_NAME, b4);
  ASSERT_TRUE(file_.Next());
  // The first read returned b4 itself, the entry the scan was set at; only this one moves on.
  ASSERT_TRUE(file_.Next());
  EXPECT_EQ(file_.Pointer(), b6);
  ASSERT_TRUE(file_.Previous());
  EXPECT_EQ(file_.Pointer(), b4);
}

TEST_F(FileTest, SkipBackRereadsAndEndsAreSeenAhead) {
  int64_t a = AddRecord("A", 1), b = AddRecord("B", 2);
  file_.Set(BY_NAME);
  EXPECT_TRUE(file_.Bof());
  EXPECT_FALSE(file_.Eof());
  ASSERT_TRUE(file_.Next());
  // Nothing comes before A, so the scan goes back to the start of the key and the next read
  // returns A again.
  file_.Skip(-1);
  ASSERT_TRUE(file_.Next());
  EXPECT_EQ(file_.Pointer(), a);
  ASSERT_TRUE(file_.Next());
  // The end shows as soon as the last entry has been read, before any read fails.
  EXPECT_TRUE(file_.Eof());
  // Past the end: 33, buffer unchanged, no current record; previous then
  // reads the last record.
  EXPECT_FALSE(file_.Next());
  EXPECT_EQ(file_.error_code(), 33);
  EXPECT_EQ(file_.GetString(NAME), "B");
  EXPECT_EQ(file_.Pointer(), 0);
  ASSERT_TRUE(file_.Previous());
  EXPECT_EQ(file_.Pointer(), b);
  // The end of a key, then a step back to reread the last.
  file_.SetEnd(BY_NAME);
  ASSERT_TRUE(file_.Previous());
  EXPECT_EQ(file_.Pointer(), b);
  // The step back goes from B to A, so the next read gives B once more.
  file_.Skip(-1);
  ASSERT_TRUE(file_.Next());
  EXPECT_EQ(file_.Pointer(), b);
}

TEST_F(FileTest, AddReclaimsTheLowestFreePosition) {
  for (const char* n : {"A", "B", "C", "D"}) AddRecord(n);
  // Deleted in the order 3, 2, so that reuse by lowest position (2 first) can't be confused with
  // reuse by order of deletion. D still holds 4, so the third add gets 5.
  for (int64_t pos : {3, 2}) {
    ASSERT_TRUE(file_.Get(pos));
    ASSERT_TRUE(file_.Delete());
  }
  EXPECT_EQ(file_.Records(), 2);
  EXPECT_EQ(AddRecord("E"), 2);
  EXPECT_EQ(AddRecord("F"), 3);
  EXPECT_EQ(AddRecord("G"), 5);
  EXPECT_FALSE(file_.Get(6));
}

TEST_F(FileTest, DuplicateUniqueKeyWritesNothing) {
  int64_t first = AddRecord("A", 7);
  int64_t second = AddRecord("B", 8);
  // Add with a taken number.
  file_.Clear();
  file_.SetString(NAME, "C");
  file_.SetNumber(NUM, 7);
  EXPECT_FALSE(file_.Add());
  EXPECT_EQ(file_.error_code(), 40);
  EXPECT_EQ(file_.error_text(), "CREATES DUPLICATE KEY");
  // A refused add leaves the record added before it as the current one.
  EXPECT_EQ(file_.Pointer(), second);
  EXPECT_EQ(file_.Records(), 2);
  EXPECT_EQ(ScanKey(file_, BY_NAME), (std::vector<int64_t>{first, second}));
  // Put of another record onto the taken number; a put keeping its own is fine.
  ASSERT_TRUE(file_.Get(second));
  file_.SetNumber(NUM, 7);
  EXPECT_FALSE(file_.Put());
  EXPECT_EQ(file_.error_code(), 40);
  // The buffer still holds the refused 7; reading again shows that the file kept 8.
  ASSERT_TRUE(file_.Get(second));
  EXPECT_EQ(file_.GetNumber(NUM), 8);
  file_.SetString(NAME, "BB");
  EXPECT_TRUE(file_.Put()) << file_.error_text();
  // The probe sees the clash without moving the buffer or the current record.
  file_.SetNumber(NUM, 7);
  // The second argument names the record to leave out of the search. The number 7 belongs to the
  // first record, so it is taken for the second but free for the first.
  EXPECT_TRUE(file_.KeyTaken(BY_NUM, second));
  EXPECT_FALSE(file_.KeyTaken(BY_NUM, first));
  EXPECT_EQ(file_.Pointer(), second);
  EXPECT_EQ(file_.GetString(NAME), "BB");
}

TEST_F(FileTest, FailedReadsLeaveBufferAndNoCurrentRecord) {
  int64_t a = AddRecord("A", 1);
  struct Case {
    const char* what;
    // A function and not a plain position, because the missing-key case has to put its search
    // value into the buffer first.
    std::function<bool()> read;
  } cases[] = {
      {"position 0", [&] { return file_.Get(0); }},
      {"beyond the end", [&] { return file_.Get(99); }},
      {"missing key", [&] { file_.SetString(NAME, "Zed"); return file_.Get(BY_NAME); }},
  };
  for (const Case& c : cases) {
    // The failed read of the case before left no current record, so each case starts by reading
    // one.
    ASSERT_TRUE(file_.Get(a));
    file_.SetString(AMT, "");
    // An unsaved edit that the failed read must leave in the buffer.
    file_.SetNumber(AMT, 555);
    std::vector<uint8_t> before(file_.record(), file_.record() + 26);
    EXPECT_FALSE(c.read()) << c.what;
    EXPECT_NE(file_.error_code(), 0) << c.what;
    EXPECT_EQ(file_.Pointer(), 0) << c.what;
    EXPECT_EQ(file_.GetNumber(AMT), 555) << c.what;
    // With no current record a rewrite or delete is refused with 33.
    EXPECT_FALSE(file_.Put()) << c.what;
    EXPECT_EQ(file_.error_code(), 33) << c.what;
    EXPECT_FALSE(file_.Delete()) << c.what;
    EXPECT_EQ(file_.error_code(), 33) << c.what;
  }
  ASSERT_TRUE(file_.Get(a));
  // The edit of 555 never reached the file, as both the rewrite and the delete were refused.
  EXPECT_EQ(file_.GetNumber(AMT), 0);
}

TEST_F(FileTest, ForgottenCurrentRecordRefusesRewriteAndKeepsTheBuffer) {
  int64_t a = AddRecord("A", 1);
  ASSERT_TRUE(file_.Get(a));
  file_.SetString(NAME, "edited");
  file_.ForgetCurrent();
  EXPECT_EQ(file_.Pointer(), 0);
  EXPECT_EQ(file_.error_code(), 0) << "forgetting is no failed read";
  EXPECT_EQ(file_.GetString(NAME), "edited");
  EXPECT_FALSE(file_.Put());
  EXPECT_EQ(file_.error_code(), 33);
  ASSERT_TRUE(file_.Get(a));
  EXPECT_EQ(file_.GetString(NAME), "A");
}

TEST_F(FileTest, SaveAndRestoreBringBackBufferAndCurrentRecord) {
  int64_t a = AddRecord("A", 1), b = AddRecord("B", 2);
  ASSERT_TRUE(file_.Get(a));
  file_.SetString(NAME, "edited");
  rt::KeyedFile::Saved saved = file_.Save();
  ASSERT_TRUE(file_.Get(b));
  // Restore makes A current again along with its edited buffer, so the rewrite below goes to A and
  // not to B, the record read last.
  file_.Restore(saved);
  EXPECT_EQ(file_.GetString(NAME), "edited");
  ASSERT_TRUE(file_.Put());
  ASSERT_TRUE(file_.Get(a));
  EXPECT_EQ(file_.GetString(NAME), "edited");
}

// A narrowed scan loads its fields alone, past the first read-ahead batch;
// whatever set or read follows gets whole records again, never an entry the
// narrowed scan read ahead.
TEST_F(FileTest, NarrowedScanLoadsOnlyItsFieldsUntilTheNextSet) {
  const int kRecords = 45;
  for (int i = 1; i <= kRecords; ++i) {
    // Adding 100 gives all names the same length, so name order equals number order; with bare
    // numbers N10 would sort before N2.
    AddRecord("N" + std::to_string(100 + i), i, 100 * i);
    file_.Memo().SetLine(0, "memo");
    // AddRecord leaves the new record current, so this rewrite adds the memo to it.
    ASSERT_TRUE(file_.Put());
  }
  const rt::FieldDef* const only[] = {&NAME, &AMT};
  auto whole = [&](int i) {
    EXPECT_EQ(file_.GetNumber(NUM), i);
    EXPECT_EQ(file_.Memo().Line(0), "memo      ");
  };
  file_.Set(BY_NAME);
  // Comes after Set, since a Set goes back to whole records.
  file_.DecodeOnly(only);
  for (int i = 1; i <= kRecords; ++i) {
    ASSERT_TRUE(file_.Next()) << i;
    EXPECT_EQ(file_.GetString(NAME), "N" + std::to_string(100 + i));
    EXPECT_EQ(file_.GetNumber(AMT), 100 * i);
    EXPECT_EQ(file_.GetNumber(NUM), 0) << "left out, blank";
    EXPECT_EQ(file_.Memo().Line(0), "          ");
  }
  EXPECT_FALSE(file_.Next());
  // A read by position gets the whole record even though the narrowed scan was the last one set.
  ASSERT_TRUE(file_.Get(3));
  whole(3);
  file_.Set(BY_NAME);
  file_.DecodeOnly(only);
  // One read is enough to load a batch of narrowed entries. If the Set below kept them, record 2
  // would come back with a blank number and memo.
  ASSERT_TRUE(file_.Next());
  file_.Set(BY_NAME);
  for (int i = 1; i <= 2; ++i) {
    ASSERT_TRUE(file_.Next());
    whole(i);
  }
}

TEST_F(FileTest, PackRenumbersInRecordOrder) {
  for (const char* n : {"A", "B", "C", "D"}) AddRecord(n);
  ASSERT_TRUE(file_.Get(2));
  ASSERT_TRUE(file_.Delete());
  ASSERT_TRUE(file_.Pack()) << file_.error_text();
  // Records 1, 3 and 4 close up to 1, 2 and 3, so a position kept from before Pack may now mean
  // another record: C moves from 3 to 2.
  EXPECT_EQ(ScanRecords(file_), (std::vector<int64_t>{1, 2, 3}));
  ASSERT_TRUE(file_.Get(2));
  EXPECT_EQ(file_.GetString(NAME), "C");
  EXPECT_EQ(AddRecord("E"), 4);
  EXPECT_EQ(ScanKey(file_, BY_NAME), (std::vector<int64_t>{1, 2, 3, 4}));
}

TEST_F(FileTest, ColumnsReadPlainlyWithTheSqliteTool) {
  file_.Clear();
  file_.SetString(NAME, "Caf\x82 \xFF");
  file_.SetNumber(AMT, 1250);
  file_.SetNumber(UNITS, -3);
  file_.Memo().SetLine(0, "line one");
  ASSERT_TRUE(file_.Add());
  file_.Close();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dir_.File("TEST.DAT").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT NAME, AMT, UNITS, MEMO, typeof(AMT) FROM TEST WHERE POSITION = 1",
                               -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  // The column holds UTF-8 text: byte 0x82 becomes é and 0xFF a no-break space. The read at the
  // end shows that both turn back into their bytes.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "Café \u00A0");
  // The buffer counts in hundredths, the column in whole units: 1250 is stored as 12.5.
  EXPECT_EQ(sqlite3_column_double(st, 1), 12.5);
  EXPECT_EQ(sqlite3_column_int(st, 2), -3);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)), "line one");
  // The statement must go first, as sqlite3_close refuses while one is still open.
  sqlite3_finalize(st);
  sqlite3_close(db);
  ASSERT_TRUE(file_.Get(1));
  EXPECT_EQ(file_.GetString(NAME), "Caf\x82 \xFF");
  EXPECT_EQ(file_.GetNumber(AMT), 1250);
}

}  // namespace

namespace {

// What a pass reading every record in record order adds up.
std::vector<int64_t> ReadSums(rt::KeyedFile& f, std::span<const rt::FieldDef* const> fields) {
  std::vector<int64_t> sums(fields.size());
  f.SetRecordOrder();
  while (f.Next())
    for (size_t k = 0; k < fields.size(); ++k) sums[k] += f.GetNumber(*fields[k]);
  // A scan that runs out ends with this code; any other would mean the sums stopped short.
  EXPECT_EQ(f.error_code(), rt::kErrNotAvailable);
  return sums;
}

void SumsAsReadsAddThem(rt::KeyedFile& f) {
  auto add = [&f](std::string_view name, int64_t num, int64_t amt, int64_t units) {
    f.Clear();
    f.SetString(NAME, name);
    f.SetNumber(NUM, num);
    f.SetNumber(AMT, amt);
    f.SetNumber(UNITS, units);
    ASSERT_TRUE(f.Add()) << f.error_text();
  };
  const rt::FieldDef* asked[] = {&AMT, &UNITS, &NUM};
  // Values that Sum has to overwrite, so an empty file can't pass by leaving the results
  // untouched.
  int64_t sums[3] = {-1, -1, -1};
  bool overflow = true;
  ASSERT_TRUE(f.Sum(asked, sums, &overflow)) << "an empty file: " << f.error_text();
  EXPECT_EQ(std::vector<int64_t>(sums, sums + 3), (std::vector<int64_t>{0, 0, 0}));
  EXPECT_FALSE(overflow);
  add("Apple", 999999999, 999999999, 32767);
  add("", 7, -1250, -3);  // left out of BY_NAME, counted all the same
  add("Pear", -999999999, 1, 1);
  add("Plum", 12, 300, 0);
  // Apple is first in the key and Pear second, since the record with the blank name isn't in it.
  f.Set(BY_NAME);
  ASSERT_TRUE(f.Next());
  f.SetNumber(DATE, 42);  // the buffer holds an edit the sum must not touch
  ASSERT_TRUE(f.Sum(asked, sums, &overflow)) << f.error_text();
  EXPECT_EQ(f.Pointer(), 1);
  EXPECT_EQ(f.GetNumber(DATE), 42);
  ASSERT_TRUE(f.Next()) << "the scan goes on where it was";
  EXPECT_EQ(f.GetString(NAME), "Pear");
  EXPECT_FALSE(overflow);
  // Left until the end because ReadSums starts a scan of its own and replaces the buffer.
  EXPECT_EQ(std::vector<int64_t>(sums, sums + 3), ReadSums(f, asked));
  // A figure worked out apart from both ways of adding, 999999050, so an error they share would
  // still show.
  EXPECT_EQ(sums[0], 999999999 - 1250 + 1 + 300);
}

TEST_F(FileTest, SumsEveryRecordAsReadsAddThem) { SumsAsReadsAddThem(file_); }

TEST_F(CipherTest, SumsEveryRecordAsReadsAddThem) {
  ASSERT_TRUE(file_.Create());
  SumsAsReadsAddThem(file_);
}

// 64 bits hold nine of the largest whole amounts of 18 digits, not ten.
TEST_F(FileTest, SumsPastSixtyFourBitsOverflow) {
  static constexpr rt::FieldDef kBig = rt::DecimalField("B:BIG", 0, 18, 0);
  // Eighteen digits and a sign take 10 bytes, the whole record. No key is declared, and Sum must
  // manage without one.
  rt::FileDef def{.label = "BIG", .prefix = "B", .dos_name = "BIG.DAT", .record_size = 10, .fields = {&kBig}};
  rt::KeyedFile big(&def);
  big.SetFolder(dir_.path());
  ASSERT_TRUE(big.Create());
  const rt::FieldDef* asked[] = {&kBig};
  for (int i = 1; i <= 10; ++i) {
    big.Clear();
    big.SetNumber(kBig, rt::PowerOfTen(18) - 1);
    ASSERT_TRUE(big.Add());
    int64_t sum = 0;
    bool overflow = false;
    // Sum succeeds even when the total is too large; only the flag tells, so a caller must look at
    // it before using the sum.
    ASSERT_TRUE(big.Sum(asked, &sum, &overflow));
    // The limit is about 9.22e18: nine amounts come to just under 9e18 and a tenth takes the total
    // to nearly 1e19.
    EXPECT_EQ(overflow, i == 10) << i;
    if (i < 10) {
      EXPECT_EQ(sum, i * (rt::PowerOfTen(18) - 1));
    }
  }
}

}  // namespace
