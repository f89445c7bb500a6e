#pragma once

#include "designation/designation_template.h"
#include "designation/old_number.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantorel::sample {

// The designation writing and the old numbering are the core's, shared with its decoder.
using designation::DesignationFields;
using designation::DesignationTemplate;
using designation::OldSeriesDigits;

// A bore range in millimetres; an absent end is unbounded.
struct BoreRange {
    std::optional<double> min;
    std::optional<double> max;

    bool contains(double bore) const { return (!min || bore >= *min) && (!max || bore <= *max); }
};

struct SizeRow {
    std::string code;    // as written in the designation: "04", "20/20", "LM11949/LM11910"
    std::string d, D, B; // canonical decimal text, millimetres
    double bore = 0;
};

struct DimensionTable {
    std::vector<SizeRow> sizes;
};

struct Series {
    std::string id;
    std::string type;
    std::string prefix;
    std::string digits;
    std::string description;                   // empty when none
    std::vector<const DimensionTable*> tables; // sizes in file order
    BoreRange bores;
};

// One option of an axis ("2RS" of closure, "C3" of class, ...).
struct Option {
    std::string id;
    std::string description; // empty when it adds nothing
    bool extension = false;
    std::vector<std::string> series; // empty = every series of the type
    BoreRange bores;
    std::map<std::size_t, std::vector<std::string>> with; // axis index -> options it combines with

    bool availableFor(const Series& series, double bore) const;
};

struct Axis {
    std::string name;
    std::vector<Option> options;
};

struct BearingType {
    std::string key;
    std::string leixing;
    std::vector<Axis> axes;
    std::vector<std::string> axisNames;
    DesignationTemplate plainTemplate; // {prefix}{digits}{code} and the axes
};

// How one style writes one type.
struct TypeStyle {
    std::vector<std::pair<std::vector<std::string>, DesignationTemplate>> seriesTemplates; // explicit series
    std::optional<DesignationTemplate> anySeriesTemplate;
    std::map<std::pair<std::size_t, std::string>, std::string> texts; // (axis, option) -> text

    bool listsAxis(std::size_t axis) const;
};

struct Style {
    std::map<std::string, TypeStyle> types;
};

struct BrandLine {
    std::string brand;
    std::string type;
    std::string style;
    std::vector<std::string> series; // empty = every series of the type
    BoreRange bores;

    bool makes(const Series& series, double bore) const;
};

struct CatalogueFacts {
    std::map<std::string, BearingType> types;
    std::map<std::string, DimensionTable> tables; // by path relative to the data folder
    std::vector<Series> series;                   // file order, which is catalogue order
    std::map<std::string, Style> styles;
    std::vector<BrandLine> brands;
    std::map<std::string, OldSeriesDigits> oldSeries;
    std::map<std::pair<std::string, std::pair<std::size_t, std::string>>, std::string> oldFeatures;

    const Series* findSeries(const std::string& id) const;
};

// The style that writes the new (GB/T 272 / ISO) number of every row.
inline constexpr const char* kNewNumberStyle = "gb";

} // namespace vantorel::sample
