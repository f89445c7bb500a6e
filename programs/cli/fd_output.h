#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace vantorel {

// A buffered stream buffer over a file descriptor that keeps the cause of the first failed write, so
// that a full disk or a closed pipe can be reported in plain words after the fact.
class FdOutput : public std::streambuf {
public:
    explicit FdOutput(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    ~FdOutput() override { sync(); }
    FdOutput(const FdOutput&) = delete;
    FdOutput& operator=(const FdOutput&) = delete;

    // errno of the first write that failed; 0 while every write succeeded.
    [[nodiscard]] int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    [[nodiscard]] bool flushBuffer();

    int fd_;
    int error_ = 0;
    std::array<char, 65536> buffer_{};
};

// Why `out` failed, in a few English words: the cause the FdOutput under it kept, or "write error".
[[nodiscard]] std::string outputFailure(const std::ostream& out);

} // namespace vantorel
