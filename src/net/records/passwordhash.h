// The password hash of user profiles: a 32-bit hash of a password padded with spaces to exactly
// 16 bytes. It is weak by design (it depends only on the sums of byte pairs, so "ab" and "ba"
// collide), but units store and compare exactly this value in their profiles, so it cannot be
// replaced by a stronger one. Every party that computes or compares password hashes must use the
// constants below; they are fixed values of the system, not secrets.
//
// Never log or print a password or a password hash.
//
// The hash:
// 1. The 16 bytes form four groups of 4. For bytes b0..b3 of a group, taken as signed 8-bit
//    values, high = (b0 + b1) * 256 and middle = (b2 + b3) * 256, both kept to 16 bits; the
//    group's number is high * 2^32 + middle * 2^16.
// 2. Each number is reduced modulo the five moduli, and the residues are packed into one word
//    (fields below; bit 19 of the second field is spare and always 0 after packing).
// 3. Packed words are multiplied field by field modulo each field's modulus: groups 1 and 2,
//    groups 3 and 4, then the two products.
// 4. The product is mixed (MixPasswordHash), which gives the hash.
#pragma once

#include "net/core/vxtypes.h"

#include <string_view>

namespace vxpasswordhash {

inline constexpr int kPasswordLength = 16;
inline constexpr char kPasswordPadding = ' ';

// The five moduli and their packed fields (lowest bit, width read).
inline constexpr ULONG kModulus1 = 4093; // < 2^12, bits 20..31
inline constexpr ULONG kModulus2 = 509;  // < 2^9,  bits 10..19 (10-bit field, 9-bit residue)
inline constexpr ULONG kModulus3 = 31;   // < 2^5,  bits 5..9
inline constexpr ULONG kModulus4 = 7;    // < 2^3,  bits 2..4
inline constexpr ULONG kModulus5 = 3;    // < 2^2,  bits 0..1

struct sResidueField
{
    ULONG mModulus;
    int mShift;
    int mWidth;
};

inline constexpr sResidueField kResidueFields[5] = {
    {kModulus1, 20, 12}, {kModulus2, 10, 9}, {kModulus3, 5, 5}, {kModulus4, 2, 3}, {kModulus5, 0, 2},
};

// Step a: when the parity of the low kParityRunLength bits is odd, bit kParityFlagBit is set.
// That bit is the spare top bit of the second field, so the reverse mixing can clear it.
inline constexpr int kParityRunLength = 10;
inline constexpr int kParityFlagBit = 19;

// Steps c and d: the bits of kSwapMask move up by kSwapDistance and those of
// kSwapMask << kSwapDistance move down by it.
inline constexpr ULONG kFirstSwapMask = 0x000F00F0;
inline constexpr int kFirstSwapDistance = 8;
inline constexpr ULONG kSecondSwapMask = 0x08040201;
inline constexpr int kSecondSwapDistance = 4;

// Step e: when the parity of these bits is odd, the 16-bit halves are exchanged. The selection
// is the same in both halves, so the exchange keeps its parity (and can be undone).
inline constexpr ULONG kHalfSwapParityMask = 0x24812481;

// Step f: when the parity of these bits is odd, the 4-bit fields at kNibbleLow and kNibbleHigh
// trade places. The selection leaves both fields out, so the exchange keeps its parity.
inline constexpr ULONG kNibbleSwapParityMask = 0x0A05A050;
inline constexpr int kNibbleLow = 8;
inline constexpr int kNibbleHigh = 28;

} // namespace vxpasswordhash

// The hash of a password: the text is padded with spaces to 16 bytes (a longer text is cut to its
// first 16). A bare pointer is refused: the length always comes with the text.
ULONG HashPassword(std::string_view text);
ULONG HashPassword(const char* text) = delete;

// The final mixing of a field-wise product (step 4) and its reverse: UnmixPasswordHash undoes the
// exchanges in reverse order and clears the parity bit, so that it gives back the product.
ULONG MixPasswordHash(ULONG product);
ULONG UnmixPasswordHash(ULONG hash);

// The hash of the blank password (16 spaces), computed once.
ULONG GetBlankPasswordHash();
