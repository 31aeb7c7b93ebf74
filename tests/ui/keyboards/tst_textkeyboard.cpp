/*
 * Drives the text keyboard with scripts of taps and compares the text, legends and signals that
 * result. sKeyboard shows a form for one character set, and its Type method turns each script step
 * into a tap on a key. The typing table covers how Shift and Caps act in the full, alphanumeric
 * and name sets. The other tests cover the length limit, the prompt, opening over a page, and the
 * results sent by buttons and by the Escape, Return and Enter keys.
 */
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/keyboards/keyboardbuttons.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/keyboards/keyboardtesthelpers.h"
#include "ui/constants/pageconstants.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formbase.h"
#include "ui/framework/formholder.h"
#include "ui_keyboardform.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace tst_textkeyboard {

using keyboardtest::KeyAt;
using keyboardtest::Tap;

// A keyboard on the screen, typed at by a script of taps: "shift", "caps", "space", "back" or
// "<row>,<column>" for a character key.
struct sKeyboard
{
    explicit sKeyboard(eCharSet charSet, int maxLength = 20)
        : mKeyboard(QString(), kKeyboardButtonsApplyCancel, charSet, maxLength)
    {
        // The window is shown but not waited for, so taps have to change the text without the
        // window being active.
        mKeyboard.show();
    }

    // Named keys are matched first; anything else is split at the comma into a row and a column,
    // both counted from 0. "1,2" taps the third key of the second row. A word not listed here
    // parses as 0 and 0 and taps the first key, so spelling matters.
    void Type(const QStringList& taps)
    {
        const Ui_cKeyboardForm* ui = mKeyboard.GetLayout();
        for (const QString& tap : taps) {
            if (tap == QLatin1String("shift"))
                Tap(ui->btnShiftLeft);
            else if (tap == QLatin1String("caps"))
                Tap(ui->btnCaps);
            else if (tap == QLatin1String("space"))
                Tap(ui->btnSpace);
            else if (tap == QLatin1String("back"))
                Tap(ui->btnBackSpace);
            else
                Tap(KeyAt(mKeyboard.GetKeys(), tap.section(',', 0, 0).toInt(), tap.section(',', 1, 1).toInt()));
        }
    }

    cKeyboardForm mKeyboard;
};

class tst_TextKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // Each row gives a character set, a script and the text it must leave. Scripts have to end
    // with Shift off, because Typing checks that after each row.
    void Typing_data()
    {
        QTest::addColumn<int>("charSet");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("expected");
        const QString q = QStringLiteral("1,0");
        const QString one = QStringLiteral("0,1");
        // Shift serves one character only: the first q is upper case, the second lower case again.
        QTest::newRow("full shift then two letters") << int(CHARSET_FULL) << QStringList { "shift", q, q } << "Qq";
        QTest::newRow("full caps letter") << int(CHARSET_FULL) << QStringList { "caps", q, q } << "QQ";
        // Caps leaves digits alone, so Shift alone decides here and gives the upper character.
        QTest::newRow("full caps shift digit") << int(CHARSET_FULL) << QStringList { "caps", "shift", one } << "!";
        // For letters Shift reverses Caps, and the two together give lower case.
        QTest::newRow("full caps shift letter") << int(CHARSET_FULL) << QStringList { "caps", "shift", q } << "q";
        // Space uses up Shift as a character does.
        QTest::newRow("full shift space drops") << int(CHARSET_FULL) << QStringList { "shift", "space", q } << " q";
        // Backspace also uses up Shift: the first q is deleted and the next one comes out in lower
        // case.
        QTest::newRow("full shift back drops") << int(CHARSET_FULL) << QStringList { q, "shift", "back", q } << "q";
        QTest::newRow("alnum shift then two letters") << int(CHARSET_ALPHANUMERIC) << QStringList { "shift", q, q } << "Qq";
        // This set has no symbols, so a shifted digit stays a digit.
        QTest::newRow("alnum caps shift digit") << int(CHARSET_ALPHANUMERIC) << QStringList { "caps", "shift", one } << "1";
        // Blank keys type nothing, yet one tapped after Shift still has to release it.
        QTest::newRow("alnum blank keys") << int(CHARSET_ALPHANUMERIC) << QStringList { "0,0", "0,11", "shift", "0,12", "3,9" } << "";
        // The name set has no upper character for 2, so Shift falls back to the digit; the key for
        // 1 does have one.
        QTest::newRow("name shift two") << int(CHARSET_NAME) << QStringList { "shift", "0,2" } << "2";
        QTest::newRow("name caps shift digit") << int(CHARSET_NAME) << QStringList { "caps", "shift", one } << "!";
        QTest::newRow("name shift then two letters") << int(CHARSET_NAME) << QStringList { "shift", q, q } << "Qq";
    }

    void Typing()
    {
        QFETCH(int, charSet);
        QFETCH(QStringList, taps);
        QFETCH(QString, expected);
        sKeyboard keyboard(static_cast<eCharSet>(charSet));
        QSignalSpy changes(&keyboard.mKeyboard, &cKeyboardForm::TextChanged);
        keyboard.Type(taps);
        QCOMPARE(keyboard.mKeyboard.GetText(), expected);
        // TextChanged must stay silent when the script types nothing, as with the blank keys. A
        // script with "back" may end empty after real changes, so it is expected to have sent the
        // signal.
        QCOMPARE(changes.isEmpty(), expected.isEmpty() && !taps.contains("back"));
        QVERIFY(!keyboard.mKeyboard.IsShiftOn());
        // The key's own state must agree with the keyboard's Shift flag, or the key would look
        // pressed while typing lower case.
        QCOMPARE(keyboard.mKeyboard.GetLayout()->btnShiftLeft->GetState(), UBYTE(0));
    }

    void LegendsFollowCapsAndShift()
    {
        sKeyboard full(CHARSET_FULL);
        cKeyboardKey* q = KeyAt(full.mKeyboard.GetKeys(), 1, 0);
        // A letter key has one legend that changes with the case, while a key with two characters
        // has no single legend and shows an upper and a lower one.
        QVERIFY(q->GetSingleLegend() != nullptr);
        QCOMPARE(q->GetSingleLegend()->GetText(), QStringLiteral("q"));
        full.Type({ "caps" });
        QCOMPARE(q->GetSingleLegend()->GetText(), QStringLiteral("Q"));
        full.Type({ "shift" });
        // Shift on top of Caps turns the legend back to lower case, matching what the key would
        // type.
        QCOMPARE(q->GetSingleLegend()->GetText(), QStringLiteral("q"));
        cKeyboardKey* one = KeyAt(full.mKeyboard.GetKeys(), 0, 1);
        QCOMPARE(one->GetUpperLegend()->GetText(), QStringLiteral("!"));
        QCOMPARE(one->GetLowerLegend()->GetText(), QStringLiteral("1"));

        // The name set's "2" has no upper character: it shows in the lower half only.
        sKeyboard name(CHARSET_NAME);
        cKeyboardKey* two = KeyAt(name.mKeyboard.GetKeys(), 0, 2);
        QVERIFY(two->GetSingleLegend() == nullptr);
        QCOMPARE(two->GetUpperLegend()->GetText(), QString());
        QCOMPARE(two->GetLowerLegend()->GetText(), QStringLiteral("2"));
        // The empty upper legend keeps its place at the margin, so the digit is not moved up or
        // centred.
        QVERIFY(two->GetLowerLegend()->y() > two->GetUpperLegend()->y());
        QCOMPARE(two->GetUpperLegend()->y(), kKeyboardLegendMargin);

        // Alphanumeric digits have one legend; the symbol keys are blank.
        sKeyboard alnum(CHARSET_ALPHANUMERIC);
        QCOMPARE(KeyAt(alnum.mKeyboard.GetKeys(), 0, 1)->GetSingleLegend()->GetText(), QStringLiteral("1"));
        cKeyboardKey* tick = KeyAt(alnum.mKeyboard.GetKeys(), 0, 0);
        // Joining both legends checks in one comparison that each of them is empty.
        QCOMPARE(tick->GetUpperLegend()->GetText() + tick->GetLowerLegend()->GetText(), QString());
    }

    void MaximumLength()
    {
        sKeyboard keyboard(CHARSET_FULL, 3);
        // The fourth character is dropped once three are in.
        keyboard.Type({ "1,0", "1,1", "1,2", "1,3" });
        QCOMPARE(keyboard.mKeyboard.GetText(), QStringLiteral("qwe"));

        // A maximum of 0 means that no text is accepted, not that the length is unlimited. Raising
        // it later takes effect at once, and the refused character does not reappear: the text is
        // "qw" from the new taps only.
        sKeyboard none(CHARSET_FULL, 0);
        none.Type({ "1,0" });
        QCOMPARE(none.mKeyboard.GetText(), QString());
        none.mKeyboard.SetMaxLength(2);
        none.Type({ "1,0", "1,1", "1,2" });
        QCOMPARE(none.mKeyboard.GetText(), QStringLiteral("qw"));
    }

    void PromptAndPassword()
    {
        sKeyboard keyboard(CHARSET_FULL);
        const cTextDisplay* prompt = keyboard.mKeyboard.GetLayout()->mTitleTextDisplay;
        // The prompt display is hidden while its text is empty, and is hidden again when the text
        // is cleared.
        QVERIFY(prompt->isHidden());
        keyboard.mKeyboard.SetPromptText(QStringLiteral("Enter name"));
        QVERIFY(!prompt->isHidden());
        QCOMPARE(prompt->GetText(), QStringLiteral("Enter name"));
        keyboard.mKeyboard.SetPromptText(QString());
        QVERIFY(prompt->isHidden());
        keyboard.mKeyboard.SetPasswordMode(true);
        QCOMPARE(keyboard.mKeyboard.GetLayout()->mTextEdit->echoMode(), QLineEdit::Password);
    }

    void OpenAndClose()
    {
        auto* page = new cFormBase;
        cFormHolder holder(nullptr, page);
        holder.resize(800, 600);
        holder.ActivateForm();
        holder.show();
        // Declared after the holder, the keyboard is destroyed before it.
        cKeyboardForm keyboard(QStringLiteral("Show 1"), kKeyboardButtonsApplyCancel, CHARSET_FULL, 20);
        vxtest::cReportCapture reports;

        keyboard.Open(kKeyboardRect, page, false);
        QVERIFY(keyboard.IsOpen());
        // An open keyboard counts as one widget in the page's local layer; the later steps use
        // this count to see whether it was added twice or left behind.
        QCOMPARE(page->GetLocalLayerWidgetCount(), 1);
        // The initial text is selected on opening, so that typing replaces it.
        QCOMPARE(keyboard.GetLayout()->mTextEdit->selectedText(), QStringLiteral("Show 1"));
        // A second Open is refused with an error and adds nothing to the page.
        keyboard.Open(QRect(0, 0, 10, 10), page, true);
        QCOMPARE(reports.CountErrors(QStringLiteral("Open Error - Keyboard already open")), 1);
        QCOMPARE(page->GetLocalLayerWidgetCount(), 1);

        // The backdrop around the keyboard does nothing.
        keyboard.ExternalCloseRequest(QPoint(5, 5));
        QVERIFY(keyboard.IsOpen());
        QCOMPARE(page->GetLocalLayerWidgetCount(), 1);

        keyboard.Close();
        QVERIFY(!keyboard.IsOpen());
        QCOMPARE(page->GetLocalLayerWidgetCount(), 0);
        // Closing a closed keyboard only reports an error, and the text stays readable after
        // closing.
        keyboard.Close();
        QCOMPARE(reports.CountErrors(QStringLiteral("Close Error - Keyboard not displayed")), 1);
        QCOMPARE(keyboard.GetText(), QStringLiteral("Show 1"));
    }

    void ResultButtons()
    {
        cKeyboardForm keyboard(QString(), kKeyboardButtonsEnterApplyClose, CHARSET_FULL, 20);
        keyboard.show();
        // A result button is named by its label and its place in the row, counted from 0: Enter 0,
        // Apply 1, Close 2.
        auto* enter = keyboard.findChild<cSwitchWidget*>(QStringLiteral("Enter Button 0"));
        QVERIFY(enter != nullptr);
        QCOMPARE(enter->size(), QSize(80, 40));
        QVERIFY(keyboard.findChild<cSwitchWidget*>(QStringLiteral("Apply Button 1")) != nullptr);
        QSignalSpy results(&keyboard, &cKeyboardForm::KeyboardResult);
        Tap(enter);
        Tap(keyboard.findChild<cSwitchWidget*>(QStringLiteral("Close Button 2")));
        QCOMPARE(results.size(), 2);
        // The second argument of the signal carries the result. The on-screen Enter button answers
        // CUSTOM, unlike the Return key below, which answers POSITIVE.
        QCOMPARE(results[0][1].value<eMessageResult>(), MESSAGE_RESULT_CUSTOM);
        QCOMPARE(results[1][1].value<eMessageResult>(), MESSAGE_RESULT_NEGATIVE);

        // Escape in the text field and Return at the form answer too; the keyboard never hides.
        QTest::keyClick(keyboard.GetLayout()->mTextEdit, Qt::Key_Escape);
        QTest::keyClick(&keyboard, Qt::Key_Return);
        QCOMPARE(results.size(), 4);
        QCOMPARE(results[2][1].value<eMessageResult>(), MESSAGE_RESULT_NEGATIVE);
        QCOMPARE(results[3][1].value<eMessageResult>(), MESSAGE_RESULT_POSITIVE);
        QVERIFY(keyboard.isVisible());
        // Return typed into the text field reaches the form: the typed name is confirmed.
        for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter })
            QTest::keyClick(keyboard.GetLayout()->mTextEdit, key);
        // Two taps, then Escape and Return, then two more keys make six results, so each key press
        // answers exactly once.
        QCOMPARE(results.size(), 6);
        QCOMPARE(results[4][1].value<eMessageResult>(), MESSAGE_RESULT_POSITIVE);
        QCOMPARE(results[5][1].value<eMessageResult>(), MESSAGE_RESULT_POSITIVE);

        // The button row is filled by the constructor, so this keyboard need not be shown.
        cKeyboardForm bare(QString(), kKeyboardButtonsNone, CHARSET_FULL, 20);
        QCOMPARE(bare.GetLayout()->mActionButtonLayout->count(), 0);
    }

    void SpecialKeysDoNothing()
    {
        sKeyboard keyboard(CHARSET_FULL);
        // Starting from "ab" shows both an added character and a replaced or deleted one.
        keyboard.mKeyboard.SetText(QStringLiteral("ab"));
        const Ui_cKeyboardForm* ui = keyboard.mKeyboard.GetLayout();
        for (cSwitchWidget* key : { ui->btnTab, ui->btnReturn, ui->btnCtrlLeft, ui->btnAltLeft, ui->btnAltRight,
                                    ui->btnCtrlRight })
            Tap(key);
        QCOMPARE(keyboard.mKeyboard.GetText(), QStringLiteral("ab"));
    }

};

VX_TEST_CLASS(tst_TextKeyboard)

} // namespace tst_textkeyboard

#include "tst_textkeyboard.moc"
