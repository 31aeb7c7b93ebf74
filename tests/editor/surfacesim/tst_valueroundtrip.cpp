// The editor program (in-process, offline) in each main mode and in mixer configurations of
// several sizes: one object of every class it builds, every value parameter of it (one that answers
// a new subscriber with a value: not an event, a request or a command). Each value read is written
// back unchanged by a subscriber, as the unit's own link passes on what it is told: no error line,
// nothing changed, nobody told (neither the writer nor any other subscriber). Then each scalar
// value gets one neighbouring value: held afterwards, it is told to each other subscriber once and
// never to its writer; not held, the writer may be told the stored value once and the others are
// told it once if it changed, else nothing. In the state those leave the unchanged round trip holds
// again. The outcome is a table with a row per class.
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/wholemodelprobes.h"
#include "model/audio/dcalevelsandmutes.h"
#include "model/engine/torvidentification.h"
#include "model/processing/compressorparameters.h"
#include "model/processing/directoutputparameters.h"
#include "model/processing/graphiceqintermediate.h"
#include "model/selection/channelselectorparameters.h"
#include "model/surface/bankswitcher.h"
#include "model/surface/bankswitchermanagerparameters.h"
#include "model/surface/stripinputchannel.h"
#include "net/records/automicmixerparameters.h"
#include "net/records/channelmapperparameters.h"
#include "net/records/mixerparameters.h"
#include "net/services/datafolders.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tst_valueroundtrip {

using namespace wholemodelprobes;
using tBytes = std::vector<UBYTE>;

QString Hex(const tBytes& bytes)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())).toHex());
}

// The writer and the other subscribers of every parameter, as a unit's link and the pages are: each
// subscribed under an inform method of its own per parameter (its place in the table), the writer
// writing with its own handle. A reader asks for present values apart. More subscribers can be
// added to mOthers; each is checked alike.
struct sRoundTrip
{
    sRoundTrip()
    {
        cRegistryLocker locker;
        mWriter = std::make_unique<cTellProbe>("Round Trip Writer");
        mOthers.push_back(std::make_unique<cTellProbe>("Round Trip Subscriber"));
        mOthers.push_back(std::make_unique<cTellProbe>("Round Trip Second Subscriber"));
        mReader = std::make_unique<cTellProbe>("Round Trip Reader");
    }
    ~sRoundTrip()
    {
        cRegistryLocker locker;
        mWriter.reset();
        mOthers.clear();
        mReader.reset();
    }
    sRoundTrip(const sRoundTrip&) = delete;
    sRoundTrip& operator=(const sRoundTrip&) = delete;

    std::vector<const cNetObject*> Probes() const
    {
        std::vector<const cNetObject*> probes { mWriter.get(), mReader.get() };
        for (const auto& other : mOthers)
            probes.push_back(other.get());
        return probes;
    }

    // Takes the table and subscribes everybody to every parameter; what the writer is answered is
    // the value (an empty answer or none: not a value). Parameters told anything while nobody
    // writes are live (meters, clocks) and left out of the checks of who is told.
    bool Subscribe()
    {
        mTable = FirstOfEachClass(Probes());
        mValues.assign(mTable.size(), std::nullopt);
        std::vector<std::size_t> all(mTable.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = i;
        for (std::size_t i = 0; i < all.size(); i += kBatch) {
            mWriter->Subscribe(mTable, all, i, kBatch, true, true);
            for (const auto& other : mOthers)
                other->Subscribe(mTable, all, i, kBatch, true, true);
            if (!mWriter->Settle())
                return false;
        }
        for (const auto& [method, told] : mWriter->Take())
            if (!told.back().empty())
                mValues[method - kFirstParameterMethod] = told.back();
        for (const auto& other : mOthers)
            other->Take();
        if (!mWriter->Settle())
            return false;
        TakeLive();
        return true;
    }

    // Adds what anybody was told since the last look to the live parameters.
    void TakeLive()
    {
        for (const auto& [method, told] : mWriter->Take())
            mLive.insert(method - kFirstParameterMethod);
        for (const auto& other : mOthers)
            for (const auto& [method, told] : other->Take())
                mLive.insert(method - kFirstParameterMethod);
    }

    // The parameters answered with a value, neither live nor marked an event (an event written back
    // acts again, and is passed on again: a recall, a MIDI message).
    std::vector<std::size_t> ValueParameters() const
    {
        std::vector<std::size_t> values;
        for (std::size_t i = 0; i < mValues.size(); ++i)
            if (mValues[i] && !mLive.contains(i) && !mTable[i].mEvent)
                values.push_back(i);
        return values;
    }
    // The parameters answered with a value that their class marks events.
    std::vector<std::size_t> ValueEvents() const
    {
        std::vector<std::size_t> events;
        for (std::size_t i = 0; i < mValues.size(); ++i)
            if (mValues[i] && !mLive.contains(i) && mTable[i].mEvent)
                events.push_back(i);
        return events;
    }

    // The present values of the parameters, as a new subscriber is answered.
    std::map<std::size_t, tBytes> Read(const std::vector<std::size_t>& indices)
    {
        std::map<std::size_t, tBytes> answers;
        for (std::size_t i = 0; i < indices.size(); i += kBatch) {
            mReader->Subscribe(mTable, indices, i, kBatch, true, true);
            mSettled = mReader->Settle() && mSettled;
            for (const auto& [method, told] : mReader->Take())
                answers[method - kFirstParameterMethod] = told.back();
            mReader->Subscribe(mTable, indices, i, kBatch, false, false);
        }
        mSettled = mReader->Settle() && mSettled;
        mReader->Take();
        return answers;
    }

    // The writer writes each payload to its parameter; then what the writer and each other
    // subscriber were told, by parameter, each tell read by the write it follows from
    // (cCauseTrace). What the writer is told because of another write of the pass (a linked
    // object, an all-items flag, a selection written before) is a subscriber's tell, kept apart
    // with what each other subscriber was told because of other writes: it is no write told back.
    // A tell that follows from no write (a page, a tick) is read by when it came: what came before
    // the writer's write was posted cannot be that write told back.
    struct sTold
    {
        std::map<std::size_t, std::vector<tBytes>> mWriter; // its own write's, and after it those of none
        std::map<std::size_t, std::vector<tBytes>> mWriterBeforeItsWrite;
        std::map<std::size_t, std::vector<tBytes>> mWriterByOtherWrites;
        std::map<std::size_t, std::vector<tBytes>> mWriterInOrder; // all it was told, as it came
        std::vector<std::map<std::size_t, std::vector<tBytes>>> mOthers;
        std::vector<std::map<std::size_t, std::vector<tBytes>>> mOthersByOtherWrites;
        // The most tells one write of the pass made to each other subscriber, by parameter.
        std::vector<std::map<std::size_t, std::size_t>> mOthersMostByOneWrite;
    };
    sTold Write(const std::map<std::size_t, tBytes>& writes)
    {
        sTold told;
        // The k-th write follows from cause first + k: never a cause of an earlier pass.
        const cCauseTrace::tCause first = mNextCause;
        mNextCause += static_cast<cCauseTrace::tCause>(writes.size());
        std::vector<std::size_t> written;
        for (const auto& [index, payload] : writes)
            written.push_back(index);
        // The parameter whose write `cause` is, if it is one of these writes.
        const auto writeOf = [&](cCauseTrace::tCause cause) -> std::optional<std::size_t> {
            if (cause < first || cause - first >= written.size())
                return std::nullopt;
            return written[cause - first];
        };
        const auto takeWriter = [&](std::map<std::size_t, tBytes>::const_iterator next) {
            cTellProbe::tCauses causes;
            for (auto& [method, payloads] : mWriter->Take(&causes)) {
                const std::size_t index = method - kFirstParameterMethod;
                const bool ahead = next != writes.end() && index >= next->first && writes.contains(index);
                const std::vector<cCauseTrace::tCause>& why = causes[method];
                for (std::size_t k = 0; k < payloads.size(); ++k) {
                    const std::optional<std::size_t> by = writeOf(why[k]);
                    auto& into = by ? (*by == index ? told.mWriter : told.mWriterByOtherWrites)
                                    : (ahead ? told.mWriterBeforeItsWrite : told.mWriter);
                    into[index].push_back(payloads[k]);
                    told.mWriterInOrder[index].push_back(payloads[k]);
                }
            }
        };
        auto next = writes.begin();
        cCauseTrace::tCause cause = first;
        while (next != writes.end()) {
            {
                cRegistryLocker locker;
                for (int posted = 0; next != writes.end() && posted < kBatch; ++next, ++posted, ++cause) {
                    const cCauseTrace::cPostingCause posting(cause);
                    Post(mTable[next->first].mHandle, mWriter->GetHandle(), mTable[next->first].mMethod, next->second);
                }
            }
            mSettled = mWriter->Settle() && mSettled;
            takeWriter(next);
        }
        takeWriter(writes.end());
        for (const auto& other : mOthers) {
            cTellProbe::tCauses causes;
            auto& all = told.mOthers.emplace_back();
            auto& byOtherWrites = told.mOthersByOtherWrites.emplace_back();
            auto& mostByOneWrite = told.mOthersMostByOneWrite.emplace_back();
            for (auto& [method, payloads] : other->Take(&causes)) {
                const std::size_t index = method - kFirstParameterMethod;
                const std::vector<cCauseTrace::tCause>& why = causes[method];
                std::map<cCauseTrace::tCause, std::size_t> byWrite;
                for (std::size_t k = 0; k < payloads.size(); ++k)
                    if (const std::optional<std::size_t> by = writeOf(why[k])) {
                        mostByOneWrite[index] = std::max(mostByOneWrite[index], ++byWrite[why[k]]);
                        if (*by != index)
                            byOtherWrites[index].push_back(payloads[k]);
                    }
                all[index] = std::move(payloads);
            }
        }
        return told;
    }

    // The class whose object a report line names (the longest name found in it), else empty.
    QByteArray ClassNamedIn(const QString& line) const
    {
        QByteArray found;
        qsizetype longest = 0;
        for (const sModelParameter& parameter : mTable) {
            const QString name = QString::fromLatin1(parameter.mObjectName);
            if (name.size() > longest && line.contains(name)) {
                longest = name.size();
                found = parameter.mClass;
            }
        }
        return found;
    }

    std::unique_ptr<cTellProbe> mWriter;
    std::vector<std::unique_ptr<cTellProbe>> mOthers;
    std::unique_ptr<cTellProbe> mReader;
    std::vector<sModelParameter> mTable;
    std::vector<std::optional<tBytes>> mValues;
    std::set<std::size_t> mLive;
    bool mSettled = true;
    cCauseTrace mCauses;
    cCauseTrace::tCause mNextCause = 1;
};

// The outcome, a row per class: its parameters, values, and what went wrong.
struct sClassRow
{
    int mParameters = 0;
    int mValues = 0;
    int mTaken = 0;
    QStringList mFaults;
};

// A neighbouring value of a scalar (one byte or a big-endian word): one up, or one down from the
// top. Other widths (records, texts) get none.
std::optional<tBytes> Neighbour(const tBytes& value)
{
    if (value.size() == 1)
        return tBytes { UBYTE(value[0] == 0xFF ? 0xFE : value[0] + 1) };
    if (value.size() == 2) {
        const unsigned word = (unsigned(value[0]) << 8) | value[1];
        const unsigned next = word == 0xFFFF ? 0xFFFE : word + 1;
        return tBytes { UBYTE(next >> 8), UBYTE(next) };
    }
    return std::nullopt;
}

// A report that the written parameter takes no writes (a value only its object sets, told to
// subscribers but never written by a link): such a write is refused, and said.
bool TakesNoWrites(const QString& line)
{
    static const char* const kSayings[] = { "Unknown Method",
                                            "is read only",
                                            "NYI",
                                            "Length 0x",
                                            "set by the mapper only",
                                            "cannot be set",
                                            "not implemented",
                                            "needs to be assigned via" };
    return std::any_of(std::begin(kSayings), std::end(kSayings),
                       [&](const char* saying) { return line.contains(QLatin1String(saying)); });
}

// Event parameters whose answer to a new subscriber is not a value: a command whose subscription
// answer is what it would write, and a notice answered so that a subscriber acts once.
struct sAnsweredEvent
{
    const char* mClass;
    UWORD mMethod;
    UWORD mCount = 1; // methods from mMethod on
};
constexpr sAnsweredEvent kAnsweredEvents[] = {
    // The graphic EQ block's long form and the parametric EQ block's all bands: commands that write
    // every band at once (a recall, a flatten, a library), passed on each time they change the
    // block (the graphic EQ's also once its intermediate's design of a long form's bands is in),
    // and never told for a band that moves. Their intermediates load themselves from the answer.
    { "cGraphicEq", 0x1002 },
    { "cParametricEQ", 0x1001 },
    // The graphic EQ intermediate's change notice: a page that subscribes is answered it once, to
    // draw its graph.
    { "cGraphicEqIntermediate", 0x1006 },
    // The scene memory's recall: a recall of the current scene recalls it again, and the pages and
    // the surface learn the current scene from the answer.
    { "cKivPatchManager", 0x1000 },
    // The automatic mic mixer's fader set points: each holds no value and passes a write on to the
    // fader linked to it; a new subscriber is answered 0 dB, what a fader linked to it takes.
    { "cAutoMicMixer", UWORD(MethodOf(cParameterIndex(sAutoMicMixerParameters::P_FADER_SET_POINTS))),
      sAutoMicMixerParameters::kNumberOfInputs },
};

bool IsAnsweredEvent(const sModelParameter& parameter)
{
    return std::any_of(std::begin(kAnsweredEvents), std::end(kAnsweredEvents), [&](const sAnsweredEvent& event) {
        return parameter.mClass == event.mClass && parameter.mMethod >= event.mMethod
               && parameter.mMethod - event.mMethod < event.mCount;
    });
}

// How the tells of a changed write can go wrong.
enum eTellFault : unsigned
{
    kToldWriter = 1,      // the writer told a value it holds as written, or more than the stored value once
    kChangeUntold = 2,    // another subscriber not told a value that changed
    kUnchangedTold = 4,   // another subscriber told a value left as it was
    kChangeToldAgain = 8, // another subscriber told a change more than once
};

QByteArray NamedOrNone(const QByteArray& className)
{
    return className.isEmpty() ? QByteArray("(no object named)") : className;
}

// Every class marks which of its parameters are events, and no parameter that answers a new
// subscriber with a value is marked one (the named event parameters of kAnsweredEvents aside).
void CheckKindsMarked(const sRoundTrip& trip, std::map<QByteArray, sClassRow>& rows)
{
    std::set<QByteArray> unmarked;
    std::set<QByteArray> valueEvents;
    for (const sModelParameter& parameter : trip.mTable)
        if (!parameter.mKindsMarked)
            unmarked.insert(parameter.mClass);
    for (const std::size_t index : trip.ValueEvents())
        if (!IsAnsweredEvent(trip.mTable[index]))
            valueEvents.insert(trip.mTable[index].mClass);
    for (const QByteArray& name : unmarked)
        rows[name].mFaults << QStringLiteral("its parameters' kinds are not marked");
    for (const QByteArray& name : valueEvents)
        rows[name].mFaults << QStringLiteral("a parameter marked an event answers a new subscriber with a value");
}

// The unchanged round trip of every value `trip` holds, the faults added to `rows`.
void WriteBackUnchanged(sRoundTrip& trip, vxtest::cReportCapture& reports, std::map<QByteArray, sClassRow>& rows,
                        const char* stage)
{
    const std::vector<std::size_t> values = trip.ValueParameters();
    const std::map<std::size_t, tBytes> before = trip.Read(values);
    std::map<std::size_t, tBytes> writes;
    for (const auto& [index, value] : before)
        if (!value.empty())
            writes[index] = value;
    reports.Clear();
    const sRoundTrip::sTold told = trip.Write(writes);
    const QString tag = QString::fromLatin1(stage);
    for (const QString& line : reports.Errors()) {
        if (TakesNoWrites(line))
            continue;
        const QByteArray named = trip.ClassNamedIn(line);
        rows[NamedOrNone(named)].mFaults << QStringLiteral("%1: error line \"%2\"").arg(tag, line);
    }
    const auto describe = [&](std::size_t index) {
        return QStringLiteral("\"%1\" 0x%2")
            .arg(QString::fromLatin1(trip.mTable[index].mObjectName))
            .arg(trip.mTable[index].mMethod, 0, 16);
    };
    // Every fault of the write-back is one: nothing told, nothing changed.
    const auto faultsOf = [&](std::size_t index) -> QStringList& { return rows[trip.mTable[index].mClass].mFaults; };
    // An event told (a key press, a MIDI message, a meter frame that the write-back sets off) is no
    // echo: only values are watched.
    const auto watched = [&](std::size_t index) { return !trip.mLive.contains(index) && !trip.mTable[index].mEvent; };
    for (const auto* writer : { &told.mWriter, &told.mWriterBeforeItsWrite, &told.mWriterByOtherWrites })
        for (const auto& [index, payloads] : *writer)
            if (watched(index))
                faultsOf(index)
                    << QStringLiteral("%1: %2 told its writer %3").arg(tag, describe(index), Hex(payloads.back()));
    for (const auto& other : told.mOthers)
        for (const auto& [index, payloads] : other)
            if (watched(index))
                faultsOf(index) << QStringLiteral("%1: %2 told another subscriber %3 (%4 times)")
                                       .arg(tag, describe(index), Hex(payloads.back()))
                                       .arg(payloads.size());
    const std::map<std::size_t, tBytes> after = trip.Read(values);
    for (const auto& [index, value] : writes) {
        const auto now = after.find(index);
        if (now == after.end() || now->second != value)
            faultsOf(index) << QStringLiteral("%1: %2 changed from %3 to %4")
                                   .arg(tag, describe(index), Hex(value),
                                        now == after.end() ? QStringLiteral("(no answer)") : Hex(now->second));
    }
}

// What a subscriber was told of a parameter, or nothing.
const std::vector<tBytes>& ToldOf(const std::map<std::size_t, std::vector<tBytes>>& told, std::size_t index)
{
    static const std::vector<tBytes> kNothing;
    const auto found = told.find(index);
    return found == told.end() ? kNothing : found->second;
}

// What other subscriber `i` (from 0) was told last, and how many times.
QString ToldSubscriber(std::size_t i, const std::vector<tBytes>& told, const QString& note = {})
{
    return QStringLiteral("told subscriber %1 %2 (%3 times%4)")
        .arg(i + 1)
        .arg(told.empty() ? QStringLiteral("nothing") : Hex(told.back()))
        .arg(told.size())
        .arg(note);
}

// What is wrong with the tells of one changed write, by kind: `stored` is what the parameter holds
// afterwards, `old` what it held before. Held as written, the writer is told nothing and every other
// subscriber is told it once; not held, the writer may be told the stored value once, and the others
// are told the stored value once if it changed, else nothing.
std::vector<std::pair<unsigned, QString>> TellFaults(const tBytes& old, const tBytes& written, const tBytes& stored,
                                                     const std::vector<tBytes>& writer,
                                                     const std::vector<const std::vector<tBytes>*>& others,
                                                     bool takesWrites)
{
    std::vector<std::pair<unsigned, QString>> faults;
    const bool held = takesWrites && stored == written;
    if (held ? !writer.empty() : writer.size() > 1 || (writer.size() == 1 && writer.front() != stored))
        faults.emplace_back(kToldWriter,
                            QStringLiteral("told its writer %1 (%2 times)").arg(Hex(writer.back())).arg(writer.size()));
    const bool changed = stored != old;
    for (std::size_t i = 0; i < others.size(); ++i) {
        const std::vector<tBytes>& told = *others[i];
        unsigned kind = 0;
        if (!changed)
            kind = told.empty() ? 0u : unsigned(kUnchangedTold);
        else if (told.size() != 1)
            kind = told.empty() ? kChangeUntold : kChangeToldAgain;
        if (kind != 0)
            faults.emplace_back(kind, ToldSubscriber(i, told));
    }
    return faults;
}

// The writer is told what the pass's other writes set off on its parameter as any subscriber is:
// what each other subscriber was told because of them, no more, no less, in the same order.
std::optional<std::pair<unsigned, QString>> OtherWritesFault(const sRoundTrip::sTold& told, std::size_t index)
{
    const std::vector<tBytes>& writer = ToldOf(told.mWriterByOtherWrites, index);
    for (std::size_t i = 0; i < told.mOthersByOtherWrites.size(); ++i)
        if (const std::vector<tBytes>& other = ToldOf(told.mOthersByOtherWrites[i], index); other != writer)
            return std::make_pair(unsigned(kToldWriter),
                                  QStringLiteral("told its writer %1 (%2 times) by other writes, %3")
                                      .arg(writer.empty() ? QStringLiteral("nothing") : Hex(writer.back()))
                                      .arg(writer.size())
                                      .arg(ToldSubscriber(i, other)));
    return std::nullopt;
}

// What is wrong with a chain of changes told to a subscriber: nothing told of a value that moved,
// the value it held told first, or a change told again (`again`).
unsigned ChainFault(const std::vector<tBytes>& told, const tBytes& old, const tBytes& stored, bool again)
{
    if (told.empty())
        return stored != old ? unsigned(kChangeUntold) : 0u;
    if (told.front() == old)
        return kUnchangedTold;
    return again ? unsigned(kChangeToldAgain) : 0u;
}

// The tells of a value that other writes of the pass moved too (their tells known by cause): each is
// a change of its own, so a subscriber is told a chain of changes, none repeating the one before
// it (the first not the old value), each write's change once at most, and a value that moved is
// told. The writer is judged on its own write's tells as TellFaults judges it.
std::vector<std::pair<unsigned, QString>> ChainTellFaults(const tBytes& old, const tBytes& written,
                                                          const tBytes& stored, const std::vector<tBytes>& writer,
                                                          const std::vector<const std::vector<tBytes>*>& others,
                                                          const std::vector<std::size_t>& mostByOneWrite,
                                                          bool takesWrites)
{
    std::vector<std::pair<unsigned, QString>> faults = TellFaults(old, written, stored, writer, {}, takesWrites);
    for (std::size_t i = 0; i < others.size(); ++i) {
        const std::vector<tBytes>& told = *others[i];
        const bool again = std::adjacent_find(told.begin(), told.end()) != told.end()
                           || (i < mostByOneWrite.size() && mostByOneWrite[i] > 1);
        if (const unsigned kind = ChainFault(told, old, stored, again); kind != 0)
            faults.emplace_back(kind, ToldSubscriber(i, told, QStringLiteral(", moved by other writes")));
    }
    return faults;
}

// Values that later writes of the neighbour pass move again after their own write was taken, as
// their class is to: each move is a change, told to every subscriber (its writer too, which holds
// what it wrote), so they are read as a chain of changes (MovedTellFaults) once the others heard
// more than one tell (one that takes no writes, always). By class and parameter index, with the
// moves the pass makes.
struct sMovedByThePass
{
    const char* mClass;
    UWORD mFirst;
    UWORD mCount;
    int mMoves;
    bool mTakesNoWrites = false; // its write is refused (read only): its writer is one more subscriber
};
constexpr sMovedByThePass kMovedByThePass[] = {
    // The attack and release times: the type, written after them, sets the fixed times of a type
    // that has them; the intermediate writes them and the type to the block once more.
    { "cCompressor", sCompressorParameters::P_ATTACK, 2, 3 },
    { "cCompressorIntermediate", sCompressorParameters::P_ATTACK, 2, 1 },
    // The DCA levels: the fader-to-zero flags, written after them, hold them at 0 dB.
    { "cDCALevelsAndMutes", sDCALevelsAndMutesParameters::kLevelParam.Value(), cDCALevelsAndMutes::kNumberOfDCAs, 1 },
    // The DCA listens: one switched on clears the one before while listens are exclusive (the
    // additive mode is written after them); the listen status, which takes no writes, follows the
    // listens the pass switches on (these and the mixers').
    { "cDCALevelsAndMutes", sDCALevelsAndMutesParameters::kListenParam.Value(), cDCALevelsAndMutes::kNumberOfDCAs, 1 },
    { "cDCALevelsAndMutes", sDCALevelsAndMutesParameters::kOutputListenParam.Value(), 2, 1, true },
    // A channel's, a mix's or a send's DCA mute, which takes no writes: on while a DCA it belongs to
    // is muted; the pass mutes the DCAs and makes every channel a member.
    { "cInputMixer", IndexOf(sInputMixerParameters::kDCAMutedBase).Value(),
      UWORD(sInputMixerParameters::kMonitorFollow1Base - sInputMixerParameters::kDCAMutedBase), 1, true },
    { "cFXMixer", IndexOf(sFXReturnMixerParameters::kDCAMutedBase).Value(),
      UWORD(sFXReturnMixerParameters::kFlagABase - sFXReturnMixerParameters::kDCAMutedBase), 1, true },
    { "cMixMixer", IndexOf(sMixMixerParameters::kDCAMutedBase).Value(),
      UWORD(sMixMixerParameters::kMonitorFollow1Base - sMixMixerParameters::kDCAMutedBase), 1, true },
    { "cFXSendMixer", IndexOf(sFXSendMixerParameters::kDCAMutedParam).Value(),
      UWORD(sFXSendMixerParameters::kOption1Param - sFXSendMixerParameters::kDCAMutedParam), 1, true },
    // An FX send's listen: the input listens the pass turns on afterwards suspend it.
    { "cFXSendMixer", IndexOf(sFXSendMixerParameters::kListenParam).Value(),
      UWORD(sFXSendMixerParameters::kDCAParam - sFXSendMixerParameters::kListenParam), 1 },
    // A direct output's level, once the pass has turned its preamp compensation on: the preamp
    // gain's step up lowers it by as much, and the input strip's direct output level, linked to it
    // both ways and written the same neighbour afterwards, sets it again (and the strip's, the
    // other way round).
    { "cDirectOutput", sDirectOutputParameters::P_LEVEL, 1, 2 },
    { "cStripInputChannel", cStripInputChannel::P_DIRECT_OUTPUT, 1, 2 },
    // The graphic EQ intermediate's corrected gains, which take no writes: recomputed from the user
    // gains the pass writes, and may come out as the very neighbour written to them.
    { "cGraphicEqIntermediate", IndexOf(cGraphicEqIntermediate::kCorrectedGainMethod).Value(),
      cGraphicEqIntermediate::kBands, 1, true },
    // The solos: one switched on clears the one before.
    { "cAutoMicMixer", sAutoMicMixerParameters::P_SOLO, sAutoMicMixerParameters::kNumberOfInputs, 1 },
    // A bank's select and mix keys: the next strip's key, written on after it, takes the selected
    // channel or the mix from the strip before, whose key goes dark again.
    { "cBankSwitcher", cBankSwitcher::P_SELECT, cBankSwitcher::kMaxStrips, 1 },
    { "cBankSwitcher", cBankSwitcher::P_MIX, cBankSwitcher::kMaxStrips, 1 },
    // A bank strip's on indication, DCA mute, DCA membership and colour, which take no writes:
    // they show the channel's, which the pass sets (it routes the channel to the selected mix,
    // mutes the DCAs, makes every channel a member and writes the next colour).
    { "cBankSwitcher", cBankSwitcher::P_ON, cBankSwitcher::kMaxStrips, 1, true },
    { "cBankSwitcher", cBankSwitcher::P_DCA_MUTE, cBankSwitcher::kMaxStrips, 1, true },
    { "cBankSwitcher", cBankSwitcher::P_IN_DCA_GROUP, cBankSwitcher::kMaxStrips, 1, true },
    { "cBankSwitcher", cBankSwitcher::P_COLOUR, cBankSwitcher::kMaxStrips, 1, true },
};

const sMovedByThePass* MovedByThePass(const sModelParameter& parameter)
{
    const UWORD index = IndexOf(cParameterMethod(parameter.mMethod)).Value();
    const auto found =
        std::find_if(std::begin(kMovedByThePass), std::end(kMovedByThePass), [&](const sMovedByThePass& moved) {
            return parameter.mClass == moved.mClass && index >= moved.mFirst && index - moved.mFirst < moved.mCount;
        });
    return found == std::end(kMovedByThePass) ? nullptr : found;
}

// The tells of a value moved by the pass, by kind: every subscriber is told each change once, so no
// tell repeats the one before it (the first is not what the subscriber holds: the old value, or for
// the writer what it wrote, unless its write is refused), none is left over beyond the write and
// the moves, the last is the value held, and a value that moved is told the others.
std::vector<std::pair<unsigned, QString>> MovedTellFaults(const sMovedByThePass& moves, const tBytes& old,
                                                          const tBytes& written, const tBytes& stored,
                                                          const std::vector<tBytes>& writer,
                                                          const std::vector<const std::vector<tBytes>*>& others)
{
    std::vector<std::pair<unsigned, QString>> faults;
    const auto repeats = [](const std::vector<tBytes>& told, std::size_t most) {
        return told.size() > most || std::adjacent_find(told.begin(), told.end()) != told.end();
    };
    const std::size_t moved = static_cast<std::size_t>(moves.mMoves);
    if (repeats(writer, moved)
        || (!writer.empty() && (writer.back() != stored || writer.front() == (moves.mTakesNoWrites ? old : written))))
        faults.emplace_back(kToldWriter,
                            QStringLiteral("told its writer %1 (%2 times)").arg(Hex(writer.back())).arg(writer.size()));
    for (std::size_t i = 0; i < others.size(); ++i) {
        const std::vector<tBytes>& told = *others[i];
        if (const unsigned kind = ChainFault(told, old, stored, repeats(told, moved + (moves.mTakesNoWrites ? 0 : 1)));
            kind != 0)
            faults.emplace_back(kind, ToldSubscriber(i, told, QStringLiteral(", moved by the pass")));
    }
    return faults;
}

// Values whose write their class takes without telling anybody (neither the writer nor the other
// subscribers: they learn it when linked again): the channel mapper's entries of the shown
// patch-bay block, the LED brightnesses, the bank switcher manager's rotary function and a direct
// output's follow switches and preamp gain compensation (which "Global Direct Outputs" sets). By
// class, first parameter index and count.
struct sNotTold
{
    const char* mClass;
    UWORD mFirst;
    UWORD mCount;
};
constexpr sNotTold kNotTold[] = {
    { "cChannelMapper", sChannelMapperParameters::P_SHOWN_SOURCE_BLOCKS,
      UWORD(sChannelMapperParameters::P_INPUT_CHANNELS - sChannelMapperParameters::P_SHOWN_SOURCE_BLOCKS) },
    { "cLEDBrightnessNetObject", 0, 4 },
    { "cBankSwitcherManager", sBankSwitcherManagerParameters::P_ROTARY_FUNCTION, 1 },
    { "cDirectOutput", sDirectOutputParameters::P_FOLLOW_FADER,
      UWORD(sDirectOutputParameters::P_COMPENSATION - sDirectOutputParameters::P_FOLLOW_FADER + 1) },
};

bool NotTold(const sModelParameter& parameter)
{
    const UWORD index = IndexOf(cParameterMethod(parameter.mMethod)).Value();
    return std::any_of(std::begin(kNotTold), std::end(kNotTold), [&](const sNotTold& quiet) {
        return parameter.mClass == quiet.mClass && index >= quiet.mFirst && index - quiet.mFirst < quiet.mCount;
    });
}

// The channel selector's channel-side parameters mirror the values of the channels' processing
// objects, which the neighbour pass writes on the objects themselves: a neighbour written on both
// would set each value twice, each write telling the other's subscribers. They are written back
// unchanged with every other value, and left out of the neighbour pass.
bool MirrorsAnotherObject(const sModelParameter& parameter)
{
    using cs = sChannelSelectorParameters;
    return parameter.mClass == "cChannelSelector"
           && (parameter.mMethod < cs::kHPFFrequency || parameter.mMethod > cs::kGEQSelectSwitch);
}

// The channel mapper copies an assignment (talkback, signal generator) written to the left bus of a
// stereo pair to its right bus: a change of the right bus's flag, told to each of its subscribers.
// The pass writes the left bus's flag just before the right's, with the same neighbour, so the
// writer is told the right's flag as the left's change, once, before it writes that same value.
bool ToldAsTheLeftOfAPair(const sRoundTrip& trip, std::size_t index, const std::map<std::size_t, tBytes>& writes,
                          const std::vector<tBytes>& writer)
{
    using mapper = sChannelMapperParameters;
    const sModelParameter& parameter = trip.mTable[index];
    const int flag = int(parameter.mMethod) - kFirstParameterMethod;
    // A right bus is never the first of the twenty flags.
    const bool talkback = flag > mapper::P_TALKBACK_ASSIGNS && flag < mapper::P_CLEAR_TALKBACK;
    const bool generator = flag > mapper::P_SIGNAL_GENERATOR_ASSIGNS && flag < mapper::P_MONITOR_FOLLOWS_IEM;
    if (parameter.mClass != "cChannelMapper" || !(talkback || generator))
        return false;
    const auto left = writes.find(index - 1);
    const tBytes& written = writes.at(index);
    return left != writes.end() && trip.mTable[index - 1].mHandle == parameter.mHandle && left->second == written
           && writer.size() == 1 && writer.front() == written;
}

// The channel mapper's talkback status (whether talkback reaches a mix) is set by the mapper only:
// a write is refused, and the value it holds afterwards is what the talkback assignments and
// switches written in the same pass made it, told to every subscriber as the mapper's own change.
bool SetByItsObjectOnly(const sModelParameter& parameter)
{
    return parameter.mClass == "cChannelMapper"
           && parameter.mMethod == MethodOf(cParameterIndex(sChannelMapperParameters::P_TALKBACK_STATUS));
}

// Writes a neighbouring value to each scalar value and reads it back, counting those held (the
// others are read-only or derived values, or the neighbour lies outside the range and is clamped or
// refused), and checks who was told of each. Returns the values as they were, to put back.
std::map<std::size_t, tBytes> WriteNeighbours(sRoundTrip& trip, std::map<QByteArray, sClassRow>& rows)
{
    const std::vector<std::size_t> values = trip.ValueParameters();
    const std::map<std::size_t, tBytes> before = trip.Read(values);
    std::map<std::size_t, tBytes> writes;
    for (const auto& [index, value] : before)
        if (const std::optional<tBytes> neighbour = Neighbour(value);
            neighbour && !MirrorsAnotherObject(trip.mTable[index]))
            writes[index] = *neighbour;
    const sRoundTrip::sTold told = trip.Write(writes);
    const std::map<std::size_t, tBytes> after = trip.Read(values);
    const std::vector<tBytes> kNoTells;
    for (const auto& [index, written] : writes) {
        sClassRow& row = rows[trip.mTable[index].mClass];
        const auto now = after.find(index);
        if (now == after.end() || trip.mLive.contains(index))
            continue;
        if (now->second == written)
            ++row.mTaken;
        // A write its class does not tell: nobody is told the value written (what the object
        // itself sets afterwards, as the mapper's patch sets its entries again, is its own change).
        if (NotTold(trip.mTable[index])) {
            QStringList tells;
            const auto toldTheWrite = [&](const std::vector<tBytes>& got) {
                return std::find(got.begin(), got.end(), written) != got.end();
            };
            if (toldTheWrite(ToldOf(told.mWriterInOrder, index)))
                tells << QStringLiteral("its writer %1").arg(Hex(written));
            for (std::size_t i = 0; i < told.mOthers.size(); ++i)
                if (toldTheWrite(ToldOf(told.mOthers[i], index)))
                    tells << ToldSubscriber(i, ToldOf(told.mOthers[i], index));
            if (!tells.isEmpty())
                row.mFaults << QStringLiteral("neighbour %1 of %2: \"%3\" 0x%4, a write that tells nobody, told %5")
                                   .arg(Hex(written), Hex(before.at(index)),
                                        QString::fromLatin1(trip.mTable[index].mObjectName))
                                   .arg(trip.mTable[index].mMethod, 0, 16)
                                   .arg(tells.join(QStringLiteral(", ")));
            continue;
        }
        const sMovedByThePass* moves = MovedByThePass(trip.mTable[index]);
        std::vector<const std::vector<tBytes>*> others;
        for (const auto& other : told.mOthers)
            others.push_back(&ToldOf(other, index));
        // Everything the writer was told; the writer of a value that takes no writes is one more
        // subscriber.
        const std::vector<tBytes>& writer = ToldOf(told.mWriter, index);
        const std::vector<tBytes>& toldWriter = ToldOf(told.mWriterInOrder, index);
        if (moves && moves->mTakesNoWrites)
            others.push_back(&toldWriter);
        // Told last a value other than the one it holds: changed again by a write that followed
        // (a value derived from others), left out here; that what is told is what is held is checked
        // by the forwarded-payload test. So is a parameter told a value that is neither the old,
        // the written nor the stored one: another write of the pass set it in between (a gang, a
        // stereo link, an all-inputs row), and its tells are that write's as well.
        if (std::any_of(others.begin(), others.end(),
                        [&](const std::vector<tBytes>* got) { return !got->empty() && got->back() != now->second; }))
            continue;
        const auto inBetween = [&](const std::vector<tBytes>& got) {
            return std::any_of(got.begin(), got.end(), [&](const tBytes& payload) {
                return payload != before.at(index) && payload != written && payload != now->second;
            });
        };
        if (inBetween(toldWriter) || std::any_of(others.begin(), others.end(), [&](const std::vector<tBytes>* got) {
                return inBetween(*got);
            }))
            continue;
        const auto toldMore = [](const std::vector<tBytes>* got) { return got->size() > 1; };
        const bool moved = moves && (moves->mTakesNoWrites || std::any_of(others.begin(), others.end(), toldMore));
        const bool toldAsThePair = ToldAsTheLeftOfAPair(trip, index, writes, writer);
        const std::vector<tBytes>& judgedWriter = (moves && moves->mTakesNoWrites) || toldAsThePair ? kNoTells : writer;
        const bool takesWrites = !SetByItsObjectOnly(trip.mTable[index]);
        const bool movedByOtherWrites =
            !ToldOf(told.mWriterByOtherWrites, index).empty()
            || std::any_of(told.mOthersByOtherWrites.begin(), told.mOthersByOtherWrites.end(),
                           [&](const auto& other) { return !ToldOf(other, index).empty(); });
        std::vector<std::size_t> mostByOneWrite;
        for (const auto& other : told.mOthersMostByOneWrite)
            mostByOneWrite.push_back(other.contains(index) ? other.at(index) : 0);
        std::vector<std::pair<unsigned, QString>> faults =
            moved ? MovedTellFaults(*moves, before.at(index), written, now->second, judgedWriter, others)
            : movedByOtherWrites
                ? ChainTellFaults(before.at(index), written, now->second, judgedWriter, others, mostByOneWrite,
                                  takesWrites)
                : TellFaults(before.at(index), written, now->second, judgedWriter, others, takesWrites);
        if (!moves || !moves->mTakesNoWrites)
            if (const std::optional<std::pair<unsigned, QString>> fault = OtherWritesFault(told, index))
                faults.push_back(*fault);
        for (const auto& fault : faults)
            row.mFaults << QStringLiteral("neighbour %1 of %2: \"%3\" 0x%4 %5")
                               .arg(Hex(written), Hex(before.at(index)),
                                    QString::fromLatin1(trip.mTable[index].mObjectName))
                               .arg(trip.mTable[index].mMethod, 0, 16)
                               .arg(fault.second);
    }
    return before;
}

// The console's battery-backed state as a console first started in `mixer` holds it: the box
// identification's regions (the first of the audio core's state) with the configuration and the
// default stereo links, everything after them fresh, so that each object writes its own defaults
// for that configuration.
bool StoreMixerConfiguration(const sMixerConfigurationSettings& mixer)
{
    QByteArray head(cTorvIdentification::kSRAMSize, '\0');
    const UWORD first = cTorvIdentification::kFirstMarker;
    const UWORD second = cTorvIdentification::kSecondMarker;
    const sInputConfigurationSettings links = cTorvIdentification::DefaultInputConfiguration();
    char* next = head.data();
    std::memcpy(next, &first, sizeof first);
    next += sizeof first;
    std::memcpy(next, &mixer, sizeof mixer);
    next += sizeof mixer;
    std::memcpy(next, &links, sizeof links);
    next += sizeof links;
    std::memcpy(next, &second, sizeof second);
    QFile file(GetAudioCoreSRAMFile());
    return QDir().mkpath(GetSRAMFolder()) && file.open(QIODevice::WriteOnly) && file.write(head) == head.size();
}

class tst_ValueRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void everyValueWrittenBackChangesNothing_data();
    void everyValueWrittenBackChangesNothing();
};

void tst_ValueRoundTrip::everyValueWrittenBackChangesNothing_data()
{
    QTest::addColumn<sMixerConfigurationSettings>("mixer");
    // Each main mode, in configurations of few and of many buses (groups, FX sends, auxes,
    // matrices: mono and stereo).
    QTest::newRow("LR, the default") << cTorvIdentification::DefaultMixerConfiguration();
    QTest::newRow("none") << vxtest::MakeMixerConfiguration(4, 0, 2, 2, 4, 2, MAIN_MIX_NONE, 0, 2);
    QTest::newRow("LR+Msum") << vxtest::MakeMixerConfiguration(2, 2, 2, 1, 2, 1, MAIN_MIX_LR_MSUM, 1, 2);
    QTest::newRow("LR+M") << vxtest::MakeMixerConfiguration(0, 2, 4, 2, 4, 2, MAIN_MIX_LR_M, 2, 0);
    QTest::newRow("LCR") << vxtest::MakeMixerConfiguration(2, 1, 4, 0, 6, 2, MAIN_MIX_LCR, 1, 0);
}

void tst_ValueRoundTrip::everyValueWrittenBackChangesNothing()
{
    QFETCH(sMixerConfigurationSettings, mixer);
    QVERIFY(mixer.IsValid());
    QTemporaryDir home;
    QVERIFY(editorruntest::UsePrivateHome(home));
    editorruntest::PrepareEditorRun();
    QVERIFY(StoreMixerConfiguration(mixer));
    std::map<QByteArray, sClassRow> rows;
    bool whole = false;
    bool configured = false;
    bool subscribed = false;
    bool settled = false;
    QString settleFault; // the last settle that ended at its bound
    const bool reached = editorruntest::RunEditorWith([&](cEditorProgram&) {
        QTRY_VERIFY_WITH_TIMEOUT(GetSeamTouchScreenWindow() != nullptr, 20000);
        if (!WaitModelWhole(30000))
            return;
        {
            cRegistryLocker locker;
            configured = gTorvIdentification && gTorvIdentification->GetMixerConfiguration() == mixer;
        }
        if (!configured)
            return;
        whole = WaitModelWhole(30000);
        if (!whole)
            return;

        vxtest::cReportCapture reports;
        sRoundTrip trip;
        subscribed = trip.Subscribe();
        if (!subscribed) {
            settleFault = cCauseTrace::SettleFault();
            return;
        }
        for (const sModelParameter& parameter : trip.mTable)
            ++rows[parameter.mClass].mParameters;
        for (const std::size_t index : trip.ValueParameters())
            ++rows[trip.mTable[index].mClass].mValues;
        CheckKindsMarked(trip, rows);

        WriteBackUnchanged(trip, reports, rows, "as built");
        const std::map<std::size_t, tBytes> built = WriteNeighbours(trip, rows);
        // Whatever the neighbours set off comes in before the values are read again.
        trip.mSettled = trip.mWriter->Settle() && trip.mSettled;
        trip.TakeLive();
        reports.Clear();
        WriteBackUnchanged(trip, reports, rows, "after a change");
        trip.Write(built);
        settled = trip.mSettled;
        settleFault = cCauseTrace::SettleFault();
    });
    QVERIFY(reached);
    QVERIFY(configured);
    QVERIFY(whole);
    QVERIFY2(subscribed, qPrintable(settleFault));
    QVERIFY2(settled, qPrintable(settleFault));
    QVERIFY2(rows.size() > 100, qPrintable(QStringLiteral("%1 classes").arg(rows.size())));
    int values = 0;
    int taken = 0;
    QStringList failed;
    for (const auto& [name, row] : rows) {
        values += row.mValues;
        taken += row.mTaken;
        if (row.mFaults.isEmpty())
            continue;
        failed << QString::fromLatin1(name);
        QStringList unique = row.mFaults;
        unique.removeDuplicates();
        for (const QString& fault : unique.mid(0, 12))
            qWarning("%s: %s", name.constData(), qPrintable(fault));
        if (unique.size() > 12)
            qWarning("%s: ... %d more", name.constData(), int(unique.size() - 12));
    }
    qInfo("%d classes, %d values, %d neighbours held", int(rows.size()), values, taken);
    QVERIFY(taken > 0);
    QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("%1 classes fail the round trip: %2")
                                              .arg(failed.size())
                                              .arg(failed.join(QStringLiteral(", ")))));
}

VX_TEST_CLASS(tst_ValueRoundTrip)

} // namespace tst_valueroundtrip

#include "tst_valueroundtrip.moc"
