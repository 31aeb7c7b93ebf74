#include "net/core/seekobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_seekobject {

class cSeeker : public cSeekObject
{
public:
    explicit cSeeker(UWORD cacheSize)
        : cSeekObject("Seeker", 0, false, cacheSize)
    {
    }
    ~cSeeker() override { Unregister(); }
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override
    {
        mFound << QStringLiteral("%1:%2:%3").arg(QLatin1String(name)).arg(connectionId, 0, 16).arg(handle, 0, 16);
    }
    QStringList mFound;
};

class tst_SeekObject : public QObject
{
    Q_OBJECT
private slots:
    void findsLocallyAndReportsFailure()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe target("Target");
        cSeeker seeker(0);
        QVERIFY(!seeker.Seek("Target"));
        QVERIFY(seeker.Seek("Other")); // one search at a time
        runtime.Drain();
        QVERIFY(!seeker.Seek("Nobody"));
        runtime.Drain();
        const QString handle = QString::number(target.GetHandle(), 16);
        QCOMPARE(seeker.mFound, (QStringList { "Target:0:" + handle, "Nobody:ffff:ffff" }));
        QVERIFY(!seeker.IsSeekPending());
    }

    void cacheAnswersRepeatsWithoutTheRouter()
    {
        vxtest::cTestRuntime runtime;
        std::vector<std::unique_ptr<vxtest::cRecordingProbe>> targets;
        for (int i = 0; i < 6; ++i)
            targets.push_back(std::make_unique<vxtest::cRecordingProbe>(qPrintable(QStringLiteral("T%1").arg(i))));
        cSeeker seeker(5);
        seeker.Seek("T0");
        runtime.Drain();

        // The router's answer is gone: only the cache can answer now.
        const UWORD t0 = targets[0]->GetHandle();
        targets[0].reset();
        seeker.Seek("T0");
        QCOMPARE(seeker.mFound.size(), 1); // never answered inside Seek
        runtime.Drain();
        QCOMPARE(seeker.mFound.last(), QStringLiteral("T0:0:%1").arg(t0, 0, 16));

        // Five more names fill the cache and the sixth name found overwrites the first.
        for (int i = 1; i < 6; ++i) {
            seeker.Seek(qPrintable(QStringLiteral("T%1").arg(i)));
            runtime.Drain();
        }
        seeker.Seek("T0");
        runtime.Drain();
        QCOMPARE(seeker.mFound.last(), QStringLiteral("T0:ffff:ffff"));
    }

    void closedConnectionClearsTheCache()
    {
        vxtest::cTestRuntime runtime;
        auto target = std::make_unique<vxtest::cRecordingProbe>("Target");
        cSeeker seeker(5);
        seeker.Seek("Target");
        runtime.Drain();
        target.reset();
        seeker.RemoveConnection(4);
        seeker.Seek("Target");
        runtime.Drain();
        QCOMPARE(seeker.mFound.last(), QStringLiteral("Target:ffff:ffff"));
    }

    // Only the place a find went to may answer it: a peer's answer neither links nor ends the find.
    void answersFromElsewhereAreIgnored()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        vxtest::cRecordingProbe target("Target");
        cSeeker seeker(5);
        QVERIFY(!seeker.Seek("Target"));
        runtime.Post(vxtest::MakeMessage(seeker.GetHandle(), M_REPLY_OK, { 0, 5 }, 0, 3));
        runtime.Post(vxtest::MakeMessage(seeker.GetHandle(), M_REPLY_FAIL, {}, 0, 4));
        runtime.Drain();
        const QString handle = QString::number(target.GetHandle(), 16);
        QCOMPARE(seeker.mFound, (QStringList { "Target:0:" + handle }));
        QVERIFY(capture.HasError("Find answer for \"Target\" from connection 3 ignored"));
    }

    void staleAnswersAreIgnored()
    {
        vxtest::cTestRuntime runtime;
        cSeeker seeker(0);
        runtime.Post(vxtest::MakeMessage(seeker.GetHandle(), M_REPLY_OK, { 0, 5 }));
        runtime.Post(vxtest::MakeMessage(seeker.GetHandle(), M_REPLY_FAIL));
        runtime.Drain();
        QVERIFY(seeker.mFound.isEmpty());
    }
};

VX_TEST_CLASS(tst_SeekObject)

} // namespace tst_seekobject

#include "tst_seekobject.moc"
