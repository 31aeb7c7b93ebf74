// The FPGA configuration images that come with the program, one per device kind, at the lengths
// the devices expect. Their bytes are not part of this program (no device is ever configured from
// a desktop machine): each is zero-filled at its exact length, so the loaders step through the
// same number of blocks as with a real image.
#pragma once

#include "net/core/vxtypes.h"

inline constexpr ULONG kLargeFPGAImageSize = 149516;
inline constexpr ULONG kSmallFPGAImageSize = 54664;
inline constexpr ULONG kQuorlDeviceFirmwareSize = 138464;

// The remote-audio master node's port FPGA.
extern const UBYTE gMasterNodeFPGAImage[kLargeFPGAImageSize];
// Option cards.
extern const UBYTE gOXILCardFPGAImage[kLargeFPGAImageSize];
extern const UBYTE gMADICardFPGAImage[kLargeFPGAImageSize];
extern const UBYTE gMiniMultiOutCardFPGAImage[kLargeFPGAImageSize];
extern const UBYTE gDanteCardFPGAImage[kSmallFPGAImageSize];
extern const UBYTE gWavesCardFPGAImage[kSmallFPGAImageSize];
// The firmware of the remote-audio devices (stage boxes and expanders), sent in a firmware update.
extern const UBYTE gQuorlDeviceFirmwareImage[kQuorlDeviceFirmwareSize];
