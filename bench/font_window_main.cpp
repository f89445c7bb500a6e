// The floor of the window's start-up with the fonts any window showing its text must load: a window of
// the main window's client size showing one label in each of its two fonts, a caption of the result
// grids in the grid font and the status line's first text in the interface font.
#include "window/window_fonts.h"
#include "window_decisions/column_setup.h"
#include "window_decisions/control_table.h"
#include "window_decisions/twips.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

QString initialStatusText()
{
    const auto controls = vantorel::mainWindowControls(vantorel::AppSettings{});
    const auto status = std::ranges::find(controls, std::string("Label4"), &vantorel::ControlEntry::name);
    return QString::fromStdString(status->text);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vantorel;
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    auto* layout = new QVBoxLayout(&window);
    auto* gridText = new QLabel(QString::fromStdString(resultColumnCaption(NewX)));
    gridText->setFont(gridFont());
    auto* interfaceText = new QLabel(initialStatusText());
    interfaceText->setFont(interfaceFont());
    layout->addWidget(gridText);
    layout->addWidget(interfaceText);
    window.show();
    return application.exec();
}
