#include "catalogue/catalogue_row.h"

namespace vantorel {

std::string joinedColumnNames(std::string_view separator)
{
    std::string joined;
    for (const auto name : kColumnNames) {
        if (!joined.empty())
            joined += separator;
        joined += name;
    }
    return joined;
}

} // namespace vantorel
