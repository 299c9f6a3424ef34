// CONTACTS is the contact table: every contact in CON:BY_BUSINESS order with
// telephone, fax and address; Ins, Enter and Del open the contact form, F5
// dials the highlighted contact.
#pragma once

#include <string>
#include <string_view>


namespace velm {

// The telephone or fax column (8): the local number "###-####" of a number
// longer than 8 characters, else its first 8.
std::string PhoneColumn(std::string_view tele);

// The address column (30): street, two blanks, city, one blank, zip code.
std::string AddressColumn(std::string_view street, std::string_view city, std::string_view zip);

void CONTACTS();
// Its description, built once (a test builds every description).
struct TableDef;
const TableDef& ContactTableDef();


}  // namespace velm
