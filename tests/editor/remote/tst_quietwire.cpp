// A quiet wire: the whole editor program in this process connected to the unit program (a console
// built from the same model), as slave and as master. Once the links are made and nobody touches
// anything, no object of either side tells the other a parameter more than once (meters go by UDP
// and are not counted as echoes). Both sides count what they send through the wire tally.
#include "editor/app/editorprogram.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/core/wiretally.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

namespace tst_quietwire {

using namespace vxremotetest;

constexpr char kMixerConfiguration[] = "2,1,4,2,4,2,2,1,1";
// How long the link stays untouched while both sides count.
constexpr qint64 kQuietMs = 10000;

struct sTraffic
{
    QString mSide;
    bool mUDP = false;
    quint64 mFrames = 0;
    quint64 mBytes = 0;
    UWORD mMethod = 0;
    QString mObject;
};

// What the unit printed after "traffic": one row a connection, object and method.
QList<sTraffic> UnitTraffic(const vxunittest::cUnitProcess& unit)
{
    static const QRegularExpression line(QStringLiteral("^TRAFFIC (TCP|UDP) \\d+ (\\d+) (\\d+) 0x([0-9a-f]+) (.*)$"));
    QList<sTraffic> rows;
    for (const QString& text : unit.LinesWith(QStringLiteral("TRAFFIC "))) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        rows.append({ QStringLiteral("unit"), match.captured(1) == QStringLiteral("UDP"), match.captured(2).toULongLong(),
                      match.captured(3).toULongLong(), UWORD(match.captured(4).toUInt(nullptr, 16)), match.captured(5) });
    }
    return rows;
}

QList<sTraffic> EditorTraffic()
{
    QList<sTraffic> rows;
    for (const sWireTallyRow& row : vxwiretally::Rows())
        rows.append({ QStringLiteral("editor"), row.mUDP, row.mFrames, row.mBytes, row.mMethod,
                      QString::fromLatin1(row.mObjectName.c_str()) });
    return rows;
}

QString Describe(const sTraffic& row)
{
    return QStringLiteral("%1 %2 \"%3\" 0x%4: %5 frames, %6 bytes")
        .arg(row.mSide, row.mUDP ? QStringLiteral("UDP") : QStringLiteral("TCP"), row.mObject)
        .arg(row.mMethod, 0, 16)
        .arg(row.mFrames)
        .arg(row.mBytes);
}

class tst_QuietWire : public QObject
{
    Q_OBJECT

private slots:
    void untouchedNothingIsToldTwice_data()
    {
        QTest::addColumn<bool>("master");
        QTest::newRow("slave") << false;
        QTest::newRow("master") << true;
    }

    void untouchedNothingIsToldTwice()
    {
        QFETCH(bool, master);
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({ "--admin-password", "secret", "--mixer-config", kMixerConfiguration }));

        cInProcessEditor editor(unit, QStringLiteral("secret"));
        editor.mConnectAsMaster = master;
        editor.mRunLimitMs = 60000;
        QElapsedTimer clock;
        QList<sTraffic> traffic;
        const int result = editor.Run([&](int& phase) {
            switch (phase) {
            case 3: // connected and every link made: both sides start counting
                if (!cInProcessEditor::IsConnectedWithDialogShut() || GetSystemBuilder()->IsBusy())
                    return;
                vxwiretally::Start();
                unit.Command("traffic-start");
                clock.start();
                phase = 4;
                return;
            case 4: // untouched for a while
                if (clock.elapsed() < kQuietMs)
                    return;
                vxwiretally::Stop();
                unit.Command("traffic");
                phase = 5;
                return;
            case 5:
                if (unit.LinesWith(QStringLiteral("TRAFFIC END")).isEmpty())
                    return;
                traffic = EditorTraffic() + UnitTraffic(unit);
                editor.Finish();
                return;
            default:
                return;
            }
        });
        QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
        QCOMPARE(result, 0);

        QStringList echoes;
        quint64 tcpBytes = 0;
        for (const sTraffic& row : traffic) {
            qInfo().noquote() << Describe(row);
            if (row.mUDP)
                continue;
            tcpBytes += row.mBytes;
            if (row.mFrames > 1)
                echoes << Describe(row);
        }
        QVERIFY2(echoes.isEmpty(), qPrintable(echoes.join(QLatin1Char('\n'))));
        Q_UNUSED(tcpBytes);
    }
};

VX_TEST_CLASS(tst_QuietWire)

} // namespace tst_quietwire

#include "tst_quietwire.moc"
