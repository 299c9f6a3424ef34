// What the contact reports (listing, labels, letters) share in the report
// frame: CONTACT read in key order, a title of one CR, and the record that
// was current when the report started read back at its end.
#pragma once

#include <cstdint>
#include <span>

#include "data/layouts.h"
#include "rt/report_engine.h"

namespace velm::rpt {

class ContactScan : public rt::ReportInstance {
 public:
  void Begin() override {
    saved_position_ = data::CONTACT.Pointer();
    data::CONTACT.Clear(rt::ClearMode::kLowest);
  }
  rt::Section Title() override { return {"\r", 0}; }
  void Restore() override { data::CONTACT.Get(saved_position_); }

 protected:
  // The scan from the first contact, loading only `fields` when given (what
  // the report prints or filters on).
  static void SetToStart(std::span<const rt::FieldDef* const> fields = {}) {
    data::CONTACT.Set(data::con::BY_CONTACT);
    if (!fields.empty()) data::CONTACT.DecodeOnly(fields);
  }
  // The next contact in key order; false at the end of the file, or when
  // it could not be read: that ends the report as failed, with the reason,
  // so a damaged file never passes for a short one.
  static bool ReadNext(rt::ReportFrame& frame) { return frame.ReadNext(data::CONTACT); }

 private:
  int64_t saved_position_ = 0;
};

}  // namespace velm::rpt
