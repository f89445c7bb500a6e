#include "designation/designation_decoder.h"

#include "designation/current_system_reader.h"
#include "designation/designation_facts.h"
#include "designation/designation_forms.h"
#include "designation/designation_text.h"
#include "designation/old_system_reader.h"

#include <cstdio>

namespace vantorel::designation {
namespace {

// A current-system reading in the system's own codes wins; "7205E" reads as an angular
// contact bearing only in one maker's style, and as the old tapered roller 7205E plainly.
std::optional<DesignationReading> bestReading(std::string_view text)
{
    const DesignationFacts& facts = designationFacts();
    std::optional<DesignationReading> current = readCurrentSystem(facts, text);
    if (current && current->understood() && !current->makerStyle)
        return current;
    if (auto old = readOldSystem(facts, text))
        return old;
    return current;
}

} // namespace

std::string_view partKindName(PartKind kind)
{
    switch (kind) {
    case PartKind::prefix:
        return "prefix";
    case PartKind::type:
        return "type";
    case PartKind::series:
        return "series";
    case PartKind::bore:
        return "bore";
    case PartKind::suffix:
        break;
    }
    return "suffix";
}

std::string millimetreText(double millimetres)
{
    char written[32];
    std::snprintf(written, sizeof written, "%g mm", millimetres);
    return written;
}

DecodedDesignation decodeDesignation(std::string_view text)
{
    DecodedDesignation decoded;
    decoded.input = std::string(text);
    const std::optional<std::string> comparable = comparableDesignation(text);
    if (!comparable || comparable->empty())
        return decoded;
    std::optional<DesignationReading> reading = bestReading(*comparable);
    if (!reading) {
        decoded.unknown.push_back(*comparable);
        return decoded;
    }
    decoded.recognised = true;
    decoded.designation = currentSystemForm(*reading);
    decoded.old = oldSystemForm(*reading);
    decoded.type = reading->series->type->leixing;
    decoded.inner = reading->bore;
    if (reading->size) {
        decoded.outer = reading->size->D;
        decoded.thickness = reading->size->B;
    }
    decoded.maker = std::move(reading->maker);
    decoded.parts = std::move(reading->parts);
    decoded.unknown = std::move(reading->unknown);
    return decoded;
}

} // namespace vantorel::designation
