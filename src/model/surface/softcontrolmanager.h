// The owner of the soft keys of a surface: one soft setting and one soft control per soft switch
// and per soft LED (switches first), the settings kept in 34-byte slots of the surface store
// between two marker words, and the soft controls rebuilt from them at construction.
//
// Parameters with S switches and L LEDs:
// | method                 | payload              | meaning                                        |
// | 0x1000                 | UBYTE                | hold: non-zero replaces every control by an unused one until the next status; 0 builds them again from the settings |
// | 0x1001 + i             | UBYTE                | state of soft switch i (linked with its switch): handed to its control as a flag, told nobody |
// | 0x1001 + S + j         | UBYTE                | state of soft LED j (linked with its LED), set by its control; a received one is ignored |
// | 0x1001 + S + L + i     | setting, packed      | setting of soft switch i                       |
// | 0x1001 + 2S + L + j    | setting, packed      | setting of soft LED j                          |
//
// A written setting passes cSoftSettingFactory::CheckPackedSetting first (refused, reported and
// not stored only when its form is too short to read; its values are taken as they come). The
// settings of a written status are read as they come, a last one cut off by the status's end as
// far as it goes (reported).
// Whole status (scenes): version 2, the numbers of switches and LEDs (words), then every setting
// packed; version 1 has no numbers (10 and 10). Applying it (M_ALL_SET_CURRENT_STORE, or
// M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, which skips scene-safe and filtered keys) gives the keys
// beyond its counts the unused setting and builds the controls again after a hold. While held
// (non-zero hold) a status waits; the next mixer configuration change releases the hold, applies
// the waiting status unforced or, when none waits, lets the next status through.
#pragma once

#include "model/surface/softcontrol.h"
#include "model/surface/softsetting.h"
#include "net/core/netobject.h"
#include "net/core/parametercheck.h"
#include "net/records/surfacesoftcontrolsparameters.h"

#include <memory>
#include <vector>

class cBatteryBackedSRAMManager;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class cSoftControlManager : public cNetObject, public cSoftLEDCallback
{
public:
    static constexpr UWORD kLeadingMarker = 0x130B;
    static constexpr UWORD kTrailingMarker = 0x122F;
    static constexpr UWORD kSoftKeyFlags = 14;
    static constexpr UBYTE kStatusVersion = 2;
    // The hold (parameter 0) and the switch states a peer writes are read as bools: any byte but 0
    // is on (reported when not 1) and passed on as 1.
    static constexpr sParameterRange kHoldRange = sParameterRange::Bool();
    static constexpr sParameterRange kSwitchStateRange = sParameterRange::Bool();

    cSoftControlManager(const char* name, UWORD numberOfSwitches, UWORD numberOfLEDs, cBatteryBackedSRAMManager* sram);
    ~cSoftControlManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // Links the switch object's state (0x1000) to the switch parameter, with the present state.
    void LinkSwitch(const char* name, UWORD index);
    void LinkLED(const char* name, UWORD index);
    void SetLEDState(UWORD index, bool state) override;

    void MixerConfigurationChanged(const sMixerConfigurationSettings& configuration);
    void InputConfigurationChanged(const sInputConfigurationSettings& configuration);
    void SoftKeySceneSafeChanged(UWORD key, UBYTE safe);
    void SoftKeyRecallFilterChanged(UWORD key, UBYTE filtered);

    UWORD GetNumberOfSoftSwitches() const { return mNumberOfSwitches; }
    UWORD GetNumberOfSoftLEDs() const { return mNumberOfLEDs; }
    // Key k: switches 0 to S-1, then LEDs.
    const cSoftSetting* GetSetting(UWORD key) const;
    cSoftControl* GetControl(UWORD key) const;
    UBYTE GetLEDValue(UWORD index) const;

    // Stores a copy of the setting for key k, writes its slot, rebuilds its control and informs
    // the key's setting parameter (all but `cause`'s writer, see cNetObject::InformValue). A
    // setting equal to the key's own changes and informs nothing.
    void SetSetting(UWORD key, const cSoftSetting& setting, const cVXNetMessage* cause = nullptr);

private:
    cParameterMethod SwitchMethod(UWORD index) const
    {
        return cParameterMethod(sSoftControlsLayout::SwitchStateMethod(index));
    }
    cParameterMethod LEDMethod(UWORD index) const
    {
        return cParameterMethod(sSoftControlsLayout::LEDStateMethod(mNumberOfSwitches, index));
    }
    // Key k: the switch settings, then the LED settings follow each other.
    cParameterMethod SettingMethod(UWORD key) const
    {
        return cParameterMethod(sSoftControlsLayout::SwitchSettingMethod(mNumberOfSwitches, mNumberOfLEDs, key));
    }
    UWORD NumberOfKeys() const { return UWORD(mNumberOfSwitches + mNumberOfLEDs); }
    UBYTE* Slot(UWORD key) const { return mStore + 2 + cSoftSetting::kSlotSize * key; }
    void WriteSlot(UWORD key);
    void CreateControl(UWORD key);
    void RecreateControls(bool mixer);
    void SendStatus(const cVXNetMessage& request);
    void ApplyStatus(const cVXNetMessage& message, bool forced);

    UWORD mNumberOfSwitches;
    UWORD mNumberOfLEDs;
    UBYTE* mStore = nullptr;
    std::vector<UBYTE> mOwnStore;
    std::vector<std::unique_ptr<cSoftSetting>> mSettings;
    std::vector<std::unique_ptr<cSoftControl>> mControls;
    std::vector<UBYTE> mLEDValues;
    // Held: every control is unused and a status waits (the latest one) until released by a
    // mixer configuration change; the next status then ends the hold.
    bool mHold = false;
    bool mReleased = false;
    bool mStatusPending = false;
    cVXNetMessage mPendingStatus;
    UBYTE mSceneSafe[kSoftKeyFlags] {};
    UBYTE mRecallFilter[kSoftKeyFlags] {};
};

// "Surface Soft Controls": the soft keys of the console surface, linked by name to the user keys
// "Control Surface User %02d Switch" and "Control Surface User %02d LED".
class cSurfaceSoftControlManager : public cSoftControlManager, public sSurfaceSoftControlsParameters
{
public:

    cSurfaceSoftControlManager(UWORD numberOfSwitches, UWORD numberOfLEDs, cBatteryBackedSRAMManager* sram);
};
