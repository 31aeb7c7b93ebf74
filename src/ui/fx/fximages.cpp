#include "ui/fx/fximages.h"

#include "net/core/errorreport.h"
#include "resources/artworkresources.h"
#include "ui/fx/fxtapnotewidgetimages.h"
#include "ui/images/switchimages.h"
#include "ui/utility/drawingutility.h"

#include <QPainter>
#include <QPixmap>

namespace {

struct sStemFiles
{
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

const char kGatedVerbFolder[] = ":/FXImages/GatedVerb/";
const char kEchoVUFolder[] = ":/FXIEchoAndDelay/Echo/VUMeter/";

} // namespace

const SWORD cFXImages::kEchoVULevels[kEchoVUFrames] = {
    -32767, -16640, -11520, -7680, -6400, -5120, -4480, -3840, -3712, -3584, -3496, -3412, -3328, -3240, -3156, -3072,
    -2944,  -2816,  -2728,  -2644, -2560, -2472, -2388, -2304, -2176, -2048, -1960, -1876, -1792, -1704, -1620, -1536,
    -1408,  -1280,  -1192,  -1108, -1024, -936,  -852,  -768,  -640,  -512,  -424,  -340,  -256,  -168,  -84,   0,
    84,     168,    256,    340,   424,   512,   640,   768,   896,   1024,  1152,  1280,  1408,  1536,  1664,
};

// ---------------------------------------------------------------------------------------------

sVUMeterImages::sVUMeterImages(const QStringList& frameNames, const SWORD* levels, UBYTE lastIndex)
    : mFrameNames(frameNames)
    , mLevels(levels)
    , mLastIndex(lastIndex)
{
}

sVUMeterImages::~sVUMeterImages() = default;

int sVUMeterImages::GetFrameIndex(SWORD level) const
{
    int frame = 0;
    for (int i = 0; i <= mLastIndex; ++i)
        if (level >= mLevels[i])
            frame = i;
    return frame;
}

// ---------------------------------------------------------------------------------------------

cFXImages::cFXImages()
{
    InitArtworkResources();
}

cFXImages::~cFXImages() = default;

QImage cFXImages::Read(const QString& path)
{
    ++mReadCount;
    return QImage(path);
}

QString cFXImages::GetStemPicturePath(eFXStem stem, eFXPicture picture)
{
    const int s = int(stem);
    const int p = int(picture);
    if (s < 0 || s >= int(eFXStem::Count) || p < 0 || p >= int(eFXPicture::Count) || !kStems[s].mFiles[p])
        return {};
    return QString::fromLatin1(kStems[s].mFolder) + QString::fromLatin1(kStems[s].mFiles[p]);
}

QImage cFXImages::GetStemPicture(eFXStem stem, eFXPicture picture)
{
    const QString path = GetStemPicturePath(stem, picture);
    if (path.isEmpty()) {
        VX_REPORT_ERROR("FX stem %d has no picture %d", int(stem), int(picture));
        return {};
    }
    QImage& member = mStemPictures[int(stem)][int(picture)];
    if (member.isNull())
        member = Read(path);
    return member;
}

QImage cFXImages::GetPicture(const QString& path)
{
    QImage& member = mPictures[path];
    if (member.isNull())
        member = Read(path);
    return member;
}

eFXStem cFXImages::GetLogoStem(int fxType, bool* known)
{
    const bool inTable = fxType >= 0 && fxType < int(std::size(kLogoStems)) && kLogoStems[fxType] != eFXStem::Count;
    if (known)
        *known = inTable;
    return inTable ? kLogoStems[fxType] : eFXStem::Null;
}

QImage cFXImages::GetFXUnitButtonLogoOn(int fxType)
{
    bool known = false;
    const eFXStem stem = GetLogoStem(fxType, &known);
    if (!known)
        VX_REPORT_ERROR("Unandled EFXUnitType: %d", fxType);
    return GetStemPicture(stem, eFXPicture::LogoOn);
}

QImage cFXImages::GetFXUnitButtonLogoOff(int fxType)
{
    bool known = false;
    const eFXStem stem = GetLogoStem(fxType, &known);
    if (!known)
        VX_REPORT_ERROR("Unandled EFXUnitType: %d", fxType);
    return GetStemPicture(stem, eFXPicture::LogoOff);
}

cSwitchImages* cFXImages::GetGatedVerbSelectorSwitch()
{
    if (mGatedVerbSelector)
        return mGatedVerbSelector.get();
    auto set = std::make_unique<cSwitchImages>(3);
    set->SetSize(43, 58);
    const QString folder = QString::fromLatin1(kGatedVerbFolder);
    const QImage ledOff = Read(folder + QStringLiteral("GV_LED_OFF.png"));
    const QImage ledOn = Read(folder + QStringLiteral("GV_LED_ON.png"));
    const QImage switchDown = Read(folder + QStringLiteral("GV_Switch_Down.png"));
    const QImage switchUp = Read(folder + QStringLiteral("GV_Switch_UP.png"));
    constexpr int kLEDX = 25;
    constexpr int kLEDY[3] = { 5, 22, 39 };
    for (UBYTE state = 0; state < 3; ++state) {
        for (cSwitchImages::eDisplayState display : { cSwitchImages::DISPLAY_UP, cSwitchImages::DISPLAY_DOWN }) {
            QImage picture = (display == cSwitchImages::DISPLAY_UP ? switchUp : switchDown)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (!picture.isNull()) {
                QPainter painter(&picture);
                cDrawingUtility::SetHighQualityRenderHints(&painter);
                for (int row = 0; row < 3; ++row)
                    painter.drawImage(QPoint(kLEDX, kLEDY[row]), row == state ? ledOn : ledOff);
            }
            set->SetPixmap(state, display, QPixmap::fromImage(picture));
        }
    }
    set->GenerateDisabledPixmaps();
    mGatedVerbSelector = std::move(set);
    return mGatedVerbSelector.get();
}

sVUMeterImages* cFXImages::GetEchoVUMeterImages()
{
    if (mEchoVUMeter)
        return mEchoVUMeter.get();
    QStringList names;
    for (int i = 1; i <= kEchoVUFrames; ++i)
        names << QString::fromLatin1(kEchoVUFolder) + QStringLiteral("VUMeter_%1.png").arg(i);
    mEchoVUMeter = std::make_unique<sVUMeterImages>(names, kEchoVULevels, UBYTE(kEchoVUFrames - 1));
    return mEchoVUMeter.get();
}

cFXTapNoteWidgetImages* cFXImages::TapNoteImages(std::unique_ptr<cFXTapNoteWidgetImages>& slot, const QString& folder)
{
    if (slot)
        return slot.get();
    QStringList states;
    QStringList alternatives;
    for (const auto& files : kTapNoteFiles) {
        states << folder + QString::fromLatin1(files[0]);
        alternatives << folder + QString::fromLatin1(files[1]);
    }
    const QPixmap base = QPixmap::fromImage(Read(folder + QStringLiteral("overlay.png")));
    slot = std::make_unique<cFXTapNoteWidgetImages>(UWORD(std::size(kTapNoteFiles)), base, states, alternatives, true);
    return slot.get();
}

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
