#include "catalogue/jet/access_format.h"

#include <cstddef>

namespace vantorel {

namespace {

// The engine's name stands at offset 4, NUL-terminated; the byte at 0x14 says which version wrote it.
constexpr std::size_t kMagicOffset = 4;
constexpr std::string_view kJetMagic{"Standard Jet DB\0", 16};
constexpr std::string_view kAceMagic{"Standard ACE DB\0", 16};
constexpr std::size_t kVersionOffset = 0x14;
constexpr char kJet3Version = 0x00;
constexpr char kJet4Version = 0x01;

} // namespace

AccessFormat detectAccessFormat(std::string_view firstBytes)
{
    if (firstBytes.size() <= kVersionOffset) {
        return AccessFormat::NotAccess;
    }
    const std::string_view magic = firstBytes.substr(kMagicOffset, kJetMagic.size());
    if (magic == kAceMagic) {
        return AccessFormat::Ace;
    }
    if (magic != kJetMagic) {
        return AccessFormat::NotAccess;
    }
    switch (firstBytes[kVersionOffset]) {
    case kJet3Version:
        return AccessFormat::Jet3;
    case kJet4Version:
        return AccessFormat::Jet4;
    default:
        return AccessFormat::NotAccess;
    }
}

std::string jetFormatName(AccessFormat format)
{
    switch (format) {
    case AccessFormat::Jet3:
        return "Jet 3 (Access 97)";
    case AccessFormat::Jet4:
        return "Jet 4 (Access 2000-2003)";
    case AccessFormat::Ace:
        return "ACE (Access 2007 or later)";
    case AccessFormat::NotAccess:
        break;
    }
    return "not an Access database";
}

} // namespace vantorel
