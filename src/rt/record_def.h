// Describes a keyed data file to the file layer: its fields with their byte
// layout, its memo, its keys and attributes; plus the packed-decimal codec.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace rt {

enum class FieldType { kString, kShort, kLong, kDecimal };

// One field of a record buffer. DECIMAL(i,d) holds i digits before the point
// and d after it, packed in (i + d + 2) / 2 bytes; its value is an integer
// scaled by 10^d.
struct FieldDef {
  std::string_view name;  // "VEL:ITEM"
  FieldType type;
  int offset;
  int size;
  int digits = 0;  // DECIMAL: i + d
  int places = 0;  // DECIMAL: d
};

constexpr FieldDef StringField(std::string_view name, int offset, int n) {
  return {name, FieldType::kString, offset, n};
}
constexpr FieldDef ShortField(std::string_view name, int offset) {
  return {name, FieldType::kShort, offset, 2};
}
constexpr FieldDef LongField(std::string_view name, int offset) {
  return {name, FieldType::kLong, offset, 4};
}
constexpr FieldDef DecimalField(std::string_view name, int offset, int i, int d) {
  return {name, FieldType::kDecimal, offset, (i + d + 2) / 2, i + d, d};
}

// The memo: `lines` strings of `width` bytes over one block of memo bytes.
struct MemoDef {
  std::string_view name;        // "VEL:NOTE"
  std::string_view lines_name;  // "VEL:NOTE_LINES"
  int lines;
  int width;
  int size() const { return lines * width; }
};

// A key: order is (components, record position). A key that does not keep
// blank records leaves out every record whose components are all blank or zero.
struct KeyDef {
  std::string_view name;  // "VEL:ITEM_KEY"
  std::vector<const FieldDef*> parts = {};
  bool unique = false;
  bool keeps_blank = false;
  bool case_blind = true;
};

struct FileDef {
  std::string_view label;     // "VELMS"
  std::string_view prefix;    // "VEL"
  std::string_view dos_name;  // "VELMS.DAT"
  int record_size;
  std::vector<const FieldDef*> fields = {};
  std::optional<MemoDef> memo = {};
  std::vector<const KeyDef*> keys = {};
  bool create = true;    // the programs may create it when it is missing
  bool reclaim = true;   // an add takes the lowest free position
  bool renumber_on_pack = true;
  // Enciphered under the owner password held in this setting; empty = clear.
  std::string_view owner_password_setting = {};
};

// The name of a field or key after its "PREFIX:".
std::string_view ShortName(std::string_view name);

// Packed decimal: the first nibble is the sign (0 plus, 0xD minus), then the
// digits, most significant first, right-aligned in the remaining nibbles.
int64_t UnpackDecimal(const uint8_t* bytes, int size);
// Stores `value` (already scaled) in `digits` digits; a value that does not
// fit is stored as the largest one that does, with its sign, and gives false.
bool PackDecimal(int64_t value, int digits, uint8_t* bytes, int size);

// `value` scaled by 10^from as the nearest whole number scaled by 10^to,
// halves away from zero.
int64_t RoundScaled(int64_t value, int from_places, int to_places);

// 10^n for 0 <= n <= 18.
int64_t PowerOfTen(int n);

}  // namespace rt
