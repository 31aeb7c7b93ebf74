/*
 * Builds the image table at compile time and hands out pointers into it, which stay valid for the
 * whole run.
 */
#include "model/fx/fxcodeimages.h"

#include "model/fx/fxprogramdefine.h"

#include <array>

namespace {

using tFXCodeImageTable = std::array<std::array<ULONG, kFXCodeImageWords>, kNumberOfFXCodeImages>;

constexpr tFXCodeImageTable MakeFXCodeImages()
{
    tFXCodeImageTable images {};
    // Word 5 of image 2 becomes 0x00020005; positions stay below 1,024, so they never reach the
    // image number.
    for (ULONG image = 0; image < kNumberOfFXCodeImages; ++image)
        for (ULONG word = 0; word < kFXCodeImageWords; ++word)
            images[image][word] = FXCodeImageWord(image, word);
    return images;
}

constexpr tFXCodeImageTable kFXCodeImages = MakeFXCodeImages();

} // namespace

const ULONG* FXCodeImage(ULONG index)
{
    return index < kNumberOfFXCodeImages ? kFXCodeImages[index].data() : nullptr;
}
