#include "model/devices/preampoptionmanager.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/files/markedrecords.h"

#include <cstring>

cPreAmpOptionManager::cPreAmpOptionManager(cBatteryBackedSRAMManager* sram)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
{
    // The options are values; there are no events (the switch-all commands are methods).
    MarkParameterKinds();
    bool fresh = false;
    mOptions = AllocateMarkedRecords(sram, kNumberOfParameters, kStartMarker, kEndMarker, mOwnRecords, fresh);
    if (fresh)
        std::memset(mOptions, 0, kNumberOfParameters);
}

cPreAmpOptionManager::~cPreAmpOptionManager()
{
    Unregister();
}

UBYTE cPreAmpOptionManager::GetOption(UBYTE channel) const
{
    return channel < kNumberOfParameters ? mOptions[channel] : 0;
}

bool cPreAmpOptionManager::StoreOption(UBYTE channel, UBYTE value)
{
    if (mOptions[channel] == value)
        return false;
    if (mOptionChangeObserver)
        mOptionChangeObserver(channel, true);
    mOptions[channel] = value;
    if (mOptionChangeObserver)
        mOptionChangeObserver(channel, false);
    return true;
}

void cPreAmpOptionManager::SetOption(UBYTE channel, UBYTE value)
{
    StoreOption(channel, value);
    // An own change (all to trim, a pair cleared): subscribers hear only an option that changed.
    PrepareInform(mScratch, MethodOf(cParameterIndex(channel)), 1).SetUBYTE(value, 0);
    InformValue(mScratch, nullptr);
}

void cPreAmpOptionManager::SwitchAll(UBYTE from)
{
    for (UBYTE channel = 0; channel < kNumberOfParameters; ++channel)
        if (mOptions[channel] == from)
            SetOption(channel, from ? 0 : 1);
}

void cPreAmpOptionManager::ClearPair(UBYTE channel)
{
    for (int i = channel; i <= channel + 1 && i < kNumberOfParameters; ++i)
        SetOption(static_cast<UBYTE>(i), 0);
}

void cPreAmpOptionManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    const bool parameter = method >= kFirstParameterMethod && method < MethodOf(cParameterIndex(kNumberOfParameters));
    if (!parameter && method != kAllToTrim && method != kAllToPreamp) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (parameter) {
        // An option is 0 (preamp) or 1 (trim), read as a bool: any byte but 0 is the trim (reported
        // when not 1), and a longer payload is cut before the option is passed on.
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Bool()))
            return;
        StoreOption(static_cast<UBYTE>(method - kFirstParameterMethod), message.GetUBYTE(0));
        InformValue(message, &message);
        return;
    }
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("%s: method 0x%X needs 1 byte", mObjectName, method);
        return;
    }
    const UBYTE value = message.GetUBYTE(0);
    if (value != 0) {
        SwitchAll(method == kAllToTrim ? 0 : 1);
    }
}

void cPreAmpOptionManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                           cParameterMethod parameterMethod)
{
    if (parameterMethod < kFirstParameterMethod || parameterMethod >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    const UBYTE option = mOptions[parameterMethod - kFirstParameterMethod] != 0 ? 1 : 0;
    PrepareReply(connectionId, handle, informMethod, 1).SetUBYTE(option, 0);
    SendNetMessage(mReplyMessage);
}
