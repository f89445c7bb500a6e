#include "window_decisions/column_setup.h"

namespace vantorel {

const std::array<ColumnSetup, kColumnCount>& resultColumnSetup()
{
    static const std::array<ColumnSetup, kColumnCount> setup{{
        {"参照型号", 1300, std::nullopt},
        {"新型号", 1300, std::nullopt},
        {"旧型号", 1300, std::nullopt},
        {"内径", 800, std::nullopt},
        {"外径", 800, std::nullopt},
        {"厚度", 800, std::nullopt},
        {"品牌", 1000, std::nullopt},
        {"描述", 2000, std::nullopt},
        {std::nullopt, std::nullopt, false},
    }};
    return setup;
}

std::string defaultColumnCaption(Column column)
{
    return std::string(kColumnNames[column]);
}

std::string resultColumnCaption(Column column)
{
    return resultColumnSetup()[column].caption.value_or(defaultColumnCaption(column));
}

} // namespace vantorel
