/*
 * Lets fields read and write different kinds of variable through one Binding interface, and waits
 * for their keys. Get wraps the variable as a PictureValue and Set converts one back to the
 * variable's size, range or scale. Bindings to plain variables hold raw pointers and own nothing,
 * so a variable must outlive its binding and stay at the same address. FieldKey reports whether a
 * key is alerted but leaves acting on it to the caller.
 */
#include "rt/field.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "rt/alert.h"
#include "rt/idle.h"

namespace rt {
namespace {

// One flag for the whole program, so a switch made in one field carries over to the next.
bool& Insert() {
  static bool insert = true;
  return insert;
}

class BytesBinding : public Binding {
 public:
  BytesBinding(char* bytes, size_t size) : bytes_(bytes), size_(size) {}
  PictureValue Get() const override { return {.text = std::string(bytes_, size_)}; }
  void Set(const PictureValue& v) override {
    // Blanks go in first, so shorter text leaves no old bytes behind; longer text is cut at size_.
    std::memset(bytes_, ' ', size_);
    std::memcpy(bytes_, v.text.data(), std::min(size_, v.text.size()));
  }

 private:
  char* bytes_;
  size_t size_;
};

class TextBinding : public Binding {
 public:
  explicit TextBinding(std::string* text) : text_(text) {}
  PictureValue Get() const override { return {.text = *text_}; }
  void Set(const PictureValue& v) override {
    // Taken before the assignment changes it. An empty string has no size to keep and takes the
    // new text at its full length.
    const size_t size = text_->size();
    *text_ = v.text;
    if (size > 0) text_->resize(size, ' ');
  }

 private:
  std::string* text_;
};

// Integers of any width; a value past the type's range is clamped to it.
template <typename T>
class IntegerBinding : public Binding {
 public:
  explicit IntegerBinding(T* value) : value_(value) {}
  PictureValue Get() const override {
    PictureValue v;
    v.number = *value_;
    return v;
  }
  void Set(const PictureValue& v) override {
    int64_t n = v.number;
    // Decimals are dropped toward zero: 1299 with 2 decimals becomes 12. The clamp then turns
    // 40000 into 32767 for an int16_t and -5 into 0 for a uint8_t.
    for (int d = v.decimals; d > 0; --d) n /= 10;  // pictures of integers have no decimals
    *value_ = static_cast<T>(std::clamp<int64_t>(n, std::numeric_limits<T>::min(),
                                                 std::numeric_limits<T>::max()));
  }

 private:
  T* value_;
};

class DecimalBinding : public Binding {
 public:
  DecimalBinding(int64_t* scaled, int decimals) : scaled_(scaled), decimals_(decimals) {}
  PictureValue Get() const override {
    PictureValue v;
    v.number = *scaled_;
    v.decimals = decimals_;
    return v;
  }
  void Set(const PictureValue& v) override {
    int64_t n = v.number;
    // At most one of the two loops runs. For a variable of 2 decimals, 125 with 1 decimal becomes
    // 1250, and 12349 with 3 is cut to 1234, not rounded.
    for (int d = v.decimals; d < decimals_; ++d) n *= 10;
    for (int d = v.decimals; d > decimals_; --d) n /= 10;
    *scaled_ = n;
  }

 private:
  int64_t* scaled_;
  int decimals_;
};

class CustomBinding : public Binding {
 public:
  CustomBinding(std::function<PictureValue()> get, std::function<void(const PictureValue&)> set)
      : get_(std::move(get)), set_(std::move(set)) {}
  PictureValue Get() const override { return get_(); }
  void Set(const PictureValue& v) override { set_(v); }

 private:
  std::function<PictureValue()> get_;
  std::function<void(const PictureValue&)> set_;
};

}  // namespace

bool InsertMode() { return Insert(); }
void SetInsertMode(bool insert) { Insert() = insert; }

Key FieldKey(bool* alerted) {
  const Key key = WaitKey();
  *alerted = IsAlerted(key);
  return key;
}

std::unique_ptr<Binding> BindText(std::string* text) { return std::make_unique<TextBinding>(text); }
std::unique_ptr<Binding> BindBytes(char* bytes, size_t size) {
  return std::make_unique<BytesBinding>(bytes, size);
}
std::unique_ptr<Binding> BindShort(int16_t* value) {
  return std::make_unique<IntegerBinding<int16_t>>(value);
}
std::unique_ptr<Binding> BindLong(int32_t* value) {
  return std::make_unique<IntegerBinding<int32_t>>(value);
}
std::unique_ptr<Binding> BindByte(uint8_t* value) {
  return std::make_unique<IntegerBinding<uint8_t>>(value);
}
std::unique_ptr<Binding> BindDecimal(int64_t* scaled, int decimals) {
  return std::make_unique<DecimalBinding>(scaled, decimals);
}
std::unique_ptr<Binding> BindCustom(std::function<PictureValue()> get,
                                    std::function<void(const PictureValue&)> set) {
  return std::make_unique<CustomBinding>(std::move(get), std::move(set));
}

}  // namespace rt
