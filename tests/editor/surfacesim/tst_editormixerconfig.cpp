// The running editor offline: Setup > Config > Mixer Config, a valid change from the default
// configuration (1 stereo group, 8 FX sends), Apply and Yes. The model is rebuilt with the new
// configuration, the page completes its apply (patch zero recalled into the new configuration) and
// the Mix group of the channel-selection toolbar shows the new buses. Input 3, selected before, is
// selected no more: the surface selects its unused strip after a new configuration, so no channel
// button of the toolbar is drawn selected.
#include "console/channels/channel.h"
#include "editor/surfacecontrols/channelselectbutton.h"
#include "editor/surfacecontrols/channelselectionsouthtoolbar.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "net/core/systembuilderwait.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "support/testregistry.h"
#include "touchscreen/forms/config/mixerconfigform.h"
#include "touchscreen/forms/setup/setupform.h"
#include "touchscreen/shell/menuhandlerbase.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/framework/formholder.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/metatabwidget.h"
#include "ui/tabs/tabwidget.h"
#include "ui_setupform.h"
#include "ui_touchscreensimformwindow.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace tst_editormixerconfig {

using editorruntest::FindIn;

sMixerConfigurationSettings InForce()
{
    cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    return discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings();
}

// The strip types of the Mix group's buttons on its first layer.
QList<int> MixButtons(cTouchScreenSimFormWindow* window)
{
    auto* toolbar = FindIn<cChannelSelectionSouthToolbar>(window);
    QList<int> types;
    if (!toolbar)
        return types;
    for (const sChannelStripKey& key : toolbar->GetChannelStripKeys(cChannelSelectionSouthToolbar::GROUP_MIX, 0))
        types << int(key.mStripType);
    return types;
}

const sChannelStripKey kInput3 { STRIP_INPUT, 2 };

// The channel-selection toolbar's button of input 3 (the toolbar opens on the inputs).
cChannelSelectButton* Input3Button(cTouchScreenSimFormWindow* window)
{
    auto* toolbar = FindIn<cChannelSelectionSouthToolbar>(window);
    if (!toolbar)
        return nullptr;
    for (cChannelSelectButton* button : toolbar->GetChannelButtons())
        if (button->GetChannelStripKey() == kInput3 && button->isVisible())
            return button;
    return nullptr;
}

// Whether any channel button of the toolbar is drawn selected.
bool AnyButtonSelected(cTouchScreenSimFormWindow* window)
{
    auto* toolbar = FindIn<cChannelSelectionSouthToolbar>(window);
    if (!toolbar)
        return false;
    const auto& buttons = toolbar->GetChannelButtons();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const cChannelSelectButton* button) { return button->IsSelected(); });
}

bool Input3Selected()
{
    const cChannel* selected = cKivUIManagerHolder::ExistingInstance()->GetSelectedChannel();
    return selected && selected->GetChannelStripKey() == kInput3;
}

class tst_EditorMixerConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offlineChangeIsApplied();

private:
    cTouchScreenSimFormWindow* OpenTouchScreen();
    void Apply();
    void CheckApplied();

    QTemporaryDir mHome;
    cTouchScreenSimFormWindow* mWindow = nullptr;
    cMixerConfigForm* mPage = nullptr;
    sMixerConfigurationSettings mBefore;
    sMixerConfigurationSettings mWanted;
};

void tst_EditorMixerConfig::initTestCase()
{
    QVERIFY(editorruntest::UsePrivateHome(mHome));
    editorruntest::PrepareEditorRun();
}

cTouchScreenSimFormWindow* tst_EditorMixerConfig::OpenTouchScreen()
{
    if (!QTest::qWaitFor([] { return GetSeamTouchScreenWindow() != nullptr; }, 20000))
        return nullptr;
    cTouchScreenSimFormWindow* window = GetSeamTouchScreenWindow();
    window->showNormal();
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void tst_EditorMixerConfig::Apply()
{
    mWindow = OpenTouchScreen();
    cTouchScreenSimFormWindow* window = mWindow;
    QVERIFY(window);
    cUserInterfaceDialog* dialog = window->GetUserInterfaceDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(Input3Button(window) && Input3Button(window)->isEnabled());
    QTest::mouseClick(Input3Button(window), Qt::LeftButton);
    QTRY_VERIFY(Input3Selected());
    QTRY_VERIFY(Input3Button(window)->IsSelected());
    QTest::mouseClick(window->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_SETUP], Qt::LeftButton);
    cMenuHandlerBase* handler = dialog->GetMenuHandler(TFT_SETUP);
    QVERIFY(handler);
    QTRY_COMPARE(dialog->GetCurrentFormHolder(), handler->GetFormHolder());
    auto* setup = qobject_cast<cSetupForm*>(handler->GetFormHolder()->GetPage());
    QVERIFY(setup);
    setup->GetUi()->mMetaTabWidget->RequestTabChangeToTab(setup->GetMetaTab(cSetupForm::GROUP_CONFIG));
    setup->GetUi()->mTabWidget->RequestTabChangeToTab(setup->GetTab(cSetupForm::TAB_MIXER_CONFIG));
    cMixerConfigForm* page = nullptr;
    QTRY_VERIFY((page = qobject_cast<cMixerConfigForm*>(setup->GetCurrentSubForm())) != nullptr && page->isVisible());
    mPage = page;

    mBefore = InForce();
    QTRY_VERIFY(page->GetNewConfiguration() == mBefore);
    QCOMPARE(int(mBefore.mNumberOfStereoGroups), 1);
    QCOMPARE(int(mBefore.mNumberOfMonoFXSends) + int(mBefore.mNumberOfStereoFXSends), 8);
    // One stereo group more (the second field: stereo groups).
    mWanted = mBefore;
    mWanted.mNumberOfStereoGroups = 2;
    QVERIFY(mWanted.IsValid());
    page->GetFieldWrapper(1)->PostContinuousControllerValue(2);
    QTRY_VERIFY(page->GetNewConfiguration() == mWanted);
    QTRY_VERIFY(page->findChild<QWidget*>(QStringLiteral("mApplyButton"))->isEnabled());
    QTest::mouseClick(page->findChild<QWidget*>(QStringLiteral("mApplyButton")), Qt::LeftButton);
    QTRY_VERIFY(page->GetConfirmPopup()->IsDisplayed());
    cSwitchWidget* yes = nullptr;
    for (cSwitchWidget* button : page->GetConfirmPopup()->findChildren<cSwitchWidget*>())
        if (button->GetLabelText() == QStringLiteral("Yes"))
            yes = button;
    QVERIFY(yes);
    QTest::mouseClick(yes, Qt::LeftButton);
}

void tst_EditorMixerConfig::CheckApplied()
{
    // The model runs the new configuration, the page has finished (patch zero recalled into it)
    // and the Mix group offers the new stereo group.
    QTRY_VERIFY(InForce() == mWanted);
    QTRY_COMPARE(int(mPage->GetTaskState()), int(MIX_CONFIG_TASK_IDLE));
    QVERIFY(!mPage->GetApplyingPopup()->IsDisplayed() && !mPage->GetFailedPopup()->IsDisplayed());
    QTRY_COMPARE(MixButtons(mWindow).count(int(STRIP_STEREO_GROUP)), 2);
    QVERIFY(!mPage->findChild<QWidget*>(QStringLiteral("mApplyButton"))->isEnabled());
    // The unused strip selected: input 3 is not the selected channel and no button shows a selection.
    QTRY_VERIFY(!Input3Selected());
    // Once the new configuration's links are made, nothing takes input 3 up again: within 2 s of
    // the builder's idle no selection comes back, and no channel button is drawn selected.
    bool linked = false;
    QObject context;
    WhenSystemBuilderIdle(&context, "the links of the new configuration", kSystemBuilderWaitLimitMs,
                          [&linked](bool) { linked = true; });
    QTRY_VERIFY(linked);
    QVERIFY(!QTest::qWaitFor([] { return Input3Selected(); }, 2000));
    QVERIFY(!AnyButtonSelected(mWindow));
    QVERIFY(Input3Button(mWindow) && !Input3Button(mWindow)->IsSelected());
}

void tst_EditorMixerConfig::offlineChangeIsApplied()
{
    QVERIFY(editorruntest::RunEditorWith([this](cEditorProgram&) {
        Apply();
        if (!QTest::currentTestFailed())
            CheckApplied();
    }));
}

VX_TEST_CLASS(tst_EditorMixerConfig)
} // namespace tst_editormixerconfig
#include "tst_editormixerconfig.moc"
