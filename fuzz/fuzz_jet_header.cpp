// The header-page readers of the Jet side: detectAccessFormat, storedJet4Password, jet4PasswordMatches.
//
// Input: a header page (the first 4096 bytes of the input; real pages are seeded at run time by run.sh);
// the bytes after it, if any, are a password to try.
//
// Properties: no crash; the format follows the engine name and version byte; storedJet4Password succeeds
// exactly for Jet 4 pages long enough to hold the password, gives at most 20 units and no NUL unit; the
// stored password (when it is valid UTF-16) matches, a longer or changed one does not, and a page that
// holds no password matches nothing; a tried password matches exactly when it is valid UTF-8 and equals
// the stored one; a password of up to 20 units written into a Jet 4 page by the same obfuscation is read
// back as written.

#include "catalogue/jet/access_format.h"
#include "catalogue/jet/jet_password.h"
#include "fuzz/fuzz_check.h"

#include <utf8.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace vantorel;
using fuzz::shown;

constexpr std::size_t kPageSize = 4096;
constexpr std::size_t kRegionOffset = 0x18;
constexpr std::size_t kRegionSize = 128;
constexpr std::size_t kPasswordAt = 0x42;
constexpr std::size_t kPasswordUnits = 20;
constexpr std::size_t kDateAt = 0x72;

// The expected format, written out from what a header page holds.
AccessFormat expectedFormat(std::string_view page)
{
    if (page.size() < 0x15)
        return AccessFormat::NotAccess;
    const auto name = page.substr(4, 16);
    if (name == std::string_view("Standard ACE DB\0", 16))
        return AccessFormat::Ace;
    if (name != std::string_view("Standard Jet DB\0", 16))
        return AccessFormat::NotAccess;
    if (page[0x14] == 0)
        return AccessFormat::Jet3;
    if (page[0x14] == 1)
        return AccessFormat::Jet4;
    return AccessFormat::NotAccess;
}

// RC4 with the key every Jet 4 file uses for its header; the same call hides and reveals.
void rc4(std::string& page)
{
    static constexpr std::array<std::uint8_t, 4> kKey{0xc7, 0xda, 0x39, 0x6b};
    std::array<std::uint8_t, 256> s{};
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::uint8_t>(i);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        j = static_cast<std::uint8_t>(j + s[i] + kKey[i % 4]);
        std::swap(s[i], s[j]);
    }
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    for (std::size_t i = kRegionOffset; i < kRegionOffset + kRegionSize; ++i) {
        x = static_cast<std::uint8_t>(x + 1);
        y = static_cast<std::uint8_t>(y + s[x]);
        std::swap(s[x], s[y]);
        page[i] = static_cast<char>(static_cast<std::uint8_t>(page[i]) ^ s[static_cast<std::uint8_t>(s[x] + s[y])]);
    }
}

// The integer part of the creation date, as Jet truncates it; 0x80000000 when it does not fit.
std::uint32_t dateMask(const std::string& revealed)
{
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits |= std::uint64_t{static_cast<std::uint8_t>(revealed[kDateAt + i])} << (8 * i);
    const double date = std::bit_cast<double>(bits);
    if (!(date > -2147483649.0 && date < 2147483648.0))
        return 0x80000000u;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(date));
}

// The page with `password` (at most 20 units) put where Jet 4 keeps it, the rest of the page as it was.
std::string withPassword(std::string page, const std::u16string& password)
{
    rc4(page);
    const std::uint32_t mask = dateMask(page);
    for (std::size_t i = 0; i < kPasswordUnits; ++i) {
        const char16_t unit = i < password.size() ? password[i] : u'\0';
        const std::size_t at = kPasswordAt + 2 * i;
        page[at] = static_cast<char>(static_cast<std::uint8_t>(unit & 0xff)
                                     ^ static_cast<std::uint8_t>(mask >> (8 * ((2 * i) % 4))));
        page[at + 1] = static_cast<char>(static_cast<std::uint8_t>(unit >> 8)
                                         ^ static_cast<std::uint8_t>(mask >> (8 * ((2 * i + 1) % 4))));
    }
    rc4(page);
    return page;
}

std::optional<std::string> utf8Of(const std::u16string& text)
{
    std::string out;
    try {
        utf8::utf16to8(text.begin(), text.end(), std::back_inserter(out));
    } catch (const utf8::exception&) {
        return std::nullopt; // an unpaired surrogate: no UTF-8 text can name it
    }
    return out;
}

std::string unitsText(const std::u16string& text)
{
    std::string out;
    for (const char16_t unit : text)
        out += std::to_string(static_cast<unsigned>(unit)) + " ";
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view page = input.substr(0, kPageSize);
    const std::optional<std::string_view> tried =
        input.size() > kPageSize ? std::optional(input.substr(kPageSize)) : std::nullopt;

    const AccessFormat format = detectAccessFormat(page);
    FUZZ_CHECK(format == expectedFormat(page), jetFormatName(format));
    FUZZ_CHECK(!jetFormatName(format).empty(), "a format without a name");

    const auto stored = storedJet4Password(page, "page");
    const bool holdsPassword = format == AccessFormat::Jet4 && page.size() >= kRegionOffset + kRegionSize;
    FUZZ_CHECK(stored.ok() == holdsPassword,
               stored.ok() ? std::string("a password from a page that holds none") : stored.error().message());

    if (!stored.ok()) {
        FUZZ_CHECK(stored.error().file == "page", stored.error().file);
        FUZZ_CHECK(!jet4PasswordMatches(page, ""), "the empty password opens a page that holds none");
        if (tried)
            FUZZ_CHECK(!jet4PasswordMatches(page, *tried), "a password opens a page that holds none");
        return 0;
    }

    const std::u16string& password = stored.value();
    FUZZ_CHECK(password.size() <= kPasswordUnits, std::to_string(password.size()) + " units");
    FUZZ_CHECK(password.find(u'\0') == std::u16string::npos, "a NUL unit in the password");

    if (const auto text = utf8Of(password)) {
        FUZZ_CHECK(jet4PasswordMatches(page, *text), "the stored password does not match: " + shown(*text));
        FUZZ_CHECK(!jet4PasswordMatches(page, *text + "x"), "a longer password matches: " + shown(*text));
        if (!text->empty()) {
            std::string changed = *text;
            changed.back() = changed.back() == 'x' ? 'y' : 'x';
            FUZZ_CHECK(!jet4PasswordMatches(page, changed), "a changed password matches: " + shown(*text));
            FUZZ_CHECK(!jet4PasswordMatches(page, ""), "the empty password matches a page with a password");
        }
    }

    if (tried) {
        bool expected = false;
        if (utf8::is_valid(tried->begin(), tried->end())) {
            std::u16string units;
            utf8::unchecked::utf8to16(tried->begin(), tried->end(), std::back_inserter(units));
            expected = units == password;
        }
        FUZZ_CHECK(jet4PasswordMatches(page, *tried) == expected,
                   "tried " + shown(*tried) + ", stored " + unitsText(password));

        // Written into the page the way Jet 4 writes it, the tried password (its first 20 units, up to a
        // NUL) comes back as written.
        std::u16string units;
        for (std::size_t i = 0; i + 1 < tried->size() && units.size() < kPasswordUnits; i += 2) {
            const auto unit = static_cast<char16_t>(static_cast<std::uint8_t>((*tried)[i])
                                                    | static_cast<std::uint8_t>((*tried)[i + 1]) << 8);
            if (unit == u'\0')
                break;
            units.push_back(unit);
        }
        const std::string written = withPassword(std::string(page), units);
        const auto readBack = storedJet4Password(written, "page");
        FUZZ_CHECK(readBack.ok() && readBack.value() == units,
                   "wrote " + unitsText(units) + ", read "
                       + (readBack.ok() ? unitsText(readBack.value()) : readBack.error().message()));
    }
    return 0;
}
