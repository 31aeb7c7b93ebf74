// The effect DSP code images: 31 programs of 1,024 words, one of which every program load writes
// to the unit's P memory (the program catalogue gives each program its image). The images are
// programs of the effect DSPs and do not come with this editor: the table holds generated
// placeholders of the same number and size, each word tagged with its image and position
// ((image << 16) | word), so that what a load wrote can be told apart.
#pragma once

#include "net/core/vxtypes.h"

inline constexpr UWORD kFXCodeImageWords = 1024;

// The words of image `index` (0 to 30), or nullptr for any other index.
const ULONG* FXCodeImage(ULONG index);
// The placeholder word `word` of image `index`.
constexpr ULONG FXCodeImageWord(ULONG index, ULONG word)
{
    return (index << 16) | word;
}
