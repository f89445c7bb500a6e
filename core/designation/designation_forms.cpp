#include "designation/designation_forms.h"

#include "designation/old_number.h"

#include <algorithm>
#include <cstdio>

namespace vantorel::designation {

std::optional<std::string> currentSystemForm(const DesignationReading& reading)
{
    if (!reading.understood())
        return std::nullopt;
    const SeriesFacts& series = *reading.series;
    const TypeFacts& type = *series.type;
    std::vector<std::string_view> axes(type.axisNames.size());
    for (const OptionFacts* option : reading.options) {
        if (!option->gbWrites)
            return std::nullopt;
        axes[option->axis] = option->gbText;
    }
    char bore[32];
    std::snprintf(bore, sizeof bore, "%g", reading.bore);
    std::string written;
    type.gbTemplate.render({series.prefix, series.digits, reading.boreCode, bore, std::move(axes)}, written);
    return written;
}

std::optional<std::string> oldSystemForm(const DesignationReading& reading)
{
    if (!reading.understood() || !reading.series->old)
        return std::nullopt;
    // An axis whose plain option is written (the contact angle of 7205C) must be given: the old
    // number of a 7205 without one would be a guess.
    const TypeFacts& type = *reading.series->type;
    for (std::size_t axis = 0; axis < type.axisNames.size(); ++axis) {
        const OptionFacts* plain = type.plainOption(axis);
        const bool given = std::any_of(reading.options.begin(), reading.options.end(),
                                       [&](const OptionFacts* option) { return option->axis == axis; });
        if (plain && !plain->gbText.empty() && !given)
            return std::nullopt;
    }
    std::vector<const std::string*> features;
    for (const OptionFacts* option : reading.options)
        features.push_back(option->oldConstruction ? &*option->oldConstruction : nullptr);
    std::string old = oldNumber(*reading.series->old, reading.boreCode, features);
    if (old.empty())
        return std::nullopt;
    return old;
}

} // namespace vantorel::designation
