/*
 * Keeps the talk key's latching flag in a marked store and offers it as a network parameter. The
 * constructor finds or sets up the store and applies the flag to the switch driver; a later
 * P_LATCHING message changes the store, applies the flag again and then informs about the new
 * value.
 */
#include "model/surface/talkbacksettings.h"

#include "model/surface/switchdriver.h"
#include "net/core/convert.h"
#include "model/surface/storemarker.h"
#include "net/core/errorreport.h"
#include "net/files/batterybackedsrammanager.h"

cTalkbackSettings::cTalkbackSettings(const char* name, cSwitchDriver* talkSwitch, cBatteryBackedSRAMManager* sram)
    : cNetObject(name, P_LAST + 1, false, false)
    , mTalkSwitch(talkSwitch)
{
    // A value: the latching flag.
    MarkParameterKinds();
    if (sram)
        mStore = static_cast<sStore*>(sram->AllocateBBSRAM(sizeof(sStore)));
    // Without SRAM the flag lives in an object-owned store, so it works the same but is lost with
    // this object.
    if (!mStore) {
        mOwnStore = std::make_unique<sStore>();
        *mOwnStore = sStore {};
        mStore = mOwnStore.get();
    }
    // One wrong marker is enough to treat the contents as never written; the flag then starts as
    // latching.
    if (ReadStoreMarker(mStore->mLeadingMarker) != kLeadingMarker || ReadStoreMarker(mStore->mTrailingMarker) != kTrailingMarker) {
        WriteStoreMarker(mStore->mLeadingMarker, kLeadingMarker);
        WriteStoreMarker(mStore->mTrailingMarker, kTrailingMarker);
        mStore->mLatching = 1;
    }
    SetTalkBackSwitchLatchingState();
}

cTalkbackSettings::~cTalkbackSettings()
{
    Unregister();
}

bool cTalkbackSettings::IsLatching() const
{
    return mStore->mLatching != 0;
}

void cTalkbackSettings::SetTalkBackSwitchLatchingState()
{
    if (!mTalkSwitch) {
        VX_REPORT_ERROR("TalkbackSwitchDriver is NULL");
        return;
    }
    mTalkSwitch->SetLatching(IsLatching());
}

void cTalkbackSettings::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != MethodOf(P_LATCHING)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Checked before the store is touched, so a rejected payload leaves both the flag and the key
    // unchanged.
    if (!CheckParameterPayload(mObjectName, message, kLatchingRange))
        return;
    mStore->mLatching = message.GetUBYTE(0);
    SetTalkBackSwitchLatchingState();
    InformValue(message, &message);
}

void cTalkbackSettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod != MethodOf(P_LATCHING)) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    reply.SetUBYTE(BoolToUBYTE(IsLatching()), 0);
    SendNetMessage(reply);
}
