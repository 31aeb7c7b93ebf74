#include "editor/surfacecontrols/simsurfaceimages.h"

#include "resources/artworkresources.h"

#include <QCoreApplication>

namespace {

std::unique_ptr<cSimSurfaceImages>& SimSurfaceImagesInstance()
{
    static std::unique_ptr<cSimSurfaceImages> instance;
    return instance;
}

} // namespace

cSimSurfaceImages::cSimSurfaceImages()
{
    InitArtworkResources();
}

cSimSurfaceImages* cSimSurfaceImages::Instance()
{
    std::unique_ptr<cSimSurfaceImages>& instance = SimSurfaceImagesInstance();
    if (!instance) {
        instance.reset(new cSimSurfaceImages);
        // The pixmaps go before the GUI application does.
        qAddPostRoutine(&cSimSurfaceImages::DestroyInstance);
    }
    return instance.get();
}

void cSimSurfaceImages::DestroyInstance()
{
    SimSurfaceImagesInstance().reset();
}

std::unique_ptr<cSimSurfaceImages::tImagePair> cSimSurfaceImages::LoadPair(const char* offPath, const char* onPath)
{
    return std::make_unique<tImagePair>(QImage(QLatin1String(offPath)), QImage(QLatin1String(onPath)));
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

const cSimSurfaceImages::tImagePair* cSimSurfaceImages::GetGainReductionLEDImages()
{
    if (!mGainReductionLEDImages)
        mGainReductionLEDImages = LoadPair(kRedLEDOffPath, kRedLEDOnPath);
    return mGainReductionLEDImages.get();
}

const sRotaryImages* cSimSurfaceImages::GetRotaryImages()
{
    if (!mRotaryImages) {
        auto images = std::make_unique<sRotaryImages>();
        images->mNormalBackground = QImage(QLatin1String(kRotaryPath));
        images->mConnectedBackground = QImage(QLatin1String(kRotaryPath));
        images->mDisabledBackground = QImage(QLatin1String(kRotaryDisabledPath));
        images->mPointer = QImage(QLatin1String(kRotaryPointerPath));
        images->mStepCount = 135;
        images->mRestRotation = 225;
        images->mPointerLeft = 0;
        images->mPointerTop = 0;
        images->mStepSize = 2;
        mRotaryImages = std::move(images);
    }
    return mRotaryImages.get();
}

const QPixmap& cSimSurfaceImages::GetFaderKnob()
{
    if (!mFaderKnob)
        mFaderKnob = std::make_unique<QPixmap>(QLatin1String(kFaderKnobPath));
    return *mFaderKnob;
}

QImage cSimSurfaceImages::GetFaderKnobImage()
{
    return GetFaderKnob().toImage();
}
