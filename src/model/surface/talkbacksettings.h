// "Talkback Settings": whether the surface's talk switch latches (each press toggles talkback) or
// acts while held. Parameter 0 (0x1000, one byte 0/1) is the latching flag; it is kept in the
// surface store between the markers 0x5442 and 0x5445 (latching on first use) and applied to the
// talk switch's driver.
#pragma once

#include "model/surface/talkbacksettingsparameters.h"
#include "net/core/netobject.h"
#include "net/core/parametercheck.h"

#include <memory>

class cBatteryBackedSRAMManager;
class cSwitchDriver;

class cTalkbackSettings : public cNetObject, public sTalkbackSettingsParameters
{
public:
    static constexpr UWORD kLeadingMarker = 0x5442;
    static constexpr UWORD kTrailingMarker = 0x5445;
    // The latching byte is read as a bool: a peer's byte other than 0 or 1 is reported and taken
    // as latching.
    static constexpr sParameterRange kLatchingRange = sParameterRange::Bool();

    // The driver may be null (reported when the flag is applied); without a store the flag lives
    // in memory.
    cTalkbackSettings(const char* name, cSwitchDriver* talkSwitch, cBatteryBackedSRAMManager* sram);
    ~cTalkbackSettings() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    void SetTalkBackSwitchLatchingState();
    bool IsLatching() const;

private:
#pragma pack(push, 1)
    struct sStore
    {
        UBYTE mLeadingMarker[2];
        UBYTE mLatching;
        UBYTE mTrailingMarker[2];
    };
#pragma pack(pop)

    cSwitchDriver* mTalkSwitch;
    sStore* mStore = nullptr;
    std::unique_ptr<sStore> mOwnStore;
};
