// The flood bound of the event log: every error is logged, repeats and other texts alike, up to
// the bound of its reporting place within a window; the further ones of that place are counted,
// and the count comes as one line when the window is over.
#include "net/services/repeatederrorfilter.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_repeatederrorfilter {

constexpr int kBound = cRepeatedErrorFilter::kMaxErrorsPerPlace;

class tst_RepeatedErrorFilter : public QObject
{
    Q_OBJECT

private slots:
    void everyErrorIsLogged_data()
    {
        QTest::addColumn<QList<QByteArray>>("errors"); // "<ms> <text>", in order
        const QByteArray a = "ERROR: row 1 dropped\t(src/a.cpp:10)";
        const QByteArray a2 = "ERROR: row 2 dropped\t(src/a.cpp:10)";
        const QByteArray b = "ERROR: other\t(src/b.cpp:20)";
        QTest::newRow("one error") << QList<QByteArray> { "0 " + a };
        QTest::newRow("a repeat") << QList<QByteArray> { "0 " + a, "10 " + a };
        QTest::newRow("another number of one place") << QList<QByteArray> { "0 " + a, "10 " + a2, "20 " + a2 };
        QTest::newRow("another place") << QList<QByteArray> { "0 " + a, "5 " + b, "10 " + a };
        QTest::newRow("another object's name")
            << QList<QByteArray> { "0 ERROR: Library Manager: message 0x1000 refused\t(src/r.cpp:5)",
                                   "1 ERROR: Patch Manager: message 0x1000 refused\t(src/r.cpp:5)" };
        QTest::newRow("texts without a place") << QList<QByteArray> { "0 plain", "1 plain", "2 other plain" };
    }
    void everyErrorIsLogged()
    {
        QFETCH(QList<QByteArray>, errors);
        cRepeatedErrorFilter filter(1000);
        QList<QByteArray> lines;
        QList<QByteArray> texts;
        for (const QByteArray& error : errors) {
            const qsizetype space = error.indexOf(' ');
            texts << error.mid(space + 1);
            lines += filter.Offer(texts.last(), error.left(space).toLongLong());
        }
        QCOMPARE(lines, texts);
        QVERIFY(filter.TakeFinished(10000, true).isEmpty());
    }

    // A flood from one place (ever new texts or one text again) is logged up to the bound; the
    // rest is counted in one line once the window is over, and every error is accounted for.
    // Another place is not held up by it, and after the window the place has room again.
    void aFloodOfOnePlaceIsBounded_data()
    {
        QTest::addColumn<bool>("sameText");
        QTest::newRow("one text") << true;
        QTest::newRow("ever new texts") << false;
    }
    void aFloodOfOnePlaceIsBounded()
    {
        QFETCH(bool, sameText);
        cRepeatedErrorFilter filter(1000);
        auto text = [&](int i) {
            return "ERROR: bad name " + (sameText ? QByteArray("x") : QByteArray::number(i)) + "\t(src/n.cpp:5)";
        };
        constexpr int kFlood = kBound + 10;
        QList<QByteArray> lines;
        for (int i = 0; i < kFlood; ++i)
            lines += filter.Offer(text(i), i);
        QCOMPARE(lines.size(), kBound);
        QCOMPARE(lines.last(), text(kBound - 1));
        QCOMPARE(filter.Offer("ERROR: other\t(src/o.cpp:1)", 50), QList<QByteArray> { "ERROR: other\t(src/o.cpp:1)" });
        QVERIFY(filter.TakeFinished(999).isEmpty());
        QCOMPARE(filter.TakeFinished(1000),
                 QList<QByteArray> { "10 more errors from the same place left out, the first: " + text(kBound) });
        QCOMPARE(filter.Offer(text(kFlood), 1500), QList<QByteArray> { text(kFlood) });
    }

    // The next error of the place after its window brings the summary first; a window still open
    // is summed up when all are taken.
    void summariesComeWhenTheWindowIsOver()
    {
        cRepeatedErrorFilter filter(1000);
        const QByteArray x = "x\t(src/a.cpp:1)";
        for (int i = 0; i <= kBound; ++i)
            filter.Offer(x, i);
        QCOMPARE(filter.Offer(x, 2000),
                 (QList<QByteArray> { "1 more error from the same place left out, the first: " + x, x }));
        for (int i = 0; i < kBound; ++i)
            filter.Offer(x, 2001);
        QVERIFY(filter.TakeFinished(2002).isEmpty());
        QCOMPARE(filter.TakeFinished(2002, true),
                 QList<QByteArray> { "1 more error from the same place left out, the first: " + x });
    }
};

VX_TEST_CLASS(tst_RepeatedErrorFilter)

} // namespace tst_repeatederrorfilter

#include "tst_repeatederrorfilter.moc"
