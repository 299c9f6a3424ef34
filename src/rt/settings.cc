#include "rt/settings.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace rt {

namespace {

using Check = bool (*)(std::string_view);

bool Printable(std::string_view v) {
  for (unsigned char c : v)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}
bool Password(std::string_view v) { return !v.empty() && v.size() <= 64 && Printable(v); }
bool Hash(std::string_view v) { return v.starts_with("$argon2id$") && v.size() < crypto_pwhash_STRBYTES; }
bool Upto20(std::string_view v) { return v.size() <= 20 && Printable(v); }
bool Upto2(std::string_view v) { return v.size() <= 2 && Printable(v); }
bool Command(std::string_view v) { return !v.empty() && Printable(v); }
bool DevicePath(std::string_view v) { return v.starts_with("/") && Printable(v); }

struct Known {
  std::string_view name;
  Check check;
};

constexpr Known kKnown[] = {
    {"OWNER_PASSWORD", Password}, {"ACCESS_HASH", Hash},     {"DEFAULT_CITY", Upto20},
    {"DEFAULT_STATE", Upto2},     {"VELM_PRINTER", Command}, {"VELM_VIEWER", Command},
    {"VELM_COM1", DevicePath},    {"VELM_COM2", DevicePath}, {"VELM_COM3", DevicePath},
    {"VELM_COM4", DevicePath},
};

const Known* Find(std::string_view name) {
  for (const Known& k : kKnown)
    if (k.name == name) return &k;
  return nullptr;
}

struct State {
  bool loaded = false;
  std::map<std::string, std::string, std::less<>> values;
  std::string error;
};

State& TheState() {
  static State s;
  return s;
}

bool Parse(std::string_view text, std::map<std::string, std::string, std::less<>>* out,
           std::string* err) {
  int line_no = 0;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    std::string where = "settings line " + std::to_string(line_no);
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      *err = where + ": expected NAME=VALUE";
      return false;
    }
    std::string_view name = line.substr(0, eq), value = line.substr(eq + 1);
    const Known* k = Find(name);
    if (!k) {
      *err = where + ": unknown setting " + std::string(name.substr(0, 40));
      return false;
    }
    if (!k->check(value)) {
      *err = where + ": bad value for " + std::string(name);
      return false;
    }
    (*out)[std::string(name)] = value;
  }
  return true;
}

void Load(State* s) {
  s->loaded = true;
  std::string path = SettingsPath();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    s->error = "cannot read the settings file " + path;
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (!Parse(text.str(), &s->values, &s->error)) {
    s->values.clear();
    s->error = path + ": " + s->error;
  }
}

}  // namespace

std::string SettingsPath() {
  if (const char* p = std::getenv("VELM_CONFIG"); p && *p) return p;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/velm/velm.conf";
}

bool ParseSettings(std::string_view text, std::string* err) {
  std::map<std::string, std::string, std::less<>> values;
  return Parse(text, &values, err);
}

std::string Setting(std::string_view name, std::string_view fallback) {
  State& s = TheState();
  if (name.starts_with("VELM_")) {
    const char* env = std::getenv(std::string(name).c_str());
    const Known* k = Find(name);
    if (env && *env && k && k->check(env)) return env;
  }
  if (!s.loaded) Load(&s);
  auto it = s.values.find(name);
  return it == s.values.end() ? std::string(fallback) : it->second;
}

const std::string& SettingsError() {
  State& s = TheState();
  if (!s.loaded) Load(&s);
  return s.error;
}

bool SettingHashMatches(std::string_view name, std::string_view typed) {
  std::string hash = Setting(name, "");
  if (hash.empty() || sodium_init() < 0) return false;
  return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

void ReloadSettings() { TheState() = State(); }

bool WriteSettingsFile(const std::string& path, std::string_view text, std::string* err) {
  size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    std::string dir = path.substr(0, slash);
    for (size_t i = 1; i <= dir.size(); ++i)
      if (i == dir.size() || dir[i] == '/') mkdir(dir.substr(0, i).c_str(), 0700);
  }
  int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    *err = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ok = fsync(fd) == 0 && ok;
  close(fd);
  if (!ok) *err = "cannot write " + path;
  return ok;
}

}  // namespace rt
