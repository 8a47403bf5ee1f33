#pragma once
// The outcome of an operation that can fail for a reason worth showing to the
// user: success, or failure with a one-line reason naming what failed.

#include <string>
#include <utility>

class Status {
public:
    static Status Ok() { return Status(); }
    static Status Failure(std::string reason) { return Status(std::move(reason)); }

    bool IsOk() const { return ok_; }
    explicit operator bool() const { return ok_; }
    // Empty on success.
    const std::string& Reason() const { return reason_; }

private:
    Status() = default;
    explicit Status(std::string reason) : ok_(false), reason_(std::move(reason)) {}

    bool ok_ = true;
    std::string reason_;
};
