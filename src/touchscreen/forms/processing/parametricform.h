// The page of the selected channel's four-band parametric EQ (LF, LM, HM, HF) and, for an input,
// the high-pass filter in front of it: the response graph, the post-EQ meter, a frequency, width
// and gain field per band, the LF and HF band-type switches (whose fields follow the band type),
// IN, SEL and HPF switches and the PEQ library. Its OPTIONS menu holds the PEQ options page.
//
// Every control is linked once, when the page is built, to "Channel Selector", which relays the
// selected channel; a channel change only moves the meter, shows or hides the high-pass panel,
// points the library at the channel's PEQ object and re-evaluates the permission blockers.
// Channels other than inputs, mixes and FX returns are ignored.
//
// GUI thread.
#pragma once

#include "ui/framework/formbase.h"

#include <array>

class cChannel;
class cEQUserControlVisibilityManager;
class cPEQOptionsForm;
class cPermissionBlockingWidget;
class cSouthToolbarContextMenu;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserControlVisibilityDriver;
class cValueWidget;
class Ui_cParametricForm;

class cParametricForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfBands = 4;

    explicit cParametricForm(QWidget* parent = nullptr);
    ~cParametricForm() override;

    void DeactivateForm() override;

    const Ui_cParametricForm* GetLayout() const { return mUi; }
    cChannel* GetChannel() const { return mChannel; }
    cPEQOptionsForm* GetOptionsForm() const { return mOptionsForm; }
    cSouthToolbarContextMenu* GetOptionsMenu() const { return mOptionsMenu; }
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }
    cSwitchWidget* GetSelectSwitch() const { return mSelectSwitch; }
    cSwitchWidget* GetHPFSwitch() const { return mHPFSwitch; }
    cUserControlDriverWrapper* GetFrequencyDriver(int band) const { return mFrequencyDrivers.at(std::size_t(band)); }
    cUserControlDriverWrapper* GetGainDriver(int band) const { return mGainDrivers.at(std::size_t(band)); }
    cUserControlDataRepresenter* GetWidthDriver(int band) const { return mWidthDrivers.at(std::size_t(band)); }
    cValueWidget* GetFrequencyField(int band) const;
    cValueWidget* GetWidthField(int band) const;
    cValueWidget* GetGainField(int band) const;
    cPermissionBlockingWidget* GetMainPanelBlocker() const { return mMainPanelBlocker; }
    cPermissionBlockingWidget* GetBandPanelBlocker() const { return mBandPanelBlocker; }

signals:
    void RequestHPFGraphBandSelection();
    void RequestPEQGraphBandSelection(UBYTE band);

public slots:
    void ChangeChannel(cChannel* channel);
    void GraphRepresentedTextFieldSelected(bool connected);

private:
    void SetupControls();
    void SetupBand(int band);
    void SetupOptionsMenu();
    void LinkToChannelSelector();
    void UpdatePermissions();
    void DisconnectBlockedField();
    cSwitchWidget* MakeSwitch(QWidget* container, const QString& label, bool displayNext, bool momentary);

    Ui_cParametricForm* mUi = nullptr;
    cChannel* mChannel = nullptr;
    char mObjectNamePrefix[11] = "Processing";
    cSwitchWidget* mInOutSwitch = nullptr;
    cSwitchWidget* mSelectSwitch = nullptr;
    cSwitchWidget* mHPFSwitch = nullptr;
    cSwitchControlDriverWrapper* mInOutDriver = nullptr;
    cSwitchControlDriverWrapper* mSelectDriver = nullptr;
    cSwitchControlDriverWrapper* mHPFInOutDriver = nullptr;
    cSwitchControlDriverWrapper* mLFTypeDriver = nullptr;
    cSwitchControlDriverWrapper* mHFTypeDriver = nullptr;
    cEQUserControlVisibilityManager* mLFTypeVisibilityManager = nullptr;
    cEQUserControlVisibilityManager* mHFTypeVisibilityManager = nullptr;
    cUserControlVisibilityDriver* mLFTypeVisibilityDriver = nullptr;
    cUserControlVisibilityDriver* mHFTypeVisibilityDriver = nullptr;
    cUserControlDriverWrapper* mHPFFrequencyDriver = nullptr;
    std::array<cUserControlDriverWrapper*, kNumberOfBands> mFrequencyDrivers {};
    std::array<cUserControlDriverWrapper*, kNumberOfBands> mGainDrivers {};
    std::array<cUserControlDataRepresenter*, kNumberOfBands> mWidthDrivers {};
    cSouthToolbarContextMenu* mOptionsMenu = nullptr;
    cPEQOptionsForm* mOptionsForm = nullptr;
    cPermissionBlockingWidget* mMainPanelBlocker = nullptr;
    cPermissionBlockingWidget* mBandPanelBlocker = nullptr;
};
