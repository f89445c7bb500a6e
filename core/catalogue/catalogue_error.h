#pragma once

#include <string>

namespace vantorel {

// Why a catalogue could not be opened or read. Each kind has its own message; none carries the password.
enum class CatalogueErrorKind {
    FileMissing,    // no file at the path
    Unreadable,     // a directory, no permission, an I/O error
    NotACatalogue,  // not a database of a format we read
    UnsupportedJet, // an Access file, but Jet 3 (Access 97) or ACE (.accdb), not Jet 4.0
    WrongPassword,  // the configured password does not open the file
    BadPassword,    // the password setting itself is malformed
    NoBearingTable, // opens, but holds no table `bearing` (or the named table)
    MissingColumn,  // table present, a needed column absent
    QueryFailed,    // a query failed after the file opened
    Damaged,        // opens, but rows of it cannot be read: damaged pages
    // A catalogue on a server (`file` is then its URL without the password):
    BadServerUrl,      // not a postgresql:// or postgres:// URI libpq can read
    ServerUnavailable, // no server answers at the address, within connect_timeout
    LoginRefused,      // the server answered but refused the user or the password
    NoDatabase,        // the server has no such database
    Replaced,          // a result's catalogue was replaced by two pushes since its search
};

// The cause of a kind of failure in the system's two languages: English on the command line, Chinese
// in the window.
struct FailureCause {
    const char* english;
    const char* chinese;
};

[[nodiscard]] FailureCause causeOf(CatalogueErrorKind kind);

struct CatalogueError {
    CatalogueErrorKind kind;
    std::string file;   // the path the error is about
    std::string detail; // the cause in a few English words, e.g. the missing column's name

    // One English line naming the file and the cause.
    [[nodiscard]] std::string message() const;
};

} // namespace vantorel
