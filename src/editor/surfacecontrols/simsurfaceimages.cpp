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

const cSimSurfaceImages::tImagePair* cSimSurfaceImages::GetRedLEDImages()
{
    if (!mRedLEDImages)
        mRedLEDImages = std::make_unique<tImagePair>(QImage(QLatin1String(kRedLEDOffPath)),
                                                     QImage(QLatin1String(kRedLEDOnPath)));
    return mRedLEDImages.get();
}

const QPixmap& cSimSurfaceImages::GetFaderKnob()
{
    if (!mFaderKnob)
        mFaderKnob = std::make_unique<QPixmap>(QLatin1String(kFaderKnobPath));
    return *mFaderKnob;
}
