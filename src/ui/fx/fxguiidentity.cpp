/*
 * Turns the numbers of effect parameters, programs and values into the texts shown for them. Names
 * come from the program tables and keep their abbreviations, while captions replace these with
 * plain words and fall back to the name where no caption is listed. A parameter is identified by
 * its type and its sub-parameter kind, and the kind decides whether the type's text is used alone,
 * after a prefix, or not at all. The width and ratio lists are separate: they exist only between
 * BuildLookupTables and DestroyLookupTables.
 */
#include "ui/fx/fxguiidentity.h"

#include "model/fx/fxprogramdefine.h"
#include "model/fx/fxvaluelookups.h"
#include "net/core/errorreport.h"
#include "ui/utility/kivuiutility.h"

#include <array>
#include <cstring>

namespace {

// The position in the table is the parameter value, so the order matters: value 11 reads "1 oct".
// Too few entries would still compile and leave null pointers at the end.
constexpr const char* kWidthTexts[cFXGUIIdentity::kNumberOfWidths] = {
    "2.25 oct", "2.1 oct", "1.9 oct",  "1.7 oct", "1.5 oct", "1.4 oct", "1.27 oct", "1.2 oct", "1.12 oct",
    "1.1 oct",  "1.05 oct", "1 oct",   ".97 oct", ".94 oct", ".9 oct",  ".88 oct",  ".86 oct", ".8 oct",
    ".78 oct",  "3/4 oct", ".7 oct",   "2/3 oct", ".62 oct", ".55 oct", ".45 oct",  ".38 oct", "1/3 oct",
    ".28 oct",  "1/4 oct", ".2 oct",   "1/6 oct", ".15 oct", "1/9 oct",
};

// Indexed by value like the widths: value 22 reads "2.0 :1" and value 49 reads "10 :1".
constexpr const char* kRatioTexts[cFXGUIIdentity::kNumberOfRatios] = {
    "1 :1",   "1.02 :1", "1.05 :1", "1.07 :1", "1.1 :1",  "1.12 :1", "1.15 :1", "1.17 :1", "1.2 :1",
    "1.25 :1", "1.3 :1", "1.35 :1", "1.4 :1",  "1.45 :1", "1.5 :1",  "1.55 :1", "1.6 :1",  "1.65 :1",
    "1.7 :1", "1.75 :1", "1.8 :1",  "1.9 :1",  "2.0 :1",  "2.1 :1",  "2.2 :1",  "2.3 :1",  "2.4 :1",
    "2.5 :1", "2.6 :1",  "2.8 :1",  "3.0 :1",  "3.2 :1",  "3.4 :1",  "3.6 :1",  "3.8 :1",  "4.0 :1",
    "4.2 :1", "4.4 :1",  "4.6 :1",  "4.8 :1",  "5.0 :1",  "5.2 :1",  "5.5 :1",  "6 :1",    "6.5 :1",
    "7 :1",   "7.5 :1",  "8 :1",    "9 :1",    "10 :1",   "12 :1",   "16 :1",   "20 :1",
};

// The texts of sub-parameter kinds 1 to 54, 89 and 90 (index = kind; composed kinds are empty).
constexpr int kNumberOfKinds = 91;
const std::array<const char*, kNumberOfKinds>& KindTexts()
{
    // Filled once, on the first call, and shared by all later ones.
    static const std::array<const char*, kNumberOfKinds> texts = [] {
        // Starts with null pointers, and the slots of kinds 55 to 88 stay null. GetParameterName
        // therefore has to deal with those kinds before it reads this table.
        std::array<const char*, kNumberOfKinds> t {};
        const char* first[] = {
            "",                 "Ref Level",        "Echo 1 Level",     "Echo 2 Level",     "Decay Level",
            "Echo 1",           "Echo 2",           "Body Diffusion",   "Tail Diffusion",   "Predelay",
            "Size",             "Predelay",         "Size",             "Predelay",         "Predelay",
            "Size",             "Flanger Depth",    "Chorus Depth",     "Doubler Depth",    "Flanger Speed",
            "Chorus Speed",     "Doubler Speed",    "Flanger Predelay", "Chorus Predelay",  "Doubler Predelay",
            "Flanger Width",    "Chorus Width",     "Doubler Width",    "Symphonic Predly", "Symphonic Speed",
            "Symphonic Depth",  "SubHarm InfraLev", "SubHarm SubLev",   "Phaser Regen",     "Phaser Filters A",
            "Phaser Filters B", "Positive",         "Negative",         "Phaser Speed",
        };
        // Fills kinds 0 to 38. Only pointers are copied; the string literals outlive the local
        // array.
        for (std::size_t i = 0; i < std::size(first); ++i)
            t[i] = first[i];
        static const char* matrix[] = {
            "SpkrMtrx Ch1 Dly", "SpkrMtrx Ch2 Dly", "SpkrMtrx Ch3 Dly", "SpkrMtrx Ch4 Dly",
            "SpkrMtrx Ch5 Dly", "SpkrMtrx Ch6 Dly", "SpkrMtrx Ch7 Dly", "SpkrMtrx Ch8 Dly",
            "SpkrMtrx Ch1 Mut", "SpkrMtrx Ch2 Mut", "SpkrMtrx Ch3 Mut", "SpkrMtrx Ch4 Mut",
            "SpkrMtrx Ch5 Mut", "SpkrMtrx Ch6 Mut", "SpkrMtrx Ch7 Mut", "SpkrMtrx Ch8 Mut",
        };
        // The sixteen matrix texts continue where the first block ends, at kinds 39 to 54. An
        // entry added to the first block would be overwritten here unless this offset moves too.
        for (std::size_t i = 0; i < std::size(matrix); ++i)
            t[39 + i] = matrix[i];
        t[89] = "Unhandled SubParam";
        t[90] = "Invalid SubParam";
        return t;
    }();
    return texts;
}

// The labels of kinds 55 to 88, each followed directly by the type name.
constexpr const char* kComposedLabels[] = {
    "Left ",   "Right ",  "Ch1 ",     "Ch2 ",     "B 0 ",     "B 1 ",     "B 2 ",    "B 3 ",    "B 0 ",
    "B 1 ",    "B 2 ",    "B 3 ",     "Chan 1 ",  "Chan 2 ",  "Left ",    "Right ",  "Left 1 ", "Left 2 ",
    "Left 3 ", "Right 1 ", "Right 2 ", "Right 3 ", "Left ",   "Right ",   "Left 1 ", "Left 2 ", "Left 3 ",
    "Right 1 ", "Right 2 ", "Right 3 ", "Left ",   "Right ",   "Left ",    "Right ",
};
// The last composed kind, 88, is written as a plain number in the assertion below and in the range
// tests of GetParameterName and GetParameterCaption, so a change of the range has to be made in
// all of them.
constexpr ULONG kFirstComposedKind = 55;
static_assert(std::size(kComposedLabels) == 88 - kFirstComposedKind + 1);

// The words a user reads for the parameter types whose 12-character table names are abbreviated
// identifiers ("DelayInHPF", "ModMltVoice"); a type not listed reads as its table name.
struct sTypeCaption
{
    ULONG mType;
    const char* mCaption;
};
// Searched from the front by number, so the entries need not be sorted. Captions are not unique
// ("Width" stands for types 27, 41, 57, 183 and 197), so a caption cannot be used to find its type
// again.
constexpr sTypeCaption kTypeCaptions[] = {
    { 22, "Anti-Alias" },       { 25, "Mode" },
    { 26, "Feedback" },         { 27, "Width" },          { 28, "Input HPF" },      { 29, "Input LPF" },
    { 30, "Damping Freq" },     { 31, "Damping Slope" },  { 32, "Link" },           { 33, "LFO Speed" },
    { 34, "LFO Shape" },        { 35, "LFO Phase" },      { 36, "Pan Speed" },      { 37, "Pan Depth" },
    { 38, "Multi Voice" },      { 39, "Depth" },          { 40, "Predelay" },       { 41, "Width" },
    { 42, "Feedback" },         { 43, "Mode" },           { 44, "Type" },           { 48, "Input Bell Gain" },
    { 49, "Harmonic Freq" },    { 50, "Sub Level" },      { 51, "Sub Phase" },      { 52, "Predelay" },
    { 53, "Reflections" },      { 54, "Attack" },         { 55, "Hold" },           { 56, "Release" },
    { 57, "Width" },            { 58, "Diffusion" },      { 59, "HF Cut" },         { 60, "LF Cut" },
    { 61, "Resonance" },        { 62, "Filters" },        { 63, "Depth" },          { 64, "Offset" },
    { 67, "Drive Gain" },       { 68, "LFO Shape" },      { 69, "Input" },          { 70, "Coefficients" },
    { 71, "L/R HPF" },          { 72, "Sub HPF" },        { 74, "Delay" },          { 75, "Mute" },
    { 76, "Crossover" },        { 77, "L/R High X-Over" }, { 78, "Sub High X-Over" }, { 79, "Sub Low X-Over" },
    { 90, "Test" },           { 106, "Mic Separation" }, { 107, "Motor Stop" },
    { 109, "Drive Bypass" },    { 116, "In" },            { 134, "In" },            { 119, "Trim" },          { 120, "Side Chain" },    { 126, "Freq 1" },
    { 127, "Freq 2" },     { 128, "Freq 3" },   { 141, "Mode" },          { 147, "Emphasis Freq" },
    { 148, "Emphasis Gain" },   { 152, "Shelf Cut" },     { 161, "HF Threshold" },  { 163, "Excite Drive" },
    { 164, "Excite Freq" },     { 165, "Quantise" },      { 168, "Stage 1 Drive" }, { 169, "Stage 1 Freq" },
    { 170, "Stage 2 Drive" },   { 171, "Stage 2 Freq" },  { 172, "Stage 3 Drive" }, { 173, "Stage 3 Freq" },
    { 174, "Stage 1 Boost" },   { 175, "Stage 1 Recover" }, { 176, "Stage 2 Boost" }, { 177, "Stage 2 Recover" },
    { 178, "Stage 3 Boost" },   { 179, "Stage 3 Recover" }, { 180, "Global Tempo" }, { 181, "Delay" },
    { 182, "Feedback" },        { 183, "Width" },         { 184, "Link" },          { 185, "Input HPF" },
    { 186, "Input LPF" },       { 187, "HF Damping" },    { 188, "LF Damping" },    { 189, "Note" },
    { 190, "BPM / ms" },        { 191, "Distortion" },    { 192, "EQ" },            { 193, "Note Mode" },
    { 195, "Mode" },            { 196, "Feedback" },      { 197, "Width" },         { 198, "Input HPF" },
    { 199, "Input LPF" },       { 200, "Damping Freq" },  { 201, "Damping Slope" }, { 202, "Link" },
    { 204, "BPM / ms" },        { 205, "Note Mode" },     { 215, "Insert / Send" },
};

// The sub-parameter kinds whose texts name the program or abbreviate: what a user reads on the
// program's own panel.
struct sKindCaption
{
    ULONG mKind;
    const char* mCaption;
};
// Kinds missing here keep the text of KindTexts. Kind 33, for example, reads "Feedback" as a
// caption but "Phaser Regen" as a name.
constexpr sKindCaption kKindCaptions[] = {
    { 16, "Depth" },     { 17, "Depth" },       { 18, "Depth" },     { 19, "Speed" },       { 20, "Speed" },
    { 21, "Speed" },     { 22, "Predelay" },    { 23, "Predelay" },  { 24, "Predelay" },    { 25, "Width" },
    { 26, "Width" },     { 27, "Width" },       { 28, "Predelay" },  { 29, "Speed" },       { 30, "Depth" },
    { 31, "Infra Level" }, { 32, "Sub Level" }, { 33, "Feedback" },  { 34, "Filters A" },   { 35, "Filters B" },
    { 38, "Speed" },
};

// The channel and band words before a type's caption (kinds 55 to 88); bands count from 1.
constexpr const char* kComposedCaptions[] = {
    "Left ",   "Right ",  "Ch1 ",     "Ch2 ",     "Band 1 ",  "Band 2 ",  "Band 3 ", "Band 4 ", "Band 1 ",
    "Band 2 ", "Band 3 ", "Band 4 ",  "Chan 1 ",  "Chan 2 ",  "Left ",    "Right ",  "Left 1 ", "Left 2 ",
    "Left 3 ", "Right 1 ", "Right 2 ", "Right 3 ", "Left ",   "Right ",   "Left 1 ", "Left 2 ", "Left 3 ",
    "Right 1 ", "Right 2 ", "Right 3 ", "Left ",   "Right ",   "Left ",    "Right ",
};
// One caption prefix for each of the kinds 55 to 88, in the same order as kComposedLabels: index
// 5, kind 60, is "B 1 " there and "Band 2 " here.
static_assert(std::size(kComposedCaptions) == 34);

// Does no range check: the caller passes 0 to kNumberOfAttackReleaseTypes, where that last index
// selects the "Unknown" entry.
const sMBCompAttackReleaseType& AttackReleaseType(int type)
{
    static const sMBCompAttackReleaseType types[cFXGUIIdentity::kNumberOfAttackReleaseTypes + 1] = {
        { 0, 1, QStringLiteral("Peak") },       { 1, 1, QStringLiteral("RMS") },
        { 2, 0, QStringLiteral("Auto Punch") }, { 3, 0, QStringLiteral("Auto Opto") },
        { 4, 0, QStringLiteral("Slow AutoF") }, { 5, 0, QStringLiteral("Fast AutoF") },
        { 0, 1, QStringLiteral("Unknown") },
    };
    return types[type];
}

// Owns the values and texts together with the three lists set up over them, so that they are
// created and freed as one. The bell and shelf lists share one array of values and differ only in
// their texts.
struct sLists
{
    UWORD mWidthValues[cFXGUIIdentity::kNumberOfWidths] {};
    QString mBellTexts[cFXGUIIdentity::kNumberOfWidths];
    QString mShelfTexts[cFXGUIIdentity::kNumberOfWidths];
    UWORD mRatioValues[cFXGUIIdentity::kNumberOfRatios] {};
    QString mRatioTexts[cFXGUIIdentity::kNumberOfRatios];
    sDataList mBell;
    sDataList mShelf;
    sDataList mRatios;
};

// Null until BuildLookupTables has run and again after DestroyLookupTables; the table getters pass
// that null on to their callers.
sLists* gLists = nullptr; // GUI thread only

} // namespace

QString cFXGUIIdentity::GetParameterTypeName(ULONG type)
{
    const sIFXDSPParameterType record = cFXProgramDefine::GetParameterType(type);
    // One byte longer than the field and zeroed, so that a name filling the whole field still ends
    // in a terminator.
    char name[sizeof record.mName + 1] {};
    std::memcpy(name, record.mName, sizeof record.mName);
    return QString::fromLatin1(name);
}

QString cFXGUIIdentity::GetProgramName(ULONG program)
{
    const char* name = cFXProgramDefine::GetProgramName(program);
    // Reads at most 19 characters, so a name with no terminator among them is cut there instead of
    // being read further.
    return QString::fromLatin1(name, static_cast<qsizetype>(strnlen(name, 19)));
}

// Kind 0 means the type itself, kinds 55 to 88 put a label before the type name, and the other
// kinds below 91 have a fixed text in which the type plays no part. The type name is used as
// stored, without trimming.
QString cFXGUIIdentity::GetParameterName(ULONG type, ULONG kind)
{
    if (kind == 0)
        return GetParameterTypeName(type);
    if (kind >= kFirstComposedKind && kind <= 88)
        return QString::fromLatin1(kComposedLabels[kind - kFirstComposedKind]) + GetParameterTypeName(type);
    if (kind < static_cast<ULONG>(kNumberOfKinds))
        return QString::fromLatin1(KindTexts()[kind]);
    // Kinds from 91 up read the same as table entry 89.
    return QStringLiteral("Unhandled SubParam");
}

QString cFXGUIIdentity::GetParameterTypeCaption(ULONG type)
{
    for (const sTypeCaption& caption : kTypeCaptions)
        if (caption.mType == type)
            return QString::fromLatin1(caption.mCaption);
    // Trims the stored name and reduces runs of blanks inside it to one, which
    // GetParameterTypeName does not do.
    return GetParameterTypeName(type).simplified();
}

// Follows the same choice by kind as GetParameterName, but with the caption tables. Type 56 with
// kind 60 gives "Band 2 " and "Release", so "Band 2 Release"; kind 5 has no caption of its own and
// falls through to its name, "Echo 1".
QString cFXGUIIdentity::GetParameterCaption(ULONG type, ULONG kind)
{
    if (kind == 0)
        return GetParameterTypeCaption(type);
    if (kind >= kFirstComposedKind && kind <= 88)
        return QString::fromLatin1(kComposedCaptions[kind - kFirstComposedKind]) + GetParameterTypeCaption(type);
    for (const sKindCaption& caption : kKindCaptions)
        if (caption.mKind == kind)
            return QString::fromLatin1(caption.mCaption);
    return GetParameterName(type, kind).simplified();
}

sValueAndUnitsText cFXGUIIdentity::GetValueTexts(ULONG type, ULONG kind, UWORD value, const sVXCCFormat& format,
                                                 double exponent)
{
    // A parameter with a step table takes its value and units texts from there, and the format and
    // exponent are then ignored. They count only for parameters without such a table.
    const fxlookup::sStepLookup lookup = fxlookup::FindStepLookup(type, kind);
    if (!lookup.IsValid())
        return InterpretCCValue(value, format, exponent);
    const fxlookup::sStepTexts texts = fxlookup::StepTexts(lookup, value);
    return { QString::fromStdString(texts.mValue), QString::fromStdString(texts.mUnits) };
}

QString cFXGUIIdentity::GetMBCSlopeName(eMBCompSlopeMode mode)
{
    // Without a default case a compiler can warn when a mode is added to the enum but not here. A
    // value outside the enum drops out of the switch and is reported.
    switch (mode) {
    case MBC_SLOPE_6:
        return QStringLiteral("Slope 6");
    case MBC_SLOPE_18:
        return QStringLiteral("Slope 18");
    case MBC_SLOPE_24:
        return QStringLiteral("Slope 24");
    }
    VX_REPORT_ERROR("Unhandled Mode: %d", int(mode));
    return QStringLiteral("Unknown");
}

sMBCompAttackReleaseType cFXGUIIdentity::GetMBCompAttackReleaseType(UBYTE type)
{
    // The type is a raw byte, so it is checked before it is used as an index. One out of range is
    // reported and answered with the "Unknown" entry, so the caller still gets a usable record.
    if (type >= kNumberOfAttackReleaseTypes) {
        VX_REPORT_ERROR("Unhandled attack/release type: %d", int(type));
        return AttackReleaseType(kNumberOfAttackReleaseTypes);
    }
    return AttackReleaseType(type);
}

// The pointer leads into gLists and must not be used after DestroyLookupTables; the same holds for
// the shelf and ratio tables.
const sDataList* cFXGUIIdentity::GetDynEQBellWidthTable()
{
    return gLists ? &gLists->mBell : nullptr;
}

const sDataList* cFXGUIIdentity::GetDynEQShelfWidthTable()
{
    return gLists ? &gLists->mShelf : nullptr;
}

const sDataList* cFXGUIIdentity::GetMBCRatioTable()
{
    return gLists ? &gLists->mRatios : nullptr;
}

void cFXGUIIdentity::BuildLookupTables()
{
    // A repeated call keeps the existing lists, so pointers already handed out stay valid.
    if (gLists)
        return;
    auto* lists = new sLists;
    for (int i = 0; i < kNumberOfWidths; ++i) {
        lists->mWidthValues[i] = static_cast<UWORD>(i);
        lists->mBellTexts[i] = QString::fromLatin1(kWidthTexts[i]);
        // The shelf list differs from the bell list in its first entry only: value 0 reads "Shelf"
        // there and "2.25 oct" in the bell list.
        lists->mShelfTexts[i] = i == 0 ? QStringLiteral("Shelf") : QString::fromLatin1(kWidthTexts[i]);
    }
    for (int i = 0; i < kNumberOfRatios; ++i) {
        lists->mRatioValues[i] = static_cast<UWORD>(i);
        lists->mRatioTexts[i] = QString::fromLatin1(kRatioTexts[i]);
    }
    // The lists refer to arrays inside the same heap object, which is not moved or copied
    // afterwards.
    lists->mBell = { lists->mWidthValues, lists->mBellTexts, kNumberOfWidths };
    lists->mShelf = { lists->mWidthValues, lists->mShelfTexts, kNumberOfWidths };
    lists->mRatios = { lists->mRatioValues, lists->mRatioTexts, kNumberOfRatios };
    gLists = lists;
}

void cFXGUIIdentity::DestroyLookupTables()
{
    // Deleting null does nothing, so this may be called without a build before it. The reset to
    // null lets BuildLookupTables make the lists again.
    delete gLists;
    gLists = nullptr;
}
