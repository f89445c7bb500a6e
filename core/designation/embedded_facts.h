#pragma once

#include <span>
#include <string_view>

namespace vantorel::designation {

// One fact file of data/, compiled into the core at build time.
struct EmbeddedFactFile {
    std::string_view path; // relative to data/: "series.tsv", "dimensions/iso15_series_02.tsv"
    std::string_view text;
};

[[nodiscard]] std::span<const EmbeddedFactFile> embeddedFactFiles();

} // namespace vantorel::designation
