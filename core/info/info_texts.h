#pragma once

#include "settings/app_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace vantorel {

// A message box's title and text.
struct InfoBox {
    std::string title;
    std::string text;

    bool operator==(const InfoBox&) const = default;
};

// The lines joined with CR LF LF in front of each: the text starts with the separator and does not end
// with one.
[[nodiscard]] std::string boxText(const std::vector<std::string>& lines);

[[nodiscard]] InfoBox aboutSoftwareBox(const AppSettings& settings);
[[nodiscard]] InfoBox aboutCompanyBox(const AppSettings& settings);
[[nodiscard]] InfoBox usageHelpBox();

// True for a plain host name: letters, digits, dots and hyphens, optionally ":port" with 1 to 5 digits.
[[nodiscard]] bool isPlainHost(const std::string& host);

// "http://" + host + "/?utm_source=bearing", or nothing when the host is not a plain host name, so that
// a setting can never open anything but an http address on that host.
[[nodiscard]] std::optional<std::string> webSiteAddress(const std::string& host);

} // namespace vantorel
