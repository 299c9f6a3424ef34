/*
 * Keeps a table's sums in step with its file: Pass fills them, Add adjusts them and Shown formats
 * them, with unread and overflow deciding what Shown prints.
 */
#include "pattern/file_totals.h"

#include "rt/stop_box.h"

namespace velm {

void FileTotals::Pass(rt::KeyedFile& file, std::initializer_list<const rt::FieldDef*> fields) {
  sums.assign(fields.size(), 0);
  unread = overflow = false;
  std::vector<const rt::FieldDef*> asked(fields);
  if (file.Sum(asked, sums.data(), &overflow)) return;
  unread = true;
  rt::Stop(file.ReadErrorMessage());
}

void FileTotals::Add(std::initializer_list<int64_t> amounts) {
  // Works on a copy so the sums change together or not at all: with sums {5, INT64_MAX}, adding
  // {1, 1} leaves both as they were and sets overflow, which stays set until the next Pass.
  std::vector<int64_t> next = sums;
  const int64_t* a = amounts.begin();
  for (size_t i = 0; i < next.size() && i < amounts.size(); ++i) {
    if (__builtin_add_overflow(next[i], a[i], &next[i])) {
      overflow = true;
      return;
    }
  }
  sums.swap(next);
}

std::string FileTotals::Shown(size_t i, const rt::Picture& picture, int decimals) const {
  // Wider than any picture: shows the overflow mark.
  constexpr int64_t kTooWide = 1'000'000'000'000'000'000;
  if (unread) return std::string(static_cast<size_t>(picture.Width()), ' ');
  return rt::FormatNumber(picture, overflow || i >= sums.size() ? kTooWide : sums[i], decimals);
}

}  // namespace velm
