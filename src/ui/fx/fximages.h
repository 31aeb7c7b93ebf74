// The one store of the effect panels' artwork, owned by the UI manager holder. Each picture is read
// from the resources on its first request and kept by its path, one copy for every getter that
// names it (a missing one stays null and is tried again on the next request). A picture a panel
// still holds stays, so a repeated ask gives the same picture; the pictures no panel holds any
// longer are kept within a budget, the least recently asked going first (a program's pictures are
// read again when it comes back after many others). Each prepared set is built once and handed out
// as a pointer that the store keeps owning until it is destroyed. GUI thread only; no lock (a
// read-ahead decodes on a thread of the store's own and hands its pictures over on the GUI thread).
//
// Every effect has its pictures under one folder (its "stem"): the 790 x 272 front panel, the unit
// button's logo lit and unlit, and the two pictures of the unit's rear. The named getters
// (GetDeEsserBackground, GetDeEsserRear02, ...) give them; a stem without a picture of that kind
// gives a null picture with a report.
//
// Some panels know these sets by other names; they are the same sets: GetNullFXUnitBackground is
// GetNullBackground, GetMultiBandFourBackground / GetMultiBandThreeBackground are
// GetMultiBCompFourBackground / GetMultiBCompThreeBackground, GetDeEsserButtonImages and
// GetDeEsserListenImages are GetDeEsserButtonSwitch and GetDeEsserListenSwitch, the transient
// designer's Toggle/Green/YellowSwitchImages its Toggle/Green/YellowSwitch, ShadowImage its
// ShadowAlpha and MultiLEDImages its MeterLEDs; the dynamic EQ's Grey/Green/Red/InButtonImages,
// ReleaseImages and AboveBelowImages are its ...ButtonSwitch and AboveBelowSwitch, its ControlImages
// GetDynamicEQTFTControlImages; the multiband compressors' Relative/Link/InButtonImages,
// ListenButtonImages, BypassButtonImages, ToggleButtonImages and PushButtonImages are
// GetMultiBandCompressor Relative/Link/In/PFL/Red/Green/GreenPushButtonSwitch, their
// LargeGraphBackground, AttackBox.. and ..PanelFade the GetMultiBandCompressor... pictures;
// GetSDRAMTestV4FailedImages is GetSDRAMTestV4MessageImages.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/images/recentpictures.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QThreadPool;
class cFXTapNoteWidgetImages;
class cSwitchImages;
class cSwitchImageFiles;
struct sMultiLEDImages;
struct sPulsingLEDImages;
struct sRotaryImages;
struct sValueWidgetImages;
struct sVUMeterImages;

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

// An LED's two pictures, unlit first, then lit (what cLEDWidget::SetImage takes).
using sLEDImagePair = std::pair<QImage, QImage>;
// A value widget's three backgrounds: normal, active (tied to the console's control), disabled.
using sTFTControlImages = sValueWidgetImages;

// The single pictures with a getter of their own: getter stem, resource path.
#define VX_FX_SINGLE_PICTURES(X)                                                                                    \
    X(TestPanelBackground, ":/FXImages/Null/TestFXUnitBackground.png")                                              \
    X(EchoVUCompoundBackground, ":/FXIEchoAndDelay/Echo/VUCompoundBackground.png")                                 \
    X(BucketBrigadeLabelNote, ":/FXIEchoAndDelay/BucketBrigade/Label_Note.png")                                    \
    X(BucketBrigadeLabelFraction, ":/FXIEchoAndDelay/BucketBrigade/Label_Fraction.png")                            \
    X(BucketBrigadeLabelBPM, ":/FXIEchoAndDelay/BucketBrigade/Label_BPM.png")                                      \
    X(BucketBrigadeLabelMs, ":/FXIEchoAndDelay/BucketBrigade/Label_ms.png")                                        \
    X(BucketBrigadeLabelTap, ":/FXIEchoAndDelay/BucketBrigade/Label_TAP.png")                                      \
    X(BucketBrigadeLabelRightTap, ":/FXIEchoAndDelay/BucketBrigade/Label_R_TAP.png")                               \
    X(BucketBrigadeLabelLeftTap, ":/FXIEchoAndDelay/BucketBrigade/Label_L_TAP.png")                                \
    X(BucketBrigadeLabelRight, ":/FXIEchoAndDelay/BucketBrigade/Label_R.png")                                      \
    X(BucketBrigadeLabelLeft, ":/FXIEchoAndDelay/BucketBrigade/Label_L.png")                                       \
    X(BeatDelayLabelNote, ":/FXIEchoAndDelay/BeatDelay/Label_Note.png")                                            \
    X(BeatDelayLabelFraction, ":/FXIEchoAndDelay/BeatDelay/Label_Fraction.png")                                    \
    X(BeatDelayLabelTap, ":/FXIEchoAndDelay/BeatDelay/Label_TAP.png")                                              \
    X(BeatDelayLabelRightTap, ":/FXIEchoAndDelay/BeatDelay/Label_R_TAP.png")                                       \
    X(BeatDelayLabelLeftTap, ":/FXIEchoAndDelay/BeatDelay/Label_L_TAP.png")                                        \
    X(BeatDelayLabelRight, ":/FXIEchoAndDelay/BeatDelay/Label_R.png")                                              \
    X(BeatDelayLabelLeft, ":/FXIEchoAndDelay/BeatDelay/Label_L.png")                                               \
    X(TransientDesignerShadowAlpha, ":/FXIDistTrans/TransientDesigner/ShadowAlpha.png")                            \
    X(DynamicEQLargeGraphBackground, ":/FXIMBCompDynEQ/DynamicEQ/LargeGraphBackground.png")                        \
    X(DynamicEQPotMarks, ":/FXIMBCompDynEQ/DynamicEQ/Pot/Marks.png")                                               \
    X(DynamicEQFade, ":/FXIMBCompDynEQ/DynamicEQ/Fade.png")                                                        \
    X(MultiBandCompressorLargeGraphBackground, ":/FXIMBCompDynEQ/MultiBandCompressor/LargeGraphBackground.png")    \
    X(MultiBandCompressorMFAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/MFAttackBox.png")                      \
    X(MultiBandCompressorLMAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/LMAttackBox.png")                      \
    X(MultiBandCompressorLFAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/LFAttackBox.png")                      \
    X(MultiBandCompressorHMAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/HMAttackBox.png")                      \
    X(MultiBandCompressorHFAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/HFAttackBox.png")                      \
    X(MultiBandCompressorBandPanelFade, ":/FXIMBCompDynEQ/MultiBandCompressor/BandPanelFade.png")                  \
    X(MultiBandCompressorAttackRelPanelFade, ":/FXIMBCompDynEQ/MultiBandCompressor/AttackRelPanelFade.png")        \
    X(RotarySpeakerSeparationActive, ":/FXImages/RotarySpeaker/SpereationActive.png")                              \
    X(PitchDoublerFaderSelect, ":/FXImages/PitchDoubler/PitchDoubler_Fader_Select.png")                            \
    X(PitchDoublerFader, ":/FXImages/PitchDoubler/PitchDoubler_Fader.png")                                         \
    X(PitchDoublerShade, ":/FXImages/PitchDoubler/PitchDoubler_Shade.png")                                         \
    X(SMR1PageNameSpacer, ":/FXImages/SMR1/SMR1PageNameSpacer_light.png")                                          \
    X(NumberOn, ":/FXImages/Null/Number_ON.png")                                                                   \
    X(NumberOff, ":/FXImages/Null/Number_OFF.png")

// The switch picture sets (getter Get<name>Switch), each with its own size and files per state.
#define VX_FX_SWITCH_SETS(X)                                                                                        \
    X(SMR1PageButton) X(DimensionInsertSend) X(DimensionOffButton) X(DimensionEButton) X(DimensionButton4)          \
    X(DimensionButton3) X(DimensionButton2) X(DimensionButton1) X(EchoNoise) X(BucketBrigadeThreeWay)               \
    X(BucketBrigadeTwoWay) X(BucketBrigadeSquareButton) X(BeatDelayVertical) X(BeatDelayScatterButton)              \
    X(BeatDelayLinkButton) X(TransientDesignerToggle) X(TransientDesignerYellow) X(TransientDesignerGreen)          \
    X(DynamicEQAboveBelow) X(DynamicEQReleaseButton) X(DynamicEQInButton) X(DynamicEQRedButton)                     \
    X(DynamicEQGreenButton) X(DynamicEQGreyButton) X(MultiBandCompressorRelativeButton)                             \
    X(MultiBandCompressorLinkButton) X(MultiBandCompressorInButton) X(MultiBandCompressorPFLButton)                 \
    X(MultiBandCompressorRedButton) X(MultiBandCompressorGreenButton) X(MultiBandCompressorGreenPushButton)         \
    X(DeEsserListen) X(DeEsserButton) X(RotarySpeakerTri) X(RotarySpeaker5060) X(RotarySpeakerOnOff)                \
    X(PitchDoublerButton) X(VocalShiftButton) X(PhaserMonoSplit) X(SubHarmonicSelect) X(SMR1ExpertButton)           \
    X(FlangerButton) X(ChorusHorizontalToggle) X(ChorusVerticalToggle) X(DoublerLeftRight)                          \
    X(DigitalDelayLinkButton) X(DigitalDelayScatterButton)

// The LED and message pairs (getter Get<name>Images).
#define VX_FX_LED_PAIRS(X)                                                                                          \
    X(SDRAMTestV4Message) X(FlangerGreenLED) X(FlangerRedGreenLED) X(FlangerYellowLED) X(FlangerRedLED)             \
    X(SubHarmonicLED) X(DigitalDelayLED) X(DimensionMeterLED) X(EchoLED) X(BucketBrigadeTapLED) X(BeatDelayTapLED)  \
    X(TransientDesignerLED) X(DeEsserLED) X(SDRAMTestPassed) X(SDRAMTestFailed) X(SDRAMTestRunning)                 \
    X(SDRAMTestV2Passed) X(SDRAMTestV2Failed) X(SDRAMTestV2Running) X(SDRAMTestV3Passed) X(SDRAMTestV3Failed)       \
    X(SDRAMTestV3Running) X(SDRAMTestV4Passed) X(SDRAMTestV4Running)

// The value-widget backgrounds (getter Get<name>Images).
#define VX_FX_CONTROL_IMAGES(X)                                                                                     \
    X(DynamicEQTFTControl) X(MultiBandTrimControl) X(MultiBandAttackReleaseControl) X(MultiBandThresholdControl)    \
    X(MultiBandSmallControl) X(MultiBandFrequencyControl) X(SMR1DarkControl) X(SMR1Control)                         \
    X(DigitalDelayTapButton) X(BucketBrigadeScreen) X(BeatDelayTapScreen) X(DynamicEQSquareControl)                 \
    X(DynamicEQSmallControl)

// The rotary records (getter Get<name>RotaryImages). DigitalDelay sweeps 270 degrees with a
// pointer; DigitalDelayEndless sweeps the full turn with the pointerless face.
#define VX_FX_ROTARY_SETS(X)                                                                                        \
    X(DigitalDelay) X(DigitalDelayEndless) X(Symphonic) X(EchoLarge) X(PhaserThreeStep) X(PhaserFiveStep) X(Phaser) \
    X(VocalShifter) X(VocalShifterSmall) X(RotarySpeaker) X(DeEsserRed) X(DeEsserGreen) X(DeEsserBlack)             \
    X(DynamicEQ) X(TransientDesignerLarge) X(TransientDesignerSmall) X(BeatDelay) X(BucketBrigadeSmall)             \
    X(BucketBrigadeLarge) X(Echo) X(DoublerRed) X(DoublerBlue) X(ChorusLarge) X(ChorusSmall) X(Flanger)             \
    X(GatedVerb) X(GatedVerbGrating)

#define VX_FX_ENUM_ROW(name) name,
enum class eFXSwitchSet : int { VX_FX_SWITCH_SETS(VX_FX_ENUM_ROW) Count };
enum class eFXLEDPair : int { VX_FX_LED_PAIRS(VX_FX_ENUM_ROW) Count };
enum class eFXControlImages : int { VX_FX_CONTROL_IMAGES(VX_FX_ENUM_ROW) Count };
enum class eFXRotarySet : int { VX_FX_ROTARY_SETS(VX_FX_ENUM_ROW) Count };
#undef VX_FX_ENUM_ROW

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

#define VX_FX_PICTURE_GETTER(name, path)                                                                            \
    QImage Get##name() { return GetPicture(QStringLiteral(path)); }
    VX_FX_SINGLE_PICTURES(VX_FX_PICTURE_GETTER)
#undef VX_FX_PICTURE_GETTER

    // The prepared sets: built on the first request, then the same pointer, owned by the store.
    cSwitchImageFiles* GetSwitchSet(eFXSwitchSet set);
    sLEDImagePair* GetLEDPair(eFXLEDPair pair);
    sTFTControlImages* GetControlImages(eFXControlImages images);
    sRotaryImages* GetRotaryImages(eFXRotarySet set);
    // A set's size and the file of a state's display state (disabled: "" unless it has a file of its
    // own); the folder and file names of a pair, a control set or a rotary, in record order.
    static QSize GetSwitchSetSize(eFXSwitchSet set);
    static UBYTE GetSwitchSetStates(eFXSwitchSet set);
    static QString GetSwitchSetFile(eFXSwitchSet set, UBYTE state, int displayState);
    static QStringList GetLEDPairFiles(eFXLEDPair pair);
    static QStringList GetControlImageFiles(eFXControlImages images);
    static QStringList GetRotaryFiles(eFXRotarySet set);

#define VX_FX_SWITCH_GETTER(name)                                                                                   \
    cSwitchImageFiles* Get##name##Switch() { return GetSwitchSet(eFXSwitchSet::name); }
    VX_FX_SWITCH_SETS(VX_FX_SWITCH_GETTER)
#undef VX_FX_SWITCH_GETTER
#define VX_FX_LED_GETTER(name)                                                                                      \
    sLEDImagePair* Get##name##Images() { return GetLEDPair(eFXLEDPair::name); }
    VX_FX_LED_PAIRS(VX_FX_LED_GETTER)
#undef VX_FX_LED_GETTER
#define VX_FX_CONTROL_GETTER(name)                                                                                  \
    sTFTControlImages* Get##name##Images() { return GetControlImages(eFXControlImages::name); }
    VX_FX_CONTROL_IMAGES(VX_FX_CONTROL_GETTER)
#undef VX_FX_CONTROL_GETTER
#define VX_FX_ROTARY_GETTER(name)                                                                                   \
    sRotaryImages* Get##name##RotaryImages() { return GetRotaryImages(eFXRotarySet::name); }
    VX_FX_ROTARY_SETS(VX_FX_ROTARY_GETTER)
#undef VX_FX_ROTARY_GETTER

    // The transient designer's level lamps: green off, green, yellow, orange at -25600, -7680, -3840
    // and -2560.
    sMultiLEDImages* GetTransientDesignerMeterLEDs();
    // Pulsing LEDs of 40 steps blended from the LED's unlit and lit pictures.
    sPulsingLEDImages* GetRotarySpeakerPulsingLED();
    sPulsingLEDImages* GetPhaserPulsingLED();

    // The unit button's logos of an FX type id; a type without logos of its own (6, 11, 13, 28)
    // gives the Null logo, a type id outside 0 to 33 is reported ("Unandled EFXUnitType: %d") and
    // gives the Null logo as well. GetLogoStem's known tells whether the type has logos of its own.
    QImage GetFXUnitButtonLogoOn(int fxType);
    QImage GetFXUnitButtonLogoOff(int fxType);
    static eFXStem GetLogoStem(int fxType, bool* known = nullptr);

    // The gated verb's three-position selector, painted from the switch and LED pictures: state s
    // lights LED s (top, middle, bottom) on the switch drawn up and down.
    cSwitchImages* GetGatedVerbSelectorSwitch();
    // The echo's VU meter: 63 frames "VUMeter_1.png" to "VUMeter_63.png" (read when first shown).
    sVUMeterImages* GetEchoVUMeterImages();
    // The delays' note and fraction selectors: 15 states each.
    cFXTapNoteWidgetImages* GetBucketBrigadeNoteControlImages();
    cFXTapNoteWidgetImages* GetBucketBrigadeFractionControlImages();
    cFXTapNoteWidgetImages* GetBeatDelayNoteControlImages();
    cFXTapNoteWidgetImages* GetBeatDelayFractionControlImages();

    // Reads, on a thread of the store's own, the pictures a stem's front panel takes when it is made
    // (its background and logos, and the single pictures of its folder but the empty rack's) that are
    // not kept yet, and keeps them; then calls `done` on the GUI thread. With all of them kept
    // already, `done` is called at once. `done` is dropped when `context` goes first. A panel made meanwhile reads
    // what it asks for itself, as without a read-ahead.
    void ReadAhead(eFXStem stem, const QObject* context, std::function<void()> done);
    // The resource paths ReadAhead reads for a stem, kept or not.
    static QStringList GetReadAheadPaths(eFXStem stem);

    // How many pictures were read from the resources so far (each read counts, also a failed one).
    int GetReadCount() const { return mReadCount; }
    // Bytes of the kept pictures that no panel holds, and their budget.
    qsizetype GetUnheldPictureBytes() const { return mPictures.GetUnheldBytes(); }
    static constexpr qsizetype kPictureBudgetBytes = 4 * 1024 * 1024;

    static constexpr int kEchoVUFrames = 63;
    static const SWORD kEchoVULevels[kEchoVUFrames];

private:
    QImage Read(const QString& path);
    QImage GetLogo(int fxType, eFXPicture picture);
    sPulsingLEDImages* PulsingLED(std::unique_ptr<sPulsingLEDImages>& slot, const QString& folder);
    cFXTapNoteWidgetImages* TapNoteImages(std::unique_ptr<cFXTapNoteWidgetImages>& slot, const QString& folder);

    cRecentPictures<QString, QImage> mPictures { kPictureBudgetBytes }; // stems' and single pictures, by path
    // Receives the read-ahead's pictures on the GUI thread; the reading thread's pool goes first, so
    // no read-ahead outlives the store.
    QObject mReadAheadReceiver;
    std::unique_ptr<QThreadPool> mReadAheadThread;
    std::array<std::unique_ptr<cSwitchImageFiles>, int(eFXSwitchSet::Count)> mSwitchSets;
    std::array<std::unique_ptr<sLEDImagePair>, int(eFXLEDPair::Count)> mLEDPairs;
    std::array<std::unique_ptr<sTFTControlImages>, int(eFXControlImages::Count)> mControlImages;
    std::array<std::unique_ptr<sRotaryImages>, int(eFXRotarySet::Count)> mRotarySets;
    std::unique_ptr<sMultiLEDImages> mTransientDesignerMeterLEDs;
    std::unique_ptr<sPulsingLEDImages> mRotarySpeakerPulsingLED;
    std::unique_ptr<sPulsingLEDImages> mPhaserPulsingLED;
    std::unique_ptr<cSwitchImages> mGatedVerbSelector;
    std::unique_ptr<sVUMeterImages> mEchoVUMeter;
    std::unique_ptr<cFXTapNoteWidgetImages> mBucketBrigadeNotes;
    std::unique_ptr<cFXTapNoteWidgetImages> mBucketBrigadeFractions;
    std::unique_ptr<cFXTapNoteWidgetImages> mBeatDelayNotes;
    std::unique_ptr<cFXTapNoteWidgetImages> mBeatDelayFractions;
    int mReadCount = 0;
};
