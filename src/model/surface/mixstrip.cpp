#include "model/surface/mixstrip.h"

#include "model/surface/bankswitchermanager.h"
#include "model/surface/channellistener.h"

#include <cstdio>

cMixStrip::cMixStrip(const char* name, UWORD numberOfParameters, eChannelStripType type, UBYTE number,
                     cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery,
                     cChannelMapperDiscovery* mapper)
    : cChannelStripControl(name, numberOfParameters, false, type, number, manager, discovery)
    , mMapper(mapper)
{
    const UBYTE bus = MixerConfiguration().GetNumberOfMixChannel(type, number);
    mMixBus = bus == 255 ? 0 : bus;
    mChannelIndex = mMixBus;
    mFirstChannel = mMixBus;
    mStereo = type == STRIP_STEREO_GROUP || type == STRIP_STEREO_AUX || type == STRIP_STEREO_FX_SEND
        || type == STRIP_MAIN_LR || type == STRIP_STEREO_MATRIX;
    std::snprintf(mNumberText, sizeof mNumberText, "%d", number + 1);
}

cMixStrip::~cMixStrip() = default;

bool cMixStrip::HasRoutingPermission() const
{
    return mManager && mManager->UserHasPermission(PERMISSION_CHANNEL_ROUTING);
}

void cMixStrip::CreateMixLinks(bool unlink)
{
    const UWORD m = mMixBus;
    constexpr char kMixMixer[] = "Mix Mixer";
    LinkToStrip(kMixMixer, static_cast<UWORD>(0x280 + m), P_LEVEL, true, true, unlink);
    LinkToStrip(kMixMixer, static_cast<UWORD>(0x2A8 + m), P_MUTE, true, true, unlink);
    LinkToStrip(kMixMixer, static_cast<UWORD>(0x10D2 + m), P_DCA_MUTE, false, true, unlink);
    LinkToStrip(kMixMixer, static_cast<UWORD>(0xF78 + m), P_PAFL, true, true, unlink);
    for (UWORD k = 0; k < 16; ++k)
        LinkToStrip(kMixMixer, static_cast<UWORD>(0xF8C + m + 20 * k), static_cast<UWORD>(P_DCA_FIRST + k), true, true,
                    unlink);
    LinkToStrip(kMixMixer, static_cast<UWORD>(0x10E6 + m), P_WEDGE, true, true, unlink);
    LinkToStrip(kMixMixer, static_cast<UWORD>(0x10FA + m), P_IEM, true, true, unlink);
    LinkToStrip("Metering Repeater", static_cast<UWORD>(0x295 + m), P_METER_LEFT, false, false, unlink, false);
    LinkToStrip("Metering Repeater", static_cast<UWORD>(0x42E + m), P_PEAK_LEFT, false, true, unlink, false);
    if (mStereo) {
        LinkToStrip("Metering Repeater", static_cast<UWORD>(0x296 + m), P_METER_RIGHT, false, false, unlink, false);
        LinkToStrip("Metering Repeater", static_cast<UWORD>(0x42F + m), P_PEAK_RIGHT, false, true, unlink, false);
    }
    LinkToStrip("Scene safe manager", static_cast<UWORD>(0x358 + m), P_SAFE, true, true, unlink);
}

void cMixStrip::FaderMoved(UWORD level, cChannelListener* from)
{
    SetLevel(level);
    SetFaderGain(level, from);
    ShowLevelTemporarily(from, level);
}

void cMixStrip::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    cChannelStripControl::Connect(listener);
    listener->SetFaderGain(mLevel);
    listener->SetStripText(GetDisplayName().c_str());
}
