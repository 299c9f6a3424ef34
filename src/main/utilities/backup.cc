#include "main/utilities/backup.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "rt/alert.h"
#include "rt/beep.h"
#include "rt/display.h"
#include "rt/field_pause.h"
#include "rt/idle.h"
#include "rt/keyboard.h"
#include "rt/picture.h"
#include "rt/process.h"

namespace velm {
namespace {

using rt::Attr;

constexpr uint8_t kBoxAttr = Attr(rt::kLightGrey, rt::kBlack);
constexpr uint8_t kBlinkAttr = Attr(rt::kLightGrey + 16, rt::kBlack);
constexpr uint8_t kLineAttr = Attr(rt::kBlack, rt::kLightGrey);
constexpr const char* kArchive = "VELMS.ZIP";
// Every file of the five data files, matched without regard to case.
constexpr const char* kPatterns[] = {"VELMS.*", "INVOICE.*", "CONTACT.*", "NOTE*.*", "VELM_CTL.*"};
constexpr const char* kCommandText = "zip -q VELMS.ZIP VELMS.* INVOICE.* CONTACT.* NOTE*.* VELM_CTL.*";

struct Counted {
  int row;
  const char* text;
  rt::KeyedFile* file;
};
const Counted kCounted[] = {{8, "Velm.dat      Inventory", &data::VELMS},
                            {10, "Invoice.dat   Invoices", &data::INVOICE},
                            {12, "Contact.dat   Contacts/Clients", &data::CONTACT},
                            {14, "Notes.dat     Notes", &data::NOTES}};
rt::KeyedFile* const kPacked[] = {&data::VELMS, &data::INVOICE, &data::CONTACT, &data::NOTES,
                                  &data::VELM_CTL};

// What went wrong: a line naming the step or file, and its reason.
struct Failure {
  std::string headline, reason;
};

void Paint() {
  rt::SetAttr(kBoxAttr);
  rt::BlankArea(4, 19, 18, 60);
  rt::DrawFrame(4, 19, 18, 60, rt::Frame::kDouble, kBoxAttr);
  rt::Show(5, 30, "Backing up Data files", kBoxAttr);
  rt::Show(6, 20, std::string(40, '\xC4'), kBoxAttr);
  const rt::Picture& count = rt::FixedPicture("####,###");
  for (const Counted& c : kCounted) {
    rt::Show(c.row, 21, c.text, kBoxAttr);
    rt::Show(c.row, 51, rt::FormatNumber(count, c.file->Records(), 0), kBoxAttr);
  }
  rt::Show(24, 1, std::string(rt::kScreenCols, ' '), kLineAttr);
  rt::Show(24, 3, "Files will be packed, compressed & stored in VELMS.ZIP -- PKZIP needed",
           kLineAttr);
}

// Enter or Ctrl+Enter: true; Esc or Ctrl+Esc: false. Up changes nothing;
// the pause field beeps at any other key.
bool Proceed() {
  rt::PauseField pause(17, 23, "Enter = Proceed       Esc = Cancel", kBlinkAttr);
  rt::AlertClear();
  rt::Alert(rt::kCtrlEnter);
  rt::Alert(rt::kCtrlEsc);
  for (;;) {
    const rt::Ending end = pause.Run();
    if (end.kind == rt::Ending::kForward || end.key == rt::kCtrlEnter) return true;
    if (end.key != rt::kUp) return false;
  }
}

bool Step(const char* headline, rt::KeyedFile* file, bool (rt::KeyedFile::*op)(), Failure* f) {
  if ((file->*op)()) return true;
  *f = {std::string(headline) + std::string(file->name()), file->error_text()};
  return false;
}

// A damaged file is named before anything is packed or archived.
bool CheckAndPack(Failure* f) {
  for (rt::KeyedFile* file : kPacked)
    if (!Step("Backup FAILED: damaged ", file, &rt::KeyedFile::Check, f)) return false;
  rt::Show(6, 30, "  Packing Data Files", kBoxAttr);
  for (rt::KeyedFile* file : kPacked)
    if (!Step("Backup FAILED: packing ", file, &rt::KeyedFile::Pack, f)) return false;
  return true;
}

// The regular files of the current folder that the patterns name, the
// archive aside, in name order.
std::vector<std::string> Members() {
  std::vector<std::string> names;
  DIR* dir = opendir(".");
  for (dirent* e; dir && (e = readdir(dir));) {
    const char* name = e->d_name;
    struct stat st;
    if (name[0] == '.' || strcasecmp(name, kArchive) == 0) continue;
    if (std::none_of(std::begin(kPatterns), std::end(kPatterns),
                     [name](const char* p) { return fnmatch(p, name, FNM_CASEFOLD) == 0; }))
      continue;
    if (stat(name, &st) == 0 && S_ISREG(st.st_mode)) names.emplace_back(name);
  }
  if (dir) closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// 0 when the file or folder reached the disk, else the error number.
int SyncPath(const std::string& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC);
  const int err = fd < 0 || fsync(fd) != 0 ? errno : 0;
  if (fd >= 0) close(fd);
  return err;
}

// Runs the archiver on `members` into `made`; its exit status must be 0.
bool RunArchiver(const std::string& made, const std::vector<std::string>& members, Failure* f) {
  rt::ProcessSpec spec;
  spec.argv = {"zip", "-q", made};
  spec.argv.insert(spec.argv.end(), members.begin(), members.end());
  rt::ProcessResult result;
  std::string err;
  if (!rt::Runner().Run(spec, &result, &err)) {
    *f = {"Backup FAILED: zip cannot be run", err};
    return false;
  }
  if (result.status == 0) return true;
  *f = {"Backup FAILED: zip status " + std::to_string(result.status),
        rt::Utf8ToCp437(result.output.substr(0, result.output.find('\n')))};
  return false;
}

// A fresh archive in a folder of its own, moved over VELMS.ZIP only when
// the archiver succeeded and the archive is on disk.
bool Archive(Failure* f) {
  rt::Show(6, 30, "Compressing Data Files", kBoxAttr);
  char folder[] = ".velm-backup-XXXXXX";
  if (!mkdtemp(folder)) {
    *f = {"Backup FAILED: no room for the archive", std::strerror(errno)};
    return false;
  }
  const std::string made = std::string(folder) + "/" + kArchive;
  bool ok = RunArchiver(made, Members(), f);
  int err = ok ? SyncPath(made, O_RDONLY) : 0;
  if (ok && !err && rename(made.c_str(), kArchive) != 0) err = errno;
  if (err) {
    *f = {"Backup FAILED: VELMS.ZIP not replaced", std::strerror(err)};
    ok = false;
  }
  if (ok) SyncPath(".", O_RDONLY | O_DIRECTORY);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return ok;
}

void ShowOutcome(const Failure* failure) {
  rt::Beep();
  rt::Show(6, 20, std::string(40, '\xC4'), kBoxAttr);
  if (failure) {
    rt::Show(6, 20, rt::Center(failure->headline, 40), kBoxAttr);
    rt::Show(16, 21, rt::Fit(failure->reason, 38), kBoxAttr);
  } else {
    rt::Show(6, 31, "    Backup Complete  ", kBoxAttr);
  }
  rt::Show(17, 23, rt::Center("Press any key to return", 34), kBoxAttr);
  rt::Key key;
  rt::ReadKey(&key);
}

}  // namespace

void BACKUP() {
  rt::Window window({.attr = kBoxAttr, .opaque = false});
  rt::ShowCursor(false);
  RPT_TITLE = kCommandText;
  rt::SetIdleOff();
  Paint();
  if (!Proceed()) return;
  Failure failure;
  const bool ok = CheckAndPack(&failure) && Archive(&failure);
  ShowOutcome(ok ? nullptr : &failure);
}

}  // namespace velm
