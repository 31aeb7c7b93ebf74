/*
 * Runs the strip of an aux or an FX send: it keeps the on, pre, level and pan of the sends that
 * feed the bus from inputs, FX returns and groups, and ties them to mixer objects on the network.
 * The constructor works out the bus numbers and then makes the links. After that, values arrive
 * through EntrypointMessage, while keys, fader and rotaries change the same tables and send the
 * new value out. The selected mix, mCurrentMixChannelType with mMixIndex, decides which send the
 * controls act on and show. Other selections mostly fall back to cMixStrip.
 */
#include "model/surface/stripauxchannel.h"

#include "model/scenes/scenesafeparameters.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/channellistener.h"
#include "model/surface/sendonrotariesmanager.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/meteringutility.h"
#include "net/records/mixerparameters.h"
#include "net/records/namecolourparameters.h"

#include <algorithm>
#include <cstdio>

using inputMixer = sInputMixerParameters;
using mixMixer = sMixMixerParameters;
using fxReturnMixer = sFXReturnMixerParameters;
using fxSendMixer = sFXSendMixerParameters;

namespace {

constexpr const char* kAuxInputMixer = inputMixer::kObjectName;
constexpr UWORD kSendLevelOff = 0x8001;
constexpr const char* kAuxMixMixer = mixMixer::kObjectName;

// The group mix buses of the configuration: mono groups, then the first bus of each stereo group.
template <typename tCall>
void ForEachGroupBus(const sMixerConfigurationSettings& c, tCall call)
{
    // The bus number runs on from the mono groups into the stereo groups, where it steps by two.
    // With 4 mono and 2 stereo groups the calls get 0, 1, 2, 3, 4 and 6; buses 5 and 7 are
    // skipped.
    UBYTE g = 0;
    for (UBYTE i = 0; i < c.mNumberOfMonoGroups; ++i)
        call(g++);
    for (UBYTE i = 0; i < c.mNumberOfStereoGroups; ++i, g = static_cast<UBYTE>(g + 2))
        call(g);
}

} // namespace

// The bus and channel numbers must be set before CreateAssignments runs, because the index of
// nearly every link is computed from them.
cStripAuxChannel::cStripAuxChannel(const char* name, eChannelStripType type, UBYTE number,
                                   cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery,
                                   cChannelMapperDiscovery* mapper, bool fxSend)
    : cMixStrip(name, kNumberOfParameters, type, number, manager, discovery, mapper)
    , mFXSend(fxSend)
{
    // Zero is not the off value, so the level tables have to be filled by hand; they hold it until
    // a level arrives or is set here.
    std::fill(std::begin(mInputLevel), std::end(mInputLevel), kSendLevelOff);
    std::fill(std::begin(mFXReturnLevel), std::end(mFXReturnLevel), kSendLevelOff);
    std::fill(std::begin(mGroupLevel), std::end(mGroupLevel), kSendLevelOff);
    const sMixerConfigurationSettings& c = MixerConfiguration();
    mSendBus = c.GetBusNumberForMix(type, number);
    mChannelIndex = mSendBus;
    mFirstChannel = mSendBus;
    if (fxSend) {
        // A stereo FX send takes two mix buses but one FX channel, and the stereo channels are
        // numbered after the mono ones. With 2 mono FX sends, stereo send 1 gets mix bus 2 and FX
        // channel 3.
        mMixBus = type == STRIP_STEREO_FX_SEND ? static_cast<UBYTE>(2 * number) : number;
        mFXChannel = type == STRIP_STEREO_FX_SEND ? static_cast<UBYTE>(number + c.mNumberOfMonoFXSends) : number;
    }
    CreateAssignments();
}

cStripAuxChannel::~cStripAuxChannel() = default;

// The 0 returned for an aux is also a valid FX channel, so a caller can't tell the failure from
// the result and should ask FX sends only.
UBYTE cStripAuxChannel::GetFXChannelNumber() const
{
    if (!mFXSend) {
        VX_REPORT_ERROR("Aux channels do not have an FX number");
        return 0;
    }
    return mFXChannel;
}

// Links the sends of both kinds of strip first, then splits: an aux needs just its name and colour
// and returns early, while an FX send goes on to its own level, mute, DCA, safe and meter links.
// The array links made here decide which entries of the send tables have a mixer parameter behind
// them, and SetAllSends walks the same entries.
void cStripAuxChannel::CreateAssignments()
{
    const sMixerConfigurationSettings& c = MixerConfiguration();
    if (!mFXSend) {
        // Mix and matrix links are made for an aux only, which is why the matrix cases further
        // down test mFXSend.
        CreateMixLinks(false);
        CreateMatrixSendLinks(false);
    }
    const UWORD b = mSendBus;
    for (UWORD i = 0; i < kInputs; ++i) {
        // The input mixer's send arrays hold 30 entries per input, one for each bus. Input 2 on
        // bus 5 is entry 2 * 30 + 5 = 65.
        const UWORD s = static_cast<UWORD>(30 * i + b);
        LinkToStrip(kAuxInputMixer, IndexOf(inputMixer::kSendOnBase, s), cParameterIndex(P_INPUT_ON + i), true, true,
                    false);
        LinkToStrip(kAuxInputMixer, IndexOf(inputMixer::kPreFadeBase, s), cParameterIndex(P_INPUT_PRE + i), true, true,
                    false);
        LinkToStrip(kAuxInputMixer, IndexOf(inputMixer::kSendLevelBase, s), cParameterIndex(P_INPUT_LEVEL + i), true,
                    true, false);
        LinkToStrip(kAuxInputMixer, IndexOf(inputMixer::kSendPanBase, s), cParameterIndex(P_INPUT_PAN + i), true, true,
                    false);
    }
    for (UWORD k = 0; k < 8; ++k) {
        char mixer[32];
        // Two FX returns share one mixer object, the second starting 60 entries in. For k = 3 that
        // is mixer 2 at offset 60 + b.
        std::snprintf(mixer, sizeof mixer, fxReturnMixer::kObjectNameFormat, k / 2 + 1);
        const UWORD o = static_cast<UWORD>((k % 2 ? 60 : 0) + b);
        // Each return uses just the even entry of its pair in the strip's tables, so k = 3 fills
        // entry 6 and the odd entries get no link.
        const UWORD f = static_cast<UWORD>(2 * k);
        LinkToStrip(mixer, IndexOf(fxReturnMixer::kSendOnBase, o), cParameterIndex(P_FX_RETURN_ON + f), true, true,
                    false);
        LinkToStrip(mixer, IndexOf(fxReturnMixer::kPreFadeBase, o), cParameterIndex(P_FX_RETURN_PRE + f), true, true,
                    false);
        LinkToStrip(mixer, IndexOf(fxReturnMixer::kSendLevelBase, o), cParameterIndex(P_FX_RETURN_LEVEL + f), true,
                    true, false);
        LinkToStrip(mixer, IndexOf(fxReturnMixer::kSendPanBase, o), cParameterIndex(P_FX_RETURN_PAN + f), true, true,
                    false);
    }
    const UWORD m = mMixBus;
    ForEachGroupBus(c, [&](UBYTE g) {
        // Group sends are laid out 20 to a group bus and use the mix bus, not the send bus used
        // above. Group bus 3 on mix bus 4 is entry 64.
        const UWORD s = static_cast<UWORD>(20 * g + m);
        LinkToStrip(kAuxMixMixer, IndexOf(mixMixer::kGroupSendOnBase, s), cParameterIndex(P_GROUP_ON + g), true, true,
                    false);
        LinkToStrip(kAuxMixMixer, IndexOf(mixMixer::kGroupPreFadeBase, s), cParameterIndex(P_GROUP_PRE + g), true, true,
                    false);
        LinkToStrip(kAuxMixMixer, IndexOf(mixMixer::kGroupSendLevelBase, s), cParameterIndex(P_GROUP_LEVEL + g), true,
                    true, false);
        LinkToStrip(kAuxMixMixer, IndexOf(mixMixer::kGroupSendPanBase, s), cParameterIndex(P_GROUP_PAN + g), true, true,
                    false);
    });
    const bool stereo = mStripType == STRIP_STEREO_AUX || mStripType == STRIP_STEREO_FX_SEND;
    if (!mFXSend) {
        const sNameColourManagerName& names = stereo ? sNameColourManagerParameters::kStereoAux : sNameColourManagerParameters::kMonoAux;
        LinkToStrip(names.mObjectName, cParameterIndex(names.NameParameter(mStripNumber)), P_NAME, false, true, false);
        LinkToStrip(names.mObjectName, cParameterIndex(names.ColourParameter(mStripNumber)), P_COLOUR, false, true,
                    false);
        return;
    }
    const UWORD d = mFXChannel;
    // FX send mixers carry two channels each, with their parameters interleaved. FX channel 5 is
    // mixer 3, side 1.
    const UWORD s = d % 2;
    char mixer[32];
    std::snprintf(mixer, sizeof mixer, fxSendMixer::kObjectNameFormat, d / 2 + 1);
    LinkToStrip(mixer, IndexOf(fxSendMixer::kLevelParam, s), P_LEVEL, true, true, false);
    LinkToStrip(mixer, IndexOf(fxSendMixer::kMuteParam, s), P_MUTE, true, true, false);
    LinkToStrip(mixer, IndexOf(fxSendMixer::kDCAMutedParam, s), P_DCA_MUTE, false, true, false);
    LinkToStrip(mixer, IndexOf(fxSendMixer::kListenParam, s), P_PAFL, true, true, false);
    // The DCA flags alternate between the two channels of the mixer, so side 1 finds DCA k = 3 at
    // 1 + 2 * 3 = 7.
    for (UWORD k = 0; k < 16; ++k)
        LinkToStrip(mixer, IndexOf(fxSendMixer::kDCAParam, s + 2 * k), cParameterIndex(P_DCA_FIRST + k), true, true,
                    false);
    LinkToStrip(mixer, IndexOf(fxSendMixer::kOption1Param, s), P_WEDGE, true, true, false);
    LinkToStrip(mixer, IndexOf(fxSendMixer::kOption2Param, s), P_IEM, true, true, false);
    LinkToStrip(sSceneSafeManagerParameters::kSceneSafeManagerName,
                cParameterIndex(sSceneSafeManagerParameters::kFXSendParameters + d), P_SAFE, true, true, false);
    const sNameColourManagerName& names = stereo ? sNameColourManagerParameters::kStereoFXSend : sNameColourManagerParameters::kMonoFXSend;
    LinkToStrip(names.mObjectName, cParameterIndex(names.NameParameter(mStripNumber)), P_NAME, false, true, false);
    LinkToStrip(names.mObjectName, cParameterIndex(names.ColourParameter(mStripNumber)), P_COLOUR, false, true, false);
    // The FX send's meters: the FX send points of its FX channel (a mono send has the left one
    // only), the points that feed its signal indicator.
    using meters = sMeteringRepeaterParameters;
    const cParameterIndex left
        = IndexOf(cParameterMethod(cMeteringUtility::GetParamPoint(METER_TYPE_FX_SEND_LEFT, UBYTE(d))));
    const cParameterIndex right
        = IndexOf(cParameterMethod(cMeteringUtility::GetParamPoint(METER_TYPE_FX_SEND_RIGHT, UBYTE(d))));
    LinkToStrip(meters::kObjectName, left, P_METER_LEFT, false, false, false, false);
    LinkToStrip(meters::kObjectName, IndexOf(cParameterMethod(meters::Indicator(meters::kFirstEffectSendIndicator)), d),
                P_PEAK_LEFT, false, true, false, false);
    if (stereo)
        LinkToStrip(meters::kObjectName, right, P_METER_RIGHT, false, false, false, false);
}

// Sets the on flag, or the pre flag if pre is true, of the linked sends and sends each one out,
// whether or not it changed. There is no permission check here; both callers make it first.
void cStripAuxChannel::SetAllSends(bool pre, UBYTE value)
{
    // One choice of tables up front lets the loops below serve both flags; the parameter index in
    // each SendByte has to follow the same choice.
    UBYTE* inputs = pre ? mInputPre : mInputOn;
    UBYTE* returns = pre ? mFXReturnPre : mFXReturnOn;
    UBYTE* groups = pre ? mGroupPre : mGroupOn;
    for (UWORD i = 0; i < kInputs; ++i) {
        inputs[i] = value;
        SendByte(static_cast<UWORD>((pre ? P_INPUT_PRE : P_INPUT_ON) + i), value);
    }
    for (UWORD k = 0; k < 8; ++k) {
        // Steps over the odd entries, which CreateAssignments does not link.
        returns[2 * k] = value;
        SendByte(static_cast<UWORD>((pre ? P_FX_RETURN_PRE : P_FX_RETURN_ON) + 2 * k), value);
    }
    ForEachGroupBus(MixerConfiguration(), [&](UBYTE g) {
        groups[g] = value;
        SendByte(static_cast<UWORD>((pre ? P_GROUP_PRE : P_GROUP_ON) + g), value);
    });
}

// Does nothing when the send already has the wanted state, so repeated calls cause no traffic. The
// comparison is by truth, so a stored flag of any non-zero value counts as on.
void cStripAuxChannel::SetGroupSendOn(UBYTE group, bool on)
{
    if (group >= kGroups || (mGroupOn[group] != 0) == on)
        return;
    mGroupOn[group] = on ? 1 : 0;
    SendByte(static_cast<UWORD>(P_GROUP_ON + group), mGroupOn[group]);
}

// Unlike SetGroupSendOn, this sends even an unchanged level. An unknown group is ignored without a
// report.
void cStripAuxChannel::SetGroupSendLevel(UBYTE group, UWORD level)
{
    if (group >= kGroups)
        return;
    mGroupLevel[group] = level;
    SendWord(static_cast<UWORD>(P_GROUP_LEVEL + group), level);
}

void cStripAuxChannel::SetGroupSendPan(UBYTE group, UWORD pan)
{
    if (group >= kGroups)
        return;
    mGroupPan[group] = pan;
    SendWord(static_cast<UWORD>(P_GROUP_PAN + group), pan);
}

// Toggles the selected send, stores it, sends it, and only then updates the key through SetOn. The
// range tests matter because mMixIndex is an index into whichever type is selected and may exceed
// the table at hand.
void cStripAuxChannel::MixSwitchPressed(cChannelListener*)
{
    const UBYTE selected = mMixIndex;
    switch (mCurrentMixChannelType) {
    case STRIP_INPUT:
        if (HasRoutingPermission() && selected < kInputs) {
            mInputOn[selected] = mInputOn[selected] ? 0 : 1;
            SendByte(static_cast<UWORD>(P_INPUT_ON + selected), mInputOn[selected]);
            SetOn(mInputOn[selected] != 0);
        }
        break;
    case STRIP_FX_RETURN:
        if (HasRoutingPermission() && selected < kFXReturns) {
            mFXReturnOn[selected] = mFXReturnOn[selected] ? 0 : 1;
            SendByte(static_cast<UWORD>(P_FX_RETURN_ON + selected), mFXReturnOn[selected]);
            SetOn(mFXReturnOn[selected] != 0);
        }
        break;
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
        // An FX send ignores the key while a group is selected; GetSelectedSend and TogglePre
        // apply the same rule.
        if (!mFXSend && HasRoutingPermission() && selected < kGroups) {
            mGroupOn[selected] = mGroupOn[selected] ? 0 : 1;
            SendByte(static_cast<UWORD>(P_GROUP_ON + selected), mGroupOn[selected]);
            SetOn(mGroupOn[selected] != 0);
        }
        break;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        if (OwnMixSelected() && HasRoutingPermission()) {
            // With the strip's own mix selected the key acts on the whole row. mAllOn holds the
            // value for the next press and flips each time: if it is 1, this press turns the sends
            // on and the next turns them off. It is not derived from the current state of the
            // sends.
            SetAllSends(false, mAllOn);
            mAllOn = mAllOn ? 0 : 1;
        }
        break;
    default:
        MatrixOrAssignmentKeyPressed();
        break;
    }
}

// Works like MixSwitchPressed for the pre flags, except that permission is tested once for all
// cases.
void cStripAuxChannel::TogglePre()
{
    if (!HasRoutingPermission())
        return;
    const UBYTE selected = mMixIndex;
    switch (mCurrentMixChannelType) {
    case STRIP_INPUT:
        if (selected < kInputs) {
            mInputPre[selected] = mInputPre[selected] ? 0 : 1;
            SendByte(static_cast<UWORD>(P_INPUT_PRE + selected), mInputPre[selected]);
            SetPre(mInputPre[selected] != 0);
        }
        break;
    case STRIP_FX_RETURN:
        if (selected < kFXReturns) {
            mFXReturnPre[selected] = mFXReturnPre[selected] ? 0 : 1;
            SendByte(static_cast<UWORD>(P_FX_RETURN_PRE + selected), mFXReturnPre[selected]);
            SetPre(mFXReturnPre[selected] != 0);
        }
        break;
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
        if (!mFXSend && selected < kGroups) {
            mGroupPre[selected] = mGroupPre[selected] ? 0 : 1;
            SendByte(static_cast<UWORD>(P_GROUP_PRE + selected), mGroupPre[selected]);
            SetPre(mGroupPre[selected] != 0);
        }
        break;
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        if (!mFXSend)
            TogglePreOfSelectedMix();
        break;
    default:
        // Own mix types have no case of their own here, so they arrive in the default branch with
        // any other type, and OwnMixSelected sorts them out. mAllPre alternates as mAllOn does.
        if (OwnMixSelected()) {
            SetAllSends(true, mAllPre);
            mAllPre = mAllPre ? 0 : 1;
        }
        break;
    }
}

// Takes the send parameters, from P_INPUT_ON up to the last, and hands lower and higher methods to
// cMixStrip. A value is always stored, but the surface is refreshed only if it belongs to the send
// now selected.
void cStripAuxChannel::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method < MethodOf(cParameterIndex(P_INPUT_ON)) || method >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cMixStrip::EntrypointMessage(message);
        return;
    }
    // Brings the method back to the P_ numbering, so it can be compared with the first index of
    // each table row.
    const UWORD index = method - kFirstParameterMethod;
    struct sTable
    {
        UWORD mFirst;
        UWORD mCount;
        // Exactly one of mFlags and mWords is set in a row. That choice also fixes the payload:
        // one byte for a flag, two for a word.
        UBYTE* mFlags;
        UWORD* mWords;
        eChannelStripType mSelected;
        int mKind; // 0 on, 1 pre, 2 level, 3 pan
    };
    // The rows point into this object's own arrays, so the list is built on each call; a static
    // one would keep pointing at the first strip that used it. Parameter ranges must not overlap,
    // since the first matching row ends the search.
    const sTable tables[] = {
        { P_INPUT_ON, kInputs, mInputOn, nullptr, STRIP_INPUT, 0 },
        { P_INPUT_PRE, kInputs, mInputPre, nullptr, STRIP_INPUT, 1 },
        { P_INPUT_LEVEL, kInputs, nullptr, mInputLevel, STRIP_INPUT, 2 },
        { P_INPUT_PAN, kInputs, nullptr, mInputPan, STRIP_INPUT, 3 },
        { P_FX_RETURN_ON, kFXReturns, mFXReturnOn, nullptr, STRIP_FX_RETURN, 0 },
        { P_FX_RETURN_PRE, kFXReturns, mFXReturnPre, nullptr, STRIP_FX_RETURN, 1 },
        { P_FX_RETURN_LEVEL, kFXReturns, nullptr, mFXReturnLevel, STRIP_FX_RETURN, 2 },
        { P_FX_RETURN_PAN, kFXReturns, nullptr, mFXReturnPan, STRIP_FX_RETURN, 3 },
        { P_GROUP_ON, kGroups, mGroupOn, nullptr, STRIP_MONO_GROUP, 0 },
        { P_GROUP_PRE, kGroups, mGroupPre, nullptr, STRIP_MONO_GROUP, 1 },
        { P_GROUP_LEVEL, kGroups, nullptr, mGroupLevel, STRIP_MONO_GROUP, 2 },
        { P_GROUP_PAN, kGroups, nullptr, mGroupPan, STRIP_MONO_GROUP, 3 },
    };
    for (const sTable& table : tables) {
        if (index < table.mFirst || index >= table.mFirst + table.mCount)
            continue;
        const UWORD entry = static_cast<UWORD>(index - table.mFirst);
        // The length is checked before anything is read or stored, so a short message leaves the
        // old value in place.
        if (!message.HasBytes(0, table.mFlags ? 1 : 2)) {
            VX_REPORT_ERROR("%s: parameter %u too short", mObjectName, index);
            return;
        }
        if (table.mFlags)
            table.mFlags[entry] = UBYTEToBool(message.GetUBYTE(0)) ? 1 : 0;
        else
            table.mWords[entry] = message.GetUWORD(0);
        if (table.mFlags)
            TookFlag(message);
        else
            TookValue(message, 2);
        // The selected channel's send: the keys, the fader or the pan follow.
        const bool group = table.mSelected == STRIP_MONO_GROUP;
        // Group rows name STRIP_MONO_GROUP for mono and stereo alike, so the bus itself has to
        // tell which it is. If a mono group is selected, a message for a bus that GetBusType calls
        // stereo refreshes nothing.
        const bool selected = group ? (mCurrentMixChannelType == STRIP_MONO_GROUP
                                       || mCurrentMixChannelType == STRIP_STEREO_GROUP)
                                          && !mFXSend && GetBusType(static_cast<UBYTE>(entry)) == mCurrentMixChannelType
                                    : mCurrentMixChannelType == table.mSelected;
        if (!selected || entry != mMixIndex)
            return;
        switch (table.mKind) {
        case 0:
            SetOn(table.mFlags[entry] != 0);
            break;
        case 1:
            SetPre(table.mFlags[entry] != 0);
            break;
        case 2:
            // While this strip's sends are on the rotaries, the fader is not used for the send
            // level and must stay put; the mode five display still follows.
            if (!OwnSendsOnRotaries())
                SetFaderGain(table.mWords[entry]);
            ShowModeFiveLevel(table.mWords[entry]);
            break;
        default: {
            UWORD pan = 0;
            // GetShownPan reads the table entry stored above, so it yields the new value. For a
            // mono strip it returns false and the pan display is left alone.
            if (GetShownPan(pan)) {
                SetPanValue(pan);
                if (RotaryFunction() == ROTARY_FUNCTION_PAN)
                    SetLowerDisplay(LOWER_DISPLAY_PAN, GetLowerDisplayPosition(0, kPanMaximum, pan, false));
            }
            break;
        }
        }
        return;
    }
}

// A strip without a manager counts as not having its sends on the rotaries.
bool cStripAuxChannel::OwnSendsOnRotaries() const
{
    return mManager && mManager->GetSendOnRotariesManager().IsSendOnRotariesActive(mStripType, mStripNumber);
}

// Gives pointers to the four values of the selected send, plus the indices for sending its level
// and pan. The fader and rotary handlers write through them, so the cast drops const; const
// callers must only read. When it returns false, for a matrix, the strip's own mix or an index out
// of range, the struct is left untouched.
bool cStripAuxChannel::GetSelectedSend(sSelectedSend& send) const
{
    auto* self = const_cast<cStripAuxChannel*>(this);
    const UBYTE i = mMixIndex;
    switch (mCurrentMixChannelType) {
    case STRIP_INPUT:
        if (i >= kInputs)
            return false;
        send = { &self->mInputOn[i], &self->mInputPre[i], &self->mInputLevel[i], &self->mInputPan[i],
                 static_cast<UWORD>(P_INPUT_LEVEL + i), static_cast<UWORD>(P_INPUT_PAN + i) };
        return true;
    case STRIP_FX_RETURN:
        if (i >= kFXReturns)
            return false;
        send = { &self->mFXReturnOn[i], &self->mFXReturnPre[i], &self->mFXReturnLevel[i], &self->mFXReturnPan[i],
                 static_cast<UWORD>(P_FX_RETURN_LEVEL + i), static_cast<UWORD>(P_FX_RETURN_PAN + i) };
        return true;
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
        if (mFXSend || i >= kGroups)
            return false;
        send = { &self->mGroupOn[i], &self->mGroupPre[i], &self->mGroupLevel[i], &self->mGroupPan[i],
                 static_cast<UWORD>(P_GROUP_LEVEL + i), static_cast<UWORD>(P_GROUP_PAN + i) };
        return true;
    default:
        return false;
    }
}

void cStripAuxChannel::GetMixView(sMixView& view) const
{
    sSelectedSend send {};
    if (GetSelectedSend(send)) {
        view.mLabel = mCurrentMixChannelType;
        view.mOn = *send.mOn != 0;
        view.mOnMode = kKeyModeSend;
        view.mFaderShowsLevel = false;
        view.mFader = *send.mLevel;
        view.mPre = *send.mPre != 0;
        view.mPreMode = kKeyModeSend;
        return;
    }
    // An FX send has no matrix links, so it gets the default view instead of matrix values from
    // cMixStrip.
    if (mFXSend && MixIsMatrix()) {
        GetDefaultMixView(view, kKeyModeNone);
        return;
    }
    cMixStrip::GetMixView(view);
}

// Tells whether the selected send has a pan to show. Sends into a mono bus have none, but an aux
// of either width has one towards a stereo matrix. On false the caller's pan is not written.
bool cStripAuxChannel::GetShownPan(UWORD& pan) const
{
    const bool stereo = mStripType == STRIP_STEREO_AUX || mStripType == STRIP_STEREO_FX_SEND;
    sSelectedSend send {};
    if (stereo && GetSelectedSend(send)) {
        pan = *send.mPan;
        return true;
    }
    if (!mFXSend && mCurrentMixChannelType == STRIP_STEREO_MATRIX && mMixIndex < kNumberOfBuses) {
        pan = mSendPan[mMixIndex];
        return true;
    }
    return false;
}

bool cStripAuxChannel::GetModeFiveSendLevel(UWORD& level) const
{
    sSelectedSend send {};
    if (GetSelectedSend(send)) {
        level = *send.mLevel;
        return true;
    }
    return cMixStrip::GetModeFiveSendLevel(level);
}

// Drives the selected send unless the fader currently shows the strip's own level or no send is
// selected; cMixStrip handles those cases. The table is updated before the value is sent and
// shown, so later reads agree with the fader.
void cStripAuxChannel::FaderMoved(UWORD level, cChannelListener* from)
{
    sSelectedSend send {};
    if (mFaderShowsLevel || !GetSelectedSend(send)) {
        cMixStrip::FaderMoved(level, from);
        return;
    }
    *send.mLevel = level;
    SendWord(send.mLevelIndex, level);
    ShowModeFiveLevel(level);
    SetFaderGain(level, from);
    ShowLevelTemporarily(from, level);
}

void cStripAuxChannel::PanRotaryMoved(UWORD pan, cChannelListener* from)
{
    // The rotary's position is taken over in every case, even where the move has no pan to change
    // and the method returns early.
    SetPanValue(pan, from);
    const bool stereo = mStripType == STRIP_STEREO_AUX || mStripType == STRIP_STEREO_FX_SEND;
    sSelectedSend send {};
    if (GetSelectedSend(send)) {
        // A mono strip stops here: its sends have no pan, so nothing is stored, sent or displayed.
        if (!stereo)
            return;
        *send.mPan = pan;
        SendWord(send.mPanIndex, pan);
    } else if (!mFXSend && mCurrentMixChannelType == STRIP_STEREO_MATRIX && mMixIndex < kNumberOfBuses) {
        SetSendPan(pan, mMixIndex);
    } else {
        return;
    }
    SetLowerDisplay(LOWER_DISPLAY_PAN, GetLowerDisplayPosition(0, kPanMaximum, pan, false));
    ShowPanValue(from, pan);
}

// Handles mode five rotaries that stand for the selected send's level; other modes and selections
// go to cMixStrip. It is the counterpart of FaderMoved and writes the same level.
void cStripAuxChannel::CustomRotaryMoved(eCustomRotaryId id, UWORD value, cChannelListener* from)
{
    sSelectedSend send {};
    if (CustomMode(id) != CUSTOM_ROTARY_MODE_5 || !GetSelectedSend(send)) {
        cMixStrip::CustomRotaryMoved(id, value, from);
        return;
    }
    SetCustomRotaryValue(id, value, from);
    *send.mLevel = value;
    SendWord(send.mLevelIndex, value);
    SetLowerDisplay(LOWER_DISPLAY_SEND_LEVEL, GetLowerDisplayPosition(kSendLower, kSendUpper, value, true));
    ShowGainValue(from, value);
    // Passes the new level on with the id of the rotary that moved, after the value has been
    // stored and sent.
    SyncSendRotaries(id, value);
    // The fader follows the rotary only while it stands for this send, the same test as in
    // EntrypointMessage.
    if (!OwnSendsOnRotaries())
        SetFaderGain(value);
}
