// The memo editor's string functions. A line is held without trailing
// spaces; positions count from 1 and a position past the text reads as a
// space, as on a space-padded line of any width.
#pragma once

#include <string>
#include <string_view>

namespace memo {

// The text without its trailing spaces.
std::string RTrim(std::string_view s);
// The text without its leading spaces.
std::string LTrim(std::string_view s);
// The character at p (1-based); a space outside the text.
char At(std::string_view s, int p);
// Columns 1 to n, space-padded to exactly n characters (n <= 0: empty).
std::string Head(std::string_view s, int n);
// Columns p onwards (empty when p lies past the text).
std::string From(std::string_view s, int p);
bool HasMark(std::string_view s);

// t (without trailing spaces; one space when blank) inserted at p.
std::string STR_INSERT(std::string_view t, std::string_view s, int p);
// s without `count` characters at p.
std::string STR_DELETE(std::string_view s, int p, int count);
// Start of the word covering p, or of the last word before p when p is on
// spaces; 1 when there is none.
int WORD_LEFT(std::string_view s, int p);
// Start of the next word after p; one past the text when none follows; p
// itself when p lies past the text.
int WORD_RIGHT(std::string_view s, int p);
// The column, pulled back onto the line's first paragraph mark.
int FIX_COLUMN(std::string_view s, int col);
// Where an overlong line is split so its head keeps at most wrap - 1
// characters: before the word covering wrap + 1, or inside a word that
// starts the line.
int SplitColumn(std::string_view s, int wrap);
// The line cut before column c: head keeps columns 1 to c - 1, rest the text
// from c on without its leading spaces.
void SplitText(std::string_view s, int c, std::string* head, std::string* rest);

}  // namespace memo
