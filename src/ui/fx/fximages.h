// The one store of the effect panels' artwork, owned by the UI manager holder. Each picture is read
// from the resources on its first request and kept (a missing one stays null and is tried again on
// the next request); each prepared set is built once and handed out as a pointer that the store
// keeps owning until it is destroyed. GUI thread only; no lock.
//
// Every effect has its pictures under one folder (its "stem"): the 790 x 272 front panel, the unit
// button's logo lit and unlit, and the two pictures of the unit's rear. The named getters
// (GetDeEsserBackground, GetDeEsserRear02, ...) give them; a stem without a picture of that kind
// gives a null picture with a report.
#pragma once

#include "net/core/vxtypes.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class cFXTapNoteWidgetImages;
class cSwitchImages;

enum class eFXStem : int
{
    Null, SMR1, DigitalDelay, StereoDelay, Flanger, Chorus, Doubler, Symphonic, SubHarmonic, GatedVerb, Phaser,
    FXVersion3, SDRAMTest, SDRAMTestV2, SDRAMTestV3, SDRAMTestV4, VocalShift, PitchDoubler, DeEsser, RotarySpeaker,
    TransientDesigner, DynamicEQ, MultiBCompFour, MultiBCompThree, Distortion, BucketBrigade, BeatDelay, Echo,
    Dimension, Count
};

enum class eFXPicture : int
{
    Background, LogoOn, LogoOff, Rear, Rear02, Count
};

// The frames of a VU meter drawn from pictures: one resource name per frame and the level (in the
// meter's gain units) from which each frame shows.
struct sVUMeterImages
{
    sVUMeterImages(const QStringList& frameNames, const SWORD* levels, UBYTE lastIndex);
    virtual ~sVUMeterImages();
    // The last frame whose level the given level reaches (frame 0 below the first).
    int GetFrameIndex(SWORD level) const;

    QStringList mFrameNames;
    const SWORD* mLevels;
    UBYTE mLastIndex;
};

class cFXImages
{
public:
    cFXImages();
    ~cFXImages();
    cFXImages(const cFXImages&) = delete;
    cFXImages& operator=(const cFXImages&) = delete;

    // The resource path of a stem's picture ("" when the stem has none).
    static QString GetStemPicturePath(eFXStem stem, eFXPicture picture);
    QImage GetStemPicture(eFXStem stem, eFXPicture picture);
    // A single picture by its resource path, kept by path (the pictures without a getter of their
    // own).
    QImage GetPicture(const QString& path);

#define VX_FX_STEM_GETTERS(stem)                                                                                    \
    QImage Get##stem##Background() { return GetStemPicture(eFXStem::stem, eFXPicture::Background); }             \
    QImage Get##stem##LogoOn() { return GetStemPicture(eFXStem::stem, eFXPicture::LogoOn); }                     \
    QImage Get##stem##LogoOff() { return GetStemPicture(eFXStem::stem, eFXPicture::LogoOff); }                   \
    QImage Get##stem##Rear() { return GetStemPicture(eFXStem::stem, eFXPicture::Rear); }                         \
    QImage Get##stem##Rear02() { return GetStemPicture(eFXStem::stem, eFXPicture::Rear02); }
    VX_FX_STEM_GETTERS(Null)
    VX_FX_STEM_GETTERS(SMR1)
    VX_FX_STEM_GETTERS(DigitalDelay)
    VX_FX_STEM_GETTERS(StereoDelay)
    VX_FX_STEM_GETTERS(Flanger)
    VX_FX_STEM_GETTERS(Chorus)
    VX_FX_STEM_GETTERS(Doubler)
    VX_FX_STEM_GETTERS(Symphonic)
    VX_FX_STEM_GETTERS(SubHarmonic)
    VX_FX_STEM_GETTERS(GatedVerb)
    VX_FX_STEM_GETTERS(Phaser)
    VX_FX_STEM_GETTERS(FXVersion3)
    VX_FX_STEM_GETTERS(SDRAMTest)
    VX_FX_STEM_GETTERS(SDRAMTestV2)
    VX_FX_STEM_GETTERS(SDRAMTestV3)
    VX_FX_STEM_GETTERS(SDRAMTestV4)
    VX_FX_STEM_GETTERS(VocalShift)
    VX_FX_STEM_GETTERS(PitchDoubler)
    VX_FX_STEM_GETTERS(DeEsser)
    VX_FX_STEM_GETTERS(RotarySpeaker)
    VX_FX_STEM_GETTERS(TransientDesigner)
    VX_FX_STEM_GETTERS(DynamicEQ)
    VX_FX_STEM_GETTERS(MultiBCompFour)
    VX_FX_STEM_GETTERS(MultiBCompThree)
    VX_FX_STEM_GETTERS(Distortion)
    VX_FX_STEM_GETTERS(BucketBrigade)
    VX_FX_STEM_GETTERS(BeatDelay)
    VX_FX_STEM_GETTERS(Echo)
    VX_FX_STEM_GETTERS(Dimension)
#undef VX_FX_STEM_GETTERS

    // The unit button's logos of an FX type id; a type without logos (6, 11, 13, 28, outside 0 to
    // 33) is reported ("Unandled EFXUnitType: %d") and gives the Null logo.
    QImage GetFXUnitButtonLogoOn(int fxType);
    QImage GetFXUnitButtonLogoOff(int fxType);
    static eFXStem GetLogoStem(int fxType, bool* known = nullptr);

    // The gated verb's three-position selector, painted from the switch and LED pictures: state s
    // lights LED s (top, middle, bottom) on the switch drawn up and down.
    cSwitchImages* GetGatedVerbSelectorSwitch();
    // The echo's VU meter: 63 frames "VUMeter_1.png" to "VUMeter_63.png".
    sVUMeterImages* GetEchoVUMeterImages();
    // The delays' note and fraction selectors: 15 states each.
    cFXTapNoteWidgetImages* GetBucketBrigadeNoteControlImages();
    cFXTapNoteWidgetImages* GetBucketBrigadeFractionControlImages();
    cFXTapNoteWidgetImages* GetBeatDelayNoteControlImages();
    cFXTapNoteWidgetImages* GetBeatDelayFractionControlImages();

    // How many pictures were read from the resources so far (each read counts, also a failed one).
    int GetReadCount() const { return mReadCount; }

    static constexpr int kEchoVUFrames = 63;
    static const SWORD kEchoVULevels[kEchoVUFrames];

private:
    QImage Read(const QString& path);
    cFXTapNoteWidgetImages* TapNoteImages(std::unique_ptr<cFXTapNoteWidgetImages>& slot, const QString& folder);

    std::array<std::array<QImage, int(eFXPicture::Count)>, int(eFXStem::Count)> mStemPictures;
    QHash<QString, QImage> mPictures;
    std::unique_ptr<cSwitchImages> mGatedVerbSelector;
    std::unique_ptr<sVUMeterImages> mEchoVUMeter;
    std::unique_ptr<cFXTapNoteWidgetImages> mBucketBrigadeNotes;
    std::unique_ptr<cFXTapNoteWidgetImages> mBucketBrigadeFractions;
    std::unique_ptr<cFXTapNoteWidgetImages> mBeatDelayNotes;
    std::unique_ptr<cFXTapNoteWidgetImages> mBeatDelayFractions;
    int mReadCount = 0;
};
