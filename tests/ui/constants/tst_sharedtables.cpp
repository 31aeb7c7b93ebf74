// The shared popup buttons and rows, and the named texts, sizes and hash of the shared set.
#include "net/records/passwordhash.h"
#include "support/testregistry.h"
#include "ui/constants/namedtexts.h"
#include "ui/constants/popupbuttons.h"

#include <QTest>

namespace tst_sharedtables {

// Compares the shared constants with literal values and checks CountPopupButtons by its results.
// The data-driven test walks the shared rows through the one-argument count, while the next test
// builds local arrays to pin down where counting stops. The tests share no state and may run in
// any order, so a failure points straight at the definition or function it names.
class tst_SharedTables : public QObject
{
    Q_OBJECT

private slots:
    // A row holds the buttons before its first empty place.
    void buttonRows_data()
    {
        // The column holds a pointer to the first button, so rows of different lengths fit one
        // table. The array length is lost on the way, and the count has to find the end from the
        // row itself.
        QTest::addColumn<const sPopupButtonDef*>("row");
        QTest::addColumn<int>("buttons");
        QTest::newRow("none") << &BUTTONS_NONE[0] << 0;
        QTest::newRow("ok") << &BUTTONS_OK[0] << 1;
        QTest::newRow("ok cancel") << &BUTTONS_OK_CANCEL[0] << 2;
        QTest::newRow("yes no") << &BUTTONS_YES_NO[0] << 2;
        QTest::newRow("apply discard cancel") << &BUTTONS_APPLY_DISCARD_CANCEL[0] << 3;
        QTest::newRow("discard return") << &BUTTONS_DISCARD_RETURN[0] << 2;
    }
    void buttonRows()
    {
        QFETCH(const sPopupButtonDef*, row);
        QFETCH(int, buttons);
        QCOMPARE(CountPopupButtons(row), buttons);
    }

    void setsEndAtTheFirstEmptyPlace()
    {
        // YES, NONE, NO counts as 1, not 2: a button behind a gap is not seen, so a row must be
        // filled from the front.
        const sPopupButtonDef secondEmpty[3] = { BUTTON_DEF_YES, BUTTON_DEF_NONE, BUTTON_DEF_NO };
        QCOMPARE(CountPopupButtons(secondEmpty, 3), 1);
        const sPopupButtonDef firstEmpty[3] = { BUTTON_DEF_NONE, BUTTON_DEF_OK, BUTTON_DEF_NO };
        QCOMPARE(CountPopupButtons(firstEmpty, 3), 0);
        // With no empty place in the array, the size passed in is what ends the count, here at 3.
        const sPopupButtonDef full[3] = { BUTTON_DEF_YES, BUTTON_DEF_NO, BUTTON_DEF_ENTER };
        QCOMPARE(CountPopupButtons(full, 3), 3);
        // A null row is accepted and counts as a row without buttons.
        QCOMPARE(CountPopupButtons(nullptr), 0);
        // A place that differs from the empty definition in one field only is a button.
        sPopupButtonDef almostEmpty = BUTTON_DEF_NONE;
        almostEmpty.mWidth = 1;
        QCOMPARE(CountPopupButtons(&almostEmpty, 1), 1);
    }

    // The empty place and the two leaving buttons never report a positive or negative result.
    void buttonDefinitions()
    {
        QCOMPARE(BUTTON_DEF_NONE.mResult, MESSAGE_RESULT_NO_ACTION);
        QCOMPARE(BUTTON_DEF_NONE.mWidth, 0);
        QVERIFY(BUTTON_DEF_NONE.mLabel.isEmpty());
        QCOMPARE(BUTTON_DEF_CANCEL.mResult, MESSAGE_RESULT_NO_ACTION);
        QCOMPARE(BUTTON_DEF_RETURN.mResult, MESSAGE_RESULT_NO_ACTION);
        QCOMPARE(BUTTON_DEF_CLOSE.mResult, MESSAGE_RESULT_NEGATIVE);
        QCOMPARE(BUTTON_DEF_ENTER.mResult, MESSAGE_RESULT_CUSTOM);
        QCOMPARE(BUTTON_DEF_APPLY.mSwitchStyle, GREEN_KEY_STYLE);
        QCOMPARE(BUTTON_DEF_CANCEL.mSwitchStyle, RED_KEY_STYLE);
        QCOMPARE(BUTTON_DEF_OK.mSwitchStyle, GREY_KEY_STYLE);
        QCOMPARE(BUTTONS_APPLY_DISCARD_CANCEL[2].mLabel, QStringLiteral("Cancel"));
        QCOMPARE(BUTTONS_YES_NO[1].mResult, MESSAGE_RESULT_NEGATIVE);
    }

    void namedConstants()
    {
        // The constant is compared with a freshly computed hash, so a change to HashPassword must
        // be matched by a new constant.
        QCOMPARE(EMPTY_PASSWORD_HASH, HashPassword(std::string_view()));
        QCOMPARE(FX_FORM_POINT_45_45, QPoint(45, 45));
        QCOMPARE(FX_FORM_POINT_45_60, QPoint(45, 60));
        QCOMPARE(FX_UNIT_FORM_GEOMETRY, QRect(70, 136, 660, 256));
        QCOMPARE(SIZE_60_35, QSize(60, 35));
        QCOMPARE(METER_POINT_NAMES[3].mName, QStringLiteral("Post Ins Ret"));
        QCOMPARE(METER_POINT_NAMES[7].mPoint, 7);
        QCOMPARE(LIBRARY_TYPE_INVALID, QStringLiteral("InvalidType"));
        // The suffix brings its own leading space, so it is appended directly to the object name.
        QCOMPARE(std::string("Fader 1") + DECOUPLED_LED_DRIVER_SUFFIX, std::string("Fader 1 Decupld LED Drv"));
    }
};

VX_TEST_CLASS(tst_SharedTables)

} // namespace tst_sharedtables

#include "tst_sharedtables.moc"
