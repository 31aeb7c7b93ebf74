// The one object through which every page, popup, surface window and widget reaches the shared
// user-interface services: the UI managers, the channel model with the selected channel, the
// audio send and receive points, the show, preferences and play-list services, and the
// registrations of the touch-screen shell's objects. It also announces user-interface-wide events: the selected
// channel and mix channel, talkback, configuration changes (after its members are brought up to
// date) and the touch-screen dialog's creation.
//
// Life: made on first use (Instance, first on the GUI thread once the Qt application exists) with
// its first members; the application calls InitialEnquiryComplete once the start-up enquiries are
// complete, which makes the UI managers and the model-facing services; DestroyInstance deletes
// them in a fixed order. Getters do no locking and return null for members whose phase has not
// run. The library manager is made with the UI managers; the external controller manager (made by
// the program's maker, SetExternalControllerManagerMaker), the image and style caches with the
// first phase; the effect rack and the custom metering managers with the second.
//
// It swallows the F10 key release for the whole application (the console's keyboard sends F10 as
// a key of its own); the F10 press and every other key pass.
//
// Where the holder meets the application (the surface's hardware discovery, the end of the
// user-profile enquiry) it calls the hooks the application installs (SetApplicationHooks).
#pragma once

#include "console/channels/channel.h"

#include <QMetaType>
#include <QObject>
#include <atomic>
#include <array>
#include <functional>
#include <memory>

class QWidget;

class QEvent;
class cAMMImages;
class cAudioSendRecievePointManager;
class cChannelManager;
class cCompSkinImages;
class cFXImages;
class cFXRack;
class cLibraryManager;
class cHomeScreen;
class cKivSurfaceHardwareDiscoveryBase;
class cKivUIChannelMapperListener;
class cKivUIChannelSelectListener;
class cKivUIChannelTypeNames;
class cCustomMeteringManager;
class cDeviceStatusWidget;
class cPatchIntermediate;
class cPreferencesManager;
class cRoutingManager;
class cUIFirmwareVersions;
class cScenePlaylistManager;
class cShowManager;
class cSocketManager;
class cSouthToolbar;
class cSwitchStyleManager;
class cSwitchWidget;
class cTFTSwitchRotaryManager;
class cUIBankSwitcherManager;
class cUICopyPasteResetManager;
class cUICustomRotaryManager;
class cUINameColourManager;
class cUIOptionCardManager;
class cUISoftControlManager;
class cUIUnitNameManager;
class cUIUserProfileManager;

// How the application runs: 0 on its own, 1 with the automatic connection of the editor (the show
// manager is then not linked to the editor connection manager).
enum eApplicationMode : int
{
    APPLICATION_MODE_LOCAL = 0,
    APPLICATION_MODE_AUTOMATIC_CONNECTION = 1,
};

Q_DECLARE_METATYPE(eApplicationMode)

// The states of the touch-screen menu switches; the touch-screen shell defines the values.
enum eTFTSwitchStates : int;

class cKivUIManagerHolder : public QObject
{
    Q_OBJECT
public:
    struct sApplicationHooks
    {
        // The console model's surface hardware discovery (banks, user keys).
        std::function<const cKivSurfaceHardwareDiscoveryBase*()> mSurfaceHardwareDiscovery;
        // Called on the pump once the user-profile enquiry is complete.
        std::function<void()> mUserProfileEnquiryComplete;
    };
    static void SetApplicationHooks(const sApplicationHooks& hooks);
    // Makes the program's external controller manager (cExternalControllerManagerBase, a layer
    // above) and installs it; each holder makes one in its first phase and deletes it with itself.
    // Without a maker the holder has none.
    static void SetExternalControllerManagerMaker(std::function<QWidget*()> maker);
    // The hooks' surface hardware discovery (none without the hook).
    static const cKivSurfaceHardwareDiscoveryBase* GetSurfaceHardwareDiscovery();

    static cKivUIManagerHolder* Instance();
    static cKivUIManagerHolder* ExistingInstance();
    static void DestroyInstance();
    // The meta types of the holder's and its managers' signals, for queued connections.
    static void RegisterMetaTypes();

    // Phase 1 members.
    cRoutingManager* GetRoutingManager() const { return mRoutingManager; }
    // "UI Firmware Versions": the version texts the pages show.
    cUIFirmwareVersions* GetUIFirmwareVersions() const { return mUIFirmwareVersions; }
    // The switch pictures of every style and size (GUI thread only).
    cSwitchStyleManager* GetSwitchStyleManager() const { return mSwitchStyleManager; }
    // The compressor skins' artwork, read on first request (GUI thread only).
    cCompSkinImages* GetCompSkinImages() const { return mCompSkinImages; }
    // The effect panels' pictures (GUI thread only).
    cFXImages* GetFXImages() const { return mFXImages; }
    // The automatic mic mixer pages' artwork, read on first request (GUI thread only).
    cAMMImages* GetAMMImages() const { return mAMMImages; }

    // Phase 2 members.
    cUINameColourManager* GetUINameColourManager() const { return mUINameColourManager; }
    cUIBankSwitcherManager* GetUIBankSwitcherManager() const { return mUIBankSwitcherManager; }
    cUICustomRotaryManager* GetUICustomRotaryManager() const { return mUICustomRotaryManager; }
    cUISoftControlManager* GetUISoftControlManager() const { return mUISoftControlManager; }
    cUICopyPasteResetManager* GetUICopyPasteResetManager() const { return mUICopyPasteResetManager; }
    cUIUserProfileManager* GetUIUserProfileManager() const { return mUIUserProfileManager; }
    cUIOptionCardManager* GetUIOptionCardManager() const { return mUIOptionCardManager; }
    cUIUnitNameManager* GetUIUnitNameManager() const { return mUIUnitNameManager; }
    cAudioSendRecievePointManager* GetAudioSendRecievePointManager() const { return mAudioSendRecievePointManager; }
    cChannelManager* GetChannelManager() const { return mChannelManager; }
    // The eight FX units, linked under the local unit's name prefix.
    cFXRack* GetFXRack() const { return mFXRack; }
    cShowManager* GetShowManager() const { return mShowManager; }
    cLibraryManager* GetLibraryManager() const { return mLibraryManager; }
    cPreferencesManager* GetPreferencesManager() const { return mPreferencesManager; }
    cScenePlaylistManager* GetScenePlaylistManager() const { return mScenePlaylistManager; }
    cPatchIntermediate* GetPatchIntermediate() const { return mPatchIntermediate; }
    // Custom metering layout 0 to 3 (null before the second phase or beyond 3).
    cCustomMeteringManager* GetCustomMeteringManager(int n) const
    {
        return n >= 0 && n < int(mCustomMeteringManagers.size()) ? mCustomMeteringManagers[std::size_t(n)] : nullptr;
    }
    cKivUIChannelSelectListener* GetChannelSelectListener() const { return mChannelSelectListener; }
    cKivUIChannelMapperListener* GetChannelMapperListener() const { return mChannelMapperListener; }
    cSocketManager* GetSocketManager() const { return mSocketManager; }

    // Selection (not owned). The first channel of a stereo pair stands for the pair.
    cChannel* GetSelectedChannel() const { return mSelectedChannel.load(); }
    cChannel* GetSelectedMixChannel() const { return mSelectedMixChannel.load(); }
    // Any thread; ChannelChanged / MixChannelChanged on the caller's thread when it changed.
    void SetSelectedChannel(cChannel* channel);
    void SetSelectedMixChannel(cChannel* channel);
    void SetTalkbackState(bool on);

    // Registrations of the touch-screen shell's objects (not owned, never cleared here).
    cSouthToolbar* GetSouthToolbar() const { return mSouthToolbar; }
    void SetSouthToolbar(cSouthToolbar* toolbar) { mSouthToolbar = toolbar; }
    cSwitchWidget* GetSouthToolbarHelpButton() const { return mSouthToolbarHelpButton; }
    void SetSouthToolbarHelpButton(cSwitchWidget* button) { mSouthToolbarHelpButton = button; }
    cSwitchWidget* GetPopupMenuButton() const { return mPopupMenuButton; }
    void SetPopupMenuButton(cSwitchWidget* button) { mPopupMenuButton = button; }
    cTFTSwitchRotaryManager* GetTFTSwitchRotaryManager() const { return mTFTSwitchRotaryManager; }
    void SetTFTSwitchRotaryManager(cTFTSwitchRotaryManager* manager) { mTFTSwitchRotaryManager = manager; }
    cHomeScreen* GetHomeScreen() const { return mHomeScreen; }
    void SetHomeScreen(cHomeScreen* screen) { mHomeScreen = screen; }
    // The home screen's surface status list, where pages post the console's device notes.
    cDeviceStatusWidget* GetSurfaceStatusList() const { return mSurfaceStatusList; }
    void SetSurfaceStatusList(cDeviceStatusWidget* list) { mSurfaceStatusList = list; }

    // On the pump, after the surface model has handled the change.
    void HandleInputConfigurationChange();
    void HandleMixerConfigurationChange(bool flag);
    // Called by the touch-screen dialog when a show recall starts; nothing to release here.
    void ReleaseMemory() {}

    bool IsPhaseTwoDone() const { return mPhaseTwoDone; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void ChannelChanged(cChannel* channel);
    void MixChannelChanged(cChannel* channel);
    // A relay: the TFT switch/rotary manager connects it to its TFTSwitchChangedFromUI, so that
    // emitting (state, true) or (state, false) presses or releases that TFT menu switch. Nothing
    // here emits it.
    void TFTSwitchChanged(eTFTSwitchStates state, bool pressed);
    void ChannelManagerAboutToChange();
    void MixerConfigurationChanged(bool flag);
    void InputConfigurationChanged();
    void TalkbackStateChanged(bool on);
    // Emitted by the touch-screen dialog once it has made its TFT switch/rotary manager (its south
    // toolbar is registered by then); each new dialog emits it again.
    void UserInterfaceDialogCreated();
    // A relay of the device status rows' ReportStatusNotificationWaiting (a row whose status rose):
    // the registered south toolbar marks its notifications.
    void StatusNotificationWaiting();
    // A relay of the show manager's RecallingShow, passed on at once (the touch-screen dialog frees
    // its pages' memory).
    void RecallingShow();

public slots:
    // Phase 2: the UI managers and the model-facing services (once per run, GUI thread).
    void InitialEnquiryComplete(eApplicationMode mode);
    void InitialEnquiryComplete() { InitialEnquiryComplete(APPLICATION_MODE_LOCAL); }
    // The play list follows the show just recalled.
    void ShowRecalled();

private:
    cKivUIManagerHolder();
    ~cKivUIManagerHolder() override;

    void RunPhaseOne();
    static void UserProfileEnquiryComplete();

    // Phase 1.
    QWidget* mExternalControllerManager = nullptr;
    cRoutingManager* mRoutingManager = nullptr;
    cUIFirmwareVersions* mUIFirmwareVersions = nullptr;
    cSwitchStyleManager* mSwitchStyleManager = nullptr;
    cCompSkinImages* mCompSkinImages = nullptr;
    cFXImages* mFXImages = nullptr;
    cAMMImages* mAMMImages = nullptr;

    // Phase 2.
    cUINameColourManager* mUINameColourManager = nullptr;
    cUIBankSwitcherManager* mUIBankSwitcherManager = nullptr;
    cUICustomRotaryManager* mUICustomRotaryManager = nullptr;
    cUISoftControlManager* mUISoftControlManager = nullptr;
    cUICopyPasteResetManager* mUICopyPasteResetManager = nullptr;
    cUIUserProfileManager* mUIUserProfileManager = nullptr;
    cUIOptionCardManager* mUIOptionCardManager = nullptr;
    cUIUnitNameManager* mUIUnitNameManager = nullptr;
    std::unique_ptr<cKivUIChannelTypeNames> mChannelTypeNames;
    cAudioSendRecievePointManager* mAudioSendRecievePointManager = nullptr;
    cChannelManager* mChannelManager = nullptr;
    cFXRack* mFXRack = nullptr;
    cShowManager* mShowManager = nullptr;
    cLibraryManager* mLibraryManager = nullptr;
    cPreferencesManager* mPreferencesManager = nullptr;
    cScenePlaylistManager* mScenePlaylistManager = nullptr;
    cPatchIntermediate* mPatchIntermediate = nullptr;
    std::array<cCustomMeteringManager*, 4> mCustomMeteringManagers {};
    cKivUIChannelSelectListener* mChannelSelectListener = nullptr;
    cKivUIChannelMapperListener* mChannelMapperListener = nullptr;
    cSocketManager* mSocketManager = nullptr;
    bool mPhaseTwoDone = false;

    std::atomic<cChannel*> mSelectedChannel { nullptr };
    std::atomic<cChannel*> mSelectedMixChannel { nullptr };

    cSouthToolbar* mSouthToolbar = nullptr;
    cSwitchWidget* mSouthToolbarHelpButton = nullptr;
    cSwitchWidget* mPopupMenuButton = nullptr;
    cTFTSwitchRotaryManager* mTFTSwitchRotaryManager = nullptr;
    cHomeScreen* mHomeScreen = nullptr;
    cDeviceStatusWidget* mSurfaceStatusList = nullptr;
};
