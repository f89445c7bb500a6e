#include "designation/designation_facts.h"

#include "designation/embedded_facts.h"
#include "designation/fact_table.h"
#include "designation/folded_text.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <stdexcept>

namespace vantorel::designation {
namespace {

// Reads the embedded fact files; every fault names the file and line.
class FactReader {
public:
    FactReader()
    {
        for (const EmbeddedFactFile& file : embeddedFactFiles())
            files_.emplace(file.path, file.text);
    }

    std::vector<FactRow> table(const std::string& path, std::initializer_list<std::string_view> columns) const
    {
        const auto found = files_.find(path);
        if (found == files_.end())
            throw std::logic_error("data/" + path + ": not compiled into the core");
        auto parsed = parseFactTable(found->second, columns);
        if (!parsed)
            fail(path, parsed.error().line, parsed.error().message);
        return std::move(parsed).value();
    }

    [[noreturn]] static void fail(const std::string& path, std::size_t line, const std::string& message)
    {
        throw std::logic_error("data/" + path + ":" + std::to_string(line) + ": " + message);
    }

private:
    std::map<std::string, std::string_view, std::less<>> files_;
};

std::string optional(std::string_view cell)
{
    return cell == "-" ? std::string() : std::string(cell);
}

// A designation text cell: "" is empty, _ a space.
std::string designationText(std::string_view cell)
{
    if (cell == "\"\"")
        return {};
    std::string text(cell);
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

// A code as the decoder compares it: folded as a typed designation is, without spaces or a leading
// separator.
std::string codeKey(std::string_view text)
{
    std::string key = foldedText(text, "_ ").text;
    key.erase(0, key.find_first_not_of("-/."));
    return key;
}

double number(const std::string& path, const FactRow& row, std::size_t column)
{
    const std::string_view cell = row[column];
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size() || value <= 0)
        FactReader::fail(path, row.line, "not a positive number: " + std::string(cell));
    return value;
}

TypeFacts& typeOf(DesignationFacts& facts, const std::string& path, const FactRow& row, std::size_t column)
{
    const auto found = facts.types.find(std::string(row[column]));
    if (found == facts.types.end())
        FactReader::fail(path, row.line, "unknown type " + std::string(row[column]));
    return found->second;
}

std::size_t axisOf(const TypeFacts& type, const std::string& path, const FactRow& row, std::size_t column)
{
    const auto found = std::find(type.axisNames.begin(), type.axisNames.end(), row[column]);
    if (found == type.axisNames.end())
        FactReader::fail(path, row.line, "unknown axis " + std::string(row[column]) + " of " + type.key);
    return static_cast<std::size_t>(found - type.axisNames.begin());
}

OptionFacts& optionOf(TypeFacts& type, const std::string& path, const FactRow& row, std::size_t axisColumn)
{
    const std::size_t axis = axisOf(type, path, row, axisColumn);
    for (OptionFacts& option : type.options)
        if (option.axis == axis && option.id == row[axisColumn + 1])
            return option;
    FactReader::fail(path, row.line, "unknown option " + std::string(row[axisColumn + 1]));
}

void loadTypes(DesignationFacts& facts, const FactReader& reader)
{
    for (const FactRow& row : reader.table("bearing_types.tsv", {"type", "leixing"}))
        facts.types[std::string(row[0])] = TypeFacts{std::string(row[0]), std::string(row[1]), {}, {}, {}};

    const std::string path = "options.tsv";
    for (const FactRow& row :
         reader.table(path, {"type", "axis", "option", "scope", "series", "d_min", "d_max", "with", "description"})) {
        TypeFacts& type = typeOf(facts, path, row, 0);
        auto axis = std::find(type.axisNames.begin(), type.axisNames.end(), row[1]);
        if (axis == type.axisNames.end())
            axis = type.axisNames.insert(axis, std::string(row[1]));
        OptionFacts option;
        option.axis = static_cast<std::size_t>(axis - type.axisNames.begin());
        option.id = row[2];
        option.description = optional(row[8]);
        type.options.push_back(std::move(option));
    }
}

void loadCurrentSystem(DesignationFacts& facts, const FactReader& reader)
{
    std::string path = "designation_suffixes.tsv";
    const auto suffixes = reader.table(path, {"style", "type", "axis", "option", "text"});
    for (const FactRow& row : suffixes) {
        if (row[0] != kCurrentSystemStyle)
            continue;
        OptionFacts& option = optionOf(typeOf(facts, path, row, 1), path, row, 2);
        option.gbText = designationText(row[4]);
        option.gbWrites = true;
    }
    // An axis the current system lists no code for is only ever its plain option, written as nothing.
    for (auto& [key, type] : facts.types)
        for (std::size_t axis = 0; axis < type.axisNames.size(); ++axis) {
            const bool listed = std::any_of(type.options.begin(), type.options.end(),
                                            [&](const OptionFacts& o) { return o.axis == axis && o.gbWrites; });
            const auto plain = std::find_if(type.options.begin(), type.options.end(),
                                            [&](const OptionFacts& o) { return o.axis == axis; });
            if (!listed && plain != type.options.end())
                plain->gbWrites = true;
        }

    for (auto& [key, type] : facts.types)
        type.gbTemplate = DesignationTemplate::parse("{prefix}{digits}{code}", type.axisNames);
    path = "designation_templates.tsv";
    for (const FactRow& row : reader.table(path, {"style", "type", "series", "template"})) {
        if (row[0] != kCurrentSystemStyle)
            continue;
        if (row[2] != "*")
            FactReader::fail(path, row.line, "the current system writes every series of a type alike");
        TypeFacts& type = typeOf(facts, path, row, 1);
        try {
            type.gbTemplate = DesignationTemplate::parse(row[3], type.axisNames);
        } catch (const std::invalid_argument& e) {
            FactReader::fail(path, row.line, e.what());
        }
    }

    path = "bore_codes.tsv";
    for (const FactRow& row : reader.table(path, {"code", "rule", "bore"})) {
        if (row[1] == "fixed")
            facts.fixedBores[std::string(row[0])] = number(path, row, 2);
        else if (row[1] == "times5") {
            const std::string_view range = row[0];
            const std::size_t dash = range.find('-');
            if (dash == std::string_view::npos
                || std::from_chars(range.data(), range.data() + dash, facts.times5From).ec != std::errc()
                || std::from_chars(range.data() + dash + 1, range.data() + range.size(), facts.times5To).ec
                       != std::errc())
                FactReader::fail(path, row.line, "times5 needs a range of codes: 04-96");
        } else if (row[1] != "slash")
            FactReader::fail(path, row.line, "unknown rule " + std::string(row[1]));
    }
}

void loadSeries(DesignationFacts& facts, const FactReader& reader)
{
    std::string path = "series.tsv";
    const auto seriesRows =
        reader.table(path, {"series", "type", "prefix", "digits", "dimensions", "d_min", "d_max", "description"});
    for (const FactRow& row : seriesRows) {
        SeriesFacts series;
        series.id = row[0];
        series.type = &typeOf(facts, path, row, 1);
        series.prefix = optional(row[2]);
        series.digits = optional(row[3]);
        series.head = series.prefix + series.digits;
        series.description = optional(row[7]);
        series.boreCodeRule = !series.digits.empty();
        if (row[5] != "-")
            series.boreMin = number(path, row, 5);
        if (row[6] != "-")
            series.boreMax = number(path, row, 6);
        for (const std::string_view listed : splitFields(row[4], ',')) {
            const std::string table(listed);
            if (!facts.tables.count(table)) {
                std::vector<SizeFacts> sizes;
                for (const FactRow& size : reader.table(table, {"code", "d", "D", "B"}))
                    sizes.push_back(
                        {std::string(size[0]), number(table, size, 1), number(table, size, 2), number(table, size, 3)});
                facts.tables.emplace(table, std::move(sizes));
            }
            series.tables.push_back(&facts.tables.at(table));
        }
        facts.series.push_back(std::move(series));
    }
    const auto findSeries = [&](const std::string& file, const FactRow& row) -> SeriesFacts& {
        for (SeriesFacts& series : facts.series)
            if (series.id == row[0])
                return series;
        FactReader::fail(file, row.line, "unknown series " + std::string(row[0]));
    };

    path = "series_codes.tsv";
    std::set<std::string> coded;
    for (const FactRow& row : reader.table(path, {"series", "type_code", "dimension_series"})) {
        SeriesFacts& series = findSeries(path, row);
        series.typeCode = optional(row[1]);
        series.dimensionSeries = optional(row[2]);
        std::string written = series.typeCode;
        for (const char c : series.dimensionSeries)
            written.push_back(c);
        // "(0)2" is written "2": the bracketed digit is left out.
        const std::size_t open = written.find('(');
        if (open != std::string::npos)
            written.erase(open, 3);
        if (written != series.head)
            FactReader::fail(path, row.line, "type code and dimension series do not spell " + series.head);
        coded.insert(series.id);
    }
    for (const SeriesFacts& series : facts.series)
        if (!coded.count(series.id))
            throw std::logic_error("data/series_codes.tsv: no row for series " + series.id);

    path = "old_number_series.tsv";
    for (const FactRow& row : reader.table(path, {"series", "width", "construction", "kind", "diameter", "suffix"}))
        findSeries(path, row).old =
            OldSeriesDigits{row[1][0], std::string(row[2]), row[3][0], row[4][0], optional(row[5])};
    path = "old_number_features.tsv";
    for (const FactRow& row : reader.table(path, {"type", "axis", "option", "construction"}))
        optionOf(typeOf(facts, path, row, 0), path, row, 1).oldConstruction = std::string(row[3]);
    path = "old_number_codes.tsv";
    for (const FactRow& row : reader.table(path, {"kind", "code", "meaning"}))
        if (row[0] == "diameter")
            facts.oldDiameterNames[row[1][0]] = row[2];
}

void addCode(DesignationFacts& facts, const std::string& typeKey, std::string code, CodeFacts entry)
{
    std::vector<CodeFacts>& entries = (entry.prefix ? facts.prefixCodes : facts.codes)[typeKey][code];
    facts.longestCode = std::max(facts.longestCode, code.size());
    for (CodeFacts& known : entries)
        if (known.style == entry.style) {
            known = std::move(entry);
            return;
        }
    entries.push_back(std::move(entry));
}

void loadCodes(DesignationFacts& facts, const FactReader& reader)
{
    std::string path = "designation_suffixes.tsv";
    for (const FactRow& row : reader.table(path, {"style", "type", "axis", "option", "text"})) {
        std::string code = codeKey(designationText(row[4]));
        if (code.empty())
            continue;
        TypeFacts& type = typeOf(facts, path, row, 1);
        const OptionFacts& option = optionOf(type, path, row, 2);
        addCode(facts, type.key, std::move(code), CodeFacts{std::string(row[0]), false, &option, option.description});
    }
    path = "designation_codes.tsv";
    for (const FactRow& row : reader.table(path, {"style", "type", "place", "code", "axis", "option", "meaning"})) {
        TypeFacts& type = typeOf(facts, path, row, 1);
        if (row[2] != "prefix" && row[2] != "suffix")
            FactReader::fail(path, row.line, "place is prefix or suffix");
        const OptionFacts* option = row[4] == "-" ? nullptr : &optionOf(type, path, row, 4);
        std::string meaning = row[6] == "-" && option ? option->description : optional(row[6]);
        addCode(facts, type.key, codeKey(row[3]),
                CodeFacts{std::string(row[0]), row[2] == "prefix", option, std::move(meaning)});
    }
    for (const auto& [type, index] : facts.codes)
        for (const auto& [code, entries] : index)
            for (const CodeFacts& entry : entries)
                if (entry.meaning.empty())
                    throw std::logic_error("data/designation_codes.tsv: no meaning for " + entry.style + " " + type
                                           + " code " + code);

    std::map<std::string, std::set<std::string>> brandsOfStyle;
    path = "brands.tsv";
    for (const FactRow& row : reader.table(path, {"brand", "type", "style", "series", "d_min", "d_max"}))
        if (row[0] != "-")
            brandsOfStyle[std::string(row[2])].insert(std::string(row[0]));
    for (const auto& [style, brands] : brandsOfStyle)
        if (brands.size() == 1 && style != kCurrentSystemStyle)
            facts.makerOfStyle[style] = *brands.begin();
}

// The digits a template writes before the size code, when they are digits only and not the
// series' own ("68{code}{closure}" for 618); nothing for any other template.
std::optional<std::string> aliasHead(std::string_view text, const SeriesFacts& series)
{
    const std::size_t code = text.find("{code}");
    if (code == std::string_view::npos)
        return std::nullopt;
    std::string head(text.substr(0, code));
    for (const auto& [placeholder, value] :
         {std::pair<std::string, const std::string&>{"{prefix}", series.prefix}, {"{digits}", series.digits}})
        if (const std::size_t at = head.find(placeholder); at != std::string::npos)
            head.replace(at, placeholder.size(), value);
    if (head.size() < 2 || head == series.head || head.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return head;
}

void loadSeriesAliases(DesignationFacts& facts, const FactReader& reader)
{
    const std::string path = "designation_templates.tsv";
    for (const FactRow& row : reader.table(path, {"style", "type", "series", "template"})) {
        if (row[2] == "*")
            continue; // a template for every series writes the series' own digits or a prefix
        for (const std::string_view id : splitFields(row[2], ',')) {
            for (const SeriesFacts& series : facts.series) {
                if (series.id != id)
                    continue;
                const auto head = aliasHead(row[3], series);
                if (!head)
                    continue;
                auto alias = std::find_if(facts.seriesAliases.begin(), facts.seriesAliases.end(),
                                          [&](const SeriesAlias& a) { return a.head == *head && a.series == &series; });
                if (alias == facts.seriesAliases.end())
                    alias = facts.seriesAliases.insert(alias, SeriesAlias{*head, &series, {}});
                const std::string meaning = series.type->leixing
                                            + (series.description.empty() ? "" : "，" + series.description)
                                            + "，尺寸系列" + series.dimensionSeries;
                alias->entries.push_back(CodeFacts{std::string(row[0]), false, nullptr, meaning});
            }
        }
    }
}

DesignationFacts loadFacts()
{
    const FactReader reader;
    DesignationFacts facts;
    loadTypes(facts, reader);
    loadCurrentSystem(facts, reader);
    loadSeries(facts, reader);
    loadCodes(facts, reader);
    loadSeriesAliases(facts, reader);
    return facts;
}

} // namespace

const OptionFacts* TypeFacts::findOption(std::size_t axis, std::string_view id) const
{
    for (const OptionFacts& option : options)
        if (option.axis == axis && option.id == id)
            return &option;
    return nullptr;
}

const OptionFacts* TypeFacts::plainOption(std::size_t axis) const
{
    for (const OptionFacts& option : options)
        if (option.axis == axis)
            return &option;
    return nullptr;
}

const SizeFacts* SeriesFacts::findSize(std::string_view code) const
{
    for (const std::vector<SizeFacts>* table : tables)
        for (const SizeFacts& size : *table)
            if (size.code == code)
                return &size;
    return nullptr;
}

const DesignationFacts& designationFacts()
{
    static const DesignationFacts facts = loadFacts();
    return facts;
}

} // namespace vantorel::designation
