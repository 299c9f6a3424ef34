/*
 * Answers lookups of named settings from a process-wide state that is filled from the settings
 * file on first use. Loading finds the path, checks and reads the file, then parses it line by
 * line against one table of known names and their checks. The result is all or nothing: a single
 * bad line drops the file's values and leaves only the error text. That outcome, good or bad,
 * stays until a reload resets the state.
 */
#include "rt/settings.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

namespace rt {

namespace {

// A check gives nullptr for a good value, else what is wrong with it.
using Check = const char* (*)(std::string_view);

// Bytes are taken as unsigned, so those from 0x80 up pass instead of comparing as negative and
// being refused.
const char* Printable(std::string_view v) {
  for (unsigned char c : v) {
    if (c == '\t') return "holds a tab";
    if (c < 0x20 || c == 0x7F) return "holds a control character";
  }
  return nullptr;
}
const char* Password(std::string_view v) {
  if (v.empty()) return "is empty";
  return v.size() > 64 ? "is longer than 64 characters" : Printable(v);
}
// crypto_pwhash_STRBYTES counts the closing NUL, so the text itself must be shorter. What follows
// the prefix is not examined here.
const char* Hash(std::string_view v) {
  if (!v.starts_with("$argon2id$")) return "is no Argon2id hash";
  return v.size() < crypto_pwhash_STRBYTES ? nullptr : "is too long";
}
const char* Upto20(std::string_view v) { return v.size() > 20 ? "is longer than 20 characters" : Printable(v); }
const char* Upto2(std::string_view v) { return v.size() > 2 ? "is longer than 2 characters" : Printable(v); }
const char* Command(std::string_view v) { return v.empty() ? "is empty" : Printable(v); }
const char* DevicePath(std::string_view v) { return v.starts_with("/") ? Printable(v) : "is no absolute path"; }

struct Known {
  std::string_view name;
  Check check;
};

// A name needs a row here to be accepted in the file or taken from the environment. The length
// limits count bytes, and Upto20 and Upto2 let an empty value through.
constexpr Known kKnown[] = {
    {"OWNER_PASSWORD", Password}, {"ACCESS_HASH", Hash},     {"DEFAULT_CITY", Upto20},
    {"DEFAULT_STATE", Upto2},     {"VELM_PRINTER", Command}, {"VELM_VIEWER", Command},
    {"VELM_COM1", DevicePath},    {"VELM_COM2", DevicePath}, {"VELM_COM3", DevicePath},
    {"VELM_COM4", DevicePath},
};

// Longer than any settings file needs; a bigger one is not read.
constexpr size_t kMaxSettingsBytes = 64 * 1024;

const Known* Find(std::string_view name) {
  for (const Known& k : kKnown)
    if (k.name == name) return &k;
  return nullptr;
}

using Values = std::map<std::string, std::string, std::less<>>;

// `loaded` means a load was tried, not that it worked, so a failed one is not repeated at every
// lookup.
struct State {
  bool loaded = false;
  Values values;
  std::string error;
};

State& TheState() {
  static State s;
  return s;
}

// One line: false with `*err` saying why it is refused (never its value).
bool ParseLine(std::string_view line, const std::map<std::string, int, std::less<>>& seen, Values* out,
               std::string* err) {
  // The first '=' splits the line, so a value may hold more of them, as "$argon2id$v=19$..." does.
  // Blanks are not trimmed: "DEFAULT_CITY =X" has the unknown name "DEFAULT_CITY ".
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return *err = "expected NAME=VALUE", false;
  std::string_view name = line.substr(0, eq), value = line.substr(eq + 1);
  const Known* k = Find(name);
  if (!k) {
    *err = "unknown setting " + std::string(name.substr(0, 40));
    // A name with control characters is described instead of quoted, which keeps them out of the
    // message.
    if (const char* bad = Printable(name.substr(0, 40))) *err = std::string("unknown setting, its name ") + bad;
    return false;
  }
  // Checked before the value, so a repeated name is reported as such even when its second value is
  // bad too.
  if (auto it = seen.find(name); it != seen.end())
    return *err = std::string(name) + " given twice (first on line " + std::to_string(it->second) + ")", false;
  if (const char* why = k->check(value)) return *err = "bad value for " + std::string(name) + ": " + why, false;
  (*out)[std::string(name)] = value;
  return true;
}

// Every line is checked; each fault is one "settings line N: reason" line
// of `*err`. A byte-order mark at the start is skipped.
bool Parse(std::string_view text, Values* out, std::string* err) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::map<std::string, int, std::less<>> seen;
  err->clear();
  int line_no = 0;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // A final newline leaves `text` empty and ends the loop: "A=1\n" is one line, not two.
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    std::string why;
    if (!ParseLine(line, seen, out, &why))
      *err += (err->empty() ? "" : "\n") + ("settings line " + std::to_string(line_no) + ": " + why);
    // A refused line counts as well, so a later repeat still names the first one. Without '=' the
    // whole line is taken as the name.
    std::string_view name = line.substr(0, line.find('='));
    if (Find(name)) seen.emplace(std::string(name), line_no);  // the first line stays
  }
  return err->empty();
}

// The settings file's text: a private regular file of bounded size, opened
// without blocking (a FIFO or device is refused, never waited on).
bool ReadSettingsFile(const std::string& path, std::string* text, std::string* err) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *err = "cannot read the settings file " + path + ": " + std::strerror(errno) +
           (errno == ENOENT ? " (velm-setup makes one)" : "");
    return false;
  }
  struct stat st;
  // The checks ask the open descriptor, not the path, so they describe the very file that is read
  // even if the path is replaced meanwhile.
  bool ok = fstat(fd, &st) == 0;
  if (!ok) {
    *err = path + ": " + std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    *err = path + ": not a regular file";
    ok = false;
  } else if (st.st_mode & (S_IRWXG | S_IRWXO)) {
    *err = path + ": others may read or change it (it holds the owner password); run: chmod 600 " + path;
    ok = false;
  } else if (static_cast<size_t>(st.st_size) > kMaxSettingsBytes) {
    *err = path + ": larger than " + std::to_string(kMaxSettingsBytes) + " bytes";
    ok = false;
  }
  // After a failed check the size is 0, the loop is skipped and `text` ends up empty.
  text->assign(ok ? static_cast<size_t>(st.st_size) : 0, '\0');
  size_t got = 0;
  while (ok && got < text->size()) {
    ssize_t n = read(fd, text->data() + got, text->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  text->resize(got);
  close(fd);
  return ok;
}

void Load(State* s) {
  s->loaded = true;
  std::string path = SettingsPath(), text;
  if (!ReadSettingsFile(path, &text, &s->error)) return;
  if (!Parse(text, &s->values, &s->error)) {
    // Parse goes on storing good lines after a bad one, so the partial result must be dropped
    // here.
    s->values.clear();
    std::string listed;
    size_t at = 0;
    while (at < s->error.size()) {
      size_t nl = s->error.find('\n', at);
      // Puts the path before each fault, so two faults become two full lines. On the last one `nl`
      // is npos and substr stops at the end of the text.
      listed += (listed.empty() ? "" : "\n") + path + ": " + s->error.substr(at, nl - at);
      at = nl == std::string::npos ? s->error.size() : nl + 1;
    }
    s->error = listed;
  }
}

}  // namespace

// An empty variable counts as unset. With neither set the path is "./.config/velm/velm.conf".
std::string SettingsPath() {
  if (const char* p = std::getenv("VELM_CONFIG"); p && *p) return p;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/velm/velm.conf";
}

// Fills a map of its own, so the settings in use do not change.
bool ParseSettings(std::string_view text, std::string* err) {
  Values values;
  return Parse(text, &values, err);
}

std::string Setting(std::string_view name, std::string_view fallback) {
  State& s = TheState();
  if (name.starts_with("VELM_")) {
    const char* env = std::getenv(std::string(name).c_str());
    const Known* k = Find(name);
    // An environment value must pass the same check as one in the file; an empty or bad one is
    // passed over and the file decides.
    if (env && *env && k && !k->check(env)) return env;
  }
  if (!s.loaded) Load(&s);
  auto it = s.values.find(name);
  // An empty value in the file is still a value: "DEFAULT_CITY=" gives "", not the fallback.
  return it == s.values.end() ? std::string(fallback) : it->second;
}

// The reference points into the shared state, so ReloadSettings() changes the text behind it.
const std::string& SettingsError() {
  State& s = TheState();
  if (!s.loaded) Load(&s);
  return s.error;
}

bool SettingHashMatches(std::string_view name, std::string_view typed) {
  std::string hash = Setting(name, "");
  // A missing hash matches nothing, not even an empty entry. sodium_init() gives 1 when it has
  // already run, so only a negative result is a failure.
  if (hash.empty() || sodium_init() < 0) return false;
  return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

void ReloadSettings() { TheState() = State(); }

bool WriteSettingsFile(const std::string& path, std::string_view text, std::string* err) {
  size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    std::string dir = path.substr(0, slash);
    // Makes each parent in turn: "/a/b" gives "/a", then "/a/b". Results are ignored because
    // existing folders fail too; a folder that is really missing shows up in the open below.
    for (size_t i = 1; i <= dir.size(); ++i)
      if (i == dir.size() || dir[i] == '/') mkdir(dir.substr(0, i).c_str(), 0700);
  }
  int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    *err = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // fsync stands first so that it runs whatever `ok` holds, and an earlier failure is kept.
  ok = fsync(fd) == 0 && ok;
  close(fd);
  if (!ok) *err = "cannot write " + path;
  return ok;
}

}  // namespace rt
