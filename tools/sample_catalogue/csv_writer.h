#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace vantorel::sample {

// RFC 4180: a field containing a comma, a double quote, CR or LF is quoted, with inner
// quotes doubled; every other field is written as it is.
void appendCsvField(std::string& out, std::string_view field);

// Buffered CSV output with LF line endings. Throws std::runtime_error when the stream fails.
class CsvWriter {
public:
    explicit CsvWriter(std::FILE* out) : out_(out) {}
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    template <std::size_t N> void writeRow(const std::array<std::string_view, N>& fields)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (i > 0)
                buffer_.push_back(',');
            appendCsvField(buffer_, fields[i]);
        }
        buffer_.push_back('\n');
        if (buffer_.size() >= kFlushSize)
            flush();
    }

    // Writes what is buffered and checks the stream; call once at the end.
    void finish();

private:
    static constexpr std::size_t kFlushSize = 1 << 20;
    void flush();

    std::FILE* out_;
    std::string buffer_;
};

} // namespace vantorel::sample
