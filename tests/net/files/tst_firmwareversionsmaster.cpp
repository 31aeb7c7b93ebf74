// The firmware versions master: the texts it starts with (with and without an engine box and a
// surface), what a new subscriber receives, and incoming version texts.
#include "net/files/firmwareversionsmaster.h"
#include "net/services/editorversion.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <cstring>

namespace tst_firmwareversionsmaster {

using vxtest::cRecordingProbe;
using vxtest::MakeMessage;
using vxtest::MakeSubscription;

class cFakeEngineBox : public cEngineBoxVersionSource
{
public:
    bool mError = false;
    // Fifteen characters, more than is kept: the rows expect "V2.31-BOX-E", the first 11. The
    // surface's "P1.02.003.4567" is cut to 11 in the same way, while the short "M9" stays as it
    // is.
    const char* mVersion = "V2.31-BOX-EXTRA";
    bool HasDeviceError() const override { return mError; }
    const char* GetUSBVersionString() const override { return mVersion; }
};

class cFakeSurface : public cSurfaceVersionSource
{
public:
    // 0 means no fault. The rows use 2 and 3, and either one makes both surface texts unavailable,
    // not just that of the board named in the row.
    UBYTE mError = 0;
    UBYTE GetDeviceErrorCode() const override { return mError; }
    const char* GetProcessingBoardVersionString() const override { return "P1.02.003.4567"; }
    const char* GetMotorBoardVersionString() const override { return "M9"; }
};

// Builds a payload of exactly length bytes: the text in front, zeros behind it. "DSP 3.1" with 30
// gives 7 characters and 23 zeros, so it is NUL-terminated; 40 characters with 40 leave no NUL. A
// longer text is cut at length, which must not be negative because it is cast to an unsigned size.
std::vector<UBYTE> TextPayload(const QByteArray& text, int length)
{
    std::vector<UBYTE> payload(static_cast<std::size_t>(length), 0);
    std::memcpy(payload.data(), text.constData(), static_cast<std::size_t>(std::min<int>(text.size(), length)));
    return payload;
}

class tst_FirmwareVersionsMaster : public QObject
{
    Q_OBJECT

private slots:
    // The texts column is indexed by parameter: 0 editor, 1 processing board, 2 engine box, 3
    // motor board. QTest runs startingTexts() once per row.
    void startingTexts_data()
    {
        QTest::addColumn<bool>("withBox");
        QTest::addColumn<bool>("boxError");
        QTest::addColumn<bool>("withSurface");
        QTest::addColumn<int>("surfaceError");
        QTest::addColumn<QStringList>("texts");

        // The editor's whole version text, as the box identification gives it.
        const QString ui = QStringLiteral("V1.0 - Rev. 1");
        QTest::newRow("nothing yet") << false << false << false << 0
                                     << QStringList { ui, "Unavailable", "Unavailable", "Unavailable" };
        QTest::newRow("box and surface") << true << false << true << 0
                                         << QStringList { ui, "P1.02.003.4", "V2.31-BOX-E", "M9" };
        // A box fault touches parameter 2 alone; the surface texts still come through.
        QTest::newRow("box device failed") << true << true << true << 0
                                           << QStringList { ui, "P1.02.003.4", "Unavailable", "M9" };
        QTest::newRow("motor board failed") << true << false << true << 2
                                            << QStringList { ui, "Unavailable", "V2.31-BOX-E", "Unavailable" };
        QTest::newRow("processing board failed") << false << false << true << 3
                                                 << QStringList { ui, "Unavailable", "Unavailable", "Unavailable" };
    }

    void startingTexts()
    {
        QFETCH(bool, withBox);
        QFETCH(bool, boxError);
        QFETCH(bool, withSurface);
        QFETCH(int, surfaceError);
        QFETCH(QStringList, texts);

        vxtest::cTestRuntime runtime;
        cFakeEngineBox box;
        box.mError = boxError;
        cFakeSurface surface;
        surface.mError = static_cast<UBYTE>(surfaceError);
        // An absent source is passed as a null pointer. Both fakes are declared earlier and so
        // outlive the master, and their faults are already set when it is built.
        cFirmwareVersionsMaster master(withBox ? &box : nullptr, withSurface ? &surface : nullptr);
        QCOMPARE(QString::fromLatin1(master.GetObjectName()), QStringLiteral("Firmware Versions Master"));

        // Every subscriber of every parameter gets the text at once, in a 30-byte payload.
        cRecordingProbe page("UI Firmware Versions", 4);
        // With the trailing 0, 1 the current text arrives on subscribing. incomingVersions()
        // leaves these arguments out, and there the page gets nothing until a text comes in.
        for (UWORD i = 0; i < 4; ++i)
            runtime.Post(MakeSubscription(master.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0, page.GetHandle(),
                                          MethodOf(cParameterIndex(i)), MethodOf(cParameterIndex(i)), 0, 1));
        runtime.Drain();
        for (UWORD i = 0; i < 4; ++i) {
            QCOMPARE(QString::fromLatin1(master.GetVersionText(i)), texts.at(i));
            const auto received = page.ReceivedWithMethod(MethodOf(cParameterIndex(i)));
            // A failed QCOMPARE leaves the function, so front() below is reached only with exactly
            // one message in hand.
            QCOMPARE(received.size(), std::size_t(1));
            QCOMPARE(received.front().GetLength(), UWORD(30));
            // One byte more than the payload and zeroed, so the text is terminated even if all 30
            // bytes are used.
            char text[31] = {};
            received.front().GetString(0, text, sizeof(text));
            QCOMPARE(QString::fromLatin1(text), texts.at(i));
        }
    }

    void incomingVersions()
    {
        vxtest::cTestRuntime runtime;
        cFirmwareVersionsMaster master(nullptr, nullptr);
        cRecordingProbe sender("Unit Versions", 4);
        cRecordingProbe page("Version Page", 4);
        runtime.Post(MakeSubscription(master.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0, page.GetHandle(),
                                      MethodOf(cParameterIndex(2)), MethodOf(cParameterIndex(2))));
        // The sender subscribes to the very parameter it is going to send. Its count of 0 below
        // then shows that a sender gets no echo, not that it never asked for one.
        runtime.Post(MakeSubscription(master.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0, sender.GetHandle(),
                                      MethodOf(cParameterIndex(2)), MethodOf(cParameterIndex(2))));
        runtime.Drain();
        vxtest::cReportCapture reports;

        // A 30-byte payload with a short text and its NUL: stored whole, no report, passed on.
        runtime.Post(MakeMessage(master.GetHandle(), MethodOf(cParameterIndex(2)), TextPayload("DSP 3.1", 30), sender.GetHandle()));
        runtime.Drain();
        QCOMPARE(QString::fromLatin1(master.GetVersionText(2)), QStringLiteral("DSP 3.1"));
        QCOMPARE(reports.Errors().size(), 0);
        QCOMPARE(page.Count(MethodOf(cParameterIndex(2))), 1);
        QCOMPARE(sender.Count(MethodOf(cParameterIndex(2))), 0);

        // A text without NUL that fills the payload: 29 characters kept, with a report.
        const QByteArray longText(40, 'L');
        // 29 characters and a NUL make up the 30 bytes of a version payload, so 11 of the 40 are
        // lost. The shortened text is still accepted and passed on, which brings the page to 2.
        runtime.Post(MakeMessage(master.GetHandle(), MethodOf(cParameterIndex(2)), TextPayload(longText, 40), sender.GetHandle()));
        runtime.Drain();
        QCOMPARE(QByteArray(master.GetVersionText(2)), QByteArray(29, 'L'));
        QVERIFY(reports.HasError(QStringLiteral("Incoming version string is too long - it will be truncated.")));
        QCOMPARE(page.Count(MethodOf(cParameterIndex(2))), 2);

        // Exactly 29 characters without NUL: no report.
        reports.Clear();
        // The longest text that fits, ended by the payload length instead of a NUL. The reports
        // had to be cleared first, or the truncation error from the step before would still be
        // counted.
        runtime.Post(MakeMessage(master.GetHandle(), MethodOf(cParameterIndex(2)), TextPayload(QByteArray(29, 'x'), 29)));
        runtime.Drain();
        QCOMPARE(QByteArray(master.GetVersionText(2)), QByteArray(29, 'x'));
        QCOMPARE(reports.Errors().size(), 0);

        // Parameter 0 cannot be changed; an empty payload is dropped.
        runtime.Post(MakeMessage(master.GetHandle(), kFirstParameterMethod, TextPayload("hack", 5)));
        // This payload has not even a NUL. It is ignored rather than taken as an empty text, so
        // the 29 characters from the step before stay.
        runtime.Post(MakeMessage(master.GetHandle(), MethodOf(cParameterIndex(2)), {}));
        runtime.Drain();
        QVERIFY(reports.HasError(QStringLiteral("M_UI_FIRMWARE_VERSION not implemented")));
        QCOMPARE(QString::fromLatin1(master.GetVersionText(0)), QStringLiteral("V1.0 - Rev. 1"));
        QCOMPARE(QByteArray(master.GetVersionText(2)), QByteArray(29, 'x'));
        // One message for each of the three accepted texts; the empty payload added none.
        QCOMPARE(page.Count(MethodOf(cParameterIndex(2))), 3);
    }
};

VX_TEST_CLASS(tst_FirmwareVersionsMaster)

} // namespace tst_firmwareversionsmaster

#include "tst_firmwareversionsmaster.moc"
