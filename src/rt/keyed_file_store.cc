// Storage of a data file: a SQLite database in place, or, for an enciphered
// file, an in-memory database written whole, enciphered, by temp-and-rename.
#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <cstring>
#include <vector>

#include "rt/keyed_file_fault.h"
#include "rt/keyed_file_impl.h"
#include "rt/settings.h"

namespace rt {

namespace {
uint64_t g_opslimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
size_t g_memlimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
}  // namespace

void SetPasswordHashCost(uint64_t opslimit, size_t memlimit) {
  g_opslimit = opslimit;
  g_memlimit = memlimit;
}

namespace kf {

namespace {

// Enciphered file: magic, opslimit, memlimit, salt, nonce, a key check (a
// keyed hash of a fixed text, telling a wrong password from damage) and a
// hash of the header before it, then the authenticated cipher text of the
// serialized database (header as data). Files of the first version lack
// the two hashes and are still read.
constexpr char kMagic[8] = {'V', 'E', 'L', 'M', 'E', 'N', 'C', '2'};
constexpr char kMagicV1[8] = {'V', 'E', 'L', 'M', 'E', 'N', 'C', '1'};
constexpr size_t kSaltAt = 24, kNonceAt = kSaltAt + crypto_pwhash_SALTBYTES;
constexpr size_t kHeaderSizeV1 = kNonceAt + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kCheckAt = kHeaderSizeV1, kCheckSize = 16;
constexpr size_t kSumAt = kCheckAt + kCheckSize;
constexpr size_t kHeaderSize = kSumAt + kCheckSize;
constexpr char kKeyCheckText[] = "VELM key check";
// Far larger than a control file grows; a bigger one is not read.
constexpr size_t kMaxEncipheredBytes = 64u << 20;
constexpr char kSqliteMagic[] = "SQLite format 3";

uint64_t GetU64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

void PutU64(uint64_t v, uint8_t* p) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

int ErrnoError(int e) {
  switch (e) {
    case ENOENT: return kErrFileNotFound;
    case EACCES: case EPERM: case EROFS: return kErrAccessDenied;
    case EMFILE: case ENFILE: return kErrTooManyFiles;
    case ENOSPC: case EDQUOT: return kErrDiskFull;
    default: return kErrDataFile;
  }
}

// The whole of a regular file of at most kMaxEncipheredBytes, opened without
// blocking: a FIFO or device is refused, never waited on or read for ever.
int ReadWhole(const std::string& path, std::vector<uint8_t>* out, std::string* detail) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return ErrnoError(errno);
  struct stat st;
  int err = kErrNone;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *detail = "not a regular file";
    err = kErrInvalidFile;
  } else if (static_cast<size_t>(st.st_size) > kMaxEncipheredBytes) {
    *detail = "too large";
    err = kErrInvalidFile;
  }
  out->assign(err ? 0 : static_cast<size_t>(st.st_size), 0);
  size_t got = 0;
  while (!err && got < out->size()) {
    ssize_t n = read(fd, out->data() + got, out->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *detail = std::strerror(errno);
      err = ErrnoError(errno);
    }
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  out->resize(got);
  close(fd);
  return err;
}

bool WriteAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= w;
  }
  return true;
}

std::string Folder(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// The one temporary file beside `path` that its saves are written to.
std::string TempName(const std::string& path) { return path + ".tmp"; }

// Opens the temporary file and holds its lock: a second process saving the
// same file waits here. The name is opened afresh when the file locked was
// moved into place meanwhile. -1 with errno set on failure.
int LockedTemp(const std::string& tmp) {
  for (;;) {
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat held, named;
    if (flock(fd, LOCK_EX) != 0 || fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      int e = S_ISREG(held.st_mode) ? errno : EINVAL;
      close(fd);
      return errno = e, -1;
    }
    if (stat(tmp.c_str(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino) return fd;
    close(fd);  // moved into place or removed meanwhile: the name again
  }
}

// Writes `bytes` to the temporary file beside `path`, syncs it and moves it
// into place; with `exclusive`, never over an existing file.
int ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes, bool exclusive,
                std::string* detail) {
  const std::string tmp = TempName(path);
  int fd = LockedTemp(tmp);
  if (fd < 0) {
    *detail = std::strerror(errno);
    return ErrnoError(errno);
  }
  bool ok = ftruncate(fd, 0) == 0 && WriteAll(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
  if (ok) ok = exclusive ? link(tmp.c_str(), path.c_str()) == 0 : rename(tmp.c_str(), path.c_str()) == 0;
  int e = errno;
  if (!ok || exclusive) unlink(tmp.c_str());
  close(fd);
  if (!ok) {
    *detail = std::strerror(e);
    return e == EEXIST ? kErrFileExists : ErrnoError(e);
  }
  int dir = open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return kErrNone;
}

// A temporary file a killed save left behind goes; one whose save is still
// running (its lock held) stays.
void RemoveLeftover(const std::string& path) {
  const std::string tmp = TempName(path);
  int fd = open(tmp.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held, named;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 && stat(tmp.c_str(), &named) == 0 &&
      held.st_ino == named.st_ino && held.st_dev == named.st_dev)
    unlink(tmp.c_str());
  close(fd);
}

// 16 bytes of BLAKE2b over `data`, keyed when `key` is given.
void Hash16(const uint8_t* data, size_t size, const uint8_t* key, uint8_t* out) {
  crypto_generichash(out, kCheckSize, data, size, key, key ? 32 : 0);
}

void KeyCheck(const uint8_t* key, uint8_t* out) {
  Hash16(reinterpret_cast<const uint8_t*>(kKeyCheckText), sizeof kKeyCheckText - 1, key, out);
}

// Whether the hash at `at` matches the one computed into `computed`.
bool Matches(const uint8_t* computed, const uint8_t* at) { return sodium_memcmp(computed, at, kCheckSize) == 0; }

void Configure(sqlite3* db, const FileDef& def) {
  RegisterSums(db, def);
  sqlite3_busy_timeout(db, 5000);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_extended_result_codes(db, 1);
}

}  // namespace

int Store::Open(const std::string& path, const FileDef& def, bool create, std::string* detail) {
  Close();
  path_ = path;
  def_ = &def;
  enciphered_ = !def.owner_password_setting.empty();
  struct stat st;
  bool exists = stat(path.c_str(), &st) == 0;
  if (create && exists) return kErrFileExists;
  if (!create && !exists) return errno == ENOENT ? kErrFileNotFound : ErrnoError(errno);
  if (exists && !S_ISREG(st.st_mode)) {
    *detail = "not a regular file";
    return kErrInvalidFile;
  }
  if (!enciphered_) return OpenPlain(create, detail);
  RemoveLeftover(path);
  if (!create) return LoadEnciphered(detail);
  key_params_.clear();
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK) return kErrDataFile;
  Configure(db_, *def_);
  return kErrNone;
}

int Store::OpenPlain(bool create, std::string* detail) {
  if (create) {
    int fd = open(path_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) return errno == EEXIST ? kErrFileExists : ErrnoError(errno);
    close(fd);
  } else {
    std::vector<uint8_t> head(16);
    int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return ErrnoError(errno);
    ssize_t n = read(fd, head.data(), head.size());
    close(fd);
    if (n != 16 || std::memcmp(head.data(), kSqliteMagic, 16) != 0) {
      *detail = "not a data file";
      return kErrInvalidFile;
    }
  }
  // A connection belongs to one file object, used by one thread: no mutex
  // around each column read.
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    *detail = sqlite3_errmsg(db_);
    Close();
    return ErrorFromSqlite(rc);
  }
  Configure(db_, *def_);
  fd_ = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  ++generation_;
  Remember();
  return kErrNone;
}

uint64_t Store::Version() const {
  uint8_t c[4] = {};
  if (fd_ >= 0 && pread(fd_, c, 4, 24) != 4) return kNoVersion;
  return generation_ << 32 | (uint32_t{c[0]} << 24 | c[1] << 16 | c[2] << 8 | c[3]);
}

namespace {

// Commits by this process through any file object: a check of the file a
// moment ago does not cover them.
uint64_t g_local_commits = 0;

int64_t MonotonicNs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

}  // namespace

// A clear file's change counter moves with every commit by any process; an
// enciphered file is replaced whole, so its identity, time and size tell.
// Reading them costs a system call, so a check that found the file standing
// holds for kTrustNs unless this process committed since: a scan streaming
// records pays one check per tenth of a millisecond, not one per record,
// while no key a person types comes that fast.
bool Store::Stands(uint64_t version) const {
  constexpr int64_t kTrustNs = 100000;
  const int64_t now = MonotonicNs();
  if (version == trusted_version_ && g_local_commits == trusted_commits_ && now - trusted_at_ < kTrustNs)
    return true;
  if (enciphered_ && Changed()) return false;
  const uint64_t current = Version();
  if (current == kNoVersion || current != version) return false;
  trusted_version_ = version;
  trusted_commits_ = g_local_commits;
  trusted_at_ = now;
  return true;
}

int Store::DeriveKey(const uint8_t* header, std::string* detail) {
  std::string params(reinterpret_cast<const char*>(header) + 8, kNonceAt - 8);
  if (params == key_params_) return kErrNone;
  std::string password = Setting(def_->owner_password_setting, "");
  if (password.empty()) return kErrNoPassword;
  for (char& c : password) c = (c >= 'a' && c <= 'z') ? c - 32 : c;
  uint64_t ops = GetU64(header + 8), mem = GetU64(header + 16);
  if (ops < crypto_pwhash_OPSLIMIT_MIN || ops > crypto_pwhash_OPSLIMIT_SENSITIVE ||
      mem < crypto_pwhash_MEMLIMIT_MIN || mem > crypto_pwhash_MEMLIMIT_SENSITIVE) {
    *detail = "bad header";
    return kErrInvalidFile;
  }
  int rc = crypto_pwhash(key_.data(), key_.size(), password.data(), password.size(),
                         header + kSaltAt, ops, mem, crypto_pwhash_ALG_ARGON2ID13);
  sodium_memzero(password.data(), password.size());
  if (rc != 0) return kErrDataFile;
  key_params_ = params;
  return kErrNone;
}

int Store::LoadEnciphered(std::string* detail) {
  FinalizeAll();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  std::vector<uint8_t> file;
  int err = ReadWhole(path_, &file, detail);
  if (err) return err;
  const bool v1 = file.size() >= sizeof kMagicV1 && std::memcmp(file.data(), kMagicV1, sizeof kMagicV1) == 0;
  if (!v1 && (file.size() < sizeof kMagic || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0)) {
    *detail = "not an enciphered data file";
    return kErrInvalidFile;
  }
  const size_t header = v1 ? kHeaderSizeV1 : kHeaderSize;
  const size_t overhead = header + crypto_aead_xchacha20poly1305_ietf_ABYTES;
  uint8_t check[kCheckSize];
  if (file.size() < overhead) {
    *detail = "damaged: cut short";
    return kErrInvalidFile;
  }
  if (!v1) Hash16(file.data(), kSumAt, nullptr, check);
  if (!v1 && !Matches(check, file.data() + kSumAt)) {
    *detail = "damaged header";
    return kErrInvalidFile;
  }
  if ((err = DeriveKey(file.data(), detail))) return err;
  if (!v1) KeyCheck(key_.data(), check);
  if (!v1 && !Matches(check, file.data() + kCheckAt)) return kErrBadPassword;
  size_t size = file.size() - overhead;
  auto* plain = static_cast<uint8_t*>(sqlite3_malloc64(size ? size : 1));
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain, nullptr, nullptr, file.data() + header,
                                                 file.size() - header, file.data(), header,
                                                 file.data() + kNonceAt, key_.data()) != 0) {
    sqlite3_free(plain);
    // The key is right (its check matched): the records themselves are damaged.
    if (v1) return kErrBadPassword;
    *detail = "damaged records";
    return kErrInvalidFile;
  }
  sqlite3_open(":memory:", &db_);
  Configure(db_, *def_);
  int rc = sqlite3_deserialize(db_, "main", plain, size, size,
                               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
  if (rc != SQLITE_OK) return ErrorFromSqlite(rc);
  ++generation_;
  Remember();
  return kErrNone;
}

int Store::Persist(std::string* detail) {
  ++g_local_commits;
  if (!enciphered_) return kErrNone;
  std::vector<uint8_t> out(kHeaderSize);
  bool fresh = key_params_.empty();
  std::memcpy(out.data(), kMagic, sizeof kMagic);
  if (fresh) {
    PutU64(g_opslimit, out.data() + 8);
    PutU64(g_memlimit, out.data() + 16);
    randombytes_buf(out.data() + kSaltAt, crypto_pwhash_SALTBYTES);
    if (int err = DeriveKey(out.data(), detail)) return err;
  } else {
    std::memcpy(out.data() + 8, key_params_.data(), key_params_.size());
  }
  randombytes_buf(out.data() + kNonceAt, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
  KeyCheck(key_.data(), out.data() + kCheckAt);
  Hash16(out.data(), kSumAt, nullptr, out.data() + kSumAt);
  sqlite3_int64 size = 0;
  unsigned char* plain = sqlite3_serialize(db_, "main", &size, 0);
  if (!plain) return kErrDataFile;
  out.resize(kHeaderSize + size + crypto_aead_xchacha20poly1305_ietf_ABYTES);
  crypto_aead_xchacha20poly1305_ietf_encrypt(out.data() + kHeaderSize, nullptr, plain, size,
                                             out.data(), kHeaderSize, nullptr,
                                             out.data() + kNonceAt, key_.data());
  sodium_memzero(plain, size);
  sqlite3_free(plain);
  int err = FileFault(def_->dos_name, FileOp::kSave);
  if (!err) err = ReplaceFile(path_, out, fresh, detail);
  ++generation_;
  if (err == kErrNone) {
    Remember();
  } else if (!fresh) {
    // Back to what the disk holds; when that cannot be read either, the
    // store closes rather than keep the change that was not saved.
    std::string why;
    if (int reload = LoadEnciphered(&why)) {
      Close();
      if (!detail->empty()) *detail += "; ";
      *detail += "reloading: " + std::string(FileErrorText(reload)) + (why.empty() ? "" : " (" + why + ")");
    }
  }
  return err;
}

bool Store::Changed() const {
  struct stat st;
  if (stat(path_.c_str(), &st) != 0) return true;
  if (st.st_dev != dev_ || st.st_ino != ino_) return true;
  int64_t mtime = int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
  return enciphered_ && (mtime != mtime_ns_ || st.st_size != size_);
}

void Store::Remember() {
  struct stat st;
  if (stat(path_.c_str(), &st) != 0) return;
  dev_ = st.st_dev;
  ino_ = st.st_ino;
  mtime_ns_ = int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
  size_ = st.st_size;
}

int Store::Revalidate(std::string* detail, bool* reloaded) {
  *reloaded = false;
  if (!Changed()) return kErrNone;
  *reloaded = true;
  if (access(path_.c_str(), F_OK) != 0) {
    Close();
    return kErrFileNotFound;
  }
  if (enciphered_) return LoadEnciphered(detail);
  Close();
  return OpenPlain(false, detail);
}

sqlite3_stmt* Store::Prepare(const std::string& sql, int* rc) {
  auto it = stmts_.find(sql);
  if (it != stmts_.end()) {
    sqlite3_reset(it->second);
    *rc = SQLITE_OK;
    return it->second;
  }
  sqlite3_stmt* st = nullptr;
  *rc = sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
  if (*rc != SQLITE_OK) return nullptr;
  stmts_.emplace(sql, st);
  return st;
}

void Store::FinalizeAll() {
  for (auto& [sql, st] : stmts_) sqlite3_finalize(st);
  stmts_.clear();
}

void Store::Close() {
  FinalizeAll();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  ++generation_;
  dev_ = 0;
  ino_ = 0;
  sodium_memzero(key_.data(), key_.size());
  key_params_.clear();
}

}  // namespace kf
}  // namespace rt
