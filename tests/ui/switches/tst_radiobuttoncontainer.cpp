// The radio-button container: membership rules, selection by press and by index with its
// signals, the guard that refuses and the blocked change carried out later, and the reports of
// bad indices and strangers.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchestesthelpers.h"
#include "ui/switches/switchwidget.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_radiobuttoncontainer {

using switchestest::Press;
using switchestest::Release;
using vxtest::cReportCapture;

// Refuses until mAllow is set, and counts the questions so that a test can prove the guard was
// asked again.
class cGuard : public cRadioButtonChangeListener
{
public:
    bool IsButtonChangeAllowed() override
    {
        ++mAsked;
        return mAllow;
    }
    bool mAllow = false;
    int mAsked = 0;
};

// A page with three two-state buttons in a group.
struct sGroup
{
    sGroup()
    {
        // The order of adding gives the indices 0 to 2. The first button added becomes the
        // selected one, so a new group reads "100".
        for (auto& button : mButtons) {
            button = std::make_unique<cSwitchWidget>(&mPage);
            button->resize(40, 20);
            mGroup.AddButton(button.get());
        }
    }
    // One digit per button in index order, so "001" means the third is on. Every button is
    // dereferenced: don't call this after one of them has been reset.
    QString States() const
    {
        QString states;
        for (const auto& button : mButtons)
            states += QString::number(button->GetState());
        return states;
    }
    // Members are destroyed in reverse order, so the buttons go first, while the group and the
    // page still exist. With the page declared last, it would delete its child buttons and the
    // unique_ptrs would delete them again.
    QWidget mPage;
    cRadioButtonContainer mGroup;
    std::unique_ptr<cSwitchWidget> mButtons[3];
};

class tst_RadioButtonContainer : public QObject
{
    Q_OBJECT

private slots:
    void membership()
    {
        sGroup group;
        QCOMPARE(group.States(), QStringLiteral("100"));
        QCOMPARE(group.mGroup.GetNumberOfButtons(), 3);
        // Adding a member a second time is ignored, so the count stays at 3.
        group.mGroup.AddButton(group.mButtons[1].get());
        QCOMPARE(group.mGroup.GetNumberOfButtons(), 3);
        cSwitchWidget threeStates;
        // Only two-state buttons may join; one with three states is turned away.
        threeStates.SetNumberOfStates(3);
        group.mGroup.AddButton(&threeStates);
        QCOMPARE(group.mGroup.GetNumberOfButtons(), 3);

        // A group whose selection is 2 switches on the third button when it is added.
        QWidget page;
        cRadioButtonContainer late;
        late.SetState(2); // refused: no buttons yet
        // Declared after the page and the group, so they are destroyed before them. The page must
        // not outlast to delete children that live on the stack.
        cSwitchWidget a(&page), b(&page), c(&page);
        late.AddButton(&a);
        late.AddButton(&b);
        QVERIFY(late.SetSelectedButtonIndex(1));
        // The refused SetState(2) was not remembered: c takes index 2 but stays off, and b keeps
        // the selection.
        late.AddButton(&c);
        QCOMPARE(b.GetState(), UBYTE(1));
        QCOMPARE(c.GetState(), UBYTE(0));

        // A button deleted while in the group leaves it.
        group.mButtons[2].reset();
        // Deleting the button was enough; no RemoveButton call was needed.
        QCOMPARE(group.mGroup.GetNumberOfButtons(), 2);
        group.mGroup.RemoveButton(group.mButtons[1].get());
        QCOMPARE(group.mGroup.GetNumberOfButtons(), 1);
        // The removed button still exists and takes the press, but the group no longer listens to
        // it and keeps index 0.
        Press(group.mButtons[1].get());
        QCOMPARE(group.mGroup.GetSelectedButtonIndex(), UBYTE(0));
    }

    void pressSelects()
    {
        sGroup group;
        // Both signals are overloaded, by index and by button pointer, so qOverload has to name
        // the one each spy watches.
        QSignalSpy changedIndex(&group.mGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged));
        QSignalSpy changedButton(&group.mGroup,
                                 qOverload<cSwitchWidget*>(&cRadioButtonContainer::SelectedButtonChanged));
        QSignalSpy userIndex(&group.mGroup, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection));
        QSignalSpy userButton(&group.mGroup, qOverload<cSwitchWidget*>(&cRadioButtonContainer::UserButtonSelection));

        // A press on an unselected button raises the change signals and the user signals, and
        // switches the first button off.
        Press(group.mButtons[2].get());
        Release(group.mButtons[2].get());
        QCOMPARE(group.States(), QStringLiteral("001"));
        QCOMPARE(changedIndex.count(), 1);
        QCOMPARE(changedIndex.at(0).at(0).value<UBYTE>(), UBYTE(2));
        QCOMPARE(changedButton.at(0).at(0).value<cSwitchWidget*>(), group.mButtons[2].get());
        QCOMPARE(userIndex.count(), 1);
        QCOMPARE(group.mGroup.GetSelectedButton(), group.mButtons[2].get());

        // The selected button pressed again: stays on, user signals only.
        Press(group.mButtons[2].get());
        Release(group.mButtons[2].get());
        QCOMPARE(group.States(), QStringLiteral("001"));
        QCOMPARE(changedIndex.count(), 1);
        QCOMPARE(changedButton.count(), 1);
        QCOMPARE(userIndex.count(), 2);
        QCOMPARE(userButton.count(), 2);
        // Entry 1 belongs to the second press, which still names the button although the selection
        // did not change.
        QCOMPARE(userButton.at(1).at(0).value<cSwitchWidget*>(), group.mButtons[2].get());
    }

    void guardRefusesUntilPerformed()
    {
        sGroup group;
        cGuard guard;
        group.mGroup.SetChangeGuard(&guard);
        QSignalSpy changed(&group.mGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged));
        QSignalSpy user(&group.mGroup, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection));
        // A refused press leaves the selection alone and stays silent, even on the user signal.
        // Its index is kept as pending.
        Press(group.mButtons[1].get());
        QCOMPARE(group.States(), QStringLiteral("100"));
        QCOMPARE(group.mGroup.GetPendingIndex(), 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(user.count(), 0);

        // From the model too.
        group.mGroup.SetState(2);
        QCOMPARE(group.mGroup.GetSelectedButtonIndex(), UBYTE(0));
        QCOMPARE(group.mGroup.GetPendingIndex(), 2);

        guard.mAllow = true;
        // Taken just before the call, so the difference of exactly one shows that the blocked
        // change passes the guard again instead of going round it.
        const int asked = guard.mAsked;
        group.mGroup.PerformBlockedButtonChange();
        QCOMPARE(guard.mAsked, asked + 1);
        QCOMPARE(group.States(), QStringLiteral("001"));
        // -1 means that no change is waiting.
        QCOMPARE(group.mGroup.GetPendingIndex(), -1);
        QCOMPARE(changed.count(), 1);

        cReportCapture reports;
        // The pending change has been used up, so a second call reports an error and leaves the
        // selection as it was.
        group.mGroup.PerformBlockedButtonChange();
        QVERIFY(reports.HasError(QStringLiteral("PerformBlockedButtonChange when button change was not blocked")));
        QCOMPARE(group.States(), QStringLiteral("001"));
    }

    void reports()
    {
        sGroup group;
        cReportCapture reports;
        // Valid indices are 0 to 2, so 3 is the first one past the end. The call returns false and
        // the selection stays.
        QVERIFY(!group.mGroup.SetSelectedButtonIndex(3));
        QVERIFY(reports.HasError(QStringLiteral("Index 3 out of range. Number of buttons is 3")));
        QCOMPARE(group.States(), QStringLiteral("100"));

        cSwitchWidget stranger;
        group.mGroup.SetSelectedButton(&stranger);
        QVERIFY(reports.HasError(QStringLiteral("Cannot set selected button to a button not in the radio container")));
        // Called directly, since a button outside the group has no connection that would bring its
        // press here.
        group.mGroup.RadioButtonInteraction(&stranger);
        QVERIFY(reports.HasError(QStringLiteral("Unknown button linked to radio button container")));
        // After the refusals a real member can still be selected through its pointer.
        group.mGroup.SetSelectedButton(group.mButtons[1].get());
        QCOMPARE(group.States(), QStringLiteral("010"));

        // An empty group has no selected button.
        cRadioButtonContainer empty;
        QVERIFY(!empty.GetSelectedButton());
    }
};

VX_TEST_CLASS(tst_RadioButtonContainer)
} // namespace tst_radiobuttoncontainer
#include "tst_radiobuttoncontainer.moc"
