// The page of the selected channel's input stage, shown in the "Preamp" tab of an input channel and
// the "Ext In" tab of a mix: where the signal comes from (a category list and a socket or number,
// taking effect on Apply), the preamp of the feeding socket (gain, pad, 48V, SEL, scene safe), the
// trim with its polarity and meter, the high-pass filter (inputs only) and whether the surface's
// preamp rotary works on the gain or the trim. Its OPTIONS menu holds the global preamp options.
//
// The level, pad, 48V, polarity and high-pass controls are linked once to "Channel Selector",
// which always relays the selected channel; a channel change relinks only the source selection,
// the scene-safe switch, the preamp-option switches and the trim meter.
//
// With trim on surface, a press on 48V, pad, gain or preamp SEL first asks for confirmation; a
// confirmed 48V or pad press toggles the switch once, a confirmed gain press lets one
// press-drag-release through, a confirmed SEL lets one press through.
//
// GUI thread. NameChanged may arrive on any thread: it is passed on to the GUI thread.
#pragma once

#include "console/routing/namechangelistener.h"
#include "net/records/channelstripkey.h"
#include "net/records/userprofile.h"
#include "ui/framework/formbase.h"

#include <QList>
#include <QPointer>

class cAudioSendPoint;
class cChannel;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSocket;
class cSouthToolbarContextMenu;
class cSwitchControlDriverWrapper;
class cSwitchWidgetDriver;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cVXCCExponentSwitcher;
class cGlobalPreAmpOptions;
class Ui_cPreampForm;

class cPreampForm : public cFormBase, public cNameChangeListener
{
    Q_OBJECT

public:
    // The page's idea of the channel's current source: the category (the list row; 255 none) and
    // the data value of the socket/number field (-1 for a socket that is not in its list).
    struct sSourceSettings
    {
        UBYTE mCategory = kNoCategory;
        SWORD mIndex = 0;
        bool IsNone() const { return mCategory == kNoCategory; }
    };
    static constexpr UBYTE kNoCategory = 255;

    explicit cPreampForm(QWidget* parent = nullptr);
    ~cPreampForm() override;

    void DeactivateForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    void NameChanged(sChannelStripKey key, QString name) override;

    sSourceSettings CalculateCurrentSourceSettings() const;
    sChannelStripKey GetNameKey() const;
    bool HasSelectionChanged() const;

    const Ui_cPreampForm* GetLayout() const { return mUi; }
    cChannel* GetChannel() const { return mChannel; }
    cSocket* GetLeftSocket() const { return mLeftSocket; }
    cSocket* GetRightSocket() const { return mRightSocket; }
    UWORD GetSelectedData() const { return mSelectedData; }
    cListSelectionWidget* GetVisibleSourceList() const;
    cUserControlDataRepresenter* GetSocketDriver() const { return mSocketDriver; }
    cUserControlDriverWrapper* GetGainDriver() const { return mGainDriver; }
    cSwitchControlDriverWrapper* GetSceneSafeDriver() const { return mSceneSafeDriver; }
    cSwitchWidgetDriver* GetPreampOptionDriver() const { return mPreampOptionDriver; }
    cPermissionBlockingWidget* GetPreampBlocker() const { return mPreampBlocker; }
    cPermissionBlockingWidget* GetHPFBlocker() const { return mHPFBlocker; }
    cPopupMessage* GetConfirmPopup() const { return mConfirmPopup; }
    cPopupMessage* GetPreampSelPopup() const { return mPreampSelPopup; }
    cSouthToolbarContextMenu* GetOptionsMenu() const { return mOptionsMenu; }
    cGlobalPreAmpOptions* GetGlobalOptions() const { return mGlobalOptions; }
    bool IsTrimOnSurfaceGuardOn() const { return mTrimOnSurfaceGuard; }
    // The labelled container of a captioned control (the control itself when it has none).
    QWidget* ContainerOf(QWidget* control) const;

public slots:
    void ChangeChannel(cChannel* channel);
    void ReceivePointUpdated(cChannel* channel);
    void SocketSelectChanged(int index);
    void SocketViewChanged(const QString& text);
    void ApplyPressed();
    void CancelPressed();
    void PreampOptionChanged(UBYTE option);
    void BlockedPopupDestroyed();
    void PermissionChanged(bool allowed, eUserPermissions permission);
    void HPFGraphBandSelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void ShowBusName(sChannelStripKey key, const QString& name);

private:
    void CreateControls();
    void CreateSourceLists();
    void CreateOptionsMenu();
    void LinkToChannelSelector();
    void UpdateOptionsMenu();
    void RefreshSource();
    // Shows the category's caption, field and list with the data value `selection` selected, and
    // takes that as the chosen number.
    void ShowCategory(UBYTE category, UWORD selection);
    // The socket's description or the bus's name for the chosen number.
    void ShowSelectedSocket();
    void RefreshFromModel();
    void RefreshApplyState();
    void SetPreampControlsShown(bool shown);
    void SetHPFControlsShown(bool shown);
    void SetPreampOptionShown(bool shown);
    void UpdatePreampPermission();
    void DisconnectBlockedGain();
    void LinkSceneSafe(UBYTE unlink);
    void LinkPreampOption(UBYTE unlink);
    void SetPanelStyle(QWidget* panel, bool shown);
    bool Confirm48VOrPad(QWidget* control, const QString& what);
    bool ConfirmGainChange();
    bool ConfirmPreampSel();
    void ShowTrimOnSurfaceWarning(const QString& what, const QString& question);
    UBYTE VisibleCategory() const;
    cSocket* FeedingSocket(const cChannel* channel) const;
    cAudioSendPoint* SendPoint(int type, int number) const;
    cAudioSendPoint* SocketSendPoint(int position) const;

    Ui_cPreampForm* mUi = nullptr;
    cChannel* mChannel = nullptr;
    cAudioSendPoint* mInputSource = nullptr;
    QList<cSocket*> mSocketList;
    cSocket* mLeftSocket = nullptr;
    cSocket* mRightSocket = nullptr;
    cAudioSendPoint* mSigGenSendPoint = nullptr;
    sChannelStripKey mNameKey;
    UWORD mSelectedData = 0;
    bool mUpdating = false;
    // RefreshSource is choosing the row of the channel's source itself.
    bool mChoosingSourceRow = false;
    // ShowCategory is showing its selection: the representer's announcement is the one before.
    bool mShowingSelection = false;

    cListboxControlDriverWrapper* mMonoSourceDriver = nullptr;
    cListboxControlDriverWrapper* mStereoSourceDriver = nullptr;
    cUserControlDataRepresenter* mSocketDriver = nullptr;
    cUserControlDriverWrapper* mGainDriver = nullptr;
    cUserControlDriverWrapper* mTrimDriver = nullptr;
    cUserControlDriverWrapper* mHPFFrequencyDriver = nullptr;
    cSwitchControlDriverWrapper* mPadDriver = nullptr;
    cSwitchControlDriverWrapper* m48VDriver = nullptr;
    cSwitchControlDriverWrapper* mPreampSelDriver = nullptr;
    cSwitchControlDriverWrapper* mSceneSafeDriver = nullptr;
    cSwitchControlDriverWrapper* mPolarityDriver = nullptr;
    cSwitchControlDriverWrapper* mTrimSelDriver = nullptr;
    cSwitchControlDriverWrapper* mHPFInDriver = nullptr;
    cSwitchControlDriverWrapper* mHPFSelDriver = nullptr;
    cSwitchControlDriverWrapper* mPreampOnSurfaceDriver = nullptr;
    cSwitchControlDriverWrapper* mTrimOnSurfaceDriver = nullptr;
    cListboxControlDriverWrapper* mHPFTypeDriver = nullptr;
    cVXCCExponentSwitcher* mPadExponentSwitcher = nullptr;
    cPermissionBlockingWidget* mSourceBlocker = nullptr;
    cPermissionBlockingWidget* mHPFBlocker = nullptr;
    cPermissionBlockingWidget* mPreampBlocker = nullptr;
    cSwitchWidgetDriver* mPreampOptionDriver = nullptr;
    cSouthToolbarContextMenu* mOptionsMenu = nullptr;
    cGlobalPreAmpOptions* mGlobalOptions = nullptr;

    bool mPassNextEvent = false;
    QWidget* mPendingControl = nullptr;
    QPointer<cPopupMessage> mConfirmPopup;
    cPopupMessage* mPreampSelPopup = nullptr;
    bool mPreampSelAllowed = false;
    bool mGainConfirmed = false;
    bool mTrimOnSurfaceGuard = false;
};
