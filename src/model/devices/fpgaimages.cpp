/*
 * Defines the image arrays; the header must come first, since its extern declarations give these
 * const arrays the external linkage they would otherwise lack.
 */
#include "model/devices/fpgaimages.h"

const UBYTE gMasterNodeFPGAImage[kLargeFPGAImageSize] = {};
const UBYTE gOXILCardFPGAImage[kLargeFPGAImageSize] = {};
const UBYTE gMADICardFPGAImage[kLargeFPGAImageSize] = {};
const UBYTE gMiniMultiOutCardFPGAImage[kLargeFPGAImageSize] = {};
const UBYTE gDanteCardFPGAImage[kSmallFPGAImageSize] = {};
const UBYTE gWavesCardFPGAImage[kSmallFPGAImageSize] = {};
const UBYTE gQuorlDeviceFirmwareImage[kQuorlDeviceFirmwareSize] = {};
