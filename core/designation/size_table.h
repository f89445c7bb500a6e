#pragma once

#include "designation/millimetre_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vantorel {

// What a clerk measured: any of the three sizes, how far off a row may be, and optionally the type and
// the brand, which compare as the exact search compares them (ASCII letters folded, nothing trimmed).
struct MeasuredQuery {
    std::optional<LengthUnits> inner;
    std::optional<LengthUnits> outer;
    std::optional<LengthUnits> thickness;
    LengthUnits tolerance = 3 * kUnitsPerMillimetre / 10; // 0.3 mm
    std::optional<std::string> type;
    std::optional<std::string> brand;
    std::size_t limit = 100;

    [[nodiscard]] bool hasAnyDimension() const { return inner || outer || thickness; }
};

// One row within the tolerance: its rowid and the largest deviation over the given sizes.
struct NearMatch {
    std::int64_t rowid;
    LengthUnits distance;

    bool operator==(const NearMatch&) const = default;
};

struct NearFound {
    std::size_t count = 0;          // every row within the tolerance
    std::vector<NearMatch> nearest; // at most `limit` of them, nearest first, then in catalogue order
};

// The catalogue's sizes as numbers, for the search by measured size. Built once from the rows (cells that
// are not numbers are kept as absent, and a row is never within reach of a size it lacks); a search is
// then a scan of plain integers, with no text parsed and no query run.
class SizeTable {
public:
    // Rows are added in catalogue order.
    void add(std::int64_t rowid, std::string_view inner, std::string_view outer, std::string_view thickness,
             std::string_view brand, std::string_view type);

    [[nodiscard]] std::size_t size() const { return rowids_.size(); }

    // Nothing is found without a size to compare.
    [[nodiscard]] NearFound find(const MeasuredQuery& query) const;

private:
    static constexpr std::uint32_t kUnknownName = UINT32_MAX;

    [[nodiscard]] std::uint32_t nameId(std::string_view name);
    [[nodiscard]] std::uint32_t knownNameId(const std::optional<std::string>& name) const;

    std::vector<std::int64_t> rowids_;
    std::vector<LengthUnits> inner_;
    std::vector<LengthUnits> outer_;
    std::vector<LengthUnits> thickness_;
    std::vector<std::uint32_t> brand_;
    std::vector<std::uint32_t> type_;
    std::unordered_map<std::string, std::uint32_t> names_; // ASCII-folded brand and type texts
};

} // namespace vantorel
