/*
 * Supplies the artwork of the effect panels from Qt resources: it maps stems, switches, LEDs,
 * value controls and rotaries to files, and loads or composes the pictures. Constant tables hold
 * folders, file names and geometry; the path and size getters answer from them without reading a
 * picture. Stem and single pictures pass through the store mPictures, while prepared sets are
 * built on first request, kept in a member slot and handed out as pointers that this object
 * continues to own. ReadAhead fills the store before a panel asks: a worker thread decodes the
 * files, and a queued call hands them over on the GUI thread, which alone touches the store and
 * the read counter.
 */
#include "ui/fx/fximages.h"

#include "net/core/errorreport.h"
#include "resources/artworkresources.h"
#include "ui/fx/fxtapnotewidgetimages.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/valuewidget.h"
#include "ui/images/switchimages.h"
#include "ui/meters/multiledwidget.h"
#include "ui/meters/pulsingledwidget.h"
#include "ui/meters/vumeterwidget.h"
#include "ui/utility/drawingutility.h"

#include <QMetaObject>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QThreadPool>

namespace {

// One stem's folder and its pictures, indexed by eFXPicture. A null entry means the stem has no
// such picture, for example the stereo delay row, which has a background and nothing else;
// GetStemPicturePath turns that into an empty path.
struct sStemFiles
{
    // Ends in a slash, because file names are appended to it as they are. GetReadAheadPaths also
    // uses it as a prefix to find the single pictures that belong to the stem.
    const char* mFolder;
    std::array<const char*, int(eFXPicture::Count)> mFiles; // background, logo on, logo off, rear, rear 2
};

// Index = eFXStem.
const sStemFiles kStems[int(eFXStem::Count)] = {
    { ":/FXImages/Null/", { "NullFXUnitBackground.png", "Null_ON.png", "Null_OFF.png", nullptr, nullptr } },
    { ":/FXImages/SMR1/", { "p2.png", "SMR_Button_ON.png", "SMR_Button_OFF.png", "SMR_Rear_04.png", "SMR_Rear_04_02.png" } },
    { ":/FXIDigitalDelay/DigitalDelay/",
      { "DigitalDelaySubTsFXUnitBackground.png", "DD_SubTs_Button_ON.png", "DD_SubTs_Button_OFF.png", "2TapDelay_Rear.png",
        "2TapDelay_Rear_02.png" } },
    { ":/FXIDigitalDelay/DigitalDelay/", { "StereoDelayFXUnitBackground.png", nullptr, nullptr, nullptr, nullptr } },
    { ":/FXIModulator/Modulator/Flanger/",
      { "ModulatorFlangerFXUnitBackground.png", "ModulatorFlangerFXUnitButton_ON.png",
        "ModulatorFlangerFXUnitButton_OFF.png", "ModulatorFlanger_Rear.png", "ModulatorFlanger_Rear_02.png" } },
    { ":/FXIModulator/Modulator/Chorus/",
      { "ModulatorChorusFXUnitBackground.png", "ModulatorChorusFXUnitButton_ON.png",
        "ModulatorChorusFXUnitButton_OFF.png", "ModulatorChorus_Rear.png", "ModulatorChorus_Rear_02.png" } },
    { ":/FXIModulator/Modulator/Doubler/",
      { "ADT-Doubler_Faceplate.png", "ADT_ON_But.png", "ADT_OFF_But.png", "ADT-Doubler_Rear.png",
        "ADT-Doubler_Rear_02.png" } },
    { ":/FXIModulator/Modulator/Symph/",
      { "ModulatorSymphFXUnitBackground.png", "ModulatorSymphFXUnitButton_ON.png", "ModulatorSymphFXUnitButton_OFF.png",
        "ModulatorSymph_Rear.png", "ModulatorSymph_Rear_02.png" } },
    { ":/FXImages/SubHarmonic/",
      { "SubHarmonicFXUnitBackground.png", "SubHarmonicFXUnitButton_ON.png", "SubHarmonicFXUnitButton_OFF.png",
        "SubHarmonic_Rear.png", "SubHarmonic_Rear_02.png" } },
    { ":/FXImages/GatedVerb/",
      { "GatedVerbFXUnitBackground.png", "GatedVerbFXUnitButton_ON.png", "GatedVerbFXUnitButton_OFF.png",
        "GatedVerb_Rear.png", "GatedVerb_Rear_02.png" } },
    { ":/FXIModulator/Modulator/Phaser/",
      { "ModulatorPhaserFXUnitBackground.png", "ModulatorPhaserFXUnitButton_ON.png",
        "ModulatorPhaserFXUnitButton_OFF.png", "ModulatorPhaser_Rear.png", "ModulatorPhaser_Rear_02.png" } },
    { ":/FXImages/FXVersion3/", { nullptr, "FX_V3_ON_But.png", "FX_V3_OFF_But.png", nullptr, nullptr } },
    { ":/FXISDRAMTest/SDRAMTest/", { "SDRAMFXUnitBackground.png", "SDRAM_ON.png", "SDRAM_OFF.png", nullptr, nullptr } },
    { ":/FXISDRAMTest/SDRAMTestV2/", { "SDRAMFXUnitBackground.png", "SDRAM_ON.png", "SDRAM_OFF.png", nullptr, nullptr } },
    { ":/FXISDRAMTest/SDRAMTestV3/", { "SDRAMFXUnitBackground.png", "SDRAM_ON.png", "SDRAM_OFF.png", nullptr, nullptr } },
    { ":/FXISDRAMTest/SDRAMTestV4/", { "SDRAMFXUnitBackground.png", "SDRAM_ON.png", "SDRAM_OFF.png", nullptr, nullptr } },
    { ":/FXImages/VocalShift/",
      { "VocalShiftFXUnitBackground.png", "VocalShiftFXUnitButton_ON.png", "VocalShiftFXUnitButton_OFF.png",
        "VocalShift_Rear.png", "VocalShift_Rear_02.png" } },
    { ":/FXImages/PitchDoubler/",
      { "PitchDoublerFXUnitBackground.png", "PitchDoublerFXUnitButton_ON.png", "PitchDoublerFXUnitButton_OFF.png",
        "PitchDoubler_Rear.png", "PitchDoubler_Rear_02.png" } },
    { ":/FXImages/DeEsser/",
      { "DeEsserFXUnitBackground.png", "DeEsserFXUnitButton_ON.png", "DeEsserFXUnitButton_OFF.png", "DeEsser_Rear.png",
        "DeEsser_Rear_02.png" } },
    { ":/FXImages/RotarySpeaker/",
      { "RotarySpeakerFXUnitBackground.png", "RotarySpeakerFXUnitButton_ON.png", "RotarySpeakerFXUnitButton_OFF.png",
        "RotarySpeaker_Rear.png", "RotarySpeaker_Rear_02.png" } },
    { ":/FXIDistTrans/TransientDesigner/",
      { "TransientFXUnitBackground.png", "TransientFXUnitButton_ON.png", "TransientFXUnitButton_OFF.png",
        "Transient_Rear.png", "Transient_Rear_02.png" } },
    { ":/FXIMBCompDynEQ/DynamicEQ/",
      { "DynamicEQFXUnitBackground.png", "DynamicEQFXUnitButton_ON.png", "DynamicEQFXUnitButton_OFF.png",
        "DynamicEQ_Rear.png", "DynamicEQ_Rear_02.png" } },
    { ":/FXIMBCompDynEQ/MultiBandCompressor/",
      { "MultiBCompFourFXUnitBackground.png", "MultiBCompFourFXUnitButton_ON.png", "MultiBCompFourFXUnitButton_OFF.png",
        "MultiBCompFour_Rear.png", "MultiBCompFour_Rear_02.png" } },
    { ":/FXIMBCompDynEQ/MultiBandCompressor/",
      { "MultiBCompThreeFXUnitBackground.png", "MultiBCompThreeFXUnitButton_ON.png",
        "MultiBCompThreeFXUnitButton_OFF.png", "MultiBCompThree_Rear.png", "MultiBCompThree_Rear_02.png" } },
    { ":/FXIDistTrans/Distortion/",
      { "DistortionFXUnitBackground.png", "DistortionFXUnitButton_ON.png", "DistortionFXUnitButton_OFF.png",
        "Distortion_Rear.png", "Distortion_Rear_02.png" } },
    { ":/FXIEchoAndDelay/BucketBrigade/",
      { "BucketBrigadeFXUnitBackground.png", "BucketBrigadeFXUnitButton_ON.png", "BucketBrigadeFXUnitButton_OFF.png",
        "BucketBrigade_Rear.png", "BucketBrigade_Rear_02.png" } },
    { ":/FXIEchoAndDelay/BeatDelay/",
      { "BeatDelayFXUnitBackground.png", "BeatDelayFXUnitButton_ON.png", "BeatDelayFXUnitButton_OFF.png",
        "BeatDelay_Rear.png", "BeatDelay_Rear_02.png" } },
    { ":/FXIEchoAndDelay/Echo/",
      { "EchoFXUnitBackground.png", "EchoFXUnitButton_ON.png", "EchoFXUnitButton_OFF.png", "Echo_Rear.png",
        "Echo_Rear_02.png" } },
    { ":/FXIDimension/Dimension/",
      { "Front.png", "Dimension_ON_But.png", "Dimension_OFF_But.png", "Rear1.png", "Rear2.png" } },
};

// The logo stem of each FX type id; Count for the types without logos.
constexpr eFXStem kLogoStems[34] = {
    eFXStem::Null,          eFXStem::SMR1,          eFXStem::DigitalDelay,     eFXStem::Flanger,
    eFXStem::Chorus,        eFXStem::Doubler,       eFXStem::Count,            eFXStem::DigitalDelay,
    eFXStem::Symphonic,     eFXStem::SubHarmonic,   eFXStem::GatedVerb,        eFXStem::Count,
    eFXStem::Phaser,        eFXStem::Count,         eFXStem::FXVersion3,       eFXStem::SDRAMTest,
    eFXStem::SDRAMTestV2,   eFXStem::SDRAMTestV3,   eFXStem::SDRAMTestV4,      eFXStem::VocalShift,
    eFXStem::PitchDoubler,  eFXStem::DeEsser,       eFXStem::DigitalDelay,     eFXStem::RotarySpeaker,
    eFXStem::TransientDesigner, eFXStem::DynamicEQ, eFXStem::MultiBCompFour,   eFXStem::MultiBCompThree,
    eFXStem::Count,         eFXStem::Distortion,    eFXStem::BucketBrigade,    eFXStem::BeatDelay,
    eFXStem::Echo,          eFXStem::Dimension,
};

// The note and fraction selectors' files (state, alternative), shortest note first.
constexpr const char* kTapNoteFiles[15][2] = {
    { "A-1-16t.png", "A-1-16t.png" },     { "B-1-16.png", "B-1-16.png" },   { "C-1-8t.png", "C-1-8t.png" },
    { "D-1-16dot.png", "D-1-16dot.png" }, { "E-1-8.png", "E-1-8.png" },     { "F-1-4t.png", "F-1-4t.png" },
    { "G-1-8dot.png", "G-1-8dot.png" },   { "H-1-4.png", "HM-1-4.png" },    { "I-1-2t.png", "IM-1-2t.png" },
    { "J-1-4dot.png", "JM-1-4dot.png" },  { "K-1-2.png", "KM-1-2.png" },    { "L-1t.png", "LM-1t.png" },
    { "M-1-2dot.png", "MM-1-2dot.png" },  { "N-1.png", "NM-1.png" },        { "O-1dot.png", "O-1dot.png" },
};

// The switch sets: per state the up and the down file (a null down file: the up file again), and
// a disabled file for the one set that has its own (no disabled pictures are generated for it).
struct sSwitchRow
{
    // Must equal the row's position in the table. The getters never look it up at run time; it is
    // there so that the compile-time order check can compare it with the index.
    eFXSwitchSet mSet;
    const char* mFolder;
    // How many leading entries of mFiles are in use. The entries behind it are null pointers, so a
    // state must be compared with this count before its files are read: the page button has 1
    // state, and its entries 1 and 2 are null.
    UBYTE mStates;
    // Width and height in which the set is shown. They are given to the image set before its
    // pictures are loaded, and GetSwitchSetSize returns them without building the set.
    int mWidth;
    int mHeight;
    // Outer index the switch state, inner index 0 for up and 1 for down. A row that names one file
    // per state leaves the inner second entry null through aggregate initialization, as with
    // "E_off.png" for state 0 of DimensionEButton, where pressing does not change the picture.
    std::array<std::array<const char*, 2>, 3> mFiles;
    // Null unless the row names a file after mFiles. The choice between loading a disabled picture
    // and generating one in GetSwitchSet depends on this pointer alone.
    const char* mDisabled = nullptr;
};

// Folders that several tables share. They are arrays with static storage and not QString objects,
// so their addresses are constant expressions and the tables below can be constexpr, which the
// order checks need.
const char kDimension[] = ":/FXIDimension/Dimension/";
const char kEcho[] = ":/FXIEchoAndDelay/Echo/";
const char kBucketBrigade[] = ":/FXIEchoAndDelay/BucketBrigade/";
const char kBeatDelay[] = ":/FXIEchoAndDelay/BeatDelay/";
const char kTransient[] = ":/FXIDistTrans/TransientDesigner/";
const char kDynamicEQ[] = ":/FXIMBCompDynEQ/DynamicEQ/";
const char kMultiBand[] = ":/FXIMBCompDynEQ/MultiBandCompressor/";
const char kDeEsser[] = ":/FXImages/DeEsser/";
const char kRotarySpeaker[] = ":/FXImages/RotarySpeaker/";
const char kSMR1[] = ":/FXImages/SMR1/";
const char kFlanger[] = ":/FXIModulator/Modulator/Flanger/";
const char kChorus[] = ":/FXIModulator/Modulator/Chorus/";
const char kDoubler[] = ":/FXIModulator/Modulator/Doubler/";
const char kPhaser[] = ":/FXIModulator/Modulator/Phaser/";
const char kDigitalDelay[] = ":/FXIDigitalDelay/DigitalDelay/";
const char kVocalShift[] = ":/FXImages/VocalShift/";
const char kGatedVerb[] = ":/FXImages/GatedVerb/";

using S = eFXSwitchSet;
// A new set needs its row at the same position as its enum value. Up and down files may also carry
// the whole effect: DynamicEQReleaseButton lists the same pair for both states, so its look
// follows the press and not the state, while SubHarmonicSelect swaps the two files between its
// states.
constexpr sSwitchRow kSwitchRows[] = {
    { S::SMR1PageButton, kSMR1, 1, 86, 45, { { { "SMR1PageButton_light.png", "SMR1PageButtonActive_light.png" } } },
      "SMR1PageButtonDisabled_light.png" },
    { S::DimensionInsertSend, kDimension, 2, 144, 35, { { { "Switch_Insert.png" }, { "Switch_Send.png" } } } },
    { S::DimensionOffButton, kDimension, 2, 44, 64, { { { "Button_Off_off.png" }, { "Button_Off_on.png" } } } },
    { S::DimensionEButton, kDimension, 2, 44, 60, { { { "E_off.png" }, { "E_on.png" } } } },
    { S::DimensionButton4, kDimension, 2, 44, 64, { { { "Button_4_off.png" }, { "Button_4_on.png" } } } },
    { S::DimensionButton3, kDimension, 2, 44, 64, { { { "Button_3_off.png" }, { "Button_3_on.png" } } } },
    { S::DimensionButton2, kDimension, 2, 44, 64, { { { "Button_2_off.png" }, { "Button_2_on.png" } } } },
    { S::DimensionButton1, kDimension, 2, 44, 64, { { { "Button_1_off.png" }, { "Button_1_on.png" } } } },
    { S::EchoNoise, kEcho, 2, 26, 66, { { { "Noise_Switch_On.png" }, { "Noise_Switch_Off.png" } } } },
    { S::BucketBrigadeThreeWay, kBucketBrigade, 3, 30, 53,
      { { { "VerticalSwitch3Up.png" }, { "VerticalSwitch3Mid.png" }, { "VerticalSwitch3Down.png" } } } },
    { S::BucketBrigadeTwoWay, kBucketBrigade, 2, 30, 45, { { { "VerticalSwitch2Up.png" }, { "VerticalSwitch2Down.png" } } } },
    { S::BucketBrigadeSquareButton, kBucketBrigade, 2, 45, 29, { { { "SquareButtonOff.png" }, { "SquareButtonOn.png" } } } },
    { S::BeatDelayVertical, kBeatDelay, 2, 21, 37, { { { "SwitchVerticalDown.png" }, { "SwitchVerticalUp.png" } } } },
    { S::BeatDelayScatterButton, kBeatDelay, 2, 41, 35, { { { "ScatterButtonOff.png" }, { "ScatterButtonOn.png" } } } },
    { S::BeatDelayLinkButton, kBeatDelay, 2, 41, 35, { { { "LinkButtonOff.png" }, { "LinkButtonOn.png" } } } },
    { S::TransientDesignerToggle, kTransient, 2, 82, 56, { { { "Toggle_Switch_Down.png" }, { "Toggle_Switch_Up.png" } } } },
    { S::TransientDesignerYellow, kTransient, 2, 45, 45, { { { "Switch_Yellow_Up.png" }, { "Switch_Yellow_Down.png" } } } },
    { S::TransientDesignerGreen, kTransient, 2, 45, 45, { { { "Switch_Green_Up.png" }, { "Switch_Green_Down.png" } } } },
    { S::DynamicEQAboveBelow, kDynamicEQ, 2, 46, 39, { { { "Above.png" }, { "Below.png" } } } },
    { S::DynamicEQReleaseButton, kDynamicEQ, 2, 45, 30,
      { { { "ReleaseButtonUp.png", "ReleaseButtonDown.png" }, { "ReleaseButtonUp.png", "ReleaseButtonDown.png" } } } },
    { S::DynamicEQInButton, kDynamicEQ, 2, 40, 29, { { { "DynEQInButtonOff.png" }, { "DynEQInButtonOn.png" } } } },
    { S::DynamicEQRedButton, kDynamicEQ, 2, 73, 28, { { { "DynEQGreyButton.png" }, { "DynEQRedButton.png" } } } },
    { S::DynamicEQGreenButton, kDynamicEQ, 2, 73, 28, { { { "DynEQGreyButton.png" }, { "DynEQGreenButton.png" } } } },
    { S::DynamicEQGreyButton, kDynamicEQ, 2, 73, 28, { { { "DynEQGreyButton.png" }, { "DynEQGreyButton.png" } } } },
    { S::MultiBandCompressorRelativeButton, kMultiBand, 2, 37, 25,
      { { { "RelativeButtonOff.png" }, { "RelativeButtonOn.png" } } } },
    { S::MultiBandCompressorLinkButton, kMultiBand, 2, 37, 25, { { { "LinkButtonOff.png" }, { "LinkButtonOn.png" } } } },
    { S::MultiBandCompressorInButton, kMultiBand, 2, 30, 17,
      { { { "MultiBCompInButtonOff.png" }, { "MultiBCompInButtonOn.png" } } } },
    { S::MultiBandCompressorPFLButton, kMultiBand, 2, 30, 17,
      { { { "MultiBCompPFLButtonOff.png" }, { "MultiBCompPFLButtonOn.png" } } } },
    { S::MultiBandCompressorRedButton, kMultiBand, 2, 75, 27,
      { { { "MultiBCompGreyButton.png" }, { "MultiBCompRedButton.png" } } } },
    { S::MultiBandCompressorGreenButton, kMultiBand, 2, 75, 27,
      { { { "MultiBCompGreyButton.png", "MultiBCompGreenButton.png" },
          { "MultiBCompGreyButton.png", "MultiBCompGreenButton.png" } } } },
    { S::MultiBandCompressorGreenPushButton, kMultiBand, 1, 75, 27,
      { { { "MultiBCompGreyButton.png", "MultiBCompGreenButton.png" } } } },
    { S::DeEsserListen, kDeEsser, 2, 47, 60, { { { "Listen_Off.png" }, { "Listen_On.png" } } } },
    { S::DeEsserButton, kDeEsser, 2, 95, 33, { { { "Button_Off.png" }, { "Button_On.png" } } } },
    { S::RotarySpeakerTri, kRotarySpeaker, 3, 35, 62,
      { { { "TriSwitchOne.png" }, { "TriSwitchTwo.png" }, { "TriSwitchThree.png" } } } },
    { S::RotarySpeaker5060, kRotarySpeaker, 2, 36, 44, { { { "Switch50.png" }, { "Switch60.png" } } } },
    { S::RotarySpeakerOnOff, kRotarySpeaker, 2, 36, 44, { { { "SwitchOff.png" }, { "SwitchOn.png" } } } },
    { S::PitchDoublerButton, ":/FXImages/PitchDoubler/", 2, 37, 22,
      { { { "PitchDoubler_Button_Off.png" }, { "PitchDoubler_Button_On.png" } } } },
    { S::VocalShiftButton, kVocalShift, 2, 51, 37, { { { "Gray_Button_Off.png" }, { "Blue_Button_On.png" } } } },
    { S::PhaserMonoSplit, kPhaser, 2, 39, 55, { { { "Mono.png" }, { "Split.png" } } } },
    { S::SubHarmonicSelect, ":/FXImages/SubHarmonic/", 2, 44, 69,
      { { { "Select_TOP_ON.png", "Select_BOTTOM_ON.png" }, { "Select_BOTTOM_ON.png", "Select_TOP_ON.png" } } } },
    { S::SMR1ExpertButton, kSMR1, 2, 86, 45,
      { { { "SMR1ExpertButton_light.png" }, { "SMR1ExpertButton_light.png" } } } },
    { S::FlangerButton, kFlanger, 2, 47, 24, { { { "Flange_Button_Off.png" }, { "Flange_Button_On.png" } } } },
    { S::ChorusHorizontalToggle, kChorus, 2, 58, 28,
      { { { "Horizontal_Toggle_Off.png" }, { "Horizontal_Toggle_On.png" } } } },
    { S::ChorusVerticalToggle, kChorus, 2, 28, 58, { { { "Vertical_Toggle_Off.png" }, { "Vertical_Toggle_On.png" } } } },
    { S::DoublerLeftRight, kDoubler, 2, 58, 22,
      { { { "ModulatorDoubler_SwitchLeft.png" }, { "ModulatorDoubler_SwitchRight.png" } } } },
    { S::DigitalDelayLinkButton, kDigitalDelay, 2, 68, 45, { { { "Link_Button_OFF.png" }, { "Link_Button_ON.png" } } } },
    { S::DigitalDelayScatterButton, kDigitalDelay, 2, 68, 45,
      { { { "Scatter_Button_OFF.png" }, { "Scatter_Button_ON.png" } } } },
};

// An LED or message pair: unlit, lit.
struct sPairRow
{
    // Compared with the row index at compile time, as in the switch table.
    eFXLEDPair mPair;
    const char* mFolder;
    // Index 0 is shown for unlit and 1 for lit, but unlit need not look dark: FlangerRedGreenLED
    // has the red lamp at 0 and the green one at 1, and the running messages show the finished
    // text at 0.
    std::array<const char*, 2> mFiles;
};

// The four test folders use the same message file names, so a row picks its picture by the folder.
// The names below are shared by the rows of all four.
const char kSDRAMTest[] = ":/FXISDRAMTest/SDRAMTest/";
const char kSDRAMTestV2[] = ":/FXISDRAMTest/SDRAMTestV2/";
const char kSDRAMTestV3[] = ":/FXISDRAMTest/SDRAMTestV3/";
const char kSDRAMTestV4[] = ":/FXISDRAMTest/SDRAMTestV4/";
const char kBlank[] = "SDRAM_Blank_Message.png";
const char kPassed[] = "SDRAM_Passed_Message.png";
const char kFailed[] = "SDRAM_Failed_Message.png";
const char kFinished[] = "SDRAM_Finished_Message.png";
const char kRunning[] = "SDRAM_Running_Message.png";

using L = eFXLEDPair;
// The rows follow the enum and not the grouping by panel, which is why SDRAMTestV4Message stands
// first, apart from the other V4 rows. Moving it to its relatives would fail the order check.
constexpr sPairRow kPairRows[] = {
    { L::SDRAMTestV4Message, kSDRAMTestV4, { kBlank, kFailed } },
    { L::FlangerGreenLED, kFlanger, { "Flange_Green_LED_OFF.png", "Flange_Green_LED_ON.png" } },
    { L::FlangerRedGreenLED, kFlanger, { "Flange_Red_LED_ON.png", "Flange_Green_LED_ON.png" } },
    { L::FlangerYellowLED, kFlanger, { "Flange_Yellow_LED_OFF.png", "Flange_Yellow_LED_ON.png" } },
    { L::FlangerRedLED, kFlanger, { "Flange_Red_LED_OFF.png", "Flange_Red_LED_ON.png" } },
    { L::SubHarmonicLED, ":/FXImages/SubHarmonic/", { "LED_OFF.png", "LED_ON.png" } },
    { L::DigitalDelayLED, kDigitalDelay, { "DD_SubTs_LED.png", "DD_SubTs_LED_ON.png" } },
    { L::DimensionMeterLED, kDimension, { "Meter_off.png", "Meter_on.png" } },
    { L::EchoLED, kEcho, { "LEDOff.png", "LEDOn.png" } },
    { L::BucketBrigadeTapLED, kBucketBrigade, { "TapLEDOff.png", "TapLEDOn.png" } },
    { L::BeatDelayTapLED, kBeatDelay, { "TapLEDOff.png", "TapLEDOn.png" } },
    { L::TransientDesignerLED, kTransient, { "Led_Red_Off.png", "Led_Red_On.png" } },
    { L::DeEsserLED, kDeEsser, { "LED_OFF.png", "LED_ON.png" } },
    { L::SDRAMTestPassed, kSDRAMTest, { kBlank, kPassed } },
    { L::SDRAMTestFailed, kSDRAMTest, { kBlank, kFailed } },
    { L::SDRAMTestRunning, kSDRAMTest, { kFinished, kRunning } },
    { L::SDRAMTestV2Passed, kSDRAMTestV2, { kBlank, kPassed } },
    { L::SDRAMTestV2Failed, kSDRAMTestV2, { kBlank, kFailed } },
    { L::SDRAMTestV2Running, kSDRAMTestV2, { kFinished, kRunning } },
    { L::SDRAMTestV3Passed, kSDRAMTestV3, { kBlank, kPassed } },
    { L::SDRAMTestV3Failed, kSDRAMTestV3, { kBlank, kFailed } },
    { L::SDRAMTestV3Running, kSDRAMTestV3, { kFinished, kRunning } },
    { L::SDRAMTestV4Passed, kSDRAMTestV4, { kBlank, kPassed } },
    { L::SDRAMTestV4Running, kSDRAMTestV4, { kFinished, kRunning } },
};

// A value widget's backgrounds: normal, active, disabled.
struct sControlRow
{
    // Compared with the row index at compile time.
    eFXControlImages mImages;
    const char* mFolder;
    // Three names are required in each row, since JoinAll does not skip null entries. Where a
    // control has no disabled look of its own, the row repeats the normal file in the third place.
    std::array<const char*, 3> mFiles;
};

using C = eFXControlImages;
// The two sub-folders "Square" and "Small" hold files with the same names as the plain dynamic EQ
// control, so the folder is what keeps these three sets apart.
constexpr sControlRow kControlRows[] = {
    { C::DynamicEQTFTControl, kDynamicEQ, { "TFTControl.png", "TFTControlActive.png", "TFTControl.png" } },
    { C::MultiBandTrimControl, kMultiBand, { "TrimTFTControl.png", "TrimTFTControlActive.png", "TrimTFTControl.png" } },
    { C::MultiBandAttackReleaseControl, kMultiBand,
      { "AttackRelTFTControl.png", "AttackRelTFTControlActive.png", "AttackRelTFTControlDisabled.png" } },
    { C::MultiBandThresholdControl, kMultiBand,
      { "ThresholdTFTControl.png", "ThresholdTFTControlActive.png", "ThresholdTFTControl.png" } },
    { C::MultiBandSmallControl, kMultiBand, { "SmallTFTControl.png", "SmallTFTControlActive.png", "SmallTFTControl.png" } },
    { C::MultiBandFrequencyControl, kMultiBand,
      { "FrequencyTFTControl.png", "FrequencyTFTControlActive.png", "FrequencyTFTControl.png" } },
    { C::SMR1DarkControl, kSMR1,
      { "SMR1TFTControlDarkBackground_light.png", "SMR1TFTControlDarkBackgroundActive_light.png",
        "SMR1TFTControlDarkBackgroundDisabled_light.png" } },
    { C::SMR1Control, kSMR1,
      { "SMR1TFTControl_light.png", "SMR1TFTControlActive_light.png", "SMR1TFTControlDisabled_light.png" } },
    { C::DigitalDelayTapButton, kDigitalDelay,
      { "DD_SubTs_TapButton.png", "DD_SubTs_TapButtonActive.png", "DD_SubTs_TapButtonInActive.png" } },
    { C::BucketBrigadeScreen, kBucketBrigade, { "Screen.png", "ScreenOn.png", "Screen.png" } },
    { C::BeatDelayTapScreen, kBeatDelay, { "TapScreenOff.png", "TapScreenOn.png", "TapScreenOff.png" } },
    { C::DynamicEQSquareControl, ":/FXIMBCompDynEQ/DynamicEQ/Square/",
      { "TFTControl.png", "TFTControlActive.png", "TFTControl.png" } },
    { C::DynamicEQSmallControl, ":/FXIMBCompDynEQ/DynamicEQ/Small/",
      { "TFTControl.png", "TFTControlActive.png", "TFTControl.png" } },
};

// A rotary: off, on, disabled and pointer pictures, the steps, the degrees per step and the angle the
// pointer picture is turned by before use (its drawing offsets are 0, 0 in every set).
struct sRotaryRow
{
    // Compared with the row index at compile time.
    eFXRotarySet mSet;
    const char* mFolder;
    // The order is fixed by GetRotaryImages, which takes the files by position: 0 normal, 1
    // connected, 2 disabled, 3 pointer.
    std::array<const char*, 4> mFiles;
    // Steps times step size gives the travel in degrees: 135 steps of 2 make 270, 48 steps of 6
    // make 288, and 180 steps of 2 make a full turn of 360. Changing one of the two without the
    // other changes how far the pointer travels.
    UWORD mSteps;
    UWORD mStepSize;
    // Becomes mRestRotation of the built set. It belongs to the pointer picture as well as to the
    // travel: the endless digital delay rotary, whose file is a pointerless picture, uses 0 where
    // the 270 degree rotaries use 225.
    UWORD mPointerAngle;
};

using R = eFXRotarySet;
// Rows may share pictures and differ in geometry alone: the three phaser rotaries use the same
// four files, with 3 steps of 60, 5 steps of 30 and 135 steps of 2 degrees, each with a start
// angle of its own.
constexpr sRotaryRow kRotaryRows[] = {
    { R::DigitalDelay, kDigitalDelay, { "Pot_Base_Off.png", "Pot_Base_On.png", "Pot_Base_Off.png", "AffinePointer.png" },
      135, 2, 225 },
    { R::DigitalDelayEndless, kDigitalDelay,
      { "Pot_Base_Off.png", "Pot_Base_On.png", "DDR_Disabled.png", "AffinePointerless.png" }, 180, 2, 0 },
    { R::Symphonic, ":/FXIModulator/Modulator/Symph/",
      { "POT_OFF.png", "POT_ON.png", "POT_OFF.png", "Symphonic_Chorus_Rotary.png" }, 135, 2, 225 },
    { R::EchoLarge, kEcho, { "LargeRotaryOff.png", "LargeRotaryOn.png", "LargeRotaryOff.png", "LargeRotaryPointer.png" },
      6, 48, 215 },
    { R::PhaserThreeStep, kPhaser,
      { "Phaser_Rotary_Off.png", "Phaser_Rotary_On.png", "Phaser_Rotary_Off.png", "AffinePointer.png" }, 3, 60, 271 },
    { R::PhaserFiveStep, kPhaser,
      { "Phaser_Rotary_Off.png", "Phaser_Rotary_On.png", "Phaser_Rotary_Off.png", "AffinePointer.png" }, 5, 30, 285 },
    { R::Phaser, kPhaser,
      { "Phaser_Rotary_Off.png", "Phaser_Rotary_On.png", "Phaser_Rotary_Off.png", "AffinePointer.png" }, 135, 2, 225 },
    { R::VocalShifter, kVocalShift, { "Encoder_Off.png", "Encoder_On.png", "Encoder_Off.png", "Encoder_Pointer.png" },
      135, 2, 225 },
    { R::VocalShifterSmall, kVocalShift,
      { "Small_Encoder_Off.png", "Small_Encoder_On.png", "Small_Encoder_Off.png", "Small_Encoder_Pointer.png" }, 135,
      2, 225 },
    { R::RotarySpeaker, kRotarySpeaker, { "RS_Rotary.png", "RS_Rotary_ON.png", "RS_Rotary.png", "RS_Rotary_Pointer.png" },
      135, 2, 225 },
    { R::DeEsserRed, kDeEsser, { "Red_Rotary_Off.png", "Red_Rotary_On.png", "Red_Rotary_Off.png", "Pointer.png" }, 135,
      2, 225 },
    { R::DeEsserGreen, kDeEsser, { "Green_Rotary_Off.png", "Green_Rotary_On.png", "Green_Rotary_Off.png", "Pointer.png" },
      135, 2, 225 },
    { R::DeEsserBlack, kDeEsser, { "Black_Rotary_Off.png", "Black_Rotary_On.png", "Black_Rotary_Off.png", "Pointer.png" },
      135, 2, 225 },
    { R::DynamicEQ, ":/FXIMBCompDynEQ/DynamicEQ/Pot/", { "Base_Off.png", "Base_On.png", "Base_Off.png", "AffinePointer.png" },
      48, 6, 216 },
    { R::TransientDesignerLarge, kTransient,
      { "Large_Rotary_Off.png", "Large_Rotary_On.png", "Large_Rotary_Off.png", "Large_Rotary_Pointer.png" }, 135, 2,
      225 },
    { R::TransientDesignerSmall, kTransient,
      { "Small_Rotary_Off.png", "Small_Rotary_On.png", "Small_Rotary_Off.png", "Small_Rotary_Pointer.png" }, 135, 2,
      225 },
    { R::BeatDelay, kBeatDelay, { "RotaryOff.png", "RotaryOn.png", "RotaryOff.png", "RotaryPointer.png" }, 135, 2, 225 },
    { R::BucketBrigadeSmall, kBucketBrigade,
      { "SmallRotaryOff.png", "SmallRotaryOn.png", "SmallRotaryOff.png", "SmallRotaryPointer.png" }, 135, 2, 225 },
    { R::BucketBrigadeLarge, kBucketBrigade,
      { "LargeRotaryOff.png", "LargeRotaryOn.png", "LargeRotaryOff.png", "LargeRotaryPointer.png" }, 135, 2, 225 },
    { R::Echo, kEcho, { "RotaryOff.png", "RotaryOn.png", "RotaryOff.png", "RotaryPointer.png" }, 135, 2, 225 },
    { R::DoublerRed, kDoubler,
      { "ADT-Doubler_Red_Rotary.png", "ADT-Doubler_Red_ON.png", "ADT-Doubler_Red_Rotary.png", "ADT-Doubler_Pointer.png" },
      135, 2, 225 },
    { R::DoublerBlue, kDoubler,
      { "ADT-Doubler_Blue_Rotary.png", "ADT-Doubler_Blue_ON.png", "ADT-Doubler_Blue_Rotary.png",
        "ADT-Doubler_Pointer.png" },
      135, 2, 225 },
    { R::ChorusLarge, kChorus,
      { "Retro_Rotary_Base.png", "Retro_Rotary_Base_On.png", "Retro_Rotary_Base.png", "Retro_Large_Surround.png" }, 135,
      2, 225 },
    { R::ChorusSmall, kChorus,
      { "Retro_Small_Base.png", "Retro_Small_Base_On.png", "Retro_Small_Base.png", "Retro_Small_Surround.png" }, 135, 2,
      225 },
    { R::Flanger, kFlanger, { "Flange_Rotary_Off.png", "Flange_Rotary_On.png", "Flange_Rotary_Off.png", "AffinePointer.png" },
      135, 2, 225 },
    { R::GatedVerb, kGatedVerb, { "GV_Rotary.png", "GV_Rotary_ON.png", "GV_Rotary.png", "GV_Rotary_Pointer.png" }, 135,
      2, 225 },
    { R::GatedVerbGrating, kGatedVerb, { "GV_Rotary.png", "GV_Rotary_ON.png", "GV_Rotary.png", "Rotary_Grating.png" },
      180, 2, 225 },
};

// Every table has one row per set, in the order of its enum (the getters index by the enum).
template <typename tRow, size_t tCount, typename tMember>
constexpr bool RowsInEnumOrder(const tRow (&rows)[tCount], tMember member, int count)
{
    // A forgotten or surplus row shows up here, before any row is compared. The array size is
    // deduced from the table, so nobody has to keep a count by hand.
    if (int(tCount) != count)
        return false;
    // Row i has to carry enum value i. If rows 4 and 5 were swapped, row 4 would hold the value 5
    // and the result would be false; a duplicated row fails in the same way.
    for (size_t i = 0; i < tCount; ++i)
        if (int(rows[i].*member) != int(i))
            return false;
    // Reached only when the count and the values agree, which makes indexing by the enum value
    // equal to a search for the row.
    return true;
}
// Evaluated at compile time, so adding an enum value without its row, or in another position,
// stops the build instead of showing a wrong picture. This relies on Count being the last
// enumerator. The stem table is outside these checks, because its rows carry no enum value: its
// order has to be kept by hand.
static_assert(RowsInEnumOrder(kSwitchRows, &sSwitchRow::mSet, int(eFXSwitchSet::Count)));
static_assert(RowsInEnumOrder(kPairRows, &sPairRow::mPair, int(eFXLEDPair::Count)));
static_assert(RowsInEnumOrder(kControlRows, &sControlRow::mImages, int(eFXControlImages::Count)));
static_assert(RowsInEnumOrder(kRotaryRows, &sRotaryRow::mSet, int(eFXRotarySet::Count)));

// Plain concatenation without a separator, so the folder must bring its trailing slash.
QString Join(const char* folder, const char* file)
{
    return QString::fromLatin1(folder) + QString::fromLatin1(file);
}

// Keeps the order of the table row, because callers take the files by position. The array size is
// a template parameter, so one function serves pairs, triples and the four rotary files. Entries
// must not be null here: a null name would yield the bare folder as a path.
template <size_t tCount>
QStringList JoinAll(const char* folder, const std::array<const char*, tCount>& files)
{
    QStringList paths;
    for (const char* file : files)
        paths << Join(folder, file);
    return paths;
}

// The table row of an enum value; null for a value outside the table.
template <typename tRow, size_t tCount, typename tEnum>
const tRow* Row(const tRow (&rows)[tCount], tEnum value)
{
    // The value is compared as a signed int, so a negative one is rejected as well as one past the
    // end, and the row's address is formed only after that.
    const int index = int(value);
    return index >= 0 && index < int(tCount) ? &rows[index] : nullptr;
}

// The frame number is appended to "VUMeter_" in this folder by GetEchoVUMeterImages.
const char kEchoVUFolder[] = ":/FXIEchoAndDelay/Echo/VUMeter/";

} // namespace

// One level per frame in ascending order, with the steps getting coarser toward the low end. Entry
// i belongs to the picture numbered i + 1: the level 0 is entry 47 and so goes with
// VUMeter_48.png. Too many values do not compile, but missing ones would be filled with 0 at the
// end and break the ascending order, so the list and kEchoVUFrames must change together.
const SWORD cFXImages::kEchoVULevels[kEchoVUFrames] = {
    -32767, -16640, -11520, -7680, -6400, -5120, -4480, -3840, -3712, -3584, -3496, -3412, -3328, -3240, -3156, -3072,
    -2944,  -2816,  -2728,  -2644, -2560, -2472, -2388, -2304, -2176, -2048, -1960, -1876, -1792, -1704, -1620, -1536,
    -1408,  -1280,  -1192,  -1108, -1024, -936,  -852,  -768,  -640,  -512,  -424,  -340,  -256,  -168,  -84,   0,
    84,     168,    256,    340,   424,   512,   640,   768,   896,   1024,  1152,  1280,  1408,  1536,  1664,
};

namespace {
// The echo VU meter's frame levels, set up before any getter runs.
constexpr sVUMeterFrameLevels kEchoVUFrameLevels(cFXImages::kEchoVULevels, UBYTE(cFXImages::kEchoVUFrames - 1));
} // namespace

// ---------------------------------------------------------------------------------------------

cFXImages::cFXImages()
    : mReadAheadThread(std::make_unique<QThreadPool>())
{
    // Comes first because the paths in this code start with ":/" and resolve in Qt's resource
    // system. A read before the artwork is registered there would give a null image.
    InitArtworkResources();
    // One thread: a read-ahead is a few pictures, and Qt's own pool stays free for the painting.
    mReadAheadThread->setMaxThreadCount(1);
}

// Defined here, where the included headers make the image set types complete, as unique_ptr needs
// for deleting them. The destructor of QThreadPool waits for a running job, and that job uses this
// object and the address of mReadAheadReceiver, so the pool has to be destroyed before the
// receiver and the picture store.
cFXImages::~cFXImages() = default;

// Lists the pictures worth loading before the stem's panel opens: the background, both logos and
// the single pictures in its folder. The rear pictures are left out, and so are files named only
// in the switch, LED, control and rotary tables. A value outside the enum gives an empty list.
QStringList cFXImages::GetReadAheadPaths(eFXStem stem)
{
    QStringList paths;
    for (eFXPicture picture : { eFXPicture::Background, eFXPicture::LogoOn, eFXPicture::LogoOff }) {
        // Uses the path getter because it stays silent for a picture the stem does not have. The
        // FXVersion3 stem, for example, has logos but no background and contributes two paths
        // here.
        const QString path = GetStemPicturePath(stem, picture);
        if (!path.isEmpty())
            paths << path;
    }
    const int s = int(stem);
    // The empty rack's folder also holds other panels' pictures (the test panel's background, the
    // number lamps): its read-ahead is its own background and logos.
    if (s < 0 || s >= int(eFXStem::Count) || stem == eFXStem::Null)
        return paths;
    // Matching is by prefix, so pictures in sub-folders are included, and stems that share a
    // folder get the same single pictures: the three and four band compressors each read ahead the
    // singles of both.
    const QString folder = QString::fromLatin1(kStems[s].mFolder);
// Expanded once for each entry of the picture list, so a picture added to that list is read ahead
// without a change here. QStringLiteral needs a literal, which is why this is a macro and not a
// loop over the paths.
#define VX_FX_READ_AHEAD_SINGLE(name, path)                                                                          \
    if (QStringLiteral(path).startsWith(folder))                                                                    \
        paths << QStringLiteral(path);
    // An entry may name a file that is already in the list as background or logo. Removing
    // duplicates afterwards keeps such a file from being decoded twice.
    VX_FX_SINGLE_PICTURES(VX_FX_READ_AHEAD_SINGLE)
#undef VX_FX_READ_AHEAD_SINGLE
    paths.removeDuplicates();
    return paths;
}

// Call it on the GUI thread. The callback runs either at once, before this returns, or later from
// the event loop, so a caller must be ready for both. On the later path it is dropped when the
// context object is gone by then, or was null from the start; the pictures are stored in either
// case.
void cFXImages::ReadAhead(eFXStem stem, const QObject* context, std::function<void()> done)
{
    // The store is searched here, on the calling thread, so that the worker gets a finished list
    // of paths and never touches the store.
    QStringList missing;
    for (const QString& path : GetReadAheadPaths(stem))
        if (!mPictures.Find(path))
            missing << path;
    // With nothing to read, the callback runs directly and the context is not consulted, since the
    // caller is still on the stack.
    if (missing.isEmpty()) {
        if (done)
            done();
        return;
    }
    // The thread reads into a batch of its own; the store takes the pictures on the GUI thread.
    auto batch = std::make_shared<std::vector<std::pair<QString, QImage>>>();
    // The hand-over is addressed to this object, so it runs in the thread the object lives in. The
    // caller's context would not do as the target: if it died, Qt would drop the call and the
    // decoded pictures with it.
    QObject* receiver = &mReadAheadReceiver;
    // The QPointer is made here and tested only in the queued call, back on the thread where the
    // context can be destroyed. The lambda is mutable so that the callback can be moved on into
    // the queued call and not copied.
    mReadAheadThread->start([this, batch, missing, receiver, alive = QPointer<const QObject>(context),
                             done = std::move(done)]() mutable {
        // Creates the images directly instead of calling Read, because Read changes mReadCount,
        // which belongs to the GUI thread. QImage, unlike QPixmap, can be used outside the GUI
        // thread. A file that cannot be read leaves a null image in the batch.
        for (const QString& path : missing)
            batch->emplace_back(path, QImage(path));
        // Queued, so the worker does not wait. The shared batch is written before this call and
        // read only inside it, so the two threads never use it at the same time.
        QMetaObject::invokeMethod(receiver, [this, batch, alive, done = std::move(done)] {
            for (const auto& [path, picture] : *batch) {
                // Counts file reads and not stored pictures, so it also rises for a picture that
                // failed to load or that turns out to be in the store already.
                ++mReadCount;
                // A panel made meanwhile may have read and kept it already.
                if (!picture.isNull() && !mPictures.Find(path))
                    mPictures.Insert(path, picture);
            }
            // Runs after the loop, so the callback finds the pictures that loaded already offered
            // to the store.
            if (alive && done)
                done();
        }, Qt::QueuedConnection);
    });
}

// Reads the file on every call and keeps nothing. The prepared sets use it directly, because they
// hold their pictures themselves and a second copy in the store would have no reader. A failed
// read gives a null image without a report.
QImage cFXImages::Read(const QString& path)
{
    ++mReadCount;
    return QImage(path);
}

// The silent variant: an unknown stem, an unknown picture and a null table entry all give an empty
// string, so callers can ask whether a picture exists.
QString cFXImages::GetStemPicturePath(eFXStem stem, eFXPicture picture)
{
    const int s = int(stem);
    const int p = int(picture);
    // The order matters: both indices are checked before the table is read in the last condition.
    if (s < 0 || s >= int(eFXStem::Count) || p < 0 || p >= int(eFXPicture::Count) || !kStems[s].mFiles[p])
        return {};
    return QString::fromLatin1(kStems[s].mFolder) + QString::fromLatin1(kStems[s].mFiles[p]);
}

// Here a missing picture counts as an error, in contrast to GetStemPicturePath. Asking for the
// logo of the stereo delay stem, whose row has only a background, is reported and gives a null
// image.
QImage cFXImages::GetStemPicture(eFXStem stem, eFXPicture picture)
{
    const QString path = GetStemPicturePath(stem, picture);
    if (path.isEmpty()) {
        VX_REPORT_ERROR("FX stem %d has no picture %d", int(stem), int(picture));
        return {};
    }
    return GetPicture(path);
}

// Looks in the store first and reads the file only on a miss. The returned QImage shares its
// pixels with the stored one until either is modified, so a hit costs no pixel copy.
QImage cFXImages::GetPicture(const QString& path)
{
    if (const QImage* kept = mPictures.Find(path)) {
        // Copied before Trim is called, because kept points into the store and may not outlive a
        // change to it. The copy holds its own reference to the pixels.
        const QImage picture = *kept;
        mPictures.Trim(path);
        return picture;
    }
    const QImage picture = Read(path);
    // A null image is not stored, so a path that failed is tried again on the next request and is
    // not remembered as empty.
    if (!picture.isNull())
        mPictures.Insert(path, picture);
    return picture;
}

// Always returns a stem that can be used as an index. Type 12 gives Phaser with known set to true;
// type 6, marked Count in the table, and type 40, past its end, both give Null with known set to
// false. Several types may share a stem, as 2, 7 and 22 share DigitalDelay. The known pointer may
// be null.
eFXStem cFXImages::GetLogoStem(int fxType, bool* known)
{
    // The range test has to stand before the table access, which the short-circuit of the
    // conditions guarantees.
    const bool inTable = fxType >= 0 && fxType < int(std::size(kLogoStems)) && kLogoStems[fxType] != eFXStem::Count;
    if (known)
        *known = inTable;
    return inTable ? kLogoStems[fxType] : eFXStem::Null;
}

QImage cFXImages::GetLogo(int fxType, eFXPicture picture)
{
    // Some programs the effects engine runs (tremolo, gated resonator, speaker matrix, overdrive)
    // come without artwork of their own and show the empty rack's logo; that is their look, not a
    // fault, so only a type id outside the type table is reported.
    if (fxType < 0 || fxType >= int(std::size(kLogoStems)))
        VX_REPORT_ERROR("Unandled EFXUnitType: %d", fxType);
    // Also reached after the report above, so a caller gets the empty rack's logo for a bad type
    // id and not a null image.
    return GetStemPicture(GetLogoStem(fxType), picture);
}

QImage cFXImages::GetFXUnitButtonLogoOn(int fxType)
{
    return GetLogo(fxType, eFXPicture::LogoOn);
}

QImage cFXImages::GetFXUnitButtonLogoOff(int fxType)
{
    return GetLogo(fxType, eFXPicture::LogoOff);
}

// Composes the switch from four files instead of loading finished pictures: each of the three
// states is the bare switch, up or down, with a column of three LEDs of which one is lit. The
// result is kept, and later calls return the same pointer.
cSwitchImages* cFXImages::GetGatedVerbSelectorSwitch()
{
    if (mGatedVerbSelector)
        return mGatedVerbSelector.get();
    auto set = std::make_unique<cSwitchImages>(3);
    set->SetSize(43, 58);
    const QString folder = QString::fromLatin1(kGatedVerb);
    // The four parts are needed only while composing, so they are read past the store.
    const QImage ledOff = Read(folder + QStringLiteral("GV_LED_OFF.png"));
    const QImage ledOn = Read(folder + QStringLiteral("GV_LED_ON.png"));
    const QImage switchDown = Read(folder + QStringLiteral("GV_Switch_Down.png"));
    const QImage switchUp = Read(folder + QStringLiteral("GV_Switch_UP.png"));
    // The LEDs share one x position and stand 17 pixels apart in y. Index in kLEDY is also the
    // state that lights the LED.
    constexpr int kLEDX = 25;
    constexpr int kLEDY[3] = { 5, 22, 39 };
    for (UBYTE state = 0; state < 3; ++state) {
        for (cSwitchImages::eDisplayState display : { cSwitchImages::DISPLAY_UP, cSwitchImages::DISPLAY_DOWN }) {
            // Painting needs a picture of its own in a format QPainter can draw on, which indexed
            // PNG formats are not. The source pictures stay unchanged for the next state, because
            // QImage detaches before it is written to.
            QImage picture = (display == cSwitchImages::DISPLAY_UP ? switchUp : switchDown)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // QPainter cannot open a null image. If the switch picture failed to load, painting is
            // skipped and an empty pixmap is set.
            if (!picture.isNull()) {
                // The painter lives in this block only, so it has finished before the picture is
                // converted to a pixmap below.
                QPainter painter(&picture);
                cDrawingUtility::SetHighQualityRenderHints(&painter);
                // For state 1 the LEDs at y 5 and 39 are drawn unlit and the one at y 22 lit. The
                // unlit ones are drawn too, since the switch pictures are only the base.
                for (int row = 0; row < 3; ++row)
                    painter.drawImage(QPoint(kLEDX, kLEDY[row]), row == state ? ledOn : ledOff);
            }
            set->SetPixmap(state, display, QPixmap::fromImage(picture));
        }
    }
    // Called after the loop, when the up and down pictures of the three states are in place.
    set->GenerateDisabledPixmaps();
    // The member is set as the last step, so the early return at the top can only find a finished
    // set.
    mGatedVerbSelector = std::move(set);
    return mGatedVerbSelector.get();
}

sVUMeterImages* cFXImages::GetEchoVUMeterImages()
{
    if (mEchoVUMeter)
        return mEchoVUMeter.get();
    std::vector<QString> names;
    // File numbers start at 1 while the level table starts at 0, hence the inclusive upper bound.
    for (int i = 1; i <= kEchoVUFrames; ++i)
        names.push_back(QString::fromLatin1(kEchoVUFolder) + QStringLiteral("VUMeter_%1.png").arg(i));
    // The names live in a local vector that ends with this function, so they serve the constructor
    // call only. The level table has static storage and can be pointed to for as long as the set
    // exists.
    mEchoVUMeter = std::make_unique<sVUMeterImages>(UWORD(kEchoVUFrames), &kEchoVUFrameLevels, names.data());
    return mEchoVUMeter.get();
}

// Shared by the four note and fraction getters. The slot is passed by reference, so each getter
// fills its own member and a second call returns what the first one built. The folders must hold
// the same file names, because these come from one table.
cFXTapNoteWidgetImages* cFXImages::TapNoteImages(std::unique_ptr<cFXTapNoteWidgetImages>& slot, const QString& folder)
{
    if (slot)
        return slot.get();
    QStringList states;
    QStringList alternatives;
    // Both lists get one entry per note in table order, so index 7 is "H-1-4.png" in one and
    // "HM-1-4.png" in the other. Notes without a separate alternative repeat their file, which
    // keeps the lists equally long.
    for (const auto& files : kTapNoteFiles) {
        states << folder + QString::fromLatin1(files[0]);
        alternatives << folder + QString::fromLatin1(files[1]);
    }
    // One overlay per folder serves as the base picture for all the notes of the set.
    const QPixmap base = QPixmap::fromImage(Read(folder + QStringLiteral("overlay.png")));
    slot = std::make_unique<cFXTapNoteWidgetImages>(UWORD(std::size(kTapNoteFiles)), base, states, alternatives, true);
    return slot.get();
}

// This getter and the three after it differ only in slot and folder. A slot must not be shared
// between folders, since the folder is ignored once the slot is filled.
cFXTapNoteWidgetImages* cFXImages::GetBucketBrigadeNoteControlImages()
{
    return TapNoteImages(mBucketBrigadeNotes, QStringLiteral(":/FXIEchoAndDelay/BucketBrigade/NoteControl/"));
}

cFXTapNoteWidgetImages* cFXImages::GetBucketBrigadeFractionControlImages()
{
    return TapNoteImages(mBucketBrigadeFractions, QStringLiteral(":/FXIEchoAndDelay/BucketBrigade/FractionControl/"));
}

cFXTapNoteWidgetImages* cFXImages::GetBeatDelayNoteControlImages()
{
    return TapNoteImages(mBeatDelayNotes, QStringLiteral(":/FXIEchoAndDelay/BeatDelay/NoteControl/"));
}

cFXTapNoteWidgetImages* cFXImages::GetBeatDelayFractionControlImages()
{
    return TapNoteImages(mBeatDelayFractions, QStringLiteral(":/FXIEchoAndDelay/BeatDelay/FractionControl/"));
}

// ---------------------------------------------------------------------------------------------
// Prepared sets

QSize cFXImages::GetSwitchSetSize(eFXSwitchSet set)
{
    const sSwitchRow* row = Row(kSwitchRows, set);
    return row ? QSize(row->mWidth, row->mHeight) : QSize();
}

// Returns 0 for an unknown set, so a loop over its states does nothing.
UBYTE cFXImages::GetSwitchSetStates(eFXSwitchSet set)
{
    const sSwitchRow* row = Row(kSwitchRows, set);
    return row ? row->mStates : 0;
}

// Names the file behind one state and display state, and is what GetSwitchSet loads from. An empty
// result stands for an unknown set, a state or display state out of range, or a disabled picture
// that has no file.
QString cFXImages::GetSwitchSetFile(eFXSwitchSet set, UBYTE state, int displayState)
{
    const sSwitchRow* row = Row(kSwitchRows, set);
    // The state is checked against the row's own count and not the array size of 3, because unused
    // entries hold null pointers.
    if (!row || state >= row->mStates)
        return {};
    const auto& files = row->mFiles[state];
    switch (displayState) {
    case cSwitchImages::DISPLAY_UP:
        return Join(row->mFolder, files[0]);
    case cSwitchImages::DISPLAY_DOWN:
        // Falls back to the up file: state 1 of DimensionEButton gives "E_on.png" pressed or not,
        // while the page button gives its "Active" file when pressed.
        return Join(row->mFolder, files[1] ? files[1] : files[0]);
    case cSwitchImages::DISPLAY_DISABLED:
        // The disabled file belongs to the whole set, so the state plays no part in the answer.
        return row->mDisabled ? Join(row->mFolder, row->mDisabled) : QString();
    default:
        return {};
    }
}

// Gives the unlit file first, then the lit one, or an empty list for an unknown pair. Check for
// the empty list before indexing.
QStringList cFXImages::GetLEDPairFiles(eFXLEDPair pair)
{
    const sPairRow* row = Row(kPairRows, pair);
    return row ? JoinAll(row->mFolder, row->mFiles) : QStringList();
}

// The order is normal, active, disabled; an unknown value gives an empty list. Names can repeat,
// so this is not a list of distinct files.
QStringList cFXImages::GetControlImageFiles(eFXControlImages images)
{
    const sControlRow* row = Row(kControlRows, images);
    return row ? JoinAll(row->mFolder, row->mFiles) : QStringList();
}

// The order is off, on, disabled, pointer, and the list is empty for an unknown set.
QStringList cFXImages::GetRotaryFiles(eFXRotarySet set)
{
    const sRotaryRow* row = Row(kRotaryRows, set);
    return row ? JoinAll(row->mFolder, row->mFiles) : QStringList();
}

namespace {
// The set in its slot, built by the function on the first request; an id outside the slots is
// reported and gives null.
template <typename tSet, size_t tCount, typename tEnum, typename tBuild>
tSet* BuiltOnce(std::array<std::unique_ptr<tSet>, tCount>& built, tEnum id, const char* kind, tBuild build)
{
    // The array of slots is indexed by the enum value, so its size is also the range check. The
    // check comes before the builder is called, which is why the builders can index their tables
    // and file lists without testing again.
    const int index = int(id);
    if (index < 0 || index >= int(tCount)) {
        VX_REPORT_ERROR("No FX %s %d", kind, index);
        return nullptr;
    }
    // A reference, so that the assignment below fills the member array. The array keeps ownership;
    // callers get a plain pointer that stays the same on later calls and must not be deleted.
    auto& slot = built[size_t(index)];
    if (!slot)
        slot = build();
    return slot.get();
}
} // namespace

cSwitchImageFiles* cFXImages::GetSwitchSet(eFXSwitchSet set)
{
    // The slot is filled from the table row in a fixed order: size, then the up and down pictures
    // of each state, then the disabled look.
    return BuiltOnce(mSwitchSets, set, "switch set", [&] {
        const sSwitchRow& row = kSwitchRows[size_t(set)];
        auto images = std::make_unique<cSwitchImageFiles>(row.mStates);
        images->SetSize(row.mWidth, row.mHeight);
        const auto load = [&](UBYTE state, cSwitchImages::eDisplayState display) {
            // Counted by hand because LoadPixmap takes a file name and does not go through Read.
            // The Latin-1 copy of the name is a temporary that lasts until the call returns.
            ++mReadCount;
            images->LoadPixmap(state, display, GetSwitchSetFile(set, state, display).toLatin1().constData());
        };
        for (UBYTE state = 0; state < row.mStates; ++state) {
            load(state, cSwitchImages::DISPLAY_UP);
            load(state, cSwitchImages::DISPLAY_DOWN);
        }
        // A disabled file is loaded for state 0 alone, which is enough because the row that has
        // one, the page button, has a single state. A row with more states and its own disabled
        // file would need a change here. Generating comes after the loop, once the other pictures
        // are loaded.
        if (row.mDisabled)
            load(0, cSwitchImages::DISPLAY_DISABLED);
        else
            images->GenerateDisabledPixmaps();
        return images;
    });
}

sLEDImagePair* cFXImages::GetLEDPair(eFXLEDPair pair)
{
    // Both indices are valid here, since BuiltOnce has ruled out an unknown pair, the only case
    // with an empty list.
    return BuiltOnce(mLEDPairs, pair, "LED pair", [&] {
        const QStringList files = GetLEDPairFiles(pair);
        QImage unlit = Read(files[0]);
        QImage lit = Read(files[1]);
        return std::make_unique<sLEDImagePair>(std::move(unlit), std::move(lit));
    });
}

sTFTControlImages* cFXImages::GetControlImages(eFXControlImages images)
{
    return BuiltOnce(mControlImages, images, "control images", [&] {
        const QStringList files = GetControlImageFiles(images);
        auto set = std::make_unique<sTFTControlImages>();
        set->mNormal = Read(files[0]);
        // The file listed as active in the table becomes the connected look of the widget.
        set->mConnected = Read(files[1]);
        set->mDisabled = Read(files[2]);
        return set;
    });
}

sRotaryImages* cFXImages::GetRotaryImages(eFXRotarySet set)
{
    return BuiltOnce(mRotarySets, set, "rotary set", [&] {
        // Geometry comes from the row and pictures from the file list; both use the same enum
        // value, so they cannot belong to different sets.
        const sRotaryRow& row = kRotaryRows[size_t(set)];
        const QStringList files = GetRotaryFiles(set);
        auto images = std::make_unique<sRotaryImages>();
        images->mNormalBackground = Read(files[0]);
        images->mConnectedBackground = Read(files[1]);
        images->mDisabledBackground = Read(files[2]);
        images->mPointer = Read(files[3]);
        images->mStepCount = row.mSteps;
        // The rotation is stored as a number and the pointer picture is left as read, so sets with
        // the same pointer file can start at different angles.
        images->mRestRotation = row.mPointerAngle;
        images->mPointerLeft = 0;
        images->mPointerTop = 0;
        images->mStepSize = row.mStepSize;
        return images;
    });
}

// Builds a meter lamp that changes its picture with the level, from four pictures with one
// threshold each.
sMultiLEDImages* cFXImages::GetTransientDesignerMeterLEDs()
{
    if (mTransientDesignerMeterLEDs)
        return mTransientDesignerMeterLEDs.get();
    struct sLamp
    {
        const char* mFile;
        GAIN mLevel;
    };
    // In ascending order of level, and the position becomes the picture's index in the set. The
    // first entry is the dark lamp at the lowest level, so off is one of the pictures and not a
    // special case. A further lamp needs only a row here, as the count is taken from the array.
    constexpr sLamp kLamps[] = {
        { "Led_Green_Off.png", -25600 },
        { "Led_Green_On.png", -7680 },
        { "Led_Yellow_On.png", -3840 },
        { "Led_Orange_On.png", -2560 },
    };
    auto set = std::make_unique<sMultiLEDImages>(UBYTE(std::size(kLamps)));
    for (UBYTE i = 0; i < std::size(kLamps); ++i)
        set->SetImage(Read(Join(kTransient, kLamps[i].mFile)), kLamps[i].mLevel, i);
    mTransientDesignerMeterLEDs = std::move(set);
    return mTransientDesignerMeterLEDs.get();
}

// Shared by the rotary speaker and the phaser, each with its own slot and folder. The folder must
// contain "LED_Off.png" and "LED_On.png" and is used on the first call only.
sPulsingLEDImages* cFXImages::PulsingLED(std::unique_ptr<sPulsingLEDImages>& slot, const QString& folder)
{
    constexpr UWORD kSteps = 40;
    // The step count is fixed for both LEDs, so they are built alike and differ only in their
    // pictures.
    if (!slot)
        slot = std::make_unique<sPulsingLEDImages>(Read(folder + QStringLiteral("LED_Off.png")),
                                                   Read(folder + QStringLiteral("LED_On.png")), kSteps);
    return slot.get();
}

sPulsingLEDImages* cFXImages::GetRotarySpeakerPulsingLED()
{
    return PulsingLED(mRotarySpeakerPulsingLED, QString::fromLatin1(kRotarySpeaker));
}

sPulsingLEDImages* cFXImages::GetPhaserPulsingLED()
{
    return PulsingLED(mPhaserPulsingLED, QString::fromLatin1(kPhaser));
}
