/*
 * Drives one soft switch and its LED from up to four linked network parameters. Incoming messages
 * update the stored PAFL, selection, mix and scene, and Update derives the active state from them.
 * A press flips that state, sends the values that have to change and stores them locally at once,
 * so the next press compares against what was just sent.
 */
#include "model/surface/paflcombosoftcontrol.h"

#include "model/scenes/patchmanagerparameters.h"
#include "model/surface/softcontrolassignmenthelpers.h"
#include "model/surface/softsetting.h"
#include "net/core/convert.h"

namespace {


// Reads the strip type from byte 0 and the strip number from byte 1; callers check for two payload
// bytes first.
sChannelStripKey KeyOf(const cVXNetMessage& message)
{
    sChannelStripKey key;
    key.mStripType = static_cast<eChannelStripType>(message.GetUBYTE(0));
    key.mStripNumber = message.GetUBYTE(1);
    return key;
}

} // namespace

cPAFLComboSoftControl::cPAFLComboSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                             cSoftLEDCallback* callback)
    : cSoftControl(name, 4, false, setting, index, callback)
    , mChannel(ResolvedChannel())
{
    // Events: the scene recall request (the patch manager tells it the scene in force too).
    MarkParameterKinds({ { cParameterIndex(3) } });
    // A setting of another type leaves the defaults: combo type 0, which uses both selection and
    // mix, and scene 0, which means no recall.
    if (const auto* combo = dynamic_cast<const cPAFLComboSoftSetting*>(setting)) {
        mComboType = combo->mComboType;
        mScene = combo->mScene;
    }
    cSoftControlAssignmentHelpers* helpers = cSoftControlAssignmentHelpers::Instance();
    char object[cSoftControlAssignmentHelpers::kNameSize];
    helpers->GetNetObjectName(object, mChannel);
    const UWORD pafl = object[0] ? helpers->GetPAFLParameter(mChannel) : 0;
    // Without an object name or a PAFL parameter, parameters 0 to 2 stay unlinked, but a scene can
    // still be linked below.
    if (object[0] != '\0' && pafl != 0) {
        LinkFrom(object, cParameterMethod(pafl), 0, true, true);
        if (UsesSelect())
            LinkFrom(cSoftControl::kBankSwitcherManager, MethodOf(sBankSwitcherManagerParameters::P_SELECTED_CHANNEL),
                     1, true, true);
        if (UsesMix())
            LinkFrom(cSoftControl::kBankSwitcherManager, MethodOf(sBankSwitcherManagerParameters::P_CURRENT_MIX), 2,
                     true, true);
    }
    if (SceneSet())
        LinkFrom(sPatchManagerParameters::kObjectName, sPatchManagerParameters::P_RECALL, 3, true, true);
}

cPAFLComboSoftControl::~cPAFLComboSoftControl()
{
    Unregister();
}

// A payload that is too short returns before anything is stored, so the state and the LED stay as
// they were.
void cPAFLComboSoftControl::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case MethodOf(cParameterIndex(0)):
        if (!HasPayload(message, 1))
            return;
        mPAFL = UBYTEToBool(message.GetUBYTE(0));
        break;
    case MethodOf(cParameterIndex(1)):
        if (!HasPayload(message, 2))
            return;
        mSelected = KeyOf(message);
        break;
    case MethodOf(cParameterIndex(2)):
        if (!HasPayload(message, 2))
            return;
        mCurrentMix = KeyOf(message);
        break;
    case MethodOf(cParameterIndex(3)):
        if (!HasPayload(message, 2))
            return;
        mCurrentScene = message.GetUWORD(0);
        // The scene updates the state and returns here, because the TookFlag and TookValue step
        // below is for parameters 0 to 2 only.
        Update();
        return;
    default:
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (message.GetMethod() == MethodOf(cParameterIndex(0)))
        TookFlag(message);
    else
        TookValue(message, 3);
    Update();
}

void cPAFLComboSoftControl::Update()
{
    cSoftControlAssignmentHelpers* helpers = cSoftControlAssignmentHelpers::Instance();
    // A condition the combo does not use counts as met. With combo type 1 and scene 0, PAFL and a
    // matching mix are enough.
    const bool selectMatch = !UsesSelect() || mSelected == mChannel;
    const bool mixMatch = !UsesMix() || helpers->IsSameMix(mCurrentMix, mChannel);
    const bool sceneMatch = !SceneSet() || mCurrentScene == mScene;
    mActive = mPAFL && selectMatch && mixMatch && sceneMatch;
    SetLEDState(mActive ? 1 : 0);
}

void cPAFLComboSoftControl::SwitchChanged(UBYTE state)
{
    if (state == 0)
        return;
    cSoftControlAssignmentHelpers* helpers = cSoftControlAssignmentHelpers::Instance();
    // The press toggles the combined state, not PAFL alone. If PAFL is already on but another
    // channel is selected, the combo is inactive, so the press turns it on and sends the selection
    // without sending PAFL again.
    mActive = !mActive;
    // Switching off selects an empty key and returns the surface to the default mix, not to what
    // was shown before the press.
    const sChannelStripKey selectTarget = mActive ? mChannel : sChannelStripKey {};
    const sChannelStripKey mixTarget = mActive ? mChannel : helpers->GetDefaultMix();
    if (mActive != mPAFL) {
        InformByte(0, BoolToUBYTE(mActive));
        mPAFL = mActive;
    }
    if (UsesSelect() && !(selectTarget == mSelected)) {
        const UBYTE bytes[3] = { UBYTE(selectTarget.mStripType), selectTarget.mStripNumber,
                                 helpers->GetSelectChannelNumber(selectTarget) };
        InformBytes(1, bytes, 3);
        mSelected = selectTarget;
    }
    // Compares the exact key, while Update accepts any mix that IsSameMix treats as equal.
    if (UsesMix() && !(mixTarget == mCurrentMix)) {
        const UBYTE bytes[3] = { UBYTE(mixTarget.mStripType), mixTarget.mStripNumber,
                                 helpers->GetMixChannelNumber(mixTarget) };
        InformBytes(2, bytes, 3);
        mCurrentMix = mixTarget;
    }
    // The recall is sent on each switch-on, even if that scene is already current; switching off
    // recalls nothing.
    if (SceneSet() && mActive) {
        InformWord(3, mScene);
        mCurrentScene = mScene;
    }
    SetLEDState(mActive ? 1 : 0);
}
