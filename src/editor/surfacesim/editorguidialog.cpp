/*
 * Builds the simulated surface window and ties it to the application's life cycle. The constructor
 * makes the banks, soft keys and switches from the hardware discovery, but leaves banks and Alt
 * view unlinked. AllEnquiriesComplete then links them and makes the separate touch-screen window,
 * replacing an earlier one. TFT button changes pass through TFTSwitchStateChanged to the
 * touch-screen dialog and bring its window to the front. Network objects are made and deleted
 * under the registry lock, which is held only for those steps.
 */
#include "editor/surfacesim/editorguidialog.h"

#include "editor/app/kivapplication.h"
#include "editor/surfacecontrols/channelbankwidget.h"
#include "editor/surfacecontrols/surfacecontrolsenvironment.h"
#include "editor/surfacesim/minihomescreenform.h"
#include "editor/surfacesim/rotaryfunctionselectform.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "editor/surfacesim/softkeyssimform.h"
#include "editor/surfacesim/talkbackbuttonform.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "net/core/registryrouter.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/toolbars/warningnotificationbuttonwidget.h"
#include "ui/utility/drawingutility.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_editorguidialog.h"
#include "ui_talkbackbuttonform.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor kSurfacePanelColour(47, 27, 54);
const QColor kSurfaceBorderColour(200, 200, 200);
// The same as cSimChannelStripBase::kStripHeight, so a bank is exactly as high as its strips;
// change the two together.
constexpr int kSurfaceBankHeight = 461;
constexpr int kSmallConsoleLCDShift = 64;
constexpr int kSmallConsoleLCDWidth = 341;

// The QPointer turns null by itself when the window is deleted, so Current never returns a dead
// window. With two windows, the one made last is current.
QPointer<cEditorGUIDialog>& CurrentSurfaceWindow()
{
    static QPointer<cEditorGUIDialog> window;
    return window;
}

// An evenly filled panel: the preset, the fill, the border colour (none: the preset's), the radius
// and the border width (0: the preset's).
void StyleSurfacePanel(cStyledPanel* panel, int style, const QColor* border, UBYTE radius, UBYTE borderWidth)
{
    // The preset goes first, since the calls below replace parts of it.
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

cEditorGUIDialog::cEditorGUIDialog(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cEditorGUIDialog>())
{
    // From here on Current returns this window, although its children are not built yet.
    CurrentSurfaceWindow() = this;
    // Has to come before CreateBanks: strips made without a registered factory are placeholders.
    cSimChannelStripWidget::Register();
    // Without an application no signal leads to AllEnquiriesComplete; the banks then stay unlinked
    // and there is no touch-screen window until someone calls the slot.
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
    // The warning button takes the user to the diagnostics of the touch-screen dialog in force at
    // its press: the window and its dialog are made anew at every connect and restart.
    ui.mMiniHomeScreen->GetWarningNotificationButton()->SetHostFinder([this]() -> cSouthToolbarHostInterface* {
        return mTouchScreenWindow ? mTouchScreenWindow->GetUserInterfaceDialog() : nullptr;
    });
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

    // The banks come first because SetupBankSwitching shows and hides the entries of
    // mSwitchableBanks; with that list still empty its selection would do nothing.
    CreateBanks();
    SetupLooks();
    SetupBankSwitching();

    // Without a discovery the id is 0, so the window takes the small console's layout.
    const bool largeConsole = cSurfaceControlsEnvironment::GetConsoleID() == 3;
    ui.mSoftKeysBank1Form->CreateSoftKeys(10, 0);
    ui.mSoftKeysBank1Form->LinkSoftKeys(0);
    if (largeConsole) {
        ui.mSoftKeysBank2Form->CreateSoftKeys(4, 10);
        ui.mSoftKeysBank2Form->LinkSoftKeys(0);
    }

    // The order of these calls matters. The Bank 2 holder first moves below the soft keys, then
    // the right panel goes below the holder's new place. The other way round, the holder could end
    // up behind the panel and its strips be covered.
    ui.mBank2HolderWidget->stackUnder(ui.mSoftKeysBank1Form);
    ui.mLeftLCDOuterPanel->stackUnder(ui.mBank1HolderWidget);
    ui.mRightLCDOuterPanel->stackUnder(ui.mBank2HolderWidget);

    for (cChannelBankWidget* bank : mBanks) {
        connect(ui.mRotaryFunctionSelect, &cRotaryFunctionSelectForm::SelectedFunctionIndexChanged, bank,
                &cChannelBankWidget::RotaryFunctionChanged);
        // The connection tells a bank nothing until the next change, so the starting function, 0
        // (gain), is given directly.
        bank->RotaryFunctionChanged(0);
    }

    {
        cRegistryLocker lock;
        // This driver has no widget behind it: it follows the lock source, and
        // ConnectionStateChanged sets it by hand when the connection goes idle.
        mSyncLockDummyDriver = new cSwitchWidgetDriver(kSyncLockDriverName, nullptr, nullptr);
        mSyncLockDummyDriver->LinkFrom(kSyncLockSourceName, sPLLLockedSourceParameters::kLockedParameter, 0, 1);
    }

    // The manager is looked up only this once, so it has to exist before the window does. The
    // connection comes after the sync lock driver is made, because the slot uses that driver
    // without a check.
    if (cRemoteConnectionManager* manager = cRemoteConnectionManager::ExistingInstance())
        connect(manager, &cRemoteConnectionManager::ConnectionStateChanged, this,
                &cEditorGUIDialog::ConnectionStateChanged);
}

cEditorGUIDialog::~cEditorGUIDialog()
{
    // The touch-screen window has no Qt parent, so deleting the children below would not remove
    // it. The call takes the registry lock itself and is made before this body does.
    DestroyTouchScreenWindow();
    // The lock ends with this body, before the QWidget base destructor runs. The children are
    // therefore deleted explicitly below, while it is still held.
    cRegistryLocker lock;
    delete mSyncLockDummyDriver;
    mSyncLockDummyDriver = nullptr;
    // Both lists hold plain pointers to banks that are deleted with their holders just below, so
    // they are emptied first.
    mBanks.clear();
    mSwitchableBanks.clear();
    // The children (banks, sections, keys and their drivers) go with the QWidget base, under the lock.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    // Goes last: the form object only points to the child widgets and does not own them.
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
    // No discovery means no banks. The rest of the constructor copes, as its loops run over empty
    // lists and SelectedBankSwitchChanged rejects every index.
    if (!hardware)
        return;
    const QList<eBank> banks = hardware->GetBankList();
    for (int i = 0; i < banks.size(); ++i) {
        // The first bank has a holder to itself; all later ones share the second holder and take
        // turns in it. With three banks, mBanks has three entries and mSwitchableBanks two, where
        // index 0 is the second bank and index 1 the third.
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
        // Selected before the signal is connected, so the slot does not run from here; the direct
        // call below applies the choice once. Index 1 is the Bank 3 switch, so the large console
        // starts with its third bank in front.
        mBankSwitches->SetSelectedButtonIndex(1);
        connect(mBankSwitches, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
                &cEditorGUIDialog::SelectedBankSwitchChanged);
        SelectedBankSwitchChanged(1);
        return;
    }
    // On the smaller console the panel moves 64 pixels to the right and gets a fixed width, while
    // its top and height stay. The bank switches are hidden, and index 0 shows the first bank in
    // the second holder.
    const QRect outer = ui.mRightLCDOuterPanel->geometry();
    ui.mRightLCDOuterPanel->setGeometry(outer.x() + kSmallConsoleLCDShift, outer.y(), kSmallConsoleLCDWidth,
                                        outer.height());
    ui.mRightLCDBlackPanel->move(6, 6);
    ui.mBankSwitchesPanel->hide();
    SelectedBankSwitchChanged(0);
}

void cEditorGUIDialog::SelectedBankSwitchChanged(UBYTE index)
{
    // Covers an empty list (no discovery, or a single bank) as well as a switch that has no bank
    // behind it.
    if (index >= mSwitchableBanks.size())
        return;
    // Works on a copy, so the indices of mSwitchableBanks keep matching the switches. The others
    // are hidden before the chosen bank is shown, so two banks never lie visible in the one
    // holder.
    QList<cChannelBankWidget*> others = mSwitchableBanks;
    others.removeAt(index);
    for (cChannelBankWidget* bank : others)
        bank->hide();
    mSwitchableBanks[index]->show();
}

void cEditorGUIDialog::AllEnquiriesComplete()
{
    // The argument means unlink, so false makes the links.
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
    // Broken off while the buttons are set up, since a state change here would reach
    // TFTSwitchStateChanged and pop up the new window. It also keeps a second run from connecting
    // the slot twice, which would handle every press twice.
    disconnect(ui.mTFTButtonSimForm, &cTFTButtonSimForm::StateChanged, this, &cEditorGUIDialog::TFTSwitchStateChanged);
    {
        cRegistryLocker lock;
        mTouchScreenWindow = new cTouchScreenSimFormWindow(nullptr);
    }
    connect(mTouchScreenWindow, &cTouchScreenSimFormWindow::HideSignal, this, &cEditorGUIDialog::TouchScreenWindowClosed);
    // The window is the receiver, so Qt drops this connection when the window is deleted, and
    // making a new window does not pile up connections on the button, which stays.
    connect(ui.mMiniHomeScreen->GetWarningNotificationButton(), &cSwitchWidget::Released, mTouchScreenWindow,
            &QWidget::show);
    ui.mTFTButtonSimForm->FollowTFTSwitchState();
    ui.mTFTButtonSimForm->SwitchAllButtonsOff();
    connect(ui.mTFTButtonSimForm, &cTFTButtonSimForm::StateChanged, this, &cEditorGUIDialog::TFTSwitchStateChanged);
    mTouchScreenWindow->FollowTFTSwitchState();
}

void cEditorGUIDialog::DestroyTouchScreenWindow()
{
    if (!mTouchScreenWindow)
        return;
    // Deleted without a close: the position stored is the one of the user's last close.
    cTouchScreenSimFormWindow* window = mTouchScreenWindow;
    // Cleared before the delete, so a slot or the warning button's host finder that runs meanwhile
    // finds no window instead of one half destroyed.
    mTouchScreenWindow = nullptr;
    cRegistryLocker lock;
    delete window;
}

void cEditorGUIDialog::SurfaceSelButtonPressed()
{
    emit SurfaceSelButtonPressedSignal();
}

void cEditorGUIDialog::TFTSwitchStateChanged(eTFTSwitchStates state)
{
    Ui::cEditorGUIDialog& ui = *mUi;
    cUserInterfaceDialog* dialog = nullptr;
    // The application's dialog is preferred and the window's own is the fallback. Without a window
    // or a dialog the change is ignored.
    if (cKivApplication* application = cKivApplication::ExistingInstance())
        dialog = application->GetUserInterfaceDialog();
    if (!dialog && mTouchScreenWindow)
        dialog = mTouchScreenWindow->GetUserInterfaceDialog();
    if (!mTouchScreenWindow || !dialog)
        return;
    // Disconnected while the dialog handles the state, so a button change the dialog makes in
    // answer does not come back into this method.
    disconnect(ui.mTFTButtonSimForm, &cTFTButtonSimForm::StateChanged, this, &cEditorGUIDialog::TFTSwitchStateChanged);
    dialog->TFTSwitchStateChanged(state);
    connect(ui.mTFTButtonSimForm, &cTFTButtonSimForm::StateChanged, this, &cEditorGUIDialog::TFTSwitchStateChanged);
    // showNormal also brings back a minimised window; raise and activateWindow then put it in
    // front and ask for the focus.
    mTouchScreenWindow->showNormal();
    mTouchScreenWindow->raise();
    mTouchScreenWindow->activateWindow();
}

void cEditorGUIDialog::ConnectionStateChanged(cRemoteConnectionManager::eState state)
{
    // Only the change to idle matters here; the driver and the talk key keep their states through
    // all others.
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
    // A window without a parent would stay open after this one, so it is closed here. A real
    // close, unlike the delete in DestroyTouchScreenWindow, also stores its position.
    if (mTouchScreenWindow)
        mTouchScreenWindow->close();
    QWidget::closeEvent(event);
}

void cEditorGUIDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    QLinearGradient gradient(0, 0, 0, 1);
    // In this mode 0 to 1 spans whatever rectangle is filled, so one gradient object fits both
    // areas.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(45, 45, 45));
    gradient.setColorAt(1, QColor(65, 65, 65));
    painter.fillRect(QRect(0, 0, width(), kPanelLineY), gradient);
    painter.fillRect(QRect(0, kPanelLineY, width(), 1), QColor(100, 100, 100));
    // Setting a colour at a position that already has one replaces it, so no stops of the upper
    // area remain.
    gradient.setColorAt(0, QColor(45, 45, 45));
    gradient.setColorAt(1, QColor(22, 22, 22));
    // Starts one row below the line. With a line at 100 and a height of 300, the upper area fills
    // rows 0 to 99, the line row 100, and this one the 199 rows from 101 to 299.
    painter.fillRect(QRect(0, kPanelLineY + 1, width(), height() - kPanelLineY - 1), gradient);
}
