/*
 * Maps texture indexes to resource paths and decodes an image at its first request, once even if
 * several threads ask together. GetImage returns references to members, valid as long as the
 * object lives.
 */
#include "ui/images/textureimages.h"

#include "net/core/errorreport.h"

namespace {

const char* const kTexturePaths[] = {
    ":/Textures/Brushed_Aluminium_800x410.png",
    ":/Textures/Dark_Grey_Vinyl_800x600.png",
    ":/Textures/Dark_Grey_Vinyl_Specular_800x600.png",
    ":/Textures/Green_Vinyl_800x400.png",
    ":/Textures/Black_Foam_30x260.png",
    ":/Textures/Red_Construction_Lines_Tilable_364x364.png",
    ":/Textures/Dark_Reflective_Glass_800x250.png",
    ":/Textures/Dark_Reflective_Glass_130x60.png",
    ":/Textures/Blue_Powder_Coat_760x235.png",
    ":/Textures/Blue_Brushed_Aluminium_800x410.png",
};
// Checks the length only. The table is indexed by the enum value, so its entries must also stay in
// the enum's order.
static_assert(sizeof(kTexturePaths) / sizeof(kTexturePaths[0]) == cTextureImages::TEXTURE_COUNT);

} // namespace

cTextureImages::cTextureImages() = default;

cTextureImages::~cTextureImages() = default;

const char* cTextureImages::GetPath(eTexture texture)
{
    return texture >= 0 && texture < TEXTURE_COUNT ? kTexturePaths[texture] : "";
}

const QImage& cTextureImages::GetImage(int index) const
{
    // Static because a reference to it is returned.
    static const QImage kNoImage;
    if (index < 0 || index >= TEXTURE_COUNT) {
        VX_REPORT_ERROR("No texture image %d", index);
        return kNoImage;
    }
    // Threads asking for the same texture wait here until the decode is done. A failed load counts
    // as done and is not tried again.
    std::call_once(mDecoded[index], [this, index] { mImages[index] = QImage(QString::fromLatin1(kTexturePaths[index])); });
    return mImages[index];
}
