// The constants of particular pages: screen geometry, popup texts and buttons, the keyboard
// button sets and rectangles, the delay unit table and the parametric-EQ width texts.
#include "support/testregistry.h"
#include "ui/constants/pageconstants.h"

#include <QTest>

namespace tst_pageconstants {

// Holds the constants of the pages against literal copies of their expected values, so a
// deliberate change to a constant has to be repeated here. The slots share no state and need no
// order among themselves; keyboardSets alone is driven by rows, which Qt Test takes from
// keyboardSets_data by its name. The delay unit and width tables are walked up to their own count
// constants, so the literal arrays must have at least that many entries.
class tst_PageConstants : public QObject
{
    Q_OBJECT

private slots:
    void geometryAndTexts()
    {
        QCOMPARE(kMinimumStripSize, QSize(38, 38));
        QCOMPARE(kSouthToolbarRect, QRect(5, 560, 790, 40));
        QCOMPARE(kLockBackgroundPath, QStringLiteral(":/Backgrounds/NoisyBackground.png"));
        QCOMPARE(kPleaseWaitText, QStringLiteral("Please wait..."));
        QCOMPARE(kRestartConfirmText, QStringLiteral("This will restart the desk.\nContinue?"));
        QCOMPARE(kShutDownConfirmText, QStringLiteral("Shut down the desk.\nContinue?"));
        QCOMPARE(kEmptyNameTitle, QStringLiteral("Empty Name"));
        QCOMPARE(kEnterNameText, QStringLiteral("Please enter a name"));
        QCOMPARE(kConfirmButtons[0], BUTTON_DEF_YES);
        QCOMPARE(kConfirmButtons[1], BUTTON_DEF_NO);
        QCOMPARE(CountPopupButtons(kConfirmButtons), 2);
        QCOMPARE(kKeyboardRect, QRect(40, 155, 734, 327));
        // Starts 20 higher and is 20 taller than kKeyboardRect, so both end at the same height:
        // 155 + 327 = 135 + 347 = 482.
        QCOMPARE(kLoginKeyboardRect, QRect(40, 135, 734, 347));
    }

    // Each set reads up to its first empty place; set 4 is Apply (positive) and Cancel (no action).
    void keyboardSets_data()
    {
        // The column type must match the type in QFETCH exactly, const included. The rows pass
        // &set[0] so that they store a pointer and not an array.
        QTest::addColumn<const sPopupButtonDef*>("set");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("none") << &kKeyboardButtonsNone[0] << QStringList {};
        QTest::newRow("apply") << &kKeyboardButtonsApply[0] << QStringList { "Apply" };
        QTest::newRow("close") << &kKeyboardButtonsClose[0] << QStringList { "Close" };
        QTest::newRow("apply cancel") << &kKeyboardButtonsApplyCancel[0] << QStringList { "Apply", "Cancel" };
        QTest::newRow("enter apply close") << &kKeyboardButtonsEnterApplyClose[0]
                                           << QStringList { "Enter", "Apply", "Close" };
        QTest::newRow("enter") << &kKeyboardButtonsEnter[0] << QStringList { "Enter" };
    }
    void keyboardSets()
    {
        QFETCH(const sPopupButtonDef*, set);
        QFETCH(QStringList, labels);
        // A pointer no longer carries the length of its array, so the capacity goes along to bound
        // the count. The "none" row counts 0, skips the loop and compares two empty lists.
        const int count = CountPopupButtons(set, kKeyboardButtonsPerSet);
        QStringList shown;
        for (int i = 0; i < count; ++i)
            shown << set[i].mLabel;
        QCOMPARE(shown, labels);
        // Compares addresses, so only the "apply cancel" row gets here.
        if (set == kKeyboardButtonsApplyCancel) {
            QCOMPARE(set[0].mResult, MESSAGE_RESULT_POSITIVE);
            QCOMPARE(set[1].mResult, MESSAGE_RESULT_NO_ACTION);
        }
    }

    void delayUnits()
    {
        const QStringList names { "Milliseconds (ms)", "Metres (m)", "Feet (ft)", "Samples (S)" };
        // Indexed by unit number like the names: unit 2 must give "Feet (ft)" together with
        // CC_DISPLAY_SAMPLES_FEET.
        const sVXCCFormat formats[] = { { CC_DISPLAY_SAMPLES_MS, 2, false }, { CC_DISPLAY_SAMPLES_METRES, 2, false },
                                        { CC_DISPLAY_SAMPLES_FEET, 2, false }, { CC_DISPLAY_SAMPLES, 2, false } };
        for (int unit = 0; unit < kDelayUnitCount; ++unit) {
            QCOMPARE(FindDelayUnit(unit)->mName, names[unit]);
            QCOMPARE(FindDelayUnit(unit)->mFormat, formats[unit]);
        }
        // The numbers just past either end, 4 and -1, must give null and not a neighbouring entry.
        QCOMPARE(FindDelayUnit(4), nullptr);
        QCOMPARE(FindDelayUnit(-1), nullptr);
    }

    void peqWidths()
    {
        const char* texts[] = { "1.5", "1.4", "1.3", "1.2", "1.1", "1",   "0.95", "0.9", "0.85",
                                "0.8", "3/4", "0.7", "2/3", "0.6", "0.55", "0.5", "0.45", "0.4",
                                "1/3", "0.3", "1/4", "0.2", "1/6", "0.13", "1/9" };
        for (int i = 0; i < kPEQWidthCount; ++i) {
            // The stored index must equal the place in the table, so inserting a width means
            // renumbering those after it; "3/4" is at place 10 and carries index 10.
            QCOMPARE(kPEQWidthTexts[i].mIndex, i);
            QCOMPARE(QString::fromLatin1(kPEQWidthTexts[i].mText), QString::fromLatin1(texts[i]));
        }
    }
};

VX_TEST_CLASS(tst_PageConstants)
} // namespace tst_pageconstants
#include "tst_pageconstants.moc"
