/*
 * Builds the generated forms of the text, hex and IP keyboards on plain widgets, so that the trees
 * are checked without the keyboard classes that fill them in at run time. The key names found in
 * each tree are compared, in order, with lists made by Names and RowNames. Sizes, grid cells and
 * the free-standing backspace icon are checked too. The last test runs the octet validator over a
 * table of texts.
 */
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/keyboards/hostaddressvalidator.h"
#include "ui/keyboards/keyboardtesthelpers.h"
#include "ui/controls/textdisplay.h"
#include "ui_hexkeyboardform.h"
#include "ui_ipkeyboardform.h"
#include "ui_keyboardform.h"

#include <QLayout>
#include <QTest>

namespace tst_keyboardlayouts {

using keyboardtest::ObjectNames;

// Whether any layout of the tree holds the widget.
bool InAnyLayout(QWidget* root, QWidget* widget)
{
    // indexOf sees only the direct items of a layout, so each nested layout has to be asked in
    // turn.
    for (QLayout* layout : root->findChildren<QLayout*>())
        if (layout->indexOf(widget) >= 0)
            return true;
    return false;
}

QStringList Names(const QString& prefix, const QStringList& suffixes)
{
    QStringList names;
    for (const QString& suffix : suffixes)
        names << prefix + suffix;
    return names;
}

// Rows and keys are numbered from 1: RowNames(4, 10) runs from mRow4Button1 to mRow4Button10.
QStringList RowNames(int row, int keys)
{
    QStringList names;
    for (int key = 1; key <= keys; ++key)
        names << QStringLiteral("mRow%1Button%2").arg(row).arg(key);
    return names;
}

class tst_KeyboardLayouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void TextKeyboardTree()
    {
        QWidget form;
        Ui_cKeyboardForm ui;
        ui.setupUi(&form);
        QCOMPARE(form.objectName(), QStringLiteral("cKeyboardForm"));
        QCOMPARE(form.size(), QSize(734, 355));
        QCOMPARE(form.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(form.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

        // Designer may reorder items on save: the keys are found row 1, 4, 3, 2.
        const QList<cKeyboardKey*> keys = form.findChildren<cKeyboardKey*>();
        // The comparison covers order as well as names: 13 + 10 + 11 + 13 keys, 47 in all. A save
        // in Designer that reorders the items fails here.
        QCOMPARE(ObjectNames(keys), RowNames(1, 13) + RowNames(4, 10) + RowNames(3, 11) + RowNames(2, 13));
        for (cKeyboardKey* key : keys) {
            QVERIFY(key->minimumWidth() >= 48 && key->minimumHeight() >= 44);
            // The form itself carries no key texts; legends come from the character set at run
            // time.
            QCOMPARE(key->GetLabelText(), QString());
        }
        for (cSwitchWidget* key : form.findChildren<cSwitchWidget*>())
            QCOMPARE(key->GetLabelText(), QString());
        QCOMPARE(ui.mTitleTextDisplay->GetText(), QString());

        // The icon is a child of the backspace key and stands in no layout. A layout would take
        // over its geometry, and the fixed position checked here would be lost.
        QCOMPARE(ui.mBackspaceIcon->parentWidget(), static_cast<QWidget*>(ui.btnBackSpace));
        QCOMPARE(ui.mBackspaceIcon->geometry(), QRect(15, 18, 50, 9));
        QVERIFY(!InAnyLayout(&form, ui.mBackspaceIcon));
        // The form leaves this layout empty; the result buttons depend on the button set given to
        // the keyboard.
        QCOMPARE(ui.mActionButtonLayout->count(), 0);

        // setupUi names only a form that has no name yet, so a name set beforehand must survive.
        QWidget named;
        named.setObjectName(QStringLiteral("Login Keyboard"));
        Ui_cKeyboardForm namedUi;
        namedUi.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("Login Keyboard"));
    }

    void HexKeyboardTree()
    {
        QWidget form;
        Ui_cHexKeyboardForm ui;
        ui.setupUi(&form);
        QCOMPARE(form.size(), QSize(211, 341));
        // The order is that of the tree, with 7 before 4 and B last, and differs from the order on
        // the grid.
        QCOMPARE(ObjectNames(form.findChildren<cKeyboardKey*>()),
                 Names(QStringLiteral("mBtn"), { "0", "1", "2", "3", "7", "4", "5", "6", "8", "9", "A", "C", "D", "E",
                                                 "F", "B" }));
        QCOMPARE(ui.mButtonLayout->itemAtPosition(0, 0)->widget(), static_cast<QWidget*>(ui.mBtnVar));
        // The top row has a gap: column 1 holds no item, between the key at column 0 and Backspace
        // at column 3.
        QVERIFY(ui.mButtonLayout->itemAtPosition(0, 1) == nullptr);
        QCOMPARE(ui.mButtonLayout->itemAtPosition(0, 3)->widget(), static_cast<QWidget*>(ui.btnBackSpace));
        QCOMPARE(ui.mButtonLayout->itemAtPosition(3, 3)->widget(), static_cast<QWidget*>(ui.mBtnB));
        QCOMPARE(ui.mBackspaceIcon->geometry(), QRect(22, 18, 50, 9));
    }

    void IPKeyboardTree()
    {
        QWidget form;
        Ui_cIPKeyboardForm ui;
        ui.setupUi(&form);
        QCOMPARE(form.size(), QSize(256, 241));
        QCOMPARE(ObjectNames(form.findChildren<cKeyboardKey*>()),
                 Names(QStringLiteral("mBtn"), { "0", "1", "2", "8", "5", "6", "7", "3", "4", "9" }));
        // The first three cells of the top row stay empty, with Backspace at column 4.
        for (int column = 0; column < 3; ++column)
            QVERIFY(ui.mButtonLayout->itemAtPosition(0, column) == nullptr);
        QCOMPARE(ui.mButtonLayout->itemAtPosition(0, 4)->widget(), static_cast<QWidget*>(ui.btnBackSpace));
        QCOMPARE(ui.mButtonLayout->itemAtPosition(2, 3)->widget(), static_cast<QWidget*>(ui.mBtn8));
        QCOMPARE(ui.mPart3Edit->alignment(), Qt::AlignCenter);
    }

    // An octet is one to three digits with a value up to 255. Leading zeros are allowed within the
    // three digits, so "099" passes, while "0255" fails on its length although its value fits.
    // Signs, spaces, letters and dots are refused.
    void OctetValidator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        // Empty text is Intermediate rather than Invalid, so that a line edit using the validator
        // can still be cleared.
        QTest::newRow("empty") << "" << int(QValidator::Intermediate);
        for (const char* text : { "0", "00", "000", "25", "199", "249", "255", "010", "099" })
            QTest::newRow(text) << text << int(QValidator::Acceptable);
        for (const char* text : { "256", "260", "299", "300", "0000", "1000", "0255", "-1", " 1", "1 ", "2a", "255." })
            QTest::newRow(text) << text << int(QValidator::Invalid);
    }

    void OctetValidator()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        cHostAddressValidator validator;
        // validate takes the text and the cursor by reference and could change both. Copies are
        // passed, and the checks below require that they come back untouched, also for invalid
        // text.
        QString copy = text;
        int cursor = static_cast<int>(text.size());
        QCOMPARE(int(validator.validate(copy, cursor)), state);
        QCOMPARE(copy, text);
        QCOMPARE(cursor, static_cast<int>(text.size()));
    }
};

VX_TEST_CLASS(tst_KeyboardLayouts)

} // namespace tst_keyboardlayouts

#include "tst_keyboardlayouts.moc"
