/*
 * Links a main mix's strip to the mixer and name records, and decides what its pan, mix key and
 * pre key act on. The mix channel type currently selected steers each method: with a matrix
 * selected they work on this strip's send to it, otherwise on the main mix itself, where only the
 * stereo main has a pan. GetShownPan and PanRotaryMoved must choose between send pan and mix pan
 * in the same way, or the rotary would change a value other than the one shown.
 */
#include "model/surface/stripmainchannel.h"

#include "model/surface/channellistener.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/records/mixerparameters.h"
#include "net/records/namecolourparameters.h"

using mixMixer = sMixMixerParameters;

cStripMainChannel::cStripMainChannel(const char* name, eChannelStripType type, UBYTE number,
                                     cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery,
                                     cChannelMapperDiscovery* mapper)
    : cMixStrip(name, kNumberOfParameters, type, number, manager, discovery, mapper)
{
    CreateMixLinks(false);
    CreateMatrixSendLinks(false);
    constexpr const sNameColourManagerName& names = sNameColourManagerParameters::kMain;
    LinkToStrip(names.mObjectName, cParameterIndex(names.NameParameter(number)), P_NAME, false, true, false);
    LinkToStrip(names.mObjectName, cParameterIndex(names.ColourParameter(number)), P_COLOUR, false, true, false);
    if (type == STRIP_MAIN_LR)
        LinkToStrip(mixMixer::kObjectName, IndexOf(mixMixer::kBalanceBase, mMixBus), cParameterIndex(P_BALANCE), true,
                    true, false);
}

cStripMainChannel::~cStripMainChannel() = default;

bool cStripMainChannel::GetShownPan(UWORD& pan) const
{
    UBYTE bus = 0;
    // With a stereo matrix selected but no bus found for it, control goes on to the tests below,
    // so the stereo main then shows its mix pan.
    if (mCurrentMixChannelType == STRIP_STEREO_MATRIX && SelectedBus(bus)) {
        pan = mSendPan[bus];
        return true;
    }
    if (mStripType != STRIP_MAIN_LR || mCurrentMixChannelType == STRIP_MONO_MATRIX)
        return false;
    pan = mMixPan;
    return true;
}

void cStripMainChannel::PanRotaryMoved(UWORD pan, cChannelListener* from)
{
    SetPanValue(pan, from);
    UBYTE bus = 0;
    if (mCurrentMixChannelType == STRIP_MONO_MATRIX)
        return;
    if (mCurrentMixChannelType == STRIP_STEREO_MATRIX) {
        if (!SelectedBus(bus))
            return;
        SetSendPan(pan, bus);
    } else if (mStripType == STRIP_MAIN_LR) {
        SetMixPan(pan);
    } else {
        return;
    }
    // Reached only after a send pan or mix pan was set; the ring scales the pan over 0 to
    // kPanMaximum.
    SetLowerDisplay(LOWER_DISPLAY_PAN, GetLowerDisplayPosition(0, kPanMaximum, pan, false));
    ShowPanValue(from, pan);
}

void cStripMainChannel::GetMixView(sMixView& view) const
{
    // Types from STRIP_DCA upwards keep the base class's view, as matrices do.
    if (MixIsMatrix() || mCurrentMixChannelType >= STRIP_DCA)
        cMixStrip::GetMixView(view);
    else
        GetDefaultMixView(view, kKeyModeNone);
}

void cStripMainChannel::MixSwitchPressed(cChannelListener*)
{
    MatrixOrAssignmentKeyPressed();
}

void cStripMainChannel::TogglePre()
{
    if (mCurrentMixChannelType == STRIP_NONE) {
        VX_REPORT_ERROR("Invalid Current Mix Type");
        return;
    }
    // Without routing permission the press is dropped silently.
    if (MixIsMatrix() && HasRoutingPermission())
        TogglePreOfSelectedMix();
}
