// Further shared constants of the pages: decoupled driver name suffixes, the meter point names, a
// few sizes, the FX page layout and the hash of the empty password.
//
// The texts are built before the first use in any translation unit that includes this header
// (inline variables are initialised in definition order, ahead of whatever follows); the rest are
// compile-time constants. None changes afterwards.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/librarytypes.h"
#include "net/records/passwordhash.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <string>

// Sizes, width first.
inline constexpr QSize SIZE_40_20 { 40, 20 };
inline constexpr QSize SIZE_60_35 { 60, 35 };
inline constexpr QSize SIZE_40_30 { 40, 30 };
inline constexpr QSize SIZE_80_40 { 80, 40 };
inline constexpr QSize SIZE_90_60 { 90, 60 };

// Names of data files and folders are shared with the console code: net/services/datafilenames.h.

// Preset library types (parts of library keys) are shared with the library manager:
// net/records/librarytypes.h.

// Appended to an object name to name a decoupled switch or LED driver of the simulated surface.
inline const std::string DECOUPLED_SWITCH_DRIVER_SUFFIX = " Decupld Switch Drv";
inline const std::string DECOUPLED_LED_DRIVER_SUFFIX = " Decupld LED Drv";

// The hash of a profile without a password: the password hash of 16 spaces.
inline const ULONG EMPTY_PASSWORD_HASH = GetBlankPasswordHash();

// The metering points of a channel and their names.
struct sMeterPointName
{
    int mPoint;
    QString mName;
};

inline const std::array<sMeterPointName, 8> METER_POINT_NAMES = { {
    { 0, QStringLiteral("Post PreAmp") },
    { 1, QStringLiteral("Post HPF") },
    { 2, QStringLiteral("Post Gate") },
    { 3, QStringLiteral("Post Ins Ret") },
    { 4, QStringLiteral("Post PEQ") },
    { 5, QStringLiteral("Post Comp") },
    { 6, QStringLiteral("Post Limiter") },
    { 7, QStringLiteral("Post Delay") },
} };

// The FX page: where it places its FX unit sub-page, and the places of its send controls.
inline constexpr QRect FX_UNIT_FORM_GEOMETRY { 70, 136, 660, 256 };
inline constexpr QPoint FX_FORM_POINT_13_107 { 13, 107 };
inline constexpr QSize FX_FORM_SIZE_75_22 { 75, 22 };
inline constexpr QSize FX_FORM_SIZE_140_22 { 140, 22 };
inline constexpr QPoint FX_FORM_POINT_45_45 { (150 - SIZE_60_35.width()) / 2, 45 };
inline constexpr QPoint FX_FORM_POINT_45_60 { (150 - SIZE_60_35.width()) / 2, (155 - SIZE_60_35.height()) / 2 };
