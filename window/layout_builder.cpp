#include "window/layout_builder.h"

#include "window/banner_image.h"
#include "window/tab_strip.h"
#include "window/widget_colours.h"
#include "window_decisions/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <map>

namespace vantorel {

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QLabel* newLabel(const ControlEntry& entry, QWidget* container)
{
    auto* label = new QLabel(text(entry.text), container);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(((entry.look & Centred) != 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    return label;
}

QWidget* newTextBox(const ControlEntry& entry, QWidget* container)
{
    if ((entry.look & MultiLine) == 0)
        return new QLineEdit(text(entry.text), container);
    auto* box = new QPlainTextEdit(container);
    box->setPlainText(text(entry.text));
    return box;
}

QComboBox* newComboBox(const ControlEntry& entry, QWidget* container)
{
    auto* combo = new QComboBox(container);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr); // typed text stays as typed
    for (const auto& item : entry.entries)
        combo->addItem(text(item));
    combo->setEditText(text(entry.text));
    return combo;
}

QPushButton* newCommandButton(const ControlEntry& entry, QWidget* container)
{
    auto* button = new QPushButton(text(entry.text), container);
    button->setAutoDefault(true); // Enter clicks the button while it has the focus; it is never the default
    return button;
}

TabStrip* newTabStrip(const ControlEntry& entry, QWidget* container)
{
    auto* tabs = new TabStrip(container);
    for (const auto& tab : entry.entries)
        tabs->addTab(text(tab));
    return tabs;
}

QLabel* newPictureBox(QWidget* container)
{
    auto* picture = new QLabel(container);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop); // shown at its own size, clipped to the box
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setFocusPolicy(Qt::StrongFocus);
    return picture;
}

QFrame* newFrame(QWidget* container)
{
    auto* frame = new QFrame(container);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setAutoFillBackground(true); // a frame hides what lies behind it
    return frame;
}

QWidget* newControl(const ControlEntry& entry, QWidget* container)
{
    switch (entry.kind) {
    case ControlKind::Frame:
        return newFrame(container);
    case ControlKind::Label:
        return newLabel(entry, container);
    case ControlKind::TextBox:
        return newTextBox(entry, container);
    case ControlKind::ComboBox:
        return newComboBox(entry, container);
    case ControlKind::CommandButton:
        return newCommandButton(entry, container);
    case ControlKind::TabStrip:
        return newTabStrip(entry, container);
    case ControlKind::Image:
        return new BannerImage(container);
    case ControlKind::PictureBox:
        return newPictureBox(container);
    case ControlKind::DataGrid:
        return new QTableView(container);
    }
    return new QWidget(container);
}

void applyLook(QWidget& control, const ControlEntry& entry)
{
    const auto ground = entry.kind == ControlKind::Label ? QPalette::Window : QPalette::Base;
    if ((entry.look & LightYellowBack) != 0)
        setBackColour(control, ground, kLightYellow);
    if ((entry.look & SilverBack) != 0)
        setBackColour(control, ground, kSilver);
    if ((entry.look & BlueText) != 0)
        setTextColour(control, kBlue);
    if ((entry.look & Disabled) != 0) {
        control.setEnabled(false);
        // Qt's disabled grey is hard to read on light yellow; Windows draws such text darker.
        setDisabledTextColour(control, kGrayText);
    }
    if ((entry.look & Hidden) != 0)
        control.hide();
}

} // namespace

void buildControls(QWidget& clientArea, const std::vector<ControlEntry>& controls)
{
    std::map<std::string, QWidget*> containers{{kWindowName, &clientArea}};
    std::vector<std::pair<int, QWidget*>> tabOrder;
    std::vector<QWidget*> created;
    for (const auto& entry : controls) {
        QWidget* control = newControl(entry, containers.at(entry.container));
        control->setObjectName(text(entry.name));
        control->setGeometry(twipsToPixels(entry.left), twipsToPixels(entry.top), twipsToPixels(entry.width),
                             twipsToPixels(entry.height));
        applyLook(*control, entry);
        if (entry.kind == ControlKind::Frame)
            containers.emplace(entry.name, control);
        if (entry.tabIndex >= 0 && control->focusPolicy() != Qt::NoFocus)
            tabOrder.emplace_back(entry.tabIndex, control);
        created.push_back(control);
    }
    // Raising from back to front leaves the first control of each container on top.
    std::for_each(created.rbegin(), created.rend(), [](QWidget* control) { control->raise(); });
    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

void buildMenus(QMenuBar& menuBar, const std::vector<MenuEntry>& menus)
{
    for (const auto& entry : menus) {
        QMenu* menu = menuBar.addMenu(text(entry.caption));
        menu->setObjectName(text(entry.name));
        for (const auto& item : entry.items)
            menu->addAction(text(item.caption))->setObjectName(text(item.name));
    }
}

} // namespace vantorel
