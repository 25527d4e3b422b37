#pragma once
// One analytics parameter: a key and the text form of its value. Integers are
// written in decimal, enumeration values by member name (found through the
// enumeration's ToString), fractional numbers with a "." whatever the device's
// language, in their shortest form of at most 7 significant digits.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Game {

template <class E>
concept NamedEnumeration = std::is_enum_v<E> && requires(E value) {
    { ToString(value) } -> std::convertible_to<std::string_view>;
};

template <class I>
concept AnalyticsInteger = std::integral<I> && !std::same_as<I, bool>;

// The text form of a fractional number.
std::string AnalyticsText(double value);

class FirebaseParam {
public:
    FirebaseParam() = default;
    FirebaseParam(std::string key, std::string value)
        : key_(std::move(key)), value_(std::move(value)) {}
    template <AnalyticsInteger I>
    FirebaseParam(std::string key, I value)
        : FirebaseParam(std::move(key), std::to_string(value)) {}
    template <std::floating_point F>
    FirebaseParam(std::string key, F value)
        : FirebaseParam(std::move(key), AnalyticsText(static_cast<double>(value))) {}
    template <NamedEnumeration E>
    FirebaseParam(std::string key, E value)
        : FirebaseParam(std::move(key), std::string(ToString(value))) {}

    const std::string& Key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }
    const std::string& Value() const { return value_; }
    void SetValue(std::string value) { value_ = std::move(value); }

    friend bool operator==(const FirebaseParam&, const FirebaseParam&) = default;

private:
    std::string key_;
    std::string value_;
};

}  // namespace Game
