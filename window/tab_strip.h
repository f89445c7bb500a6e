#pragma once

#include <QTabBar>

namespace vantorel {

// A row of tabs over a page area: the tabs along the top edge of the widget, the page frame filling
// the rest of it. The pages themselves are separate widgets laid over the page area.
class TabStrip final : public QTabBar {
    Q_OBJECT

public:
    explicit TabStrip(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vantorel
