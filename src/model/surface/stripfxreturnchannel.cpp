/*
 * Ties one stereo FX return to the surface by translating its number into places in the parameter
 * tables of the mixer that serves it. The constructor fixes the channel index and then runs
 * CreateAssignments, which links levels, sends, DCA assigns, safe, name and meters to the strip's
 * parameters. Behaviour after that comes from the send-bus base class.
 */
#include "model/surface/stripfxreturnchannel.h"
#include "model/scenes/scenesafeparameters.h"
#include "net/core/netmethods.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/meteringutility.h"
#include "net/records/mixerparameters.h"
#include "net/records/namecolourparameters.h"


#include <cstdio>

using fxReturnMixer = sFXReturnMixerParameters;

cStripFXReturnChannel::cStripFXReturnChannel(const char* name, UBYTE number, cBankSwitcherManager* manager,
                                             cStageBoxDiscoveryObjectBase* discovery)
    : cSendBusStrip(name, kNumberOfParameters, STRIP_FX_RETURN, number, manager, discovery)
{
    mStereo = true;
    // Returns are stored as channel pairs, and the strip is known by the first channel: return 5
    // has index 10. This must be set before CreateAssignments, which derives its offsets from it.
    mChannelIndex = static_cast<UBYTE>(2 * number);
    mFirstChannel = mChannelIndex;
    std::snprintf(mNumberText, sizeof mNumberText, "%d", number + 1);
    CreateAssignments(false);
}

cStripFXReturnChannel::~cStripFXReturnChannel() = default;

// The unlink flag is handed to every link call, so one list serves for both values and the two
// cannot drift apart.
void cStripFXReturnChannel::CreateAssignments(bool unlink)
{
    const UWORD c = mChannelIndex;
    // Four channels share a mixer and the index is even, so p is 0 or 2. Return 5 (index 10) lands
    // on mixer 10 / 4 + 1 = 3 with p = 2.
    const UWORD p = c % 4;
    char mixer[32];
    std::snprintf(mixer, sizeof mixer, fxReturnMixer::kObjectNameFormat, c / 4 + 1);
    LinkToStrip(mixer, IndexOf(fxReturnMixer::kFaderBase, p), P_LEVEL, true, true, unlink);
    LinkToStrip(mixer, IndexOf(fxReturnMixer::kMainAssignBase, p), P_MAIN_ASSIGN, true, true, unlink);
    LinkToStrip(mixer, IndexOf(fxReturnMixer::kMainMonoAssignBase, p), P_CENTRE_ASSIGN, true, true, unlink);
    LinkToStrip(mixer, IndexOf(fxReturnMixer::kMuteBase, p), P_MUTE, true, true, unlink);
    LinkToStrip(mixer, IndexOf(fxReturnMixer::kDCAMutedBase, p), P_DCA_MUTE, false, true, unlink);
    LinkToStrip(mixer, IndexOf(fxReturnMixer::kMainPanBase, p), P_PAN, true, true, unlink);
    LinkToStrip(mixer, IndexOf(fxReturnMixer::kListenBase, p), P_PAFL, true, true, unlink);
    // The send tables hold 30 buses per channel, so the second return of a mixer (p = 2) starts at
    // entry 60.
    const UWORD sends = static_cast<UWORD>(30 * p);
    LinkSends(mixer, IndexOf(fxReturnMixer::kBusAssignBase, sends), IndexOf(fxReturnMixer::kSendLevelBase, sends),
              IndexOf(fxReturnMixer::kSendOnBase, sends), IndexOf(fxReturnMixer::kPreFadeBase, sends),
              IndexOf(fxReturnMixer::kSendPanBase, sends), unlink);
    // DCA assigns are laid out 16 per channel: p = 2 uses entries 32 to 47.
    for (UWORD k = 0; k < 16; ++k)
        LinkToStrip(mixer, IndexOf(fxReturnMixer::kDCAAssignBase, 16 * p + k), cParameterIndex(P_DCA_FIRST + k), true,
                    true, unlink);
    LinkToStrip(mixer, IndexOf(fxReturnMixer::kFlagABase, p), P_WEDGE, true, true, unlink);
    LinkToStrip(mixer, IndexOf(fxReturnMixer::kFlagBBase, p), P_IEM, true, true, unlink);
    // Safe flags are counted by channel, whereas name, colour and meters below go by return
    // number: return 5 uses safe offset 10 but name 5.
    LinkToStrip(sSceneSafeManagerParameters::kSceneSafeManagerName,
                cParameterIndex(sSceneSafeManagerParameters::kFXReturnParameters + c), P_SAFE, true, true, unlink);
    constexpr const sNameColourManagerName& names = sNameColourManagerParameters::kFXReturn;
    LinkToStrip(names.mObjectName, cParameterIndex(names.NameParameter(mStripNumber)), P_NAME, false, true, unlink);
    LinkToStrip(names.mObjectName, cParameterIndex(names.ColourParameter(mStripNumber)), P_COLOUR, false, true, unlink);
    // The FX return's meters: its pre-fade post-EQ points.
    using meters = sMeteringRepeaterParameters;
    const UBYTE number = UBYTE(mStripNumber);
    LinkToStrip(meters::kObjectName,
                IndexOf(cParameterMethod(cMeteringUtility::GetParamPoint(METER_TYPE_FX_RETURN_POST_EQ_LEFT, number))),
                P_METER_LEFT, false, false, unlink, false);
    LinkToStrip(meters::kObjectName,
                IndexOf(cParameterMethod(cMeteringUtility::GetParamPoint(METER_TYPE_FX_RETURN_POST_EQ_RIGHT, number))),
                P_METER_RIGHT, false, false, unlink, false);
    // One indicator serves the pair, so the right peak parameter gets no link here.
    LinkToStrip(meters::kObjectName,
                IndexOf(cParameterMethod(meters::Indicator(meters::kFirstEffectReturnIndicator)), mStripNumber),
                P_PEAK_LEFT, false, true, unlink, false);
}
