#include "model/surface/levelsoftcontrol.h"

#include "model/surface/softcontrolassignmenthelpers.h"
#include "model/surface/softsetting.h"

cLevelSoftControl::cLevelSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                     cSoftLEDCallback* callback)
    : cSoftControl(name, 1, true, setting, index, callback)
    , mChannel(ResolvedChannel())
    , mUp(setting->GetFunction() == SOFT_LEVEL_UP || setting->GetFunction() == SOFT_SEND_LEVEL_UP)
    , mSend(setting->GetFunction() == SOFT_SEND_LEVEL_UP || setting->GetFunction() == SOFT_SEND_LEVEL_DOWN)
{
    if (const auto* level = dynamic_cast<const cLevelSoftSetting*>(setting)) {
        mMinimum = level->mMinGain;
        mMaximum = level->mMaxGain;
    }
    if (const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(setting))
        mSendChannel = send->mSendChannel;
    if (callback)
        return;
    cSoftControlAssignmentHelpers* helpers = cSoftControlAssignmentHelpers::Instance();
    char object[cSoftControlAssignmentHelpers::kNameSize] = "";
    UWORD parameter = 0;
    if (!mSend) {
        helpers->GetNetObjectName(object, mChannel);
        parameter = object[0] ? helpers->GetGainParameter(mChannel) : 0;
    } else if (helpers->IsSendGainConfigurationValid(mChannel, mSendChannel)) {
        helpers->GetNetObjectName(object, mChannel);
        parameter = helpers->GetSendGainParameter(mChannel, mSendChannel);
    }
    if (object[0] != '\0' && parameter != 0)
        LinkFrom(object, cParameterMethod(parameter), 0, true, true);
}

cLevelSoftControl::~cLevelSoftControl()
{
    Unregister();
}

void cLevelSoftControl::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kFirstParameterMethod) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!HasPayload(message, 2))
        return;
    mCurrent = message.GetUWORD(0);
    TookValue(message, 2);
}

void cLevelSoftControl::SwitchChanged(UBYTE state)
{
    if (state == 0)
        return;
    mRepeatCount = kRepeatDelayTicks;
    Step();
}

void cLevelSoftControl::ActionTick()
{
    if (mSwitchState == 0 || IsLEDControl())
        return;
    if (--mRepeatCount == 0) {
        mRepeatCount = 1;
        Step();
    }
}

void cLevelSoftControl::Step()
{
    const auto limit = [this](int value) {
        if (value > mMaximum)
            value = mMaximum;
        if (value < mMinimum)
            value = mMinimum;
        return UWORD(value);
    };
    if (mUp) {
        if (mCurrent < mMaximum)
            mCurrent = limit(mCurrent + kStep);
        if (mCurrent < kFloor)
            mCurrent = kFloor;
    } else {
        if (mCurrent >= mMinimum)
            mCurrent = mCurrent <= kStep ? UWORD(0) : limit(mCurrent - kStep);
        if (mCurrent < kFloor)
            mCurrent = 0;
    }
    InformWord(0, mCurrent);
}

bool cLevelSoftControl::RecreateOnMixerConfigurationChange() const
{
    return mSend || mChannel.mStripType != STRIP_INPUT;
}

bool cLevelSoftControl::RecreateOnInputConfigurationChange() const
{
    return mChannel.mStripType == STRIP_INPUT;
}
