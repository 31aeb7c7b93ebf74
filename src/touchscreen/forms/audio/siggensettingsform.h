// The signal generator panel: signal type ("Sine", "White Noise", "Pink Noise", "Band Pass
// Noise"), level, frequency (shown for sine and band pass noise only), mute and the output meter,
// all bound to "Signal Generator Manager". Hosts (the signal generator assignment page, the
// analyser metering page) construct it, call Setup once with their own name prefix so that the
// drivers of two hosts stay apart, and add it as a sub-form. A user without "Audio Settings" gets
// the permission popup on any press on the panel.
//
// GUI thread only.
#pragma once

#include "model/devices/signalgeneratorparameters.h"
#include "ui/framework/formbase.h"

class Ui_cSigGenSettingsForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class cSigGenSettingsForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr auto& kModelObject = sSignalGeneratorParameters::kObjectName;
    static constexpr int kNumberOfSignalTypes = 4;

    explicit cSigGenSettingsForm(QWidget* parent = nullptr);
    ~cSigGenSettingsForm() override;

    // Creates, binds and links the controls; `host` shows the signal type popup.
    void Setup(const QString& prefix, cFormBase* host);

    const Ui_cSigGenSettingsForm* GetLayout() const { return mUi; }
    cListSelectionWidget* GetSignalTypeList() const { return mSignalTypeList; }
    cValueWidget* GetLevelField() const { return mLevelField; }
    cValueWidget* GetFrequencyField() const { return mFrequencyField; }
    cSwitchWidget* GetMuteSwitch() const { return mMuteSwitch; }
    cListboxControlDriverWrapper* GetSignalTypeDriver() const { return mSignalTypeDriver; }
    cUserControlDriverWrapper* GetLevelDriver() const { return mLevelDriver; }
    cUserControlDriverWrapper* GetFrequencyDriver() const { return mFrequencyDriver; }
    cSwitchControlDriverWrapper* GetMuteDriver() const { return mMuteDriver; }

public slots:
    void SignalTypeComboChanged(int index);

private:
    void LinkControls();

    Ui_cSigGenSettingsForm* mUi = nullptr;
    cListSelectionWidget* mSignalTypeList = nullptr;
    cValueWidget* mLevelField = nullptr;
    cValueWidget* mFrequencyField = nullptr;
    cSwitchWidget* mMuteSwitch = nullptr;
    cListboxControlDriverWrapper* mSignalTypeDriver = nullptr;
    cUserControlDriverWrapper* mLevelDriver = nullptr;
    cUserControlDriverWrapper* mFrequencyDriver = nullptr;
    cSwitchControlDriverWrapper* mMuteDriver = nullptr;
};

// Makes this panel the analyser metering page's signal generator panel (cRTAForm's maker). The
// program calls it once at start.
void RegisterSigGenPanelOnAnalyserPage();
