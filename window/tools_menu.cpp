#include "window/tools_menu.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace vantorel {
namespace {

constexpr const char* kToolsMenuName = "gj";
constexpr const char* kHelpMenuName = "bz";

} // namespace

QMenu* toolsMenu(QMainWindow& window)
{
    QMenuBar* bar = window.menuBar();
    if (auto* existing = bar->findChild<QMenu*>(QString::fromLatin1(kToolsMenuName), Qt::FindDirectChildrenOnly))
        return existing;
    auto* menu = new QMenu(QStringLiteral("工具"), bar);
    menu->setObjectName(QString::fromLatin1(kToolsMenuName));
    const auto* help = bar->findChild<QMenu*>(QString::fromLatin1(kHelpMenuName), Qt::FindDirectChildrenOnly);
    if (help)
        bar->insertMenu(help->menuAction(), menu);
    else
        bar->addMenu(menu);
    return menu;
}

} // namespace vantorel
