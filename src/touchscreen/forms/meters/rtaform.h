// The "RTA" page of the metering page: the 31-band analyser display ("MeteringScreen" prefix) over
// the signal generator settings panel, and the "OPTIONS" popup with the "Show Peak Band" switch
// bound to parameter 9 of "Bank Switcher Manager".
//
// The signal generator panel comes from the audio setup pages: the program registers a maker
// (SetSigGenPanelMaker); without one the page keeps an empty placeholder of the panel's height.
#pragma once

#include "ui/framework/formbase.h"

#include <functional>

class cLabeledComponent;
class cRTAWidget;
class cSouthToolbarContextMenu;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class Ui_cRTAForm;

class cRTAForm : public cFormBase
{
    Q_OBJECT

public:
    // Makes the signal generator settings panel with its name prefix and the form that hosts its
    // popups; the panel is a form that the page adds as a sub-form.
    using tSigGenPanelMaker = std::function<cFormBase*(QWidget* parent, const QString& prefix, cFormBase* host)>;
    static void SetSigGenPanelMaker(const tSigGenPanelMaker& maker);

    explicit cRTAForm(QWidget* parent = nullptr);
    ~cRTAForm() override;

    const Ui_cRTAForm* GetLayout() const { return mUi; }
    cRTAWidget* GetRTAWidget() const;
    QWidget* GetSigGenPanel() const { return mSigGenPanel; }
    cSouthToolbarContextMenu* GetOptionsMenu() const { return mOptionsMenu; }
    cSwitchWidget* GetPeakBandSwitch() const { return mPeakBandSwitch; }
    cLabeledComponent* GetPeakBandLabel() const { return mPeakBandLabel; }
    cSwitchControlDriverWrapper* GetPeakBandSwitchDriver() const { return mPeakBandSwitchDriver; }

private:
    void CreateOptionsMenu();
    void LinkPeakBandSwitch();

    Ui_cRTAForm* mUi = nullptr;
    QWidget* mSigGenPanel = nullptr;
    cSouthToolbarContextMenu* mOptionsMenu = nullptr;
    cSwitchWidget* mPeakBandSwitch = nullptr;
    cLabeledComponent* mPeakBandLabel = nullptr;
    cSwitchControlDriverWrapper* mPeakBandSwitchDriver = nullptr;
};
