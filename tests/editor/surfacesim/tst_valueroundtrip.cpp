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
#include "model/engine/torvidentification.h"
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
    // subscriber were told, by parameter, and the parameters written that somebody was told of
    // before their write was posted (an earlier batch's write set them: the object at the other end
    // of a link both ways, a mixer whose strip mirrors it).
    struct sTold
    {
        std::map<std::size_t, std::vector<tBytes>> mWriter;
        std::vector<std::map<std::size_t, std::vector<tBytes>>> mOthers;
        std::set<std::size_t> mToldBeforeWritten;
    };
    sTold Write(const std::map<std::size_t, tBytes>& writes)
    {
        sTold told;
        told.mOthers.resize(mOthers.size());
        std::set<std::size_t> posted;
        const auto add = [&](std::map<std::size_t, std::vector<tBytes>>& to, cTellProbe::tTold taken) {
            for (auto& [method, payloads] : taken) {
                const std::size_t index = method - kFirstParameterMethod;
                if (writes.contains(index) && !posted.contains(index))
                    told.mToldBeforeWritten.insert(index);
                std::vector<tBytes>& all = to[index];
                all.insert(all.end(), std::make_move_iterator(payloads.begin()),
                           std::make_move_iterator(payloads.end()));
            }
        };
        auto next = writes.begin();
        while (next != writes.end()) {
            std::vector<std::size_t> batch;
            {
                cRegistryLocker locker;
                for (int count = 0; next != writes.end() && count < kBatch; ++next, ++count) {
                    Post(mTable[next->first].mHandle, mWriter->GetHandle(), mTable[next->first].mMethod, next->second);
                    batch.push_back(next->first);
                }
            }
            mSettled = mWriter->Settle() && mSettled;
            // What this batch's writes set off came after them: the batch counts as posted.
            posted.insert(batch.begin(), batch.end());
            add(told.mWriter, mWriter->Take());
            for (std::size_t i = 0; i < mOthers.size(); ++i)
                add(told.mOthers[i], mOthers[i]->Take());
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
};

// The outcome, a row per class: its parameters, values, and what went wrong.
struct sClassRow
{
    int mParameters = 0;
    int mValues = 0;
    int mTaken = 0;
    QStringList mFaults;
    QStringList mKnown; // faults of the known tables
    unsigned mTellFaults = 0; // the kinds of tell faults seen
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

// Faults the round trip finds and that are left to be fixed, each by what it says: a row goes as
// soon as its fault is mended (a row no longer seen is said). Report lines: a flag other than 1 is
// refused where it should be on. Changed values: parameters that recompute what they were written (filter coefficient
// records, a controller's driver value) and a scene recall parameter that recalls when written
// back.
// The channel selector's selection: the neighbour pass writes a strip number the configuration does
// not have, which selects nothing when written back (a mix is found by its strip type and number).
constexpr const char* kKnownReports[] = { "Bad conversion to boolean" };
constexpr const char* kKnownChanges[] = { "cChannelSelector", "cContinuousController",
                                          "cContinuousControllerWithDeltaAndInformWatch", "cKivPatchManager",
                                          "cGraphicEq" };
// Classes that still tell a value written back unchanged (to the writer, or again to the others):
// they inform from their own state or pass every write on, rather than through the bus's one rule,
// or answer a new subscriber later than its subscription (the bus then knows no value last told).
constexpr const char* kKnownEchoes[] = { "cChannelSelector", "cGraphicEq", "cGraphicEqIntermediate" };

// Classes with a parameter marked an event that answers a new subscriber with a value: a parameter
// that is also a command, where a write of the same payload acts, and is passed on, again (the
// scene memory's recall, answered with the current scene; the graphic EQ's long form and the
// parametric EQ's all bands, answered with every band, and changed by the band writes too).
constexpr const char* kKnownValueEvents[] = { "cGraphicEq", "cGraphicEqIntermediate", "cKivPatchManager",
                                              "cParametricEQ" };

// How the tells of a changed write can go wrong.
enum eTellFault : unsigned
{
    kToldWriter = 1,      // the writer told a value it holds as written, or more than the stored value once
    kChangeUntold = 2,    // another subscriber not told a value that changed
    kUnchangedTold = 4,   // another subscriber told a value left as it was
    kChangeToldAgain = 8, // another subscriber told a change more than once
};
const char* TellFaultName(unsigned kind)
{
    switch (kind) {
    case kToldWriter: return "tells the writer";
    case kChangeUntold: return "leaves a change untold";
    case kUnchangedTold: return "tells an unchanged value";
    case kChangeToldAgain: return "tells a change again";
    default: return "?";
    }
}
constexpr unsigned kTellFaults[] = { kToldWriter, kChangeUntold, kUnchangedTold, kChangeToldAgain };

// Classes whose tells of a neighbouring value break the rule, left to be fixed with each class as
// the known echoes are, with the kinds each shows (a kind no longer seen is said; a kind beyond its
// row is a fault). Told to the writer: a change told through a walk of the class's own or passed on
// with the object as its source (the mixers' all-inputs flags, the scene safe flags, the FX return
// mixer's switches), or told once per step of what the write sets off (the radio
// switch managers, the bank switcher, the selectors, the controllers, the compressor, the channel
// mapper's and the DCAs' group flags). A change left untold: a value stored and answered to a new
// subscriber but told nobody (the soft controls'). An unchanged value told: a refused or clamped
// write told to everybody rather than to its writer alone (the automatic mic mixer, the DCA levels
// and mutes, the channel mapper; the input strip's send levels, which it takes as written and
// passes to the input mixer, whose answer of another level it then tells everybody), or told by
// each selection the neighbours make (the channel selector tells
// every value of each channel newly selected, changed or not, and the bank switcher manager steps
// the selection through the channels of a bank). A change
// told again: the same steps told to every subscriber (the automatic mic mixer's fader set points,
// told as written and again as set back to 0 dB while their fader is linked), or a value that what
// the neighbours set off moves back and forth (the direct output's level, once its preamp
// compensation is on and the preamp gain moves, told to everybody, its writer too, as each step
// moves it, and where the steps end, told unchanged).
struct sKnownTellFaults
{
    const char* mClass;
    unsigned mKinds;
};
constexpr sKnownTellFaults kKnownNeighbourFaults[] = {
    { "cAutoMicMixer", kUnchangedTold | kChangeToldAgain },
    { "cBankSwitcher", kToldWriter | kUnchangedTold | kChangeToldAgain },
    { "cChannelMapper", kToldWriter | kUnchangedTold },
    { "cChannelSelector", kToldWriter | kUnchangedTold },
    { "cCompressor", kToldWriter | kChangeToldAgain },
    { "cCompressorIntermediate", kChangeToldAgain },
    { "cDCALevelsAndMutes", kToldWriter | kUnchangedTold },
    { "cDirectOutput", kToldWriter | kUnchangedTold | kChangeToldAgain },
    { "cFXMixer", kToldWriter },
    { "cFXSendMixer", kToldWriter | kUnchangedTold },
    { "cGraphicEqIntermediate", kToldWriter },
    { "cInputMixer", kToldWriter },
    { "cMixMixer", kToldWriter },
    { "cRadioSwitchManager", kToldWriter | kUnchangedTold },
    { "cRotaryFnRadioSwitchMgr", kToldWriter | kUnchangedTold },
    { "cSceneSafeManager", kToldWriter },
    { "cStripInputChannel", kUnchangedTold },
    { "cSurfaceSoftControlManager", kChangeUntold },
};

unsigned KnownTellFaults(const QByteArray& className)
{
    for (const sKnownTellFaults& known : kKnownNeighbourFaults)
        if (className == known.mClass)
            return known.mKinds;
    return 0;
}

QByteArray NamedOrNone(const QByteArray& className)
{
    return className.isEmpty() ? QByteArray("(no object named)") : className;
}

bool IsKnown(const QByteArray& className, const char* const* begin, const char* const* end)
{
    return std::any_of(begin, end, [&](const char* known) { return className == known; });
}

// Every class marks which of its parameters are events, and no parameter that answers a new
// subscriber with a value is marked one (the known table's classes aside: said when no longer).
void CheckKindsMarked(const sRoundTrip& trip, std::map<QByteArray, sClassRow>& rows)
{
    std::set<QByteArray> unmarked;
    std::set<QByteArray> valueEvents;
    for (const sModelParameter& parameter : trip.mTable)
        if (!parameter.mKindsMarked)
            unmarked.insert(parameter.mClass);
    for (const std::size_t index : trip.ValueEvents())
        valueEvents.insert(trip.mTable[index].mClass);
    for (const QByteArray& name : unmarked)
        rows[name].mFaults << QStringLiteral("its parameters' kinds are not marked");
    for (const QByteArray& name : valueEvents) {
        const bool known = IsKnown(name, std::begin(kKnownValueEvents), std::end(kKnownValueEvents));
        (known ? rows[name].mKnown : rows[name].mFaults)
            << QStringLiteral("a parameter marked an event answers a new subscriber with a value");
    }
    for (const char* name : kKnownValueEvents)
        if (rows.contains(QByteArray(name)) && !valueEvents.contains(QByteArray(name)))
            qInfo("%s: no event parameter answers a value here", name);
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
        if (std::any_of(std::begin(kKnownReports), std::end(kKnownReports),
                        [&](const char* known) { return line.contains(QLatin1String(known)); })) {
            rows[NamedOrNone(trip.ClassNamedIn(line))].mKnown << line;
            continue;
        }
        const QByteArray named = trip.ClassNamedIn(line);
        rows[NamedOrNone(named)].mFaults << QStringLiteral("%1: error line \"%2\"").arg(tag, line);
    }
    const auto describe = [&](std::size_t index) {
        return QStringLiteral("\"%1\" 0x%2")
            .arg(QString::fromLatin1(trip.mTable[index].mObjectName))
            .arg(trip.mTable[index].mMethod, 0, 16);
    };
    const auto echoes = [&](std::size_t index) {
        return IsKnown(trip.mTable[index].mClass, std::begin(kKnownEchoes), std::end(kKnownEchoes));
    };
    const auto faultsOf = [&](std::size_t index, bool known) -> QStringList& {
        sClassRow& row = rows[trip.mTable[index].mClass];
        return known ? row.mKnown : row.mFaults;
    };
    // An event told (a key press, a MIDI message, a meter frame that the write-back sets off) is no
    // echo: only values are watched.
    const auto watched = [&](std::size_t index) { return !trip.mLive.contains(index) && !trip.mTable[index].mEvent; };
    for (const auto& [index, payloads] : told.mWriter)
        if (watched(index))
            faultsOf(index, echoes(index))
                << QStringLiteral("%1: %2 told its writer %3").arg(tag, describe(index), Hex(payloads.back()));
    for (const auto& other : told.mOthers)
        for (const auto& [index, payloads] : other)
            if (watched(index))
                faultsOf(index, echoes(index)) << QStringLiteral("%1: %2 told another subscriber %3 (%4 times)")
                                                      .arg(tag, describe(index), Hex(payloads.back()))
                                                      .arg(payloads.size());
    const std::map<std::size_t, tBytes> after = trip.Read(values);
    for (const auto& [index, value] : writes) {
        const auto now = after.find(index);
        if (now == after.end() || now->second != value)
            faultsOf(index, IsKnown(trip.mTable[index].mClass, std::begin(kKnownChanges), std::end(kKnownChanges)))
                << QStringLiteral("%1: %2 changed from %3 to %4")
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

// What is wrong with the tells of one changed write, by kind: `stored` is what the parameter holds
// afterwards, `old` what it held before. Held as written, the writer is told nothing and every other
// subscriber is told it once; not held, the writer may be told the stored value once, and the others
// are told the stored value once if it changed, else nothing.
std::vector<std::pair<unsigned, QString>> TellFaults(const tBytes& old, const tBytes& written, const tBytes& stored,
                                                     const std::vector<tBytes>& writer,
                                                     const std::vector<const std::vector<tBytes>*>& others)
{
    std::vector<std::pair<unsigned, QString>> faults;
    const bool held = stored == written;
    if (held ? !writer.empty() : writer.size() > 1 || (writer.size() == 1 && writer.front() != stored))
        faults.emplace_back(kToldWriter,
                            QStringLiteral("told its writer %1 (%2 times)").arg(Hex(writer.back())).arg(writer.size()));
    const bool changed = stored != old;
    for (std::size_t i = 0; i < others.size(); ++i) {
        const std::vector<tBytes>& told = *others[i];
        unsigned kind = 0;
        if (!changed)
            kind = told.empty() ? 0 : kUnchangedTold;
        else if (told.size() != 1)
            kind = told.empty() ? kChangeUntold : kChangeToldAgain;
        if (kind != 0)
            faults.emplace_back(kind, QStringLiteral("told subscriber %1 %2 (%3 times)")
                                          .arg(i + 1)
                                          .arg(told.empty() ? QStringLiteral("nothing") : Hex(told.back()))
                                          .arg(told.size()));
    }
    return faults;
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
        if (const std::optional<tBytes> neighbour = Neighbour(value))
            writes[index] = *neighbour;
    const sRoundTrip::sTold told = trip.Write(writes);
    const std::map<std::size_t, tBytes> after = trip.Read(values);
    for (const auto& [index, written] : writes) {
        sClassRow& row = rows[trip.mTable[index].mClass];
        const auto now = after.find(index);
        if (now == after.end() || trip.mLive.contains(index))
            continue;
        if (now->second == written)
            ++row.mTaken;
        // Told before its write was posted: another write of the pass set it first (the object at
        // the other end of a link both ways tells every subscriber but its own writer, this one's
        // writer too), and this write then found it as written. Its tells are that write's.
        if (told.mToldBeforeWritten.contains(index))
            continue;
        // Told last a value other than the one it holds: changed again by a write that followed
        // (a value derived from others), left out here; that what is told is what is held is checked
        // by the forwarded-payload test. So is a parameter told a value that is neither the old,
        // the written nor the stored one: another write of the pass set it in between (a gang, a
        // stereo link, an all-inputs row), and its tells are that write's as well.
        std::vector<const std::vector<tBytes>*> others;
        for (const auto& other : told.mOthers)
            others.push_back(&ToldOf(other, index));
        if (std::any_of(others.begin(), others.end(),
                        [&](const std::vector<tBytes>* got) { return !got->empty() && got->back() != now->second; }))
            continue;
        const auto inBetween = [&](const std::vector<tBytes>& got) {
            return std::any_of(got.begin(), got.end(), [&](const tBytes& payload) {
                return payload != before.at(index) && payload != written && payload != now->second;
            });
        };
        if (inBetween(ToldOf(told.mWriter, index))
            || std::any_of(others.begin(), others.end(), [&](const std::vector<tBytes>* got) { return inBetween(*got); }))
            continue;
        const unsigned known = KnownTellFaults(trip.mTable[index].mClass);
        for (const auto& [kind, fault] :
             TellFaults(before.at(index), written, now->second, ToldOf(told.mWriter, index), others)) {
            row.mTellFaults |= kind;
            ((known & kind) != 0 ? row.mKnown : row.mFaults)
                << QStringLiteral("neighbour %1 of %2: \"%3\" 0x%4 %5")
                       .arg(Hex(written), Hex(before.at(index)), QString::fromLatin1(trip.mTable[index].mObjectName))
                       .arg(trip.mTable[index].mMethod, 0, 16)
                       .arg(fault);
        }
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
        if (!subscribed)
            return;
        for (const sModelParameter& parameter : trip.mTable)
            ++rows[parameter.mClass].mParameters;
        for (const std::size_t index : trip.ValueParameters())
            ++rows[trip.mTable[index].mClass].mValues;
        CheckKindsMarked(trip, rows);

        WriteBackUnchanged(trip, reports, rows, "as built");
        const std::map<std::size_t, tBytes> built = WriteNeighbours(trip, rows);
        // Whatever the neighbours set off comes in before the values are read again.
        trip.mWriter->Settle();
        trip.TakeLive();
        reports.Clear();
        WriteBackUnchanged(trip, reports, rows, "after a change");
        trip.Write(built);
        settled = trip.mSettled;
    });
    QVERIFY(reached);
    QVERIFY(configured);
    QVERIFY(whole);
    QVERIFY(subscribed);
    QVERIFY(settled);
    QVERIFY2(rows.size() > 100, qPrintable(QStringLiteral("%1 classes").arg(rows.size())));
    int values = 0;
    int taken = 0;
    int known = 0;
    QStringList failed;
    for (const auto& [name, row] : rows) {
        values += row.mValues;
        taken += row.mTaken;
        known += row.mKnown.isEmpty() ? 0 : 1;
        if (!row.mKnown.isEmpty())
            qInfo("%s: %d known faults, the first: %s", name.constData(), int(row.mKnown.size()),
                  qPrintable(row.mKnown.first()));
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
    for (const char* name : kKnownEchoes)
        if (rows.contains(QByteArray(name)) && rows.at(QByteArray(name)).mKnown.isEmpty())
            qInfo("%s: no longer echoes here", name);
    for (const sKnownTellFaults& known : kKnownNeighbourFaults)
        if (const auto row = rows.find(QByteArray(known.mClass)); row != rows.end())
            for (const unsigned kind : kTellFaults)
                if ((known.mKinds & kind) != 0 && (row->second.mTellFaults & kind) == 0)
                    qInfo("%s: no longer %s here", known.mClass, TellFaultName(kind));
    qInfo("%d classes, %d values, %d neighbours held, %d classes with known faults", int(rows.size()), values, taken,
          known);
    QVERIFY(taken > 0);
    QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("%1 classes fail the round trip: %2")
                                              .arg(failed.size())
                                              .arg(failed.join(QStringLiteral(", ")))));
}

VX_TEST_CLASS(tst_ValueRoundTrip)

} // namespace tst_valueroundtrip

#include "tst_valueroundtrip.moc"
