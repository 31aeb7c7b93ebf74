// The processing pages in the touch-screen dialog as the editor runs it, on the holder's real
// channels: the Processing TFT key brings the processing page, the surface's processing select
// switches reach the preamp, Ext In and parametric EQ pages, and each of those pages offers its
// OPTIONS page on the dialog's context-menu button.
#include "console/managers/uiuserprofilemanager.h"
#include "net/core/switchobject.h"
#include "support/testregistry.h"
#include "touchscreen/forms/processing/globalpreampoptions.h"
#include "touchscreen/forms/processing/parametricform.h"
#include "touchscreen/forms/processing/peqoptionsform.h"
#include "touchscreen/forms/processing/preampform.h"
#include "touchscreen/forms/processing/processingform.h"
#include "touchscreen/processing/processingtestfixture.h"
#include "touchscreen/processing/processingtesthelpers.h"
#include "touchscreen/shell/menuhandlers.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/framework/formholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabwidget.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui_processingform.h"

#include <QTest>
#include <memory>

namespace tst_processingsurface {

// Indexes for PressSelect(), which hands them to the dialog's GetSelectSwitchDriver(). They are
// positions among the switches, so the numbers must stay as they are; 2 is left out because no
// step presses it.
enum eSelect : int
{
    SELECT_PREAMP = 0,
    SELECT_HPF = 1,
    SELECT_PEQ = 3,
};

// The base classes and the probes are constructed before the constructor body creates the dialog,
// so the objects it links to by name are already there.
struct sRun : processingtest::sHolderFixture, processingtest::sProcessingProbes
{
    sRun()
    {
        cUIUserProfileManager* users = mHolder->GetUIUserProfileManager();
        // Only adds the user; the login follows once the dialog is up, so the dialog goes through
        // the login itself.
        processingtest::AddEngineer(*users);
        sUserInterfaceDialogServices services;
        services.mBootFailureCode = [] { return 0; };
        services.mUsers = users;
        RegisterProcessingPage(); // as the editor program does at start
        mDialog = std::make_unique<cUserInterfaceDialog>(cUserInterfaceDialog::kHostModeEditor, nullptr, services);
        // Both enquiries are reported complete before the login, so the dialog is past its
        // start-up stage when the user arrives.
        mDialog->InitialEnquiryComplete();
        mDialog->UserProfileInquiryComplete();
        users->LoginUser(1, processingtest::kEngineerHash, nullptr);
        mDialog->show();
        Deliver();
    }
    ~sRun()
    {
        // The selection is cleared while the dialog still exists, so its pages can let go of the
        // channel. The dialog then goes before the probes and the holder, whose user manager it
        // was given as a plain pointer.
        mHolder->SetSelectedChannel(nullptr);
        mDialog.reset();
    }
    cProcessingForm* Page() const
    {
        // Looked up afresh on every call. The result is null when the handler or its form is
        // missing or of another type, since dynamic_cast passes null through.
        auto* handler = dynamic_cast<cProcessingMenuHandler*>(mDialog->GetMenuHandler(TFT_PROCESSING));
        return handler != nullptr ? dynamic_cast<cProcessingForm*>(handler->GetProcessingForm()) : nullptr;
    }
    // The page of the processing page's current tab.
    QWidget* Shown() const
    {
        // Page() is used without a check, so this needs the processing page to exist; the test
        // verifies that before its first call. A tab widget with no current tab gives null.
        cTab* tab = Page()->GetLayout()->mTabWidget->GetCurrentTab();
        return tab != nullptr ? tab->GetPage() : nullptr;
    }
    void PressSelect(int index)
    {
        // A full press and release, 1 then 0 on the same property, so the switch is up again
        // before the next press.
        Post(mDialog->GetSelectSwitchDriver(index)->GetSwitchObject(), 0x1000, { 1 });
        Post(mDialog->GetSelectSwitchDriver(index)->GetSwitchObject(), 0x1000, { 0 });
    }

    vxtest::cRecordingProbe mAutoMicMixer { "AutoMicMixer", 0x100 };
    vxtest::cRecordingProbe mGainSelect { "Control Surface Gain Select Switch", 1 };
    vxtest::cRecordingProbe mHPFSelect { "Control Surface HPF Select Switch", 1 };
    vxtest::cRecordingProbe mGateSelect { "Control Surface Gate Select Switch", 1 };
    vxtest::cRecordingProbe mPEQSelect { "Control Surface PEQ Select Switch", 1 };
    vxtest::cRecordingProbe mCompressorSelect { "Control Surface Compressor Select Switch", 1 };
    vxtest::cRecordingProbe mRoutingSelect { "Control Surface Routing Select Switch", 1 };
    // The south toolbar's device status drivers link to it.
    vxtest::cRecordingProbe mDeviceStatus { "Quorl Device Status Repeater", 64 };
    // Declared last, so even without the explicit reset it would be destroyed ahead of the probes.
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

class tst_ProcessingSurface : public QObject
{
    Q_OBJECT

private slots:
    void TFTKeyAndSelectsReachEachPage()
    {
        sRun run;
        // Going to Setup first means the Processing key has to change the page, so the form holder
        // check below can't pass on a page that was already open.
        run.mDialog->TFTSwitchStateChanged(TFT_SETUP);
        run.Deliver();
        run.mDialog->TFTSwitchStateChanged(TFT_PROCESSING);
        run.Deliver();
        QCOMPARE(run.mDialog->GetCurrentFormHolder()->objectName(), QStringLiteral("mProcessingFormHolder"));
        QVERIFY(run.Page() != nullptr);

        run.Select(SLOT_INPUT, 0);
        run.PressSelect(SELECT_PREAMP);
        // The cast gives null for any other page, so the check that follows proves which page the
        // switch reached. The pointer is kept for the comparisons further down.
        auto* preamp = qobject_cast<cPreampForm*>(run.Shown());
        QVERIFY(preamp != nullptr);
        QCOMPARE(run.mDialog->GetContextMenuButton()->GetLabelText(), QStringLiteral("OPTIONS"));
        QVERIFY(preamp->GetGlobalOptions() != nullptr);
        // Having an options form is not enough: it must sit inside the menu that the OPTIONS
        // button opens.
        QVERIFY(preamp->GetOptionsMenu()->isAncestorOf(preamp->GetGlobalOptions()));

        run.PressSelect(SELECT_PEQ);
        auto* peq = qobject_cast<cParametricForm*>(run.Shown());
        QVERIFY(peq != nullptr);
        QCOMPARE(run.mDialog->GetContextMenuButton()->GetLabelText(), QStringLiteral("OPTIONS"));
        QVERIFY(peq->GetOptionsMenu()->isAncestorOf(peq->GetOptionsForm()));

        // HPF SEL on an input and the preamp SEL on a mix reach the shared preamp page.
        run.PressSelect(SELECT_HPF);
        // Pressed while the parametric EQ is showing, so the page must really change back.
        // Comparing pointers shows that the same form is reused, not a second one of its type; the
        // cast gives QCOMPARE two operands of one type.
        QCOMPARE(run.Shown(), static_cast<QWidget*>(preamp));
        run.Select(SLOT_MIX, 6);
        run.PressSelect(SELECT_PREAMP);
        QCOMPARE(run.Shown(), static_cast<QWidget*>(preamp));
        // The input and the mix share one widget, so the tab's label is what tells the Ext In page
        // from the preamp page.
        QCOMPARE(run.Page()->GetLayout()->mTabWidget->GetCurrentTab()->GetLabel(), QStringLiteral("Ext In"));
        run.PressSelect(SELECT_PEQ);
        QCOMPARE(run.Shown(), static_cast<QWidget*>(peq));
    }
};

VX_TEST_CLASS(tst_ProcessingSurface)

} // namespace tst_processingsurface

#include "tst_processingsurface.moc"
