// The simulated surface's image holder, as far as the surface controls use it: the red LED pair of
// the layer peak indicators and the fader knob. The images are read once, on first use. The
// surface window's own pictures join this holder when the window is built.
//
// GUI thread only. Instance makes the holder on first use; DestroyInstance (the application's
// destructor) ends it.
#pragma once

#include <QImage>
#include <QPixmap>
#include <memory>
#include <utility>

class cSimSurfaceImages
{
public:
    using tImagePair = std::pair<QImage, QImage>;

    static constexpr char kFaderKnobPath[] = ":/Resources/Surface/Faders/Fader_Knob.png";
    static constexpr char kRedLEDOffPath[] = ":/Resources/Surface/LEDs/Red_LED_Off.png";
    static constexpr char kRedLEDOnPath[] = ":/Resources/Surface/LEDs/Red_LED_On.png";

    static cSimSurfaceImages* Instance();
    static void DestroyInstance();

    // Off and on; the pair lives as long as the holder.
    const tImagePair* GetRedLEDImages();
    const QPixmap& GetFaderKnob();

private:
    cSimSurfaceImages();

    std::unique_ptr<tImagePair> mRedLEDImages;
    std::unique_ptr<QPixmap> mFaderKnob;
};
