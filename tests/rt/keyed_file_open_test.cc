// Opening, creating, rebuilding, the enciphered store and other processes.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "rt/keyed_file.h"
#include "support/keyed_file_test_util.h"

namespace {

using namespace kftest;

// Changes the file through a bare SQLite connection, behind rt::KeyedFile's back. sqlite3_open
// makes a database where none exists, which the test of a foreign layout relies on. The ASSERT
// only leaves this helper, so a calling test runs on after it fails.
void RunSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* msg = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
  sqlite3_free(msg);
  sqlite3_close(db);
}

TEST_F(FileTest, OpenReportsWhatIsWrongAndBuildMendsTheKeys) {
  AddRecord("B", 2);
  AddRecord("a", 1);
  // The copies below take TEST.DAT by itself, so this object must be done with the file first.
  file_.Close();
  struct Case {
    const char* what;
    const char* sql;
    int open_error;
    bool build_mends;
  } cases[] = {
      {"dropped index", "DROP INDEX BY_NAME", 46, true},
      {"key declaration differs", "UPDATE velm_keys SET declaration = 'x' WHERE name = 'T:BY_NUM'", 46, true},
      {"key column gone", "DROP INDEX BY_NAME; ALTER TABLE TEST DROP COLUMN key_BY_NAME", 46, true},
      {"memo store gone", "ALTER TABLE TEST DROP COLUMN MEMO", 73, false},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one case's damage out of the next.
    TempDir dir;
    std::filesystem::copy_file(dir_.File("TEST.DAT"), dir.File("TEST.DAT"));
    RunSql(dir.File("TEST.DAT"), c.sql);
    rt::KeyedFile f(&def_);
    f.SetFolder(dir.path());
    EXPECT_FALSE(f.Open()) << c.what;
    EXPECT_EQ(f.error_code(), c.open_error) << c.what;
    // Build runs on an object whose Open has just failed, so it can't depend on a successful open.
    EXPECT_EQ(f.Build(), c.build_mends) << c.what << ": " << f.error_text();
    if (!c.build_mends) continue;
    // Reopening shows that the mend is in the file and not just in this object's state.
    f.Close();
    EXPECT_TRUE(f.Open()) << c.what << ": " << f.error_text();
    std::vector<std::string> names;
    f.Set(BY_NAME);
    while (f.Next()) names.push_back(f.GetString(NAME));
    // "a" comes first though it was added last and its byte is the higher one (97 against 66 for
    // "B"): the rebuilt key must hold folded names, even where its column had been dropped.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "B"})) << c.what;
  }
}

TEST_F(FileTest, BuildRefusesADuplicateInTheUniqueKey) {
  AddRecord("A", 5);
  AddRecord("B", 6);
  file_.Close();
  // The index goes first, because while it stands SQLite refuses to give both records the number
  // 5. Build then meets the clash and reports 40, the code a duplicate add gets.
  RunSql(dir_.File("TEST.DAT"), "DROP INDEX BY_NUM; UPDATE TEST SET NUM = 5");
  EXPECT_FALSE(file_.Open());
  EXPECT_FALSE(file_.Build());
  EXPECT_EQ(file_.error_code(), 40);
}

TEST(KeyedFileOpen, MissingFileAndCreateRules) {
  TempDir dir;
  rt::FileDef def = MakeDef();
  rt::KeyedFile f(&def);
  f.SetFolder(dir.path());
  EXPECT_FALSE(f.Open());
  EXPECT_EQ(f.error_code(), 2);
  EXPECT_EQ(f.error_text(), "FILE NOT FOUND");
  // An operation on a closed file opens it first, and fails when it cannot.
  EXPECT_FALSE(f.Get(1));
  EXPECT_EQ(f.error_code(), 2);
  rt::FileDef no_create = MakeDef();
  no_create.create = false;
  rt::KeyedFile g(&no_create);
  g.SetFolder(dir.path());
  EXPECT_FALSE(g.Create());
  EXPECT_EQ(g.error_code(), 54);
  EXPECT_EQ(g.error_text(), "NO CREATE ATTRIBUTE");
  // Besides the refused Create, this covers the failed Open and Get of `f`: neither may leave an
  // empty database behind. It has to come before the Create that succeeds.
  EXPECT_FALSE(std::filesystem::exists(dir.File("TEST.DAT")));
  ASSERT_TRUE(f.Create());
  EXPECT_FALSE(f.Create());  // never over an existing file
  EXPECT_EQ(f.error_code(), rt::kErrFileExists);
}

TEST(KeyedFileOpen, ForeignOrDamagedFileIsRefusedAndLeftAlone) {
  TempDir dir;
  rt::FileDef def = MakeDef();
  struct Case {
    const char* what;
    // A std::string and not a char pointer, since the truncated database has a zero byte inside
    // that would end a C string early.
    std::string bytes;
  } cases[] = {
      {"text file", "NAME,AMT\nSmith,12.50\n"},
      {"empty file", ""},
      {"truncated database", std::string("SQLite format 3\0", 16) + std::string(90, '\x01')},
  };
  for (const Case& c : cases) {
    { std::ofstream(dir.File("TEST.DAT"), std::ios::binary) << c.bytes; }
    // The braces above destroy the stream, so its bytes are in the file before `f` opens it.
    rt::KeyedFile f(&def);
    f.SetFolder(dir.path());
    EXPECT_FALSE(f.Open()) << c.what;
    EXPECT_NE(f.error_code(), 0) << c.what;
    // 2 stands for FILE NOT FOUND, which would be a false report about a file that is there.
    EXPECT_NE(f.error_code(), 2) << c.what;
    EXPECT_FALSE(f.Build()) << c.what;
    // Add tries to open the closed file first, so it gets a chance to write too; the comparison
    // after it covers Open, Build and Add together.
    EXPECT_FALSE(f.Add()) << c.what;
    EXPECT_EQ(ReadFile(dir.File("TEST.DAT")), c.bytes) << c.what;
  }
  // A database of another layout.
  std::filesystem::remove(dir.File("TEST.DAT"));
  // The old file was removed above, so this creates a valid SQLite database that lacks the
  // expected tables.
  RunSql(dir.File("TEST.DAT"), "CREATE TABLE other(x)");
  std::string before = ReadFile(dir.File("TEST.DAT"));
  rt::KeyedFile f(&def);
  f.SetFolder(dir.path());
  EXPECT_FALSE(f.Open());
  EXPECT_EQ(f.error_code(), rt::kErrInvalidFile);
  EXPECT_FALSE(f.Build());
  EXPECT_EQ(ReadFile(dir.File("TEST.DAT")), before);
}

TEST_F(CipherTest, WrongPasswordIsRefusedAndNothingLeaksInTheClear) {
  ASSERT_TRUE(file_.Create()) << file_.error_text();
  file_.Clear();
  file_.SetString(NAME, "Secretive");
  file_.Memo().SetLine(0, "Dear Sir");
  ASSERT_TRUE(file_.Add()) << file_.error_text();
  file_.Close();
  std::string stored = ReadFile(dir_.File("TEST.DAT"));
  EXPECT_EQ(stored.find("Secretive"), std::string::npos);
  EXPECT_EQ(stored.find("Dear Sir"), std::string::npos);
  // A plain SQLite database begins with this word, so the header must be enciphered as well as the
  // records.
  EXPECT_EQ(stored.find("SQLite"), std::string::npos);

  // The password is upper-cased before use, so its case does not matter.
  UseSettings(dir_, "OWNER_PASSWORD=KROVEX\n");
  // Get reopens the file closed above, which is when the changed settings come into play.
  ASSERT_TRUE(file_.Get(1)) << file_.error_text();
  EXPECT_EQ(file_.GetString(NAME), "Secretive");
  file_.Close();
  UseSettings(dir_, "OWNER_PASSWORD=wrong1\n");
  EXPECT_FALSE(file_.Open());
  EXPECT_EQ(file_.error_code(), 47);
  EXPECT_EQ(file_.error_text(), "INVALID OWNER PASSWORD");
  UseSettings(dir_, "");
  EXPECT_FALSE(file_.Open());
  EXPECT_EQ(file_.error_code(), 48);
  // Compares across one accepted and two refused opens: none of them may rewrite the file.
  EXPECT_EQ(ReadFile(dir_.File("TEST.DAT")), stored);
}

// Names equal positions here, so reading "3" at position 3 after Pack proves that nothing was
// renumbered. The plain store differs: its Pack closes the gaps.
TEST_F(CipherTest, WritesReplaceTheFileWholeAndPackKeepsPositions) {
  ASSERT_TRUE(file_.Create()) << file_.error_text();
  for (const char* n : {"1", "2", "3"}) {
    file_.Clear();
    file_.SetString(NAME, n);
    ASSERT_TRUE(file_.Add()) << file_.error_text();
  }
  ASSERT_TRUE(file_.Get(2));
  ASSERT_TRUE(file_.Delete());
  ASSERT_TRUE(file_.Pack()) << file_.error_text();
  ASSERT_TRUE(file_.Get(3));
  EXPECT_EQ(file_.GetString(NAME), "3");
  for (const auto& e : std::filesystem::directory_iterator(dir_.path()))
    EXPECT_FALSE(e.path().filename().string().starts_with("TEST.DAT.")) << "temporary left: " << e.path();
}

// Forks a child that runs `body` and exits with 0 when it returns true.
pid_t Child(const std::function<bool()>& body) {
  pid_t pid = fork();
  // _exit, because the child is a copy of the whole test process: returning would run the
  // remaining tests twice, and exit would flush the copied stdio buffers a second time.
  if (pid == 0) _exit(body() ? 0 : 1);
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal gives -1, so it can't pass for the 0 of a body that returned true.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Both stores: another process writes while this one holds the file open.
void SecondProcessWrites(rt::KeyedFile& file, const rt::FileDef& def, const std::string& folder) {
  // The file must be empty on entry: the child looks for this record at position 1.
  file.Clear();
  file.SetString(NAME, "mine");
  ASSERT_TRUE(file.Add()) << file.error_text();
  pid_t pid = Child([&] {
    // The child opens an object of its own and leaves the inherited one alone, since an SQLite
    // connection must not be carried across a fork.
    rt::KeyedFile other(&def);
    other.SetFolder(folder);
    if (!other.Get(1)) return false;
    other.SetString(NAME, "changed");
    if (!other.Put()) return false;
    other.Clear();
    other.SetString(NAME, "theirs");
    return other.Add();
  });
  // Waiting also sets the order: the child's writes are finished before this process reads again.
  ASSERT_EQ(Wait(pid), 0);
  EXPECT_EQ(file.Records(), 2);
  ASSERT_TRUE(file.Get(1));
  EXPECT_EQ(file.GetString(NAME), "changed");
  file.Set(BY_NAME);
  ASSERT_TRUE(file.Next());
  EXPECT_EQ(file.GetString(NAME), "changed");
  ASSERT_TRUE(file.Next());
  EXPECT_EQ(file.GetString(NAME), "theirs");
  // And this process's next write keeps theirs.
  file.Clear();
  file.SetString(NAME, "third");
  ASSERT_TRUE(file.Add());
  // Working from a stale view, the add would have taken position 2, where "theirs" is.
  EXPECT_EQ(file.Pointer(), 3);
  EXPECT_EQ(file.Records(), 3);
}

TEST_F(FileTest, SecondProcessWritesAreSeen) { SecondProcessWrites(file_, def_, dir_.path()); }

TEST_F(CipherTest, SecondProcessWritesAreSeen) {
  // CipherTest leaves creating the file to the test.
  ASSERT_TRUE(file_.Create());
  SecondProcessWrites(file_, def_, dir_.path());
}

// Both stores: another process writes while this one is in the middle of a
// scan whose next entries it has already read ahead; the entries read next
// are the ones the file holds now.
void SecondProcessWritesMidScan(rt::KeyedFile& file, const rt::FileDef& def, const std::string& folder) {
  // On an empty file these take positions 1 to 5, which the cases address by number.
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    file.Clear();
    file.SetString(NAME, name);
    ASSERT_TRUE(file.Add()) << file.error_text();
  }
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<bool(rt::KeyedFile&)> write;
    std::vector<std::string> rest;
  };
  // The cases share one file and their order matters. The first leaves a, b2, c and e with
  // position 4 free; the second rewrites c and puts f into that gap, so record order gives b2, c3,
  // f, e.
  const Case cases[] = {
      {"key scan, a rewrite and a delete", [&] { file.Set(BY_NAME); },
       [](rt::KeyedFile& other) {
         if (!other.Get(2)) return false;
         other.SetString(NAME, "b2");
         return other.Put() && other.Get(4) && other.Delete();
       },
       {"b2", "c", "e"}},
      {"record order, a rewrite and an add into the freed position", [&] { file.SetRecordOrder(); },
       [](rt::KeyedFile& other) {
         if (!other.Get(3)) return false;
         other.SetString(NAME, "c3");
         if (!other.Put()) return false;
         other.Clear();
         other.SetString(NAME, "f");
         // The position is checked through the return value, as a gtest failure recorded in the
         // child would be lost with it.
         return other.Add() && other.Pointer() == 4;
       },
       {"b2", "c3", "f", "e"}},
  };
  for (const Case& c : cases) {
    c.set();
    ASSERT_TRUE(file.Next()) << c.what;
    ASSERT_EQ(file.GetString(NAME), "a") << c.what;
    pid_t pid = Child([&] {
      rt::KeyedFile other(&def);
      other.SetFolder(folder);
      return c.write(other);
    });
    ASSERT_EQ(Wait(pid), 0) << c.what;
    std::vector<std::string> rest;
    while (file.Next()) rest.push_back(file.GetString(NAME));
    EXPECT_EQ(rest, c.rest) << c.what;
  }
}

TEST_F(FileTest, SecondProcessWritesMidScanAreSeen) { SecondProcessWritesMidScan(file_, def_, dir_.path()); }

TEST_F(CipherTest, SecondProcessWritesMidScanAreSeen) {
  ASSERT_TRUE(file_.Create());
  SecondProcessWritesMidScan(file_, def_, dir_.path());
}

// An end test answered from the read-ahead still sees another process's
// deletes; so does a skip back.
TEST_F(FileTest, EndTestsAndSkipsSeeAnotherProcessesDeletes) {
  for (const char* name : {"a", "b", "c", "d"}) AddRecord(name);
  file_.Set(BY_NAME);
  ASSERT_TRUE(file_.Next());
  ASSERT_TRUE(file_.Next());
  // Asking both end tests before the child writes gives them answers that the deletes then make
  // wrong.
  ASSERT_FALSE(file_.Eof());
  ASSERT_FALSE(file_.Bof());
  pid_t pid = Child([&] {
    rt::KeyedFile other(&def_);
    other.SetFolder(dir_.path());
    // Only b at position 2 survives, the record the scan stands on.
    return other.Get(1) && other.Delete() && other.Get(3) && other.Delete() && other.Get(4) &&
           other.Delete();
  });
  ASSERT_EQ(Wait(pid), 0);
  EXPECT_TRUE(file_.Eof());
  EXPECT_TRUE(file_.Bof());
  // With a gone, the step back finds nothing and leaves the scan at the start of the key, so the
  // next read is b again.
  file_.Skip(-1);
  ASSERT_TRUE(file_.Next());
  EXPECT_EQ(file_.Pointer(), 2);
}

// A writer killed in the middle of its loop leaves a consistent file holding
// every write it was told had succeeded.
void KilledWriterLosesNothingAcknowledged(const rt::FileDef& def, const std::string& folder) {
  int pipe_fd[2];
  ASSERT_EQ(pipe(pipe_fd), 0);
  pid_t pid = Child([&] {
    close(pipe_fd[0]);
    rt::KeyedFile w(&def);
    w.SetFolder(folder);
    // The loop has no end of its own: the child stops on a failure or when it is killed.
    for (int i = 1;; ++i) {
      w.Clear();
      w.SetString(NAME, "rec" + std::to_string(i));
      w.SetNumber(NUM, i);
      if (!w.Add()) return false;
      int64_t pos = w.Pointer();
      // Every third add also rewrites the record before it, for example record 2 gets amount 3, so
      // the kill can land in a rewrite as well as in an add.
      if (i % 3 == 0 && w.Get(pos - 1)) {
        w.SetNumber(AMT, i);
        if (!w.Put()) return false;
      }
      // Sent only after the writes returned true. Eight bytes are within what a pipe takes
      // atomically, so a position arrives whole or not at all.
      if (write(pipe_fd[1], &pos, sizeof pos) != sizeof pos) return false;
    }
  });
  // While this process held a write end, the draining read below would never see end of file and
  // would hang.
  close(pipe_fd[1]);
  std::set<int64_t> acked;
  int64_t pos;
  while (acked.size() < 40 && read(pipe_fd[0], &pos, sizeof pos) == sizeof pos) acked.insert(pos);
  // SIGKILL can't be caught, so no destructor or handler gets to tidy the file.
  kill(pid, SIGKILL);
  Wait(pid);
  while (read(pipe_fd[0], &pos, sizeof pos) == sizeof pos) acked.insert(pos);
  close(pipe_fd[0]);
  rt::KeyedFile f(&def);
  f.SetFolder(folder);
  ASSERT_TRUE(f.Open()) << f.error_text();
  for (int64_t p : acked) {
    ASSERT_TRUE(f.Get(p)) << p;
    // Name and number were written together, so a half-written record would show as a mismatch.
    EXPECT_EQ(f.GetString(NAME), "rec" + std::to_string(f.GetNumber(NUM))) << p;
  }
  // Every key agrees with the records.
  int64_t in_key = 0;
  f.Set(BY_NUM);
  while (f.Next()) ++in_key;
  EXPECT_EQ(in_key, f.Records());
  // Not an exact match: the child may die after an add succeeded but before it reported the
  // position.
  EXPECT_GE(f.Records(), static_cast<int64_t>(acked.size()));
}

TEST_F(FileTest, KilledWriterLosesNothingAcknowledged) {
  // Closed before the fork, so the child inherits no open connection.
  file_.Close();
  KilledWriterLosesNothingAcknowledged(def_, dir_.path());
}

TEST_F(CipherTest, KilledWriterLosesNothingAcknowledged) {
  ASSERT_TRUE(file_.Create());
  file_.Close();
  KilledWriterLosesNothingAcknowledged(def_, dir_.path());
}

}  // namespace
