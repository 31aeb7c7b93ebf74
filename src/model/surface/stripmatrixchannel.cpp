/*
 * Keeps a matrix strip's picture of which mixes feed it, and switches all those feeds together
 * from the on and pre keys. The constructor works out how many mixes can feed a matrix and links
 * two flags for each; incoming messages then fill the two flag tables, and SetAllFeeds walks them
 * over the same count. The linked mixer parameters are therefore the source of the flags, and the
 * strip writes back only those that a key press changes.
 */
#include "model/surface/stripmatrixchannel.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/records/mixerparameters.h"
#include "net/records/namecolourparameters.h"

#include <algorithm>

using mixMixer = sMixMixerParameters;

cStripMatrixChannel::cStripMatrixChannel(const char* name, eChannelStripType type, UBYTE number,
                                         cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery,
                                         cChannelMapperDiscovery* mapper)
    : cMixStrip(name, kNumberOfParameters, type, number, manager, discovery, mapper)
{
    CreateMixLinks(false);
    const sMixerConfigurationSettings& c = MixerConfiguration();
    // A stereo mix takes two buses. With 4 mono groups, 2 mono auxes, 1 stereo group, 3 stereo
    // auxes and 3 main channels this is 4 + 2 + 2 * 4 + 3 = 17.
    const int feeding = c.mNumberOfMonoGroups + c.mNumberOfMonoAuxes
        + 2 * (c.mNumberOfStereoGroups + c.mNumberOfStereoAuxes) + c.GetNumberOfMainMixChannels();
    // The cap keeps every later loop over the feeds inside the flag tables, which have
    // kNumberOfBuses entries.
    mFeedingMixes = static_cast<UBYTE>(std::min<int>(feeding, kNumberOfBuses));
    const UWORD m = mMixBus;
    for (UWORD j = 0; j < mFeedingMixes; ++j) {
        // The mixer's tables hold 20 matrix entries for each feeding mix, so mix 2 into bus 5 is
        // entry 20 * 2 + 5 = 45.
        LinkToStrip(mixMixer::kObjectName, IndexOf(mixMixer::kMatrixSendOnBase, 20 * j + m),
                    cParameterIndex(P_FEED_ON_FIRST + j), true, true, false);
        LinkToStrip(mixMixer::kObjectName, IndexOf(mixMixer::kMatrixPreFadeBase, 20 * j + m),
                    cParameterIndex(P_FEED_PRE_FIRST + j), true, true, false);
    }
    const bool stereo = type == STRIP_STEREO_MATRIX;
    const sNameColourManagerName& names = stereo ? sNameColourManagerParameters::kStereoMatrix : sNameColourManagerParameters::kMonoMatrix;
    LinkToStrip(names.mObjectName, cParameterIndex(names.NameParameter(number)), P_NAME, false, true, false);
    LinkToStrip(names.mObjectName, cParameterIndex(names.ColourParameter(number)), P_COLOUR, false, true, false);
}

cStripMatrixChannel::~cStripMatrixChannel() = default;

void cStripMatrixChannel::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // Only the block from the first feed flag up to the mix pan is handled here; the base class
    // takes the rest.
    if (method < MethodOf(cParameterIndex(P_FEED_ON_FIRST)) || method >= MethodOf(P_MIX_PAN)) {
        cMixStrip::EntrypointMessage(message);
        return;
    }
    const UWORD index = method - kFirstParameterMethod;
    if (index >= P_SEND_LEVEL_FIRST)
        return; // a matrix has no matrix send levels or pans
    if (!message.HasBytes(0, 1)) {
        VX_REPORT_ERROR("%s: parameter %u too short", mObjectName, index);
        return;
    }
    const bool on = UBYTEToBool(message.GetUBYTE(0));
    // Index 0x24 sets mFeedOn[2] and index 0x38 sets mFeedPre[2].
    if (index < P_FEED_PRE_FIRST)
        mFeedOn[index - P_FEED_ON_FIRST] = on;
    else
        mFeedPre[index - P_FEED_PRE_FIRST] = on;
    TookFlag(message);
}

void cStripMatrixChannel::GetMixView(sMixView& view) const
{
    if (mCurrentMixChannelType >= STRIP_DCA)
        cMixStrip::GetMixView(view);
    else
        GetDefaultMixView(view, mSelectedMix ? kKeyModeOwnMix : kKeyModeNone);
}

// The master state is the value the next press applies, not the present one. mAllOn starts false,
// so the first on press switches every feed off and the second switches them on; mAllPre starts
// true, so pre goes the other way round.
void cStripMatrixChannel::SetAllFeeds(bool pre)
{
    bool* table = pre ? mFeedPre : mFeedOn;
    bool& state = pre ? mAllPre : mAllOn;
    for (UBYTE j = 0; j < mFeedingMixes; ++j) {
        // Feeds already in the wanted state are not sent again.
        if (table[j] == state)
            continue;
        table[j] = state;
        SendByte(static_cast<UWORD>((pre ? P_FEED_PRE_FIRST : P_FEED_ON_FIRST) + j), state ? 1 : 0);
    }
    state = !state;
}

void cStripMatrixChannel::MixSwitchPressed(cChannelListener*)
{
    if (OwnMixSelected()) {
        // With its own mix selected the key never falls back to monitor or DCA assignment, even
        // when permission is lacking.
        if (HasRoutingPermission())
            SetAllFeeds(false);
        return;
    }
    ToggleMonitorOrDCAAssignment();
}

void cStripMatrixChannel::TogglePre()
{
    if (OwnMixSelected() && HasRoutingPermission())
        SetAllFeeds(true);
}
