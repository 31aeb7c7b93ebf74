// The factory libraries and the factory show that the build makes beside the editor program, in
// the running program (its application folder set to the program's): every effect program a user
// can load has a factory library in the list of its category on the FX page, and recalling it into
// a rack slot loads that program into the slot's FX manager with the defaults its definition gives;
// where it gives none, the value of the slot's type that leaves the sound unchanged or is the most
// open (worked out here from the program's lookups), else a neutral value, each named in the factory
// maker's table; the gate, compressor, parametric EQ,
// graphic EQ, input and mix libraries and the show of the default configuration are there too.
// The help manual is printed beside the program too.
// Each recalled program's panel is shown, front and back (pictured on a real X display as
// tour/factory-fx-<program>-front.png and -back.png), and the run logs no error.
#include "console/libraries/library.h"
#include "console/libraries/librarymanager.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/factoryfxrecall.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "fxpanels/page/fxform.h"
#include "fxpanels/page/fxlibraryform.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/panels/fxcontrolunitbackpanelbase.h"
#include "fxpanels/panels/fxunitbutton.h"
#include "model/fx/fxmanagernetobject.h"
#include "model/fx/fxprogramdefine.h"
#include "model/fx/fxtaputility.h"
#include "model/fx/fxvaluelookups.h"
#include "net/core/convert.h"
#include "net/core/registryrouter.h"
#include "net/records/fxunittype.h"
#include "net/records/librarytypes.h"
#include "net/services/datafolders.h"
#include "support/testregistry.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/fx/fximages.h"
#include "ui/lists/librarylistwidgetpainter.h"
#include "ui/lists/listboxwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui_touchscreensimformwindow.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

namespace tst_editorfactorylibraries {

using editorruntest::FindIn;
using factoryfxtest::LoadedProgram;

class tst_EditorFactoryLibraries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void factoryEntriesHoldTheirProgramsDefaults_data();
    void factoryEntriesHoldTheirProgramsDefaults();
    void factoryLibrariesReachTheModel();
    void helpManualIsThere();

private:
    void Check();
    void CheckProcessingLibraries(cLibraryManager* libraries);
    void RecallEveryProgram(cLibraryManager* libraries);
    void CheckDefaults(int unit, ULONG program);

    QTemporaryDir mHome;
    cTouchScreenSimFormWindow* mWindow = nullptr;
    // The factory effect entries as the library file holds them, by program, and the source the
    // factory maker's table gives each slot of each program.
    std::map<ULONG, tLibraryRow> mFactoryEntries;
    std::map<std::pair<ULONG, UWORD>, QString> mTableSources;
};

void tst_EditorFactoryLibraries::initTestCase()
{
    QVERIFY(editorruntest::UsePrivateHome(mHome));
    editorruntest::PrepareEditorRun();
    // The folder of the built program, where the build wrote the factory data.
    SetApplicationFolder(QStringLiteral(VX_EDITOR_PROGRAM_FOLDER));
    QVERIFY2(QFileInfo(GetFactoryLibraryFile()).size() > 0, qPrintable(GetFactoryLibraryFile()));

    QFile file(GetFactoryLibraryFile());
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Latin1);
    while (!stream.atEnd()) {
        if (stream.readLine() != LIBRARY_SECTION_MARKER)
            continue;
        sLibrary library(QString(), LIBRARY_LOCATION_FACTORY, QString());
        QVERIFY(library.Deserialise(stream));
        if (library.mKey.mType != LIBRARY_TYPE_FX)
            continue;
        QCOMPARE(library.mDataList.size(), qsizetype(1));
        const tLibraryRow& row = library.mDataList.first();
        QVERIFY(row.size() >= cFXManagerNetObject::kStatusLengthV2);
        const ULONG program = ULONG(row[1]) << 8 | row[2];
        QVERIFY2(mFactoryEntries.emplace(program, row).second, qPrintable(library.mKey.mName));
    }

    // "program,name,slot,parameter,value,source" after a comment line.
    QFile table(QFileInfo(GetFactoryLibraryFile()).path() + QStringLiteral("/FX Defaults.csv"));
    QVERIFY2(table.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(table.fileName()));
    const QStringList lines = QString::fromLatin1(table.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 2);
    QCOMPARE(lines[1], QStringLiteral("program,name,slot,parameter,value,source"));
    for (const QString& line : lines.mid(2)) {
        const QStringList fields = line.split(QLatin1Char(','));
        QVERIFY2(fields.size() >= 6, qPrintable(line));
        mTableSources[{ ULONG(fields[0].toUInt()), UWORD(fields[2].toUShort()) }] = fields.last();
    }
}

void tst_EditorFactoryLibraries::cleanupTestCase()
{
    SetApplicationFolder(QString());
}

void tst_EditorFactoryLibraries::CheckProcessingLibraries(cLibraryManager* libraries)
{
    for (const QString& type : { LIBRARY_TYPE_GATE, LIBRARY_TYPE_COMP, LIBRARY_TYPE_PEQ, LIBRARY_TYPE_GEQ,
                                 LIBRARY_TYPE_INPUT, LIBRARY_TYPE_MIX }) {
        QList<sLibraryKey> keys;
        libraries->GetLibraryKeysOfType(&keys, LIBRARY_LOCATION_FACTORY, type);
        QVERIFY2(!keys.isEmpty(), qPrintable(type));
        for (const sLibraryKey& key : keys) {
            const tLibraryRows rows = libraries->GetCopyOfLibraryDataList(key);
            QVERIFY2(!rows.isEmpty(), qPrintable(key.mName + QLatin1Char('/') + type));
            for (const auto& row : rows)
                QVERIFY2(!row.isEmpty(), qPrintable(key.mName + QLatin1Char('/') + type));
        }
    }
    QDir shows(GetFactoryShowsFolder());
    QVERIFY2(!shows.entryList({ QStringLiteral("*.tar.bz2") }, QDir::Files).isEmpty(), qPrintable(shows.path()));
}

void tst_EditorFactoryLibraries::RecallEveryProgram(cLibraryManager* libraries)
{
    QTest::mouseClick(mWindow->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_FX], Qt::LeftButton);
    cFXForm* form = nullptr;
    QTRY_VERIFY((form = FindIn<cFXForm>(mWindow)) != nullptr && form->isVisible());
    constexpr int kUnit = 4;
    QTest::mouseClick(form->GetUnitButton(kUnit), Qt::LeftButton);
    QTRY_COMPARE(int(form->GetSelectedFXUnit()), kUnit);
    QVERIFY(editorruntest::SaveShot(mWindow, QStringLiteral("tour/factory-fx-empty-rack.png")));

    int recalled = 0;
    for (const ULONG program : factoryfxtest::OfferedPrograms()) {
        const QByteArray what = factoryfxtest::Describe(program);
        factoryfxtest::RecallFromFactory(form, libraries, program);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(LoadedProgram(kUnit), program, 10000);
        ++recalled;
        CheckDefaults(kUnit, program);
        if (QTest::currentTestFailed())
            return;
        // The program's panel, front and back, as the page shows them.
        QTRY_VERIFY2(form->GetShownPanel() == form->GetFrontPanel(kUnit) && form->GetShownPanel()->isVisible(),
                     what.constData());
        const QString picture = QStringLiteral("tour/factory-fx-%1").arg(program, 2, 10, QLatin1Char('0'));
        QVERIFY(editorruntest::SaveShot(mWindow, picture + QStringLiteral("-front.png")));
        QTest::mouseClick(form->GetBackPanelButton(), Qt::LeftButton);
        QTRY_VERIFY2(form->IsShowingBackPanel() && form->GetShownPanel() == form->GetBackPanel(kUnit)
                         && form->GetShownPanel()->isVisible(),
                     what.constData());
        QVERIFY(editorruntest::SaveShot(mWindow, picture + QStringLiteral("-back.png")));
        QTest::mouseClick(form->GetFrontPanelButton(), Qt::LeftButton);
        QTRY_VERIFY2(!form->IsShowingBackPanel(), what.constData());
    }
    QVERIFY(recalled > 20);
}

// The value the program's definition gives a slot: the fixed value of a slot it holds fixed, else the
// value its slot row carries when that is one of the type's values; none otherwise.
std::optional<UWORD> DefinitionDefault(ULONG program, UWORD slot)
{
    const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, slot);
    if (parameter.IsFixed())
        return UWORD(parameter.mFixedValue);
    const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
    if (parameter.mFixedValue != 0 && type.mMinimum <= parameter.mFixedValue && parameter.mFixedValue <= type.mMaximum)
        return UWORD(parameter.mFixedValue);
    return std::nullopt;
}

// What a slot the definition gives no value holds, by its parameter type. The types are named as
// the definitions' type table names them, so a wrong number shows.
enum class eNoneGiven
{
    FLAT,        // a gain, trim, ratio or cut/boost: the one step its lookup reads as no change
    LOW_CUT,     // a high-pass or low damping: the lowest frequency of the type
    HIGH_CUT,    // a low-pass or high damping: the highest
    CROSSOVER,   // spread with the program's other crossovers, evenly in octaves, over their range
    NO_FEEDBACK, // a regeneration or echo intensity: the step its lookup reads lowest ("Off")
    TAP_NOTE,    // a tempo delay's note in milliseconds mode: the quarter note the FX manager sets
};
struct sNoneGivenKind
{
    ULONG mType;
    const char* mName;
    eNoneGiven mKind;
};
constexpr sNoneGivenKind kNoneGivenKinds[] = {
    { 48, "IP Bell  G", eNoneGiven::FLAT },         { 93, "Reduction", eNoneGiven::FLAT },
    { 112, "Cut/Boost", eNoneGiven::FLAT },         { 119, "Dyn EQ Trim", eNoneGiven::FLAT },
    { 124, "Gain", eNoneGiven::FLAT },              { 125, "Ratio", eNoneGiven::FLAT },
    { 135, "Trim", eNoneGiven::FLAT },              { 136, "Pre Gain", eNoneGiven::FLAT },
    { 139, "Output Gain", eNoneGiven::FLAT },       { 206, "Input Gain", eNoneGiven::FLAT },
    { 210, "Bass", eNoneGiven::FLAT },              { 211, "Treble", eNoneGiven::FLAT },
    { 212, "Echo Volume", eNoneGiven::FLAT },       { 5, "LF Cut", eNoneGiven::LOW_CUT },
    { 60, "GV LF Cut", eNoneGiven::LOW_CUT },       { 185, "DelayInHPF", eNoneGiven::LOW_CUT },
    { 198, "DelayInHPF", eNoneGiven::LOW_CUT },     { 188, "LF DampFreq", eNoneGiven::LOW_CUT },
    { 3, "HF Decay", eNoneGiven::HIGH_CUT },        { 4, "HF Cut", eNoneGiven::HIGH_CUT },
    { 59, "GV HF Cut", eNoneGiven::HIGH_CUT },      { 186, "DelayInLPF", eNoneGiven::HIGH_CUT },
    { 199, "DelayInLPF", eNoneGiven::HIGH_CUT },    { 187, "HF DampFreq", eNoneGiven::HIGH_CUT },
    { 200, "DlyDampFreq", eNoneGiven::HIGH_CUT },   { 126, "Freq 0", eNoneGiven::CROSSOVER },
    { 127, "Freq 1", eNoneGiven::CROSSOVER },       { 128, "Freq 2", eNoneGiven::CROSSOVER },
    { 182, "Delay Regen", eNoneGiven::NO_FEEDBACK }, { 196, "Delay Regen", eNoneGiven::NO_FEEDBACK },
    { 209, "Intensity", eNoneGiven::NO_FEEDBACK },   { 189, "Note V1", eNoneGiven::TAP_NOTE },
    { 203, "Note", eNoneGiven::TAP_NOTE },
};

// The neighbouring crossovers' least ratio the FX manager keeps.
constexpr double kCrossoverRatio = 2.414;

QByteArray TypeName(ULONG type)
{
    const sIFXDSPParameterType row = cFXProgramDefine::GetParameterType(type);
    return QByteArray(row.mName, qsizetype(strnlen(row.mName, sizeof row.mName))).trimmed();
}

// The step values (0x8000 + 16 a step) of the type's range.
QList<UWORD> StepValuesOf(const sIFXDSPParameterType& type)
{
    QList<UWORD> values;
    for (long value = 0x8000 - 16L * ((0x8000 - long(type.mMinimum)) / 16); value <= type.mMaximum; value += 16)
        if (value >= type.mMinimum)
            values << UWORD(value);
    return values;
}

// Whether a stepped value reads as no change: "0.0 dB" or "1.00:1" by its lookup; a trim with no
// step table in half decibels.
bool ReadsUnchanged(const sIFXCCParameter& parameter, UWORD value)
{
    const fxlookup::sStepLookup lookup = fxlookup::FindStepLookup(parameter.mType, parameter.mSubType);
    if (!lookup.IsValid())
        return cFXProgramDefine::GetParameterType(parameter.mType).mFormat == 9
               && cFXProgramDefine::ParameterValueToDB(value) == 0.0f;
    const fxlookup::sStepTexts texts = fxlookup::StepTexts(lookup, value);
    if (texts.mUnits == ":1")
        return texts.mValue == "1.00";
    return texts.mUnits == " dB" && std::strtod(texts.mValue.c_str(), nullptr) == 0.0;
}

// The level a stepped value reads as by its lookup, in dB ("Off" lowest of all).
double ReadLevel(const sIFXCCParameter& parameter, UWORD value)
{
    const fxlookup::sStepTexts texts
        = fxlookup::StepTexts(fxlookup::FindStepLookup(parameter.mType, parameter.mSubType), value);
    return texts.mValue == "Off" ? -HUGE_VAL : std::strtod(texts.mValue.c_str(), nullptr);
}

struct sNoneGiven
{
    UWORD mValue = 0;
    // Codes the value may lie off it (the crossovers, worked out here in hertz).
    int mTolerance = 0;
    QString mSource;
};

// The neutral value of a type in which nothing leaves the sound unchanged: its step zero, else the
// middle of its range.
sNoneGiven NeutralValue(const sIFXDSPParameterType& type)
{
    const bool zero = type.mMinimum <= 0x8000 && 0x8000 <= type.mMaximum;
    return { zero ? UWORD(0x8000) : UWORD((ULONG(type.mMinimum) + type.mMaximum) / 2), 0,
             QStringLiteral("none given (neutral value)") };
}

// The value a factory entry holds in a slot its definition gives none, and the source the factory
// maker's table names for it, worked out from the program's lookups; `held` gives the value the
// entry holds in another slot. The caller checks QTest::currentTestFailed().
void ExpectNoneGiven(ULONG program, const sIFXCCParameter& parameter, const std::function<UWORD(UWORD)>& held,
                     sNoneGiven* expected)
{
    const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
    const QByteArray what = factoryfxtest::Describe(program) + " type " + QByteArray::number(uint(parameter.mType));
    const auto kind = std::find_if(std::begin(kNoneGivenKinds), std::end(kNoneGivenKinds),
                                   [&](const sNoneGivenKind& row) { return row.mType == parameter.mType; });
    if (kind == std::end(kNoneGivenKinds)) {
        *expected = NeutralValue(type);
        return;
    }
    QCOMPARE(TypeName(kind->mType), QByteArray(kind->mName));
    switch (kind->mKind) {
    case eNoneGiven::FLAT: {
        QList<UWORD> flat;
        for (const UWORD value : StepValuesOf(type))
            if (ReadsUnchanged(parameter, value))
                flat << value;
        QVERIFY2(flat.size() == 1, what.constData());
        *expected = { flat.first(), 0, QStringLiteral("none given (flat)") };
        return;
    }
    case eNoneGiven::LOW_CUT:
        *expected = { type.mMinimum, 0, QStringLiteral("none given (open)") };
        return;
    case eNoneGiven::HIGH_CUT:
        *expected = { type.mMaximum, 0, QStringLiteral("none given (open)") };
        return;
    case eNoneGiven::CROSSOVER: {
        QList<ULONG> crossovers;
        for (const ULONG crossover : { ULONG(126), ULONG(127), ULONG(128) })
            if (cFXProgramDefine::HasParameter(program, crossover, 0))
                crossovers << crossover;
        const double low = UWORDToFrequency(cFXProgramDefine::GetParameterType(crossovers.first()).mMinimum);
        const double high = UWORDToFrequency(cFXProgramDefine::GetParameterType(crossovers.last()).mMaximum);
        const double share = double(crossovers.indexOf(parameter.mType) + 1) / double(crossovers.size() + 1);
        *expected = { FrequencyToUWORD(low * std::pow(high / low, share)), 2,
                      QStringLiteral("none given (crossovers spread)") };
        return;
    }
    case eNoneGiven::NO_FEEDBACK: {
        const QList<UWORD> values = StepValuesOf(type);
        QVERIFY2(!values.isEmpty(), what.constData());
        UWORD least = values.first();
        for (const UWORD value : values)
            if (ReadLevel(parameter, value) < ReadLevel(parameter, least))
                least = value;
        *expected = { least, 0, QStringLiteral("none given (no feedback)") };
        return;
    }
    case eNoneGiven::TAP_NOTE: {
        // The note and BPM/ms switch and the delay of tap 1 (bucket brigade: 189, 190, 181/85;
        // tap delay: 203, 204, 194/87).
        const bool bucket = parameter.mType == 189;
        const UWORD mode = held(cFXProgramDefine::GetParameterIndex(program, bucket ? 190 : 204, 0));
        if (fxlookup::StepOf(mode) != 0) {
            *expected = NeutralValue(type);
            return;
        }
        *expected = { UWORD(0x8000 + 16 * FX_TAP_NOTE_QUARTER), 0, QStringLiteral("none given (quarter note)") };
        const UWORD delay = held(cFXProgramDefine::GetParameterIndex(program, bucket ? 181 : 194, bucket ? 85 : 87));
        QVERIFY2(FX_TAP_NOTE_QUARTER <= cFXTapUtility::GetMaxNoteForTempo(cFXTapUtility::TempoToPeriodMs(delay)),
                 what.constData());
        return;
    }
    }
}

UWORD EntryValue(const tLibraryRow& row, UWORD slot)
{
    const int offset = slot < kFXSlotsPerPage ? 22 + 2 * slot : 72 + 2 * (slot - kFXSlotsPerPage);
    return offset + 1 < row.size() ? UWORD(row[offset] << 8 | row[offset + 1]) : UWORD(0);
}

void tst_EditorFactoryLibraries::factoryEntriesHoldTheirProgramsDefaults_data()
{
    QTest::addColumn<ULONG>("program");
    for (const ULONG program : factoryfxtest::OfferedPrograms())
        QTest::newRow(factoryfxtest::Describe(program).constData()) << program;
}

// Each program's factory entry, read from the library file, holds slot by slot the value its
// definition gives, exactly; where it gives none, a value of the slot's type: the flat or open one
// for the kinds above, worked out from the lookups; the crossovers in the order and at the
// distances the FX manager keeps. The maker's table names the source of every slot's value.
void tst_EditorFactoryLibraries::factoryEntriesHoldTheirProgramsDefaults()
{
    QFETCH(ULONG, program);
    const auto entry = mFactoryEntries.find(program);
    QVERIFY2(entry != mFactoryEntries.end(), "no factory entry");
    const tLibraryRow& row = entry->second;
    if (program != IFX_EMPTY_RACK) {
        bool secondPage = false;
        for (UWORD slot = kFXSlotsPerPage; slot < kFXParameterSlots; ++slot)
            secondPage = secondPage || !cFXProgramDefine::GetParameter(program, slot).IsEmpty();
        QCOMPARE(row.size(), qsizetype(secondPage ? cFXManagerNetObject::kStatusLengthV3 : cFXManagerNetObject::kStatusLengthV2));
    }
    QList<double> crossovers;
    for (UWORD slot = 0; slot < kFXParameterSlots; ++slot) {
        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, slot);
        const auto source = mTableSources.find({ program, slot });
        if (parameter.IsEmpty()) {
            QVERIFY2(source == mTableSources.end(), qPrintable(QString::number(slot)));
            continue;
        }
        const QString where = QStringLiteral("slot %1 (%2)").arg(slot).arg(QString::fromLatin1(TypeName(parameter.mType)));
        QVERIFY2(source != mTableSources.end(), qPrintable(where + QStringLiteral(" not in the table")));
        const UWORD held = EntryValue(row, slot);
        const QString value = QStringLiteral("%1: 0x%2 ").arg(where).arg(held, 4, 16, QLatin1Char('0'));
        if (const std::optional<UWORD> given = DefinitionDefault(program, slot)) {
            QVERIFY2(held == *given, qPrintable(value + QStringLiteral("not the definition's 0x%1").arg(*given, 4, 16, QLatin1Char('0'))));
            QCOMPARE(source->second, QString::fromLatin1(parameter.IsFixed() ? "fixed" : "definition"));
            continue;
        }
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
        QVERIFY2(type.mMinimum <= held && held <= type.mMaximum, qPrintable(value + QStringLiteral("outside its range")));
        sNoneGiven expected;
        ExpectNoneGiven(program, parameter, [&row](UWORD other) { return EntryValue(row, other); }, &expected);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(std::abs(int(held) - int(expected.mValue)) <= expected.mTolerance,
                 qPrintable(value + QStringLiteral("expected 0x%1").arg(expected.mValue, 4, 16, QLatin1Char('0'))));
        QVERIFY2(source->second == expected.mSource, qPrintable(value + source->second));
        if (parameter.mType >= 126 && parameter.mType <= 128)
            crossovers << UWORDToFrequency(held);
    }
    // The crossovers run low to high, each neighbour at least the FX manager's ratio apart.
    for (qsizetype i = 1; i < crossovers.size(); ++i)
        QVERIFY2(crossovers[i] >= kCrossoverRatio * crossovers[i - 1],
                 qPrintable(QStringLiteral("%1 Hz after %2 Hz").arg(crossovers[i]).arg(crossovers[i - 1])));
}

// A recalled factory entry holds, slot by slot, the value the program's definition gives (a slot the
// definition gives no value holds the flat, open or neutral value of its type, as above). Spot checks from the definitions' tables keep the rule itself honest: the
// two-tap delay's input filters, the flanger's speed, the chorus's pan depth and the phaser's offset.
void tst_EditorFactoryLibraries::CheckDefaults(int unit, ULONG program)
{
    cRegistryLocker locker;
    auto* manager = dynamic_cast<cFXManagerNetObject*>(
        GetRegistryRouter()->FindObject(factoryfxtest::FXManagerName(unit).constData()));
    QVERIFY(manager);
    const QByteArray what = factoryfxtest::Describe(program);
    for (UWORD slot = 0; slot < kFXParameterSlots; ++slot) {
        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, slot);
        if (parameter.IsEmpty())
            continue;
        const std::optional<UWORD> given = DefinitionDefault(program, slot);
        const UWORD held = manager->GetStoredValue(UBYTE(slot));
        const QString where = QStringLiteral("%1 slot %2: 0x%3").arg(QString::fromLatin1(what)).arg(slot).arg(held, 4, 16, QLatin1Char('0'));
        if (given) {
            QVERIFY2(held == *given, qPrintable(where + QStringLiteral(", the definition's 0x%1").arg(*given, 4, 16, QLatin1Char('0'))));
        } else {
            // None given: the flat, open or neutral value of the type, as the manager keeps it.
            const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
            QVERIFY2(type.mMinimum <= held && held <= type.mMaximum, qPrintable(where + QStringLiteral(" outside its range")));
            sNoneGiven expected;
            ExpectNoneGiven(
                program, parameter, [manager](UWORD other) { return manager->GetStoredValue(UBYTE(other)); }, &expected);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(std::abs(int(held) - int(expected.mValue)) <= expected.mTolerance,
                     qPrintable(where + QStringLiteral(", expected 0x%1").arg(expected.mValue, 4, 16, QLatin1Char('0'))));
        }
    }
    static const std::map<std::pair<ULONG, UWORD>, UWORD> kFromTheTables = {
        { { IFX_TWO_TAP_DELAY, 0 }, 0x29CB }, { { IFX_TWO_TAP_DELAY, 1 }, 0xDD2E },
        { { IFX_FLANGER, 2 }, 0x8040 },       { { IFX_CHORUS, 9 }, 0x8100 },
        { { IFX_PHASER, 15 }, 0x9000 },       { { IFX_CHORUS, 10 }, 0x8010 },
    };
    for (const auto& [where, value] : kFromTheTables)
        if (where.first == program)
            QCOMPARE(manager->GetStoredValue(UBYTE(where.second)), value);
}

void tst_EditorFactoryLibraries::Check()
{
    QTRY_VERIFY_WITH_TIMEOUT(GetSeamTouchScreenWindow() != nullptr, 20000);
    mWindow = GetSeamTouchScreenWindow();
    mWindow->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow));
    cLibraryManager* libraries = cKivUIManagerHolder::Instance()->GetLibraryManager();
    QVERIFY(libraries);
    CheckProcessingLibraries(libraries);
    if (QTest::currentTestFailed())
        return;
    RecallEveryProgram(libraries);
}

void tst_EditorFactoryLibraries::factoryLibrariesReachTheModel()
{
    QVERIFY(editorruntest::RunEditorWith([this](cEditorProgram&) { Check(); }));
    // Loading any factory effect and showing its panels is no fault.
    const QStringList errors = editorruntest::EventLogErrors();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// Help > Manual opens the manual the build printed beside the program: a PDF with at least a page
// for each page of the help set's map.
void tst_EditorFactoryLibraries::helpManualIsThere()
{
    QFile manual(GetHelpManualFile());
    QVERIFY2(manual.open(QIODevice::ReadOnly), qPrintable(manual.fileName()));
    const QByteArray pdf = manual.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QFile map(GetHelpFolder() + QStringLiteral("map.xml"));
    QVERIFY(map.open(QIODevice::ReadOnly));
    const qsizetype helpPages = map.readAll().count("<mapID ");
    QVERIFY(helpPages > 0);
    QVERIFY2(pdf.count("/Type /Page\n") >= helpPages, qPrintable(QString::number(pdf.count("/Type /Page\n"))));
}

VX_TEST_CLASS(tst_EditorFactoryLibraries)
} // namespace tst_editorfactorylibraries
#include "tst_editorfactorylibraries.moc"
