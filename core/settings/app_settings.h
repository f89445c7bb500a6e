#pragma once

#include "common/result.h"
#include "settings/installation.h"

#include <filesystem>
#include <string>

namespace vantorel {

// The installation's settings, from its vantorel.ini files.
struct AppSettings {
    std::string cataloguePassword;     // [catalogue] password; never shown, logged or written by the programs
    std::string companyPhone;          // [company] phone
    std::string companyFax;            // [company] fax
    std::string companyAddress;        // [company] address
    std::string developerName;         // [about] developer
    std::string rightsNotice;          // [about] rights
    std::string webSiteHost;           // [web] host
    bool cataloguePasswordSet = false; // a settings file has a [catalogue] password line, empty or not
    bool tolerantModelNumbers = false; // [search] tolerant = yes (ASCII case folded): the window starts so
    // [catalogue] file, relative to the folder of the settings file that names it; when no file names
    // one, db1.lcz in the data folder.
    std::filesystem::path catalogueFile;
    std::string catalogueUrl; // [catalogue] url: a catalogue server instead of the file, when set
};

inline constexpr const char* kSettingsFileName = "vantorel.ini";

// A settings file that cannot be used: which one, whether it is there at all, and why.
struct SettingsError {
    std::filesystem::path file;
    bool present = false;
    std::string message; // names the file and, for a malformed one, the line
};

// Reads the installation's settings files (each UTF-8 or, when it is not valid UTF-8, GB18030) in order, each key of a
// later file replacing the same key of an earlier one. The first file must exist; a later one is skipped when absent. A
// file that cannot be read or is malformed is an error naming the file and the line; absent keys read as empty texts.
[[nodiscard]] Result<AppSettings, SettingsError> loadAppSettings(const Installation& installation);

// The settings of a folder that holds vantorel.ini and db1.lcz together.
[[nodiscard]] Result<AppSettings, SettingsError> loadAppSettings(const std::filesystem::path& iniFile);

// Reads a password file: its first line, without the line break and without the byte-order mark that
// Notepad writes at the start of a UTF-8 file.
[[nodiscard]] Result<std::string> readPasswordFile(const std::filesystem::path& file);

} // namespace vantorel
