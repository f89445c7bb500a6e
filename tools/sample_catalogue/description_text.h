#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantorel::sample {

// The row's Chinese description: the type text, then the series' and options' words,
// joined by the full-width comma, e.g. "深沟球轴承，两面接触式橡胶密封，C3径向游隙".
// Empty words are skipped.
void describe(std::string_view leixing, std::string_view seriesWords, const std::vector<std::string_view>& optionWords,
              std::string& out);

} // namespace vantorel::sample
