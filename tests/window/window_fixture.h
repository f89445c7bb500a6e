#pragma once

#include "tests/support/temp_folder.h"
#include "window/main_window.h"

#include <QColor>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QTableView;

namespace vantorel::test {

// A main window over a fresh application folder laid out by layOutAppFolder. `prepare` may change the
// folder before the window is made; the web addresses the window opens are recorded, never opened.
class WindowFixture {
public:
    explicit WindowFixture(const std::function<void(const std::filesystem::path& folder)>& prepare = {});
    ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    [[nodiscard]] MainWindow& window();
    [[nodiscard]] const std::filesystem::path& folder() const;
    [[nodiscard]] const QList<QUrl>& openedAddresses() const;
    // What the recording web opener answers: false as on a desktop without a browser.
    void setWebOpeningSucceeds(bool succeeds);

    // The control with this object name; fails the test when there is none of that kind.
    template <typename Control> [[nodiscard]] Control* control(const char* name) const
    {
        auto* found = window_->findChild<Control*>(QString::fromLatin1(name));
        if (found == nullptr)
            qFatal("no control %s of the expected kind", name);
        return found;
    }

    // Shows the window and makes it the active one, so that focus moves as on a desktop.
    [[nodiscard]] bool showActive();
    // Types the model number and clicks Search.
    void searchModelNumber(const QString& modelNumber);

private:
    TempFolder temp_;
    std::filesystem::path folder_;
    QList<QUrl> opened_;
    bool webOpeningSucceeds_ = true;
    std::unique_ptr<MainWindow> window_;
};

// What a message box showed.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool modal;
};

// Runs the action, which is expected to open a message box; records the box and closes it with OK.
// Nothing when no box opened.
[[nodiscard]] std::optional<SeenBox> boxOpenedBy(const std::function<void()>& action);

// The row of the grid whose reference model number (column 0) is `canX`; -1 when none.
[[nodiscard]] int rowOf(const QTableView& grid, const QString& canX);
// Makes (row, column) the grid's current cell, as a click on it would.
void moveTo(QTableView& grid, int row, int column = 0);

// Writes a GIF picture of one pixel of the colour.
void writeGif(const std::filesystem::path& file, const QColor& colour);
// The colour of the top left pixel of a picture; invalid for an empty picture.
[[nodiscard]] QColor firstPixel(const QPixmap& picture);
// Writes a 32 by 32 Windows cursor file with the hotspot.
void writeCursor(const std::filesystem::path& file, int hotspotX, int hotspotY);
// Writes the bytes to the file, replacing it.
void writeBytes(const std::filesystem::path& file, const std::string& bytes);
// Replaces the line of vantorel.ini that starts with `key` by `key = value`.
void setIniValue(const std::filesystem::path& folder, const std::string& key, const std::string& value);

// Twips as pixels, worked out here apart from the window's own conversion.
[[nodiscard]] int px(int twips);

} // namespace vantorel::test
