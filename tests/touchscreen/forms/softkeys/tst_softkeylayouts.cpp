// The generated trees of the soft-key page and of its option panels, built on plain widgets: every
// widget in creation order with its parent and geometry, the page's layouts, and the form's own
// name kept when it has one.
#include "support/testregistry.h"
#include "touchscreen/forms/control/custommidiform.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/valuewidget.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_custommidisoftkeyform.h"
#include "ui_fxunitselectform.h"
#include "ui_minmaxgainform.h"
#include "ui_patchselectform.h"
#include "ui_scenenextpreviousgoform.h"
#include "ui_selmixpaflcomboform.h"
#include "ui_softkeysetupform.h"

#include <QBoxLayout>
#include <QRegularExpression>
#include <QTest>

namespace tst_softkeylayouts {

// Object name, class, parent's object name and geometry of each named widget below `root`, depth
// first in creation order (of the widgets inside, only a labelled component's are listed).
QStringList Tree(const QWidget* root)
{
    // Rows of a labelled component's children directly follow the component's own row, before its
    // next sibling.
    QStringList rows;
    // The whole name must be an m followed by letters. Unnamed children and names with spaces,
    // digits or underscores are skipped together with everything below them.
    static const QRegularExpression named(QStringLiteral("^m[A-Za-z]+$"));
    // Direct children come in the order of the parent's child list, which is creation order as
    // long as nothing is raised or lowered. A recursive search would lose the parent that each row
    // names.
    for (const QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!named.match(child->objectName()).hasMatch())
            continue;
        // Geometry is relative to the parent: an edit at 0,20 in a component at 0,65 sits 85
        // pixels below the form's top.
        const QRect g = child->geometry();
        rows << QStringLiteral("%1 %2 in %3 at %4,%5 %6x%7")
                    .arg(child->objectName(), QString::fromLatin1(child->metaObject()->className()), root->objectName())
                    .arg(g.x())
                    .arg(g.y())
                    .arg(g.width())
                    .arg(g.height());
        if (qobject_cast<const cLabeledComponent*>(child) != nullptr)
            rows << Tree(child);
    }
    return rows;
}

// Builds the tree on an unnamed form and on a named one.
template <typename tUi>
QStringList Build(const QString& className, QSize size)
{
    // The form starts without a name, so the name compared below can only come from setupUi.
    QWidget form;
    tUi ui;
    ui.setupUi(&form);
    // A mismatch is returned as a single row, because QCOMPARE's bare return does not fit a
    // function with a result. The caller's comparison then fails and shows what was found, for
    // instance "form cMinMaxGainForm 120x250" for a height of 250.
    if (form.objectName() != className || form.size() != size)
        return { QStringLiteral("form %1 %2x%3").arg(form.objectName()).arg(form.width()).arg(form.height()) };
    // A form that already has a name must keep it. It gets its own Ui object, so the pointers in
    // the first stay on the first form.
    QWidget named;
    named.setObjectName(QStringLiteral("Named"));
    tUi second;
    second.setupUi(&named);
    if (named.objectName() != QStringLiteral("Named"))
        return { QStringLiteral("renamed to %1").arg(named.objectName()) };
    // The unnamed form is the one listed, so its rows read "in" followed by the class name that
    // setupUi gave it.
    return Tree(&form);
}

// Each tree is compared as a whole list, so a widget added, renamed, reordered, reparented or
// moved by one pixel fails its test. The option panels are never shown: their geometry is what
// setupUi leaves behind.
class tst_SoftkeyLayouts : public QObject
{
    Q_OBJECT

private slots:
    void FXUnitSelectTree()
    {
        // The rows follow creation, not the screen: the left and right buttons at y 95 come before
        // the global and local ones at y 16. The component ends at 65 + 81 = 146, the form's
        // height.
        QCOMPARE(Build<Ui_cFXUnitSelectForm>(QStringLiteral("cFXUnitSelectForm"), QSize(350, 146)),
                 (QStringList {
                     "mFXUnitComponent cLabeledComponent in cFXUnitSelectForm at 0,65 120x81",
                     "mFXUnitEdit cValueWidget in mFXUnitComponent at 0,20 120x60",
                     "mFXUnitLabel cTextDisplay in mFXUnitComponent at 0,0 120x22",
                     "mLeftButton cSwitchWidget in cFXUnitSelectForm at 140,95 100x40",
                     "mRightButton cSwitchWidget in cFXUnitSelectForm at 250,95 100x40",
                     "mGlobalButton cSwitchWidget in cFXUnitSelectForm at 0,16 100x40",
                     "mLocalButton cSwitchWidget in cFXUnitSelectForm at 110,16 100x40",
                 }));
    }

    void minMaxGainTree()
    {
        // In both components the edit is created before its label. The label covers y 0 to 21 and
        // the edit starts at 20, so the order also decides which is on top in the two shared rows:
        // the later sibling, the label.
        QCOMPARE(Build<Ui_cMinMaxGainForm>(QStringLiteral("cMinMaxGainForm"), QSize(120, 252)),
                 (QStringList {
                     "mMaxGainComponent cLabeledComponent in cMinMaxGainForm at 0,0 120x81",
                     "mMaxGainEdit cValueWidget in mMaxGainComponent at 0,20 120x60",
                     "mMaxGainLabel cTextDisplay in mMaxGainComponent at 0,0 120x22",
                     "mMinGainComponent cLabeledComponent in cMinMaxGainForm at 0,170 120x81",
                     "mMinGainEdit cValueWidget in mMinGainComponent at 0,20 120x60",
                     "mMinGainLabel cTextDisplay in mMinGainComponent at 0,0 120x22",
                 }));
    }

    void customMIDISoftkeyTree()
    {
        // The MIDI boxes appear as single rows, since Tree goes down only into labelled
        // components. The second box ends at 85 + 35 = 120, the form's height.
        QCOMPARE(Build<Ui_cCustomMIDISoftkeyForm>(QStringLiteral("cCustomMIDISoftkeyForm"), QSize(350, 120)),
                 (QStringList {
                     "mPressLabel cTextDisplay in cCustomMIDISoftkeyForm at 0,0 350x20",
                     "mPressMIDIBox cCustomMIDIForm in cCustomMIDISoftkeyForm at 0,20 350x35",
                     "mReleaseLabel cTextDisplay in cCustomMIDISoftkeyForm at 0,65 350x20",
                     "mReleaseMIDIBox cCustomMIDIForm in cCustomMIDISoftkeyForm at 0,85 350x35",
                 }));
        // Build keeps its forms to itself, so the title needs a form of its own.
        QWidget form;
        Ui_cCustomMIDISoftkeyForm ui;
        ui.setupUi(&form);
        QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
    }

    void optionPanelTrees()
    {
        QCOMPARE(Build<Ui_cPatchSelectForm>(QStringLiteral("cPatchSelectForm"), QSize(190, 57)),
                 (QStringList {
                     "mPatchLabel cTextDisplay in cPatchSelectForm at 0,0 190x22",
                     "mPatchSelect cListSelectionWidget in cPatchSelectForm at 0,23 190x35",
                 }));
        // The button is a direct child of the form and not of the component beside it; it ends at
        // 200 + 150 = 350, the form's full width.
        QCOMPARE(Build<Ui_cSceneNextPreviousGoForm>(QStringLiteral("cSceneNextPreviousGoForm"), QSize(350, 57)),
                 (QStringList {
                     "mModeComponent cLabeledComponent in cSceneNextPreviousGoForm at 0,0 190x57",
                     "mModeSelect cListSelectionWidget in mModeComponent at 0,22 190x35",
                     "mModeLabel cTextDisplay in mModeComponent at 0,0 190x22",
                     "mAndNextButton cSwitchWidget in cSceneNextPreviousGoForm at 200,16 150x40",
                 }));
        // Two components of the same size stand 10 pixels apart: the first ends at 57, the second
        // starts at 67 and ends at 124, the form's height.
        QCOMPARE(Build<Ui_cSelMixPAFLComboForm>(QStringLiteral("cSelMixPAFLComboForm"), QSize(190, 124)),
                 (QStringList {
                     "mTypeSelectComponent cLabeledComponent in cSelMixPAFLComboForm at 0,0 190x57",
                     "mTypeSelect cListSelectionWidget in mTypeSelectComponent at 0,22 190x35",
                     "mTypeLabel cTextDisplay in mTypeSelectComponent at 0,0 190x22",
                     "mSceneSelectComponent cLabeledComponent in cSelMixPAFLComboForm at 0,67 190x57",
                     "mSceneSelect cListSelectionWidget in mSceneSelectComponent at 0,22 190x35",
                     "mSceneLabel cTextDisplay in mSceneSelectComponent at 0,0 190x22",
                 }));
        QWidget form;
        Ui_cSelMixPAFLComboForm ui;
        ui.setupUi(&form);
        // The list box takes its name from the selection widget that holds it. Tree never lists
        // it, as it does not enter list selection widgets.
        QCOMPARE(ui.mSceneSelect->GetListbox()->objectName(), QStringLiteral("mSceneSelect - ListBox"));
    }

    void pageTree()
    {
        // Set up by hand instead of through Build, because the checks below need the Ui object's
        // panels and layouts.
        QWidget page;
        Ui_cSoftkeySetupForm ui;
        ui.setupUi(&page);
        QCOMPARE(page.objectName(), QStringLiteral("cSoftkeySetupForm"));
        QCOMPARE(page.size(), QSize(788, 468));
        // Only the panel's contents are listed here; the panel's own geometry comes from the
        // page's layout and is checked once the page is shown. Five of the frames start at 210,40,
        // so their names and sizes are what tells them apart.
        QCOMPARE(Tree(ui.mSetupPanel), (QStringList {
                                           "mFunctionComponent cLabeledComponent in mSetupPanel at 10,40 190x57",
                                           "mChannelSelectFrame QWidget in mSetupPanel at 210,40 320x120",
                                           "mReceiveChannelSelectFrame QWidget in mSetupPanel at 210,210 320x120",
                                           "mSendChannelSelectFrame QWidget in mSetupPanel at 210,40 320x120",
                                           "mSelMixPAFLComboFrame QWidget in mSetupPanel at 210,210 190x124",
                                           "mMinMaxGainFrame QWidget in mSetupPanel at 540,40 120x291",
                                           "mFXUnitSelectFrame QWidget in mSetupPanel at 210,40 350x150",
                                           "mCustomMIDIFrame QWidget in mSetupPanel at 210,40 350x120",
                                           "mResetButton cSwitchWidget in mSetupPanel at 560,411 100x40",
                                           "mPatchSelectFrame QWidget in mSetupPanel at 210,39 200x57",
                                           "mApplyButton cSwitchWidget in mSetupPanel at 445,411 100x40",
                                           "mInvertLEDFrame QWidget in mSetupPanel at 540,56 100x40",
                                           "mSceneNextPrevGoFrame QWidget in mSetupPanel at 210,40 395x57",
                                       }));
        // Comparing the exact list fixes the order of the two panels and rules out a third styled
        // panel directly on the page.
        QCOMPARE(page.findChildren<cStyledPanel*>(Qt::FindDirectChildrenOnly),
                 (QList<cStyledPanel*> { ui.mSetupPanel, ui.mSoftKeyPanel }));
        QCOMPARE(ui.horizontalLayout->spacing(), 5);
        QCOMPARE(ui.horizontalLayout->contentsMargins(), QMargins());
        // With stretch 1 against 0 the setup panel takes the spare width, and the soft-key panel
        // stays at its own.
        QCOMPARE(ui.horizontalLayout->stretch(0), 1);
        QCOMPARE(ui.horizontalLayout->stretch(1), 0);
        QCOMPARE(ui.mSoftKeyLayout->spacing(), 5);
        QCOMPARE(ui.mSoftKeyLayout->contentsMargins(), QMargins(5, 5, 5, 5));
        // indexOf gives -1 for a widget that is not in the layout, so 0 shows both that the list
        // box is in it and that it comes first.
        QCOMPARE(ui.mSoftKeyLayout->indexOf(ui.mSoftkeyListbox), 0);
        QCOMPARE(ui.mSoftKeyPanel->minimumSize(), QSize(110, 0));
        QCOMPARE(ui.mSoftKeyPanel->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(ui.mSoftKeyPanel->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);

        page.show();
        // The panels get their final geometry from the layouts when the page is shown, so the
        // sizes are read only after that.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The page's 788 pixels less the soft-key panel's 110 and the spacing of 5 leave 673 for
        // the setup panel, at full height because the margins are zero.
        QCOMPARE(ui.mSetupPanel->geometry(), QRect(0, 0, 788 - 110 - 5, 468));
        // Relative to the soft-key panel: margins of 5 on each side leave 110 - 10 = 100 by 468 -
        // 10 = 458.
        QCOMPARE(ui.mSoftkeyListbox->geometry(), QRect(5, 5, 100, 458));
    }
};

VX_TEST_CLASS(tst_SoftkeyLayouts)
} // namespace tst_softkeylayouts
#include "tst_softkeylayouts.moc"
