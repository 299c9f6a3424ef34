/*
 * Holds the shared editor state and overwrites memo elements in place, padding so no old text
 * remains.
 */
#include "memo/memo_state.h"

#include <algorithm>

namespace memo {

MemoState MEMO_STATE;

void MemoArray::SetElement(int i, std::string_view text) const {
  char* dst = bytes + (i - 1) * width;
  size_t n = std::min(text.size(), static_cast<size_t>(width));
  std::copy_n(text.data(), n, dst);
  std::fill(dst + n, dst + width, ' ');
}

}  // namespace memo
