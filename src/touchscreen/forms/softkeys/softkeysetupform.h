// The "SoftKeys" page of the Setup page's "Control" group: the user picks one of the console's user
// keys ("Soft 1" to "Soft 10" or "Soft 14", by console model) in the list on the right and gives it
// a function and that function's options. The page shows only the option panels the function
// needs, builds a new setting from them whenever they change and compares it with the key's stored
// setting: "Apply" (enabled while the setting differs and every channel it names exists) stores it
// as the key's switch and LED setting through the UI soft-control manager, "Cancel" shows the
// stored setting again. Picking another key while edits are unapplied asks what to do with them.
// A setting of the selected key changed elsewhere (the surface, the unit) replaces the edits.
//
// The page keeps no copy of the stored settings: it reads them from the soft-control manager when
// it needs them. The manager's change signal reaches it queued, so the page reacts after the
// manager has finished, never inside its own Apply. The option panels' setters and resets run
// with the page's change connections off; the page then updates its change state once itself.
// GUI thread only.
#pragma once

#include "model/surface/softsetting.h"
#include "net/records/channelstriptype.h"
#include "ui/framework/formbase.h"
#include "ui/switches/radiobuttoncontainer.h"

#include <QList>
#include <QWidget>
#include <array>
#include <memory>

class Ui_cSoftkeySetupForm;
class cChannelSelectForm;
class cCustomMIDISoftkeyForm;
class cFXUnitSelectForm;
class cInvertLEDForm;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cMinMaxGainForm;
class cPatchSelectForm;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSceneNextPreviousGoForm;
class cSelMixPAFLComboForm;
class cUISoftControlManager;

class cSoftkeySetupForm : public cFormBase, public cRadioButtonChangeListener
{
    Q_OBJECT

public:
    // The functions the list offers, in row order.
    static constexpr int kNumberOfFunctionRows = 16;
    static constexpr UWORD kMaxMIDIBytes = 15;

    // `softControls`: the soft-control manager to use; null takes the UI manager holder's.
    explicit cSoftkeySetupForm(QWidget* parent, cUISoftControlManager* softControls = nullptr);
    ~cSoftkeySetupForm() override;

    // Whether the page may move to another key now; with unapplied edits it asks and says no.
    virtual bool IsChangeAllowed();
    bool IsButtonChangeAllowed() override { return IsChangeAllowed(); }
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // A new setting from the function list and the option panels, owned by the caller; never null.
    cSoftSetting* BuildNewSoftkeySettingFromUI();
    // Shows a setting (only read).
    void SetUIFromSoftkeySetting(const cSoftSetting* setting);

    // The function id of a row of the function list, -1 outside the list.
    static int FunctionOfRow(int row);

    const Ui_cSoftkeySetupForm* GetLayout() const { return mUi; }
    cListSelectionWidget* GetFunctionList() const { return mFunctionList; }
    cListboxControlDriverWrapper* GetFunctionSelectDriver() const { return mFunctionSelectDriver; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cPopupMessage* GetInvalidUnsavedChangesPopup() const { return mInvalidUnsavedChangesPopup; }
    const QList<QWidget*>& GetOptionFrames() const { return mOptionFrames; }
    const QList<cChannelSelectForm*>& GetActiveChannelSelectors() const { return mActiveChannelSelectors; }
    cChannelSelectForm* GetChannelSelectForm() const { return mChannelSelectForm; }
    cChannelSelectForm* GetSendChannelSelectForm() const { return mSendChannelSelectForm; }
    cChannelSelectForm* GetReceiveChannelSelectForm() const { return mReceiveChannelSelectForm; }
    cInvertLEDForm* GetInvertLEDForm() const { return mInvertLEDForm; }
    cSelMixPAFLComboForm* GetSelMixPAFLComboForm() const { return mSelMixPAFLComboForm; }
    cMinMaxGainForm* GetMinMaxGainForm() const { return mMinMaxGainForm; }
    cFXUnitSelectForm* GetFXUnitSelectForm() const { return mFXUnitSelectForm; }
    cPatchSelectForm* GetPatchSelectForm() const { return mPatchSelectForm; }
    cCustomMIDISoftkeyForm* GetCustomMIDISoftkeyForm() const { return mCustomMIDISoftkeyForm; }
    cSceneNextPreviousGoForm* GetSceneNextPreviousGoForm() const { return mSceneNextPreviousGoForm; }
    cPermissionBlockingWidget* GetPermissionBlocker() const { return mPermissionBlocker; }
    bool AreChangesPending() const { return mChangesPending; }
    bool IsSelectionValid() const { return mSelectionValid; }
    UWORD GetEditedSoftkey() const { return mEditedSoftkey; }

public slots:
    void FunctionSelectionChanged(int row);
    void SoftKeySelectionChanged();
    void ApplyButtonPressed();
    void ResetButtonPressed();
    void ReceiveChannelTypeChanged(eChannelStripType type);
    void FormControlsChanged();
    void ChannelSelectionValidityChanged();
    void SwitchSettingChanged(UWORD index);
    void LEDSettingChanged(UWORD index);

private:
    void SetupUI();
    void MakeConnections();
    void SetupInitialState();
    void ConnectFormControls();
    void DisconnectFormControls();
    void SelectFunctionForSetting(int function);
    void SetSubFormsFromSetting(const cSoftSetting* setting);
    void StoreSettingForSoftkey();
    void UpdateChangedState();
    void UpdateButtons();
    void LoadSelectedSoftkeySetting();
    void ResetOptionForms();
    // Shows the frames whose bits are set (bit i: frame i of mOptionFrames), hides the others.
    void ShowOptionFrames(unsigned frames);
    // The stored switch setting of the key selected in the list; null without one.
    std::shared_ptr<const cSoftSetting> GetSelectedStoredSetting() const;
    // The sub-forms that announce their changes to FormControlsChanged, in connection order.
    std::array<QObject*, 10> FormControlSources() const;

    Ui_cSoftkeySetupForm* mUi = nullptr;
    cListSelectionWidget* mFunctionList = nullptr;
    cListboxControlDriverWrapper* mFunctionSelectDriver = nullptr;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
    cPopupMessage* mInvalidUnsavedChangesPopup = nullptr;
    QList<QWidget*> mOptionFrames;
    QList<cChannelSelectForm*> mActiveChannelSelectors;
    cChannelSelectForm* mChannelSelectForm = nullptr;
    cChannelSelectForm* mSendChannelSelectForm = nullptr;
    cChannelSelectForm* mReceiveChannelSelectForm = nullptr;
    cInvertLEDForm* mInvertLEDForm = nullptr;
    cSelMixPAFLComboForm* mSelMixPAFLComboForm = nullptr;
    cMinMaxGainForm* mMinMaxGainForm = nullptr;
    cFXUnitSelectForm* mFXUnitSelectForm = nullptr;
    cPatchSelectForm* mPatchSelectForm = nullptr;
    cCustomMIDISoftkeyForm* mCustomMIDISoftkeyForm = nullptr;
    cSceneNextPreviousGoForm* mSceneNextPreviousGoForm = nullptr;
    bool mChangesPending = false;
    bool mSelectionValid = false;
    cPermissionBlockingWidget* mPermissionBlocker = nullptr;
    UWORD mEditedSoftkey = 0;
    cUISoftControlManager* mSoftControls = nullptr;
};
