#include "window/main_window.h"

#include "catalogue/catalogue_store.h"
#include "catalogue/configured_store.h"
#include "window/app_files.h"
#include "window/banner_image.h"
#include "window/key_filter.h"
#include "window/layout_builder.h"
#include "window/result_grid.h"
#include "window/tab_strip.h"
#include "window/window_fonts.h"
#include "window_decisions/control_table.h"
#include "window_decisions/key_actions.h"
#include "window_decisions/search_failure.h"
#include "window_decisions/twips.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>

namespace vantorel {

namespace {

constexpr const char* kBannerToolTip = "点击可以进入本公司";

} // namespace

MainWindow::MainWindow(Installation installation, WebOpener openWebAddress, QWidget* parent)
    : QMainWindow(parent), installation_(std::move(installation)), openWebAddress_(std::move(openWebAddress))
{
    // Without readable settings the contact details stay empty; the first search reports the file.
    static_cast<void>(loadSettings());

    setObjectName(QString::fromLatin1(kWindowName));
    setWindowTitle(QString::fromUtf8(kWindowCaption));
    setWindowIcon(QIcon(QString::fromLatin1(kIconResource)));
    setFont(interfaceFont());
    auto* clientArea = new QWidget(this);
    clientArea->setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    setCentralWidget(clientArea);
    buildMenus(*menuBar(), mainWindowMenus());
    buildControls(*clientArea, mainWindowControls(settings_));

    controls_ = findMainWindowControls(*clientArea);
    for (std::size_t field = 0; field < detailTargets_.size(); ++field)
        detailTargets_[field] = clientArea->findChild<QWidget*>(QString::fromStdString(detailFields()[field].target));
    prepareResultGrid(*controls_.DataGrid1, exactRows_);
    prepareResultGrid(*controls_.DataGrid2, fuzzyRows_);
    controls_.Image1->setPixmap(QPixmap(QString::fromLatin1(kBannerResource)));
    controls_.Image1->setToolTip(QString::fromUtf8(kBannerToolTip));
    connectHandlers();
    addDesignationTools();
    tolerantMatching_ = settings_.tolerantModelNumbers;
    addLookupTools();
    addResultCommands();

    initMainWindow();
    controls_.Command1->setFocus();
}

MainWindow::~MainWindow() = default;

const QString& MainWindow::selectedType() const
{
    return selectedType_;
}

std::optional<SearchFailure> MainWindow::loadSettings()
{
    auto settings = loadAppSettings(installation_);
    if (!settings)
        return settingsFailure(settings.error());
    settings_ = std::move(settings.value());
    store_ = std::make_unique<CatalogueStore>(configuredStore(settings_));
    return std::nullopt;
}

void MainWindow::connectHandlers()
{
    auto* criterionKeys = new CharacterKeyFilter([this](int code) { onCriterionKeyPress(code); }, this);
    for (QWidget* criterion :
         std::initializer_list<QWidget*>{controls_.txtxh, controls_.Combo1, controls_.Combo2, controls_.Combo3,
                                         controls_.txtnj, controls_.txtwj, controls_.txthd})
        criterion->installEventFilter(criterionKeys);

    connect(controls_.Command1, &QPushButton::clicked, this, &MainWindow::runSearch);
    connect(controls_.Command2, &QPushButton::clicked, this, &MainWindow::resetCriteria);
    for (QTableView* grid : {controls_.DataGrid1, controls_.DataGrid2}) {
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, grid] { showRowDetails(*grid); });
        connect(grid, &QAbstractItemView::doubleClicked, this, &MainWindow::openDrawingView);
    }
    for (ResultGridModel* rows : {&exactRows_, &fuzzyRows_})
        connect(rows, &ResultGridModel::rowsUnreadable, this, &MainWindow::reportUnreadableRows);
    connect(controls_.TabStrip1, &QTabBar::currentChanged, this, &MainWindow::onTabClick);
    connect(controls_.Image1, &BannerImage::clicked, this, &MainWindow::openWebSite);

    const std::initializer_list<std::pair<const char*, void (MainWindow::*)()>> menuCommands{
        {"tc", &MainWindow::exitProgram},      {"lj", &MainWindow::showAboutSoftware},
        {"gs", &MainWindow::showAboutCompany}, {"help", &MainWindow::showUsageHelp},
        {"openwj", &MainWindow::openWebSite},
    };
    for (const auto& [name, command] : menuCommands)
        connect(menuBar()->findChild<QAction*>(QString::fromLatin1(name)), &QAction::triggered, this, command);
}

void MainWindow::initMainWindow()
{
    if (!hasAnyCriterion(readSearchCriteria()))
        controls_.DataGrid2->setGeometry(placedGeometry(controls_.DataGrid2->geometry(), kFuzzyGridRaised));
    colourResultGrid(*controls_.DataGrid1);
    colourResultGrid(*controls_.DataGrid2);
    controls_.Image1->setCursor(cursorFromFile(installation_.dataFolder / kBannerCursorFile));
}

void MainWindow::onCriterionKeyPress(int code)
{
    if (keyPressAction(KeySource::CriterionControl, code) == KeyAction::RunSearch)
        runSearch();
}

void MainWindow::onWindowKeyPress(int code)
{
    if (keyPressAction(KeySource::WindowItself, code) == KeyAction::FocusSearchButton)
        controls_.Command1->setFocus();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys typed into a control and left unhandled by it arrive here too; only those typed while no
    // control has the focus are the window's own.
    if (focusWidget() == nullptr)
        onWindowKeyPress(characterCode(*event));
    QMainWindow::keyPressEvent(event);
}

} // namespace vantorel
