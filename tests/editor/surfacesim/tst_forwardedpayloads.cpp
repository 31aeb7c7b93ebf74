// The editor program (in-process, offline) with the model it builds: one object of every class,
// every parameter of it, written from another object with a long, a short and an empty payload.
// Whatever a subscriber of that parameter is told afterwards has the length the object answers a
// new subscriber with (its stored value), or nothing is told: no object passes a payload on
// longer or shorter than what it holds. A parameter that answers with nothing (an event, a relay)
// gets a write longer than anything the model passes on, and must not pass it on whole.
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/wholemodelprobes.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/core/vxnetmessagepool.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

namespace tst_forwardedpayloads {

using namespace wholemodelprobes;

// A write longer than the value by this much stays in the router's small pool up to 192 bytes.
constexpr UWORD kLongExtra = 64;
// The write to a parameter that answers nothing: longer than anything the model passes on.
constexpr std::size_t kUnansweredLong = 250;
// Writes of a large payload posted before the ring is drained.
constexpr int kLargeBatch = 10;

// Parameters of the classes whose demangled name starts with the prefix, from the method on.
struct sClassParameters
{
    const char* mClassPrefix;
    UWORD mMethod;
    std::size_t mNumber; // each list says what it counts
};
// Parameters with a second width (the number) besides the one they answer with: a continuous
// controller's range may carry its value (7 bytes), a compressor's type has a second byte when a
// recall sends it.
constexpr sClassParameters kSecondWidths[] = {
    { "cContinuousController", 0x1002, 7 },
    { "cCompressor", 0x1008, 2 },
};
// MIDI data: bytes of the MIDI stream, as many as came (a system-exclusive message may be long).
constexpr sClassParameters kAnyWidth[] = {
    { "cStageBoxMIDIManager", 0x1002, 0 },
    { "cStageBoxMIDIManager", 0x1003, 0 },
};

// Parameters known to pass on a written value other than the one they then hold, left to their
// owners: the automatic mic mixer's values; a bank switcher's mix keys, whose inform (the frozen
// state) and answer (the selected mix) are two different things; records the object recomputes
// (EQ band records and curves, the patch manager's scene list, device status) and a compressor
// intermediate's inform-only range; a continuous controller's value, passed on as received while
// its driver may limit it (as its tests have it). The number is how many parameters from the
// method on (0: every parameter of the class). Their lengths are checked by the other writes.
constexpr sClassParameters kKnownValueRelays[] = {
    { "cAutoMicMixer", 0, 0 },           { "cBankSwitcher", 0x117B, 28 },    { "cCompressorIntermediate", 0x1005, 1 },
    { "cGraphicEq", 0, 0 },              { "cKivPatchManager", 0x1002, 1 }, { "cParametricEQ", 0x1001, 1 },
    { "cQuorlDeviceStatusRepeater", 0, 0 }, { "cContinuousController", 0x1000, 1 },
};
// Values a device reads back after a write, checked like the relays above: the master node's two
// port addresses are written to the port's flash and read from it again on the driver's next
// service pass, so what they hold afterwards is what the port gives (zeros from the null port of a
// machine without the hardware), told at the next tick.
constexpr sClassParameters kReadBackByTheDevice[] = {
    { "cQuorlMasterNode", 0x1004, 2 },
};

// One parameter under test: the object, its method and what it answered as a new subscriber.
struct sParameter : sModelParameter
{
    bool mAnswered = false;
    std::vector<UBYTE> mStored;
    std::size_t mSecondWidth = 0;
    bool mAnyWidth = false;
    bool mKnownValueRelay = false;
    // A text of its own width (its characters and the NUL, nothing after it), as a strip's text.
    static bool IsText(const std::vector<UBYTE>& bytes)
    {
        return !bytes.empty() && bytes.back() == 0 && std::find(bytes.begin(), bytes.end(), 0) == bytes.end() - 1;
    }
    bool Fits(const std::vector<UBYTE>& told) const
    {
        return told.size() == mStored.size() || (mSecondWidth != 0 && told.size() == mSecondWidth)
            || (IsText(mStored) && IsText(told));
    }
};

// The writer: its messages come from a handle of its own, never the subscriber's.
class cWriter : public cNetObject
{
public:
    cWriter()
        : cNetObject("Forwarded Payload Writer", 0, false, false)
    {
    }
    ~cWriter() override { Unregister(); }
    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() < kFirstParameterMethod)
            cNetObject::EntrypointMessage(message);
    }
};

class tst_ForwardedPayloads : public QObject
{
    Q_OBJECT

private slots:
    void everyObjectPassesOnWhatItStored();
};

void tst_ForwardedPayloads::everyObjectPassesOnWhatItStored()
{
    QTemporaryDir home;
    QVERIFY(editorruntest::UsePrivateHome(home));
    editorruntest::PrepareEditorRun();
    QStringList offenders;
    int classes = 0;
    int parameters = 0;
    bool settled = true;
    QString settleFault;
    bool fitsInformMethods = false;
    const bool reached = editorruntest::RunEditorWith([&](cEditorProgram&) {
        // The model is whole when the builder is idle and no object was added for a while.
        const auto objectCount = [] {
            cRegistryLocker locker;
            int count = 0;
            for (UWORD handle = 1; handle < cRegistryRouter::kMaxHandles; ++handle)
                count += GetRegistryRouter()->ObjectForHandle(handle) ? 1 : 0;
            return count;
        };
        QTRY_VERIFY_WITH_TIMEOUT(GetSeamTouchScreenWindow() != nullptr, 20000);
        int lastCount = -1;
        QTRY_VERIFY_WITH_TIMEOUT(!GetSystemBuilder()->IsBusy() && std::exchange(lastCount, objectCount()) == lastCount,
                                 30000);
        // The probes' settle follows what this thread posts through it.
        const cCauseTrace trace;
        std::unique_ptr<cTellProbe> probe;
        std::unique_ptr<cTellProbe> asker;
        std::unique_ptr<cWriter> writer;
        std::vector<sParameter> table;
        {
            cRegistryLocker locker;
            probe = std::make_unique<cTellProbe>("Forwarded Payload Probe");
            asker = std::make_unique<cTellProbe>("Forwarded Payload Asker");
            writer = std::make_unique<cWriter>();
            std::map<QByteArray, cNetObject*> firstOfClass;
            for (UWORD handle = 1; handle < cRegistryRouter::kMaxHandles; ++handle) {
                cNetObject* object = GetRegistryRouter()->ObjectForHandle(handle);
                if (!object || object == probe.get() || object == asker.get() || object == writer.get() || object->GetNumberOfParameters() == 0)
                    continue;
                firstOfClass.emplace(Demangled(typeid(*object)), object);
            }
            for (const auto& [name, object] : firstOfClass) {
                for (UWORD index = 0; index < object->GetNumberOfParameters(); ++index) {
                    sParameter parameter;
                    parameter.mHandle = object->GetHandle();
                    parameter.mMethod = static_cast<UWORD>(MethodOf(cParameterIndex(index)));
                    parameter.mClass = name;
                    parameter.mObjectName = object->GetObjectName();
                    for (const sClassParameters& any : kAnyWidth)
                        parameter.mAnyWidth = parameter.mAnyWidth
                                              || (name.startsWith(any.mClassPrefix) && parameter.mMethod == any.mMethod);
                    const auto holdsOtherThanTold = [&](const sClassParameters& known) {
                        return name.startsWith(known.mClassPrefix)
                            && (known.mNumber == 0
                                || (parameter.mMethod >= known.mMethod
                                    && parameter.mMethod < known.mMethod + known.mNumber));
                    };
                    parameter.mKnownValueRelay =
                        std::any_of(std::begin(kKnownValueRelays), std::end(kKnownValueRelays), holdsOtherThanTold)
                        || std::any_of(std::begin(kReadBackByTheDevice), std::end(kReadBackByTheDevice),
                                       holdsOtherThanTold);
                    for (const sClassParameters& second : kSecondWidths)
                        if (name.startsWith(second.mClassPrefix) && parameter.mMethod == second.mMethod)
                            parameter.mSecondWidth = second.mNumber;
                    table.push_back(parameter);
                }
            }
            classes = int(firstOfClass.size());
            parameters = int(table.size());
        }
        // Each parameter has an inform method of its own (what remains after kFirstParameterMethod).
        fitsInformMethods = table.size() < 0xFFFF - kFirstParameterMethod;
        if (!fitsInformMethods)
            table.clear();
        // The probe subscribes to every parameter under an inform method of its own and takes what
        // each object answers a new subscriber with as its stored value (an empty answer is an
        // event's: nothing is stored).
        std::vector<std::size_t> all(table.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = i;
        for (std::size_t i = 0; i < all.size(); i += kBatch) {
            probe->Subscribe(table, all, i, kBatch, true, true);
            settled = probe->Settle() && settled;
        }
        for (const auto& [method, told] : probe->Take()) {
            sParameter& parameter = table[method - kFirstParameterMethod];
            parameter.mAnswered = !told.back().empty();
            parameter.mStored = told.back();
        }
        // A value of variable width (a text) may have changed with a write to another parameter:
        // the length told is then the one the object answers with afterwards.
        auto reask = [&](const std::vector<std::size_t>& indices) {
            std::map<std::size_t, std::vector<UBYTE>> answers;
            for (std::size_t i = 0; i < indices.size(); i += kBatch) {
                asker->Subscribe(table, indices, i, kBatch, true, true);
                settled = probe->Settle() && settled;
                for (const auto& [method, told] : asker->Take())
                    answers[method - kFirstParameterMethod] = told.back();
                asker->Subscribe(table, indices, i, kBatch, false, false);
            }
            return answers;
        };
        // The writes, each kind in batches; what the probe is told is checked after each batch.
        struct sWrite
        {
            const char* mName;
            std::vector<UBYTE> (*mPayload)(const sParameter&);
            bool mUnanswered = false; // written to the parameters that answer nothing
            bool mValues = false;     // what is told last is what the object then holds
        };
        const sWrite writes[] = {
            { "long",
              [](const sParameter& parameter) {
                  std::vector<UBYTE> payload = parameter.mStored;
                  payload.resize(payload.size() + kLongExtra, 0);
                  return payload;
              } },
            { "short",
              [](const sParameter& parameter) {
                  std::vector<UBYTE> payload = parameter.mStored;
                  payload.resize(payload.empty() ? 0 : payload.size() - 1);
                  return payload;
              } },
            { "empty", [](const sParameter&) { return std::vector<UBYTE>(); } },
            // A parameter without a stored value (an event, a relay) has no width to compare
            // with, but a payload far longer than any passed on whole is a fault all the same.
            { "long", [](const sParameter&) { return std::vector<UBYTE>(kUnansweredLong, 0); }, true },
            // Every byte 0xFF: a value a check clamps or refuses; the others are told the value as
            // kept (or nothing), never the one written.
            { "all-FF", [](const sParameter& parameter) { return std::vector<UBYTE>(parameter.mStored.size(), 0xFF); },
              false, true },
        };
        std::map<std::size_t, QStringList> found;
        for (const sWrite& write : writes) {
            std::size_t next = 0;
            while (next < table.size()) {
                {
                    cRegistryLocker locker;
                    int large = 0;
                    for (int posted = 0; next < table.size() && posted < kBatch && large < kLargeBatch; ++next) {
                        const sParameter& parameter = table[next];
                        if (parameter.mAnswered == write.mUnanswered)
                            continue;
                        const std::vector<UBYTE> payload = write.mPayload(parameter);
                        large += payload.size() > cVXNetMessagePool::kSmallPayload ? 1 : 0;
                        Post(parameter.mHandle, writer->GetHandle(), parameter.mMethod, payload);
                        ++posted;
                    }
                }
                settled = probe->Settle() && settled;
                const auto told = probe->Take();
                for (const auto& [method, payloads] : told) {
                    const std::size_t index = method - kFirstParameterMethod;
                    for (const std::vector<UBYTE>& payload : payloads)
                        if (!table[index].mAnswered && !table[index].mAnyWidth && payload.size() == kUnansweredLong)
                            found[index] << QStringLiteral("passed on a write of %1 bytes whole").arg(payload.size());
                }
                std::vector<std::size_t> suspects;
                for (const auto& [method, payloads] : told) {
                    const sParameter& parameter = table[method - kFirstParameterMethod];
                    if (!parameter.mAnswered)
                        continue;
                    if (write.mValues) {
                        if (!parameter.mKnownValueRelay)
                            suspects.push_back(method - kFirstParameterMethod);
                        continue;
                    }
                    for (const std::vector<UBYTE>& payload : payloads)
                        if (!parameter.Fits(payload)) {
                            suspects.push_back(method - kFirstParameterMethod);
                            break;
                        }
                }
                const std::map<std::size_t, std::vector<UBYTE>> now = reask(suspects);
                if (write.mValues) {
                    for (const std::size_t index : suspects) {
                        const auto answer = now.find(index);
                        const std::vector<UBYTE>& last = told.at(static_cast<UWORD>(MethodOf(cParameterIndex(index)))).back();
                        if (answer != now.end() && last != answer->second)
                            found[index] << QStringLiteral("all-FF write: told %1, holds %2")
                                                .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(last.data()), qsizetype(last.size())).toHex()),
                                                     QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(answer->second.data()), qsizetype(answer->second.size())).toHex()));
                    }
                    continue;
                }
                for (const std::size_t index : suspects) {
                    const sParameter& parameter = table[index];
                    const auto answer = now.find(index);
                    for (const std::vector<UBYTE>& payload : told.at(static_cast<UWORD>(MethodOf(cParameterIndex(index)))))
                        if (!parameter.Fits(payload)
                            && (answer == now.end() || payload.size() != answer->second.size()))
                            found[index] << QStringLiteral("%1 write: told %2 bytes").arg(QLatin1String(write.mName)).arg(payload.size());
                }
            }
        }
        for (const auto& [index, lines] : found) {
            const sParameter& parameter = table[index];
            QStringList unique = lines;
            unique.removeDuplicates();
            offenders << QStringLiteral("%1 \"%2\" 0x%3 (stored %4 bytes%5): %6")
                             .arg(QString::fromLatin1(parameter.mClass), QString::fromLatin1(parameter.mObjectName))
                             .arg(parameter.mMethod, 0, 16)
                             .arg(parameter.mStored.size())
                             .arg(parameter.mAnswered ? QString() : QStringLiteral(", no answer"))
                             .arg(unique.join(QStringLiteral(", ")));
        }
        settleFault = cCauseTrace::SettleFault();
        cRegistryLocker locker;
        probe.reset();
        asker.reset();
        writer.reset();
    });
    QVERIFY(reached);
    QVERIFY(fitsInformMethods);
    QVERIFY2(settled, qPrintable(settleFault));
    qInfo("%d classes, %d parameters", classes, parameters);
    QVERIFY(classes > 100);
    for (const QString& line : offenders)
        qWarning("%s", qPrintable(line));
    QVERIFY2(offenders.isEmpty(), qPrintable(QStringLiteral("%1 parameters pass on what they did not store").arg(offenders.size())));
}

VX_TEST_CLASS(tst_ForwardedPayloads)

} // namespace tst_forwardedpayloads

#include "tst_forwardedpayloads.moc"
