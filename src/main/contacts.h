// CONTACTS is the contact table: every contact in CON:BY_BUSINESS order with
// telephone, fax and address; Ins, Enter and Del open the contact form, F5
// dials the highlighted contact.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "rt/keyed_file.h"
#include "rt/keys.h"

namespace velm {

// The telephone or fax column (8): the local number "###-####" of a number
// longer than 8 characters, else its first 8.
std::string PhoneColumn(std::string_view tele);

// The address column (30): street, two blanks, city, one blank, zip code.
std::string AddressColumn(std::string_view street, std::string_view city, std::string_view zip);

void CONTACTS();

// The procedures of other modules that the contacts call. Each is set where
// that procedure is built; until then its key does nothing.
struct ContactLinks {
  std::function<void()> INV_SHOW2;  // F3 in the form: invoices of PASS_TEXT
};
ContactLinks& Contacts();

}  // namespace velm
