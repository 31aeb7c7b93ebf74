// The surface window on the real router with stubs of the surface model, the UI managers and a TFT
// switch and rotary manager: the banks, LCD panels, bank keys and soft keys of both console
// models, the rotary function reaching every bank, the paint, the touch-screen window it makes and
// shows, the connection steps' re-creation, going idle, the alternative-view key and the seams
// through which the shell makes it.
#include "editor/app/editorseams.h"
#include "editor/surfacecontrols/channelbankwidget.h"
#include "editor/surfacecontrols/simchannelstrip.h"
#include "editor/surfacecontrols/surfacecontrolstesthelpers.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/minihomescreenform.h"
#include "editor/surfacesim/rotaryfunctionselectform.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "editor/surfacesim/softkeyssimform.h"
#include "editor/surfacesim/surfacesimnames.h"
#include "editor/surfacesim/surfacesimtesthelpers.h"
#include "editor/surfacesim/surfacewindowseams.h"
#include "editor/surfacesim/talkbackbuttonform.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "net/services/editorsettings.h"
#include "support/testregistry.h"
#include "touchscreen/shell/tftswitchrotarymanager.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/toolbars/warningnotificationbuttonwidget.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_editorguidialog.h"
#include "ui/controls/rotarywidget.h"
#include "ui_rotaryfunctionselectform.h"
#include "ui_simchannelstripwidget.h"
#include "ui_talkbackbuttonform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace tst_surfacewindow {

using surfacecontrolstest::sSurfaceRun;
using surfacesimtest::Subscribed;

const sMixerConfigurationSettings kMixer = vxtest::MakeMixerConfiguration(2, 2, 2, 1, 2, 1, MAIN_MIX_LR, 1, 2);

// Every object of the surface model that the window's parts link to (the system builder seeks a
// missing one for good), for a console of `strips` strips and `keys` user keys.
struct sSurfaceModelStubs
{
    sSurfaceModelStubs(int strips, int keys)
    {
        const auto add = [this](const std::string& name, UWORD parameters) {
            mObjects.push_back(std::make_unique<vxtest::cFakeModelObject>(name.c_str(), parameters));
        };
        using surfacesim::Format;
        for (int n = 1; n <= strips; ++n) {
            for (const char* format : { "Control Surface Channel %02d Mute Switch", "Control Surface Channel %02d Select Switch",
                                        "Control Surface Channel %02d Mix Switch", "Control Surface Channel %02d PAFL Switch",
                                        "Control Surface Channel %02d DCA Mute LED", "Control Surface Motor Fader %02d" })
                add(Format(format, n), 3);
            for (int child = 1; child <= 4; ++child)
                add(Format("Control Surface Channel Rotary %02d - Child %02d", n, child), 3);
        }
        for (int bank = 1; bank <= 3; ++bank) {
            add(Format("Control Surface Fader Bank %02d Radio Switch Manager", bank), 1);
            for (int layer = 1; layer <= 4; ++layer)
                add(Format("Control Surface Fader Bank %02d Layer %02d Peak LED", bank, layer), 1);
        }
        add("Channel Middle Bank Switcher", 0x400);
        add("Channel Right Bank Switcher", 0x400);
        for (int n = 1; n <= 4; ++n)
            add(Format("Control Surface Left Encoder Function %02d Switch", n), 1);
        for (int n = 1; n <= keys; ++n) {
            add(Format("Control Surface User %02d Switch", n), 1);
            add(Format("Control Surface User %02d LED", n), 1);
        }
        add("Talkback Settings", 1);
    }
    bool Has(const char* name) const
    {
        for (const auto& object : mObjects)
            if (object->GetObjectName() == QByteArray(name))
                return true;
        return false;
    }
    std::vector<std::unique_ptr<vxtest::cFakeModelObject>> mObjects;
};

// The UI managers of a console model with a TFT switch and rotary manager of their own.
struct sWindowRun
{
    explicit sWindowRun(int consoleID)
        : mRun(consoleID, kMixer)
        , mStubs(consoleID == 3 ? 28 : 20, consoleID == 3 ? 14 : 10)
    {
        cRegistryLocker lock;
        mManager = std::make_unique<cTFTSwitchRotaryManager>(nullptr);
        mRun.mHolder->SetTFTSwitchRotaryManager(mManager.get());
    }
    ~sWindowRun()
    {
        mRun.mHolder->SetTFTSwitchRotaryManager(nullptr);
        cRegistryLocker lock;
        mManager.reset();
    }
    sSurfaceRun mRun;
    std::unique_ptr<cTFTSwitchRotaryManager> mManager;
    vxtest::cFakeModelObject mPLLLocked { "PLL Locked Source", 1 };
    sSurfaceModelStubs mStubs;
};

int CountTopLevel(const char* className)
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits(className))
            ++count;
    return count;
}

int CountDialogs()
{
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<cUserInterfaceDialog*>(widget))
            ++count;
    return count;
}

bool AnyKeyLit(const cTFTButtonSimForm& strip)
{
    for (const cSwitchWidget* key : strip.GetButtons())
        if (key->GetState() != 0)
            return true;
    return false;
}

class tst_SurfaceWindow : public QObject
{
    Q_OBJECT

private slots:
    // Id 2: 12 strips in the first holder, the right bank in the second, no bank keys, the right
    // LCD panel narrowed, 10 soft keys. Id 3: "Bank 3" lit with the right bank shown, "Bank 2"
    // shows the middle bank, 14 soft keys, keys 11 to 14 in the second column.
    void consoleModels()
    {
        {
            sWindowRun w(2);
            cEditorGUIDialog window(nullptr);
            Ui::cEditorGUIDialog& ui = *window.GetUi();
            QCOMPARE(window.size(), QSize(1008, 710));
            QCOMPARE(window.GetBanks().size(), 2);
            QCOMPARE(window.GetBanks()[0]->parentWidget(), ui.mBank1HolderWidget);
            QCOMPARE(window.GetBanks()[0]->GetStripCount(), 12);
            QCOMPARE(window.GetBanks()[0]->height(), 461);
            QCOMPARE(window.GetSwitchableBanks().size(), 1);
            QCOMPARE(window.GetBanks()[1]->parentWidget(), ui.mBank2HolderWidget);
            QCOMPARE(window.GetBanks()[1]->GetBank(), BANK_RIGHT);
            QCOMPARE(window.GetBanks()[1]->GetStripCount(), 8);
            QVERIFY(window.GetBanks()[1]->isVisibleTo(&window));
            QVERIFY(!ui.mBankSwitchesPanel->isVisibleTo(&window));
            QVERIFY(!window.GetBankSwitches());
            QCOMPARE(ui.mRightLCDOuterPanel->geometry(), QRect(587, 231, 341, 51));
            QCOMPARE(ui.mRightLCDBlackPanel->pos(), QPoint(6, 6));
            QCOMPARE(ui.mSoftKeysBank1Form->GetKeys().size(), 10);
            QCOMPARE(ui.mSoftKeysBank2Form->GetKeys().size(), 0);
            QCOMPARE(ui.mAltViewSwitch->GetStyle(), SURFACE_GREY_OVAL_STYLE);
            QVERIFY(ui.mAltViewSwitch->IsMomentary());
        }
        {
            sWindowRun w(3);
            cEditorGUIDialog window(nullptr);
            Ui::cEditorGUIDialog& ui = *window.GetUi();
            w.mRun.Drain();
            QCOMPARE(window.GetBanks().size(), 3);
            const QList<cChannelBankWidget*>& switchable = window.GetSwitchableBanks();
            QCOMPARE(switchable.size(), 2);
            QCOMPARE(switchable[0]->GetBank(), BANK_MIDDLE);
            QCOMPARE(switchable[1]->GetBank(), BANK_RIGHT);
            QCOMPARE(int(ui.mBank3Switch->GetState()), 1);
            QCOMPARE(int(ui.mBank2Switch->GetState()), 0);
            QVERIFY(switchable[1]->isVisibleTo(&window));
            QVERIFY(!switchable[0]->isVisibleTo(&window));
            QCOMPARE(ui.mRightLCDOuterPanel->geometry(), QRect(523, 231, 405, 51));
            QVERIFY(ui.mBankSwitchesPanel->isVisibleTo(&window));
            QTest::mouseClick(ui.mBank2Switch, Qt::LeftButton);
            QTRY_VERIFY(switchable[0]->isVisibleTo(&window));
            QVERIFY(!switchable[1]->isVisibleTo(&window));
            QCOMPARE(int(ui.mBank2Switch->GetState()), 1);
            window.SelectedBankSwitchChanged(7);
            QVERIFY(switchable[0]->isVisibleTo(&window));

            QCOMPARE(ui.mSoftKeysBank1Form->GetKeys().size(), 10);
            QCOMPARE(ui.mSoftKeysBank2Form->GetKeys().size(), 4);
            QVERIFY(Subscribed("Control Surface User 11 LED", 0x1000, "SoftKeysForm Button 11 Decupld LED Drv"));
        }
    }

    // Every bank, the hidden one too, starts on function 0 and follows the rotary select.
    void rotaryFunctionReachesEveryBank()
    {
        sWindowRun w(3);
        cEditorGUIDialog window(nullptr);
        // Which of a strip's four rotaries shows: 0 gain, 1 pan, 2 custom 1, 3 custom 2.
        const auto shown = [&window](const cSimChannelStripBase* strip) {
            const auto* sim = qobject_cast<const cSimChannelStripWidget*>(strip);
            const Ui::cSimChannelStripWidget& ui = *sim->GetUi();
            const cRotaryWidget* rotaries[] = { ui.mGainRotary, ui.mPanRotary, ui.mCustom1Rotary, ui.mCustom2Rotary };
            for (int i = 0; i < 4; ++i)
                if (rotaries[i]->isVisibleTo(sim))
                    return i;
            return -1;
        };
        for (const cChannelBankWidget* bank : window.GetBanks())
            for (const cSimChannelStripBase* strip : bank->GetStrips())
                QCOMPARE(shown(strip), 0);
        emit window.GetUi()->mRotaryFunctionSelect->SelectedFunctionIndexChanged(2);
        for (const cChannelBankWidget* bank : window.GetBanks())
            for (const cSimChannelStripBase* strip : bank->GetStrips())
                QCOMPARE(shown(strip), 2);
    }

    // Every widget of the window is polished and drawn by the application's style: a style sheet
    // anywhere in the window gives it and every widget below it a style sheet style, whose rules
    // are worked out for each widget as it is polished (and the sheets of the forms drew nothing).
    void everyWidgetUsesTheApplicationStyle()
    {
        for (const int consoleID : { 2, 3 }) {
            sWindowRun w(consoleID);
            cEditorGUIDialog window(nullptr);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QList<QWidget*> widgets = window.findChildren<QWidget*>();
            QVERIFY(widgets.size() > 500);
            for (const QWidget* widget : widgets) {
                QVERIFY2(widget->styleSheet().isEmpty(), qPrintable(widget->objectName()));
                QVERIFY2(widget->style() == QApplication::style(), qPrintable(widget->objectName()));
            }
        }
    }

    // The upper gradient above y 227, a (100, 100, 100) line on it, the darker gradient below.
    void paint()
    {
        sWindowRun w(2);
        cEditorGUIDialog window(nullptr);
        const QImage image = window.grab().toImage();
        // x 620 lies between the processing section and the TFT panel.
        QCOMPARE(QColor(image.pixel(620, 0)), QColor(45, 45, 45));
        const QColor above = image.pixel(620, 226);
        QVERIFY(above.red() >= 63 && above.red() <= 65);
        QCOMPARE(QColor(image.pixel(620, 227)), QColor(100, 100, 100));
        QCOMPARE(QColor(image.pixel(620, 228)), QColor(45, 45, 45));
        QVERIFY(QColor(image.pixel(3, 709)).red() < 25);
    }

    // Before the enquiries a TFT click lights its key and shows no window; afterwards the state
    // reaches the dialog and the window comes up, even from minimised; hiding it darkens the
    // strip; the mini home's warning button shows it.
    void touchScreenWindow()
    {
        sWindowRun w(3);
        cEditorGUIDialog window(nullptr);
        cTFTButtonSimForm* strip = window.GetUi()->mTFTButtonSimForm;
        QTest::mouseClick(strip->GetButtons()[TFT_METERS], Qt::LeftButton);
        QTRY_COMPARE(int(strip->GetButtons()[TFT_METERS]->GetState()), 1);
        QVERIFY(!window.GetTouchScreenWindow());
        QCOMPARE(CountTopLevel("cTouchScreenSimFormWindow"), 0);

        window.AllEnquiriesComplete();
        w.mRun.Drain();
        cTouchScreenSimFormWindow* touch = window.GetTouchScreenWindow();
        QVERIFY(touch);
        QVERIFY(!touch->isVisible());
        QVERIFY(!AnyKeyLit(*strip));
        touch->showMinimized();
        QTest::mouseClick(strip->GetButtons()[TFT_FX], Qt::LeftButton);
        QTRY_VERIFY(touch->isVisible());
        QVERIFY(!(touch->windowState() & Qt::WindowMinimized));
        QTRY_COMPARE(int(w.mManager->GetTFTSwitchState()), int(TFT_FX));
        QTRY_COMPARE(int(strip->GetButtons()[TFT_FX]->GetState()), 1);

        touch->hide();
        QVERIFY(!AnyKeyLit(*strip));
        emit window.GetUi()->mMiniHomeScreen->GetWarningNotificationButton()->Released();
        QVERIFY(touch->isVisible());
        touch->hide();
    }

    // The connection's destroy and create leave one window and one dialog. The new window is hidden
    // though the old one was open, and a TFT key opens it where the last close left the window: the
    // rebuild deletes the window without a close, so a move after that close is not stored.
    // Creating over an existing window replaces it.
    void connectionRecreatesTheWindow()
    {
        sWindowRun w(2);
        cEditorGUIDialog window(nullptr);
        window.AllEnquiriesComplete();
        w.mRun.Drain();
        const QList<cSwitchWidget*>& keys = window.GetUi()->mTFTButtonSimForm->GetButtons();
        QVERIFY(!window.GetTouchScreenWindow()->isVisible());
        const QPoint closed = QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(40, 30);
        window.GetTouchScreenWindow()->move(closed);
        window.GetTouchScreenWindow()->show();
        window.GetTouchScreenWindow()->close();
        QCOMPARE(GetTouchscreenWindowPosition(), closed);
        QTest::mouseClick(keys[TFT_FX], Qt::LeftButton);
        QTRY_VERIFY(window.GetTouchScreenWindow()->isVisible());
        window.GetTouchScreenWindow()->move(closed + QPoint(25, 15));

        window.DestroyTouchScreenWindow();
        QVERIFY(!window.GetTouchScreenWindow());
        QCOMPARE(GetTouchscreenWindowPosition(), closed);
        window.CreateTouchScreenWindow();
        window.CreateTouchScreenWindow();
        QCOMPARE(CountTopLevel("cTouchScreenSimFormWindow"), 1);
        QCOMPARE(CountDialogs(), 1);
        QVERIFY(!window.GetTouchScreenWindow()->isVisible());
        QVERIFY(!AnyKeyLit(*window.GetUi()->mTFTButtonSimForm));
        QTest::mouseClick(keys[TFT_SCENES], Qt::LeftButton);
        QTRY_VERIFY(window.GetTouchScreenWindow()->isVisible());
        QCOMPARE(window.GetTouchScreenWindow()->pos(), closed);
        window.GetTouchScreenWindow()->hide();
    }

    // Idle: talk off, "PLL Locked Source" reads 1 after the next tick; other states change nothing.
    // The alternative-view key is momentary on the bank switcher manager's 0x100B, nothing sent at
    // link.
    void idleAndAltView()
    {
        sWindowRun w(2);
        cEditorGUIDialog window(nullptr);
        w.mRun.Drain();
        QVERIFY(Subscribed("PLL Locked Source", 0x1000, cEditorGUIDialog::kSyncLockDriverName));
        cSwitchWidget* talk = window.GetUi()->mTalkbackButtonForm->GetUi()->mTalkSwitch;
        talk->SetState(1);
        w.mRun.mRuntime.TickPass(); // the switch objects' first poll
        window.ConnectionStateChanged(cRemoteConnectionManager::eState(3));
        QCOMPARE(int(talk->GetState()), 1);
        window.ConnectionStateChanged(cRemoteConnectionManager::IDLE_STATE);
        QCOMPARE(int(talk->GetState()), 0);
        w.mRun.mRuntime.TickPass();
        w.mRun.Drain();
        QTRY_VERIFY(w.mPLLLocked.Count(0x1000) > 0);
        QCOMPARE(vxtest::PayloadOf(w.mPLLLocked.Received(0x1000).back()), std::vector<UBYTE>({ 1 }));

        window.AllEnquiriesComplete();
        w.mRun.Drain();
        QVERIFY(Subscribed(cEditorGUIDialog::kBankSwitcherManagerName, 0x100B, cEditorGUIDialog::kAltViewSwitchName));
        QVERIFY(Subscribed(cEditorGUIDialog::kAltViewSwitchName, 0x1000, cEditorGUIDialog::kBankSwitcherManagerName));
        QCOMPARE(w.mRun.mBankSwitcherManager.Count(0x100B), 0);
        cSwitchWidget* altView = window.GetUi()->mAltViewSwitch;
        QTest::mousePress(altView, Qt::LeftButton);
        w.mRun.mRuntime.TickPass();
        w.mRun.Drain();
        QTRY_VERIFY(w.mRun.mBankSwitcherManager.Count(0x100B) > 0);
        QCOMPARE(vxtest::PayloadOf(w.mRun.mBankSwitcherManager.Received(0x100B).back()), std::vector<UBYTE>({ 1 }));
        QTest::mouseRelease(altView, Qt::LeftButton);
        w.mRun.mRuntime.TickPass();
        w.mRun.Drain();
        QTRY_COMPARE(w.mRun.mBankSwitcherManager.Count(0x100B), 2);
        QCOMPARE(vxtest::PayloadOf(w.mRun.mBankSwitcherManager.Received(0x100B).back()), std::vector<UBYTE>({ 0 }));
    }

    // The shell's seams make the window in a parent, shown; its touch-screen window goes through it
    // and opens from its TFT keys.
    void seams()
    {
        sWindowRun w(2);
        RegisterSurfaceWindowSeams();
        QWidget parent;
        cEditorSeams& seams = cEditorSeams::Get();
        cEditorGUIDialog* window = seams.CreateEditorGUIDialog(&parent);
        QVERIFY(window);
        QCOMPARE(window->parentWidget(), &parent);
        QVERIFY(window->isVisibleTo(&parent));
        QCOMPARE(cEditorGUIDialog::Current(), window);
        seams.CreateTouchScreenWindow(window);
        QVERIFY(window->GetTouchScreenWindow());
        QTest::mouseClick(window->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_IO], Qt::LeftButton);
        QTRY_VERIFY(window->GetTouchScreenWindow()->isVisible());
        seams.DestroyTouchScreenWindow(window);
        QVERIFY(!window->GetTouchScreenWindow());
        {
            cRegistryLocker lock;
            seams.DeleteEditorGUIDialog(window);
        }
        QVERIFY(!cEditorGUIDialog::Current());
        cEditorSeams::SetSurfaceWindowHooks({});
        cEditorSeams::SetTouchScreenWindowHooks({});
    }
};

VX_TEST_CLASS(tst_SurfaceWindow)

} // namespace tst_surfacewindow

#include "tst_surfacewindow.moc"
