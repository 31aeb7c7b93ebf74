/*
 * Reads the compressor skin pictures on first request and packs them into the records that LEDs,
 * switches, knobs and the VU meter take. The picture getters hold the file names and sizes and
 * pass their own member to a shared helper, which fills it if it is still empty and then returns
 * it; the VU meter getter does these steps itself. Plain pictures come back by value, groups as
 * pointers to objects the instance owns. Members are filled without a lock, so two threads must
 * not call in at once.
 */
#include "ui/meters/compskinimages.h"

#include "ui/controls/rotarywidget.h"
#include "ui/images/switchimages.h"
#include "ui/meters/vumeterwidget.h"

#include <vector>

namespace {

// In 1/256 dB: off, -75, -60, -50, -40 dB, then 1 dB steps with finer spans at -35..-30,
// -20..-15, around 0 and +10..+15 dB, up to +20 dB.
constexpr GAIN kVUMeterLevels[cCompSkinImages::kVUMeterFrames] = {
    -32767, -19200, -15360, -12800, -10240, -9984, -9728, -9472, -9216, -8960, -8755, -8537, -8320, -8102,
    -7884,  -7680,  -7424,  -7168,  -6912,  -6656, -6400, -6144, -5888, -5632, -5376, -5120, -4915, -4697,
    -4480,  -4262,  -4044,  -3840,  -3584,  -3328, -3072, -2816, -2560, -2304, -2048, -1792, -1536, -1280,
    -1075,  -857,   -640,   -422,   -192,   25,    256,   512,   768,   1024,  1280,  1536,  1792,  2048,
    2304,   2560,   2764,   2982,   3200,   3417,  3635,  3840,  4096,  4352,  4608,  4864,  5120,
};

// The second argument is 68, the index of the last level rather than the number of levels. The
// table has static storage, so its address can be lent to the frame set for the whole run.
constexpr sVUMeterFrameLevels kVUMeterFrameLevels(kVUMeterLevels, cCompSkinImages::kVUMeterFrames - 1);

// Every knob turns through 135 steps of 2 degrees, its pointer prepared turned by 225 degrees.
constexpr UWORD kKnobSteps = 135;
constexpr UWORD kKnobPointerRotation = 225;
constexpr UWORD kKnobStepSize = 2;

} // namespace

// The root is joined to each file name as it stands, so it must end with a slash. No file is
// touched here.
cCompSkinImages::cCompSkinImages(const QString& root)
    : mRoot(root)
{
}

// Defined here because the header only forward declares the group types, and unique_ptr needs the
// complete types to delete them.
cCompSkinImages::~cCompSkinImages() = default;

const sVUMeterFrameLevels& cCompSkinImages::GetVUMeterFrameLevels()
{
    return kVUMeterFrameLevels;
}

// A file that is missing or can't be decoded gives a null QImage, with no error raised.
QImage cCompSkinImages::Load(const char* file) const
{
    return QImage(mRoot + QString::fromLatin1(file));
}

// The null state of the stored picture doubles as the "not read yet" mark. The copy returned
// shares its pixels with the stored one until either is modified, so it is cheap and a caller's
// edits don't reach the stored picture.
QImage cCompSkinImages::Single(QImage& stored, const char* file)
{
    if (stored.isNull())
        stored = Load(file);
    return stored;
}

// The test is on the group pointer and not on the pictures, so a pair with a null picture counts
// as built. The unlit file must be passed first, as the pair keeps the argument order.
cCompSkinImages::tLEDImages* cCompSkinImages::LEDPair(std::unique_ptr<tLEDImages>& group, const char* off,
                                                      const char* on)
{
    if (!group)
        group = std::make_unique<tLEDImages>(Load(off), Load(on));
    return group.get();
}

// Entry 0 takes the first picture and entry 1 the second, so callers pass the off, out or up
// picture first.
cSwitchImageFiles* cCompSkinImages::SwitchSet(std::unique_ptr<cSwitchImageFiles>& group, const char* first,
                                              const char* second, int width, int height)
{
    if (group)
        return group.get();
    group = std::make_unique<cSwitchImageFiles>(2);
    group->SetSize(width, height);
    // The encoded paths are kept in named arrays because constData() points into them and each is
    // used for two loads.
    const QByteArray firstPath = (mRoot + QString::fromLatin1(first)).toLocal8Bit();
    const QByteArray secondPath = (mRoot + QString::fromLatin1(second)).toLocal8Bit();
    // Up and down get the same file, so holding the button doesn't change the picture; only a
    // change between entries 0 and 1 does.
    group->LoadPixmap(0, cSwitchImages::DISPLAY_UP, firstPath.constData());
    group->LoadPixmap(0, cSwitchImages::DISPLAY_DOWN, firstPath.constData());
    group->LoadPixmap(1, cSwitchImages::DISPLAY_UP, secondPath.constData());
    group->LoadPixmap(1, cSwitchImages::DISPLAY_DOWN, secondPath.constData());
    // Runs after the four loads, when both entries have their pictures.
    group->GenerateDisabledPixmaps();
    return group.get();
}

// Builds the whole knob record once; the red, blue, green, small and large knobs differ only in
// their three files and share the same rotation values.
sRotaryImages* cCompSkinImages::Rotary(std::unique_ptr<sRotaryImages>& group, const char* off, const char* on,
                                       const char* marker)
{
    if (group)
        return group.get();
    group = std::make_unique<sRotaryImages>();
    group->mNormalBackground = Load(off);
    group->mConnectedBackground = Load(on);
    // The unconnected picture also serves as the disabled one, so both states have the same
    // background.
    group->mDisabledBackground = Load(off);
    group->mPointer = Load(marker);
    // 135 steps of 2 degrees give a sweep of 270 degrees, so changing the step count or the step
    // size alone changes the sweep.
    group->mStepCount = kKnobSteps;
    group->mRestRotation = kKnobPointerRotation;
    group->mPointerLeft = 0;
    group->mPointerTop = 0;
    group->mStepSize = kKnobStepSize;
    return group.get();
}

QImage cCompSkinImages::Get16TBackground()
{
    return Single(m16TBackground, "16T/Background.png");
}

QImage cCompSkinImages::Get16VUBackground()
{
    return Single(m16VUBackground, "16VU/Background.png");
}

QImage cCompSkinImages::GetManualPeakImage()
{
    return Single(mManualPeakImage, "Manual_Peak.png");
}

QImage cCompSkinImages::GetManualRMSImage()
{
    return Single(mManualRMSImage, "Manual_RMS.png");
}

QImage cCompSkinImages::GetSlowOptoImage()
{
    return Single(mSlowOptoImage, "Slow_Opto.png");
}

QImage cCompSkinImages::GetPunchbagImage()
{
    return Single(mPunchbagImage, "Punchbag.png");
}

cCompSkinImages::tLEDImages* cCompSkinImages::Get16TGreenLEDImages()
{
    return LEDPair(m16TGreenLEDImages, "16T/Green_led_off.png", "16T/Green_led_on.png");
}

cCompSkinImages::tLEDImages* cCompSkinImages::Get16TYellowLEDImages()
{
    return LEDPair(m16TYellowLEDImages, "16T/Yellow_led_off.png", "16T/Yellow_led_on.png");
}

cCompSkinImages::tLEDImages* cCompSkinImages::Get16TRedLEDImages()
{
    return LEDPair(m16TRedLEDImages, "16T/Red_led_off.png", "16T/Red_led_on.png");
}

cCompSkinImages::tLEDImages* cCompSkinImages::Get16VULEDImages()
{
    return LEDPair(m16VULEDImages, "16VU/LED_Off.png", "16VU/LED_On.png");
}

cSwitchImageFiles* cCompSkinImages::Get16TKneeSwitchImages()
{
    return SwitchSet(m16TKneeSwitchImages, "16T/Knee_off.png", "16T/Knee_on.png", 89, 64);
}

cSwitchImageFiles* cCompSkinImages::Get16TInOutSwitchImages()
{
    return SwitchSet(m16TInOutSwitchImages, "16T/Small_out.png", "16T/Small_in.png", 48, 45);
}

cSwitchImageFiles* cCompSkinImages::Get16VULeftButtonImages()
{
    return SwitchSet(m16VULeftButtonImages, "16VU/Button_up_left.png", "16VU/Button_down_left.png", 67, 42);
}

cSwitchImageFiles* cCompSkinImages::Get16VUMidButtonImages()
{
    return SwitchSet(m16VUMidButtonImages, "16VU/Button_up_mid.png", "16VU/Button_down_mid.png", 67, 42);
}

cSwitchImageFiles* cCompSkinImages::Get16VURightButtonImages()
{
    return SwitchSet(m16VURightButtonImages, "16VU/Button_up_right.png", "16VU/Button_down_right.png", 67, 42);
}

sRotaryImages* cCompSkinImages::Get16TRedKnob()
{
    return Rotary(m16TRedKnob, "16T/Red_Knob.png", "16T/Red_Knob_sel.png", "16T/Red_Knob_pointer.png");
}

sRotaryImages* cCompSkinImages::Get16TBlueKnob()
{
    return Rotary(m16TBlueKnob, "16T/Blue_Knob.png", "16T/Blue_Knob_sel.png", "16T/Blue_Knob_pointer.png");
}

sRotaryImages* cCompSkinImages::Get16TGreenKnob()
{
    return Rotary(m16TGreenKnob, "16T/Green_Knob.png", "16T/Green_Knob_sel.png", "16T/Green_Knob_pointer.png");
}

sRotaryImages* cCompSkinImages::Get16VUSmallRotary()
{
    return Rotary(m16VUSmallRotary, "16VU/Small_Rotary_Off.png", "16VU/Small_Rotary_On.png",
                  "16VU/Small_Rotary_Marker.png");
}

sRotaryImages* cCompSkinImages::Get16VULargeRotary()
{
    return Rotary(m16VULargeRotary, "16VU/Large_Rotary_Off.png", "16VU/Large_Rotary_On.png",
                  "16VU/Large_Rotary_Marker.png");
}

// Follows the same build-once pattern as the helpers, but with a list of 69 paths.
sVUMeterImages* cCompSkinImages::Get16VUMeterImages()
{
    if (m16VUMeterImages)
        return m16VUMeterImages.get();
    std::vector<QString> names;
    names.reserve(kVUMeterFrames);
    // File numbers start at 1 while the index starts at 0: i = 0 gives VUMeter_1.png and i = 68
    // gives VUMeter_69.png. The order must match kVUMeterLevels, where the first entry is -32767
    // (off) and the last is 5120 (+20 dB).
    for (int i = 0; i < kVUMeterFrames; ++i)
        names.push_back(mRoot + QStringLiteral("16VU/VUMeter/VUMeter") + QStringLiteral("_%1").arg(i + 1)
                        + QStringLiteral(".png"));
    // The path array belongs to this call and is gone when it returns; the level table stays.
    m16VUMeterImages = std::make_unique<sVUMeterImages>(kVUMeterFrames, &kVUMeterFrameLevels, names.data());
    return m16VUMeterImages.get();
}
