/*
 * Builds the picture sets and the manager's own images once, then indexes them by resource path so
 * that GetImage can find a picture from its name alone. ReadPicturesAhead may run first: it queues
 * the same paths, and the constructors then pick up whatever has finished and read the rest
 * themselves.
 */
#include "ui/images/imagemanager.h"

#include "net/core/errorreport.h"
#include "net/core/processinstance.h"
#include "resources/artworkresources.h"
#include "ui/images/sharedpixmaps.h"

namespace {

vx::cProcessInstance<cImageManager> gImageManager;

// In the order of eImage; the assertion below compares the counts, not the order.
const char* const kManagerImagePaths[] = {
    ":/Sockets/XLR Female.png",
    ":/Sockets/XLR Male.png",
    ":/Sockets/Phono_white.png",
    ":/Sockets/Phono_red.png",
    ":/Sockets/Phono_black.png",
    ":/Sockets/RJ45.png",
    ":/Sockets/USB.png",
    ":/Sockets/USB_Play.png",
    ":/Sockets/USB_Rec.png",
    ":/Logos/Dravo_Logo_290x110.png",
    ":/Logos/RTALogo_32x235.png",
    ":/Logos/GEQConstQLogo.png",
    ":/Logos/GEQNonConstQLogo.png",
    ":/Logos/GEQDigiQLogo.png",
    ":/Logos/GEQHybridLogo.png",
    ":/RTALED_Off_5x5.png",
    ":/RTALED_On_5x5.png",
};

static_assert(sizeof(kManagerImagePaths) / sizeof(kManagerImagePaths[0]) == cImageManager::IMAGE_COUNT);

} // namespace

cImageManager* cImageManager::Instance()
{
    // The constructor is private; a lambda written inside a member function may still call it.
    return gImageManager.Instance([] { return new cImageManager; });
}

void cImageManager::DestroyInstance()
{
    gImageManager.DestroyInstance();
}

void cImageManager::ReadPicturesAhead()
{
    // An existing manager has already decoded its pictures, so reads queued now would not be
    // collected by it.
    if (gImageManager.ExistingInstance())
        return;
    QStringList paths;
    for (int i = 0; i < cIconImages::ICON_COUNT; ++i)
        paths << QString::fromLatin1(cIconImages::GetPath(static_cast<cIconImages::eIcon>(i)));
    for (int i = 0; i < kFaderStyleCount; ++i)
        paths << QString::fromLatin1(cFaderImages::GetPath(static_cast<eFaderStyle>(i)));
    for (const char* path : kManagerImagePaths)
        paths << QString::fromLatin1(path);
    sharedpixmaps::ReadAhead(paths);
}

cImageManager::cImageManager()
{
    // The pictures lie under ":/" resource paths, so this comes before the first of them is read.
    InitArtworkResources();
    mIconImages = std::make_unique<cIconImages>();
    mFaderImages = std::make_unique<cFaderImages>();
    mTextureImages = std::make_unique<cTextureImages>();
    for (int i = 0; i < IMAGE_COUNT; ++i)
        mImages[i] = sharedpixmaps::ImageFromFile(QString::fromLatin1(kManagerImagePaths[i]));

    for (int i = 0; i < cIconImages::ICON_COUNT; ++i) {
        const auto icon = static_cast<cIconImages::eIcon>(i);
        // The table stores addresses inside the set, so the set must exist first and must not be
        // replaced while the table is in use.
        mImagesByPath.insert(QString::fromLatin1(cIconImages::GetPath(icon)), &mIconImages->GetImage(icon));
    }
    for (int i = 0; i < kFaderStyleCount; ++i) {
        const auto style = static_cast<eFaderStyle>(i);
        mImagesByPath.insert(QString::fromLatin1(cFaderImages::GetPath(style)), &mFaderImages->GetFaderImage(style));
    }
    // The textures are decoded on first use: they are found by path in a table of their own.
    for (int i = 0; i < cTextureImages::TEXTURE_COUNT; ++i)
        mTexturesByPath.insert(QString::fromLatin1(cTextureImages::GetPath(static_cast<cTextureImages::eTexture>(i))), i);
    for (int i = 0; i < IMAGE_COUNT; ++i)
        mImagesByPath.insert(QString::fromLatin1(kManagerImagePaths[i]), &mImages[i]);
}

cImageManager::~cImageManager()
{
    // The sets go in this order, then the manager's own images.
    mIconImages.reset();
    // From here mImagesByPath holds pointers to images that are gone, so no look-up may follow.
    // The table owns none of them and deletes nothing when it goes.
    mFaderImages.reset();
    mTextureImages.reset();
}

const QImage& cImageManager::GetImage(const QString& resourcePath) const
{
    static const QImage kNoImage;
    // A texture path yields an index, not an image, so only the texture asked for gets decoded.
    const auto texture = mTexturesByPath.constFind(resourcePath);
    if (texture != mTexturesByPath.constEnd())
        return mTextureImages->GetImage(*texture);
    const auto found = mImagesByPath.constFind(resourcePath);
    if (found == mImagesByPath.constEnd()) {
        VX_REPORT_ERROR("The image manager holds no image \"%s\"", qPrintable(resourcePath));
        return kNoImage;
    }
    // One star reaches the stored pointer, the other the image: ":/Icons/Edit.png" in this table
    // leads to the very object GetEdit() returns.
    return **found;
}

const char* cImageManager::GetPath(eImage image)
{
    // Values outside the table, IMAGE_COUNT included, give an empty string and no report.
    return image >= 0 && image < IMAGE_COUNT ? kManagerImagePaths[image] : "";
}
