#include "catalogue_generator.h"

#include "description_text.h"
#include "designation/old_number.h"

#include <algorithm>
#include <string>

namespace vantorel::sample {
namespace {

using Choice = std::vector<std::size_t>; // per offered axis, the index of the chosen option

const OfferedOption& chosenOption(const Offer& offer, const Choice& choice, std::size_t position)
{
    return offer.axes[position].options[choice[position]];
}

std::size_t extensionCount(const Offer& offer, const Choice& choice)
{
    std::size_t count = 0;
    for (std::size_t p = 0; p < choice.size(); ++p)
        if (chosenOption(offer, choice, p).option->extension)
            ++count;
    return count;
}

// Every chosen option's "with" limits hold for the options chosen on the axes it names.
bool compatible(const Offer& offer, const Choice& choice)
{
    for (std::size_t p = 0; p < choice.size(); ++p) {
        for (const auto& [axis, allowed] : chosenOption(offer, choice, p).option->with) {
            const auto other = std::find_if(offer.axes.begin(), offer.axes.end(),
                                            [axis = axis](const OfferedAxis& a) { return a.axis == axis; });
            if (other == offer.axes.end())
                continue;
            const auto position = static_cast<std::size_t>(other - offer.axes.begin());
            const std::string& id = chosenOption(offer, choice, position).option->id;
            if (std::find(allowed.begin(), allowed.end(), id) == allowed.end())
                return false;
        }
    }
    return true;
}

// How many axes of the offer have an extension option: no combination has more.
std::size_t extensionAxes(const Offer& offer)
{
    return static_cast<std::size_t>(std::count_if(offer.axes.begin(), offer.axes.end(), [](const OfferedAxis& a) {
        return std::any_of(a.options.begin(), a.options.end(),
                           [](const OfferedOption& o) { return o.option->extension; });
    }));
}

// Visits, last axis fastest, the combinations of an offer with exactly `extensions`
// extension options (any number when absent). Returns false when `visit` asked to stop.
template <class Visit>
bool forEachCombination(const Offer& offer, std::optional<std::size_t> extensions, Choice& choice, Visit&& visit)
{
    if (extensions && *extensions > extensionAxes(offer))
        return true;
    choice.assign(offer.axes.size(), 0);
    for (;;) {
        if ((!extensions || extensionCount(offer, choice) == *extensions) && compatible(offer, choice)
            && !visit(choice))
            return false;
        std::size_t p = choice.size();
        for (; p > 0; --p) {
            if (++choice[p - 1] < offer.axes[p - 1].options.size())
                break;
            choice[p - 1] = 0;
        }
        if (p == 0)
            return true;
    }
}

std::size_t deepestPass(const std::vector<Offer>& offers)
{
    std::size_t deepest = 0;
    for (const Offer& offer : offers)
        deepest = std::max(deepest, offer.axes.size());
    return deepest;
}

// Builds the text of a row into the strings of one row it reuses, so a million rows cost few allocations.
class RowComposer {
public:
    const CatalogueRow& compose(const Offer& offer, const Choice& choice)
    {
        const BearingType& type = *offer.type;
        const SizeRow& size = *offer.size;
        for (DesignationFields* fields : {&brandFields_, &newFields_}) {
            fields->prefix = offer.series->prefix;
            fields->digits = offer.series->digits;
            fields->code = size.code;
            fields->bore = size.d;
            fields->axes.assign(type.axes.size(), std::string_view());
        }
        features_.clear();
        words_.clear();
        for (std::size_t p = 0; p < choice.size(); ++p) {
            const OfferedOption& chosen = chosenOption(offer, choice, p);
            brandFields_.axes[offer.axes[p].axis] = *chosen.brandText;
            newFields_.axes[offer.axes[p].axis] = *chosen.newText;
            features_.push_back(chosen.oldConstruction);
            words_.push_back(chosen.option->description);
        }
        row_[CanX].clear();
        offer.brandTemplate->render(brandFields_, row_[CanX]);
        row_[NewX].clear();
        offer.newTemplate->render(newFields_, row_[NewX]);
        row_[OldX] = offer.oldSeries ? designation::oldNumber(*offer.oldSeries, size.code, features_) : std::string();
        row_[NeiJin] = size.d;
        row_[WaiJin] = size.D;
        row_[Houdu] = size.B;
        row_[Pingpai] = *offer.brand;
        describe(type.leixing, offer.series->description, words_, row_[Cont]);
        row_[Leixing] = type.leixing;
        return row_;
    }

private:
    DesignationFields brandFields_;
    DesignationFields newFields_;
    std::vector<const std::string*> features_;
    std::vector<std::string_view> words_;
    CatalogueRow row_;
};

} // namespace

std::size_t generateCatalogue(const std::vector<Offer>& offers, std::optional<std::size_t> limit, const RowSink& sink)
{
    RowComposer composer;
    Choice choice;
    std::size_t given = 0;
    const std::size_t lastPass = limit ? deepestPass(offers) : 0;
    for (std::size_t pass = 0; pass <= lastPass; ++pass) {
        for (const Offer& offer : offers) {
            const bool more = forEachCombination(offer, pass, choice, [&](const Choice& c) {
                if (limit && given == *limit)
                    return false;
                sink(composer.compose(offer, c));
                ++given;
                return true;
            });
            if (!more)
                return given;
        }
    }
    return given;
}

std::size_t countCatalogueRows(const std::vector<Offer>& offers)
{
    Choice choice;
    std::size_t count = 0;
    for (const Offer& offer : offers)
        forEachCombination(offer, std::nullopt, choice, [&](const Choice&) { return ++count, true; });
    return count;
}

} // namespace vantorel::sample
