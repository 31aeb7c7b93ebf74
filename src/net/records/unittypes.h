// The unit types a discovery object tells apart and the texts their identification objects answer
// the type enquiry with, the one place they are written: the reply starts with the type's text,
// then a blank and the firmware version ("Dravo50Surface V1.0 - Rev. 977"). Every unit's text
// starts with the family's name.
#pragma once

#include "net/core/vxtypes.h"

#include <string_view>

enum eDiscoveredUnitType : UBYTE
{
    DISCOVERED_UNIT_UNKNOWN = 0,
    DISCOVERED_UNIT_STAGEBOX = 1,
    DISCOVERED_UNIT_SURFACE_50 = 2,
    DISCOVERED_UNIT_SURFACE_140 = 3,
};

inline constexpr char kUnitFamilyText[] = "Dravo";
inline constexpr char kStageboxTypeText[] = "DravoStagebox";
inline constexpr char kSurface50TypeText[] = "Dravo50Surface";
inline constexpr char kSurface140TypeText[] = "Dravo140Surface";

struct sUnitTypeText
{
    eDiscoveredUnitType mType;
    const char* mText;
};

inline constexpr sUnitTypeText kUnitTypeTexts[] = {
    { DISCOVERED_UNIT_STAGEBOX, kStageboxTypeText },
    { DISCOVERED_UNIT_SURFACE_50, kSurface50TypeText },
    { DISCOVERED_UNIT_SURFACE_140, kSurface140TypeText },
};

// The text of `type`; null for DISCOVERED_UNIT_UNKNOWN and values outside the list.
constexpr const char* UnitTypeText(eDiscoveredUnitType type)
{
    for (const sUnitTypeText& entry : kUnitTypeTexts) {
        if (entry.mType == type)
            return entry.mText;
    }
    return nullptr;
}

// The type whose text an identification reply starts with; DISCOVERED_UNIT_UNKNOWN when none does.
constexpr eDiscoveredUnitType UnitTypeOfIdentification(std::string_view identification)
{
    for (const sUnitTypeText& entry : kUnitTypeTexts) {
        if (identification.starts_with(entry.mText))
            return entry.mType;
    }
    return DISCOVERED_UNIT_UNKNOWN;
}
