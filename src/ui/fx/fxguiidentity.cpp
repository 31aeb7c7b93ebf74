#include "ui/fx/fxguiidentity.h"

#include "model/fx/fxprogramdefine.h"
#include "net/core/errorreport.h"
#include "ui/utility/kivuiutility.h"

#include <array>
#include <cstring>

namespace {

constexpr const char* kWidthTexts[cFXGUIIdentity::kNumberOfWidths] = {
    "2.25 oct", "2.1 oct", "1.9 oct",  "1.7 oct", "1.5 oct", "1.4 oct", "1.27 oct", "1.2 oct", "1.12 oct",
    "1.1 oct",  "1.05 oct", "1 oct",   ".97 oct", ".94 oct", ".9 oct",  ".88 oct",  ".86 oct", ".8 oct",
    ".78 oct",  "3/4 oct", ".7 oct",   "2/3 oct", ".62 oct", ".55 oct", ".45 oct",  ".38 oct", "1/3 oct",
    ".28 oct",  "1/4 oct", ".2 oct",   "1/6 oct", ".15 oct", "1/9 oct",
};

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
    static const std::array<const char*, kNumberOfKinds> texts = [] {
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
        for (std::size_t i = 0; i < std::size(first); ++i)
            t[i] = first[i];
        static const char* matrix[] = {
            "SpkrMtrx Ch1 Dly", "SpkrMtrx Ch2 Dly", "SpkrMtrx Ch3 Dly", "SpkrMtrx Ch4 Dly",
            "SpkrMtrx Ch5 Dly", "SpkrMtrx Ch6 Dly", "SpkrMtrx Ch7 Dly", "SpkrMtrx Ch8 Dly",
            "SpkrMtrx Ch1 Mut", "SpkrMtrx Ch2 Mut", "SpkrMtrx Ch3 Mut", "SpkrMtrx Ch4 Mut",
            "SpkrMtrx Ch5 Mut", "SpkrMtrx Ch6 Mut", "SpkrMtrx Ch7 Mut", "SpkrMtrx Ch8 Mut",
        };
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
constexpr ULONG kFirstComposedKind = 55;
static_assert(std::size(kComposedLabels) == 88 - kFirstComposedKind + 1);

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

sLists* gLists = nullptr; // GUI thread only

} // namespace

QString cFXGUIIdentity::GetParameterTypeName(ULONG type)
{
    const sIFXDSPParameterType record = cFXProgramDefine::GetParameterType(type);
    char name[sizeof record.mName + 1] {};
    std::memcpy(name, record.mName, sizeof record.mName);
    return QString::fromLatin1(name);
}

QString cFXGUIIdentity::GetProgramName(ULONG program)
{
    const char* name = cFXProgramDefine::GetProgramName(program);
    return QString::fromLatin1(name, static_cast<qsizetype>(strnlen(name, 19)));
}

QString cFXGUIIdentity::GetParameterName(ULONG type, ULONG kind)
{
    if (kind == 0)
        return GetParameterTypeName(type);
    if (kind >= kFirstComposedKind && kind <= 88)
        return QString::fromLatin1(kComposedLabels[kind - kFirstComposedKind]) + GetParameterTypeName(type);
    if (kind < static_cast<ULONG>(kNumberOfKinds))
        return QString::fromLatin1(KindTexts()[kind]);
    return QStringLiteral("Unhandled SubParam");
}

QString cFXGUIIdentity::GetMBCSlopeName(eMBCompSlopeMode mode)
{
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
    if (type >= kNumberOfAttackReleaseTypes) {
        VX_REPORT_ERROR("Unhandled attack/release type: %d", int(type));
        return AttackReleaseType(kNumberOfAttackReleaseTypes);
    }
    return AttackReleaseType(type);
}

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
    if (gLists)
        return;
    auto* lists = new sLists;
    for (int i = 0; i < kNumberOfWidths; ++i) {
        lists->mWidthValues[i] = static_cast<UWORD>(i);
        lists->mBellTexts[i] = QString::fromLatin1(kWidthTexts[i]);
        lists->mShelfTexts[i] = i == 0 ? QStringLiteral("Shelf") : QString::fromLatin1(kWidthTexts[i]);
    }
    for (int i = 0; i < kNumberOfRatios; ++i) {
        lists->mRatioValues[i] = static_cast<UWORD>(i);
        lists->mRatioTexts[i] = QString::fromLatin1(kRatioTexts[i]);
    }
    lists->mBell = { lists->mWidthValues, lists->mBellTexts, kNumberOfWidths };
    lists->mShelf = { lists->mWidthValues, lists->mShelfTexts, kNumberOfWidths };
    lists->mRatios = { lists->mRatioValues, lists->mRatioTexts, kNumberOfRatios };
    gLists = lists;
}

void cFXGUIIdentity::DestroyLookupTables()
{
    delete gLists;
    gLists = nullptr;
}
