// The mixer configuration page on the real router, against the local discovery object identified
// by a unit stub and the real scene client over a patch manager stub: the fields and counters of
// the configuration in force, the limits, Cancel, and the apply sequence with its failures.
#include "model/scenes/patchintermediate.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "support/artworkfonts.h"
#include "support/discoveredconfiguration.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/config/configtesthelpers.h"
#include "touchscreen/forms/config/mixerconfigform.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui_mixerconfigform.h"

#include <QLabel>
#include <QTest>
#include <memory>

namespace tst_mixerconfigform {

using vxtest::MakeMixerConfiguration;

// 4 mono and 2 stereo groups, 2 and 2 FX sends, 4 and 2 auxes, "LR", 1 stereo and 0 mono matrices.
sMixerConfigurationSettings InForce()
{
    return MakeMixerConfiguration(4, 2, 2, 2, 4, 2, MAIN_MIX_LR, 1, 0);
}

struct sPage
{
    explicit sPage(const sMixerConfigurationSettings& configuration = InForce())
    {
        cDiscovery::Instance()->Create("", nullptr);
        Deliver();
        vxtest::SetDiscoveredConfiguration(mRuntime, configuration, {});
        mPatches = std::make_unique<cPatchIntermediate>(nullptr);
        Deliver();
        mPage = new cMixerConfigForm(nullptr, mPatches.get());
        mHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mHolder->resize(800, 600);
        mHolder->ActivateForm();
        Deliver();
    }
    ~sPage()
    {
        mHolder.reset();
        mPatches.reset();
        cKivUIManagerHolder::DestroyInstance();
        cDiscovery::DestroyInstance();
        cImageManager::DestroyInstance();
    }
    void Deliver() { configtest::Deliver(mRuntime); }
    const Ui_cMixerConfigForm* Ui() const { return mPage->GetLayout(); }
    QStringList Fields() const
    {
        QStringList texts;
        for (cValueWidget* field : { Ui()->mGroupMonoValue, Ui()->mGroupStereoValue, Ui()->mFXMonoValue,
                                     Ui()->mFXStereoValue, Ui()->mAuxMonoValue, Ui()->mAuxStereoValue,
                                     Ui()->mMatrixMonoValue, Ui()->mMatrixStereoValue })
            texts << field->GetText().simplified();
        return texts;
    }
    QStringList Counters() const
    {
        return { Ui()->mBusesRemainingField->text(), Ui()->mMixOutputsRemainingField->text(),
                 Ui()->mFXRemainingField->text() };
    }
    QList<bool> CrossesShown() const
    {
        return { !Ui()->mBusesRemainingImage->isHidden(), !Ui()->mMixOutputsRemainingImage->isHidden(),
                 !Ui()->mFXRemainingImage->isHidden() };
    }
    QList<bool> Buttons() const { return { Ui()->mApplyButton->isEnabled(), Ui()->mResetButton->isEnabled() }; }
    void Post(int field, UWORD value)
    {
        mPage->GetFieldWrapper(field)->PostContinuousControllerValue(value);
        Deliver();
    }
    void AnswerConfirmation(eMessageResult result)
    {
        mPage->GetConfirmPopup()->Display();
        mPage->ActionPopupResult(mPage->GetConfirmPopup(), result);
    }
    std::vector<cVXNetMessage> ConfigurationRequests() const
    {
        std::vector<cVXNetMessage> requests;
        for (const cVXNetMessage& message : mUnit.Requests())
            if (message.GetMethod() == 0x102)
                requests.push_back(message);
        return requests;
    }

    vxtest::cTestRuntime mRuntime;
    configtest::cUnitIdentificationStub mUnit;
    configtest::cPatchManagerStub mPatchManager;
    std::unique_ptr<cPatchIntermediate> mPatches;
    cMixerConfigForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

constexpr int kAuxStereo = 5;

class tst_MixerConfigForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void ShowsTheConfigurationInForce()
    {
        sPage page;
        QVERIFY(cDiscovery::Instance()->GetDiscoveryObject()->GetMixerConfiguration() == InForce());
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("MixerConfig"));
        QCOMPARE(page.Fields(), (QStringList { "4", "2", "2", "2", "4", "2", "0", "1" }));
        QCOMPARE(page.Ui()->mMainsSelect->GetSelectedItemText(), QStringLiteral("LR"));
        QCOMPARE(page.Counters(), (QStringList { "6", "0", "4" }));
        QCOMPARE(page.CrossesShown(), (QList<bool> { false, false, false }));
        QCOMPARE(page.Buttons(), (QList<bool> { false, false }));
    }

    // Over a limit: the negative counter beside its cross, Apply off, Cancel on; Cancel restores.
    void LimitsAndCancel()
    {
        sPage page;
        page.Post(kAuxStereo, 3);
        QCOMPARE(page.Counters(), (QStringList { "4", "-2", "4" }));
        QCOMPARE(page.CrossesShown(), (QList<bool> { false, true, false }));
        QCOMPARE(page.Ui()->mMixOutputsRemainingField->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(page.Buttons(), (QList<bool> { false, true }));
        page.Ui()->mResetButton->Released();
        page.Deliver();
        QCOMPARE(page.Fields(), (QStringList { "4", "2", "2", "2", "4", "2", "0", "1" }));
        QCOMPARE(page.Counters(), (QStringList { "6", "0", "4" }));
        QCOMPARE(page.CrossesShown(), (QList<bool> { false, false, false }));
        QCOMPARE(page.Buttons(), (QList<bool> { false, false }));
    }

    void MainModesCostTheirChannels_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("counters");
        QTest::newRow("None") << 0 << QStringList { "8", "2", "4" };
        QTest::newRow("LR+Msum") << 2 << QStringList { "4", "-2", "4" };
        QTest::newRow("LR+M") << 3 << QStringList { "4", "-2", "4" };
        QTest::newRow("L C R") << 4 << QStringList { "4", "-2", "4" };
    }
    void MainModesCostTheirChannels()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, counters);
        sPage page;
        page.Ui()->mMainsSelect->SetSelectedIndex(mode);
        page.Deliver();
        QCOMPARE(page.Counters(), counters);
        QCOMPARE(page.Buttons(), (QList<bool> { mode == 0, true }));
    }

    // Mono fields count pairs: 3 mono groups in force show 2, and the page would apply 2.
    void OddMonoCountsAreHalved()
    {
        sPage page(MakeMixerConfiguration(3, 2, 2, 2, 4, 2, MAIN_MIX_LR, 1, 0));
        QCOMPARE(page.Fields().at(0), QStringLiteral("2"));
        QCOMPARE(page.mPage->GetNewConfiguration().mNumberOfMonoGroups, UBYTE(2));
        QCOMPARE(page.Buttons(), (QList<bool> { true, true }));
    }

    // "Yes": wait popup, store of patch zero, the configuration sent once the store is reported,
    // the popup closed and patch zero recalled once the new configuration is in force.
    void AppliesInOrder()
    {
        vxtest::cReportCapture reports;
        sPage page;
        page.Post(kAuxStereo, 1);
        QCOMPARE(page.Buttons(), (QList<bool> { true, true }));
        const sMixerConfigurationSettings wanted = MakeMixerConfiguration(4, 2, 2, 2, 4, 1, MAIN_MIX_LR, 1, 0);
        QVERIFY(page.mPage->GetNewConfiguration() == wanted);

        page.AnswerConfirmation(MESSAGE_RESULT_POSITIVE);
        QVERIFY(page.mPage->GetApplyingPopup()->IsDisplayed());
        QCOMPARE(page.mPage->GetTaskState(), MIX_CONFIG_TASK_STORING_PATCH);
        QVERIFY(page.ConfigurationRequests().empty());
        // "Yes" again meanwhile changes nothing.
        page.AnswerConfirmation(MESSAGE_RESULT_POSITIVE);
        QVERIFY(reports.HasError(QStringLiteral("Cannot apply mix config - form is busy")));

        page.Deliver();
        using tRequest = std::pair<UWORD, UWORD>;
        QCOMPARE(page.mPatchManager.StoresAndRecalls(),
                 (std::vector<tRequest> { { cPatchManager::M_PATCH_STORE, 0 } }));
        QCOMPARE(page.mPage->GetTaskState(), MIX_CONFIG_TASK_WAITING_FOR_CHANGE);
        const std::vector<cVXNetMessage> sent = page.ConfigurationRequests();
        QCOMPARE(int(sent.size()), 1);
        // Matrices before the main mode, then the zero byte.
        QCOMPARE(vxtest::PayloadOf(sent.front()), (std::vector<UBYTE> { 4, 2, 2, 2, 4, 1, 0, 1, MAIN_MIX_LR, 0 }));
        QVERIFY(page.mPage->GetApplyingPopup()->IsDisplayed());

        vxtest::SetDiscoveredConfiguration(page.mRuntime, wanted, {});
        page.Deliver();
        QVERIFY(cDiscovery::Instance()->GetDiscoveryObject()->GetMixerConfiguration() == wanted);
        emit cKivUIManagerHolder::Instance()->MixerConfigurationChanged(true);
        QVERIFY(!page.mPage->GetApplyingPopup()->IsDisplayed());
        QCOMPARE(page.mPage->GetTaskState(), MIX_CONFIG_TASK_IDLE);
        page.Deliver();
        QCOMPARE(page.mPatchManager.StoresAndRecalls(),
                 (std::vector<tRequest> { { cPatchManager::M_PATCH_STORE, 0 }, { cPatchManager::P_RECALL, 0 } }));
        QCOMPARE(page.Buttons(), (QList<bool> { false, false }));
        QVERIFY(!reports.HasError(QStringLiteral("Unexpected")));
    }

    void WrongPatchNumberIsReportedAndWaitedOn()
    {
        vxtest::cReportCapture reports;
        sPage page;
        page.mPatchManager.mSilentStores = true;
        page.Post(kAuxStereo, 1);
        page.AnswerConfirmation(MESSAGE_RESULT_POSITIVE);
        page.Deliver();
        page.mPage->PatchStored(5, true);
        QVERIFY(reports.HasError(QStringLiteral("Unexpected patch number (5)")));
        QCOMPARE(page.mPage->GetTaskState(), MIX_CONFIG_TASK_STORING_PATCH);
        page.mPage->PatchStored(0, true);
        page.Deliver();
        QCOMPARE(page.mPage->GetTaskState(), MIX_CONFIG_TASK_WAITING_FOR_CHANGE);
        QCOMPARE(int(page.ConfigurationRequests().size()), 1);
    }

    // A refused store, a store never answered and a configuration never reported each end the
    // apply with the wait popup closed, the failure shown and the fields reloaded; nothing is sent without a stored patch.
    void FailuresEndTheApply_data()
    {
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("report");
        QTest::newRow("store refused") << true << false << 0 << "could not be stored";
        QTest::newRow("store never answered") << false << true << 0 << "timed out storing";
        QTest::newRow("no new configuration") << false << false << 1 << "timed out waiting";
    }
    void FailuresEndTheApply()
    {
        QFETCH(bool, refuse);
        QFETCH(bool, silent);
        QFETCH(int, sent);
        QFETCH(QString, report);
        vxtest::cReportCapture reports;
        sPage page;
        page.mPatchManager.mRefuseStores = refuse;
        page.mPatchManager.mSilentStores = silent;
        page.mPage->SetTaskTimeout(50);
        page.Post(kAuxStereo, 1);
        page.AnswerConfirmation(MESSAGE_RESULT_POSITIVE);
        QTRY_COMPARE_WITH_TIMEOUT(
            [&] {
                page.Deliver();
                return page.mPage->GetTaskState();
            }(),
            MIX_CONFIG_TASK_IDLE, 5000);
        QVERIFY(reports.HasError(report));
        QVERIFY(!page.mPage->GetApplyingPopup()->IsDisplayed());
        // The user is told that nothing changed.
        QVERIFY(page.mPage->GetFailedPopup()->IsDisplayed());
        QCOMPARE(int(page.ConfigurationRequests().size()), sent);
        QCOMPARE(page.Fields(), (QStringList { "4", "2", "2", "2", "4", "2", "0", "1" }));
        for (const auto& request : page.mPatchManager.StoresAndRecalls())
            QVERIFY(request.first != cPatchManager::P_RECALL);
    }

    // "Yes" with the configuration in force stores and sends nothing; "No" drops the edits.
    void NothingToApply()
    {
        sPage page;
        page.AnswerConfirmation(MESSAGE_RESULT_POSITIVE);
        page.Deliver();
        QCOMPARE(page.mPage->GetTaskState(), MIX_CONFIG_TASK_IDLE);
        QVERIFY(page.mPatchManager.StoresAndRecalls().empty());
        QVERIFY(page.ConfigurationRequests().empty());
        page.Post(kAuxStereo, 1);
        page.AnswerConfirmation(MESSAGE_RESULT_NEGATIVE);
        page.Deliver();
        QCOMPARE(page.Fields().at(kAuxStereo), QStringLiteral("2"));
        QVERIFY(page.mPatchManager.StoresAndRecalls().empty());
    }

    // A configuration changed elsewhere while idle reloads the fields.
    void ChangeElsewhereReloads()
    {
        sPage page;
        page.Post(kAuxStereo, 1);
        vxtest::SetDiscoveredConfiguration(page.mRuntime, MakeMixerConfiguration(2, 1, 0, 1, 2, 3, MAIN_MIX_LCR, 0, 2), {});
        page.Deliver();
        emit cKivUIManagerHolder::Instance()->MixerConfigurationChanged(false);
        page.Deliver();
        QCOMPARE(page.Fields(), (QStringList { "2", "1", "0", "1", "2", "3", "2", "0" }));
        QCOMPARE(page.Ui()->mMainsSelect->GetSelectedItemText(), QStringLiteral("L C R"));
    }
};

VX_TEST_CLASS(tst_MixerConfigForm)

} // namespace tst_mixerconfigform

#include "tst_mixerconfigform.moc"
