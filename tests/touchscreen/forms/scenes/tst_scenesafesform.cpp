// The scene safes page in both modes on a real safes object: the Others switches' bindings and
// bank columns, the row labels and icons, "All", "Allow All", the type buttons, the resize of the
// table border, and the recall filter load that waits while the patch intermediate is busy.
#include "console/show/scenesafesnetobject.h"
#include "model/scenes/patchmanager.h"
#include "support/printedink.h"
#include "support/testregistry.h"
#include "touchscreen/forms/scenes/scenesafesform.h"
#include "touchscreen/forms/scenes/scenesafestablemodel.h"
#include "touchscreen/forms/scenes/scenesafestesthelpers.h"
#include "ui/framework/popupmessage.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/tableview.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_scenesafesform.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_scenesafesform {

using cModel = cSceneSafesTableModel;
using scenesafestest::cSafesRig;

// A safes page of either mode in a form holder.
struct sSafesPage
{
    sSafesPage(cSafesRig& rig, cSceneSafesForm::eDisplayMode mode)
        : mRig(rig)
    {
        cSceneSafesForm::SetChannelMapper(rig.mMapper.get());
        const bool filter = mode == cSceneSafesForm::RECALL_FILTER_DISPLAY_MODE;
        mPage = new cSceneSafesForm(filter ? "Recall Filters Net Object" : "Scene Safes Net Object",
                                    filter ? "Scenes Page Recall Filter manager" : "Scene safe manager", mode);
        mPage->SetPatchIntermediate(rig.mPatches.get());
        mScreen = std::make_unique<scenepagestest::sPageOnScreen<cSceneSafesForm>>(mPage, rig);
    }
    ~sSafesPage()
    {
        mScreen.reset();
        cSceneSafesForm::SetChannelMapper(nullptr);
    }
    const Ui_cSceneSafesForm& Ui() const { return *mPage->GetLayout(); }
    cSceneSafesNetObject& Safes() const { return *mPage->GetTableModel()->GetNetObject(); }
    cSwitchWidget* Switch(const QString& name) const
    {
        for (cSwitchWidget* button : mPage->GetOtherSafeSwitches())
            if (button->objectName() == name)
                return button;
        return nullptr;
    }
    cSwitchWidget* Label(const QString& text) const
    {
        for (cSwitchWidget* label : mPage->GetOtherSafeLabels())
            if (label->GetLabelText() == text)
                return label;
        return nullptr;
    }

    cSafesRig& mRig;
    cSceneSafesForm* mPage = nullptr;
    std::unique_ptr<scenepagestest::sPageOnScreen<cSceneSafesForm>> mScreen;
};

class tst_SceneSafesForm : public QObject
{
    Q_OBJECT

private slots:
    void othersSwitchesBindTheirFlags_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("scene safes") << int(cSceneSafesForm::SCENE_SAFES_DISPLAY_MODE) << "Scene Safes";
        QTest::newRow("recall filter") << int(cSceneSafesForm::RECALL_FILTER_DISPLAY_MODE) << "Recall Filters";
    }
    void othersSwitchesBindTheirFlags()
    {
        QFETCH(int, mode);
        QFETCH(QString, prefix);
        cSafesRig rig(2);
        sSafesPage page(rig, cSceneSafesForm::eDisplayMode(mode));
        QCOMPARE(page.mPage->GetOtherSafeSwitches().size(), 11); // nine fixed, two banks
        cSwitchWidget* patchbay = page.Switch(prefix + " Patchbay Scene Safes Switch");
        cSwitchWidget* bank1 = page.Switch(prefix + " Strip Assigns Scene Safes Switch Bank 1");
        cSwitchWidget* bank2 = page.Switch(prefix + " Strip Assigns Scene Safes Switch Bank 2");
        QVERIFY(patchbay && bank1 && bank2);
        // Each bound flag has its switch besides the manager; the middle bank has none.
        const int managerOnly = page.Safes().GetNumberOfInformListItems(MethodOf(cParameterIndex(0x445)));
        for (const UWORD index : { 0x440, 0x444, 0x446 })
            QCOMPARE(page.Safes().GetNumberOfInformListItems(MethodOf(cParameterIndex(index))), managerOnly + 1);
        // A flag set on the safes object reaches its switch.
        page.Safes().SetOtherSafe(cSceneSafesNetObject::OTHER_BANK_3_ASSIGNMENTS, true);
        rig.Drain();
        QCOMPARE(bank2->GetState(), UBYTE(1));
        QCOMPARE(bank1->GetState(), UBYTE(0));
        QCOMPARE(patchbay->GetLabelText(), mode == 0 ? QStringLiteral("Safe") : QStringLiteral("Allow"));
        QCOMPARE(cSceneSafesForm::GetSceneSafeNetObjectParameterForBank(BANK_MIDDLE), UWORD(0x1445));
    }

    void stripAssignsLabelTogglesItsBanks()
    {
        cSafesRig rig(2);
        sSafesPage page(rig, cSceneSafesForm::SCENE_SAFES_DISPLAY_MODE);
        cSwitchWidget* label = page.Label(QStringLiteral("Strip Assigns"));
        QVERIFY(label);
        cImageWidget* icon = page.mPage->GetSafeIcon(label);
        cSwitchWidget* bank1 = page.Switch("Scene Safes Strip Assigns Scene Safes Switch Bank 1");
        cSwitchWidget* bank2 = page.Switch("Scene Safes Strip Assigns Scene Safes Switch Bank 2");
        QVERIFY(icon && icon->isHidden());
        bank1->SetState(1);
        QCoreApplication::processEvents();
        QVERIFY(!icon->isHidden());
        emit label->Released();
        QCOMPARE(bank1->GetState(), UBYTE(0));
        QCOMPARE(bank2->GetState(), UBYTE(0));
        QCoreApplication::processEvents();
        QVERIFY(icon->isHidden());
        emit label->Released();
        QCOMPARE(bank1->GetState(), UBYTE(1));
        QCOMPARE(bank2->GetState(), UBYTE(1));
        bank1->SetState(0);
        QCoreApplication::processEvents();
        QVERIFY(!icon->isHidden());
    }

    // A tap on a cell of the table toggles that one flag, once; a Ctrl-click does the same. The
    // recall filter's table takes taps the same way.
    void aTapOnACellTogglesItsFlag_data()
    {
        QTest::addColumn<bool>("filter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("safes, first cell") << false << 0 << 0;
        QTest::newRow("safes, row 3 column 5") << false << 2 << 4;
        QTest::newRow("recall filter") << true << 1 << 2;
    }
    void aTapOnACellTogglesItsFlag()
    {
        QFETCH(bool, filter);
        QFETCH(int, row);
        QFETCH(int, column);
        cSafesRig rig(2);
        sSafesPage page(rig, filter ? cSceneSafesForm::RECALL_FILTER_DISPLAY_MODE : cSceneSafesForm::SCENE_SAFES_DISPLAY_MODE);
        QVERIFY(QTest::qWaitForWindowExposed(&page.mScreen->mHolder));
        cTableView* table = page.Ui().mSafesTable;
        cModel& model = *page.mPage->GetTableModel();
        const QModelIndex cell = model.index(row, column);
        const bool before = model.data(cell, Qt::DisplayRole).toBool();
        const QPoint centre = table->visualRect(cell).center();
        QVERIFY(table->viewport()->rect().contains(centre));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        rig.Drain();
        QCOMPARE(model.data(cell, Qt::DisplayRole).toBool(), !before);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, centre);
        rig.Drain();
        QCOMPARE(model.data(cell, Qt::DisplayRole).toBool(), before);
        // The neighbours are untouched.
        QCOMPARE(model.data(model.index(row, column + 1), Qt::DisplayRole).toBool(), false);
        QCOMPARE(model.data(model.index(row + 1, column), Qt::DisplayRole).toBool(), false);
    }

    // The Others panel: each row label with switches carries the mode's 20 x 20 icon at (2, 13),
    // seen on the label while a switch of its row is on and gone when all are off.
    void othersRowIconsAreSeen_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("scene safes") << int(cSceneSafesForm::SCENE_SAFES_DISPLAY_MODE);
        QTest::newRow("recall filter") << int(cSceneSafesForm::RECALL_FILTER_DISPLAY_MODE);
    }
    void othersRowIconsAreSeen()
    {
        QFETCH(int, mode);
        cSafesRig rig(2);
        sSafesPage page(rig, cSceneSafesForm::eDisplayMode(mode));
        page.mPage->SelectedTypeChanged(page.Ui().mOtherButton);
        QVERIFY(QTest::qWaitForWindowExposed(&page.mScreen->mHolder));
        const QRect place(2, 13, 20, 20);
        int withIcons = 0;
        for (cSwitchWidget* label : page.mPage->GetOtherSafeLabels()) {
            cImageWidget* icon = page.mPage->GetSafeIcon(label);
            if (icon == nullptr)
                continue;
            ++withIcons;
            const QString name = label->GetLabelText();
            QCOMPARE(icon->geometry(), place);
            // Each press of the label flips its row's switches: the icon once on, once off.
            if (icon->isHidden())
                emit label->Released();
            QCoreApplication::processEvents();
            QVERIFY2(icon->isVisible(), qPrintable(name));
            const QImage shown = label->grab().toImage();
            emit label->Released();
            QCoreApplication::processEvents();
            QVERIFY2(icon->isHidden(), qPrintable(name));
            const QImage hidden = label->grab().toImage();
            const QList<QPoint> changed = vxtest::ChangedOutside(hidden, shown, {});
            QVERIFY2(changed.size() > 100, qPrintable(name + QStringLiteral(": %1").arg(changed.size())));
            for (const QPoint& point : changed)
                QVERIFY2(place.contains(point), qPrintable(name));
        }
        QCOMPARE(withIcons, 10);
    }

    void allTogglesTheShownKind()
    {
        cSafesRig rig(2);
        sSafesPage page(rig, cSceneSafesForm::SCENE_SAFES_DISPLAY_MODE);
        cModel& model = *page.mPage->GetTableModel();
        // Inputs shown, their first flag set: "All" clears every input flag.
        page.Safes().SetInputSafe(1, 0, true);
        page.Safes().SetInputSafe(5, 30, true);
        emit page.Ui().mToggleAllButton->Released();
        QVERIFY(!model.IsAnySafeOfTypeSet(cModel::INPUT_SAFE_TYPE));
        emit page.Ui().mToggleAllButton->Released();
        QVERIFY(page.Safes().GetInputSafe(13, 47));

        // Mixes: the type button switches the table.
        page.mPage->SelectedTypeChanged(page.Ui().mMixButton);
        QCOMPARE(model.GetSafeType(), cModel::MIX_SAFE_TYPE);
        QCOMPARE(page.Ui().mSafesTable->horizontalHeader()->count(), 13);

        // Others, Patchbay off: every switch on, whatever the others were.
        page.mPage->SelectedTypeChanged(page.Ui().mOtherButton);
        QVERIFY(page.Ui().mSafesTable->isHidden());
        QVERIFY(!page.mPage->GetOtherSafesPanel()->isHidden());
        QCOMPARE(model.GetSafeType(), cModel::MIX_SAFE_TYPE);
        page.mPage->GetOtherSafeSwitches().at(3)->SetState(1);
        emit page.mPage->GetOtherSafeLabels().first()->Released(); // the panel's "All"
        for (cSwitchWidget* button : page.mPage->GetOtherSafeSwitches())
            QCOMPARE(button->GetState(), UBYTE(1));
    }

    void allowAllClearsEveryKind()
    {
        cSafesRig rig(3);
        sSafesPage page(rig, cSceneSafesForm::RECALL_FILTER_DISPLAY_MODE);
        const Ui_cSceneSafesForm& ui = page.Ui();
        QCOMPARE(ui.mResetAllButton->GetLabelText(), QStringLiteral("Allow All"));
        QCOMPARE(page.mPage->GetOtherSafeSwitches().size(), 12); // three banks
        cModel& model = *page.mPage->GetTableModel();
        emit ui.mSetAllButton->Released();
        rig.Drain();
        for (int kind = 0; kind < cModel::kNumberOfSafeTypes; ++kind)
            QVERIFY(model.IsAnySafeOfTypeSet(kind));
        QVERIFY(!ui.mInputSafeIcon->isHidden());
        emit ui.mResetAllButton->Released();
        rig.Drain();
        for (int kind = 0; kind < cModel::kNumberOfSafeTypes; ++kind)
            QVERIFY(!model.IsAnySafeOfTypeSet(kind));
        for (cSwitchWidget* button : page.mPage->GetOtherSafeSwitches())
            QCOMPARE(button->GetState(), UBYTE(0));
        QVERIFY(ui.mInputSafeIcon->isHidden());
        QVERIFY(ui.mDCASafeIcon->isHidden());
    }

    // A mixer configuration change replaces the table's safes object; once the new one has all its
    // flags, each kind's icon shows its values: FX sends, which the new configuration has none of,
    // go dark, DCAs stay lit from the manager's flags.
    void kindIconsFollowTheSafesAfterAConfigurationChange()
    {
        cSafesRig rig(2);
        // The manager answers every flag a safes object links, which completes its set.
        for (UWORD index = 0; index < scenepagestest::cScenePagesRig::kSafeManagerParameters; ++index)
            rig.mSafeManagers.front()->SetValue(MethodOf(cParameterIndex(index)), { 0 });
        sSafesPage page(rig, cSceneSafesForm::SCENE_SAFES_DISPLAY_MODE);
        const Ui_cSceneSafesForm& ui = page.Ui();
        cModel& model = *page.mPage->GetTableModel();
        QTRY_VERIFY(model.HaveSafesArrived());
        model.SetAllOfSafeType(cModel::FX_SEND_SAFE_TYPE, true);
        model.SetAllOfSafeType(cModel::DCA_SAFE_TYPE, true);
        rig.Drain();
        QVERIFY(!ui.mFXSendSafeIcon->isHidden());
        QVERIFY(!ui.mDCASafeIcon->isHidden());

        sMixerConfigurationSettings noSends = scenesafestest::DefaultConfiguration();
        noSends.mNumberOfMonoFXSends = 0;
        noSends.mNumberOfStereoFXSends = 0;
        rig.Configure(noSends, scenesafestest::Links(false));
        model.MixerConfigurationChanged();
        rig.Drain();
        QTRY_VERIFY(ui.mFXSendSafeIcon->isHidden());
        QVERIFY(!model.IsAnySafeOfTypeSet(cModel::FX_SEND_SAFE_TYPE));
        QVERIFY(!ui.mDCASafeIcon->isHidden());
        QVERIFY(model.IsAnySafeOfTypeSet(cModel::DCA_SAFE_TYPE));
    }

    void recallFilterLoadWaitsWhileBusy()
    {
        cSafesRig rig(2);
        rig.AnnounceName(7, "Verse");
        sSafesPage page(rig, cSceneSafesForm::RECALL_FILTER_DISPLAY_MODE);
        const Ui_cSceneSafesForm& ui = page.Ui();
        QCOMPARE(ui.mMainPanel->GetTitle(), QStringLiteral("Global Scene Safes"));
        QVERIFY(ui.mCloseButton->isHidden());
        page.mPage->SetRecallFilterPatch(7);
        rig.Drain();
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_LOAD_RECALL_FILTER), QList<UWORD> { 7 });
        QCOMPARE(ui.mMainPanel->GetTitle(), QStringLiteral("Recall Filter - Verse"));
        QVERIFY(!ui.mCloseButton->isHidden());

        // While a store is answered the load waits, the old title stays and the tables are blocked.
        QVERIFY(rig.mPatches->StorePatch(3));
        rig.Drain();
        page.mPage->SetRecallFilterPatch(9);
        rig.Drain();
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_LOAD_RECALL_FILTER), QList<UWORD> { 7 });
        QCOMPARE(ui.mMainPanel->GetTitle(), QStringLiteral("Recall Filter - Verse"));
        QVERIFY(!ui.mSafesTableBorder->isEnabled());
        rig.Answer();
        QTRY_COMPARE(rig.Requests(cPatchManager::M_PATCH_LOAD_RECALL_FILTER), (QList<UWORD> { 7, 9 }));
        QVERIFY(ui.mSafesTableBorder->isEnabled());
        QCOMPARE(ui.mMainPanel->GetTitle(), QStringLiteral("Recall Filter - "));
    }

    // A patch manager that never answers: the held-back load gives up after the time limit with a
    // message, nothing is sent later, the table stays blocked and Close leaves the page.
    void recallFilterLoadGivesUpWhenNeverIdle()
    {
        cSafesRig rig(2);
        rig.AnnounceName(9, "Bridge");
        sSafesPage page(rig, cSceneSafesForm::RECALL_FILTER_DISPLAY_MODE);
        const Ui_cSceneSafesForm& ui = page.Ui();
        QSignalSpy closing(page.mPage, &cSceneSafesForm::RequestToClose);
        page.mPage->SetFilterLoadTimeout(20);
        QVERIFY(rig.mPatches->StorePatch(3));
        rig.Drain();

        // Closed while it waits: the load is given up without a message.
        page.mPage->SetRecallFilterPatch(9);
        page.mPage->hide();
        QTRY_VERIFY(!page.mPage->IsFilterLoadPending());
        QVERIFY(!page.mPage->GetLoadFailedPopup()->IsDisplayed());
        page.mPage->show();

        page.mPage->SetRecallFilterPatch(9);
        QVERIFY(page.mPage->IsFilterLoadPending());
        QVERIFY(!ui.mCloseButton->isHidden());
        QVERIFY(!ui.mSafesTableBorder->isEnabled());
        QVERIFY(!page.mPage->GetLoadFailedPopup()->IsDisplayed());

        QTRY_VERIFY(page.mPage->GetLoadFailedPopup()->IsDisplayed());
        QVERIFY(!page.mPage->IsFilterLoadPending());
        QVERIFY(!ui.mSafesTableBorder->isEnabled());
        QCOMPARE(ui.mMainPanel->GetTitle(), QStringLiteral("Global Scene Safes"));
        page.mPage->GetLoadFailedPopup()->ReportPositiveAction();
        QCOMPARE(closing.count(), 1);

        // A late answer does not load the filter given up.
        rig.Answer();
        rig.Drain();
        QVERIFY(rig.Requests(cPatchManager::M_PATCH_LOAD_RECALL_FILTER).isEmpty());
        QVERIFY(!page.mPage->IsFilterLoadPending());
    }

    void borderResizeSizesTableAndPanel()
    {
        cSafesRig rig(2);
        sSafesPage page(rig, cSceneSafesForm::SCENE_SAFES_DISPLAY_MODE);
        page.Ui().mSafesTableBorder->setMinimumSize(0, 0);
        page.Ui().mSafesTableBorder->resize(700, 500);
        QCOMPARE(page.mPage->GetOtherSafesPanel()->size(), QSize(700, 500));
        QCOMPARE(page.Ui().mSafesTable->size(), QSize(690, 490));
    }
};

VX_TEST_CLASS(tst_SceneSafesForm)

} // namespace tst_scenesafesform

#include "tst_scenesafesform.moc"
