/*
 * Runs the strips that have no sends of their own: DCA groups, the two monitor outputs and the
 * empty strip. Constructors tie parameters of mixer, scene safe, name and meter objects to the
 * strip's own P_ parameters, and the empty strip ties none. After that the shared base drives the
 * surface: connecting a listener or selecting a mix pushes a neutral view with the strip's level
 * on the fader, and a fader move goes back through SetLevel. The monitor also keeps a text naming
 * the output socket it is patched to, rebuilt on request from the channel mapper's tables.
 */
#include "model/surface/stripdcachannel.h"

#include "model/channels/channelmapper.h"
#include "model/scenes/scenesafeparameters.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/channellistener.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/identity/channelmapperdiscovery.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/meteringutility.h"
#include "net/records/mixerparameters.h"
#include "net/records/namecolourparameters.h"
#include "net/records/surfacestripnames.h"

#include <cstdio>

cPlainStrip::cPlainStrip(const char* name, eChannelStripType type, UBYTE number, cBankSwitcherManager* manager,
                         cStageBoxDiscoveryObjectBase* discovery)
    : cChannelStripControl(name, kNumberOfBaseParameters, false, type, number, manager, discovery)
{
}

cPlainStrip::~cPlainStrip() = default;

// Writes to the listener alone and leaves the strip's stored values as they are. The fader value
// is an argument because the empty strip connects with 0 where the others pass mLevel.
void cPlainStrip::ResetView(cChannelListener& listener, UWORD fader)
{
    listener.SetShortTypeLabel(STRIP_MAIN_MC); // label 8 shows nothing
    listener.SetOn(0);
    listener.SetOnMode(2);
    listener.SetFaderGain(fader);
    listener.SetLowerDisplay(LOWER_DISPLAY_BLANK, 0);
    listener.SetGainValue(0);
    listener.SetPanValue(0);
    listener.SetCustomRotaryValue(CUSTOM_ROTARY_1, 0);
    listener.SetCustomRotaryValue(CUSTOM_ROTARY_2, 0);
    listener.SetPre(0);
    listener.SetPrePostMode(2);
}

void cPlainStrip::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    // The base connects first, so the neutral view and the name pushed below have the last word on
    // what the listener shows.
    cChannelStripControl::Connect(listener);
    mFaderShowsLevel = true;
    if (mCurrentMixChannelType > STRIP_STEREO_IEM)
        VX_REPORT_ERROR("Unknown mCurrentMixChannelType");
    else
        ResetView(*listener, mLevel);
    listener->SetStripText(GetDisplayName().c_str());
}

void cPlainStrip::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    cChannelStripControl::SelectMixChannel(type, number, mixIndex);
    // The check relies on STRIP_STEREO_IEM being the highest valid type. The base has already
    // taken the selection at this point, but the fader flag and the listeners' views stay as they
    // were.
    if (type > STRIP_STEREO_IEM) {
        VX_REPORT_ERROR("Unknown mCurrentMixChannelType");
        return;
    }
    // False just for the empty strip, so FaderMoved passes levels to SetLevel for DCAs and
    // monitors whatever mix is selected.
    mFaderShowsLevel = mStripType != STRIP_NONE;
    for (cChannelListener* listener : GetListeners())
        ResetView(*listener, mLevel);
}

void cPlainStrip::FaderMoved(UWORD level, cChannelListener* from)
{
    if (mFaderShowsLevel)
        SetLevel(level);
    SetFaderGain(level, from);
    ShowLevelTemporarily(from, level);
}

// DCA -------------------------------------------------------------------------------------------

cStripDCAChannel::cStripDCAChannel(const char* name, UBYTE number, cBankSwitcherManager* manager,
                                   cStageBoxDiscoveryObjectBase* discovery)
    : cPlainStrip(name, STRIP_DCA, number, manager, discovery)
{
    mChannelIndex = number;
    mFirstChannel = number;
    // Numbers are zero-based inside and one-based on the surface: DCA 0 reads "1". The same
    // zero-based number is the offset into the parameter tables below.
    std::snprintf(mNumberText, sizeof mNumberText, "%d", number + 1);
    using dca = sDCALevelsAndMutesParameters;
    LinkToStrip(dca::kObjectName, cParameterIndex(dca::kLevelParam + number), P_LEVEL, true, true, false);
    LinkToStrip(dca::kObjectName, cParameterIndex(dca::kMuteParam + number), P_MUTE, true, true, false);
    LinkToStrip(dca::kObjectName, cParameterIndex(dca::kListenParam + number), P_PAFL, true, true, false);
    LinkToStrip(sSceneSafeManagerParameters::kSceneSafeManagerName,
                cParameterIndex(sSceneSafeManagerParameters::kDCAParameters + number), P_SAFE, true, true, false);
    constexpr const sNameColourManagerName& names = sNameColourManagerParameters::kDCA;
    LinkToStrip(names.mObjectName, cParameterIndex(names.NameParameter(number)), P_NAME, false, true, false);
    LinkToStrip(names.mObjectName, cParameterIndex(names.ColourParameter(number)), P_COLOUR, false, true, false);
}

cStripDCAChannel::~cStripDCAChannel() = default;

// Monitor ---------------------------------------------------------------------------------------

cStripMonitorChannel::cStripMonitorChannel(const char* name, eChannelStripType type, cBankSwitcherManager* manager,
                                           cStageBoxDiscoveryObjectBase* discovery, cChannelMapperDiscovery* mapper)
    : cPlainStrip(name, type, 0, manager, discovery)
    , mMapper(mapper)
{
    mChannelIndex = 255;
    mStereo = type == STRIP_STEREO_IEM;
    // A wrong type is reported and leaves a strip without links or source label, rather than one
    // tied to the wrong monitor.
    if (type != STRIP_MONO_WEDGE && type != STRIP_STEREO_IEM) {
        VX_REPORT_ERROR("Invalid mChannelStripType");
        return;
    }
    const bool iem = mStereo;
    // Needs mStereo set first, since both the source searched for and the slash in the text depend
    // on it.
    BuildSourceLabel();
    using monitor = sMonitorMixerParameters;
    LinkToStrip(monitor::kObjectName, iem ? monitor::MONITOR_2_LEVEL : monitor::MONITOR_1_LEVEL, P_LEVEL, true, true,
                false);
    LinkToStrip(monitor::kObjectName, iem ? monitor::MONITOR_2_MUTE : monitor::MONITOR_1_MUTE, P_MUTE, true, true,
                false);
    // Channel 0 the wedge, 1 the IEM.
    constexpr const sNameColourManagerName& names = sNameColourManagerParameters::kMonitor;
    const UBYTE channel = iem ? 1 : 0;
    LinkToStrip(names.mObjectName, cParameterIndex(names.ColourParameter(channel)), P_COLOUR, false, true, false);
    LinkToStrip(names.mObjectName, cParameterIndex(names.NameParameter(channel)), P_NAME, false, true, false);
    // The monitor outputs' meters are their PAFL points and their indicators the selected-channel
    // indicators D to F (the IEM pair first, then the wedge).
    using meters = sMeteringRepeaterParameters;
    const cParameterIndex meter = IndexOf(cParameterMethod(
        cMeteringUtility::GetParamPoint(iem ? METER_TYPE_STEREO_MONITOR_PAFL_LEFT : METER_TYPE_MONO_MONITOR_PAFL, 0)));
    // Offsets count from indicator A: the IEM takes 3 (D) for left and, through peak + 1 below, 4
    // (E) for right; the wedge takes 5 (F).
    const cParameterIndex peak = IndexOf(cParameterMethod(meters::Indicator(meters::kIndicatorA)), iem ? 3 : 5);
    LinkToStrip(meters::kObjectName, meter, P_METER_LEFT, false, false, false, false);
    LinkToStrip(meters::kObjectName, peak, P_PEAK_LEFT, false, true, false, false);
    if (iem) {
        LinkToStrip(meters::kObjectName,
                    IndexOf(cParameterMethod(cMeteringUtility::GetParamPoint(METER_TYPE_STEREO_MONITOR_PAFL_RIGHT, 0))),
                    P_METER_RIGHT, false, false, false, false);
        LinkToStrip(meters::kObjectName, cParameterIndex(peak + 1), P_PEAK_RIGHT, false, true, false, false);
    }
}

cStripMonitorChannel::~cStripMonitorChannel() = default;

// No listen parameter is linked for a monitor, so a press changes nothing in the model and just
// puts the key of the pressing listener back to off.
void cStripMonitorChannel::PAFLPressed(UBYTE, cChannelListener* from)
{
    if (from)
        from->SetPAFL(false);
}

void cStripMonitorChannel::SafePressed(UBYTE, cChannelListener* from)
{
    if (from)
        from->SetMixIndication(false);
}

// Unassigned ------------------------------------------------------------------------------------

cStripUnusedChannel::cStripUnusedChannel(cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery)
    : cPlainStrip(sSurfaceStripNames::kUnused, STRIP_NONE, 0, manager, discovery)
{
}

cStripUnusedChannel::~cStripUnusedChannel() = default;

void cStripUnusedChannel::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    // Calls the common base and bypasses cPlainStrip::Connect, which would let the fader show a
    // level and write the display name where this strip shows empty text.
    cChannelStripControl::Connect(listener);
    mFaderShowsLevel = false;
    ResetView(*listener, 0);
    listener->SetFaderPosition(0);
    listener->SetStripText("");
}

// With no channel behind the strip there is nothing to mute, so the key is switched back off where
// it was pressed.
void cStripUnusedChannel::MutePressed(UBYTE, cChannelListener* from)
{
    if (from)
        from->SetMute(false);
}

void cStripUnusedChannel::PAFLPressed(UBYTE, cChannelListener* from)
{
    if (from)
        from->SetPAFL(false);
}

void cStripMonitorChannel::UpdateSourceLabel()
{
    BuildSourceLabel();
    RefreshShownSourceLabel();
}

void cStripMonitorChannel::BuildSourceLabel()
{
    // Written first so that a missing mapper or a source found in neither table leaves "NotAs".
    // The first match wins, and remote ports are searched before local outputs.
    std::snprintf(mSourceLabel, sizeof mSourceLabel, "NotAs");
    if (!mMapper)
        return;
    // A stereo strip is looked up by the first channel of its pair, 2 * number. Both monitors are
    // built with number 0, so the channel is 0 either way and the source type has to tell them
    // apart.
    const sAudioSource wanted { cChannelMapper::GetSourceTypeForStripType(mStripType),
                                static_cast<UBYTE>(mStereo ? 2 * mStripNumber : mStripNumber) };
    const char* slash = mStereo ? "/" : "";
    const std::vector<sAudioSource>& ports = mMapper->GetSourceTable(cChannelMapperDiscovery::kRemotePortOutputsParameter);
    // Entries 0-19 become S-1 to S-20 and entries 20-63 become M-1 to M-44; entry 20, for example,
    // gives 20 - 19 = 1.
    for (std::size_t k = 0; k < ports.size() && k < 64; ++k) {
        if (!(ports[k] == wanted))
            continue;
        if (k < 20)
            std::snprintf(mSourceLabel, sizeof mSourceLabel, "S-%d%s", int(k) + 1, slash);
        else
            std::snprintf(mSourceLabel, sizeof mSourceLabel, "M-%d%s", int(k) - 19, slash);
        return;
    }
    const std::vector<sAudioSource>& locals = mMapper->GetSourceTable(cChannelMapperDiscovery::kLocalOutputsParameter);
    for (std::size_t k = 0; k < locals.size() && k < 24; ++k) {
        // Local entries 0-9 continue the S numbering as S-21 to S-30, and 22 and 23 read "USB"
        // without a slash. A source found just at entries 10-21 is passed over and stays "NotAs".
        if (!(locals[k] == wanted) || (k >= 10 && k <= 21))
            continue;
        if (k < 10)
            std::snprintf(mSourceLabel, sizeof mSourceLabel, "S-%d%s", int(k) + 21, slash);
        else
            std::snprintf(mSourceLabel, sizeof mSourceLabel, "USB");
        return;
    }
}
