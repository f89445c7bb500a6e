#include "window/tab_strip.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace vantorel {

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
}

void TabStrip::paintEvent(QPaintEvent* event)
{
    {
        QStylePainter painter(this);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        const int tabsHeight = count() > 0 ? tabRect(0).height() : 0;
        const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
        frame.rect = rect().adjusted(0, tabsHeight - overlap, 0, 0);
        frame.tabBarRect = count() > 0 ? tabRect(0).united(tabRect(count() - 1)) : QRect();
        frame.selectedTabRect = tabRect(currentIndex());
        frame.shape = shape();
        painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
    }
    QTabBar::paintEvent(event);
}

} // namespace vantorel
