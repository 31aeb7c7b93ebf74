/*
 * Loads the surface's pictures on demand and keeps them in a single holder. Each getter fills its
 * own member the first time and returns the same object from then on, so the pointers it hands out
 * stay good until DestroyInstance. There is no locking around these first-use checks.
 */
#include "editor/surfacecontrols/simsurfaceimages.h"

#include "resources/artworkresources.h"
#include "ui/images/sharedpixmaps.h"

#include <QCoreApplication>

namespace {

// The picture of a file: the one read ahead when that read is done, else read here.
QImage ReadImage(const char* path)
{
    return sharedpixmaps::ImageFromFile(QLatin1String(path));
}

std::unique_ptr<cSimSurfaceImages>& SimSurfaceImagesInstance()
{
    static std::unique_ptr<cSimSurfaceImages> instance;
    return instance;
}

} // namespace

cSimSurfaceImages::cSimSurfaceImages()
{
    // The picture paths are Qt resource paths (":/..."), so the resources are set up before a
    // getter can read one.
    InitArtworkResources();
}

cSimSurfaceImages* cSimSurfaceImages::Instance()
{
    std::unique_ptr<cSimSurfaceImages>& instance = SimSurfaceImagesInstance();
    if (!instance) {
        // The constructor is private, which std::make_unique could not reach.
        instance.reset(new cSimSurfaceImages);
        // The pixmaps go before the GUI application does.
        qAddPostRoutine(&cSimSurfaceImages::DestroyInstance);
    }
    // A call after DestroyInstance makes a new holder and registers the clean-up again; pointers
    // taken from the old holder are dead by then.
    return instance.get();
}

void cSimSurfaceImages::DestroyInstance()
{
    SimSurfaceImagesInstance().reset();
}

QStringList cSimSurfaceImages::PictureFiles()
{
    QStringList files;
    // The red LED files also serve the gain-reduction pair and kRotaryPath serves two backgrounds,
    // so each is listed once. A new picture has to be added here too, or it is not read ahead.
    for (const char* path : { kRotaryPath, kRotaryDisabledPath, kRotaryPointerPath, kRedLEDOffPath, kRedLEDOnPath,
                              kYellowLEDOffPath, kYellowLEDOnPath, kFaderKnobPath })
        files << QLatin1String(path);
    return files;
}

std::unique_ptr<cSimSurfaceImages::tImagePair> cSimSurfaceImages::LoadPair(const char* offPath, const char* onPath)
{
    return std::make_unique<tImagePair>(ReadImage(offPath), ReadImage(onPath));
}

const cSimSurfaceImages::tImagePair* cSimSurfaceImages::GetRedLEDImages()
{
    if (!mRedLEDImages)
        mRedLEDImages = LoadPair(kRedLEDOffPath, kRedLEDOnPath);
    return mRedLEDImages.get();
}

const cSimSurfaceImages::tImagePair* cSimSurfaceImages::GetYellowLEDImages()
{
    if (!mYellowLEDImages)
        mYellowLEDImages = LoadPair(kYellowLEDOffPath, kYellowLEDOnPath);
    return mYellowLEDImages.get();
}

// Asking for this pair first loads the red pair as well. Copying a QImage shares its pixels until
// one copy is written to.
const cSimSurfaceImages::tImagePair* cSimSurfaceImages::GetGainReductionLEDImages()
{
    // The red LEDs' files: their pictures are shared rather than decoded a second time.
    if (!mGainReductionLEDImages)
        mGainReductionLEDImages = std::make_unique<tImagePair>(*GetRedLEDImages());
    return mGainReductionLEDImages.get();
}

const sRotaryImages* cSimSurfaceImages::GetRotaryImages()
{
    if (!mRotaryImages) {
        auto images = std::make_unique<sRotaryImages>();
        // One file for both backgrounds: decoded once, the two share the picture.
        images->mNormalBackground = ReadImage(kRotaryPath);
        images->mConnectedBackground = images->mNormalBackground;
        images->mDisabledBackground = ReadImage(kRotaryDisabledPath);
        images->mPointer = ReadImage(kRotaryPointerPath);
        // 135 steps of 2 degrees span 270 degrees of turn.
        images->mStepCount = 135;
        images->mRestRotation = 225;
        images->mPointerLeft = 0;
        images->mPointerTop = 0;
        images->mStepSize = 2;
        // Stored only once every field is filled, so a non-null member means a complete record.
        mRotaryImages = std::move(images);
    }
    return mRotaryImages.get();
}

const QPixmap& cSimSurfaceImages::GetFaderKnob()
{
    // Keeping one pixmap gives every fader the same cacheKey, which cEditorFaderStyles uses to
    // share its cap picture.
    if (!mFaderKnob)
        mFaderKnob = std::make_unique<QPixmap>(QPixmap::fromImage(ReadImage(kFaderKnobPath)));
    return *mFaderKnob;
}

QImage cSimSurfaceImages::GetFaderKnobImage()
{
    // Converted anew on each call; the image is not kept.
    return GetFaderKnob().toImage();
}
