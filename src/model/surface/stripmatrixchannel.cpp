#include "model/surface/stripmatrixchannel.h"

cStripMatrixChannel::cStripMatrixChannel(const char* name, eChannelStripType type, UBYTE number,
                                         cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery,
                                         cChannelMapperDiscovery* mapper)
    : cMixStrip(name, kNumberOfParameters, type, number, manager, discovery, mapper)
{
    CreateMixLinks(false);
    const bool stereo = type == STRIP_STEREO_MATRIX;
    const char* names = stereo ? "Stereo Matrix Channel Name Colour Manager" : "Mono Matrix Channel Name Colour Manager";
    LinkToStrip(names, number, P_NAME, false, true, false);
    LinkToStrip(names, static_cast<UWORD>((stereo ? 0x0A : 0x14) + number), P_COLOUR, false, true, false);
}

cStripMatrixChannel::~cStripMatrixChannel() = default;
