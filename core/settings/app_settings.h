#pragma once

#include "common/result.h"

#include <filesystem>
#include <string>

namespace vantorel {

// The installation's settings, from vantorel.ini in the application folder.
struct AppSettings {
    std::string cataloguePassword;     // [catalogue] password; never shown, logged or written by the programs
    std::string companyPhone;          // [company] phone
    std::string companyFax;            // [company] fax
    std::string companyAddress;        // [company] address
    std::string developerName;         // [about] developer
    std::string rightsNotice;          // [about] rights
    std::string webSiteHost;           // [web] host
    bool cataloguePasswordSet = false; // the file has a [catalogue] password line, empty or not
};

inline constexpr const char* kSettingsFileName = "vantorel.ini";

// Reads the settings file. A missing, unreadable or malformed file is an error naming the file and the
// line; absent keys read as empty texts.
[[nodiscard]] Result<AppSettings> loadAppSettings(const std::filesystem::path& iniFile);

// Reads a password file: its first line, without the line break and without the byte-order mark that
// Notepad writes at the start of a UTF-8 file.
[[nodiscard]] Result<std::string> readPasswordFile(const std::filesystem::path& file);

} // namespace vantorel
