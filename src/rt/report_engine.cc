#include "rt/report_engine.h"

#include <algorithm>
#include <utility>

#include "rt/clock.h"
#include "rt/keyboard.h"

namespace rt {

// ---- Sections

SectionBuilder& SectionBuilder::At(int col, std::string_view text) {
  size_t start = static_cast<size_t>(std::max(col, 1) - 1);
  if (line_.size() < start + text.size()) line_.resize(start + text.size(), ' ');
  for (size_t i = 0; i < text.size(); ++i) {
    auto b = static_cast<unsigned char>(text[i]);
    line_[start + i] = b < 0x20 ? ' ' : text[i];
  }
  return *this;
}

SectionBuilder& SectionBuilder::At(int col, std::string_view text, int width) {
  const size_t w = static_cast<size_t>(std::max(width, 0));
  text = text.substr(0, w);
  col = std::max(col, 1);
  At(col, text);
  return Repeat(col + static_cast<int>(text.size()), static_cast<int>(w - text.size()), ' ');
}

SectionBuilder& SectionBuilder::Repeat(int col, int count, char ch) {
  const size_t start = static_cast<size_t>(std::max(col, 1) - 1), n = static_cast<size_t>(std::max(count, 0));
  if (line_.size() < start + n) line_.resize(start + n, ' ');
  std::fill_n(line_.begin() + static_cast<std::ptrdiff_t>(start), n, ch < 0x20 && ch >= 0 ? ' ' : ch);
  return *this;
}

SectionBuilder& SectionBuilder::End(std::string_view line_end) {
  text_ += line_;
  text_ += line_end;
  lines_ += static_cast<int>(std::count(line_end.begin(), line_end.end(), '\n'));
  line_.clear();
  return *this;
}

SectionBuilder& SectionBuilder::Blank(int n) {
  for (int i = 0; i < n; ++i) End();
  return *this;
}

SectionBuilder& SectionBuilder::Raw(std::string_view bytes) {
  text_ += line_;
  line_.clear();
  text_ += bytes;
  lines_ += static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
  return *this;
}

Section SectionBuilder::Build() { return Build(lines_); }

Section SectionBuilder::Build(int lines) {
  text_ += line_;
  line_.clear();
  Section s{std::move(text_), lines};
  text_.clear();
  lines_ = 0;
  return s;
}

// ---- Title and body reports

bool PrintTitle(ReportOutput* out, const std::string& device, const Section& title,
                std::string* err) {
  if (!out->Open(ParseDeviceName(device), err)) return false;
  bool ok = out->Write(title.text, err);
  return out->Close(ok ? err : nullptr) && ok;
}

BodyReport::BodyReport(ReportOutput* out, BodyLayout layout, int16_t* page, int16_t* line)
    : out_(out), layout_(std::move(layout)), page_(page), line_(line) {}

bool BodyReport::Open(const std::string& device, std::string* err) {
  failed_ = false;
  if (!out_->Open(ParseDeviceName(device), err)) return false;
  *page_ = 0;
  return BeginPage(err);
}

bool BodyReport::Emit(const Section& section, std::string* err) {
  if (failed_) return false;
  failed_ = !out_->Write(section.text, err);
  return !failed_;
}

bool BodyReport::BeginPage(std::string* err) {
  ++*page_;
  *line_ = 1;
  on_page_ = 0;
  if (!layout_.header) return true;
  Section h = layout_.header();
  *line_ = static_cast<int16_t>(*line_ + h.lines);
  return Emit(h, err);
}

bool BodyReport::EndPage(std::string* err) {
  int fill = std::max(layout_.page_length - on_page_, 0);
  if (!Emit(Section{"\r" + std::string(static_cast<size_t>(fill), '\n'), fill}, err)) return false;
  if (layout_.footer && !Emit(layout_.footer(), err)) return false;
  failed_ = !out_->Flush(err);
  return !failed_;
}

bool BodyReport::Print(const Section& section, std::string* err) {
  int p = layout_.page_length;
  if (p > 0 && on_page_ > 0 && on_page_ + section.lines > p) {
    if (!EndPage(err) || !BeginPage(err)) return false;
  }
  if (!Emit(section, err)) return false;
  on_page_ += section.lines;
  *line_ = static_cast<int16_t>(*line_ + section.lines);
  return true;
}

bool BodyReport::NewPage(std::string* err) {
  if (failed_) return false;
  if (on_page_ == 0) return true;
  return EndPage(err) && BeginPage(err);
}

bool BodyReport::Close(std::string* err) {
  bool ok = !failed_;
  if (ok) {
    ok = layout_.page_length > 0 ? EndPage(err) : (!layout_.footer || Emit(layout_.footer(), err));
  }
  return out_->Close(ok ? err : nullptr) && ok;
}

// ---- The frame

ReportFrame::ReportFrame(const ReportSettings& settings, ReportSpec spec)
    : settings_(settings),
      spec_(std::move(spec)),
      body_(settings.output, spec_.body, settings.page, settings.line) {}

void ReportFrame::Fail(const std::string& err) {
  if (!failed_) error_ = err;
  failed_ = true;
}

void ReportFrame::TakePlusOff() {
  if (plus_added_ && !settings_.device->empty()) settings_.device->erase(0, 1);
  plus_added_ = false;
}

bool ReportFrame::Print(const Section& section) {
  if (over()) return false;
  std::string err;
  if (!body_.Print(section, &err)) Fail(err);
  return !over();
}

bool ReportFrame::NewPage() {
  if (over()) return false;
  std::string err;
  if (!body_.NewPage(&err)) Fail(err);
  return !over();
}

bool ReportFrame::Detail(const Section& section) { return Print(section) && KeyCheck(); }

// The keyboard is asked at the first check and then once a twentieth of a
// second has passed: a key is seen as soon as a person notices, and a report
// streaming records does not ask once per record.
bool ReportFrame::KeyCheck() {
  constexpr int64_t kEveryMs = 50;
  const int64_t now = SystemClock().NowMs();
  if (keys_checked_ && now - last_key_check_ < kEveryMs) return !over();
  keys_checked_ = true;
  last_key_check_ = now;
  Key k;
  while (!over() && KeyWaiting() && ReadKey(&k, 0)) {
    if (k == kCtrlEsc) abandoned_ = true;
  }
  return !over();
}

bool ReportFrame::EscStops() {
  const Key last = LastKey();
  const bool esc = last == kEsc || (spec_.ctrl_esc_too && last == kCtrlEsc);
  if (spec_.esc == EscRule::kIgnore || !esc) return false;
  if (spec_.esc_beep) spec_.esc_beep();
  if (spec_.esc == EscRule::kAbandon) abandoned_ = true;
  return true;
}

bool ReportFrame::ReadNext(KeyedFile& file) {
  if (file.Next()) return true;  // past the last record it fails as Eof would tell
  if (file.read_failed()) Fail(file.ReadErrorMessage());
  return false;
}

ReportEnd ReportFrame::Run(ReportInstance& instance) {
  std::string err;
  instance.Begin();
  if (!PrintTitle(settings_.output, *settings_.device, instance.Title(), &err)) {
    Fail(err);
    instance.Restore();
    return ReportEnd::kFailed;
  }
  bool more = instance.First(*this);
  if (!over()) {
    if (settings_.device->empty() || settings_.device->front() != '+') {
      settings_.device->insert(0, "+");
      plus_added_ = true;
    }
    if (body_.Open(*settings_.device, &err)) {
      while (more && !over()) {
        instance.Record(*this);
        more = !over() && instance.Next(*this);
      }
      if (!over()) {
        Print(instance.Closing());
        KeyCheck();
      }
      if (!body_.Close(&err)) Fail(err);
    } else {
      Fail(err);
    }
    TakePlusOff();
  }
  if (!settings_.output->FinishJob(&err)) Fail(err);
  if (!over() && settings_.viewer &&
      ParseDeviceName(*settings_.device).kind == DeviceKind::kView) {
    settings_.viewer();
  }
  instance.Restore();
  return failed_ ? ReportEnd::kFailed : abandoned_ ? ReportEnd::kAbandoned : ReportEnd::kCompleted;
}

}  // namespace rt
