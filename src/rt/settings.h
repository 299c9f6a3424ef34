// Settings outside the data files: the settings file ($VELM_CONFIG, default
// ~/.config/velm/velm.conf, KEY=VALUE lines, mode 0600), with the platform
// settings VELM_* taken from the environment first.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// The value of setting `name`: for VELM_* names the environment when it sets
// it, else the settings file, else `fallback`. The file is read once, on the
// first call. A file that cannot be read or checked gives the fallbacks and
// its faults in SettingsError(), one line each naming the file (and the
// line and reason): a missing file, one that is no regular file, that group
// or others may read or write, that is too large, and each bad line.
std::string Setting(std::string_view name, std::string_view fallback);
const std::string& SettingsError();

// True when `typed` matches the Argon2id hash held in setting `name`.
bool SettingHashMatches(std::string_view name, std::string_view typed);

// Where the settings file lives.
std::string SettingsPath();

// Parses settings text (a leading byte-order mark skipped). False with one
// line of `*err` per fault, naming its line and reason (never its value):
// malformed, unknown, a bad value, or a name given twice.
bool ParseSettings(std::string_view text, std::string* err);

// Forgets what was read, so the next Setting() reads the file again.
void ReloadSettings();

// Writes a new settings file at `path` with mode 0600 (its folder 0700),
// never over an existing file.
bool WriteSettingsFile(const std::string& path, std::string_view text, std::string* err);

}  // namespace rt
