/*
 * Decodes the whole icon table at construction, taking an image already read ahead where one is
 * ready, and then builds the cross and tick pair from two of the results.
 */
#include "ui/images/iconimages.h"

#include "ui/images/sharedpixmaps.h"

namespace {

// Entry i belongs to the eIcon of value i. The assertion below catches a missing or extra path,
// but not two paths in the wrong order.
const char* const kIconPaths[] = {
    ":/Icons/Ampersand_20x20.png",
    ":/Icons/User_20x20.png",
    ":/Icons/Factory_20x20.png",
    ":/Icons/USB_20x20.png",
    ":/Icons/Red_Cross_18x18.png",
    ":/Icons/Green_Tick_18x18.png",
    ":/Icons/Blue_Exclamation_18x18.png",
    ":/Icons/DustbinIcon_60x63.png",
    ":/Icons/DustbinIcon_21x22.png",
    ":/Icons/Error_44x44.png",
    ":/Icons/Warning_44x44.png",
    ":/Icons/Warning_22x22.png",
    ":/Icons/Yellow_Warning_18x18.png",
    ":/Icons/Question_44x44.png",
    ":/Icons/Information_44x44.png",
    ":/Icons/Padlock_12x12.png",
    ":/Icons/Shut_Down_14x14.png",
    ":/Icons/Shut_Down_44x44.png",
    ":/Icons/Backspace_50x9.png",
    ":/Icons/LanguagesIcon_24x24.png",
    ":/Icons/SmallRecord.png",
    ":/Icons/SmallPlay.png",
    ":/Icons/SmallPause.png",
    ":/Icons/User_17x20.png",
    ":/Icons/Padlock_17x20.png",
    ":/Icons/Scene_16x20.png",
    ":/Icons/On_29x22.png",
    ":/Icons/Off_29x22.png",
    ":/Icons/GreenDisc.png",
    ":/Icons/Store.png",
    ":/Icons/Edit.png",
    ":/Icons/Delete.png",
    ":/Icons/Embedded_Recall.png",
    ":/Icons/Recall_Filter_Icon_20x20.png",
    ":/Icons/Scene_Safe_Icon_20x20.png",
};
static_assert(sizeof(kIconPaths) / sizeof(kIconPaths[0]) == cIconImages::ICON_COUNT);

} // namespace

cIconImages::cIconImages()
{
    for (int i = 0; i < ICON_COUNT; ++i)
        mImages[i] = sharedpixmaps::ImageFromFile(QString::fromLatin1(kIconPaths[i]));
    // Has to follow the loop: the pair copies the two images as they are now, and before the loop
    // both would be null.
    mTickCrossImages = std::make_unique<sImagePair>(sImagePair { GetRedCross18x18(), GetGreenTick18x18() });
}

cIconImages::~cIconImages() = default;

const char* cIconImages::GetPath(eIcon icon)
{
    // Both ends are tested because a cast int can be negative; ICON_COUNT itself also gives the
    // empty string.
    return icon >= 0 && icon < ICON_COUNT ? kIconPaths[icon] : "";
}
