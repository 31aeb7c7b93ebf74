// The fader-law table and the non-linear controller on the real router: positions and values
// through the table both ways, the first tick, clamping, arriving indexes, relaying, and the
// answers to new subscribers.
#include "model/surface/faderlaw.h"
#include "model/surface/valuelookuptable.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/controls/nonlinearcontcntr.h"

#include <QTest>

namespace tst_nonlinearcontroller {

using controlstest::Word;
using controlstest::WordsReceived;

using controlstest::cTestControl;
using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// A non-linear driver on a test control, with a listener on its value and index.
struct sFixture
{
    // Both subscriptions are in place before a test begins. Values reach the listener at 0x1000
    // and indexes at 0x1004, so the tests can count them separately.
    explicit sFixture(const sValueLookupTable* table)
        : mDriver(kCCFormatNone, &mControl, "Fader Law Driver", table, nullptr)
    {
        mRuntime.Subscribe(Object(), M_NON_LINEAR_CONTROLLER_VALUE, mListener, 0x1000);
        mRuntime.Subscribe(Object(), M_NON_LINEAR_CONTROLLER_INDEX, mListener, 0x1004);
    }
    cNetObject& Object() const { return *mDriver.GetAudioObject(); }
    // Drains after posting, so the driver has handled the message when this returns. Anything it
    // sends on a tick still needs a TickPass().
    void Deliver(UWORD method, const std::vector<UBYTE>& payload, UWORD source = 0x7777)
    {
        mRuntime.Post(MakeMessage(Object().GetHandle(), method, payload, source));
        mRuntime.Drain();
    }

    // The order of the members matters: the driver takes the control's address, so the control is
    // made before it and destroyed after it, and the runtime outlives them all.
    cTestRuntime mRuntime;
    cTestControl mControl;
    cUserControlNonLinearCCDriverQObject mDriver;
    cFakeModelObject mListener { "Law Listener", 6 };
};

class tst_NonLinearController : public QObject
{
    Q_OBJECT

private slots:
    void faderLaw_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        // Samples of index and value, not the whole table. The steps are uneven: the first is 7424
        // wide, later ones can be around a hundred or less.
        const int table[][2] = { { 0, 0 },       { 1, 7424 },    { 2, 8856 },    { 3, 9898 },    { 4, 10939 },
                                 { 8, 15104 },   { 16, 19968 },  { 31, 22528 },  { 62, 25088 },  { 93, 27648 },
                                 { 124, 30208 }, { 128, 30363 }, { 157, 31488 }, { 196, 32768 }, { 231, 34048 },
                                 { 232, 34167 }, { 233, 34218 }, { 240, 34571 }, { 246, 34874 }, { 255, 35328 } };
        for (const auto& row : table)
            QTest::addRow("%d", row[0]) << row[0] << row[1];
    }
    void faderLaw()
    {
        QFETCH(int, index);
        QFETCH(int, value);
        QCOMPARE(int(cFaderLaw::Table()[std::size_t(index)]), value);
        // The way back is exact for a value that is an entry: 30363 must give 128 again and not a
        // neighbour.
        QCOMPARE(int(VALUE_LOOKUP_255.FindIndex(UWORD(value))), index);
        QVERIFY(std::is_sorted(cFaderLaw::Table().begin(), cFaderLaw::Table().end()));
    }

    void findIndex_data()
    {
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("index");
        // A value between two entries takes the upper one, however near the lower is: 7000 gives
        // 1, and 30209 gives 125 although entry 124 is 30208. Values above the last entry give the
        // last index.
        QTest::newRow("between 0 and 7424") << 255 << 7000 << 1;
        QTest::newRow("above the top") << 255 << 40000 << 255;
        QTest::newRow("above the 196 table") << 196 << 33000 << 196;
        QTest::newRow("one above an entry") << 255 << 30209 << 125;
    }
    void findIndex()
    {
        QFETCH(int, highest);
        QFETCH(int, value);
        QFETCH(int, index);
        // The constructor argument is the last index, not the number of entries, so 196 makes a
        // table of 197.
        QCOMPARE(int(sValueLookupTable(UBYTE(highest)).FindIndex(UWORD(value))), index);
    }

    // Position to index and value on the tick, value to index and position on arrival: the
    // reference points of both tables.
    void positionsAndValues_data()
    {
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("modelValue");
        QTest::addColumn<int>("storedValue");
        QTest::addColumn<int>("index");
        // The stored value is clamped to the table's top but not snapped to an entry: 7000 stays
        // 7000 although index 1 stands for 7424, while 40000 on the shorter table becomes 32768.
        QTest::newRow("7000 between entries") << 255 << 7000 << 7000 << 1;
        QTest::newRow("0 dB on the full table") << 255 << 32768 << 32768 << 196;
        QTest::newRow("40000 on the 197 table") << 196 << 40000 << 32768 << 196;
        QTest::newRow("off") << 255 << 0 << 0 << 0;
    }
    void positionsAndValues()
    {
        QFETCH(int, highest);
        QFETCH(int, modelValue);
        QFETCH(int, storedValue);
        QFETCH(int, index);
        // The driver is given the table's address, so the table is declared first and outlives the
        // fixture.
        const sValueLookupTable table(static_cast<UBYTE>(highest));
        sFixture fixture(&table);
        fixture.mRuntime.TickPass(); // the first tick sends nothing
        QCOMPARE(fixture.mListener.Count(0x1000) + fixture.mListener.Count(0x1004), 0);

        fixture.Deliver(M_NON_LINEAR_CONTROLLER_VALUE, Word(UWORD(modelValue)));
        QCOMPARE(int(fixture.mDriver.GetValue()), storedValue);
        QCOMPARE(int(fixture.mDriver.GetIndex()), index);
        // The position comes from the index, not from the value: 7000 gives 1/255, and index 196
        // is 196/255 on the full table but 1.0 on the shorter one.
        QCOMPARE(fixture.mControl.GetPosition(), float(index) / float(highest));
        QTRY_COMPARE(int(fixture.mDriver.GetInterpretedValue()), storedValue);
        // Drops whatever the arrival itself sent to the listener, so the counts below belong to
        // the tick alone.
        fixture.mListener.Clear();
        fixture.mRuntime.TickPass();
        // The value is not sent back; only the new index goes out.
        QCOMPARE(fixture.mListener.Count(0x1000), 0);
        // Index 0 is where the driver starts, so the last row changes no index and sends none.
        QCOMPARE(WordsReceived(fixture.mListener, 0x1004), index ? std::vector<UWORD>({ UWORD(index) })
                                                                   : std::vector<UWORD>());
    }

    void userMovesSnapToEntries()
    {
        sFixture fixture(&VALUE_LOOKUP_255);
        fixture.mRuntime.TickPass();
        // 0.5 of 255 is 127.5, which becomes index 128. The control is then moved onto that entry,
        // at 128/255, and value 30363 goes out.
        fixture.mControl.SetPositionFromUser(0.5f);
        // The move only marks the position as pending; the index and the messages follow on the
        // tick.
        QVERIFY(fixture.mDriver.IsPositionPending());
        fixture.mRuntime.TickPass();
        QCOMPARE(fixture.mDriver.GetIndex(), UWORD(128));
        QCOMPARE(fixture.mControl.GetPosition(), 128.0f / 255.0f);
        QCOMPARE(WordsReceived(fixture.mListener, 0x1000), std::vector<UWORD>({ 30363 }));
        QCOMPARE(WordsReceived(fixture.mListener, 0x1004), std::vector<UWORD>({ 128 }));
        // A move to the position of the current index raises nothing.
        fixture.mControl.SetPositionFromUser(0.2f);
        // Only the position standing at the tick counts. The stop at 0.2 is overwritten before it,
        // and 128/255 is the current index again, so the count stays at the one value of the first
        // move.
        fixture.mControl.SetPositionFromUser(128.0f / 255.0f);
        fixture.mRuntime.TickPass();
        QCOMPARE(fixture.mListener.Count(0x1000), 1);
    }

    void arrivingIndexes()
    {
        sFixture fixture(&VALUE_LOOKUP_255);
        fixture.mRuntime.TickPass();
        cFakeModelObject other("Other Subscriber", 6);
        fixture.mRuntime.Subscribe(fixture.Object(), M_NON_LINEAR_CONTROLLER_INDEX, other, 0x1004);
        // 300 is beyond the table and is clamped to 255. The value of that entry, 35328, goes out
        // on the next tick.
        fixture.Deliver(M_NON_LINEAR_CONTROLLER_INDEX, Word(300));
        QCOMPARE(fixture.mDriver.GetIndex(), UWORD(255));
        fixture.mRuntime.TickPass();
        QCOMPARE(WordsReceived(fixture.mListener, 0x1000), std::vector<UWORD>({ 35328 }));
        // The same index again: relayed to the others, nothing changes.
        fixture.Deliver(M_NON_LINEAR_CONTROLLER_INDEX, Word(255));
        QCOMPARE(other.Count(0x1004), 2);
        QCOMPARE(fixture.mControl.GetPosition(), 1.0f);
    }

    void badMessagesAndSubscribers()
    {
        sFixture fixture(&VALUE_LOOKUP_255);
        cReportCapture reports;
        // A value and an index each need a whole word, so one byte and an empty payload are both
        // rejected. The touched state cannot be set by message at all. Each of the three gives one
        // error and leaves the index at 0.
        fixture.Deliver(M_NON_LINEAR_CONTROLLER_VALUE, { 0x12 });
        fixture.Deliver(M_NON_LINEAR_CONTROLLER_INDEX, {});
        fixture.Deliver(M_NON_LINEAR_CONTROLLER_TOUCHED, { 1 });
        QCOMPARE(fixture.mDriver.GetIndex(), UWORD(0));
        QCOMPARE(reports.CountErrors(QStringLiteral("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only")), 1);
        QCOMPARE(reports.Errors().size(), 3);

        cFakeModelObject subscriber("Late Subscriber", 6);
        // A late subscriber gets the current range as the answer to its subscription, without a
        // tick.
        fixture.mRuntime.Subscribe(fixture.Object(), M_NON_LINEAR_CONTROLLER_RANGE, subscriber, 0x1002, 1);
        fixture.mRuntime.Subscribe(fixture.Object(), M_NON_LINEAR_CONTROLLER_INDEX_RANGE, subscriber, 0x1005, 1);
        // Minimum and maximum are words, high byte first: 0x8A, 0x00 is 35328, the value of entry
        // 255. The index range below has the same layout, with 0 to 255.
        QCOMPARE(vxtest::PayloadOf(subscriber.Received(0x1002).at(0)), std::vector<UBYTE>({ 0, 0, 0x8A, 0x00, 0 }));
        QCOMPARE(vxtest::PayloadOf(subscriber.Received(0x1005).at(0)), std::vector<UBYTE>({ 0, 0, 0, 255, 0 }));
    }
};

VX_TEST_CLASS(tst_NonLinearController)
} // namespace tst_nonlinearcontroller
#include "tst_nonlinearcontroller.moc"
