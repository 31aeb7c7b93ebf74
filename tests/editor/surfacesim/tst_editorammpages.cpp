// The running editor reaches the automatic mic mixer page and the "Audio Sync" page from the Setup
// key; pictures of the mixer page in NOM and gain-sharing modes, with the setup panel open, and of
// the audio sync page (VX_SCREENSHOT_DIR); probes of the setup panel, the channel area and cell 0's
// status frame as the editor's own mixer object turns input 1 on, mutes it and bypasses the mixer.
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"
#include "support/testregistry.h"
#include "touchscreen/forms/amm/ammsetupform.h"
#include "touchscreen/forms/audio/audiosyncform.h"
#include "touchscreen/forms/setup/setupform.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/metatabwidget.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabwidget.h"
#include "ui_setupform.h"
#include "ui_touchscreensimformwindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace tst_editorammpages {

using editorruntest::FindIn;

QColor Pixel(QWidget* page, QPoint at)
{
    return page->grab().toImage().pixelColor(at);
}

class tst_EditorAMMPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ammAndAudioSyncPages();

private:
    void Visit();
    void OpenTab(int tab, QWidget** page);
    void SetMixer(int parameter, UBYTE value);
    void Shoot(const QString& name);

    QTemporaryDir mHome;
    cTouchScreenSimFormWindow* mWindow = nullptr;
    cSetupForm* mSetup = nullptr;
};

void tst_EditorAMMPages::initTestCase()
{
    QVERIFY(editorruntest::UsePrivateHome(mHome));
    editorruntest::PrepareEditorRun();
}

void tst_EditorAMMPages::Shoot(const QString& name)
{
    QVERIFY(editorruntest::SaveShot(mWindow, QStringLiteral("editor-%1.png").arg(name)));
}

void tst_EditorAMMPages::OpenTab(int tab, QWidget** page)
{
    *page = nullptr;
    mSetup->GetUi()->mMetaTabWidget->RequestTabChangeToTab(mSetup->GetMetaTab(cSetupForm::GROUP_AUDIO));
    cTab* entry = mSetup->GetTab(tab);
    QVERIFY(entry != nullptr && entry->IsVisible());
    mSetup->GetUi()->mTabWidget->RequestTabChangeToTab(entry);
    QTRY_VERIFY_WITH_TIMEOUT(mSetup->GetPage(tab) && mSetup->GetPage(tab)->isVisible(), 10000);
    *page = mSetup->GetPage(tab);
}

// The editor's own mixer object changes a one-byte parameter, as a message from the unit would.
void tst_EditorAMMPages::SetMixer(int parameter, UBYTE value)
{
    UWORD handle = 0;
    {
        cRegistryLocker locker;
        cNetObject* mixer = GetRegistryRouter()->FindObject("AutoMicMixer");
        QVERIFY(mixer);
        handle = mixer->GetHandle();
    }
    cVXNetMessage message(1);
    message.SetDestination(handle);
    message.SetMethod(UWORD(0x1000 + parameter));
    message.SetUBYTE(value, 0);
    GetRegistryRouter()->PostNetMessage(message);
}

void tst_EditorAMMPages::Visit()
{
    QTRY_VERIFY_WITH_TIMEOUT(GetSeamTouchScreenWindow() != nullptr, 20000);
    mWindow = GetSeamTouchScreenWindow();
    mWindow->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow));
    QTest::mouseClick(mWindow->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_SETUP], Qt::LeftButton);
    QTRY_VERIFY((mSetup = FindIn<cSetupForm>(mWindow)) != nullptr);

    QWidget* page = nullptr;
    OpenTab(cSetupForm::TAB_AMM, &page);
    auto* amm = dynamic_cast<cAMMSetupForm*>(page);
    QVERIFY(amm != nullptr);
    // Gain-sharing mode, then NOM from the mixer.
    SetMixer(148, 0);
    QTRY_COMPARE(int(amm->GetGainSharingSwitch()->GetState()), 1);
    Shoot(QStringLiteral("amm-gain-sharing"));
    SetMixer(148, 1);
    QTRY_COMPARE(int(amm->GetNOMSwitch()->GetState()), 1);
    Shoot(QStringLiteral("amm-nom"));
    QTRY_COMPARE(Pixel(amm, QPoint(6, 261)), QColor(165, 174, 189));

    // Cell 0's frame: green for an input on, red when muted, yellow when the mixer is bypassed.
    SetMixer(299, 0);
    SetMixer(301, 0);
    SetMixer(49, 1);
    QTRY_COMPARE(Pixel(amm, QPoint(7, 138)), QColor(20, 224, 20));
    SetMixer(301, 1);
    QTRY_COMPARE(Pixel(amm, QPoint(7, 138)), QColor(255, 0, 0));
    SetMixer(299, 1);
    QTRY_COMPARE(Pixel(amm, QPoint(7, 138)), QColor(255, 255, 0));
    SetMixer(299, 0);
    SetMixer(301, 0);

    amm->GetSetupSwitch()->SetState(1);
    QTRY_VERIFY(amm->GetSetupPanel()->isVisible());
    QTRY_COMPARE(Pixel(amm, QPoint(141, 441)), QColor(60, 60, 60));
    Shoot(QStringLiteral("amm-setup-panel"));
    amm->GetSetupSwitch()->SetState(0);
    QTRY_VERIFY(!amm->GetSetupPanel()->isVisible());

    OpenTab(cSetupForm::TAB_AUDIO_SYNC, &page);
    auto* sync = dynamic_cast<cAudioSyncForm*>(page);
    QVERIFY(sync != nullptr);
    Shoot(QStringLiteral("audio-sync"));
}

void tst_EditorAMMPages::ammAndAudioSyncPages()
{
    QVERIFY(editorruntest::RunEditorWith([this](cEditorProgram&) { Visit(); }));
}

VX_TEST_CLASS(tst_EditorAMMPages)
} // namespace tst_editorammpages
#include "tst_editorammpages.moc"
