#pragma once

#include "info/info_texts.h"

#include <QUrl>

#include <functional>
#include <string>

class QWidget;

namespace vantorel {

// Shows the box modally over `parent` and returns once the user has closed it: the box's title and
// text, an OK button only ("确定"), no icon, in the font of `parent`.
void showInfoBox(QWidget* parent, const InfoBox& box);

// Hands a web address to the program the system has registered for it; false when there is none.
using WebOpener = std::function<bool(const QUrl&)>;

// The system's own opener (QDesktopServices::openUrl).
[[nodiscard]] WebOpener systemWebOpener();

// Opens the maker's site, "http://" + host + "/?utm_source=bearing", through `opener`. Nothing is
// opened for a host that is not a plain host name; that, or an opener that fails, is said in a box
// over `parent`.
void openWebSiteOf(const std::string& host, const WebOpener& opener, QWidget* parent);

} // namespace vantorel
