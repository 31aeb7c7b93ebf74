#include "editor/surfacesim/editorguidialog.h"

#include "console/channels/channel.h"
#include "editor/app/kivapplication.h"
#include "editor/app/restartrecord.h"
#include "net/services/editorsettings.h"
#include "editor/surfacecontrols/channelbankwidget.h"
#include "editor/surfacecontrols/surfacecontrolsenvironment.h"
#include "editor/surfacesim/minihomescreenform.h"
#include "editor/surfacesim/rotaryfunctionselectform.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "editor/surfacesim/softkeyssimform.h"
#include "editor/surfacesim/talkbackbuttonform.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "fxpanels/page/fxform.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilderwait.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "touchscreen/shell/menuhandlerbase.h"
#include "touchscreen/shell/tftswitchrotarymanager.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formholder.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui/toolbars/warningnotificationbuttonwidget.h"
#include "ui/utility/drawingutility.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_editorguidialog.h"
#include "ui_talkbackbuttonform.h"

#include <QCloseEvent>
#include <utility>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace {

const QColor kSurfacePanelColour(47, 27, 54);
const QColor kSurfaceBorderColour(200, 200, 200);
constexpr int kSurfaceBankHeight = 461;
constexpr int kSmallConsoleLCDShift = 64;
constexpr int kSmallConsoleLCDWidth = 341;

QPointer<cEditorGUIDialog>& CurrentSurfaceWindow()
{
    static QPointer<cEditorGUIDialog> window;
    return window;
}

// An evenly filled panel: the preset, the fill, the border colour (none: the preset's), the radius
// and the border width (0: the preset's).
void StyleSurfacePanel(cStyledPanel* panel, int style, const QColor* border, UBYTE radius, UBYTE borderWidth)
{
    panel->SetStyle(style, true);
    panel->SetBackground(0.0, kSurfacePanelColour, 0.0, kSurfacePanelColour);
    if (border)
        panel->SetBorderColour(*border);
    panel->SetCornerRadius(radius);
    if (borderWidth > 0)
        panel->SetBorderWidth(borderWidth);
}

void StyleSurfaceLabel(cTextDisplay* label, const QString& text)
{
    label->SetFontAndColour(&FC_SWIS_CN_8_BOLD_225_225_225);
    label->SetText(text);
}

} // namespace

namespace {

// What the touch-screen window taken down last showed, for the window built next: in this run
// (a connect or disconnect) or in the next one (a restart).
struct sKeptTouchScreenView
{
    bool mKept = false;
    bool mOpen = false;
    bool mHasPosition = false;
    QPoint mPosition;
    bool mHasTFTState = false;
    eTFTSwitchStates mTFTState = TFT_PROCESSING;
    // The page's current tabs: the tab widget's object name and the tab's label, for each tab widget
    // the page shows (the Setup page's group row and its tab row, the Processing, Scenes and Meters
    // tabs).
    QList<QPair<QString, QString>> mTabs;
    // The FX page's selected unit (-1: the page was not made).
    int mFXUnit = -1;
    bool mHasSelection = false;
    sChannelStripKey mSelection {};
};

sKeptTouchScreenView& KeptView()
{
    static sKeptTouchScreenView view;
    return view;
}

// The page of a TFT key in the dialog (null before the main pages are made: the login page is the
// only one meanwhile).
cFormHolder* PageOf(const cUserInterfaceDialog* dialog, eTFTSwitchStates state)
{
    if (!dialog || !dialog->GetMenuHandler(TFT_SETUP))
        return nullptr;
    cMenuHandlerBase* handler = dialog->GetMenuHandler(state);
    return handler ? handler->GetFormHolder() : nullptr;
}

// The tab widgets a page shows, its own tab bars (not those of pages hidden under another tab).
QList<cTabControllerAbstractQWidget*> ShownTabWidgets(const QWidget* page)
{
    QList<cTabControllerAbstractQWidget*> shown;
    if (!page)
        return shown;
    for (cTabControllerAbstractQWidget* tabs : page->findChildren<cTabControllerAbstractQWidget*>())
        if (!tabs->objectName().isEmpty() && tabs->isVisibleTo(page) && tabs->GetActiveGroup())
            shown << tabs;
    return shown;
}

cFXForm* FXPage(const QWidget* page)
{
    return page ? page->findChild<cFXForm*>() : nullptr;
}

} // namespace

cEditorGUIDialog::cEditorGUIDialog(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cEditorGUIDialog>())
{
    CurrentSurfaceWindow() = this;
    cSimChannelStripWidget::Register();
    if (cKivApplication* application = cKivApplication::ExistingInstance()) {
        connect(application, &cKivApplication::AllEnquiriesComplete, this, &cEditorGUIDialog::AllEnquiriesComplete);
        connect(application, &cKivApplication::UserInterfaceDialogCreated, this,
                &cEditorGUIDialog::UserInterfaceDialogCreated);
    }
    {
        cRegistryLocker lock;
        mUi->setupUi(this);
    }
    Ui::cEditorGUIDialog& ui = *mUi;
    ui.mBackground->SetColour(QColor(0, 0, 0, 0));
    ui.mTFTButtonSimForm->SetupLooks();
    StyleSurfacePanel(ui.mTFTScreenPanel, 4, nullptr, 11, 0);
    StyleSurfacePanel(ui.mTFTScreenInnerPanel, 3, &kSurfaceBorderColour, 9, 2);
    ui.mTFTButtonSimForm->ArmAllEnquiriesComplete();

    StyleSurfaceLabel(ui.mAltViewLabel, QStringLiteral("Alt view"));
    ui.mAltViewSwitch->SetStyle(SURFACE_GREY_OVAL_STYLE);
    ui.mAltViewSwitch->SetMomentary(true);
    {
        cRegistryLocker lock;
        mAltViewDriverWrapper = new cSwitchControlDriverWrapper(ui.mAltViewSwitch, kAltViewSwitchName);
    }

    CreateBanks();
    SetupLooks();
    SetupBankSwitching();

    const bool largeConsole = cSurfaceControlsEnvironment::GetConsoleID() == 3;
    ui.mSoftKeysBank1Form->CreateSoftKeys(10, 0);
    ui.mSoftKeysBank1Form->LinkSoftKeys(0);
    if (largeConsole) {
        ui.mSoftKeysBank2Form->CreateSoftKeys(4, 10);
        ui.mSoftKeysBank2Form->LinkSoftKeys(0);
    }

    ui.mBank2HolderWidget->stackUnder(ui.mSoftKeysBank1Form);
    ui.mLeftLCDOuterPanel->stackUnder(ui.mBank1HolderWidget);
    ui.mRightLCDOuterPanel->stackUnder(ui.mBank2HolderWidget);

    for (cChannelBankWidget* bank : mBanks) {
        connect(ui.mRotaryFunctionSelect, &cRotaryFunctionSelectForm::SelectedFunctionIndexChanged, bank,
                &cChannelBankWidget::RotaryFunctionChanged);
        bank->RotaryFunctionChanged(0);
    }

    {
        cRegistryLocker lock;
        mSyncLockDummyDriver = new cSwitchWidgetDriver(kSyncLockDriverName, nullptr, nullptr);
        mSyncLockDummyDriver->LinkFrom(kSyncLockSourceName, sPLLLockedSourceParameters::kLockedParameter, 0, 1);
    }

    if (cRemoteConnectionManager* manager = cRemoteConnectionManager::ExistingInstance())
        connect(manager, &cRemoteConnectionManager::ConnectionStateChanged, this,
                &cEditorGUIDialog::ConnectionStateChanged);
}

cEditorGUIDialog::~cEditorGUIDialog()
{
    DestroyTouchScreenWindow();
    // The next run of a restart opens the window as it was; a program that ends forgets it.
    if (!GetRestartRecord().HasRestartReason())
        KeptView() = sKeptTouchScreenView {};
    cRegistryLocker lock;
    delete mSyncLockDummyDriver;
    mSyncLockDummyDriver = nullptr;
    mBanks.clear();
    mSwitchableBanks.clear();
    // The children (banks, sections, keys and their drivers) go with the QWidget base, under the lock.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    mUi.reset();
}

cEditorGUIDialog* cEditorGUIDialog::Current()
{
    return CurrentSurfaceWindow().data();
}

void cEditorGUIDialog::CreateBanks()
{
    Ui::cEditorGUIDialog& ui = *mUi;
    const cKivSurfaceHardwareDiscoveryBase* hardware = cSurfaceControlsEnvironment::GetHardwareDiscovery();
    if (!hardware)
        return;
    const QList<eBank> banks = hardware->GetBankList();
    for (int i = 0; i < banks.size(); ++i) {
        QWidget* holder = i == 0 ? ui.mBank1HolderWidget : ui.mBank2HolderWidget;
        auto* bank = new cChannelBankWidget(holder);
        bank->setFixedHeight(kSurfaceBankHeight);
        mBanks.append(bank);
        if (i > 0)
            mSwitchableBanks.append(bank);
        bank->CreateStrips(banks[i], hardware->GetNumberOfStripsForBank(banks[i]));
    }
}

void cEditorGUIDialog::SetupLooks()
{
    Ui::cEditorGUIDialog& ui = *mUi;
    for (cStyledPanel* outer : { ui.mLeftLCDOuterPanel, ui.mRightLCDOuterPanel })
        StyleSurfacePanel(outer, 4, &kSurfacePanelColour, 11, 0);
    for (cStyledPanel* inner : { ui.mLeftLCDInnerPanel, ui.mRightLCDInnerPanel })
        StyleSurfacePanel(inner, 3, &kSurfaceBorderColour, 7, 2);
    ui.mLeftLCDBlackPanel->SetColour(QColor(0, 0, 0));
    ui.mRightLCDBlackPanel->SetColour(QColor(0, 0, 0));
    StyleSurfaceLabel(ui.mBank2Label, QStringLiteral("Bank 2"));
    StyleSurfaceLabel(ui.mBank3Label, QStringLiteral("Bank 3"));
    ui.mBank2Switch->SetStyle(SURFACE_GRAY_YELLOW_LED_STYLE);
    ui.mBank3Switch->SetStyle(SURFACE_GRAY_YELLOW_LED_STYLE);
}

void cEditorGUIDialog::SetupBankSwitching()
{
    Ui::cEditorGUIDialog& ui = *mUi;
    if (cSurfaceControlsEnvironment::GetConsoleID() == 3) {
        mBankSwitches = new cRadioButtonContainer(this);
        mBankSwitches->AddButton(ui.mBank2Switch);
        mBankSwitches->AddButton(ui.mBank3Switch);
        mBankSwitches->SetSelectedButtonIndex(1);
        connect(mBankSwitches, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
                &cEditorGUIDialog::SelectedBankSwitchChanged);
        SelectedBankSwitchChanged(1);
        return;
    }
    const QRect outer = ui.mRightLCDOuterPanel->geometry();
    ui.mRightLCDOuterPanel->setGeometry(outer.x() + kSmallConsoleLCDShift, outer.y(), kSmallConsoleLCDWidth,
                                        outer.height());
    ui.mRightLCDBlackPanel->move(6, 6);
    ui.mBankSwitchesPanel->hide();
    SelectedBankSwitchChanged(0);
}

void cEditorGUIDialog::SelectedBankSwitchChanged(UBYTE index)
{
    if (index >= mSwitchableBanks.size())
        return;
    QList<cChannelBankWidget*> others = mSwitchableBanks;
    others.removeAt(index);
    for (cChannelBankWidget* bank : others)
        bank->hide();
    mSwitchableBanks[index]->show();
}

void cEditorGUIDialog::AllEnquiriesComplete()
{
    for (cChannelBankWidget* bank : mBanks)
        bank->LinkToSurface(false);
    mAltViewDriverWrapper->Link(kBankSwitcherManagerName, kAltViewMethod, 0, 0);
    CreateTouchScreenWindow();
}

void cEditorGUIDialog::UserInterfaceDialogCreated() {}

void cEditorGUIDialog::CreateTouchScreenWindow()
{
    Ui::cEditorGUIDialog& ui = *mUi;
    // A window already there goes first: two dialogs would register the same object names.
    DestroyTouchScreenWindow();
    disconnect(ui.mTFTButtonSimForm, &cTFTButtonSimForm::StateChanged, this, &cEditorGUIDialog::TFTSwitchStateChanged);
    {
        cRegistryLocker lock;
        mTouchScreenWindow = new cTouchScreenSimFormWindow(nullptr);
    }
    connect(mTouchScreenWindow, &cTouchScreenSimFormWindow::HideSignal, this, &cEditorGUIDialog::TouchScreenWindowClosed);
    connect(ui.mMiniHomeScreen->GetWarningNotificationButton(), &cSwitchWidget::Released, mTouchScreenWindow,
            &QWidget::show);
    ui.mTFTButtonSimForm->FollowTFTSwitchState();
    ui.mTFTButtonSimForm->SwitchAllButtonsOff();
    connect(ui.mTFTButtonSimForm, &cTFTButtonSimForm::StateChanged, this, &cEditorGUIDialog::TFTSwitchStateChanged);
    mTouchScreenWindow->FollowTFTSwitchState();
    RestoreAfterRebuild();
}

void cEditorGUIDialog::DestroyTouchScreenWindow()
{
    if (!mTouchScreenWindow)
        return;
    sKeptTouchScreenView& kept = KeptView();
    kept = sKeptTouchScreenView {};
    kept.mKept = true;
    kept.mOpen = mTouchScreenWindow->isVisible();
    kept.mHasPosition = mTouchScreenWindow->testAttribute(Qt::WA_Moved) || kept.mOpen;
    kept.mPosition = mTouchScreenWindow->pos();
    // Where the user put it is where it opens next, also after the program ends.
    if (kept.mHasPosition)
        SetTouchscreenWindowPosition(kept.mPosition);
    if (const cUserInterfaceDialog* dialog = mTouchScreenWindow->GetUserInterfaceDialog()) {
        kept.mHasTFTState = true;
        kept.mTFTState = dialog->GetCurrentTFTState();
    }
    if (mKeptPage.mPending) {
        // Rebuilt again before the page was taken: the page to take stays the one kept before.
        kept.mHasTFTState = true;
        kept.mTFTState = mKeptPage.mState;
        kept.mTabs = mKeptPage.mTabs;
        kept.mFXUnit = mKeptPage.mFXUnit;
        mKeptPage = sKeptPage {};
    } else if (kept.mHasTFTState) {
        const cFormHolder* page = PageOf(mTouchScreenWindow->GetUserInterfaceDialog(), kept.mTFTState);
        for (const cTabControllerAbstractQWidget* tabs : ShownTabWidgets(page))
            if (const cTab* tab = tabs->GetCurrentTab())
                kept.mTabs.append({ tabs->objectName(), tab->GetLabel() });
        if (const cFXForm* fx = FXPage(page))
            kept.mFXUnit = fx->GetSelectedFXUnit();
    }
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    kept.mSelection = holder ? holder->GetSelectedChannelKey() : sChannelStripKey {};
    kept.mHasSelection = !kept.mSelection.IsEmpty();
    cTouchScreenSimFormWindow* window = mTouchScreenWindow;
    mTouchScreenWindow = nullptr;
    cRegistryLocker lock;
    delete window;
}

void cEditorGUIDialog::RestoreAfterRebuild()
{
    sKeptTouchScreenView kept = std::exchange(KeptView(), sKeptTouchScreenView {});
    if (!kept.mKept)
        return;
    if (kept.mHasPosition)
        mTouchScreenWindow->move(kept.mPosition);
    // A new mixer configuration or a restart resets the surface's selection; the channel chosen
    // before is taken again when it still exists, once the surface's links are made.
    if (kept.mHasSelection)
        WhenSystemBuilderIdle(this, "selecting the channel kept over the rebuild", kSystemBuilderWaitLimitMs,
                              [selection = kept.mSelection](bool) {
                                  if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
                                      holder->SelectChannelIfPresent(selection);
                              });
    if (!kept.mOpen)
        return;
    mUi->mTFTButtonSimForm->FollowTFTSwitchState();
    mTouchScreenWindow->showNormal();
    // The page the window showed, once the dialog has its pages (after its start-up login), then
    // its tabs once the page shows them (the Processing tabs follow the kept channel, which reaches
    // the page later).
    mKeptPage = sKeptPage {};
    mKeptPage.mPending = kept.mHasTFTState;
    mKeptPage.mState = kept.mTFTState;
    mKeptPage.mTabs = kept.mTabs;
    mKeptPage.mFXUnit = kept.mFXUnit;
    mKeptPage.mClock.start();
    if (mKeptPage.mPending)
        RestorePage();
}

bool cEditorGUIDialog::IsRestoringPage() const
{
    return mKeptPage.mPending;
}

void cEditorGUIDialog::RestorePage()
{
    if (!mKeptPage.mPending)
        return;
    cUserInterfaceDialog* dialog = mTouchScreenWindow ? mTouchScreenWindow->GetUserInterfaceDialog() : nullptr;
    cFormHolder* page = PageOf(dialog, mKeptPage.mState);
    if (page && !mKeptPage.mStateTaken) {
        mKeptPage.mStateTaken = true;
        // As an on-screen press: the keeper of the TFT state tells the dialog and both key strips.
        if (dialog->GetCurrentTFTState() != mKeptPage.mState)
            dialog->TFTSwitchPressedFromUI(mKeptPage.mState);
    }
    bool done = false;
    if (page && mKeptPage.mStateTaken && dialog->GetCurrentTFTState() == mKeptPage.mState
        && dialog->GetCurrentFormHolder() == page) {
        done = true;
        const QList<cTabControllerAbstractQWidget*> shown = ShownTabWidgets(page);
        for (const QPair<QString, QString>& kept : std::as_const(mKeptPage.mTabs)) {
            bool current = false;
            for (cTabControllerAbstractQWidget* tabs : shown) {
                if (tabs->objectName() != kept.first)
                    continue;
                const cTab* tab = tabs->GetCurrentTab();
                if (tab && tab->GetLabel() == kept.second) {
                    current = true;
                    break;
                }
                for (cTab* candidate : tabs->GetActiveGroup()->GetTabs()) {
                    if (candidate->GetLabel() == kept.second && candidate->IsVisible()) {
                        tabs->RequestTabChangeToTab(candidate);
                        break;
                    }
                }
            }
            done = done && current;
        }
        if (cFXForm* fx = FXPage(page); fx && mKeptPage.mFXUnit >= 0 && mKeptPage.mFXUnit < cFXForm::kUnits
            && fx->GetSelectedFXUnit() != mKeptPage.mFXUnit) {
            fx->SelectFXUnit(UBYTE(mKeptPage.mFXUnit), false);
            done = false;
        }
    } else if (const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
               mKeptPage.mStateTaken && holder && holder->GetTFTSwitchRotaryManager()
               && holder->GetTFTSwitchRotaryManager()->GetTFTSwitchState() != mKeptPage.mState) {
        // Another key was pressed meanwhile: the user's choice stands.
        done = true;
    }
    if (done || mKeptPage.mClock.elapsed() > kPageRestoreLimitMs) {
        mKeptPage = sKeptPage {};
        return;
    }
    QTimer::singleShot(kPageRestorePollMs, this, &cEditorGUIDialog::RestorePage);
}

void cEditorGUIDialog::SurfaceSelButtonPressed()
{
    emit SurfaceSelButtonPressedSignal();
}

void cEditorGUIDialog::TFTSwitchStateChanged(eTFTSwitchStates state)
{
    Ui::cEditorGUIDialog& ui = *mUi;
    cUserInterfaceDialog* dialog = nullptr;
    if (cKivApplication* application = cKivApplication::ExistingInstance())
        dialog = application->GetUserInterfaceDialog();
    if (!dialog && mTouchScreenWindow)
        dialog = mTouchScreenWindow->GetUserInterfaceDialog();
    if (!mTouchScreenWindow || !dialog)
        return;
    disconnect(ui.mTFTButtonSimForm, &cTFTButtonSimForm::StateChanged, this, &cEditorGUIDialog::TFTSwitchStateChanged);
    dialog->TFTSwitchStateChanged(state);
    connect(ui.mTFTButtonSimForm, &cTFTButtonSimForm::StateChanged, this, &cEditorGUIDialog::TFTSwitchStateChanged);
    mTouchScreenWindow->showNormal();
    mTouchScreenWindow->raise();
    mTouchScreenWindow->activateWindow();
}

void cEditorGUIDialog::ConnectionStateChanged(cRemoteConnectionManager::eState state)
{
    if (state != cRemoteConnectionManager::IDLE_STATE)
        return;
    mSyncLockDummyDriver->SetControlState(1);
    mUi->mTalkbackButtonForm->GetUi()->mTalkSwitch->SetState(0);
}

void cEditorGUIDialog::TouchScreenWindowClosed()
{
    mUi->mTFTButtonSimForm->SwitchAllButtonsOff();
}

void cEditorGUIDialog::closeEvent(QCloseEvent* event)
{
    if (mTouchScreenWindow)
        mTouchScreenWindow->close();
    QWidget::closeEvent(event);
}

void cEditorGUIDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(45, 45, 45));
    gradient.setColorAt(1, QColor(65, 65, 65));
    painter.fillRect(QRect(0, 0, width(), kPanelLineY), gradient);
    painter.fillRect(QRect(0, kPanelLineY, width(), 1), QColor(100, 100, 100));
    gradient.setColorAt(0, QColor(45, 45, 45));
    gradient.setColorAt(1, QColor(22, 22, 22));
    painter.fillRect(QRect(0, kPanelLineY + 1, width(), height() - kPanelLineY - 1), gradient);
}
