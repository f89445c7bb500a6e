#include "catalogue_plan.h"

#include <algorithm>

namespace vantorel::sample {
namespace {

const std::string kNothing;
const TypeStyle kNoStyle;

const TypeStyle& typeStyle(const CatalogueFacts& facts, const std::string& style, const std::string& type)
{
    const auto& types = facts.styles.at(style).types;
    const auto found = types.find(type);
    return found == types.end() ? kNoStyle : found->second;
}

const DesignationTemplate& templateFor(const TypeStyle& style, const BearingType& type, const Series& series)
{
    for (const auto& [list, form] : style.seriesTemplates)
        if (std::find(list.begin(), list.end(), series.id) != list.end())
            return form;
    return style.anySeriesTemplate ? *style.anySeriesTemplate : type.plainTemplate;
}

const std::string* textOf(const TypeStyle& style, std::size_t axis, const Option& option)
{
    const auto found = style.texts.find({axis, option.id});
    return found == style.texts.end() ? nullptr : &found->second;
}

struct AvailableAxis {
    std::size_t axis;
    std::vector<const Option*> options;
};

std::vector<AvailableAxis> availableAxes(const BearingType& type, const Series& series, const SizeRow& size)
{
    std::vector<AvailableAxis> axes;
    for (std::size_t axis = 0; axis < type.axes.size(); ++axis) {
        AvailableAxis available{axis, {}};
        for (const Option& option : type.axes[axis].options)
            if (option.availableFor(series, size.bore))
                available.options.push_back(&option);
        if (!available.options.empty())
            axes.push_back(std::move(available));
    }
    return axes;
}

// A style that lists an axis offers what it lists; one that does not offers the plain
// (first) option, written as the new number writes it.
OfferedAxis offeredAxis(const CatalogueFacts& facts, const BearingType& type, const TypeStyle& brandStyle,
                        const TypeStyle& newStyle, const AvailableAxis& available)
{
    OfferedAxis offered{available.axis, {}};
    const bool listed = brandStyle.listsAxis(available.axis);
    for (const Option* option : available.options) {
        const std::string* newText = textOf(newStyle, available.axis, *option);
        const std::string* brandText = listed ? textOf(brandStyle, available.axis, *option) : newText;
        if (listed && !brandText)
            continue;
        const auto old = facts.oldFeatures.find({type.key, {available.axis, option->id}});
        offered.options.push_back({option, brandText ? brandText : &kNothing, newText ? newText : &kNothing,
                                   old == facts.oldFeatures.end() ? nullptr : &old->second});
        if (!listed)
            break;
    }
    return offered;
}

// The offers of one size: one per brand line that makes it.
void addOffers(const CatalogueFacts& facts, const Series& series, const SizeRow& size, std::vector<Offer>& offers)
{
    const BearingType& type = facts.types.at(series.type);
    const TypeStyle& newStyle = typeStyle(facts, kNewNumberStyle, type.key);
    const auto old = facts.oldSeries.find(series.id);
    const std::vector<AvailableAxis> available = availableAxes(type, series, size);
    for (const BrandLine& line : facts.brands) {
        if (!line.makes(series, size.bore))
            continue;
        const TypeStyle& brandStyle = typeStyle(facts, line.style, type.key);
        Offer offer{&type,
                    &series,
                    &size,
                    &line.brand,
                    &templateFor(brandStyle, type, series),
                    &templateFor(newStyle, type, series),
                    old == facts.oldSeries.end() ? nullptr : &old->second,
                    {}};
        for (const AvailableAxis& axis : available)
            offer.axes.push_back(offeredAxis(facts, type, brandStyle, newStyle, axis));
        const bool makesIt =
            std::none_of(offer.axes.begin(), offer.axes.end(), [](const OfferedAxis& a) { return a.options.empty(); });
        if (makesIt)
            offers.push_back(std::move(offer));
    }
}

} // namespace

std::vector<Offer> planCatalogue(const CatalogueFacts& facts)
{
    std::vector<Offer> offers;
    for (const Series& series : facts.series)
        for (const DimensionTable* table : series.tables)
            for (const SizeRow& size : table->sizes)
                if (series.bores.contains(size.bore))
                    addOffers(facts, series, size, offers);
    return offers;
}

} // namespace vantorel::sample
