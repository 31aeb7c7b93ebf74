// The "Mixer Config" page of the Setup page: how the mixing engine's buses are divided into mono
// and stereo groups, FX sends, auxes and matrices, and the main mix mode. The page shows how many
// buses (30), mix outputs (20) and FX sends (8) remain while the user edits, refuses a
// configuration over a limit, and applies an accepted one in three steps under a "Please wait"
// popup: it stores the current settings as patch zero, sends the configuration to the discovered
// unit (method 0x102) and, once the UI manager holder reports the new configuration, recalls
// patch zero into it.
//
// The apply never loses settings and never waits for good: a refused or failed store of patch
// zero aborts before anything is sent, each wait ends after a time limit with the popup closed, a
// report, a message to the user that the configuration in force is kept and the fields reloaded, a configuration equal to the one in force is not sent, and
// without a discovery object nothing is sent.
//
// The fields' values live in controllers of their own ("Mixer Config Form <field> Field"), linked
// to nothing. GUI thread only; values posted to the fields come back queued from the pump.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/mixerconfigurationsettings.h"
#include "ui/framework/formbase.h"

#include <array>

class QLabel;
class QTimer;
class Ui_cMixerConfigForm;
class cListboxControlDriverWrapper;
class cPatchIntermediate;
class cPopupMessage;
class cUserControlDriverWrapper;
class cValueWidget;

enum eMixConfigTaskState : int
{
    MIX_CONFIG_TASK_IDLE = 0,
    MIX_CONFIG_TASK_STORING_PATCH = 1,
    MIX_CONFIG_TASK_PATCH_STORED = 2,
    MIX_CONFIG_TASK_WAITING_FOR_CHANGE = 3,
    MIX_CONFIG_TASK_CONFIGURATION_CHANGED = 4,
};

class cMixerConfigForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfFields = 8;
    static constexpr int kBusLimit = sMixerConfigurationSettings::kMaxSendBuses;
    static constexpr int kMixOutputLimit = sMixerConfigurationSettings::kMaxMixOutputs;
    static constexpr int kFXSendLimit = sMixerConfigurationSettings::kMaxFXSends;
    // How long the page waits for the store of patch zero and for the new configuration.
    static constexpr int kDefaultTaskTimeoutMs = 30000;

    // `patches` is the scene client the page stores and recalls patch zero with; null takes the
    // UI manager holder's.
    explicit cMixerConfigForm(QWidget* parent = nullptr, cPatchIntermediate* patches = nullptr);
    ~cMixerConfigForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    eMainMixMode GetMainsSelectSelectedItem() const;
    void SetMainsSelectSelectedItem(UBYTE mode);
    void SetTaskTimeout(int milliseconds);

    // For the tests and the screenshots.
    const Ui_cMixerConfigForm* GetLayout() const { return mUi; }
    cUserControlDriverWrapper* GetFieldWrapper(int field) const;
    const sMixerConfigurationSettings& GetNewConfiguration() const { return mNewConfiguration; }
    eMixConfigTaskState GetTaskState() const { return mTaskState; }
    cPopupMessage* GetConfirmPopup() const { return mConfirmPopup; }
    cPopupMessage* GetApplyingPopup() const { return mApplyingPopup; }
    cPopupMessage* GetFailedPopup() const { return mFailedPopup; }

public slots:
    void FieldChanged();
    void ApplyButtonClicked();
    void CancelButtonClicked();
    // The scene client's answer to a store: the patch and whether it was stored.
    void PatchStored(UWORD patchNumber, bool stored);
    void MixerConfigurationChanged();

private:
    void SetupControls();
    void LoadCurrentConfiguration();
    void UpdateRemaining();
    void DoMixerConfigTask();
    void StartTask();
    // Ends a running apply without recalling anything: reports, closes the wait popup, reloads.
    // Ends a running apply with the report; `failed`: the user is told that the configuration in
    // force is kept.
    void AbortTask(const char* reason, bool failed = true);
    void TaskTimedOut();
    void ConnectPatchStored(bool connect);
    static void ShowRemaining(QLabel* label, int remaining);

    sMixerConfigurationSettings mNewConfiguration {};
    std::array<cUserControlDriverWrapper*, kNumberOfFields> mFieldWrappers {};
    cListboxControlDriverWrapper* mMainsWrapper = nullptr;
    cPopupMessage* mConfirmPopup = nullptr;
    cPopupMessage* mApplyingPopup = nullptr;
    cPopupMessage* mFailedPopup = nullptr;
    eMixConfigTaskState mTaskState = MIX_CONFIG_TASK_IDLE;
    Ui_cMixerConfigForm* mUi = nullptr;
    cPatchIntermediate* mPatches = nullptr;
    QTimer* mTaskTimer = nullptr;
    QMetaObject::Connection mPatchStoredConnection;
};
