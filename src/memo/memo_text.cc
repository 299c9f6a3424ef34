/*
 * Cuts, joins and searches single memo lines for the editor core, by columns counted from 1. The
 * edits build on Head, which pads, and From, which does not, so a column past the text needs no
 * special case.
 */
#include "memo/memo_text.h"

#include "memo/memo_state.h"
#include "rt/picture.h"

namespace memo {

std::string RTrim(std::string_view s) { return std::string(rt::Clipped(s)); }

std::string LTrim(std::string_view s) { return std::string(rt::LeftJustified(s)); }

char At(std::string_view s, int p) {
  return (p >= 1 && p <= static_cast<int>(s.size())) ? s[p - 1] : ' ';
}

std::string Head(std::string_view s, int n) {
  if (n <= 0) return {};
  std::string h(s.substr(0, static_cast<size_t>(n)));
  h.resize(static_cast<size_t>(n), ' ');
  return h;
}

std::string From(std::string_view s, int p) {
  if (p < 1) p = 1;
  return p > static_cast<int>(s.size()) ? std::string() : std::string(s.substr(p - 1));
}

bool HasMark(std::string_view s) { return s.find(HCR_CHAR) != std::string_view::npos; }

std::string STR_INSERT(std::string_view t, std::string_view s, int p) {
  std::string ins = RTrim(t);
  // Blank text trims to nothing; one space stands in so that typing a space still shifts the text.
  if (ins.empty()) ins = " ";
  return RTrim(Head(s, p - 1) + ins + From(s, p));
}

std::string STR_DELETE(std::string_view s, int p, int count) {
  return RTrim(Head(s, p - 1) + From(s, p + count));
}

int WORD_LEFT(std::string_view s, int p) {
  while (p > 0 && At(s, p) == ' ') --p;
  while (p > 0 && At(s, p) != ' ') --p;
  return p + 1;
}

int WORD_RIGHT(std::string_view s, int p) {
  int n = static_cast<int>(RTrim(s).size());
  while (p <= n && At(s, p) != ' ') ++p;
  while (p <= n && At(s, p) == ' ') ++p;
  return p;
}

int FIX_COLUMN(std::string_view s, int col) {
  size_t m = s.find(HCR_CHAR);
  if (m == std::string_view::npos) return col;
  int mark = static_cast<int>(m) + 1;
  return col > mark ? mark : col;
}

int SplitColumn(std::string_view s, int wrap) {
  // With wrap 10, "one two three" has "three" covering column 11, so the cut is at 9 and the head
  // is "one two".
  int c = WORD_LEFT(s, wrap + 1);
  if (c > 1) return c;
  return wrap > 1 ? wrap : 2;  // a cut must leave something in the head
}

// `rest` may be the very string that `s` views, as in FitForSave: it is assigned last, from a
// finished copy. `head` must be another string.
void SplitText(std::string_view s, int c, std::string* head, std::string* rest) {
  *head = RTrim(Head(s, c - 1));
  *rest = LTrim(From(s, c));
}

}  // namespace memo
