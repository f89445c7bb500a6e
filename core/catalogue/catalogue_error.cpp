#include "catalogue/catalogue_error.h"

namespace vantorel {

namespace {

const char* causeOf(CatalogueErrorKind kind)
{
    switch (kind) {
    case CatalogueErrorKind::FileMissing:
        return "the file does not exist";
    case CatalogueErrorKind::Unreadable:
        return "the file cannot be read";
    case CatalogueErrorKind::NotACatalogue:
        return "the file is not a catalogue";
    case CatalogueErrorKind::UnsupportedJet:
        return "the Access file is not a Jet 4.0 database";
    case CatalogueErrorKind::WrongPassword:
        return "the catalogue password does not open the file";
    case CatalogueErrorKind::BadPassword:
        return "the catalogue password setting is not valid";
    case CatalogueErrorKind::NoBearingTable:
        return "the file has no table bearing";
    case CatalogueErrorKind::MissingColumn:
        return "a column is missing";
    case CatalogueErrorKind::QueryFailed:
        return "the catalogue could not be read";
    }
    return "unknown failure";
}

} // namespace

std::string CatalogueError::message() const
{
    std::string text = file + ": " + causeOf(kind);
    if (!detail.empty())
        text += " (" + detail + ")";
    return text;
}

} // namespace vantorel
