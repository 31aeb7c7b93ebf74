// Touch tolerance and distances, backlight colours, the strips of audio targets, the password
// entry point and zero-padded value texts.
#include "net/records/passwordhash.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/constants/namedtexts.h"
#include "ui/utility/kivuiutility.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace tst_kivuiutility {

bool TouchAt(QWidget* widget, QPoint position)
{
    // A drag with the left button held: a move event names no button of its own, so the pressed
    // one appears only in the button state. The event is handed straight to the check and never
    // goes through the event loop.
    QMouseEvent event(QEvent::MouseMove, QPointF(position), QPointF(widget->mapToGlobal(position)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    return cKivUIUtility::IsWithinTouchArea(widget, &event);
}

class tst_KivUIUtility : public QObject
{
    Q_OBJECT

private slots:
    // A 100 x 40 widget takes x from -20 to 119 and y from -20 to 59.
    void touchArea()
    {
        // The tolerance is 20 px on each side. The last pixel inside is 99 across and 39 down, so
        // 119 and 59 still count, while 120 and 60 don't. The widget needs only a size and is
        // never shown.
        QWidget widget;
        widget.resize(100, 40);
        QVERIFY(TouchAt(&widget, QPoint(-20, -20)));
        QVERIFY(TouchAt(&widget, QPoint(119, 59)));
        QVERIFY(!TouchAt(&widget, QPoint(-21, 0)));
        QVERIFY(!TouchAt(&widget, QPoint(120, 0)));
        QVERIFY(!TouchAt(&widget, QPoint(0, 60)));
        // Here the caller gives the tolerance: the last pixel is 9, so 9 + 3 = 12 is in and 13 is
        // out.
        QVERIFY(cKivUIUtility::IsWithinRect(QRect(0, 0, 10, 10), QPoint(12, 5), 3));
        QVERIFY(!cKivUIUtility::IsWithinRect(QRect(0, 0, 10, 10), QPoint(13, 5), 3));
    }

    void distances_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("distance");
        // The square reaches from 10 to the edge line at 20, and distances on the far sides are
        // taken from 20, not from the last pixel 19. So x = 25 is 5 away and x = 20 is 0 away. Off
        // the corner, 5 and 5 give 7.07, returned as 7.
        const QRect square(10, 10, 10, 10);
        QTest::newRow("off a corner") << QPoint(5, 5) << square << 7;
        QTest::newRow("beside") << QPoint(25, 15) << square << 5;
        QTest::newRow("on the far edge line") << QPoint(20, 15) << square << 0;
        QTest::newRow("one left") << QPoint(9, 15) << square << 1;
        QTest::newRow("inside") << QPoint(12, 19) << square << 0;
        QTest::newRow("below") << QPoint(15, 24) << square << 4;
        // A rectangle without width has no distance at all, although the point is level with it.
        QTest::newRow("empty rectangle") << QPoint(15, 15) << QRect(10, 10, 0, 10) << cKivUIUtility::kNoDistance;
    }
    void distances()
    {
        QFETCH(QPoint, point);
        QFETCH(QRect, rect);
        QFETCH(int, distance);
        QCOMPARE(cKivUIUtility::GetDistanceFromRect(point, rect), distance);
    }

    void pointDistances()
    {
        // The QPoint overload gives whole numbers, 1.41 becoming 1; the QPointF overload below
        // keeps the fraction.
        QCOMPARE(cKivUIUtility::GetDistance(QPoint(0, 0), QPoint(1, 1)), 1);
        QCOMPARE(cKivUIUtility::GetDistance(QPoint(0, 0), QPoint(3, 4)), 5);
        QCOMPARE(cKivUIUtility::GetDistance(QPoint(0, 0), QPoint(-1, -2)), 2); // 2.236
        QCOMPARE(cKivUIUtility::GetDistance(QPointF(0, 0), QPointF(1, 1)), std::sqrt(2.0));
    }

    void backlightColours()
    {
        QCOMPARE(cKivUIUtility::GetLCDBacklightQColor(LCD_BACKLIGHT_OFF), QColor(0, 0, 0));
        // Values outside the enum, above or below, give black like the off state instead of
        // failing.
        QCOMPARE(cKivUIUtility::GetLCDBacklightQColor(static_cast<eLCDBacklightColours>(8)), QColor(0, 0, 0));
        QCOMPARE(cKivUIUtility::GetLCDBacklightQColor(static_cast<eLCDBacklightColours>(-3)), QColor(0, 0, 0));
        QCOMPARE(cKivUIUtility::GetLCDBacklightQColor(LCD_BACKLIGHT_PURPLE), QColor(140, 0, 153));
        QCOMPARE(cKivUIUtility::GetLCDBacklightQColor(LCD_BACKLIGHT_LIGHT_BLUE), QColor(0, 102, 255));
        QCOMPARE(cKivUIUtility::GetDefaultLCDBacklightColour(STRIP_FX_RETURN), LCD_BACKLIGHT_GREEN);
        QCOMPARE(cKivUIUtility::GetDefaultLCDBacklightColour(STRIP_INPUT), LCD_BACKLIGHT_GREEN);
        QCOMPARE(cKivUIUtility::GetDefaultLCDBacklightColour(STRIP_MAIN_LR), LCD_BACKLIGHT_YELLOW);
        QCOMPARE(cKivUIUtility::GetDefaultLCDBacklightColour(STRIP_MIDI), LCD_BACKLIGHT_WHITE);
        QCOMPARE(cKivUIUtility::GetDefaultLCDBacklightColour(STRIP_NONE), LCD_BACKLIGHT_OFF);
        // An unknown strip type falls back to the off colour, the same as STRIP_NONE.
        QCOMPARE(cKivUIUtility::GetDefaultLCDBacklightColour(static_cast<eChannelStripType>(17)), LCD_BACKLIGHT_OFF);
    }

    // Stereo target types keep the number; only the FX return inputs are halved.
    void audioTargetsToStrips_data()
    {
        QTest::addColumn<int>("targetType");
        QTest::addColumn<int>("targetNumber");
        QTest::addColumn<int>("stripType");
        QTest::addColumn<int>("stripNumber");
        // Main left and right, numbers 0 and 1, share strip 0 of type 9, while the centre keeps
        // its number 2 under type 8.
        QTest::newRow("main left") << 10 << 0 << 9 << 0;
        QTest::newRow("main right") << 10 << 1 << 9 << 0;
        QTest::newRow("main mono/centre") << 10 << 2 << 8 << 2;
        // Two inputs feed one return: inputs 4 and 5 both belong to strip 2, as 5 / 2 rounds down.
        QTest::newRow("fx return right") << 3 << 5 << 12 << 2;
        QTest::newRow("stereo aux ext right") << 19 << 4 << 5 << 4;
        QTest::newRow("input insert return") << 2 << 47 << 1 << 47;
        QTest::newRow("stereo matrix insert left") << 12 << 3 << 11 << 3;
        // A target without a strip gives type 0 and number 0, the same key as no target.
        QTest::newRow("local outputs") << 24 << 0 << 0 << 0;
        QTest::newRow("none") << 0 << 0 << 0 << 0;
    }
    void audioTargetsToStrips()
    {
        QFETCH(int, targetType);
        QFETCH(int, targetNumber);
        QFETCH(int, stripType);
        QFETCH(int, stripNumber);
        const sChannelStripKey key = cKivUIUtility::AudioTargetToChannelStripKey(
            static_cast<eAudioTargetType>(targetType), static_cast<UBYTE>(targetNumber));
        // The key's fields are turned into int to match the columns, which also makes a failure
        // print as numbers.
        QCOMPARE(int(key.mStripType), stripType);
        QCOMPARE(int(key.mStripNumber), stripNumber);
    }

    // The password hash of the password padded with spaces to 16 characters.
    void encryptPassword()
    {
        QCOMPARE(cKivUIUtility::EncryptPassword(QString()), EMPTY_PASSWORD_HASH);
        // Trailing spaces can't be told from the padding: both texts become "abc" and 13 spaces,
        // so they give the same hash.
        QCOMPARE(cKivUIUtility::EncryptPassword(QStringLiteral("abc")),
                 cKivUIUtility::EncryptPassword(QStringLiteral("abc   ")));
        QCOMPARE(cKivUIUtility::EncryptPassword(QStringLiteral("abc")), HashPassword(std::string_view("abc")));
        QVERIFY(cKivUIUtility::EncryptPassword(QStringLiteral("abc")) != EMPTY_PASSWORD_HASH);
        // Sixteen characters is the longest password taken, and it needs no padding.
        QCOMPARE(cKivUIUtility::EncryptPassword(QStringLiteral("0123456789abcdef")), HashPassword(std::string_view("0123456789abcdef")));

        // One character more is refused: the result is 0 and one error is reported. The capture
        // starts here, so the calls above don't count towards it.
        vxtest::cReportCapture capture;
        QCOMPARE(cKivUIUtility::EncryptPassword(QStringLiteral("0123456789abcdefg")), ULONG(0));
        QCOMPARE(capture.CountErrors(QStringLiteral("Password is too long!")), 1);
    }

    void zeroPadValueText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("truncate");
        QTest::addColumn<QString>("padded");
        // The width counts the digits before the decimal point; the sign and the decimals are left
        // out, so "-5.3" at width 2 becomes "-05.3". A missing integer part is filled up entirely,
        // giving "00.5" and, for empty text, "00".
        QTest::newRow("integer") << "5" << 2 << false << "05";
        QTest::newRow("negative decimal") << "-5.3" << 2 << false << "-05.3";
        QTest::newRow("wide enough") << "12.5" << 2 << false << "12.5";
        QTest::newRow("no integer part") << ".5" << 2 << false << "00.5";
        QTest::newRow("empty") << "" << 2 << false << "00";
        // Truncating drops the last integer digits and keeps the decimals, so 123.4 turns into
        // 12.4, another value. Without it a text that is too wide stays whole.
        QTest::newRow("truncated") << "123.4" << 2 << true << "12.4";
        QTest::newRow("too wide, kept") << "1234" << 3 << false << "1234";
        // The digits are counted from behind the dash, so the zeros go between it and the 7.
        QTest::newRow("text before a dash") << "Ch-7.25" << 3 << false << "Ch-007.25";
    }
    void zeroPadValueText()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, truncate);
        QFETCH(QString, padded);
        QCOMPARE(cKivUIUtility::ZeroPadValueText(text, width, truncate), padded);
    }
};

VX_TEST_CLASS(tst_KivUIUtility)

} // namespace tst_kivuiutility

#include "tst_kivuiutility.moc"
