// The touch screen's top-level widget (800 x 600): it keeps one menu handler per TFT menu switch,
// shows one page (form holder) at a time on its main widget, and carries the screen's furniture:
// the eight-layer layout for popups and overlays, the south toolbar, the help popup and the
// context-menu button. It runs the start-up of the touch screen (boot-failure page, or the login
// page and then the main pages), chooses the page from the TFT switch state, the screen states,
// the surface's select switches and the selected channel, picks the UI language at start-up on a
// console, warns once after a crash, and carries out restart and power-off.
//
// Host mode 1: inside the editor's touch-screen window (no languages, console-only functions
// hidden); 0: a console.
//
// Start-up: InitialEnquiryComplete() then UserProfileInquiryComplete(). A boot-failure code gives
// the boot-failure page and nothing else (a later UserProfileInquiryComplete builds nothing). With
// nobody logged in the processing page is made and shown, then the login page over it; the first
// InitialLogin() of the user-profile manager ends the login and starts the main pages (later ones
// are ignored).
//
// Life: handlers and holders that were never shown die with the dialog; the TFT switch manager and
// the select-switch drivers are made and deleted under the registry lock. After TearDown (restart
// and power-off) no late call (a queued select-switch press, a channel change, a TFT change)
// reaches a deleted handler. GUI thread only.
#pragma once

#include "model/surface/surfacecontrolnames.h"
#include "net/core/vxtypes.h"
#include "ui/constants/popupbuttons.h"
#include "ui/constants/screenstates.h"
#include "ui/framework/formhostinterface.h"
#include "ui/framework/touchscreenhost.h"
#include "ui/toolbars/southtoolbarhostinterface.h"
#include "ui/widgets/layeredwidgetlayout.h"

#include <QList>
#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

class QTranslator;
class cBootFailureMenuHandler;
class cChannel;
class cFormHolder;
class cFXMenuHandler;
class cFXRack;
class cGangingMenuHandler;
class cHelpPopup;
class cImageWidget;
class cLoginMenuHandler;
class cMenuHandlerBase;
class cMeteringMenuHandler;
class cOutputsMenuHandler;
class cPopupMessage;
class cProcessingMenuHandler;
class cScenesMenuHandler;
class cSetupMenuHandler;
class cSouthToolbar;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTFTSwitchRotaryManager;
class cUIUserProfileManager;
enum eCopyPasteResetTask : int;

// What the dialog needs of the program around it; empty members fall back to the defaults given.
struct sUserInterfaceDialogServices
{
    // The unit's boot-failure code (0: booted normally). Default: the discovery object's.
    std::function<int()> mBootFailureCode;
    // Locks (true) or unlocks the surface hardware. Default: nothing.
    std::function<void(bool)> mSetSurfaceLocked;
    // The program's orderly stop before a restart or power-off (logs, ticks, connections).
    // Default: nothing.
    std::function<void()> mShutDownSystem;
    // Milliseconds since the program started, for the start-up time line. Default: no line.
    std::function<qint64()> mMillisecondsSinceBoot;
    // Default: the UI manager holder's.
    cUIUserProfileManager* mUsers = nullptr;
    // Default: the UI manager holder's.
    cFXRack* mFXRack = nullptr;
};

class cUserInterfaceDialog : public QWidget,
                             public cFormHostInterface,
                             public cSouthToolbarHostInterface,
                             public cTouchScreenHostInterface
{
    Q_OBJECT

public:
    static constexpr auto& kSelectSwitchNameFormat = sSurfaceControlNames::kSelectSwitchFormat;
    static constexpr char kSupportAddress[] = "https://support.example.invalid/tickets";

    cUserInterfaceDialog(int hostMode, QWidget* parent, const sUserInterfaceDialogServices& services = {});
    ~cUserInterfaceDialog() override;

    // Starts reading the pictures the dialog draws at once (its background) on a worker, for a
    // program that builds other things before the dialog (sharedpixmaps::ReadAhead).
    static void ReadPicturesAhead();

    // --- cSouthToolbarHostInterface and cTouchScreenHostInterface.
    int GetHostMode() const override { return mHostMode; }
    const sUserInterfaceDialogServices& GetServices() const { return mServices; }
    bool IsHomeScreenVisible() const override;
    void TFTSwitchPressedFromUI(eTFTSwitchStates key) override;
    // See the table in the source.
    void SetScreenState(eScreenState state) override;

    // --- cFormHostInterface.
    void AddWidgetToLayer(const sLayeredWidgetDetail& detail) override;
    void RemoveWidgetFromLayer(QWidget* widget) override;
    void RefreshHelp() override { UpdateHelpPath(); }
    void DisconnectCurrentWidget() override;
    void SetContextMenuIndicator(bool available) override;
    void SetContextMenuButtonEnabled(bool enabled) override;
    void SetContextMenuButtonLabel(const QString& label) override;

    QLocale GetCurrentLocale() const { return mLocale; }
    QList<QLocale> GetAvailableLocales() const { return mAvailableLocales; }
    QList<QLocale::Language> GetAvailableLanguages() const { return mAvailableLanguages; }

    void ShowFormHolder(cFormHolder* holder);
    void ReportNotification() { emit NotificationReported(); }
    void SetBusy(bool busy) override;
    bool IsBusy() const { return mBusy; }
    void HandleInputConfigurationChange();
    void HandleMixerConfigurationChange(bool flag);

    // Restart and power-off run queued, after the current event.
    void ShutDown();
    // Locks (true) or unlocks the surface hardware (the services' mSetSurfaceLocked).
    void SetSurfaceLocked(bool locked);
    void Restart();
    void RestartSBC() override;
    void RestartSystem() override { Restart(); }
    sInterfaceLanguages GetInterfaceLanguages() const override
    {
        return { mAvailableLocales, mAvailableLanguages, mLocale };
    }
    void ChangeLanguage(const QLocale& locale) override { SetLanguage(locale); }
    void SetLanguage(const QLocale& locale);
    static void WriteLanguageFile(const QLocale& locale);
    static QLocale ReadLanguageFile();
    static QLocale ReadHelpLanguageFile();
    static bool LanguagesAvailable();

    // --- State, for the pages and for tests.
    eTFTSwitchStates GetCurrentTFTState() const { return mCurrentTFTState; }
    cFormHolder* GetCurrentFormHolder() const;
    cImageWidget* GetMainWidget() const;
    cLayeredWidgetLayout* GetLayeredLayout() const;
    cSouthToolbar* GetSouthToolbar() const;
    cHelpPopup* GetHelpPopup() const;
    // The help path of the page shown: each help-linked object of the chain from the page down
    // gives its first link (also when empty) and its second when it has one.
    QStringList GetHelpPath() const;
    cSwitchWidget* GetContextMenuButton() const;
    const QList<cMenuHandlerBase*>& GetMenuHandlers() const { return mMenuHandlers; }
    cMenuHandlerBase* GetMenuHandler(eTFTSwitchStates state) const;
    cProcessingMenuHandler* GetProcessingMenuHandler() const { return mProcessingMenuHandler; }
    cFXMenuHandler* GetFXMenuHandler() const { return mFXMenuHandler; }
    cSetupMenuHandler* GetSetupMenuHandler() const { return mSetupMenuHandler; }
    cBootFailureMenuHandler* GetBootFailureMenuHandler() const { return mBootFailureMenuHandler; }
    cTFTSwitchRotaryManager* GetTFTSwitchRotaryManager() const { return mTFTSwitchRotaryManager; }
    cSwitchWidgetDriver* GetSelectSwitchDriver(int index) const;
    cChannel* GetCurrentChannel() const { return mCurrentChannel; }
    cPopupMessage* GetRecoveryPopup() const;
    bool IsTornDown() const { return mTornDown; }
    // The user-profile manager the dialog and its login page use.
    cUIUserProfileManager* Users() const;
    // Hides the current page holder (closing an open popup menu) and shows it again: the editor's
    // touch-screen window does so as it is hidden and shown.
    void HideCurrentFormHolder();
    void ShowCurrentFormHolder();
    // The UI translation installed at start-up, or null.
    QTranslator* GetTranslator() const { return mTranslator; }

signals:
    void AddToLayer(sLayeredWidgetDetail detail);
    void RemoveFromLayer(QWidget* widget);
    void NotificationReported();

public slots:
    virtual void DialogHook() {}
    void InitialEnquiryComplete();
    void UserProfileInquiryComplete();
    void TFTSwitchStateChanged(eTFTSwitchStates state);
    void ChangeChannel(cChannel* channel);
    void SurfaceSelSwitchPressed(UBYTE state);
    void HelpButtonPressed() override;
    void HelpViewerStateChanged();
    void InitialLoginComplete();
    void RecallingShow();
    void PopupResult(cPopupMessage* popup, eMessageResult result);
    void ReleaseMemory();
    void AddingToLayer(sLayeredWidgetDetail detail);
    void RemovingFromLayer(QWidget* widget);
    void PrivateShutDown();
    void PrivateRestart();
    void PrivateRestartSBC();
    void CopyPasteResetPendingChanged(eCopyPasteResetTask task);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateLayout();
    void CreateToolbarAndHelp(int bootFailureCode);
    void CreateMenuHandlers();
    void ShowBootFailurePage(int bootFailureCode);
    void StartLogin();
    void StartMainPages();
    void LinkSelectSwitchDrivers();
    void UpdateHelpPath();
    void LoadLanguages();
    void ShowRecoveryWarning();
    void TearDown();
    void DeleteHandlers();
    void ForgetTFTSwitchRotaryManager();
    int ReadBootFailureCode() const;

    int mHostMode = kHostModeConsole;
    sUserInterfaceDialogServices mServices;
    QLocale mLocale;
    QList<QLocale::Language> mAvailableLanguages;
    QList<QLocale> mAvailableLocales;
    eTFTSwitchStates mCurrentTFTState = TFT_PROCESSING;
    cChannel* mCurrentChannel = nullptr;
    QPointer<cImageWidget> mMainWidget;
    QPointer<cFormHolder> mCurrentFormHolder;
    QList<cMenuHandlerBase*> mMenuHandlers;
    cFXMenuHandler* mFXMenuHandler = nullptr;
    cProcessingMenuHandler* mProcessingMenuHandler = nullptr;
    cSetupMenuHandler* mSetupMenuHandler = nullptr;
    cOutputsMenuHandler* mOutputsMenuHandler = nullptr;
    cMeteringMenuHandler* mMeteringMenuHandler = nullptr;
    cScenesMenuHandler* mScenesMenuHandler = nullptr;
    cGangingMenuHandler* mGangingMenuHandler = nullptr;
    cBootFailureMenuHandler* mBootFailureMenuHandler = nullptr;
    cTFTSwitchRotaryManager* mTFTSwitchRotaryManager = nullptr;
    QPointer<cLayeredWidgetLayout> mLayout;
    QPointer<cSouthToolbar> mSouthToolbar;
    QPointer<cHelpPopup> mHelpPopup;
    QPointer<cSwitchWidget> mContextMenuButton;
    QPixmap mBackground;
    // Preamp (Gain), HPF, Gate, PEQ, Comp, Routing.
    cSwitchWidgetDriver* mSelectSwitchDrivers[6] = {};
    bool mCopyPasteResetPending = false;
    bool mTFTChangePending = false;
    bool mBusy = false;
    eTFTSwitchStates mPendingTFTState = TFT_PROCESSING;
    sLayeredWidgetDetail* mRecoveryPopupDetail = nullptr;
    QTranslator* mTranslator = nullptr;
    bool mMenuHandlersCreated = false;
    bool mLoginPending = false;
    bool mTornDown = false;
};
