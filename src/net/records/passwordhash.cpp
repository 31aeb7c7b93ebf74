#include "net/records/passwordhash.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

ULONG PasswordHashParity(ULONG value)
{
    value ^= value >> 16;
    value ^= value >> 8;
    value ^= value >> 4;
    value ^= value >> 2;
    value ^= value >> 1;
    return value & 1u;
}

ULONG PasswordHashPackGroup(const char* group)
{
    const int b0 = static_cast<SBYTE>(group[0]);
    const int b1 = static_cast<SBYTE>(group[1]);
    const int b2 = static_cast<SBYTE>(group[2]);
    const int b3 = static_cast<SBYTE>(group[3]);
    const std::uint64_t high = static_cast<std::uint64_t>(static_cast<UWORD>((b0 + b1) * 256));
    const std::uint64_t middle = static_cast<std::uint64_t>(static_cast<UWORD>((b2 + b3) * 256));
    const std::uint64_t number = (high << 32) | (middle << 16);
    ULONG packed = 0;
    for (const vxpasswordhash::sResidueField& field : vxpasswordhash::kResidueFields)
        packed |= static_cast<ULONG>(number % field.mModulus) << field.mShift;
    return packed;
}

ULONG PasswordHashMultiply(ULONG first, ULONG second)
{
    ULONG product = 0;
    for (const vxpasswordhash::sResidueField& field : vxpasswordhash::kResidueFields) {
        const ULONG mask = (1u << field.mWidth) - 1u;
        const ULONG a = (first >> field.mShift) & mask;
        const ULONG b = (second >> field.mShift) & mask;
        product |= ((a * b) % field.mModulus) << field.mShift;
    }
    return product;
}

ULONG PasswordHashSwapGroups(ULONG value, ULONG mask, int distance)
{
    const ULONG upper = mask << distance;
    return (value & ~(mask | upper)) | ((value & mask) << distance) | ((value & upper) >> distance);
}

ULONG PasswordHashSwapPairs(ULONG value)
{
    return ((value & 0x55555555u) << 1) | ((value >> 1) & 0x55555555u);
}

ULONG PasswordHashSwapHalves(ULONG value)
{
    if (PasswordHashParity(value & vxpasswordhash::kHalfSwapParityMask))
        value = (value << 16) | (value >> 16);
    return value;
}

ULONG PasswordHashSwapNibbles(ULONG value)
{
    if (PasswordHashParity(value & vxpasswordhash::kNibbleSwapParityMask))
        value = PasswordHashSwapGroups(value, 0xFu << vxpasswordhash::kNibbleLow,
                                       vxpasswordhash::kNibbleHigh - vxpasswordhash::kNibbleLow);
    return value;
}

} // namespace

ULONG MixPasswordHash(ULONG product)
{
    ULONG value = product;
    if (PasswordHashParity(value & ((1u << vxpasswordhash::kParityRunLength) - 1u)))
        value |= 1u << vxpasswordhash::kParityFlagBit;
    value = PasswordHashSwapPairs(value);
    value = PasswordHashSwapGroups(value, vxpasswordhash::kFirstSwapMask, vxpasswordhash::kFirstSwapDistance);
    value = PasswordHashSwapGroups(value, vxpasswordhash::kSecondSwapMask, vxpasswordhash::kSecondSwapDistance);
    value = PasswordHashSwapHalves(value);
    value = PasswordHashSwapNibbles(value);
    return value;
}

ULONG UnmixPasswordHash(ULONG hash)
{
    // Every exchange is its own inverse and keeps the parity that decided it.
    ULONG value = hash;
    value = PasswordHashSwapNibbles(value);
    value = PasswordHashSwapHalves(value);
    value = PasswordHashSwapGroups(value, vxpasswordhash::kSecondSwapMask, vxpasswordhash::kSecondSwapDistance);
    value = PasswordHashSwapGroups(value, vxpasswordhash::kFirstSwapMask, vxpasswordhash::kFirstSwapDistance);
    value = PasswordHashSwapPairs(value);
    return value & ~(1u << vxpasswordhash::kParityFlagBit);
}

ULONG HashPassword(std::string_view password)
{
    char text[vxpasswordhash::kPasswordLength];
    std::memset(text, vxpasswordhash::kPasswordPadding, sizeof text);
    if (!password.empty())
        std::memcpy(text, password.data(), std::min(password.size(), sizeof text));
    const ULONG first = PasswordHashMultiply(PasswordHashPackGroup(text), PasswordHashPackGroup(text + 4));
    const ULONG second =
        PasswordHashMultiply(PasswordHashPackGroup(text + 8), PasswordHashPackGroup(text + 12));
    return MixPasswordHash(PasswordHashMultiply(first, second));
}

ULONG GetBlankPasswordHash()
{
    static const ULONG blankHash = HashPassword(std::string_view());
    return blankHash;
}
