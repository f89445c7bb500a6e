#pragma once

#include "catalogue_facts.h"
#include "tsv_table.h"

#include <string>

namespace vantorel::sample {

// Cell conventions shared by the fact files: "-" is none, "*" is all, "" is an empty
// designation text and "_" a space in it. Each reader fails with the file and line.

std::string optionalCell(const std::string& cell); // "-" -> ""
BoreRange boreRangeCells(const TsvTable& table, const TsvRow& row, std::size_t minColumn, std::size_t maxColumn);
std::string designationText(const std::string& cell);
const BearingType& typeCell(const CatalogueFacts& facts, const TsvTable& table, const TsvRow& row, std::size_t column);
std::size_t axisCell(const BearingType& type, const TsvTable& table, const TsvRow& row, std::size_t column);
const Option& optionCell(const BearingType& type, std::size_t axis, const TsvTable& table, const TsvRow& row,
                         std::size_t column);
// A series list cell: "*" or series ids that must exist and belong to the type.
std::vector<std::string> seriesListCell(const CatalogueFacts& facts, const BearingType& type, const TsvTable& table,
                                        const TsvRow& row, std::size_t column);

} // namespace vantorel::sample
