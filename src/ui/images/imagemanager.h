// The touch-screen image caches: one process-wide manager that decodes every fixed picture of
// the pages once (icons, fader caps, sockets, logos and the analyser LEDs when it is built, each
// texture when it is first asked for) and keeps it for the run. Readers take shared copies; nothing is reloaded or released before the manager
// goes. A resource that cannot be read leaves a null image and the manager is built anyway.
//
// Instance() and DestroyInstance() may be called from any thread; the images are read-only.
#pragma once

#include "ui/images/faderimages.h"
#include "ui/images/iconimages.h"
#include "ui/images/textureimages.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <memory>

class cImageManager
{
public:
    enum eImage : int
    {
        IMAGE_XLRFEMALE,
        IMAGE_XLRMALE,
        IMAGE_PHONO_WHITE,
        IMAGE_PHONO_RED,
        IMAGE_PHONO_BLACK,
        IMAGE_RJ45,
        IMAGE_USB,
        IMAGE_USBPLAY,
        IMAGE_USBREC,
        IMAGE_DRAVO_LOGO290X110,
        IMAGE_RTALOGO32X235,
        IMAGE_GEQCONST_QLOGO,
        IMAGE_GEQNON_CONST_QLOGO,
        IMAGE_GEQDIGI_QLOGO,
        IMAGE_GEQHYBRID_LOGO,
        IMAGE_RTALEDOFF5X5,
        IMAGE_RTALEDON5X5,
        IMAGE_COUNT    };

    static cImageManager* Instance();
    // Deletes the manager; a later Instance() builds a new one and decodes everything again.
    static void DestroyInstance();
    // Starts decoding the pictures the manager decodes when it is made (but the textures) on a
    // worker, for a program that builds other things first; nothing when the manager exists.
    // GUI thread.
    static void ReadPicturesAhead();

    virtual ~cImageManager();
    cImageManager(const cImageManager&) = delete;
    cImageManager& operator=(const cImageManager&) = delete;

    const cIconImages& GetIconImages() const { return *mIconImages; }
    const cFaderImages& GetFaderImages() const { return *mFaderImages; }
    const cTextureImages& GetTextureImages() const { return *mTextureImages; }

    // Any image the manager holds, by its resource path (":/Icons/Edit.png"): always the same
    // object for the same path. An unknown path is reported and gives a null image.
    const QImage& GetImage(const QString& resourcePath) const;

    static const char* GetPath(eImage image);

    const QImage& GetXLRFemale() const { return mImages[IMAGE_XLRFEMALE]; }
    const QImage& GetXLRMale() const { return mImages[IMAGE_XLRMALE]; }
    const QImage& GetPhonoWhite() const { return mImages[IMAGE_PHONO_WHITE]; }
    const QImage& GetPhonoRed() const { return mImages[IMAGE_PHONO_RED]; }
    const QImage& GetPhonoBlack() const { return mImages[IMAGE_PHONO_BLACK]; }
    const QImage& GetRJ45() const { return mImages[IMAGE_RJ45]; }
    const QImage& GetUSB() const { return mImages[IMAGE_USB]; }
    const QImage& GetUSBPlay() const { return mImages[IMAGE_USBPLAY]; }
    const QImage& GetUSBRec() const { return mImages[IMAGE_USBREC]; }
    const QImage& GetDravoLogo290x110() const { return mImages[IMAGE_DRAVO_LOGO290X110]; }
    const QImage& GetRTALogo32x235() const { return mImages[IMAGE_RTALOGO32X235]; }
    const QImage& GetGEQConstQLogo() const { return mImages[IMAGE_GEQCONST_QLOGO]; }
    const QImage& GetGEQNonConstQLogo() const { return mImages[IMAGE_GEQNON_CONST_QLOGO]; }
    const QImage& GetGEQDigiQLogo() const { return mImages[IMAGE_GEQDIGI_QLOGO]; }
    const QImage& GetGEQHybridLogo() const { return mImages[IMAGE_GEQHYBRID_LOGO]; }
    const QImage& GetRTALEDOff5x5() const { return mImages[IMAGE_RTALEDOFF5X5]; }
    const QImage& GetRTALEDOn5x5() const { return mImages[IMAGE_RTALEDON5X5]; }
private:
    cImageManager();

    std::unique_ptr<cIconImages> mIconImages;
    std::unique_ptr<cFaderImages> mFaderImages;
    std::unique_ptr<cTextureImages> mTextureImages;
    QImage mImages[IMAGE_COUNT];
    QHash<QString, const QImage*> mImagesByPath; // every image above but the textures, by resource path
    QHash<QString, int> mTexturesByPath;         // the textures' indexes, by resource path
};
