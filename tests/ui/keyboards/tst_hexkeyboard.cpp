/*
 * Drives the hex keyboard through its on-screen keys and through keystrokes in its text field, and
 * compares the text it shows with the bytes it gives back. The text is a list of entries of one or
 * two digits separated by commas; with VAR enabled, an entry may also be <VAR>, which stands for
 * the byte 0xFF. A fixture sets the options, shows the form and turns a string into taps. The
 * validator is also tested without the form, by a table of text and cursor before and after. Fonts
 * are loaded once, before any form is made.
 */
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/keyboards/hexkeyboardform.h"
#include "ui/keyboards/hexvalidator.h"
#include "ui/keyboards/keyboardtesthelpers.h"
#include "ui/constants/pageconstants.h"
#include "ui_hexkeyboardform.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_hexkeyboard {

using keyboardtest::Tap;

// A hex keyboard on the screen, typed at by digits ("F04"), "<" for Backspace and "V" for VAR.
struct sHexKeyboard
{
    // VAR and the byte limit are set before the form is shown, so each test starts with a keyboard
    // already configured.
    explicit sHexKeyboard(UWORD maxBytes = 15, bool var = false)
        : mKeyboard({}, kKeyboardButtonsApplyCancel)
    {
        if (var)
            mKeyboard.EnableVar();
        mKeyboard.SetMaxBytes(maxBytes);
        mKeyboard.show();
    }

    // Keys are found by object name: "F04" taps mBtnF, mBtn0 and mBtn4. A character without a key
    // finds nullptr, which fails the check in Tap().
    void Type(const QString& taps)
    {
        for (QChar tap : taps) {
            if (tap == QLatin1Char('<'))
                Tap(mKeyboard.GetLayout()->btnBackSpace);
            else if (tap == QLatin1Char('V'))
                Tap(mKeyboard.GetLayout()->mBtnVar);
            else
                Tap(mKeyboard.findChild<cKeyboardKey*>(QStringLiteral("mBtn") + tap));
        }
    }

    cHexKeyboardForm mKeyboard;
};

class tst_HexKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void TypingAndBackspace()
    {
        sHexKeyboard hex;
        hex.Type(QStringLiteral("F04"));
        // The third digit starts a new byte, so the comma comes with it and not after the second
        // digit.
        QCOMPARE(hex.mKeyboard.GetText(), QStringLiteral("F0,4"));
        hex.Type(QStringLiteral("<"));
        // Backspace takes the comma along with the digit behind it: "F0,4" becomes "F0", not
        // "F0,".
        QCOMPARE(hex.mKeyboard.GetText(), QStringLiteral("F0"));
        // A physical keyboard's lower case is raised.
        QTest::keyClicks(hex.mKeyboard.GetLayout()->mTextEdit, QStringLiteral("a"));
        QCOMPARE(hex.mKeyboard.GetText(), QStringLiteral("F0,A"));
        // A single digit is a whole byte with a high half of zero, so "A" gives 0x0A.
        QCOMPARE(hex.mKeyboard.GetByteList(), (QList<UBYTE> { 0xF0, 0x0A }));
    }

    void MaximumBytes()
    {
        sHexKeyboard hex(15);
        // 30 digits make 15 full bytes; the digit typed after them must change nothing.
        hex.Type(QString(30, QLatin1Char('7')));
        QCOMPARE(hex.mKeyboard.GetByteList().size(), 15);
        const QString full = hex.mKeyboard.GetText();
        hex.Type(QStringLiteral("1"));
        QCOMPARE(hex.mKeyboard.GetText(), full);

        QList<UBYTE> twenty;
        for (int i = 0; i < 20; ++i)
            twenty << UBYTE(i);
        hex.mKeyboard.SetByteList(twenty);
        // A list that is too long is cut to its first 15 bytes rather than refused.
        QCOMPARE(hex.mKeyboard.GetByteList(), twenty.mid(0, 15));

        sHexKeyboard var(15, true);
        // A VAR takes one tap and counts as one byte, so 15 taps fill the keyboard and the next is
        // ignored.
        var.Type(QString(15, QLatin1Char('V')));
        QCOMPARE(var.mKeyboard.GetByteList().size(), 15);
        var.Type(QStringLiteral("V"));
        QCOMPARE(var.mKeyboard.GetByteList().size(), 15);
    }

    void VariableByte()
    {
        sHexKeyboard var(15, true);
        QVERIFY(!var.mKeyboard.GetLayout()->mBtnVar->isHidden());
        var.Type(QStringLiteral("F0V"));
        QCOMPARE(var.mKeyboard.GetText(), QStringLiteral("F0,<VAR>"));
        QCOMPARE(var.mKeyboard.GetByteList(), (QList<UBYTE> { 0xF0, 0xFF }));
        // The way back: with VAR enabled, a 0xFF in the list is shown as <VAR>.
        var.mKeyboard.SetByteList({ 0x43, 0xFF, 0x7E });
        QCOMPARE(var.mKeyboard.GetText(), QStringLiteral("43,<VAR>,7E"));

        sHexKeyboard plain;
        QVERIFY(plain.mKeyboard.GetLayout()->mBtnVar->isHidden());
        // Without VAR the same 0xFF is an ordinary byte and shows as "FF".
        plain.mKeyboard.SetByteList({ 0xFF });
        QCOMPARE(plain.mKeyboard.GetText(), QStringLiteral("FF"));
        // None of these characters is a hex digit, so with VAR off the field takes none of them.
        QTest::keyClicks(plain.mKeyboard.GetLayout()->mTextEdit, QStringLiteral("<VR>"));
        QCOMPARE(plain.mKeyboard.GetText(), QStringLiteral("FF"));
    }

    void PositiveButtonFollowsValidity()
    {
        sHexKeyboard hex;
        cSwitchWidget* apply = hex.mKeyboard.GetPositiveButton();
        QVERIFY(apply != nullptr);
        QCOMPARE(apply->objectName(), QStringLiteral("Apply Button 0"));
        hex.Type(QStringLiteral("1"));
        QVERIFY(apply->isEnabled());
        hex.Type(QStringLiteral("<"));
        QCOMPARE(hex.mKeyboard.GetText(), QString());
        // An empty text is valid and stands for an empty list, so it can be applied.
        QVERIFY(apply->isEnabled());
        QCOMPARE(hex.mKeyboard.GetByteList(), QList<UBYTE>());

        sHexKeyboard var(15, true);
        var.Type(QStringLiteral("F0"));
        // Typed into the field because the on-screen key enters the whole <VAR> at once. The
        // unfinished "<V" is accepted as text but keeps the positive button disabled.
        QTest::keyClicks(var.mKeyboard.GetLayout()->mTextEdit, QStringLiteral("<V"));
        QCOMPARE(var.mKeyboard.GetText(), QStringLiteral("F0,<V"));
        QVERIFY(!var.mKeyboard.GetPositiveButton()->isEnabled());
    }

    void SetTextAndConversionErrors()
    {
        sHexKeyboard hex;
        hex.mKeyboard.SetText(QStringLiteral("F0,,43"));
        // SetText() drops the empty entry between the two commas.
        QCOMPARE(hex.mKeyboard.GetText(), QStringLiteral("F0,43"));

        vxtest::cReportCapture reports;
        hex.mKeyboard.SetText(QStringLiteral("F0,G1"));
        // A wrong entry stays in the text; only the conversion to bytes leaves it out and reports
        // it.
        QCOMPARE(hex.mKeyboard.GetText(), QStringLiteral("F0,G1"));
        QCOMPARE(hex.mKeyboard.GetByteList(), (QList<UBYTE> { 0xF0 }));
        QCOMPARE(reports.CountErrors(QStringLiteral("Conversion error")), 1);

        // An entry of three digits is no byte, never its low byte.
        hex.mKeyboard.SetText(QStringLiteral("43,F00,X"));
        // The total rises by just one although "F00" and "X" are both wrong: the conversion gives
        // the bytes before the first bad entry and reports once.
        QCOMPARE(hex.mKeyboard.GetByteList(), (QList<UBYTE> { 0x43 }));
        QCOMPARE(reports.CountErrors(QStringLiteral("Conversion error")), 2);
    }

    void KeysAndResults()
    {
        sHexKeyboard hex;
        QStringList legends;
        for (cKeyboardKey* key : hex.mKeyboard.GetKeys())
            legends << key->GetKeyText(false, false);
        // Pins the order in which GetKeys() returns the keys, which is not numeric: 7 comes before
        // 4, and B is last.
        QCOMPARE(legends, (QStringList { "0", "1", "2", "3", "7", "4", "5", "6", "8", "9", "A", "C", "D", "E", "F",
                                         "B" }));
        // The spy must be connected before the tap, or the signal would be missed. The result is
        // the signal's second argument.
        QSignalSpy results(&hex.mKeyboard, &cHexKeyboardForm::KeyboardResult);
        Tap(hex.mKeyboard.findChild<cSwitchWidget*>(QStringLiteral("Cancel Button 1")));
        QCOMPARE(results.size(), 1);
        QCOMPARE(results[0][1].value<eMessageResult>(), MESSAGE_RESULT_NO_ACTION);
        QCOMPARE(hex.mKeyboard.sizeHint(), QSize(211, 330));
    }

    void Validator_data()
    {
        QTest::addColumn<bool>("var");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("canonical");
        QTest::addColumn<int>("newCursor");
        QTest::addColumn<int>("state");
        // Two commas are put in before the cursor, so it moves from 5 to 7 and stays at the end.
        // In the next row only one lies before it, and 3 becomes 4.
        QTest::newRow("plain pairs") << false << "f0437" << 5 << "F0,43,7" << 7 << int(QValidator::Acceptable);
        QTest::newRow("plain cursor kept") << false << "F043" << 3 << "F0,43" << 4 << int(QValidator::Acceptable);
        QTest::newRow("plain trailing comma") << false << "F0," << 3 << "F0" << 2 << int(QValidator::Acceptable);
        // The stray letter is set apart as its own entry and makes the text invalid; the cursor
        // goes back to 2, right behind the good pair.
        QTest::newRow("plain stray") << false << "F0G" << 3 << "F0,G" << 2 << int(QValidator::Invalid);
        QTest::newRow("var partial") << true << "F0<VA" << 5 << "F0,<VA" << 6 << int(QValidator::Intermediate);
        QTest::newRow("var after") << true << "<VAR>4" << 6 << "<VAR>,4" << 7 << int(QValidator::Acceptable);
        QTest::newRow("var stray") << true << "F0X" << 3 << "F0,X" << 4 << int(QValidator::Invalid);
    }

    void Validator()
    {
        QFETCH(bool, var);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, canonical);
        QFETCH(int, newCursor);
        QFETCH(int, state);
        cHexValidator validator;
        if (var)
            validator.EnableVar();
        // validate() rewrites text and cursor in place, so it has to run before the two
        // comparisons that follow.
        QCOMPARE(int(validator.validate(text, cursor)), state);
        QCOMPARE(text, canonical);
        QCOMPARE(cursor, newCursor);
    }
};

VX_TEST_CLASS(tst_HexKeyboard)

} // namespace tst_hexkeyboard

#include "tst_hexkeyboard.moc"
