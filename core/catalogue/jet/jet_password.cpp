#include "catalogue/jet/jet_password.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include <utf8.h>

#include "catalogue/jet/access_format.h"

namespace vantorel {

namespace {

// Jet 4 RC4-encrypts 128 header bytes from 0x18 with a key that is the same in every file; inside them
// sit the password (20 UTF-16 units) and the creation date, whose integer part masks the password.
constexpr std::size_t kObfuscatedOffset = 0x18;
constexpr std::size_t kObfuscatedSize = 128;
constexpr std::size_t kPasswordOffset = 0x42 - kObfuscatedOffset;
constexpr std::size_t kPasswordBytes = 40;
constexpr std::size_t kCreationDateOffset = 0x72 - kObfuscatedOffset;
constexpr std::array<std::uint8_t, 4> kHeaderKey{0xc7, 0xda, 0x39, 0x6b}; // 0x6b39dac7, little-endian

using ObfuscatedRegion = std::array<std::uint8_t, kObfuscatedSize>;

void rc4InPlace(ObfuscatedRegion& data, const std::array<std::uint8_t, 4>& key)
{
    std::array<std::uint8_t, 256> state{};
    for (std::size_t i = 0; i < state.size(); ++i) {
        state[i] = static_cast<std::uint8_t>(i);
    }
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        j = static_cast<std::uint8_t>(j + state[i] + key[i % key.size()]);
        std::swap(state[i], state[j]);
    }
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    for (std::uint8_t& byte : data) {
        x = static_cast<std::uint8_t>(x + 1);
        y = static_cast<std::uint8_t>(y + state[x]);
        std::swap(state[x], state[y]);
        byte ^= state[static_cast<std::uint8_t>(state[x] + state[y])];
    }
}

double littleEndianDouble(const ObfuscatedRegion& region, std::size_t offset)
{
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof bits; ++i) {
        bits |= std::uint64_t{region[offset + i]} << (8 * i);
    }
    return std::bit_cast<double>(bits);
}

// Jet truncates the date to a 32-bit integer; a value out of that range (only in a damaged file) gives
// 0x80000000, as the x86 truncating conversion does, instead of undefined behaviour.
std::uint32_t passwordMask(double creationDate)
{
    if (!(creationDate > -2147483649.0 && creationDate < 2147483648.0)) {
        return 0x80000000u;
    }
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(creationDate));
}

} // namespace

Result<std::u16string, CatalogueError> storedJet4Password(std::string_view headerPage, const std::string& fileForErrors)
{
    const AccessFormat format = detectAccessFormat(headerPage);
    if (format == AccessFormat::NotAccess) {
        return CatalogueError{CatalogueErrorKind::NotACatalogue, fileForErrors, "no Access file header"};
    }
    if (format != AccessFormat::Jet4) {
        return CatalogueError{CatalogueErrorKind::UnsupportedJet, fileForErrors, jetFormatName(format)};
    }
    if (headerPage.size() < kObfuscatedOffset + kObfuscatedSize) {
        return CatalogueError{CatalogueErrorKind::NotACatalogue, fileForErrors, "header page cut short"};
    }

    ObfuscatedRegion region{};
    for (std::size_t i = 0; i < region.size(); ++i) {
        region[i] = static_cast<std::uint8_t>(headerPage[kObfuscatedOffset + i]);
    }
    rc4InPlace(region, kHeaderKey);

    const std::uint32_t mask = passwordMask(littleEndianDouble(region, kCreationDateOffset));
    std::u16string password;
    for (std::size_t i = 0; i < kPasswordBytes; i += 2) {
        const auto low = static_cast<std::uint8_t>(region[kPasswordOffset + i] ^ (mask >> (8 * (i % 4))));
        const auto high = static_cast<std::uint8_t>(region[kPasswordOffset + i + 1] ^ (mask >> (8 * ((i + 1) % 4))));
        const auto unit = static_cast<char16_t>(low | (high << 8));
        if (unit == u'\0') {
            break;
        }
        password.push_back(unit);
    }
    return password;
}

bool jet4PasswordMatches(std::string_view headerPage, std::string_view passwordUtf8)
{
    const auto stored = storedJet4Password(headerPage, {});
    if (!stored.ok() || !utf8::is_valid(passwordUtf8.begin(), passwordUtf8.end())) {
        return false;
    }
    std::u16string given;
    utf8::unchecked::utf8to16(passwordUtf8.begin(), passwordUtf8.end(), std::back_inserter(given));
    return given == stored.value();
}

} // namespace vantorel
