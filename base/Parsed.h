#pragma once
// The outcome of reading a value from outside text (an option's value, a
// field the user typed): the value, or a one-line reason that quotes what was
// refused. Status's counterpart for reads that give a value.

#include <optional>
#include <string>
#include <utility>

template <typename T> class Parsed {
public:
    // In place: an empty optional read as a value (an option not given) is
    // still a success.
    static Parsed Ok(T value) {
        return Parsed(std::optional<T>(std::in_place, std::move(value)), {});
    }
    static Parsed Failure(std::string reason) { return Parsed(std::nullopt, std::move(reason)); }

    bool IsOk() const { return value_.has_value(); }
    explicit operator bool() const { return value_.has_value(); }
    // The value read; asked of a failure it throws std::bad_optional_access
    // rather than give one that was never read.
    const T& Value() const { return value_.value(); }
    // Empty on success.
    const std::string& Reason() const { return reason_; }

private:
    Parsed(std::optional<T> value, std::string reason)
        : value_(std::move(value)), reason_(std::move(reason)) {}

    std::optional<T> value_;
    std::string reason_;
};
