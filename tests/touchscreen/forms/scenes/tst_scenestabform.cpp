// The Scenes page: its title and tabs, pages made on their first choice and only once, and the
// Cue List Editor tab following the "Scene Edit" permission.
#include "support/testregistry.h"
#include "touchscreen/forms/scenes/scenepagestesthelpers.h"
#include "touchscreen/forms/scenes/sceneplaylistform.h"
#include "touchscreen/forms/scenes/scenesafesform.h"
#include "touchscreen/forms/scenes/scenesform.h"
#include "touchscreen/forms/scenes/scenestabform.h"
#include "ui/framework/formholder.h"
#include "ui/tabs/styledtab.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui/toolbars/northtoolbar.h"
#include "ui_scenestabform.h"

#include <QTest>

namespace tst_scenestabform {

using scenepagestest::cScenePagesRig;

// Drives a scenes page through its tab widget and through user log-ins, then reads the outcome
// back from the page's getters. The first test walks one page through its whole life: the
// sub-forms on show at the start, those made by tab changes, and the effect of losing and
// regaining a permission. Its steps depend on each other, since the pointers and the current tab
// left by one are what the next checks. The second starts from a user who lacks the permission
// before the page is built.
class tst_ScenesTabForm : public QObject
{
    Q_OBJECT

private slots:
    void tabsMakeTheirPagesOnce()
    {
        cScenePagesRig rig;
        // The holder is declared after the rig, so it is destroyed first, while the services given
        // to the page still exist.
        auto* page = new cScenesTabForm(nullptr, rig.Services());
        cFormHolder holder(nullptr, page);
        holder.resize(800, 600);
        holder.ActivateForm();
        holder.show();
        const Ui_cScenesTabForm& ui = *page->GetLayout();
        QCOMPARE(ui.mNorthToolbar->GetTitle(), QStringLiteral("Scenes"));
        QCOMPARE(page->GetFirstHelpLink(), QStringLiteral("Scenes"));
        QCOMPARE(page->GetSceneManagerTab()->objectName(), QStringLiteral("Scene Manager Tab"));
        QCOMPARE(page->GetCueListEditorTab()->objectName(), QStringLiteral("Cue List Editor Tab"));
        QCOMPARE(page->GetSceneSafesTab()->objectName(), QStringLiteral("Scene Safes Tab"));
        QCOMPARE(ui.mTabBar->GetTabCount(), 3);
        // Three tabs of 145 pixels, 5 apart.
        QCOMPARE(ui.mTabBar->maximumWidth(), 3 * 145 + 2 * 5);
        QCOMPARE(ui.mTabBar->GetStyledTab(0)->sizeHint().width(), 145);

        // Only the Scene Manager exists at first.
        QVERIFY(page->GetScenesForm());
        QCOMPARE(page->GetCurrentSubForm(), page->GetScenesForm());
        QVERIFY(!page->GetPlaylistForm());
        QVERIFY(!page->GetSceneSafesForm());

        ui.mTabWidget->RequestTabChange(1);
        // Kept to compare with the getter after the tab has been left and chosen again.
        cScenePlaylistForm* editor = page->GetPlaylistForm();
        QVERIFY(editor);
        QCOMPARE(page->GetCurrentSubForm(), editor);
        ui.mTabWidget->RequestTabChange(2);
        QVERIFY(page->GetSceneSafesForm());
        QCOMPARE(page->GetSceneSafesForm()->GetDisplayMode(), cSceneSafesForm::SCENE_SAFES_DISPLAY_MODE);
        QCOMPARE(page->GetSceneSafesForm()->GetSafesNetObjectName(), QStringLiteral("Scene Safes Net Object"));
        QCOMPARE(page->GetSceneSafesForm()->GetSourceName(), QStringLiteral("Scene safe manager"));
        cScenesForm* manager = page->GetScenesForm();
        ui.mTabWidget->RequestTabChange(0);
        // Ending on the editor's tab matters: the log-in below then hides the tab that is current,
        // which is the case where another has to take its place.
        ui.mTabWidget->RequestTabChange(1);
        QCOMPARE(page->GetScenesForm(), manager);
        QCOMPARE(page->GetPlaylistForm(), editor);
        // The getters could return the first form while a second one lay unused below the page, so
        // the children are counted too.
        QCOMPARE(page->findChildren<cScenePlaylistForm*>().size(), 1);
        QCOMPARE(page->findChildren<cScenesForm*>().size(), 1);

        // Without "Scene Edit" the Cue List Editor goes, the Scene Manager taking its place.
        rig.LogIn(scenepagestest::kNoEditUser);
        rig.Drain();
        QVERIFY(!page->GetCueListEditorTab()->IsVisible());
        QCOMPARE(page->GetTabGroup()->GetCurrentTab(), page->GetSceneManagerTab());
        QCOMPARE(page->GetCurrentSubForm(), manager);
        rig.LogIn(scenepagestest::kEditorUser);
        rig.Drain();
        QVERIFY(page->GetCueListEditorTab()->IsVisible());
    }

    // The log-in comes before the page is built, so the tab must be hidden by construction alone,
    // with no change of user afterwards and no drain.
    void aUserWithoutSceneEditNeverSeesTheEditor()
    {
        cScenePagesRig rig;
        rig.LogIn(scenepagestest::kNoEditUser);
        cScenesTabForm page(nullptr, rig.Services());
        QVERIFY(!page.GetCueListEditorTab()->IsVisible());
        QVERIFY(page.GetSceneManagerTab()->IsVisible());
        QVERIFY(page.GetSceneSafesTab()->IsVisible());
        QVERIFY(!page.GetPlaylistForm());
    }
};

VX_TEST_CLASS(tst_ScenesTabForm)

} // namespace tst_scenestabform

#include "tst_scenestabform.moc"
