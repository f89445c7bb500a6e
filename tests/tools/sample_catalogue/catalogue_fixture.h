#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vantorel::sample::test {

struct StoredRow {
    std::string canX, newX, oldX, d, D, B, brand, cont, leixing;
};

// The natural catalogue generated in-process from the shipped data folder, once per test run.
const std::vector<StoredRow>& naturalRows();

// The generic ("-") row written as `newX`; fails the test when there is none.
const StoredRow& genericRow(const std::string& newX);

// The row a brand writes as `canX`, or nullptr.
const StoredRow* brandRow(const std::string& brand, const std::string& canX);

// A GoogleTest parameter name made from a model number ("62/22" -> "62_22").
std::string testName(std::string text);

} // namespace vantorel::sample::test
