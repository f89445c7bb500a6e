#include "window/main_window_controls.h"

#include "window/banner_image.h"
#include "window/tab_strip.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace vantorel {

namespace {

template <typename Control> Control* find(QWidget& root, const char* name)
{
    auto* control = root.findChild<Control*>(QString::fromLatin1(name));
    Q_ASSERT_X(control != nullptr, "findMainWindowControls", name);
    return control;
}

} // namespace

MainWindowControls findMainWindowControls(QWidget& root)
{
    return {
        find<QLineEdit>(root, "txtxh"),      find<QComboBox>(root, "Combo1"),     find<QComboBox>(root, "Combo2"),
        find<QComboBox>(root, "Combo3"),     find<QLineEdit>(root, "txtnj"),      find<QLineEdit>(root, "txtwj"),
        find<QLineEdit>(root, "txthd"),      find<QPushButton>(root, "Command1"), find<QPushButton>(root, "Command2"),
        find<BannerImage>(root, "Image1"),   find<TabStrip>(root, "TabStrip1"),   find<QFrame>(root, "Frame2"),
        find<QTableView>(root, "DataGrid1"), find<QTableView>(root, "DataGrid2"), find<QLabel>(root, "Label4"),
        find<QLabel>(root, "Picture1"),
    };
}

} // namespace vantorel
