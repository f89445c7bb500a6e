#include "tests/window/window_fixture.h"

#include "tests/support/test_catalogue.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <sstream>

namespace vantorel::test {

WindowFixture::WindowFixture(const std::function<void(const std::filesystem::path&)>& prepare)
    : folder_(temp_.path() / "app")
{
    layOutAppFolder(folder_);
    if (prepare)
        prepare(folder_);
    window_ = std::make_unique<MainWindow>(portableInstallation(folder_), [this](const QUrl& address) {
        opened_.append(address);
        return webOpeningSucceeds_;
    });
}

WindowFixture::~WindowFixture() = default;

MainWindow& WindowFixture::window()
{
    return *window_;
}

const std::filesystem::path& WindowFixture::folder() const
{
    return folder_;
}

void WindowFixture::setWebOpeningSucceeds(bool succeeds)
{
    webOpeningSucceeds_ = succeeds;
}

const QList<QUrl>& WindowFixture::openedAddresses() const
{
    return opened_;
}

bool WindowFixture::showActive()
{
    window_->show();
    QApplication::setActiveWindow(window_.get());
    return QTest::qWaitForWindowActive(window_.get());
}

void WindowFixture::searchModelNumber(const QString& modelNumber)
{
    control<QLineEdit>("txtxh")->setText(modelNumber);
    control<QPushButton>("Command1")->click();
}

std::optional<SeenBox> boxOpenedBy(const std::function<void()>& action)
{
    std::optional<SeenBox> seen;
    QTimer watcher; // runs inside the box's own event loop
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || seen)
            return;
        seen = SeenBox{box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->isModal()};
        box->done(QMessageBox::Ok);
    });
    watcher.start();
    action();
    watcher.stop();
    return seen;
}

int rowOf(const QTableView& grid, const QString& canX)
{
    const QAbstractItemModel& model = *grid.model();
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.data(model.index(row, 0)).toString() == canX)
            return row;
    return -1;
}

void moveTo(QTableView& grid, int row, int column)
{
    grid.setCurrentIndex(grid.model()->index(row, column));
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void writeGif(const std::filesystem::path& file, const QColor& colour)
{
    // GIF89a, 1 by 1 pixel, a global table of two colours, the pixel of colour 0.
    std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
    gif += static_cast<char>(colour.red());
    gif += static_cast<char>(colour.green());
    gif += static_cast<char>(colour.blue());
    gif += std::string("\x00\x00\x00", 3);
    gif += std::string("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10); // image descriptor
    gif += std::string("\x02\x02\x44\x01\x00", 5);                      // LZW: clear, 0, end
    gif += '\x3b';
    writeBytes(file, gif);
}

QColor firstPixel(const QPixmap& picture)
{
    return picture.isNull() ? QColor() : picture.toImage().pixelColor(0, 0);
}

namespace {

void put16(std::string& bytes, unsigned value)
{
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>((value >> 8) & 0xff);
}

void put32(std::string& bytes, unsigned value)
{
    put16(bytes, value & 0xffff);
    put16(bytes, value >> 16);
}

} // namespace

void writeCursor(const std::filesystem::path& file, int hotspotX, int hotspotY)
{
    constexpr unsigned side = 32;
    constexpr unsigned headerSize = 40;
    constexpr unsigned pixelBytes = side * side * 4;
    constexpr unsigned maskBytes = side * side / 8;
    std::string cur;
    put16(cur, 0); // reserved
    put16(cur, 2); // a cursor
    put16(cur, 1); // one picture
    cur += static_cast<char>(side);
    cur += static_cast<char>(side);
    cur += std::string(2, '\0'); // colour count, reserved
    put16(cur, static_cast<unsigned>(hotspotX));
    put16(cur, static_cast<unsigned>(hotspotY));
    put32(cur, headerSize + pixelBytes + maskBytes);
    put32(cur, 22); // where the picture starts
    put32(cur, headerSize);
    put32(cur, side);
    put32(cur, side * 2); // the colours and the mask
    put16(cur, 1);
    put16(cur, 32);
    cur += std::string(24, '\0');
    for (unsigned pixel = 0; pixel < side * side; ++pixel)
        cur += std::string("\x00\x00\x00\xff", 4); // opaque black
    cur += std::string(maskBytes, '\0');
    writeBytes(file, cur);
}

void setIniValue(const std::filesystem::path& folder, const std::string& key, const std::string& value)
{
    const auto ini = folder / "vantorel.ini";
    std::ifstream in(ini);
    std::ostringstream text;
    for (std::string line; std::getline(in, line);)
        text << (line.rfind(key, 0) == 0 ? key + " = " + value : line) << '\n';
    in.close();
    writeBytes(ini, text.str());
}

int px(int twips)
{
    return (twips * 2 + 15) / 30;
}

} // namespace vantorel::test
