/*
 * Checks the profiler that times sections of code and sums up their runs. An entry is fetched by
 * name or number from the one cHeavyProfile instance, fed with Start and End, and then asked for
 * its figures. The clock values are plain numbers passed in by the tests, so the results do not
 * depend on real time. An End counts only if its own thread has a pending Start; otherwise it is
 * reported and the figures stay as they were.
 */
#include "net/core/heavyprofile.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <QThread>

namespace tst_heavyprofile {

class tst_HeavyProfile : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every test, failed ones included. Several tests use an entry named
    // "section", and without the reset the runs of one would add to the counts of the next.
    void cleanup() { cHeavyProfile::Destroy(); }
    void DurationText_data();
    void DurationText();
    void StartAndEnd();
    void EndBeforeStartIsReported();
    void EndFromAnotherThreadIsReported();
    void ThreadsAreTimedApart();
    void ClockWrapBetweenStartAndEnd();
    void EntriesLiveUntilDestroyed();
};

void tst_HeavyProfile::DurationText_data()
{
    QTest::addColumn<quint64>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << quint64(0) << QStringLiteral("0ms");
    QTest::newRow("999 ms") << quint64(999) << QStringLiteral("999ms");
    QTest::newRow("1 s") << quint64(1000) << QStringLiteral("1sec 0ms");
    // 3723004 is 3600000 + 2 * 60000 + 3 * 1000 + 4. Units that are zero are left out, here weeks
    // and days, but the milliseconds are printed even when 0.
    QTest::newRow("1 h 2 min 3 s 4 ms") << quint64(3723004) << QStringLiteral("1hours 2min 3sec 4ms");
    QTest::newRow("1 day 5 ms") << quint64(86400005) << QStringLiteral("1days 5ms");
    QTest::newRow("2 weeks 6 days ...") << quint64(2 * 604800000ull + 6 * 86400000ull + 23 * 3600000ull + 59 * 60000ull + 59999)
                                        << QStringLiteral("2weeks 6days 23hours 59min 59sec 999ms");
    // Above 4294967295, so a 32-bit count would wrap: 8 weeks take 4838400000, and the remaining
    // 161600000 make 1 day, 20 hours, 53 minutes and 20 seconds.
    QTest::newRow("beyond 32 bits") << quint64(5000000000ull) << QStringLiteral("8weeks 1days 20hours 53min 20sec 0ms");
}

void tst_HeavyProfile::DurationText()
{
    QFETCH(quint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(cHeavyProfile::FormatDuration(milliseconds), text);
}

void tst_HeavyProfile::StartAndEnd()
{
    vxtest::cReportCapture reports;
    cHeavyProfileEntry& entry = cHeavyProfile::Instance().Entry(QStringLiteral("section"));
    // Before any run the shortest time is the largest 32-bit value, so that the first real run
    // replaces it.
    QCOMPARE(entry.GetShortest(), 0xFFFFFFFFu);
    entry.Start(100);
    QCOMPARE(entry.GetPendingCount(), 1);
    entry.End(130);
    QCOMPARE(entry.GetPendingCount(), 0);
    entry.Start(200);
    entry.End(210);
    entry.Start(300);
    entry.End(350);
    QCOMPARE(entry.GetStartCount(), 3u);
    QCOMPARE(entry.GetEndCount(), 3u);
    // The runs took 30, 10 and 50 ms, so neither the first nor the last is the shortest, and a
    // total of 90 needs all three.
    QCOMPARE(entry.GetShortest(), 10u);
    QCOMPARE(entry.GetLongest(), 50u);
    QCOMPARE(entry.GetTotal(), quint64(90));
    QVERIFY(reports.Errors().isEmpty());
    QCOMPARE(cHeavyProfile::Instance().Summary(),
             QStringList { QStringLiteral("section: 3 runs, shortest 10ms, longest 50ms, total 90ms") });
}

void tst_HeavyProfile::EndBeforeStartIsReported()
{
    vxtest::cReportCapture reports;
    cHeavyProfileEntry& entry = cHeavyProfile::Instance().Entry(QStringLiteral("section"));
    entry.End(50);
    QCOMPARE(reports.CountErrors(QStringLiteral("End called before start")), 1);
    entry.Start(100);
    entry.End(120);
    // The start is used up: a second End has nothing to end.
    entry.End(140);
    QCOMPARE(reports.CountErrors(QStringLiteral("End called before start")), 2);
    // Three calls to End but one finished run, 120 - 100 = 20; the two reported calls leave count
    // and times alone.
    QCOMPARE(entry.GetEndCount(), 1u);
    QCOMPARE(entry.GetShortest(), 20u);
    QCOMPARE(entry.GetLongest(), 20u);
    QCOMPARE(entry.GetTotal(), quint64(20));
}

void tst_HeavyProfile::EndFromAnotherThreadIsReported()
{
    vxtest::cReportCapture reports;
    cHeavyProfileEntry& entry = cHeavyProfile::Instance().Entry(QStringLiteral("section"));
    entry.Start(100);
    QThread* other = QThread::create([&entry] { entry.End(150); });
    other->start();
    // Joined before the checks, so that the entry is not read while the other thread may be using
    // it.
    QVERIFY(other->wait(10000));
    delete other;
    QCOMPARE(reports.CountErrors(QStringLiteral("End called before start")), 1);
    QCOMPARE(entry.GetEndCount(), 0u);
    QCOMPARE(entry.GetShortest(), 0xFFFFFFFFu);
    QCOMPARE(entry.GetLongest(), 0u);
    QCOMPARE(entry.GetTotal(), quint64(0));
    // The refused End must not use up the start made by this thread.
    QCOMPARE(entry.GetPendingCount(), 1);
    // This thread's start is still there.
    entry.End(160);
    QCOMPARE(entry.GetTotal(), quint64(60));
}

void tst_HeavyProfile::ThreadsAreTimedApart()
{
    vxtest::cReportCapture reports;
    cHeavyProfileEntry& entry = cHeavyProfile::Instance().Entry(7u);
    entry.Start(1000);
    QThread* other = QThread::create([&entry] {
        entry.Start(1010);
        entry.End(1015);
    });
    other->start();
    QVERIFY(other->wait(10000));
    delete other;
    // This run spans the other thread's: 1100 - 1000 = 100 here and 1015 - 1010 = 5 there, 105
    // together.
    entry.End(1100);
    QVERIFY(reports.Errors().isEmpty());
    QCOMPARE(entry.GetEndCount(), 2u);
    QCOMPARE(entry.GetShortest(), 5u);
    QCOMPARE(entry.GetLongest(), 100u);
    QCOMPARE(entry.GetTotal(), quint64(105));
}

void tst_HeavyProfile::ClockWrapBetweenStartAndEnd()
{
    cHeavyProfileEntry& entry = cHeavyProfile::Instance().Entry(QStringLiteral("wrap"));
    entry.Start(0xFFFFFFF0u);
    entry.End(0x10u);
    // The 32-bit clock passes zero between the two calls: 0x10 ticks up to the wrap and 0x10 after
    // it. Unsigned subtraction gives 0x20 without special handling.
    QCOMPARE(entry.GetLongest(), 0x20u);
}

void tst_HeavyProfile::EntriesLiveUntilDestroyed()
{
    cHeavyProfile& profile = cHeavyProfile::Instance();
    QCOMPARE(&cHeavyProfile::Instance(), &profile);
    cHeavyProfileEntry& named = profile.Entry(QStringLiteral("a"));
    QCOMPARE(&profile.Entry(QStringLiteral("a")), &named);
    QVERIFY(&profile.Entry(QStringLiteral("b")) != &named);
    // One finished run gives "a" an end count of 1, so the 0 read after Destroy shows a new entry.
    // The references profile and named must not be used after that call.
    named.Start(1);
    named.End(2);
    cHeavyProfile::Destroy();
    // A fresh profiler starts empty.
    QCOMPARE(cHeavyProfile::Instance().Entry(QStringLiteral("a")).GetEndCount(), 0u);
}

VX_TEST_CLASS(tst_HeavyProfile)

} // namespace tst_heavyprofile

#include "tst_heavyprofile.moc"
