// The artwork of the two skinned compressor panels ("16T" and "16VU") and the pictures of the
// four plain compressor types, all under ":/CompSkins/". Nothing is read before it is asked for:
// a single picture is read while the stored copy is still null (a missing file is tried again at
// the next request); a group (an LED pair, a switch image set, a knob record, the VU frame set)
// is built once at its first request, whatever its files hold, and kept until the holder goes.
//
// The UI manager holder owns the one instance. Groups are lent: the pointers stay valid until the
// instance is destroyed. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QImage>
#include <QString>
#include <memory>
#include <utility>

class cSwitchImageFiles;
struct sRotaryImages;
struct sVUMeterFrameLevels;
struct sVUMeterImages;

class cCompSkinImages
{
public:
    // Unlit first, lit second: the order an LED widget takes them in.
    using tLEDImages = std::pair<QImage, QImage>;

    static constexpr int kVUMeterFrames = 69;

    // `root` is the folder of the artwork (tests point it elsewhere).
    explicit cCompSkinImages(const QString& root = QStringLiteral(":/CompSkins/"));
    ~cCompSkinImages();
    cCompSkinImages(const cCompSkinImages&) = delete;
    cCompSkinImages& operator=(const cCompSkinImages&) = delete;

    QImage Get16TBackground();
    QImage Get16VUBackground();
    QImage GetManualPeakImage();
    QImage GetManualRMSImage();
    QImage GetSlowOptoImage();
    QImage GetPunchbagImage();

    tLEDImages* Get16TGreenLEDImages();
    tLEDImages* Get16TYellowLEDImages();
    tLEDImages* Get16TRedLEDImages();
    tLEDImages* Get16VULEDImages();

    cSwitchImageFiles* Get16TKneeSwitchImages();
    cSwitchImageFiles* Get16TInOutSwitchImages();
    cSwitchImageFiles* Get16VULeftButtonImages();
    cSwitchImageFiles* Get16VUMidButtonImages();
    cSwitchImageFiles* Get16VURightButtonImages();

    sRotaryImages* Get16TRedKnob();
    sRotaryImages* Get16TBlueKnob();
    sRotaryImages* Get16TGreenKnob();
    sRotaryImages* Get16VUSmallRotary();
    sRotaryImages* Get16VULargeRotary();

    sVUMeterImages* Get16VUMeterImages();

    // The level of each of the 69 VU frames (off, -75 dB ... +20 dB).
    static const sVUMeterFrameLevels& GetVUMeterFrameLevels();

private:
    QImage Single(QImage& stored, const char* file);
    tLEDImages* LEDPair(std::unique_ptr<tLEDImages>& group, const char* off, const char* on);
    cSwitchImageFiles* SwitchSet(std::unique_ptr<cSwitchImageFiles>& group, const char* first, const char* second,
                                 int width, int height);
    sRotaryImages* Rotary(std::unique_ptr<sRotaryImages>& group, const char* off, const char* on, const char* marker);
    QImage Load(const char* file) const;

    QString mRoot;

    QImage m16TBackground;
    std::unique_ptr<cSwitchImageFiles> m16TInOutSwitchImages;
    std::unique_ptr<cSwitchImageFiles> m16TKneeSwitchImages;
    std::unique_ptr<sRotaryImages> m16TRedKnob;
    std::unique_ptr<sRotaryImages> m16TBlueKnob;
    std::unique_ptr<sRotaryImages> m16TGreenKnob;
    std::unique_ptr<tLEDImages> m16TGreenLEDImages;
    std::unique_ptr<tLEDImages> m16TYellowLEDImages;
    std::unique_ptr<tLEDImages> m16TRedLEDImages;
    QImage m16VUBackground;
    std::unique_ptr<tLEDImages> m16VULEDImages;
    std::unique_ptr<cSwitchImageFiles> m16VULeftButtonImages;
    std::unique_ptr<cSwitchImageFiles> m16VUMidButtonImages;
    std::unique_ptr<cSwitchImageFiles> m16VURightButtonImages;
    std::unique_ptr<sRotaryImages> m16VUSmallRotary;
    std::unique_ptr<sRotaryImages> m16VULargeRotary;
    std::unique_ptr<sVUMeterImages> m16VUMeterImages;
    QImage mManualPeakImage;
    QImage mManualRMSImage;
    QImage mSlowOptoImage;
    QImage mPunchbagImage;
};
