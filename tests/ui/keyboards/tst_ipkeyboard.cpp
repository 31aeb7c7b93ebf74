/*
 * Drives the IP keypad through its on-screen keys and checks the four octet fields, the address
 * read back and the signals. Digits go to the field that has focus, so the typing tests first wait
 * until the window is active, and one test types with no field focused. Other tests fill the
 * fields directly, which needs no focus at all.
 */
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/keyboards/ipkeyboardform.h"
#include "ui/keyboards/keyboardtesthelpers.h"
#include "ui/constants/pageconstants.h"
#include "ui_ipkeyboardform.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace tst_ipkeyboard {

using keyboardtest::Tap;

// An IP keypad in an active window, typed at by digits and "<" for Backspace.
struct sIPKeyboard
{
    sIPKeyboard()
        : mKeyboard(kKeyboardButtonsApplyCancel)
    {
        mKeyboard.show();
        mKeyboard.activateWindow();
    }

    // Each digit is found by object name, "7" as mBtn7, so taps may hold only 0 to 9 and "<".
    void Type(const QString& taps)
    {
        for (QChar tap : taps) {
            if (tap == QLatin1Char('<'))
                Tap(mKeyboard.GetLayout()->btnBackSpace);
            else
                Tap(mKeyboard.findChild<cKeyboardKey*>(QStringLiteral("mBtn") + tap));
        }
    }

    QLineEdit* Field(int index) const { return mKeyboard.GetFields().at(index); }

    cIPKeyboardForm mKeyboard;
};

class tst_IPKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void FocusMovesOnWhenAFieldIsFull()
    {
        sIPKeyboard ip;
        QVERIFY(QTest::qWaitForWindowActive(&ip.mKeyboard));
        ip.mKeyboard.SetAddress(QHostAddress(QStringLiteral("10.20.30.40")));
        ip.mKeyboard.FocusFirstField();
        QVERIFY(ip.Field(0)->hasFocus());
        // The new digits replace the old 10. "19" is not full, since a third digit still fits;
        // "192" is, and focus moves on.
        ip.Type(QStringLiteral("19"));
        QVERIFY(ip.Field(0)->hasFocus());
        ip.Type(QStringLiteral("2"));
        QVERIFY(ip.Field(1)->hasFocus());
        // The next field arrives with its text selected, so the first digit typed there replaces
        // the old octet.
        QCOMPARE(ip.Field(1)->selectedText(), QStringLiteral("20"));
        ip.Type(QStringLiteral("2"));
        QVERIFY(ip.Field(1)->hasFocus());
        // Two digits are enough here: 26 with any third digit would be at least 260, above 255.
        ip.Type(QStringLiteral("6"));
        QVERIFY(ip.Field(2)->hasFocus());
        // Leading zeros count as digits, so "00" still waits for a third.
        ip.Type(QStringLiteral("00"));
        QVERIFY(ip.Field(2)->hasFocus());
        ip.Type(QStringLiteral("0"));
        QVERIFY(ip.Field(3)->hasFocus());
        // The last field has no next one: focus stays and the extra 6 is dropped.
        ip.Type(QStringLiteral("2556"));
        QVERIFY(ip.Field(3)->hasFocus());
        QCOMPARE(ip.Field(3)->text(), QStringLiteral("255"));
        QCOMPARE(ip.mKeyboard.GetAddress(), QHostAddress(QStringLiteral("192.26.0.255")));
        ip.Type(QStringLiteral("<"));
        QCOMPARE(ip.Field(3)->text(), QStringLiteral("25"));
    }

    void NoFocusedFieldNoTyping()
    {
        sIPKeyboard ip;
        QVERIFY(QTest::qWaitForWindowActive(&ip.mKeyboard));
        ip.mKeyboard.SetAddress(QHostAddress(QStringLiteral("1.2.3.4")));
        ip.Type(QStringLiteral("5<"));
        QCOMPARE(ip.mKeyboard.GetAddress(), QHostAddress(QStringLiteral("1.2.3.4")));
    }

    void ReadingAndSettingAddresses()
    {
        sIPKeyboard ip;
        // Empty octets are read as 0.
        const QStringList fields { "10", "", "", "1" };
        for (int i = 0; i < 4; ++i)
            ip.Field(i)->setText(fields[i]);
        QCOMPARE(ip.mKeyboard.GetAddress(), QHostAddress(QStringLiteral("10.0.0.1")));
        // Padded octets are decimal, never octal.
        const QStringList padded { "10", "099", "010", "001" };
        // 010 must give 10, where octal reading would give 8.
        for (int i = 0; i < 4; ++i)
            ip.Field(i)->setText(padded[i]);
        QCOMPARE(ip.mKeyboard.GetAddress(), QHostAddress(QStringLiteral("10.99.10.1")));

        vxtest::cReportCapture reports;
        // A null address has an empty text, which splits into one part. The error is reported once
        // and the old octets are cleared.
        ip.mKeyboard.SetAddress(QHostAddress());
        QCOMPARE(reports.CountErrors(QStringLiteral("IP Address has 1 parts instead of 4")), 1);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(ip.Field(i)->text(), QString());
    }

    void KeysAndResults()
    {
        sIPKeyboard ip;
        QStringList legends;
        for (cKeyboardKey* key : ip.mKeyboard.GetKeys())
            legends << key->GetKeyText(false, false);
        // This is the order of the key list, not of the digits; tst_keyboardlayouts.cpp expects
        // the same order from the generated form.
        QCOMPARE(legends, (QStringList { "0", "1", "2", "8", "5", "6", "7", "3", "4", "9" }));
        QSignalSpy results(&ip.mKeyboard, &cIPKeyboardForm::KeyboardResult);
        QSignalSpy closes(&ip.mKeyboard, &cIPKeyboardForm::CloseRequest);
        Tap(ip.mKeyboard.findChild<cSwitchWidget*>(QStringLiteral("Apply Button 0")));
        // A close request from outside is passed on with its point and adds no keyboard result.
        ip.mKeyboard.ExternalCloseRequest(QPoint(3, 4));
        QCOMPARE(results.size(), 1);
        QCOMPARE(results[0][1].value<eMessageResult>(), MESSAGE_RESULT_POSITIVE);
        QCOMPARE(closes.size(), 1);
        QCOMPARE(closes[0][0].toPoint(), QPoint(3, 4));
    }
};

VX_TEST_CLASS(tst_IPKeyboard)

} // namespace tst_ipkeyboard

#include "tst_ipkeyboard.moc"
