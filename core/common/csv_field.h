#pragma once

#include <string>
#include <string_view>

namespace vantorel {

// When a field goes in quotes. RFC 4180 quotes a field that holds the separator, a quote, CR or LF.
struct CsvQuoting {
    char separator = ',';
    // Also quote a field holding any other control character (C0, DEL, C1) or bytes that are not
    // UTF-8, so that a reader which trims or mends such text around bare fields leaves it as written.
    bool controls = false;
};

// Whether `value` must be quoted under `quoting`.
[[nodiscard]] bool csvFieldNeedsQuotes(std::string_view value, CsvQuoting quoting = {});

// Appends one field: in quotes with inner quotes doubled where `quoting` asks for it, else as it is.
void appendCsvField(std::string& line, std::string_view value, CsvQuoting quoting = {});

} // namespace vantorel
