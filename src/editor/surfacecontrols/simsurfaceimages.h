// The simulated surface's image holder: the rotary record of the strips' and processing section's
// rotaries, the red, yellow and gain-reduction LED pairs and the fader knob. Each set is read once,
// on first use, and handed out by pointer; the holder keeps owning it (users never delete one).
//
// GUI thread only. Instance makes the holder on first use; DestroyInstance (the application's
// destructor) ends it. A set takes the pictures of its files read ahead on a worker when those
// reads are done (sharedpixmaps::ImageFromFile), else it reads the files itself.
#pragma once

#include "ui/controls/rotarywidget.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <memory>
#include <utility>

class cSimSurfaceImages
{
public:
    using tImagePair = std::pair<QImage, QImage>;

    static constexpr char kFaderKnobPath[] = ":/Resources/Surface/Faders/Fader_Knob.png";
    static constexpr char kRedLEDOffPath[] = ":/Resources/Surface/LEDs/Red_LED_Off.png";
    static constexpr char kRedLEDOnPath[] = ":/Resources/Surface/LEDs/Red_LED_On.png";
    static constexpr char kYellowLEDOffPath[] = ":/Resources/Surface/LEDs/Yellow_LED_Off.png";
    static constexpr char kYellowLEDOnPath[] = ":/Resources/Surface/LEDs/Yellow_LED_On.png";
    static constexpr char kRotaryPath[] = ":/Resources/Surface/Rotaries/Surface_Rotary.png";
    static constexpr char kRotaryDisabledPath[] = ":/Resources/Surface/Rotaries/Surface_Rotary_Disabled.png";
    static constexpr char kRotaryPointerPath[] = ":/Resources/Surface/Rotaries/Surface_Rotary_Pointer.png";

    static cSimSurfaceImages* Instance();
    static void DestroyInstance();
    // Every picture file of the holder, each once (to be read ahead: sharedpixmaps::ReadAhead).
    static QStringList PictureFiles();

    // Off and on; the pair lives as long as the holder.
    const tImagePair* GetRedLEDImages();
    const tImagePair* GetYellowLEDImages();
    // The red pictures as a pair of its own (the gate's gain-reduction LED).
    const tImagePair* GetGainReductionLEDImages();
    // 135 steps, pointer at rest 225 degrees, offsets 0 and 0, 2 degrees a step.
    const sRotaryImages* GetRotaryImages();
    const QPixmap& GetFaderKnob();
    QImage GetFaderKnobImage();

private:
    cSimSurfaceImages();

    static std::unique_ptr<tImagePair> LoadPair(const char* offPath, const char* onPath);

    std::unique_ptr<sRotaryImages> mRotaryImages;
    std::unique_ptr<tImagePair> mRedLEDImages;
    std::unique_ptr<tImagePair> mYellowLEDImages;
    std::unique_ptr<tImagePair> mGainReductionLEDImages;
    std::unique_ptr<QPixmap> mFaderKnob;
};
