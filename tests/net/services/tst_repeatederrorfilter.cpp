// The repeat filter of the event log: per kind of error (its reporting place and its text, counts
// and values aside, the numbers of methods and parameters kept) the first is logged, repeats within the window are
// counted, and the count comes as one line when the run is over.
#include "net/services/repeatederrorfilter.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_repeatederrorfilter {

class tst_RepeatedErrorFilter : public QObject
{
    Q_OBJECT

private slots:
    void runsOfOneKindAreCounted_data()
    {
        QTest::addColumn<QList<QByteArray>>("errors"); // "<ms> <text>", in order
        QTest::addColumn<QList<QByteArray>>("logged"); // what was logged, the finished runs at 10,000 ms last
        const QByteArray a = "ERROR: row 1 dropped\t(src/a.cpp:10)";
        const QByteArray a2 = "ERROR: row 2 dropped\t(src/a.cpp:10)";
        const QByteArray b = "ERROR: other\t(src/b.cpp:20)";
        QTest::newRow("one error") << QList<QByteArray> { "0 " + a } << QList<QByteArray> { a };
        QTest::newRow("repeats of one place counted")
            << QList<QByteArray> { "0 " + a, "10 " + a2, "20 " + a2 }
            << QList<QByteArray> { a, "Error repeated 2 more times: " + a };
        QTest::newRow("another place logged at once")
            << QList<QByteArray> { "0 " + a, "5 " + b, "10 " + a2 }
            << QList<QByteArray> { a, b, "Error repeated 1 more time: " + a };
        QTest::newRow("after the window a new run")
            << QList<QByteArray> { "0 " + a, "10 " + a, "1000 " + a2, "1001 " + a2 }
            << QList<QByteArray> { a, "Error repeated 1 more time: " + a, a2, "Error repeated 1 more time: " + a2 };
        const QByteArray c = "ERROR: an empty row\t(src/a.cpp:10)";
        QTest::newRow("different texts of one place each kept")
            << QList<QByteArray> { "0 " + a, "5 " + c, "10 " + a2, "12 " + c }
            << QList<QByteArray> { a, c, "Error repeated 1 more time: " + a, "Error repeated 1 more time: " + c };
        QTest::newRow("a place in the text is not the place")
            << QList<QByteArray> { "0 x (src/a.cpp:10) y\t(src/b.cpp:1)", "1 x (src/a.cpp:11) y\t(src/b.cpp:1)" }
            << QList<QByteArray> { "x (src/a.cpp:10) y\t(src/b.cpp:1)",
                                   "Error repeated 1 more time: x (src/a.cpp:10) y\t(src/b.cpp:1)" };
        // The number that says what happened keeps kinds apart; only the repeat of a line folds.
        const QByteArray clear =
            "ERROR: Library Manager: message 0x1000 from connection 3 (10.0.0.9) refused\t(src/r.cpp:5)";
        const QByteArray added =
            "ERROR: Library Manager: message 0x1001 from connection 3 (10.0.0.9) refused\t(src/r.cpp:5)";
        QTest::newRow("two refused methods of one place are two kinds")
            << QList<QByteArray> { "0 " + clear, "5 " + added, "10 " + clear }
            << QList<QByteArray> { clear, added, "Error repeated 1 more time: " + clear };
        const QByteArray links =
            "ERROR: Torv Box Identification: message 0x0103 from connection 4 (10.0.0.9) refused\t(src/t.cpp:9)";
        const QByteArray configuration =
            "ERROR: Torv Box Identification: message 0x0102 from connection 4 (10.0.0.9) refused\t(src/t.cpp:9)";
        QTest::newRow("hex numbers that differ in a digit only")
            << QList<QByteArray> { "0 " + configuration, "1 " + links, "2 " + links }
            << QList<QByteArray> { configuration, links, "Error repeated 1 more time: " + links };
        QTest::newRow("another connection of one method folds")
            << QList<QByteArray> { "0 " + clear, "1 " + QByteArray(clear).replace("connection 3", "connection 5") }
            << QList<QByteArray> { clear, "Error repeated 1 more time: " + clear };
        const QByteArray parameter = "ERROR: Mix Strip: parameter 12 too short (1 bytes)\t(src/m.cpp:3)";
        QTest::newRow("a parameter named in decimal stays, its size folds")
            << QList<QByteArray> { "0 " + parameter, "1 " + QByteArray(parameter).replace("12", "13"),
                                   "2 " + QByteArray(parameter).replace("(1 bytes)", "(0 bytes)") }
            << QList<QByteArray> { parameter, QByteArray(parameter).replace("12", "13"),
                                   "Error repeated 1 more time: " + parameter };
        QTest::newRow("texts without a place are their own kind")
            << QList<QByteArray> { "0 plain", "1 plain", "2 other plain" }
            << QList<QByteArray> { "plain", "other plain", "Error repeated 1 more time: plain" };
    }

    void runsOfOneKindAreCounted()
    {
        QFETCH(QList<QByteArray>, errors);
        QFETCH(QList<QByteArray>, logged);
        cRepeatedErrorFilter filter(1000);
        QList<QByteArray> lines;
        for (const QByteArray& error : errors) {
            const qsizetype space = error.indexOf(' ');
            lines += filter.Offer(error.mid(space + 1), error.left(space).toLongLong());
        }
        lines += filter.TakeFinished(10000);
        QCOMPARE(lines, logged);
        QVERIFY(filter.TakeFinished(20000, true).isEmpty());
    }

    // A place reporting ever new texts (names a peer chose) keeps a bounded number of runs: the
    // further texts are counted together, and every error is accounted for.
    void manyTextsOfOnePlaceAreBounded()
    {
        cRepeatedErrorFilter filter(1000);
        constexpr int kTexts = cRepeatedErrorFilter::kMaxKindsPerPlace + 10;
        QList<QByteArray> lines;
        for (int i = 0; i < kTexts; ++i)
            lines += filter.Offer("ERROR: bad name " + QByteArray(1, char('a' + i)) + "\t(src/n.cpp:5)", i);
        QCOMPARE(lines.size(), cRepeatedErrorFilter::kMaxKindsPerPlace);
        // Another place is not held up by it.
        QCOMPARE(filter.Offer("ERROR: other\t(src/o.cpp:1)", 50), QList<QByteArray> { "ERROR: other\t(src/o.cpp:1)" });
        const QList<QByteArray> summaries = filter.TakeFinished(100, true);
        QCOMPARE(summaries, QList<QByteArray> { "10 more errors of other texts from the same place left out, the first: "
                                                "ERROR: bad name q\t(src/n.cpp:5)" });
        // After the window the place has room again.
        QCOMPARE(filter.Offer("ERROR: bad name z\t(src/n.cpp:5)", 5000).size(), 1);
    }

    void aRunStillOpenIsSummedUpWhenAllAreTaken()
    {
        cRepeatedErrorFilter filter(1000);
        filter.Offer("x\t(src/a.cpp:1)", 0);
        filter.Offer("x\t(src/a.cpp:1)", 1);
        QVERIFY(filter.TakeFinished(2).isEmpty());
        QCOMPARE(filter.TakeFinished(2, true), QList<QByteArray> { "Error repeated 1 more time: x\t(src/a.cpp:1)" });
    }
};

VX_TEST_CLASS(tst_RepeatedErrorFilter)

} // namespace tst_repeatederrorfilter

#include "tst_repeatederrorfilter.moc"
