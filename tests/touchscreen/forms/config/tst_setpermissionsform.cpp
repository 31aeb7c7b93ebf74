// The permissions page alone and through the user profiles page: tabs and rows, the switches of
// the shown tab, read-only mode, and what "Apply" hands to the stored profile.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "console/managers/userpermissiongroups.h"
#include "touchscreen/forms/config/permissionlistitem.h"
#include "touchscreen/forms/config/setpermissionsform.h"
#include "touchscreen/forms/config/userprofilestesthelpers.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/controls/textdisplay.h"
#include "ui/lists/listboxwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/styledtab.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/widgets/layeredwidgetlayout.h"
#include "ui_setpermissionsform.h"
#include "ui_userprofilesform.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace tst_setpermissionsform {

using userprofilestest::sProfilesPage;
using userprofilestest::sUsers;

// The permission numbers in the order of the list, so a comparison checks the order of the rows as
// well as their content. The list holds the rows of the shown tab, not those of the whole profile.
QList<int> Rows(const cSetPermissionsForm& page)
{
    QList<int> rows;
    for (cAbstractListItem* item : page.GetLayout()->mPermissionsSelect->GetItems())
        rows << int(qobject_cast<cPermissionListItem*>(item)->GetPermission());
    return rows;
}

// The row is a position in the shown tab, counted from 0, and not a permission number. On the
// Setup tab row 0 is permission 5 and row 1 is permission 4.
cPermissionListItem* Row(const cSetPermissionsForm& page, int row)
{
    return qobject_cast<cPermissionListItem*>(page.GetLayout()->mPermissionsSelect->GetItems().at(row));
}

// Painting is what tells a row where its switch image lies, so it has to come before GetSwitchArea
// is used. The picture itself is never looked at. All rows are painted into the same rectangle, so
// the areas are relative to the row and not to the list.
void PaintRows(const cSetPermissionsForm& page)
{
    QImage image(300, 60, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (cAbstractListItem* item : page.GetLayout()->mPermissionsSelect->GetItems())
        item->Paint(&painter, QRect(0, 0, 282, 36));
}

// A user 3 profile without "Trim" (11) and with everything else.
cUserProfile UserWithoutTrim()
{
    cUserProfile profile;
    profile.SetPermission(false, PERMISSION_TRIM);
    return profile;
}

// Looks for the widget by its address among the form's layered widgets. The answer tells whether a
// page has been put over the form, and does not depend on anything being visible on screen.
bool OnLayer(const cFormBase* form, const QWidget* widget)
{
    for (const sLayeredWidgetDetail& detail : form->GetLocalLayerWidgets())
        if (detail.mWidget == widget)
            return true;
    return false;
}

// Each test makes its sUsers before the page, so the users are there when the page is built and
// are destroyed after it.
class tst_SetPermissionsForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void NewPageShowsTheSetupTab()
    {
        sUsers users;
        cSetPermissionsForm page(UserWithoutTrim(), nullptr);
        QCOMPARE(page.GetLayout()->mTabBar->GetTabCount(), 8);
        QCOMPARE(page.GetLayout()->mTabBar->GetSelectedTab()->GetTab()->GetLabel(), QStringLiteral("Setup"));
        QCOMPARE(page.GetLayout()->mTabBar->GetStyledTab(2)->GetTab()->objectName(), QStringLiteral("Routing Tab"));
        // The rows do not follow the numbers of the permissions; the expected list fixes the order
        // in which the tab shows them.
        QCOMPARE(Rows(page), QList<int>({ 5, 4, 1, 6, 7, 8, 0, 38, 39 }));
        QCOMPARE(page.GetSelectedPermission(), PERMISSION_UTILITY);
        QCOMPARE(page.GetLayout()->mDetailsTextDisplay->GetText(), QStringLiteral("Date and Time setup\nFirmware update"));
        // UserWithoutTrim grants the selected permission, so the switch has to stand at 1 without
        // anyone having touched it.
        QCOMPARE(page.GetLayout()->mActiveButton->GetState(), UBYTE(1));

        // Called directly with the group, in place of a press on a tab. The list, the selection
        // and the description all have to move to the new group; a selection left on the old tab
        // would let the switch change a permission that is not shown.
        page.TabChanged(PERMISSION_GROUP_FX);
        QCOMPARE(Rows(page), QList<int>({ 25, 26 }));
        QCOMPARE(page.GetSelectedPermission(), PERMISSION_FX_NAME_AND_COLOUR);
        QCOMPARE(page.GetLayout()->mDetailsTextDisplay->GetText(), QStringLiteral("FX Send and Return Name and Colour edit"));
    }

    // The description stands at the top of its panel, left aligned (not centred in its height).
    void DescriptionStandsAtTheTop()
    {
        sUsers users;
        cSetPermissionsForm page(UserWithoutTrim(), nullptr);
        // A fixed size leaves the description panel more than 200 pixels high. Text centred in
        // that height would start far below the limit of 12 pixels checked further down, so the
        // two placements cannot be confused.
        page.resize(650, 443);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        cTextDisplay* text = page.GetLayout()->mDetailsTextDisplay;
        QVERIFY(text->height() > 200);
        const QRect ink = controlstest::InkRect(controlstest::RenderAlone(*text), controlstest::IsOpaqueInk);
        // A null rectangle means that nothing was drawn. Its top and left are 0 and would pass
        // both limits below, so this case has to be ruled out first.
        QVERIFY(!ink.isNull());
        QVERIFY2(ink.top() < 12, qPrintable(QString::number(ink.top())));
        QVERIFY2(ink.left() < 12, qPrintable(QString::number(ink.left())));
    }

    // The whole profile is compared after the press, not just the shown tab, so a permission that
    // is changed on another tab by mistake is found.
    void DisableAllTouchesOnlyTheShownTab()
    {
        sUsers users;
        cSetPermissionsForm page(UserWithoutTrim(), nullptr);
        page.TabChanged(PERMISSION_GROUP_ROUTING);
        emit page.GetLayout()->mDisableAllButton->Released();
        for (int permission = 0; permission < cUserProfile::kNumberOfPermissions; ++permission) {
            // 27, 30 and 31 are withheld by the press on the Routing tab. 11 is Trim, which the
            // profile lacked from the start.
            const bool withheld = permission == 27 || permission == 30 || permission == 31 || permission == 11;
            QCOMPARE(page.GetWorkingProfile().HasPermission(eUserPermissions(permission)), !withheld);
        }
        // The selected permission belongs to the shown tab, so its switch and label have to follow
        // the change.
        QCOMPARE(page.GetLayout()->mActiveButton->GetState(), UBYTE(0));
        QCOMPARE(page.GetLayout()->mActiveButton->GetLabelText(), QStringLiteral("Disabled"));
        emit page.GetLayout()->mEnableAllButton->Released();
        QVERIFY(page.GetWorkingProfile().HasPermission(PERMISSION_CHANNEL_ROUTING));
        // Enable All keeps to the shown tab too: Trim belongs to another one and stays withheld.
        QVERIFY(!page.GetWorkingProfile().HasPermission(PERMISSION_TRIM));
    }

    void ImagePressTogglesWithoutSelecting()
    {
        sUsers users;
        cSetPermissionsForm page(UserWithoutTrim(), nullptr);
        PaintRows(page);
        cPermissionListItem* configuration = Row(page, 1);
        // HandlePress takes the horizontal position within the row and returns true when the row
        // has used the press itself.
        QVERIFY(configuration->HandlePress(configuration->GetSwitchArea().center().x()));
        QVERIFY(!page.GetWorkingProfile().HasPermission(PERMISSION_CONFIGURATION));
        // The permission of row 1 has changed while row 0 stays selected. The switch therefore
        // keeps showing 1, the state of the selected permission and not of the one just pressed.
        QCOMPARE(page.GetSelectedPermission(), PERMISSION_UTILITY);
        QCOMPARE(page.GetLayout()->mActiveButton->GetState(), UBYTE(1));
        // A press beside the image is the list's (a selection).
        QVERIFY(!configuration->HandlePress(20));
    }

    void ReadOnlyModeChangesNothing()
    {
        sUsers users;
        cSetPermissionsForm page(UserWithoutTrim(), nullptr);
        page.SetModificationsEnabled(false);
        const Ui_cSetPermissionsForm* ui = page.GetLayout();
        QVERIFY(!ui->mActiveButton->isEnabled());
        QVERIFY(!ui->mEnableAllButton->isEnabled());
        QVERIFY(!ui->mDisableAllButton->isEnabled());
        QVERIFY(ui->mApplyButton->isHidden());
        QCOMPARE(ui->mCancelButton->GetLabelText(), QStringLiteral("Close"));
        PaintRows(page);
        // Returning false means that the row did not take the press, although it falls on the
        // image.
        QVERIFY(!Row(page, 0)->HandlePress(Row(page, 0)->GetSwitchArea().center().x()));
        // These two steps go round the disabled buttons, as setting a state and emitting a signal
        // work on a disabled widget too. The form has to refuse the change in its handlers and not
        // rely on the buttons alone.
        ui->mActiveButton->SetState(0);
        emit ui->mDisableAllButton->Released();
        QVERIFY(page.GetWorkingProfile().HasPermission(PERMISSION_UTILITY));
        page.SetModificationsEnabled(true);
        QCOMPARE(ui->mCancelButton->GetLabelText(), QStringLiteral("Cancel"));
        QVERIFY(Row(page, 0)->HandlePress(Row(page, 0)->GetSwitchArea().center().x()));
    }

    void ApplyReachesTheStoredProfileOnlyForTheAdministrator_data()
    {
        QTest::addColumn<bool>("administrator");
        QTest::newRow("administrator") << true;
        QTest::newRow("user 2 viewing") << false;
    }

    void ApplyReachesTheStoredProfileOnlyForTheAdministrator()
    {
        QFETCH(bool, administrator);
        sUsers users;
        cUserProfile profile = UserWithoutTrim();
        profile.SetActive(true);
        // The profile is stored before the page is made, so the permissions page opens with Trim
        // already withheld and every later difference comes from the test's own steps.
        users.Manager()->SetUserProfile(3, profile);
        users.LogIn(administrator ? 0 : 2);
        sProfilesPage page(users);
        page.Select(3);
        emit page.Ui()->mSetPermissionsButton->Released();
        cSetPermissionsForm* permissions = page.mPage->GetPermissionsPage();
        QVERIFY(permissions != nullptr);
        QVERIFY(OnLayer(page.mPage, permissions));
        QCOMPARE(permissions->AreModificationsEnabled(), administrator);

        permissions->SetModificationsEnabled(true); // as if the switches could be reached
        permissions->TabChanged(PERMISSION_GROUP_ROUTING);
        // Changes the working copy of the permissions page for both logins. For user 2 the refusal
        // must therefore come from the way to the stored profile, not from the switches.
        emit permissions->GetLayout()->mDisableAllButton->Released();
        // Starts as true and turns false just when Applied is emitted with the page already taken
        // off the layer. The check below thus fails both when the signal is missing and when it
        // comes too early.
        bool onLayerAtApplied = true;
        connect(permissions, &cSetPermissionsForm::Applied, this,
                [&] { onLayerAtApplied = OnLayer(page.mPage, permissions); });
        permissions->ApplyButtonPressed();
        // The stored profile is read after the queued messages have run; without this the test
        // could still see the old one.
        users.Deliver();
        QVERIFY(!onLayerAtApplied);
        const cUserProfile stored = users.Profile(3);
        // For the administrator the routing permissions are now withheld in the store. For user 2
        // they are still granted, as the applied changes were dropped.
        QCOMPARE(stored.HasPermission(PERMISSION_CHANNEL_ROUTING), !administrator);
        QCOMPARE(stored.HasPermission(PERMISSION_INPUT_PATCHBAY), !administrator);
        QVERIFY(stored.HasPermission(PERMISSION_EQ));
        QVERIFY(!stored.HasPermission(PERMISSION_TRIM));
        QVERIFY(stored.HasPermission(PERMISSION_CHANNEL_PAN));
    }

    void LeavingTheProfilesPageClosesThePermissions()
    {
        sUsers users;
        users.LogIn(0);
        sProfilesPage page(users);
        page.Select(1);
        emit page.Ui()->mSetPermissionsButton->Released();
        QVERIFY(OnLayer(page.mPage, page.mPage->GetPermissionsPage()));
        // Leaving the page closes the permissions without a press on Cancel, so the signal that
        // stands for that press must not be sent.
        QSignalSpy cancelled(page.mPage->GetPermissionsPage(), &cSetPermissionsForm::Cancelled);
        page.mHolder->DeactivateForm();
        page.mHolder->ActivateForm();
        QVERIFY(!OnLayer(page.mPage, page.mPage->GetPermissionsPage()));
        QCOMPARE(cancelled.count(), 0);
    }
};

VX_TEST_CLASS(tst_SetPermissionsForm)

} // namespace tst_setpermissionsform

#include "tst_setpermissionsform.moc"
