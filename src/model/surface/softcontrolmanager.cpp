#include "model/surface/softcontrolmanager.h"

#include "model/surface/softcontrolassignmenthelpers.h"
#include "model/surface/softsetting.h"
#include "model/surface/storemarker.h"
#include "model/surface/surfacecontrolnames.h"
#include "net/core/errorreport.h"
#include "net/core/ledobject.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "net/files/batterybackedsrammanager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// The scene-safe and recall-filter tables hold kSoftKeyFlags keys of each kind.
UWORD CappedCount(UWORD count, const char* what)
{
    if (count <= cSoftControlManager::kSoftKeyFlags)
        return count;
    VX_REPORT_ERROR("%d soft %s refused, at most %d", int(count), what, int(cSoftControlManager::kSoftKeyFlags));
    return cSoftControlManager::kSoftKeyFlags;
}
} // namespace

cSoftControlManager::cSoftControlManager(const char* name, UWORD numberOfSwitches, UWORD numberOfLEDs,
                                         cBatteryBackedSRAMManager* sram)
    : cNetObject(name,
                 sSoftControlsLayout::NumberOfParameters(std::min(numberOfSwitches, kSoftKeyFlags),
                                                         std::min(numberOfLEDs, kSoftKeyFlags)),
                 false, false)
    , mNumberOfSwitches(CappedCount(numberOfSwitches, "switches"))
    , mNumberOfLEDs(CappedCount(numberOfLEDs, "LEDs"))
    , mLEDValues(mNumberOfLEDs, 0)
{
    // All values: the hold, the key states and the settings.
    MarkParameterKinds();
    const std::size_t size = 2 + cSoftSetting::kSlotSize * NumberOfKeys() + 2;
    if (sram)
        mStore = static_cast<UBYTE*>(sram->AllocateBBSRAM(size));
    if (!mStore) {
        mOwnStore.assign(size, 0);
        mStore = mOwnStore.data();
    }
    UBYTE* trailing = mStore + size - 2;
    const bool valid = ReadStoreMarker(mStore) == kLeadingMarker && ReadStoreMarker(trailing) == kTrailingMarker;
    for (UWORD key = 0; key < NumberOfKeys(); ++key) {
        if (valid)
            mSettings.emplace_back(cSoftSettingFactory::CreateSoftSettingFromBBSRAM(Slot(key)));
        else
            mSettings.emplace_back(new cUnusedSoftSetting);
    }
    if (!valid) {
        WriteStoreMarker(mStore, kLeadingMarker);
        WriteStoreMarker(trailing, kTrailingMarker);
        for (UWORD key = 0; key < NumberOfKeys(); ++key)
            WriteSlot(key);
    }
    // The controls look their channels up in the configurations now in force (an instance left
    // from before this manager, or made before the unit's configuration came, is brought up to date).
    cSoftControlAssignmentHelpers* helpers = cSoftControlAssignmentHelpers::Instance();
    helpers->UpdateMixerConfiguration();
    helpers->UpdateInputConfiguration();
    mControls.resize(NumberOfKeys());
    for (UWORD key = 0; key < NumberOfKeys(); ++key)
        CreateControl(key);
}

cSoftControlManager::~cSoftControlManager()
{
    Unregister();
    for (auto& control : mControls)
        control.reset();
    cSoftControlAssignmentHelpers::DestroyInstance();
}

void cSoftControlManager::WriteSlot(UWORD key)
{
    UWORD offset = 0;
    mSettings[key]->WriteToBBSRAM(Slot(key), offset, cSoftSetting::kSlotSize);
}

void cSoftControlManager::CreateControl(UWORD key)
{
    mControls[key].reset();
    const bool led = key >= mNumberOfSwitches;
    const cUnusedSoftSetting unused;
    const cSoftSetting* setting = mHold ? &unused : mSettings[key].get();
    const UWORD index = led ? UWORD(key - mNumberOfSwitches) : key;
    mControls[key].reset(CreateSoftControl(setting, index, led ? this : nullptr));
}

const cSoftSetting* cSoftControlManager::GetSetting(UWORD key) const
{
    return key < mSettings.size() ? mSettings[key].get() : nullptr;
}

cSoftControl* cSoftControlManager::GetControl(UWORD key) const
{
    return key < mControls.size() ? mControls[key].get() : nullptr;
}

UBYTE cSoftControlManager::GetLEDValue(UWORD index) const
{
    return index < mLEDValues.size() ? mLEDValues[index] : 0;
}

void cSoftControlManager::SetSetting(UWORD key, const cSoftSetting& setting, const cVXNetMessage* cause)
{
    if (key >= NumberOfKeys()) {
        VX_REPORT_ERROR("Soft key %d out of range. Number of soft keys %d", key, NumberOfKeys());
        return;
    }
    cVXNetMessage message;
    PrepareInform(message, SettingMethod(key), 0);
    setting.Pack(message);
    // Settings compare by their packed form, which is what a key stores and tells.
    cVXNetMessage own;
    mSettings[key]->Pack(own);
    if (own.GetLength() != message.GetLength()
        || std::memcmp(own.GetPayloadPointer(0), message.GetPayloadPointer(0), message.GetLength()) != 0) {
        mSettings[key].reset(setting.Clone());
        WriteSlot(key);
        CreateControl(key);
    }
    InformValue(message, cause);
}

void cSoftControlManager::LinkSwitch(const char* name, UWORD index)
{
    if (index >= mNumberOfSwitches) {
        VX_REPORT_ERROR("Switch %d out of range. Switch Count %d", index, mNumberOfSwitches);
        return;
    }
    // One way: the state comes from the switch, and the soft keys never set a switch (a key's lamp
    // is its soft LED), so a state written here by another subscriber is no press of the switch.
    AddParameterLinkingCommand(name, M_SWITCH_STATE, mObjectName, SwitchMethod(index), false, 0, 1);
}

void cSoftControlManager::LinkLED(const char* name, UWORD index)
{
    if (index >= mNumberOfLEDs) {
        VX_REPORT_ERROR("LED %d out of range. Number of soft LEDs %d", index, mNumberOfLEDs);
        return;
    }
    AddParameterLinkingCommand(mObjectName, LEDMethod(index), name, M_LED_STATE, true, 0, 1);
}

void cSoftControlManager::SetLEDState(UWORD index, bool state)
{
    if (index >= mNumberOfLEDs) {
        VX_REPORT_ERROR("LED %d out of range. Number of soft LEDs %d", index, mNumberOfLEDs);
        return;
    }
    mLEDValues[index] = state ? 1 : 0;
    cVXNetMessage& message = PrepareInform(mInformMessage, LEDMethod(index), 1);
    message.SetUBYTE(mLEDValues[index], 0);
    InformValue(message);
}

void cSoftControlManager::SendStatus(const cVXNetMessage& request)
{
    UWORD length = 5;
    for (const auto& setting : mSettings)
        length = UWORD(length + setting->GetPackedSize());
    cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK, length);
    reply.SetUBYTE(kStatusVersion, 0);
    reply.SetUWORD(mNumberOfSwitches, 1);
    reply.SetUWORD(mNumberOfLEDs, 3);
    UWORD offset = 5;
    for (const auto& setting : mSettings)
        setting->PackMessage(reply, offset);
    SendNetMessage(reply);
}

void cSoftControlManager::ApplyStatus(const cVXNetMessage& message, bool forced)
{
    if (mHold && !mReleased) {
        // Held back until the mixer configuration has changed; only the latest one waits.
        mPendingStatus = message;
        mStatusPending = true;
        return;
    }
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("%s: empty status", mObjectName);
        return;
    }
    const UBYTE version = message.GetUBYTE(0);
    UWORD switches = 10;
    UWORD leds = 10;
    UWORD offset = 1;
    if (version == kStatusVersion) {
        if (message.GetLength() < 5) {
            VX_REPORT_ERROR("%s: status too short", mObjectName);
            return;
        }
        switches = message.GetUWORD(1);
        leds = message.GetUWORD(3);
        offset = 5;
    } else if (version != 1) {
        VX_REPORT_ERROR("Version number mismatch, Version  = %d", version);
        return;
    }
    const bool wasHeld = mHold;
    mHold = false;
    mReleased = false;
    // The message's settings in order (those beyond the own counts are read and dropped); the own
    // keys beyond the message's counts become unused.
    bool readable = true;
    auto apply = [&](UWORD count, UWORD own, UWORD firstKey) {
        for (UWORD index = 0; index < std::max(count, own); ++index) {
            std::unique_ptr<cSoftSetting> setting;
            if (index < count) {
                if (readable && offset < message.GetLength())
                    setting.reset(cSoftSettingFactory::CreateSoftSettingFromMessage(message, offset));
                if (!setting) {
                    readable = false;
                    continue;
                }
            } else {
                setting = std::make_unique<cUnusedSoftSetting>();
            }
            if (index >= own)
                continue;
            if (!forced && index < kSoftKeyFlags && (mSceneSafe[index] || mRecallFilter[index]))
                continue;
            const UWORD key = UWORD(firstKey + index);
            if (*setting != *mSettings[key])
                SetSetting(key, *setting);
        }
    };
    apply(switches, mNumberOfSwitches, 0);
    apply(leds, mNumberOfLEDs, mNumberOfSwitches);
    if (wasHeld)
        for (UWORD key = 0; key < NumberOfKeys(); ++key)
            CreateControl(key);
}

void cSoftControlManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_ALL_GET_CURRENT_STORE:
        SendStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
        // Every setting is taken as it comes (ApplyStatus reads each as far as the status goes).
        ApplyStatus(message, true);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        ApplyStatus(message, false);
        return;
    default:
        break;
    }
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(GetNumberOfParameters()))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const cParameterIndex parameter = IndexOf(cParameterMethod(method));
    if (parameter == 0) {
        if (!CheckParameterPayload(mObjectName, message, kHoldRange))
            return;
        // Non-zero holds every key unused until the mixer configuration has changed and a status
        // has come; 0 builds the controls again from the stored settings at once, so no key stays
        // dead when no status follows.
        mHold = message.GetUBYTE(0) != 0;
        mReleased = false;
        if (!mHold)
            mStatusPending = false;
        for (UWORD key = 0; key < NumberOfKeys(); ++key)
            CreateControl(key);
        InformValue(message, &message);
        return;
    }
    if (parameter <= mNumberOfSwitches) {
        if (!CheckParameterPayload(mObjectName, message, kSwitchStateRange))
            return;
        // The state of the linked switch goes to the key's control alone, which runs its function;
        // nothing is told or kept here.
        const UWORD index = UWORD(parameter - 1);
        if (mControls[index])
            mControls[index]->SetSwitchState(message.GetUBYTE(0));
        return;
    }
    if (parameter <= NumberOfKeys()) {
        // LED states are this object's own output, set by the soft controls: a received one is
        // ignored, so that no writer lights a key's lamp.
        return;
    }
    const UWORD key = UWORD(parameter - 1 - NumberOfKeys());
    if (!cSoftSettingFactory::CheckPackedSetting(mObjectName, message))
        return;
    std::unique_ptr<cSoftSetting> setting(cSoftSettingFactory::CreateSoftSettingFromMessage(message));
    if (setting)
        SetSetting(key, *setting, &message);
}

void cSoftControlManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod < kFirstParameterMethod || parameterMethod >= MethodOf(cParameterIndex(GetNumberOfParameters()))) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    const cParameterIndex parameter = IndexOf(cParameterMethod(parameterMethod));
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    if (parameter == 0) {
        reply.SetUBYTE(mHold ? 1 : 0, 0);
    } else if (parameter <= mNumberOfSwitches) {
        // A switch state is the switch's: a new subscriber is answered nothing.
        return;
    } else if (parameter <= NumberOfKeys()) {
        reply.SetUBYTE(mLEDValues[parameter - 1 - mNumberOfSwitches], 0);
    } else {
        mSettings[parameter - 1 - NumberOfKeys()]->Pack(reply);
    }
    SendNetMessage(reply);
}

void cSoftControlManager::RecreateControls(bool mixer)
{
    for (UWORD key = 0; key < NumberOfKeys(); ++key) {
        cSoftControl* control = mControls[key].get();
        if (!control)
            continue;
        if (mixer ? control->RecreateOnMixerConfigurationChange() : control->RecreateOnInputConfigurationChange())
            CreateControl(key);
        else if (mixer)
            control->MixerConfigurationChanged();
        else
            control->InputConfigurationChanged();
    }
}

void cSoftControlManager::MixerConfigurationChanged(const sMixerConfigurationSettings& configuration)
{
    cSoftControlAssignmentHelpers::Instance()->SetMixerConfiguration(configuration);
    if (mHold) {
        // The configuration the hold waited for: the waiting status, or else the next one, ends it.
        mReleased = true;
        if (mStatusPending) {
            mStatusPending = false;
            const cVXNetMessage status = mPendingStatus;
            ApplyStatus(status, false);
        }
        return;
    }
    RecreateControls(true);
}

void cSoftControlManager::InputConfigurationChanged(const sInputConfigurationSettings& configuration)
{
    cSoftControlAssignmentHelpers::Instance()->SetInputConfiguration(configuration);
    RecreateControls(false);
}

void cSoftControlManager::SoftKeySceneSafeChanged(UWORD key, UBYTE safe)
{
    if (key < kSoftKeyFlags)
        mSceneSafe[key] = safe;
}

void cSoftControlManager::SoftKeyRecallFilterChanged(UWORD key, UBYTE filtered)
{
    if (key < kSoftKeyFlags)
        mRecallFilter[key] = filtered;
}

cSurfaceSoftControlManager::cSurfaceSoftControlManager(UWORD numberOfSwitches, UWORD numberOfLEDs,
                                                       cBatteryBackedSRAMManager* sram)
    : cSoftControlManager(kObjectName, numberOfSwitches, numberOfLEDs, sram)
{
    char name[64];
    for (UWORD i = 0; i < numberOfSwitches; ++i) {
        std::snprintf(name, sizeof name, sSurfaceControlNames::kUserSwitchFormat, i + 1);
        LinkSwitch(name, i);
    }
    for (UWORD i = 0; i < numberOfLEDs; ++i) {
        std::snprintf(name, sizeof name, sSurfaceControlNames::kUserLEDFormat, i + 1);
        LinkLED(name, i);
    }
}
