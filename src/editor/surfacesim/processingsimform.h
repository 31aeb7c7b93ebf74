// The processing section of the simulated surface: the controls a console carries above its
// faders for the selected channel (preamp, HPF, gate, four-band PEQ, compressor, routing and GEQ
// keys, the PAFL and main meters, the selected channel's name). Each control is a widget with a
// driver whose network object is named "Control Surface Sim ..."; once the application's start-up
// enquiries are complete the section links those objects to the surface model's processing
// objects, to the "Channel Selector" and to the "Metering Repeater", so a click acts as the
// console's key does and the model's state shows. The control groups are shown and hidden by the
// processing visibility (through cProcessingSimSurfaceVisibilityActuator); until its first
// decision the five blocks show their titled panels only.
//
// GUI thread. The visibility decisions arrive on the pump and reach the widgets queued.
#pragma once

#include "editor/remote/remoteconnectionmanager.h"
#include "net/records/channelstripkey.h"
#include "net/records/mixerconfigurationsettings.h"

#include <QList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class cProcessingSimForm;
}
class cChannel;
class cCopyPasteResetRightClick;
class cSimStripLEDDriver;
class cProcessingSimGEQForm;
class cProcessingSimSurfaceVisibilityActuator;
class cProcessingSimSurfaceVisibilityManager;
class cProcessingSurfaceVisibilityActuatorInterface;
class cProcessingSurfaceVisibilityLogic;
class cSwitchControlDriverWrapper;
class cUserControlCCDriver;
struct sMeterImages;

class cProcessingSimForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 795;
    static constexpr int kHeight = 386;
    static constexpr char kVisibilityManagerName[] = "Control Surface Sim Procesing Form Visibility Manager";
    static constexpr UWORD kMonoMainMeterPoint = 5208;
    static constexpr UWORD kFirstMainMixMeterPoint = 4757;

    // What decides the visibility for the section's actuator: by default the surface model's
    // processing visibility (with the application's surface and its logged-in user's permissions),
    // none without a surface model. Tests install their own; an empty factory restores the default.
    using tVisibilityLogicFactory =
        std::function<std::unique_ptr<cProcessingSurfaceVisibilityLogic>(cProcessingSurfaceVisibilityActuatorInterface*)>;
    static void SetVisibilityLogicFactory(tVisibilityLogicFactory factory);

    explicit cProcessingSimForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~cProcessingSimForm() override;

    Ui::cProcessingSimForm* GetUi() const { return mUi.get(); }
    cProcessingSimGEQForm* GetGEQForm() const { return mGEQForm; }
    cProcessingSimSurfaceVisibilityActuator* GetVisibilityActuator() const { return mVisibilityActuator; }
    cProcessingSimSurfaceVisibilityManager* GetVisibilityManager() const { return mVisibilityManager; }
    cChannel* GetChannel() const { return mChannel; }
    // The metering point the mono main meter follows under the current mixer configuration.
    UWORD MonoMainMeterPoint() const;
    const QList<cCopyPasteResetRightClick*>& GetRightClicks() const { return mRightClicks; }
    // Preamp gain, HPF, gate threshold, LF, LM, HM and HF (frequency, width, gain), compressor
    // ratio, gain and threshold.
    const std::array<cUserControlCCDriver*, 18>& GetRotaryDrivers() const { return mRotaryDrivers; }

signals:
    void StripChannelChanged(sChannelStripKey key);

public slots:
    void ChangeChannel(cChannel* channel);
    void MixerConfigChangedSlot();
    void ConnectionStateChanged(cRemoteConnectionManager::eState state);
    void AllEnquiriesComplete();
    void GEQButtonPressed();

private:
    void SetupMainPanels();
    void SetupPreamp();
    void SetupHPF();
    void SetupGate();
    void SetupPEQ();
    void SetupCompressor();
    void SetupPAFL();
    void SetupSelectedChannel();
    void SetupRoutingAndGEQ();
    cSwitchControlDriverWrapper* SetupSwitch(class cSwitchWidget* button, int style, int mode, const char* name);
    cSimStripLEDDriver* SetupLED(class cLEDWidget* led, bool yellow, const char* name);
    cUserControlCCDriver* SetupRotary(class cRotaryWidget* rotary, const char* name, UWORD lower, UWORD upper);

    void LinkControls();
    void LinkMonoMainMeter(bool remove);
    void ResetIndicators();
    void AddRightClickMenu(QWidget* widget, int target, const std::string& itemName);
    void ShowGEQView(bool show);

    cSwitchControlDriverWrapper* mPadWrapper = nullptr;
    cSwitchControlDriverWrapper* mPolarityWrapper = nullptr;
    // Gain select, HPF in, HPF select, gate in, gate select, PEQ in, PEQ select, compressor in,
    // compressor select, routing select, GEQ in.
    std::array<cSwitchControlDriverWrapper*, 11> mSwitchWrappers {};
    // 48V, preamp peak, trim, PEQ peak, compressor peak, PAFL, main peak left, right, mono.
    std::array<cSimStripLEDDriver*, 9> mLEDDrivers {};
    // Preamp gain, HPF, gate threshold, LF freq, width, gain, LM ..., HM ..., HF ..., compressor
    // ratio, gain, threshold.
    std::array<cUserControlCCDriver*, 18> mRotaryDrivers {};
    cProcessingSimGEQForm* mGEQForm = nullptr;
    cProcessingSimSurfaceVisibilityActuator* mVisibilityActuator = nullptr;
    cProcessingSimSurfaceVisibilityManager* mVisibilityManager = nullptr;
    sMixerConfigurationSettings mMixerConfiguration;
    cChannel* mChannel = nullptr;
    QList<cCopyPasteResetRightClick*> mRightClicks;
    std::unique_ptr<Ui::cProcessingSimForm> mUi;
    std::unique_ptr<sMeterImages> mGateReductionImages;
    bool mLinked = false;
};
