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

// Hands a web address to the program the system has registered for it. Its result is never examined.
using WebOpener = std::function<void(const QUrl&)>;

// The system's own opener (QDesktopServices::openUrl).
[[nodiscard]] WebOpener systemWebOpener();

// Opens the maker's site, "http://" + host + "/?utm_source=bearing", through `opener`; nothing is
// opened for a host that is not a plain host name.
void openWebSiteOf(const std::string& host, const WebOpener& opener);

} // namespace vantorel
