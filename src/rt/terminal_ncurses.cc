// The real terminal: ncursesw draws the 80x25 buffer (CP437 as Unicode, PC
// colours on the terminal's 16), and key bytes are read from the input
// descriptor and decoded by KeyDecoder.
#include <fcntl.h>
#include <linux/kd.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <clocale>
#include <cstring>
#include <langinfo.h>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "rt/key_decoder.h"
#include "rt/terminal.h"

namespace rt {
namespace {

// Extended key reports: CSI-u (disambiguate) and xterm modifyOtherKeys 2.
constexpr char kKeyReportsOn[] = "\x1b[>1u\x1b[>4;2m";
constexpr char kKeyReportsOff[] = "\x1b[<u\x1b[>4;0m";

// terminfo's key strings worth adding to the decoder's own table.
struct TerminfoKey {
  const char* cap;
  Key key;
};
constexpr TerminfoKey kTerminfoKeys[] = {
    {"kcuu1", kUp}, {"kcud1", kDown}, {"kcub1", kLeft}, {"kcuf1", kRight},
    {"khome", kHome}, {"kend", kEnd}, {"kpp", kPgUp}, {"knp", kPgDn},
    {"kich1", kIns}, {"kdch1", kDel}, {"kbs", kBackspace},
    {"kf1", F(1)}, {"kf2", F(2)}, {"kf3", F(3)}, {"kf4", F(4)}, {"kf5", F(5)}, {"kf6", F(6)},
    {"kf7", F(7)}, {"kf8", F(8)}, {"kf9", F(9)}, {"kf10", F(10)}, {"kf11", F(11)}, {"kf12", F(12)},
};

// PC colour order (black, blue, green, cyan, red, ...) to curses' order.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED, COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

const char* Cap(const char* name) {
  char* s = tigetstr(name);
  return (s == nullptr || s == reinterpret_cast<char*>(-1)) ? nullptr : s;
}

// What a fatal signal or exit() needs to hand the terminal back; kept
// outside the object so the signal handler touches only plain data.
struct Restore {
  int in_fd = -1, out_fd = -1;
  termios saved{};
  char bytes[256] = {};
  size_t length = 0;
  volatile sig_atomic_t armed = 0;
};
Restore restore;
volatile sig_atomic_t resized = 0;

void RestoreNow() {
  if (!restore.armed) return;
  restore.armed = 0;
  ssize_t ignored = write(restore.out_fd, restore.bytes, restore.length);
  (void)ignored;
  tcsetattr(restore.in_fd, TCSAFLUSH, &restore.saved);
}

void OnFatalSignal(int sig) {
  RestoreNow();
  _exit(128 + sig);
}

// A crash or abort (an uncaught exception too) hands the terminal back,
// then ends as the signal would have, core dump included.
void OnCrash(int sig) {
  RestoreNow();
  signal(sig, SIG_DFL);
  raise(sig);
}
void OnResize(int) { resized = 1; }

void InstallHandlers() {
  static bool done = false;
  if (done) return;
  done = true;
  struct sigaction sa{};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = OnResize;  // no SA_RESTART: a key wait wakes to redraw
  sigaction(SIGWINCH, &sa, nullptr);
  sa.sa_handler = OnFatalSignal;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);
  sa.sa_handler = OnCrash;
  for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGQUIT}) sigaction(sig, &sa, nullptr);
  std::atexit(RestoreNow);
}

// ncursesw sends the glyphs in the locale's encoding, which must be UTF-8.
void UseUtf8() {
  auto utf8 = [] { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; };
  if (!utf8()) setlocale(LC_CTYPE, "");
  if (!utf8()) setlocale(LC_CTYPE, "C.UTF-8");
}

class NcursesTerminal : public Terminal {
 public:
  NcursesTerminal(int in_fd, int out_fd) : in_fd_(in_fd), out_fd_(out_fd) {}
  ~NcursesTerminal() override;

  bool Start(std::string* err) override;
  void Stop() override;
  void ClearForCommand() override;
  void Present(const ScreenBuffer& screen) override;
  void Invalidate() override;
  bool ReadKey(Key* key, int timeout_ms) override;
  void Bell() override;
  LockStates Locks() override;

 private:
  bool Open(std::string* err);
  void SetRawMode();
  void ArmRestore();
  void Send(std::string_view bytes);
  void InitColours();
  void DrawCell(int row, int col, Cell cell);
  void DrawCursor();
  bool LargeEnough();
  void ShowTooSmall();
  void TakeResize();
  void ReadBytes(int wait_ms);

  int in_fd_, out_fd_;
  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
  SCREEN* screen_ = nullptr;
  termios saved_{};
  bool started_ = false;
  bool colours16_ = false;
  bool key_reports_ = false;
  KeyDecoder decoder_;
  ScreenBuffer wanted_;  // the screen last presented
  ScreenBuffer drawn_;   // what the terminal shows, when drawn_valid_
  bool drawn_valid_ = false;
  bool too_small_shown_ = false;
};

NcursesTerminal::~NcursesTerminal() {
  Stop();
  if (screen_) delscreen(screen_);
  if (out_) fclose(out_);
  if (in_) fclose(in_);
}

// The first start: terminfo, ncurses' screen and the key table.
bool NcursesTerminal::Open(std::string* err) {
  if (tcgetattr(in_fd_, &saved_) != 0) {
    *err = "The input is not a terminal";
    return false;
  }
  UseUtf8();
  InstallHandlers();  // before newterm, so ncurses leaves SIGWINCH to us
  out_ = fdopen(dup(out_fd_), "w");
  in_ = fdopen(dup(in_fd_), "r");
  screen_ = (out_ && in_) ? newterm(nullptr, out_, in_) : nullptr;
  if (!screen_) {
    const char* term = std::getenv("TERM");
    *err = std::string("Cannot use the terminal type ") + (term ? term : "(unset)");
    return false;
  }
  set_term(screen_);
  typeahead(-1);  // pending keys must not cut a screen update short
  InitColours();
  for (const TerminfoKey& k : kTerminfoKeys) {
    if (const char* s = Cap(k.cap); s && s[0] == '\x1b') decoder_.AddSequence(s, k.key);
  }
  const char* term = std::getenv("TERM");
  key_reports_ = !(term && std::strncmp(term, "linux", 5) == 0);  // the console has none
  return true;
}

void NcursesTerminal::InitColours() {
  if (!has_colors()) return;
  start_color();
  colours16_ = COLORS >= 16 && COLOR_PAIRS >= 129;
  int fgs = colours16_ ? 16 : 8;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < fgs; ++fg) {
      init_pair(static_cast<short>(1 + fg + fgs * bg),
                static_cast<short>(kCursesColour[fg & 7] + (fg & 8)), kCursesColour[bg]);
    }
  }
}

bool NcursesTerminal::Start(std::string* err) {
  if (started_) return true;
  if (!screen_ && !Open(err)) return false;
  set_term(screen_);
  reset_prog_mode();
  noecho();
  nonl();
  raw();
  SetRawMode();
  curs_set(0);
  clearok(curscr, TRUE);
  refresh();  // into the alternate screen before the key reports go on
  if (key_reports_) Send(std::string(kKeyReportsOn) + "\x1b[m");
  started_ = true;
  ArmRestore();
  Invalidate();
  return true;
}

// No signals, flow control or CR translation: Ctrl+C, Ctrl+Q, Ctrl+S and
// Ctrl+J arrive as bytes.
void NcursesTerminal::SetRawMode() {
  termios t;
  if (tcgetattr(in_fd_, &t) != 0) return;
  t.c_iflag &= ~(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
  t.c_lflag &= ~(ISIG | ICANON | ECHO | IEXTEN);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  tcsetattr(in_fd_, TCSANOW, &t);
}

void NcursesTerminal::ArmRestore() {
  std::string bytes = key_reports_ ? kKeyReportsOff : "";
  for (const char* cap : {"Se", "sgr0", "cnorm", "rmcup"}) {
    if (const char* s = Cap(cap)) bytes += s;
  }
  restore.in_fd = in_fd_;
  restore.out_fd = out_fd_;
  restore.saved = saved_;
  restore.length = std::min(bytes.size(), sizeof restore.bytes);
  std::memcpy(restore.bytes, bytes.data(), restore.length);
  restore.armed = 1;
}

void NcursesTerminal::Stop() {
  if (!started_) return;
  started_ = false;
  restore.armed = 0;
  set_term(screen_);
  if (const char* se = Cap("Se")) Send(se);
  if (key_reports_) Send(kKeyReportsOff);
  curs_set(1);
  endwin();
  tcsetattr(in_fd_, TCSAFLUSH, &saved_);
}

void NcursesTerminal::ClearForCommand() {
  if (started_ || !screen_) return;
  set_term(screen_);
  if (const char* clear = Cap("clear")) Send(clear);
  if (const char* cup = Cap("cup")) Send(tiparm(cup, kScreenRows - 1, 0));
}

void NcursesTerminal::Send(std::string_view bytes) {
  fflush(out_);
  fwrite(bytes.data(), 1, bytes.size(), out_);
  fflush(out_);
}

void NcursesTerminal::Invalidate() {
  drawn_valid_ = false;
  too_small_shown_ = false;
  if (started_) clearok(curscr, TRUE);
}

void NcursesTerminal::DrawCell(int row, int col, Cell cell) {
  int fg = AttrFg(cell.attr), bg = AttrBg(cell.attr);
  attr_t attrs = AttrBlink(cell.attr) ? A_BLINK : A_NORMAL;
  short pair = 0;
  if (has_colors()) {
    if (!colours16_ && fg >= 8) attrs |= A_BOLD;
    pair = static_cast<short>(colours16_ ? 1 + fg + 16 * bg : 1 + (fg & 7) + 8 * bg);
  } else if (fg >= 8) {
    attrs |= A_BOLD;
  }
  wchar_t wch[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), 0};
  cchar_t cc;
  setcchar(&cc, wch, attrs, pair, nullptr);
  mvadd_wch(row - 1, col - 1, &cc);
}

void NcursesTerminal::DrawCursor() {
  const CursorState& c = wanted_.cursor;
  move(c.row - 1, c.col - 1);
  if (drawn_valid_ && c.visible == drawn_.cursor.visible && c.shape == drawn_.cursor.shape) return;
  curs_set(c.visible ? 1 : 0);
  const char* ss = Cap("Ss");  // DECSCUSR: 3 underline, 1 block, both blinking
  if (c.visible && ss) Send(tiparm(ss, c.shape == CursorShape::kBlock ? 1 : 3));
}

void NcursesTerminal::Present(const ScreenBuffer& screen) {
  wanted_ = screen;
  if (!started_) return;
  if (resized) TakeResize();
  if (!LargeEnough()) {
    ShowTooSmall();
    return;
  }
  if (drawn_valid_ && drawn_ == wanted_) return;  // nothing at all to send
  set_term(screen_);
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      if (!drawn_valid_ || drawn_.at(r, c) != wanted_.at(r, c)) DrawCell(r, c, wanted_.at(r, c));
    }
  }
  DrawCursor();
  refresh();
  drawn_ = wanted_;
  drawn_valid_ = true;
}

bool NcursesTerminal::LargeEnough() { return LINES >= kScreenRows && COLS >= kScreenCols; }

void NcursesTerminal::ShowTooSmall() {
  if (too_small_shown_) return;
  set_term(screen_);
  attrset(A_NORMAL);
  erase();
  mvprintw(0, 0, "The terminal must be at least %d columns by %d rows; it is now %dx%d.",
           kScreenCols, kScreenRows, COLS, LINES);
  curs_set(0);
  refresh();
  too_small_shown_ = true;
  drawn_valid_ = false;
}

void NcursesTerminal::TakeResize() {
  resized = 0;
  winsize ws{};
  if (ioctl(out_fd_, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0) return;
  set_term(screen_);
  resizeterm(ws.ws_row, ws.ws_col);
  Invalidate();
}

bool NcursesTerminal::ReadKey(Key* key, int timeout_ms) {
  int64_t deadline = SteadyMs() + timeout_ms;
  for (bool first = true;; first = false) {
    if (resized && started_) Present(wanted_);
    int64_t now = SteadyMs();
    if (decoder_.Next(now, key)) return true;
    // Held bytes (a lone Esc) are settled even past the deadline, so an
    // Esc already read is never reported as no key.
    int64_t settle = decoder_.WaitMs(now);
    int64_t left = timeout_ms < 0 ? -1 : std::max<int64_t>(0, deadline - now);
    if (settle < 0 && left == 0 && !first) return false;  // first: take bytes already there
    ReadBytes(static_cast<int>(settle >= 0 ? settle : left));
  }
}

void NcursesTerminal::ReadBytes(int wait_ms) {
  pollfd p{in_fd_, POLLIN, 0};
  if (poll(&p, 1, wait_ms) <= 0) return;  // time up, or a resize to draw
  char buf[4096];
  ssize_t n = read(in_fd_, buf, sizeof buf);
  if (n > 0) {
    decoder_.Feed(std::string_view(buf, static_cast<size_t>(n)), SteadyMs());
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    OnFatalSignal(SIGHUP);  // the terminal went away
  }
}

void NcursesTerminal::Bell() {
  if (!started_) return;
  set_term(screen_);
  beep();
}

LockStates NcursesTerminal::Locks() {
  char leds = 0;
  if (ioctl(in_fd_, KDGETLED, &leds) != 0) return {};
  return {(leds & LED_NUM) != 0, (leds & LED_CAP) != 0, (leds & LED_SCR) != 0};
}

}  // namespace

std::unique_ptr<Terminal> NewNcursesTerminal() { return NewNcursesTerminal(STDIN_FILENO, STDOUT_FILENO); }

std::unique_ptr<Terminal> NewNcursesTerminal(int in_fd, int out_fd) {
  return std::make_unique<NcursesTerminal>(in_fd, out_fd);
}

}  // namespace rt
