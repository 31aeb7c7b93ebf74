// The panel textures (brushed aluminium, vinyl, foam, reflective glass, powder coat and the tiling
// construction lines), each decoded once, when it is first asked for (most pages use none, and
// together they are several megabytes), and kept for the run. Any thread may ask. A texture that
// cannot be loaded is a null image, which draws nothing.
#pragma once

#include <QImage>
#include <mutex>

class cTextureImages
{
public:
    enum eTexture : int
    {
        TEXTURE_BRUSHED_ALUMINIUM,
        TEXTURE_DARK_GREY_VINYL,
        TEXTURE_DARK_GREY_VINYL_SPECULAR,
        TEXTURE_GREEN_VINYL,
        TEXTURE_BLACK_FOAM,
        TEXTURE_RED_CONSTRUCTION_LINES,
        TEXTURE_DARK_REFLECTIVE_GLASS_LARGE,
        TEXTURE_DARK_REFLECTIVE_GLASS_SMALL,
        TEXTURE_BLUE_POWDER_COAT,
        TEXTURE_BLUE_BRUSHED_ALUMINIUM,
        TEXTURE_COUNT
    };

    cTextureImages();
    virtual ~cTextureImages();
    cTextureImages(const cTextureImages&) = delete;
    cTextureImages& operator=(const cTextureImages&) = delete;

    static const char* GetPath(eTexture texture);
    // The texture of the index; an index outside the table is reported and gives a null image.
    const QImage& GetImage(int index) const;

private:
    mutable std::once_flag mDecoded[TEXTURE_COUNT];
    mutable QImage mImages[TEXTURE_COUNT];
};
