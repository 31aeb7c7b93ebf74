// The quick-name grid and the name edit: the grid's places for its size, storing the keyboard's
// text as the selected quick name in every grid of the kind, and the name edit's results (names
// cut to 8 characters, empty quick names and custom results ignored).
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/keyboards/keyboardform.h"
#include "touchscreen/names/nameeditwidget.h"
#include "touchscreen/names/namestesthelpers.h"
#include "touchscreen/names/quicknamewidget.h"
#include "ui/switches/switchestesthelpers.h"
#include "ui/switches/switchwidget.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_nameedit {

void Tap(cSwitchWidget* button)
{
    switchestest::Press(button);
    switchestest::Release(button);
}

class tst_NameEdit : public QObject
{
    Q_OBJECT

private slots:
    void GridPlaces()
    {
        namestest::sQuickNames names;
        cQuickNameWidget grid(QUICK_NAME_CHANNEL);
        grid.resize(720, 100);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.GetRows(), 2);
        QCOMPARE(grid.GetColumns(), 8);
        QCOMPARE(grid.GetCells().size(), 15);
        QCOMPARE(grid.GetGridPosition(grid.GetCells()[14]), QPoint(1, 6));
        QCOMPARE(grid.GetGridPosition(grid.GetStoreButton()), QPoint(1, 7));

        // Resized several times, a press is still one selection.
        QSignalSpy selected(&grid, &cQuickNameWidget::QuickNameSelected);
        grid.resize(600, 100);
        grid.resize(720, 100);
        QTest::qWait(0);
        Tap(grid.GetCells()[3]);
        QCOMPARE(selected.count(), 1);

        // Narrower than one cell: one column, no division by zero.
        grid.resize(40, 100);
        QTest::qWait(0);
        QCOMPARE(grid.GetColumns(), 1);
        QCOMPARE(grid.GetGridPosition(grid.GetCells()[14]), QPoint(14, 0));
        QCOMPARE(grid.minimumSizeHint(), QSize(90, 45));
        grid.SetCellSize(200, 200);
        QCOMPARE(grid.minimumSizeHint(), QSize(90, 45));
    }

    void StoreSetsTheQuickNameOfEveryGrid()
    {
        namestest::sQuickNames names;
        cNameEditWidget edit(QUICK_NAME_CHANNEL, true);
        cQuickNameWidget other(QUICK_NAME_CHANNEL);
        cQuickNameWidget otherKind(eQuickNameType(1));
        cQuickNameWidget* grid = edit.GetQuickNameWidget();
        QCOMPARE(grid->size(), QSize(edit.GetKeyboard()->sizeHint().width(), 100));

        // Store before any cell: nothing stored.
        edit.GetKeyboard()->SetText(QStringLiteral("Vox"));
        Tap(grid->GetStoreButton());
        QCOMPARE(cQuickNameManager::Instance()->GetQuickNames(QUICK_NAME_CHANNEL),
                 QStringList(cQuickNameManager::kNumberOfQuickNames, QString()));

        // An empty quick name leaves the keyboard alone.
        Tap(grid->GetCells()[5]);
        QCOMPARE(edit.GetKeyboard()->GetText(), QStringLiteral("Vox"));
        QCOMPARE(grid->GetCells()[5]->GetState(), UBYTE(1));
        Tap(grid->GetStoreButton());
        QCOMPARE(cQuickNameManager::Instance()->GetQuickNameAtIndex(QUICK_NAME_CHANNEL, 5), QStringLiteral("Vox"));
        QCOMPARE(grid->GetCells()[5]->GetLabelText(), QStringLiteral("Vox"));
        QCOMPARE(other.GetCells()[5]->GetLabelText(), QStringLiteral("Vox"));
        QCOMPARE(otherKind.GetCells()[5]->GetLabelText(), QString());

        // A second cell takes the selection; a stored quick name fills the keyboard.
        Tap(grid->GetCells()[2]);
        QCOMPARE(grid->GetCells()[5]->GetState(), UBYTE(0));
        QCOMPARE(grid->GetCells()[2]->GetState(), UBYTE(1));
        edit.GetKeyboard()->SetText(QStringLiteral("Kick"));
        Tap(other.GetCells()[5]);
        QCOMPARE(other.GetSelectedCell(), other.GetCells()[5]);
        Tap(grid->GetCells()[5]);
        QCOMPARE(edit.GetKeyboard()->GetText(), QStringLiteral("Vox"));
    }

    void Results()
    {
        namestest::sQuickNames names;
        cNameEditWidget edit(QUICK_NAME_CHANNEL, true);
        QSignalSpy applied(&edit, &cNameEditWidget::NameApplied);
        QSignalSpy closed(&edit, &cNameEditWidget::Close);
        // A text longer than 8 characters (set from outside, past the keyboard's own limit) is
        // handed out cut to its first 8; the keyboard keeps it whole.
        edit.GetKeyboard()->SetMaxLength(12);
        edit.SetName(QStringLiteral("Guitar 12"));
        QCOMPARE(edit.GetKeyboard()->GetText(), QStringLiteral("Guitar 12"));
        edit.GetKeyboard()->ReportPositiveAction();
        QCOMPARE(applied.count(), 1);
        QCOMPARE(applied.last().at(0).toString(), QStringLiteral("Guitar 1"));
        QCOMPARE(edit.GetKeyboard()->GetText(), QStringLiteral("Guitar 12"));

        edit.KeyboardResult(edit.GetKeyboard(), MESSAGE_RESULT_CUSTOM);
        cKeyboardForm stranger(QString(), kKeyboardButtons, CHARSET_NAME, 8);
        edit.KeyboardResult(&stranger, MESSAGE_RESULT_POSITIVE);
        QCOMPARE(applied.count(), 1);
        QCOMPARE(closed.count(), 0);
        edit.GetKeyboard()->ReportNoAction();
        edit.GetKeyboard()->ReportNegativeAction();
        QCOMPARE(closed.count(), 2);

        edit.GetKeyboard()->SetText(QString());
        edit.GetKeyboard()->ReportPositiveAction();
        QCOMPARE(applied.last().at(0).toString(), QString());
    }

private:
    static inline const sPopupButtonDef kKeyboardButtons[3] = { BUTTON_DEF_APPLY, BUTTON_DEF_NONE, BUTTON_DEF_NONE };
};

VX_TEST_CLASS(tst_NameEdit)

} // namespace tst_nameedit

#include "tst_nameedit.moc"
