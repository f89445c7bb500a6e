#include "description_text.h"

namespace vantorel::sample {
namespace {

constexpr std::string_view kSeparator = "，";

void appendWords(std::string_view words, std::string& out)
{
    if (!words.empty())
        out.append(kSeparator).append(words);
}

} // namespace

void describe(std::string_view leixing, std::string_view seriesWords, const std::vector<std::string_view>& optionWords,
              std::string& out)
{
    out.assign(leixing);
    appendWords(seriesWords, out);
    for (std::string_view words : optionWords)
        appendWords(words, out);
}

} // namespace vantorel::sample
