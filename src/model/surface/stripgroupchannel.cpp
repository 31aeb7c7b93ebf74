#include "model/surface/stripgroupchannel.h"

cStripGroupChannel::cStripGroupChannel(const char* name, eChannelStripType type, UBYTE number,
                                       cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery,
                                       cChannelMapperDiscovery* mapper)
    : cMixStrip(name, kNumberOfParameters, type, number, manager, discovery, mapper)
{
    CreateMixLinks(false);
    CreateMatrixSendLinks(false);
    const UWORD m = mMixBus;
    LinkToStrip("Mix Mixer", static_cast<UWORD>(0x2BC + m), P_MAIN_ASSIGN, true, true, false);
    LinkToStrip("Mix Mixer", static_cast<UWORD>(0x2D0 + m), P_CENTRE_ASSIGN, true, true, false);
    LinkToStrip("Mix Mixer", static_cast<UWORD>(0x2E4 + m), P_PAN, true, true, false);
    for (UWORD i = 0; i < 48; ++i)
        LinkToStrip("Input Mixer", static_cast<UWORD>(0x720 + 30 * i + m), static_cast<UWORD>(P_INPUT_ASSIGN + i), true,
                    true, false);
    const bool stereo = type == STRIP_STEREO_GROUP;
    const char* names = stereo ? "Stereo Group Channel Name Colour Manager" : "Mono Group Channel Name Colour Manager";
    LinkToStrip(names, number, P_NAME, false, true, false);
    LinkToStrip(names, static_cast<UWORD>((stereo ? 0x0F : 0x1E) + number), P_COLOUR, false, true, false);
}

cStripGroupChannel::~cStripGroupChannel() = default;
