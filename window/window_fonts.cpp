#include "window/window_fonts.h"

#include <QStringList>

namespace vantorel {

namespace {

QFont chineseFont(const QStringList& fallbacks)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("宋体"), QStringLiteral("SimSun")} + fallbacks);
    font.setPointSize(9);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

QFont gridFont()
{
    return chineseFont({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
}

QFont interfaceFont()
{
    return chineseFont({QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Noto Sans CJK SC")});
}

} // namespace vantorel
