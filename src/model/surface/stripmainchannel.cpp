#include "model/surface/stripmainchannel.h"

cStripMainChannel::cStripMainChannel(const char* name, eChannelStripType type, UBYTE number,
                                     cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery,
                                     cChannelMapperDiscovery* mapper)
    : cMixStrip(name, kNumberOfParameters, type, number, manager, discovery, mapper)
{
    CreateMixLinks(false);
    LinkToStrip("Main Channel Name Colour Manager", number, P_NAME, false, true, false);
    LinkToStrip("Main Channel Name Colour Manager", static_cast<UWORD>(3 + number), P_COLOUR, false, true, false);
    if (type == STRIP_MAIN_LR)
        LinkToStrip("Mix Mixer", static_cast<UWORD>(0x15E + mMixBus), P_BALANCE, true, true, false);
}

cStripMainChannel::~cStripMainChannel() = default;
