#include "net/core/parametercheck.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include <tuple>

namespace tst_netobject {

using vxtest::cRecordingProbe;
using vxtest::MakeMessage;
using vxtest::MakeSubscription;

// A word within a range that refuses the rest (kValue) and a name of 8 bytes (kName), each stored
// as checked, told by the bus's rule and answered to a new subscriber. Writes past kManyWrites
// stop the delivery, so that objects answering each other without end end the test.
class cRefusingValue : public cNetObject
{
public:
    static constexpr UWORD kValue = kFirstParameterMethod;
    static constexpr UWORD kName = kFirstParameterMethod + 1;
    static constexpr int kManyWrites = 100;

    cRefusingValue(const char* name, UWORD lowest, UWORD highest, UWORD value)
        : cNetObject(name, 2, false, false)
        , mRange(sParameterRange::Word(lowest, highest))
        , mValue(value)
    {
    }
    ~cRefusingValue() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& m) override
    {
        const UWORD method = m.GetMethod();
        if (method != kValue && method != kName) {
            cNetObject::EntrypointMessage(m);
            return;
        }
        if (++mWrites > kManyWrites)
            GetRegistryRouter()->SetMessageDispatchEnabled(false);
        if (method == kValue ? !CheckParameterPayload(GetObjectName(), m, mRange)
                             : !CheckNamePayload(GetObjectName(), m, UWORD(mName.size())))
            return;
        if (method == kValue)
            mValue = m.GetUWORD(0);
        else
            std::memcpy(mName.data(), m.GetPayloadPointer(0), mName.size());
        InformValue(m, &m);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameter) override
    {
        if (parameter == kValue) {
            PrepareReply(connectionId, handle, informMethod, 2).SetUWORD(mValue, 0);
        } else {
            PrepareReply(connectionId, handle, informMethod, UWORD(mName.size()));
            std::memcpy(mReplyMessage.GetPayloadPointer(0), mName.data(), mName.size());
        }
        SendNetMessage(mReplyMessage);
    }
    // A change of its own, told to every subscriber.
    void Change(UWORD value)
    {
        mValue = value;
        const UBYTE bytes[2] = { UBYTE(value >> 8), UBYTE(value) };
        InformValue(cParameterMethod(kValue), bytes, 2);
    }

    sParameterRange mRange;
    UWORD mValue;
    std::array<UBYTE, 8> mName { 'K', 'e', 'p', 't' };
    int mWrites = 0;
};

QByteArrayList Heard(const cRecordingProbe& probe, UWORD method)
{
    QByteArrayList heard;
    for (const cVXNetMessage& m : probe.ReceivedWithMethod(method))
        heard << QByteArray(reinterpret_cast<const char*>(m.GetPayloadPointer(0)), m.GetLength());
    return heard;
}

QByteArray Word(UWORD value)
{
    const char bytes[2] = { char(value >> 8), char(value & 0xFF) };
    return QByteArray(bytes, 2);
}

class tst_NetObject : public QObject
{
    Q_OBJECT
private slots:
    void subscribersAreInformedNewestFirstButNotTheSender()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe source("Source", 2, true);
        cRecordingProbe a("A"), b("B"), c("C");
        runtime.Subscribe(source, kFirstParameterMethod, a, kFirstParameterMethod);
        runtime.Subscribe(source, kFirstParameterMethod, b, kFirstParameterMethod);
        runtime.Subscribe(source, kFirstParameterMethod, c, kFirstParameterMethod);
        QCOMPARE(a.Count(M_OBJECT_ADD_TO_DELETE_LIST), 1);

        // A change from B reaches C and A, newest first, never back to B.
        runtime.Post(MakeMessage(source.GetHandle(), kFirstParameterMethod, { 0x12, 0x34 }, b.GetHandle()));
        runtime.Drain();
        QCOMPARE(c.Count(kFirstParameterMethod), 1);
        QCOMPARE(a.Count(kFirstParameterMethod), 1);
        QCOMPARE(b.Count(kFirstParameterMethod), 0);
        const cVXNetMessage informed = c.ReceivedWithMethod(kFirstParameterMethod).front();
        QCOMPARE(informed.GetSource(), source.GetHandle());
        QCOMPARE(informed.GetUWORD(0), UWORD(0x1234));

        // From a sender that is not subscribed every subscriber hears it, C first.
        struct cOrderProbe : cNetObject {
            cOrderProbe(const char* n, QList<QString>* log) : cNetObject(n, 1, false, false), mLog(log) {}
            ~cOrderProbe() override { Unregister(); }
            void EntrypointMessage(cVXNetMessage& m) override
            {
                if (m.GetMethod() == kFirstParameterMethod) *mLog << GetObjectName(); else cNetObject::EntrypointMessage(m);
            }
            QList<QString>* mLog;
        };
        QList<QString> log;
        cRecordingProbe source2("Source 2", 1, true);
        cOrderProbe x("X", &log), y("Y", &log), z("Z", &log);
        runtime.Subscribe(source2, kFirstParameterMethod, x, kFirstParameterMethod);
        runtime.Subscribe(source2, kFirstParameterMethod, y, kFirstParameterMethod);
        runtime.Subscribe(source2, kFirstParameterMethod, z, kFirstParameterMethod);
        runtime.Post(MakeMessage(source2.GetHandle(), kFirstParameterMethod, { 0, 1 }, 0xFFFF, 0xFFFF));
        runtime.Drain();
        QCOMPARE(log, (QList<QString> { "Z", "Y", "X" }));
    }

    // The bus's rule for a value parameter: the writer is not told back what it wrote, an
    // unchanged value is told nobody, a writer whose value was not taken is told the stored one.
    void informValueTellsEachChangeOnceAndNeverBackToItsWriter()
    {
        // Stores one byte, clamped to 10, and tells it by the rule; method 0x101 is an own change,
        // method 0x102 a plain forward of the write as it came, method 0x103 a write of the
        // parameter that the range check clamps in place, told with itself as the cause.
        struct cClampedValue : cNetObject {
            cClampedValue() : cNetObject("Clamped Value", 1, false, false) {}
            ~cClampedValue() override { Unregister(); }
            void EntrypointMessage(cVXNetMessage& m) override
            {
                const UWORD method = m.GetMethod();
                if (m.GetLength() < 1
                    || (method != kFirstParameterMethod && method != 0x101 && method != 0x102 && method != 0x103)) {
                    cNetObject::EntrypointMessage(m);
                    return;
                }
                if (method == 0x103) {
                    m.SetMethod(kFirstParameterMethod);
                    if (CheckParameterPayload(GetObjectName(), m, sParameterRange::ClampedByte(0, 10))) {
                        mValue = m.GetUBYTE(0);
                        InformValue(m, &m);
                    }
                    return;
                }
                mValue = std::min<UBYTE>(m.GetUBYTE(0), 10);
                if (m.GetMethod() == 0x102) {
                    m.SetMethod(kFirstParameterMethod);
                    InformEvent(m);
                    return;
                }
                cVXNetMessage value(1);
                value.SetMethod(kFirstParameterMethod);
                value.SetUBYTE(mValue, 0);
                InformValue(value, m.GetMethod() == kFirstParameterMethod ? &m : nullptr);
            }
            UBYTE mValue = 0;
        };
        vxtest::cTestRuntime runtime;
        cClampedValue object;
        cRecordingProbe a("A"), b("B"), c("C");
        for (cRecordingProbe* probe : { &a, &b, &c })
            runtime.Subscribe(object, kFirstParameterMethod, *probe, kFirstParameterMethod);
        struct sStep
        {
            const char* what;
            cRecordingProbe* writer; // null: the object's own change (method 0x101)
            UBYTE written;
            std::vector<int> heard; // what A, B and C hear (-1: nothing)
            UWORD method = kFirstParameterMethod;
        };
        const std::vector<sStep> steps = {
            { "A writes 5", &a, 5, { -1, 5, 5 } },
            { "A writes 5 again", &a, 5, { -1, -1, -1 } },
            { "C writes 5", &c, 5, { -1, -1, -1 } },
            { "B writes 20, kept as 10", &b, 20, { 10, 10, 10 } },
            { "B writes 20 again", &b, 20, { -1, 10, -1 } },
            { "own change to 10", nullptr, 10, { -1, -1, -1 }, 0x101 },
            { "own change to 3", nullptr, 3, { 3, 3, 3 }, 0x101 },
            { "A's write of 7 passed on as it came", &a, 7, { -1, 7, 7 }, 0x102 },
            { "own change to 7 after it", nullptr, 7, { -1, -1, -1 }, 0x101 },
            // The check leaves the stored value in the write itself: its writer is told it all the same.
            { "A writes 20, clamped to 10 in place", &a, 20, { 10, 10, 10 }, 0x103 },
            { "A writes 20 again, clamped in place", &a, 20, { 10, -1, -1 }, 0x103 },
            { "A writes 10 through the check", &a, 10, { -1, -1, -1 }, 0x103 },
        };
        for (const sStep& step : steps) {
            for (cRecordingProbe* probe : { &a, &b, &c })
                probe->Clear();
            runtime.Post(MakeMessage(object.GetHandle(), step.method, { step.written },
                                     step.writer ? step.writer->GetHandle() : UWORD(0)));
            runtime.Drain();
            const cRecordingProbe* probes[] = { &a, &b, &c };
            for (int i = 0; i < 3; ++i) {
                const auto heard = probes[i]->ReceivedWithMethod(kFirstParameterMethod);
                const int value = heard.empty() ? -1 : heard.back().GetUBYTE(0);
                QVERIFY2(heard.size() <= 1, step.what);
                QVERIFY2(value == step.heard[std::size_t(i)],
                         qPrintable(QStringLiteral("%1: %2 heard %3").arg(step.what).arg(QChar('A' + i)).arg(value)));
            }
        }
    }

    // A class that marks its parameter kinds has the bus choose the rule, whichever call tells:
    // parameter 0 is a value (an unchanged write tells nobody), parameter 1 an event (the same
    // payload twice is passed on twice); neither goes back to its writer. An object that marks
    // nothing keeps the caller's choice.
    void markedKindsChooseTheRule_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<bool>("toldAsEvent");
        QTest::addColumn<int>("secondWriteHeard");
        QTest::newRow("marked value told as event") << true << 0 << true << 0;
        QTest::newRow("marked value told as value") << true << 0 << false << 0;
        QTest::newRow("marked event told as event") << true << 1 << true << 1;
        QTest::newRow("marked event told as value") << true << 1 << false << 1;
        QTest::newRow("unmarked told as event") << false << 0 << true << 1;
        QTest::newRow("unmarked told as value") << false << 0 << false << 0;
    }
    void markedKindsChooseTheRule()
    {
        QFETCH(bool, marked);
        QFETCH(int, parameter);
        QFETCH(bool, toldAsEvent);
        QFETCH(int, secondWriteHeard);
        struct cKinds : cNetObject {
            cKinds(bool marked, bool toldAsEvent) : cNetObject("Kinds", 2, false, false), mToldAsEvent(toldAsEvent)
            {
                if (marked)
                    MarkParameterKinds({ { cParameterIndex(1) } });
            }
            ~cKinds() override { Unregister(); }
            void EntrypointMessage(cVXNetMessage& m) override
            {
                if (m.GetMethod() < kFirstParameterMethod || m.GetMethod() > MethodOf(cParameterIndex(1))) {
                    cNetObject::EntrypointMessage(m);
                    return;
                }
                if (mToldAsEvent)
                    InformEvent(m);
                else
                    InformValue(m, &m);
            }
            bool mToldAsEvent;
        };
        vxtest::cTestRuntime runtime;
        cKinds object(marked, toldAsEvent);
        QCOMPARE(object.HasParameterKinds(), marked);
        QCOMPARE(object.IsEventParameter(cParameterIndex(1)), marked);
        QVERIFY(!object.IsEventParameter(cParameterIndex(0)));
        const cParameterMethod method = MethodOf(cParameterIndex(UWORD(parameter)));
        cRecordingProbe writer("Writer"), other("Other");
        runtime.Subscribe(object, method, writer, kFirstParameterMethod);
        runtime.Subscribe(object, method, other, kFirstParameterMethod);
        for (int write = 0; write < 2; ++write) {
            runtime.Post(MakeMessage(object.GetHandle(), method, { 7 }, writer.GetHandle()));
            runtime.Drain();
        }
        QCOMPARE(int(other.ReceivedWithMethod(kFirstParameterMethod).size()), 1 + secondWriteHeard);
        QCOMPARE(int(writer.ReceivedWithMethod(kFirstParameterMethod).size()), 0);
    }

    // A write its check refuses (a short payload, a value outside a refusing range, a name with a
    // control character) leaves its writer told the value kept, alone; a writer that does not
    // subscribe is told nothing, and an accepted write goes by the rule as before.
    void aRefusedWriteIsAnsweredWithTheKeptValue_data()
    {
        const QByteArray kept("Kept\0\0\0\0", 8);
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("writerSubscribes");
        QTest::addColumn<QByteArrayList>("writerHears");
        QTest::addColumn<QByteArrayList>("otherHears");
        const int value = cRefusingValue::kValue;
        const int name = cRefusingValue::kName;
        QTest::newRow("short word") << value << QByteArray(1, 7) << true << QByteArrayList { Word(42) }
                                    << QByteArrayList {};
        QTest::newRow("word outside the range")
            << value << Word(500) << true << QByteArrayList { Word(42) } << QByteArrayList {};
        QTest::newRow("name with a line break")
            << name << QByteArray("Ab\ncd") << true << QByteArrayList { kept } << QByteArrayList {};
        QTest::newRow("empty name") << name << QByteArray() << true << QByteArrayList { kept } << QByteArrayList {};
        QTest::newRow("refused, from a writer that does not subscribe")
            << value << Word(500) << false << QByteArrayList {} << QByteArrayList {};
        QTest::newRow("accepted word") << value << Word(7) << true << QByteArrayList {} << QByteArrayList { Word(7) };
        QTest::newRow("accepted name") << name << QByteArray("Verse") << true << QByteArrayList {}
                                       << QByteArrayList { QByteArray("Verse\0\0\0", 8) };
        QTest::newRow("accepted, unchanged") << value << Word(42) << true << QByteArrayList {} << QByteArrayList {};
    }
    void aRefusedWriteIsAnsweredWithTheKeptValue()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, written);
        QFETCH(bool, writerSubscribes);
        QFETCH(QByteArrayList, writerHears);
        QFETCH(QByteArrayList, otherHears);
        vxtest::cTestRuntime runtime;
        cRefusingValue object("Refusing Value", 0, 100, 42);
        cRecordingProbe writer("Writer", 2), other("Other", 2);
        for (const UWORD parameter : { cRefusingValue::kValue, cRefusingValue::kName }) {
            runtime.Subscribe(object, parameter, other, parameter, 1);
            if (writerSubscribes)
                runtime.Subscribe(object, parameter, writer, parameter, 1);
        }
        writer.Clear();
        other.Clear();
        runtime.Post(MakeMessage(object.GetHandle(), UWORD(method), std::vector<UBYTE>(written.begin(), written.end()),
                                 writer.GetHandle()));
        runtime.Drain();
        QCOMPARE(Heard(writer, UWORD(method)), writerHears);
        QCOMPARE(Heard(other, UWORD(method)), otherHears);
        QCOMPARE(writer.Received().size(), std::size_t(writerHears.size()));
        QCOMPARE(other.Received().size(), std::size_t(otherHears.size()));
    }

    // Two objects linked both ways whose ranges refuse each other's value: the answer to a refused
    // write, refused in its turn, is not answered again.
    void aRefusedAnswerIsNotAnsweredAgain()
    {
        vxtest::cTestRuntime runtime;
        cRefusingValue low("Low Value", 0, 50, 45), high("High Value", 40, 100, 45);
        runtime.Subscribe(low, cRefusingValue::kValue, high, cRefusingValue::kValue, 1);
        runtime.Subscribe(high, cRefusingValue::kValue, low, cRefusingValue::kValue, 1);
        QCOMPARE(high.mValue, UWORD(45));
        // "Low" holds 10 without having told it; "High" changes to 80 and tells it.
        low.mValue = 10;
        high.Change(80);
        runtime.Drain();
        // "Low" tells its 10: "High" refuses it and answers 80, which "Low" refuses.
        low.mWrites = high.mWrites = 0;
        low.Change(10);
        runtime.Drain();
        QVERIFY(runtime.Router().IsMessageDispatchEnabled());
        QCOMPARE(high.mWrites, 1);
        QCOMPARE(low.mWrites, 1);
        QCOMPARE(low.mValue, UWORD(10));
        QCOMPARE(high.mValue, UWORD(80));
    }

    // A large object whose parameters get subscribers in any order: each parameter informs its own
    // subscribers, newest first, the others nobody, and one that loses its last subscriber can be
    // subscribed again.
    void informListsOfManyParameters()
    {
        vxtest::cTestRuntime runtime;
        constexpr UWORD kParameters = 3000;
        cRecordingProbe source("Source", kParameters, true);
        cRecordingProbe a("A"), b("B"), c("C");
        // (parameter index, subscriber, inform method), in the order they subscribe.
        const std::vector<std::tuple<UWORD, cRecordingProbe*, UWORD>> subscriptions = {
            { 2999, &a, 0x1001 }, { 0, &b, 0x1002 }, { 1500, &a, 0x1003 }, { 7, &c, 0x1004 },
            { 1500, &b, 0x1005 }, { 8, &a, 0x1006 }, { 1500, &c, 0x1007 }, { 6, &b, 0x1008 },
        };
        for (const auto& [index, probe, method] : subscriptions)
            runtime.Subscribe(source, UWORD(MethodOf(cParameterIndex(index))), *probe, method);
        runtime.Subscribe(source, MethodOf(cParameterIndex(1500)), b, 0x1005); // already there
        QCOMPARE(b.Count(M_OBJECT_ADD_TO_DELETE_LIST), 3);

        const std::vector<std::pair<UWORD, UWORD>> counts = { { 0, 1 }, { 1, 0 }, { 6, 1 }, { 7, 1 }, { 8, 1 },
                                                              { 9, 0 }, { 1499, 0 }, { 1500, 3 }, { 1501, 0 },
                                                              { 2998, 0 }, { 2999, 1 } };
        for (const auto& [index, count] : counts) {
            QCOMPARE(source.GetNumberOfInformListItems(MethodOf(cParameterIndex(index))), count);
            QVERIFY(source.InformList(cParameterIndex(index)) != nullptr);
            QCOMPARE(source.InformList(cParameterIndex(index))->size(), std::size_t(count));
        }
        QVERIFY(source.InformList(cParameterIndex(kParameters)) == nullptr);

        // Every parameter with a subscriber, and a few without, changed once from outside.
        auto changeAll = [&] {
            for (UWORD index : { 0, 1, 6, 7, 8, 9, 1500, 2998, 2999 })
                runtime.Post(MakeMessage(source.GetHandle(), UWORD(MethodOf(cParameterIndex(index))),
                                         { UBYTE(index >> 8), UBYTE(index) }, 0xFFFF, 0xFFFF));
            runtime.Drain();
        };
        auto heard = [](const cRecordingProbe& probe) {
            std::vector<std::pair<UWORD, UWORD>> methodAndIndex;
            for (const cVXNetMessage& m : probe.Received())
                if (m.GetMethod() > kFirstParameterMethod && m.GetMethod() < 0x1010)
                    methodAndIndex.emplace_back(m.GetMethod(), m.GetUWORD(0));
            return methodAndIndex;
        };
        changeAll();
        using tHeard = std::vector<std::pair<UWORD, UWORD>>;
        QCOMPARE(heard(a), (tHeard { { 0x1006, 8 }, { 0x1003, 1500 }, { 0x1001, 2999 } }));
        QCOMPARE(heard(b), (tHeard { { 0x1002, 0 }, { 0x1008, 6 }, { 0x1005, 1500 } }));
        QCOMPARE(heard(c), (tHeard { { 0x1004, 7 }, { 0x1007, 1500 } }));

        // C leaves parameter 1500 and parameter 7 (its only list), A is deleted: the lists left
        // keep working, and an emptied one takes subscribers again.
        runtime.Post(MakeSubscription(source.GetHandle(), M_OBJECT_REMOVE_FROM_INFORM_LIST, 0, c.GetHandle(), 0x1007,
                                      MethodOf(cParameterIndex(1500))));
        runtime.Post(MakeSubscription(source.GetHandle(), M_OBJECT_REMOVE_FROM_INFORM_LIST, 0, c.GetHandle(), 0x1004,
                                      MethodOf(cParameterIndex(7))));
        runtime.Post(MakeMessage(source.GetHandle(), M_OBJECT_DELETED, {}, a.GetHandle()));
        runtime.Drain();
        QCOMPARE(c.Count(M_OBJECT_REMOVE_FROM_DELETE_LIST), 2);
        for (const auto& [index, count] : std::vector<std::pair<UWORD, UWORD>> { { 7, 0 }, { 8, 0 }, { 1500, 1 }, { 2999, 0 } })
            QCOMPARE(source.GetNumberOfInformListItems(MethodOf(cParameterIndex(index))), count);
        runtime.Subscribe(source, MethodOf(cParameterIndex(7)), a, 0x100A);
        runtime.Subscribe(source, MethodOf(cParameterIndex(7)), b, 0x100B);
        for (cRecordingProbe* probe : { &a, &b, &c })
            probe->Clear();
        changeAll();
        QCOMPARE(heard(a), (tHeard { { 0x100A, 7 } }));
        QCOMPARE(heard(b), (tHeard { { 0x1002, 0 }, { 0x1008, 6 }, { 0x100B, 7 }, { 0x1005, 1500 } }));
        QCOMPARE(heard(c), tHeard {});

        // A closed connection's entries go from every parameter; the local ones stay.
        for (UWORD index : { 3, 1500, 2999 })
            runtime.Post(MakeSubscription(source.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 5, 40, 0x1001,
                                          UWORD(MethodOf(cParameterIndex(index)))));
        runtime.Drain();
        QCOMPARE(source.GetNumberOfInformListItems(MethodOf(cParameterIndex(1500))), UWORD(2));
        source.RemoveConnection(5);
        for (const auto& [index, count] : std::vector<std::pair<UWORD, UWORD>> { { 3, 0 }, { 7, 2 }, { 1500, 1 }, { 2999, 0 } })
            QCOMPARE(source.GetNumberOfInformListItems(MethodOf(cParameterIndex(index))), count);
    }

    // A subscriber that leaves, or brings another in, on hearing a change: the change being told
    // still reaches everyone who was subscribed when it was told, the next one follows the new list.
    void subscribersChangingWhileInformed()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe source("Source", 4, true);
        cRecordingProbe a("A"), d("D");
        struct cReacting : cRecordingProbe {
            using cRecordingProbe::cRecordingProbe;
            void EntrypointMessage(cVXNetMessage& m) override
            {
                cRecordingProbe::EntrypointMessage(m);
                if (m.GetMethod() != 0x1003 || reacted)
                    return;
                reacted = true;
                SendNetMessage(MakeSubscription(m.GetSource(), M_OBJECT_REMOVE_FROM_INFORM_LIST, 0, leaving, 0x1003,
                                                MethodOf(cParameterIndex(3))));
                SendNetMessage(MakeSubscription(m.GetSource(), M_OBJECT_ADD_TO_INFORM_LIST, 0, joining, 0x1003,
                                                MethodOf(cParameterIndex(3))));
            }
            UWORD leaving = 0;
            UWORD joining = 0;
            bool reacted = false;
        } c("C");
        c.leaving = a.GetHandle();
        c.joining = d.GetHandle();
        runtime.Subscribe(source, MethodOf(cParameterIndex(3)), a, 0x1003);
        runtime.Subscribe(source, MethodOf(cParameterIndex(3)), c, 0x1003);

        runtime.Post(MakeMessage(source.GetHandle(), MethodOf(cParameterIndex(3)), { 0, 1 }, 0xFFFF, 0xFFFF));
        runtime.Drain();
        QVERIFY(c.reacted);
        QCOMPARE(c.Count(0x1003), 1);
        QCOMPARE(a.Count(0x1003), 1);
        QCOMPARE(d.Count(0x1003), 0);
        QCOMPARE(a.Count(M_OBJECT_REMOVE_FROM_DELETE_LIST), 1);
        QCOMPARE(source.GetNumberOfInformListItems(MethodOf(cParameterIndex(3))), UWORD(2));

        runtime.Post(MakeMessage(source.GetHandle(), MethodOf(cParameterIndex(3)), { 0, 2 }, 0xFFFF, 0xFFFF));
        runtime.Drain();
        QCOMPARE(c.Count(0x1003), 2);
        QCOMPARE(a.Count(0x1003), 1);
        QCOMPARE(d.Count(0x1003), 1);
        QCOMPARE(d.ReceivedWithMethod(0x1003).front().GetUWORD(0), UWORD(2));
    }

    // An object being taken down tells nobody any more, and its counts read 0.
    void unregisteredObjectInformsNobody()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe a("A");
        auto source = std::make_unique<cRecordingProbe>("Source", 2, true);
        runtime.Subscribe(*source, MethodOf(cParameterIndex(1)), a, 0x1001);
        source->Unregister();
        cVXNetMessage change = MakeMessage(0, MethodOf(cParameterIndex(1)), { 0, 9 }, 0xFFFF, 0xFFFF);
        source->InformEvent(change);
        source->InformValue(change);
        runtime.Drain();
        QCOMPARE(a.Count(0x1001), 0);
        QCOMPARE(source->GetNumberOfInformListItems(MethodOf(cParameterIndex(1))), UWORD(0));
    }

    void duplicateAndSecondMethodSubscriptions()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe source("Source", 1);
        cRecordingProbe subscriber("Subscriber", 2);
        runtime.Subscribe(source, kFirstParameterMethod, subscriber, kFirstParameterMethod);
        runtime.Subscribe(source, kFirstParameterMethod, subscriber, kFirstParameterMethod);
        QCOMPARE(source.GetNumberOfInformListItems(kFirstParameterMethod), UWORD(1));
        QCOMPARE(subscriber.Count(M_OBJECT_ADD_TO_DELETE_LIST), 1);

        runtime.Subscribe(source, kFirstParameterMethod, subscriber, MethodOf(cParameterIndex(1)));
        QCOMPARE(source.GetNumberOfInformListItems(kFirstParameterMethod), UWORD(2));
        QCOMPARE(subscriber.Count(M_OBJECT_ADD_TO_DELETE_LIST), 2);
        QCOMPARE(subscriber.DeleteList().size(), std::size_t(1));
        QCOMPARE(subscriber.DeleteList().front().mCount, UWORD(2));
        QCOMPARE(subscriber.DeleteList().front().mHandle, source.GetHandle());
    }

    void sendCurrentValueAsksUpdateNewObject()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe source("Source", 1);
        source.SetValue(0x0BCD);
        cRecordingProbe subscriber("Subscriber");
        runtime.Subscribe(source, kFirstParameterMethod, subscriber, 0x1005, 1);
        QCOMPARE(source.UpdateRequests(), 1);
        const auto values = subscriber.ReceivedWithMethod(0x1005);
        QCOMPARE(values.size(), std::size_t(1));
        QCOMPARE(values.front().GetUWORD(0), UWORD(0x0BCD));
    }

    void outOfRangeAndShortRequestsAreReported()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cRecordingProbe source("Source", 2);
        cRecordingProbe none("No Parameters", 0);
        cRecordingProbe subscriber("Subscriber");
        runtime.Subscribe(source, 0x0FFF, subscriber, kFirstParameterMethod);
        runtime.Subscribe(source, MethodOf(cParameterIndex(2)), subscriber, kFirstParameterMethod);
        runtime.Subscribe(none, kFirstParameterMethod, subscriber, kFirstParameterMethod);
        QCOMPARE(capture.CountErrors("Add Parameter out of range Object Name: \"Source\" Parameter: -1, mNumberOfParameters: 2"), 1);
        QCOMPARE(capture.CountErrors("Add Parameter out of range Object Name: \"Source\" Parameter: 2, mNumberOfParameters: 2"), 1);
        QCOMPARE(capture.CountErrors("Add Parameter out of range Object Name: \"No Parameters\" Parameter: 0, mNumberOfParameters: 0"), 1);
        QCOMPARE(subscriber.Count(M_OBJECT_ADD_TO_DELETE_LIST), 0);

        // A subscription request cut short on the wire changes nothing.
        runtime.Post(MakeMessage(source.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, { 0, 0, 0, 9, 0x10 }));
        runtime.Drain();
        QCOMPARE(source.GetNumberOfInformListItems(kFirstParameterMethod), UWORD(0));
        QVERIFY(capture.HasError("short payload 5"));

        struct cPlain : cNetObject {
            cPlain() : cNetObject("Plain", 0, false, false) {}
            ~cPlain() override { Unregister(); }
        } plain;
        runtime.Post(MakeMessage(plain.GetHandle(), 0x555, {}, 3, 0));
        runtime.Drain();
        QVERIFY(capture.HasError("Unknown Method: 555  Source: 3, ConnId: 0 ObjectName: \"Plain\""));
    }

    // A peer connection cannot grow one parameter's subscribers without bound; this system's own can.
    void peerSubscribersPerParameterAreBounded()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cRecordingProbe source("Source", 1);
        for (UWORD connection : { UWORD(3), UWORD(0) }) {
            for (UWORD handle = 1; handle <= 1025; ++handle)
                runtime.Post(MakeSubscription(source.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, connection, handle,
                                              kFirstParameterMethod, kFirstParameterMethod));
            runtime.Drain();
        }
        QCOMPARE(source.GetNumberOfInformListItems(kFirstParameterMethod), UWORD(1024 + 1025));
        QCOMPARE(capture.CountErrors("Add to inform list refused: connection 3 already has 1024 subscribers"), 1);
    }

    // Likewise the delete list: a peer cannot make one object keep any number of its handles.
    void peerDeleteListEntriesAreBounded()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cRecordingProbe target("Target", 1);
        for (UWORD connection : { UWORD(3), UWORD(0) }) {
            for (UWORD handle = 1; handle <= 1025; ++handle)
                runtime.Post(MakeMessage(target.GetHandle(), M_OBJECT_ADD_TO_DELETE_LIST, {}, handle, connection));
            runtime.Drain();
        }
        QCOMPARE(target.DeleteList().size(), std::size_t(1024 + 1025));
        QCOMPARE(capture.CountErrors("Add to delete list refused: connection 3 already has 1024 entries"), 1);
    }

    void removeAndDeleteLists()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe source("Source", 2);
        cRecordingProbe subscriber("Subscriber");
        // Removing what does not exist sends nothing.
        runtime.Post(MakeSubscription(source.GetHandle(), M_OBJECT_REMOVE_FROM_INFORM_LIST, 0, subscriber.GetHandle(),
                                      kFirstParameterMethod, kFirstParameterMethod));
        runtime.Drain();
        QCOMPARE(subscriber.Received().size(), std::size_t(0));

        runtime.Subscribe(source, kFirstParameterMethod, subscriber, kFirstParameterMethod);
        runtime.Subscribe(source, MethodOf(cParameterIndex(1)), subscriber, kFirstParameterMethod);
        QCOMPARE(subscriber.DeleteList().front().mCount, UWORD(2));
        runtime.Post(MakeSubscription(source.GetHandle(), M_OBJECT_REMOVE_FROM_INFORM_LIST, 0, subscriber.GetHandle(),
                                      kFirstParameterMethod, kFirstParameterMethod));
        runtime.Drain();
        QCOMPARE(source.GetNumberOfInformListItems(kFirstParameterMethod), UWORD(0));
        QCOMPARE(subscriber.Count(M_OBJECT_REMOVE_FROM_DELETE_LIST), 1);
        QCOMPARE(subscriber.DeleteList().front().mCount, UWORD(1));

        // M_OBJECT_DELETED from the subscriber removes it from every list at once.
        runtime.Subscribe(source, kFirstParameterMethod, subscriber, 0x1009);
        runtime.Post(MakeMessage(source.GetHandle(), M_OBJECT_DELETED, {}, subscriber.GetHandle()));
        runtime.Drain();
        QCOMPARE(source.GetNumberOfInformListItems(kFirstParameterMethod), UWORD(0));
        QCOMPARE(source.GetNumberOfInformListItems(MethodOf(cParameterIndex(1))), UWORD(0));
    }

    void destroyedObjectTellsItsDeleteList()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe subscriber("Subscriber");
        auto source = std::make_unique<cRecordingProbe>("Source", 1);
        const UWORD sourceHandle = source->GetHandle();
        runtime.Subscribe(*source, kFirstParameterMethod, subscriber, kFirstParameterMethod);
        // The source is on the subscriber's delete list; deleting the subscriber tells the source.
        auto other = std::make_unique<cRecordingProbe>("Other", 1);
        runtime.Subscribe(subscriber, kFirstParameterMethod, *other, kFirstParameterMethod);
        QCOMPARE(other->DeleteList().size(), std::size_t(1));
        source.reset();
        runtime.Drain();
        QCOMPARE(subscriber.DeleteList().size(), std::size_t(1)); // the entry for the source stays
        // An object gone before its deletion notice arrives drops nothing else.
        QVERIFY(runtime.Router().ObjectForHandle(sourceHandle) == nullptr);

        vxtest::cReportCapture capture;
        struct cForgetful : cNetObject {
            cForgetful() : cNetObject("Forgetful", 0, true, false) {}
        };
        { cForgetful forgetful; }
        QVERIFY(capture.HasError("This object (Forgetful) should have been unregistered by now"));
        runtime.TickPass(); // the router holds no pointer to it any more
    }

    void removeConnectionKeepsOtherConnections()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe source("Source", 1);
        for (UWORD connection : { 0, 3, 4 })
            runtime.Post(MakeSubscription(source.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, connection, 20 + connection,
                                          kFirstParameterMethod, kFirstParameterMethod));
        runtime.Post(MakeMessage(source.GetHandle(), M_OBJECT_ADD_TO_DELETE_LIST, {}, 7, 3));
        runtime.Post(MakeMessage(source.GetHandle(), M_OBJECT_ADD_TO_DELETE_LIST, {}, 7, 4));
        runtime.Drain();
        source.RemoveConnection(3);
        QCOMPARE(source.GetNumberOfInformListItems(kFirstParameterMethod), UWORD(2));
        QCOMPARE(source.DeleteList().size(), std::size_t(1));
        QCOMPARE(source.DeleteList().front().mConnectionId, UWORD(4));
    }

    // A delete list long enough to be looked up through its index keeps the order, the counts and
    // the one-entry-per-object rule of a plain list through every kind of change: adds and removes
    // (a removal moves the entries after it), deletion notices and closed connections, and a list
    // that keeps shrinking and growing again.
    void deleteListFollowsEveryChangeWhenLong()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe target("Target", 1);
        std::vector<sDeleteListEntry> expected;
        auto find = [&](UWORD connection, UWORD handle) {
            return std::find_if(expected.begin(), expected.end(), [&](const sDeleteListEntry& entry) {
                return entry.mConnectionId == connection && entry.mHandle == handle;
            });
        };
        auto same = [&] {
            const std::vector<sDeleteListEntry>& list = target.DeleteList();
            if (list.size() != expected.size())
                return false;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].mConnectionId != expected[i].mConnectionId || list[i].mHandle != expected[i].mHandle
                    || list[i].mCount != expected[i].mCount)
                    return false;
            return true;
        };
        std::uint32_t seed = 12345;
        auto next = [&](std::uint32_t range) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 8) % range;
        };
        for (int step = 0; step < 6000; ++step) {
            // Mostly adds at first, so that the list grows past the point where it is indexed, then
            // as many removes as adds.
            const std::uint32_t kind = next(step < 1500 ? 12 : 22);
            const UWORD connection = next(8) == 0 ? UWORD(3) : UWORD(0);
            const UWORD handle = UWORD(1 + next(120));
            if (kind < 10) {
                target.AddObjectToDeleteList(MakeMessage(target.GetHandle(), M_OBJECT_ADD_TO_DELETE_LIST, {}, handle, connection));
                if (auto it = find(connection, handle); it != expected.end())
                    ++it->mCount;
                else
                    expected.push_back({ connection, handle, 1 });
            } else if (kind < 20) {
                target.RemoveObjectFromDeleteList(
                    MakeMessage(target.GetHandle(), M_OBJECT_REMOVE_FROM_DELETE_LIST, {}, handle, connection));
                if (auto it = find(connection, handle); it != expected.end() && --it->mCount == 0)
                    expected.erase(it);
            } else if (kind == 20) {
                target.ObjectDeleted(MakeMessage(target.GetHandle(), M_OBJECT_DELETED, {}, handle, connection));
                if (auto it = find(connection, handle); it != expected.end())
                    expected.erase(it);
            } else if (next(40) == 0) {
                target.RemoveConnection(3);
                std::erase_if(expected, [](const sDeleteListEntry& entry) { return entry.mConnectionId == 3; });
            }
            if (!same())
                QFAIL(qPrintable(QStringLiteral("step %1: %2 entries, %3 expected")
                                     .arg(step)
                                     .arg(target.DeleteList().size())
                                     .arg(expected.size())));
        }
        // The script made the list long enough for its index and shrank it on the way.
        QVERIFY(expected.size() >= 40);
    }

    void longNamesAndTooManyParametersAreReported()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        const QByteArray longName(70, 'n');
        cRecordingProbe probe(longName.constData(), 0);
        QVERIFY(capture.HasError("ObjectName length too long: 70"));
        QCOMPARE(QByteArray(probe.GetObjectName()), QByteArray(63, 'n'));
        QVERIFY(probe.GetHandle() != kNoHandle);
        cRecordingProbe many("Many", 0xF001);
        QVERIFY(capture.HasError("Many - NumberOfParameters  = 0xF001, exceeds maximum"));
    }
};

VX_TEST_CLASS(tst_NetObject)

} // namespace tst_netobject

#include "tst_netobject.moc"
