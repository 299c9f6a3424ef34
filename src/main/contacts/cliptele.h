// CLIPTELE derives a contact's dial text from the telephone number as its
// pattern "# (###) ###-####" shows it, and the text helpers it shares with
// the contact table.
#pragma once

#include <string>
#include <string_view>

namespace velm {

constexpr int kTeleWidth = 16;

// Characters `from` to `to` of `text` (counted from 1, both included), cut
// at the text's end: never more than the text holds, empty past it.
std::string_view Chars(std::string_view text, size_t from, size_t to);

// The dial text of a telephone text, blank-padded to 16: the local number
// for an area code of 000, the number as it stands when it does not begin
// with "0", else the number without its leading zero (or two).
std::string ClipTele(std::string_view tele);

// CON:TELE_DIAL := ClipTele(CON:TELE) in the CONTACT record buffer.
void CLIPTELE();

}  // namespace velm
