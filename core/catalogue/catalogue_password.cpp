#include "catalogue/catalogue_password.h"

#include <algorithm>

namespace vantorel {

bool isValidCataloguePassword(std::string_view password)
{
    return password.size() == kCataloguePasswordLength
           && std::all_of(password.begin(), password.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

} // namespace vantorel
