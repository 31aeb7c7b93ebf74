#include "editor/factory/factorydatamaker.h"

#include "console/fxunits/fxunit.h"
#include "console/libraries/librarymanager.h"
#include "console/routing/discoveredunit.h"
#include "console/show/show.h"
#include "console/show/showmanager.h"
#include "editor/app/kivapplication.h"
#include "model/audio/audiocoredm.h"
#include "model/channels/inputchannel.h"
#include "model/channels/mixchannel.h"
#include "model/engine/torvbox.h"
#include "model/fx/fxmanagername.h"
#include "model/fx/fxmanagernetobject.h"
#include "model/fx/fxprogramdefine.h"
#include "model/fx/fxtaputility.h"
#include "model/fx/fxvaluelookups.h"
#include "model/processing/compressordriver.h"
#include "model/processing/delaydriver.h"
#include "model/processing/digitalattenuatordriver.h"
#include "model/processing/gatedriver.h"
#include "model/processing/graphiceqdriver.h"
#include "model/processing/highpassfilterdriver.h"
#include "model/processing/parametriceqdriver.h"
#include "model/processing/processingblock.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/core/vxnetmessage.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "ui/fx/fximages.h"
#include "ui/fx/fxguiidentity.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>

namespace {

constexpr int kStepMs = 20;
// The status layout of the FX manager (see fxmanagernetobject.h).
constexpr UWORD kStatusNameOffset = 3;
constexpr UWORD kStatusFirstPageOffset = 22;
constexpr UWORD kStatusMixOffset = 70;
constexpr UWORD kStatusSecondPageOffset = 72;

QString BlockName(const cProcessingDriver* driver)
{
    const cProcessingBlock* block = driver ? driver->GetBlock() : nullptr;
    return block ? QString::fromLatin1(block->GetObjectName()) : QString();
}

constexpr UWORD kStepZero = 0x8000;

QString FXManagerName(int unit)
{
    return QString::fromLatin1(DiscoveredNamePrefix() + sFXManagerName::ObjectName(unit + 1));
}

bool IsListedCategory(const std::string& category)
{
    return category != FX_CATEGORY_EMPTY_RACK
           && std::find(FX_CATEGORY_ORDER.begin(), FX_CATEGORY_ORDER.end(), category) != FX_CATEGORY_ORDER.end();
}

bool HasSecondPage(unsigned long programType)
{
    for (UWORD slot = kFXSlotsPerPage; slot < kFXParameterSlots; ++slot)
        if (!cFXProgramDefine::GetParameter(programType, slot).IsEmpty())
            return true;
    return false;
}

// How a slot the definition gives no value is filled, by its parameter type (the numbers of the
// program definitions' parameter-type table).
enum class eNoDefaultKind
{
    NEUTRAL,   // nothing of the type leaves the sound unchanged: its step zero or the middle
    FLAT,      // a gain, trim, ratio or cut/boost: the step its lookup reads as no change
    LOW_CUT,   // a high-pass or low damping: its lowest frequency (the reverbs' LF cut is off there)
    HIGH_CUT,  // a low-pass or high damping: its highest frequency
    CROSSOVER, // a multiband crossover: spread with the program's others over the range
    FEEDBACK,  // a regeneration or echo intensity: the lowest level of its table
    TAP_NOTE,  // a tempo delay's note: as the FX manager's rules hold it
};

eNoDefaultKind NoDefaultKind(ULONG parameterType)
{
    switch (parameterType) {
    case 48:  // the sub-harmonic's input bell gain
    case 93:  // the de-esser's reduction
    case 112: // the dynamic equaliser's cut/boost
    case 119: // the dynamic equaliser's trim
    case 124: // the multiband compressors' band gain, ratio and output trim
    case 125:
    case 135:
    case 136: // the transient designer's pre gain and output gain
    case 139:
    case 206: // the echo's input gain, bass, treble and echo volume
    case 210:
    case 211:
    case 212:
        return eNoDefaultKind::FLAT;
    case IFX_PARAM_LF_CUT:
    case IFX_PARAM_GV_LF_CUT:
    case 185: // the bucket brigade's and the tap delay's input high-pass
    case 198:
    case 188: // the bucket brigade's LF damping
        return eNoDefaultKind::LOW_CUT;
    case IFX_PARAM_HF_DECAY: // the reverbs' high shelf
    case IFX_PARAM_HF_CUT:
    case IFX_PARAM_GV_HF_CUT:
    case 186: // the bucket brigade's and the tap delay's input low-pass
    case 199:
    case 187: // their HF damping
    case 200:
        return eNoDefaultKind::HIGH_CUT;
    case IFX_PARAM_XOVER_FREQ_0:
    case IFX_PARAM_XOVER_FREQ_1:
    case IFX_PARAM_XOVER_FREQ_2:
        return eNoDefaultKind::CROSSOVER;
    case 182: // the bucket brigade's and the tap delay's regeneration
    case 196:
    case 209: // the echo's intensity
        return eNoDefaultKind::FEEDBACK;
    case IFX_PARAM_NOTE_V1:
    case IFX_PARAM_NOTE:
        return eNoDefaultKind::TAP_NOTE;
    default:
        return eNoDefaultKind::NEUTRAL;
    }
}

// The step values of a type's range, lowest first.
QList<UWORD> StepValues(const sIFXDSPParameterType& type)
{
    QList<UWORD> values;
    for (int step = fxlookup::StepOf(type.mMinimum) - 1; step <= fxlookup::StepOf(type.mMaximum) + 1; ++step) {
        const long value = long(kStepZero) + 16L * step;
        if (value >= type.mMinimum && value <= type.mMaximum)
            values << UWORD(value);
    }
    return values;
}

// The entry a step value's lookup gives (the handler reads a step below its lowest as the lowest).
double LookupEntry(const fxlookup::sStepLookup& lookup, UWORD value)
{
    return lookup.mEntry(std::max(fxlookup::StepOf(value), lookup.mLowestStep));
}

bool LeavesUnchanged(const fxlookup::sStepLookup& lookup, UWORD value)
{
    const double entry = LookupEntry(lookup, value);
    switch (lookup.mUnit) {
    case fxlookup::eStepUnit::GAIN_DB:
    case fxlookup::eStepUnit::WHOLE_DB:
        return entry == 0.0;
    case fxlookup::eStepUnit::GAIN_FACTOR:
    case fxlookup::eStepUnit::COMPRESSION:
        return entry == 1.0;
    case fxlookup::eStepUnit::RATIO:
        return std::fabs(entry) == 1.0;
    case fxlookup::eStepUnit::HERTZ:
    case fxlookup::eStepUnit::SAMPLES_AS_MS:
        break;
    }
    return false;
}

// The step of the range that leaves the sound unchanged, read through the parameter's lookup (a
// trim without a step table through the definitions' half-decibel steps); none where the range
// holds no such step.
std::optional<UWORD> FlatValue(const sIFXCCParameter& parameter, const sIFXDSPParameterType& type)
{
    const fxlookup::sStepLookup lookup = fxlookup::FindStepLookup(parameter.mType, parameter.mSubType);
    for (const UWORD value : StepValues(type)) {
        if (lookup.IsValid() ? LeavesUnchanged(lookup, value)
                             : type.mFormat == 9 && cFXProgramDefine::ParameterValueToDB(value) == 0.0f)
            return value;
    }
    return std::nullopt;
}

// The step of the range whose level the lookup gives lowest (a regeneration's "Off").
std::optional<UWORD> LeastLevelValue(const sIFXCCParameter& parameter, const sIFXDSPParameterType& type)
{
    const fxlookup::sStepLookup lookup = fxlookup::FindStepLookup(parameter.mType, parameter.mSubType);
    if (!lookup.IsValid() || lookup.mUnit != fxlookup::eStepUnit::GAIN_DB)
        return std::nullopt;
    std::optional<UWORD> least;
    for (const UWORD value : StepValues(type))
        if (!least || LookupEntry(lookup, value) < LookupEntry(lookup, *least))
            least = value;
    return least;
}

// A crossover among the program's crossovers (low, middle, high, those it has), spread evenly in
// frequency code (so in octaves) between the lowest crossover's minimum and the highest's maximum:
// in their order and far enough apart for the FX manager's rules between them.
std::optional<UWORD> SpreadCrossover(unsigned long programType, ULONG parameterType)
{
    QList<ULONG> crossovers;
    for (const ULONG type : { IFX_PARAM_XOVER_FREQ_0, IFX_PARAM_XOVER_FREQ_1, IFX_PARAM_XOVER_FREQ_2 })
        if (cFXProgramDefine::HasParameter(programType, type, IFX_SUB_NONE))
            crossovers << type;
    const qsizetype index = crossovers.indexOf(parameterType);
    if (index < 0)
        return std::nullopt;
    const ULONG low = cFXProgramDefine::GetParameterType(crossovers.first()).mMinimum;
    const ULONG high = cFXProgramDefine::GetParameterType(crossovers.last()).mMaximum;
    if (high <= low)
        return std::nullopt;
    return UWORD(low + (high - low) * ULONG(index + 1) / ULONG(crossovers.size() + 1));
}

// A note of the bucket brigade or the tap delay while the program's own value of its BPM/ms
// switch is milliseconds: the FX manager sets both notes to the quarter note when the switch goes to
// milliseconds, and keeps a note no longer than tap 1's delay allows.
std::optional<UWORD> TapNoteValue(unsigned long programType)
{
    const bool bucket = programType == IFX_BUCKET_BRIGADE;
    const ULONG modeType = bucket ? IFX_PARAM_BPM_MS_MODE_V1 : IFX_PARAM_BPM_MS_MODE;
    const ULONG delayType = bucket ? IFX_PARAM_DELAY_V1 : IFX_PARAM_DELAY;
    const ULONG tap1 = bucket ? IFX_SUB_BB_TAP_1 : IFX_SUB_DELAY_TAP_1;
    if (!cFXProgramDefine::HasParameter(programType, modeType, IFX_SUB_NONE)
        || !cFXProgramDefine::HasParameter(programType, delayType, tap1))
        return std::nullopt;
    const UWORD mode = cFactoryDataMaker::DefaultSlotValue(
        programType, cFXProgramDefine::GetParameterIndex(programType, modeType, IFX_SUB_NONE));
    if (fxlookup::StepOf(mode) != 0)
        return std::nullopt;
    const UWORD delay
        = cFactoryDataMaker::DefaultSlotValue(programType, cFXProgramDefine::GetParameterIndex(programType, delayType, tap1));
    const int longest = cFXTapUtility::GetMaxNoteForTempo(cFXTapUtility::TempoToPeriodMs(delay));
    return UWORD(kStepZero + 16 * std::min(int(FX_TAP_NOTE_QUARTER), longest));
}

} // namespace

cFactoryDataMaker::cFactoryDataMaker(const QString& outputFolder, QObject* parent)
    : QObject(parent)
    , mOutputFolder(outputFolder)
{
    mTimer.setInterval(kStepMs);
    connect(&mTimer, &QTimer::timeout, this, &cFactoryDataMaker::Step);
}

void cFactoryDataMaker::Start()
{
    mStartMs = QDateTime::currentMSecsSinceEpoch();
    mPhase = WAITING_FOR_WORLD;
    mTimer.start();
}

cFactoryDataMaker::sSlotDefault cFactoryDataMaker::SlotDefault(unsigned long programType, unsigned short slot)
{
    const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(programType, slot);
    if (parameter.IsEmpty())
        return { programType, slot, 0, DEFAULT_EMPTY };
    if (parameter.IsFixed())
        return { programType, slot, static_cast<quint16>(parameter.mFixedValue), DEFAULT_FIXED };
    const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
    // The definition's value of the slot is its default when it is one of the type's values.
    if (parameter.mFixedValue != 0 && type.mMinimum <= parameter.mFixedValue && parameter.mFixedValue <= type.mMaximum)
        return { programType, slot, static_cast<quint16>(parameter.mFixedValue), DEFAULT_DEFINITION };
    // No default given: the value of its type that leaves the sound unchanged or is the most open,
    // read from the program's lookups, each marked in the table by the rule that gave it.
    std::optional<UWORD> value;
    eDefaultSource source = DEFAULT_NONE;
    switch (NoDefaultKind(parameter.mType)) {
    case eNoDefaultKind::FLAT:
        value = FlatValue(parameter, type);
        source = DEFAULT_NONE_FLAT;
        break;
    case eNoDefaultKind::LOW_CUT:
        value = type.mMinimum;
        source = DEFAULT_NONE_OPEN;
        break;
    case eNoDefaultKind::HIGH_CUT:
        value = type.mMaximum;
        source = DEFAULT_NONE_OPEN;
        break;
    case eNoDefaultKind::CROSSOVER:
        value = SpreadCrossover(programType, parameter.mType);
        source = DEFAULT_NONE_SPREAD;
        break;
    case eNoDefaultKind::FEEDBACK:
        value = LeastLevelValue(parameter, type);
        source = DEFAULT_NONE_NO_FEEDBACK;
        break;
    case eNoDefaultKind::TAP_NOTE:
        value = TapNoteValue(programType);
        source = DEFAULT_NONE_QUARTER_NOTE;
        break;
    case eNoDefaultKind::NEUTRAL:
        break;
    }
    if (value && type.mMinimum <= *value && *value <= type.mMaximum)
        return { programType, slot, *value, source };
    // Else a neutral value of the type: the step value zero (no offset, 0 dB or off) where the
    // range holds it, else the middle of the range.
    if (type.mMinimum <= kStepZero && kStepZero <= type.mMaximum)
        return { programType, slot, kStepZero, DEFAULT_NONE };
    return { programType, slot, static_cast<quint16>((ULONG(type.mMinimum) + ULONG(type.mMaximum)) / 2), DEFAULT_NONE };
}

quint16 cFactoryDataMaker::DefaultSlotValue(unsigned long programType, unsigned short slot)
{
    return SlotDefault(programType, slot).mValue;
}

QList<cFactoryDataMaker::sSlotDefault> cFactoryDataMaker::DefaultsTable()
{
    QList<sSlotDefault> table;
    for (const unsigned long program : FactoryPrograms())
        for (UWORD slot = 0; slot < kFXParameterSlots; ++slot)
            if (const sSlotDefault row = SlotDefault(program, slot); row.mSource != DEFAULT_EMPTY)
                table << row;
    return table;
}

QList<unsigned long> cFactoryDataMaker::FactoryPrograms()
{
    QList<unsigned long> programs { IFX_EMPTY_RACK };
    for (ULONG program = 0; program < kNumberOfFXProgramTypes; ++program) {
        const sFXUnitType type = cFXProgramDefine::GetFXUnitType(program);
        bool hasLogo = false;
        cFXImages::GetLogoStem(type.mFXUnitType, &hasLogo);
        if (IsListedCategory(type.mCategory) && hasLogo)
            programs << program;
    }
    return programs;
}

void cFactoryDataMaker::Fail(const QString& message)
{
    if (mPhase == DONE)
        return;
    mPhase = DONE;
    mTimer.stop();
    mError = message;
    emit Finished(false);
}

bool cFactoryDataMaker::IsWorldReady() const
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    const cKivApplication* application = cKivApplication::ExistingInstance();
    if (!holder || !holder->GetShowManager() || !holder->GetLibraryManager() || !application
        || !application->GetTorvBox() || !application->GetTorvBox()->GetAudioCoreDM())
        return false;
    return !GetSystemBuilder() || !GetSystemBuilder()->IsBusy();
}

void cFactoryDataMaker::Step()
{
    if (QDateTime::currentMSecsSinceEpoch() - mStartMs > kTimeLimitMs) {
        Fail(QStringLiteral("timed out (%1)").arg(mPhase == WAITING_FOR_WORLD ? QStringLiteral("building the model")
                                                  : mPhase == SAVING_SHOW     ? QStringLiteral("saving the show")
                                                                              : QStringLiteral("storing libraries")));
        return;
    }
    switch (mPhase) {
    case WAITING_FOR_WORLD:
        if (IsWorldReady())
            SaveShow();
        break;
    case SAVING_SHOW:
        if (mShowFailed) {
            Fail(QStringLiteral("the show manager could not save the show"));
        } else if (mShowSaved) {
            if (PlanLibraries()) {
                mPhase = STORING_LIBRARIES;
                StartNextLibrary();
            }
        }
        break;
    case STORING_LIBRARIES: {
        cLibraryManager* libraries = cKivUIManagerHolder::Instance()->GetLibraryManager();
        if (libraries->GetState() != cLibraryManager::STATE_IDLE || libraries->GetNumberOfQueuedCommands() != 0)
            break;
        if (mNextJob < mJobs.size()) {
            StartNextLibrary();
            break;
        }
        mPhase = DONE;
        mTimer.stop();
        if (CheckLibraries() && CopyResults())
            emit Finished(true);
        else
            emit Finished(false);
        break;
    }
    case DONE:
        break;
    }
}

void cFactoryDataMaker::SaveShow()
{
    cShowManager* shows = cKivUIManagerHolder::Instance()->GetShowManager();
    connect(shows, &cShowManager::ShowArchived, this, [this] { mShowSaved = true; });
    connect(shows, &cShowManager::ShowArchiveFailed, this, [this] { mShowFailed = true; });
    mPhase = SAVING_SHOW;
    if (!shows->ArchiveShow(QString::fromLatin1(kShowName), SHOW_LOCATION_UNIT))
        Fail(QStringLiteral("the show manager refused to save the show"));
}

bool cFactoryDataMaker::PlanLibraries()
{
    cAudioCoreDM* core = cKivApplication::Instance()->GetTorvBox()->GetAudioCoreDM();
    const cInputChannel* input = core->GetInputChannel(0);
    const cMixChannel* mix = core->GetMixChannel(0);
    if (!input || !mix) {
        Fail(QStringLiteral("the model has no first input or mix channel"));
        return false;
    }
    const QString name = QString::fromLatin1(kDefaultLibraryName);
    const auto add = [this](const sLibraryKey& key, const QStringList& objects, long program) {
        mJobs << sLibraryJob { key, objects, program };
    };
    // The rows in the order the pages store them.
    add(sLibraryKey(name, LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_GATE),
        { BlockName(input->GetGate()), BlockName(input->GetGateSideChainFilter()) }, -1);
    add(sLibraryKey(name, LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_COMP),
        { BlockName(input->GetCompressor()), BlockName(input->GetCompressorSideChainFilter()) }, -1);
    add(sLibraryKey(name, LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_PEQ), { BlockName(input->GetParametricEQ()) }, -1);
    add(sLibraryKey(name, LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_GEQ), { BlockName(mix->GetGraphicEQ()) }, -1);
    add(sLibraryKey(name, LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_INPUT),
        { BlockName(input->GetDigitalAttenuator()), BlockName(input->GetHighPassFilter()), BlockName(input->GetGate()),
          BlockName(input->GetGateSideChainFilter()), BlockName(input->GetParametricEQ()),
          BlockName(input->GetCompressor()), BlockName(input->GetCompressorSideChainFilter()),
          BlockName(input->GetDelay()) },
        -1);
    add(sLibraryKey(name, LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_MIX),
        { BlockName(mix->GetDigitalAttenuator()), BlockName(mix->GetParametricEQ()), BlockName(mix->GetCompressor()),
          BlockName(mix->GetCompressorSideChainFilter()), BlockName(mix->GetGraphicEQ()), BlockName(mix->GetDelay()) },
        -1);
    QStringList used;
    for (const unsigned long program : FactoryPrograms()) {
        QString programName = QString::fromLatin1(cFXProgramDefine::GetProgramName(program));
        // Two programs share a name ("Chorus"): the second is called after its effect type.
        if (used.contains(programName))
            programName = QString::fromStdString(cFXProgramDefine::GetFXUnitType(program).mName);
        used << programName;
        add(sLibraryKey(programName, LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_FX), { FXManagerName(0) }, long(program));
    }
    for (const sLibraryJob& job : std::as_const(mJobs)) {
        if (job.mObjects.contains(QString())) {
            Fail(QStringLiteral("the model has no object for a row of the %1 library").arg(job.mKey.mType));
            return false;
        }
        if (job.mKey.mName.size() > cLibraryManager::kNameFieldLength - 1) {
            Fail(QStringLiteral("library name too long: %1").arg(job.mKey.mName));
            return false;
        }
    }
    return true;
}

bool cFactoryDataMaker::SendProgram(unsigned long programType, const QString& name)
{
    UWORD handle = kNoHandle;
    {
        cRegistryLocker locker;
        if (cNetObject* manager = GetRegistryRouter()->FindObject(FXManagerName(0).toLatin1().constData()))
            handle = manager->GetHandle();
    }
    if (handle == kNoHandle)
        return false;
    // A status as a recall sends it: version, program, name, the values of the first page, the
    // mix and (version 3) the values of the second page.
    const bool secondPage = HasSecondPage(programType);
    const UWORD length = secondPage ? cFXManagerNetObject::kStatusLengthV3 : cFXManagerNetObject::kStatusLengthV2;
    cVXNetMessage message(length);
    message.SetConnectionId(kLocalConnection);
    message.SetDestination(handle);
    message.SetSource(0);
    message.SetMethod(cFXManagerNetObject::kStatusParameter);
    message.SetUBYTE(secondPage ? 3 : 2, 0);
    message.SetUWORD(static_cast<UWORD>(programType), 1);
    const QByteArray latin1 = name.toLatin1().left(cFXManagerNetObject::kNameLength);
    for (UWORD i = 0; i < cFXManagerNetObject::kNameFieldLength; ++i)
        message.SetUBYTE(i < latin1.size() ? UBYTE(latin1[i]) : UBYTE(0), UWORD(kStatusNameOffset + i));
    for (UWORD slot = 0; slot < kFXSlotsPerPage; ++slot)
        message.SetUWORD(DefaultSlotValue(programType, slot), UWORD(kStatusFirstPageOffset + 2 * slot));
    message.SetUWORD(cFXManagerNetObject::kDefaultMix, kStatusMixOffset);
    if (secondPage)
        for (UWORD slot = kFXSlotsPerPage; slot < kFXParameterSlots; ++slot)
            message.SetUWORD(DefaultSlotValue(programType, slot),
                             UWORD(kStatusSecondPageOffset + 2 * (slot - kFXSlotsPerPage)));
    GetRegistryRouter()->PostNetMessage(message);
    // The values again one by one, as a panel sets them: a status is taken as it comes, a single
    // value is kept within the rules between the program's parameters (the crossovers' distances,
    // the gated reverb's total time), so the library stores values the manager keeps as they are.
    for (UWORD slot = 0; slot < kFXParameterSlots; ++slot) {
        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(programType, slot);
        if (parameter.IsEmpty() || parameter.IsFixed())
            continue;
        cVXNetMessage value(2);
        value.SetConnectionId(kLocalConnection);
        value.SetDestination(handle);
        value.SetSource(0);
        value.SetMethod(static_cast<UWORD>(cFXManagerNetObject::kFirstValueParameter + slot));
        value.SetUWORD(DefaultSlotValue(programType, slot), 0);
        GetRegistryRouter()->PostNetMessage(value);
    }
    return true;
}

void cFactoryDataMaker::StartNextLibrary()
{
    const sLibraryJob& job = mJobs[mNextJob++];
    // The program goes to the FX manager before the store asks it for its state: both travel
    // through the one message queue, in this order.
    if (job.mProgram >= 0 && !SendProgram(static_cast<unsigned long>(job.mProgram), job.mKey.mName)) {
        Fail(QStringLiteral("no FX manager for the effect libraries"));
        return;
    }
    cKivUIManagerHolder::Instance()->GetLibraryManager()->CreateLibrary(job.mKey, job.mObjects, nullptr);
}

bool cFactoryDataMaker::CheckLibraries()
{
    cLibraryManager* libraries = cKivUIManagerHolder::Instance()->GetLibraryManager();
    for (const sLibraryJob& job : std::as_const(mJobs)) {
        const tLibraryRows rows = libraries->GetCopyOfLibraryDataList(job.mKey);
        if (rows.size() != job.mObjects.size()) {
            mError = QStringLiteral("library %1 (%2) has %3 of its %4 rows")
                         .arg(job.mKey.mName, job.mKey.mType)
                         .arg(rows.size())
                         .arg(job.mObjects.size());
            return false;
        }
        if (job.mProgram >= 0
            && (rows.first().size() < 3 || ULONG(UBYTE(rows.first()[2])) != ULONG(job.mProgram))) {
            mError = QStringLiteral("library %1 does not hold its program").arg(job.mKey.mName);
            return false;
        }
    }
    return true;
}

bool cFactoryDataMaker::CopyResults()
{
    const QString showFile = GetShowsFolder() + QLatin1String(kShowName) + QLatin1String(cShow::kShowSuffix);
    const QString showTarget = mOutputFolder + QStringLiteral("/Factory Shows/") + QLatin1String(kShowName)
                               + QLatin1String(cShow::kShowSuffix);
    const QString libraryTarget = mOutputFolder + QLatin1Char('/') + QLatin1String(DataFileNames::kFactoryLibrariesFolder)
        + QLatin1Char('/') + QLatin1String(DataFileNames::kLibrary);
    for (const auto& [from, to] : { std::pair { showFile, showTarget }, std::pair { GetLibraryFile(), libraryTarget } }) {
        if (!QFileInfo(from).isFile() || QFileInfo(from).size() == 0) {
            mError = QStringLiteral("%1 was not written").arg(from);
            return false;
        }
        QFile::remove(to);
        if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to)) {
            mError = QStringLiteral("could not write %1").arg(to);
            return false;
        }
    }
    return WriteDefaultsTable(QFileInfo(libraryTarget).path() + QStringLiteral("/FX Defaults.csv"));
}

bool cFactoryDataMaker::WriteDefaultsTable(const QString& path)
{
    static const char* const kSources[] = { "empty",
                                            "fixed",
                                            "definition",
                                            "none given (neutral value)",
                                            "none given (flat)",
                                            "none given (open)",
                                            "none given (crossovers spread)",
                                            "none given (no feedback)",
                                            "none given (quarter note)" };
    static_assert(std::size(kSources) == DEFAULT_NONE_QUARTER_NOTE + 1);
    QByteArray text = "# The values the factory effect libraries carry, slot by slot, and where each comes from.\n"
                      "program,name,slot,parameter,value,source\n";
    for (const sSlotDefault& row : DefaultsTable()) {
        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(row.mProgram, row.mSlot);
        text += QStringLiteral("%1,%2,%3,%4,0x%5,%6\n")
                    .arg(row.mProgram)
                    .arg(QString::fromLatin1(cFXProgramDefine::GetProgramName(row.mProgram)))
                    .arg(row.mSlot)
                    .arg(cFXGUIIdentity::GetParameterCaption(parameter.mType, parameter.mSubType))
                    .arg(row.mValue, 4, 16, QLatin1Char('0'))
                    .arg(QLatin1String(kSources[row.mSource]))
                    .toLatin1();
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        mError = QStringLiteral("could not write %1").arg(path);
        return false;
    }
    return true;
}
