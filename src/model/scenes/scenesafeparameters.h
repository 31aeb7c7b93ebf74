// The network names and the parameter blocks of the scene safe managers, the one place they are
// written. The managers (model/scenes/scenesafemanager.h) derive from this table; the surface
// strips, the scenes and audio pages, the show archivers and the editor's link name them from
// here. Each parameter is one flag byte (method MethodOf(index)); the numbers are the
// wire's.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sSceneSafeManagerParameters
{
    static constexpr char kSceneSafeManagerName[] = "Scene safe manager";
    static constexpr char kRecallFilterManagerName[] = "Recall Filter manager";
    static constexpr char kScenesPageRecallFilterManagerName[] = "Scenes Page Recall Filter manager";
    static constexpr char kTemporaryDefaultRecallFilterManagerName[] = "TemporaryDefaultRecallFilterManager";

    // First parameter index of each block: the channels' "all" flags first (+ channel), then the
    // items, one run of channels per item.
    static constexpr UWORD kInputParameters = 0;       // 48 inputs, then 13 items
    static constexpr UWORD kFXUnitParameters = 672;    // 8 FX units
    static constexpr UWORD kFXReturnParameters = 680;  // 16 FX return halves, then 7 items
    static constexpr UWORD kFXSendParameters = 808;    // 8 FX sends, then 5 items
    static constexpr UWORD kMixParameters = 856;       // 20 mix buses, then 12 items
    static constexpr UWORD kDCAParameters = 1116;      // 16 DCAs, then 4 items
    static constexpr UWORD kGeneralParameters = 1196;  // 12 general flags
    static constexpr UWORD kSoftKeyParameters = 1208;  // 14 soft keys
    static constexpr UWORD kMIDIStripParameters = 1222; // 32 MIDI strips, then 2 items
    static constexpr UWORD kPreampParameters = 1318;   // 52 preamps
    static constexpr UWORD kClearParameter = 1370;     // clear every flag

    // Channels and items of the blocks.
    static constexpr UWORD kInputs = 48;
    static constexpr UWORD kInputItems = 13;
    static constexpr UWORD kFXUnits = 8;
    static constexpr UWORD kFXReturnHalves = 16;
    static constexpr UWORD kFXReturnItems = 7;
    static constexpr UWORD kFXSends = 8;
    static constexpr UWORD kFXSendItems = 5;
    static constexpr UWORD kMixes = 20;
    static constexpr UWORD kMixItems = 12;
    static constexpr UWORD kDCAs = 16;
    static constexpr UWORD kDCAItems = 4;
    static constexpr UWORD kMIDIStrips = 32;
    static constexpr UWORD kMIDIStripItems = 2;
};
