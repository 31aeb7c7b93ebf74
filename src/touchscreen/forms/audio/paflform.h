// The PAFL page of the audio setup: the global listen options, the external input that can be
// talked into the listen bus (on/off, its source with Apply and Cancel, the source's preamp, a
// trim with its meter), the PFL trim and delay (units and temperature from the "SETUP" menu's
// delay units popup) and, per active main mix channel, its gains into the left and right listen
// buses. Every control is bound by name to its model parameter; one delay field sets every PFL
// delay. The mains rows are rebuilt on every mixer configuration change.
//
// The whole page is guarded by the "Audio Settings" permission. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "touchscreen/forms/audio/extinputsourceselection.h"
#include "touchscreen/forms/delayunits/delayunitsmenu.h"
#include "ui/framework/formbase.h"

#include <QList>

class Ui_cPAFLForm;
class cDelayUnitsForm;
class cPermissionBlockingWidget;
class cSouthToolbarContextMenu;
class cSwitchControlDriverWrapper;
class cUserControlDriverWrapper;
class cValueWidget;

class cPAFLForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cPAFLForm(QWidget* parent = nullptr);
    ~cPAFLForm() override;

    const Ui_cPAFLForm* GetLayout() const { return mUi; }
    cExtInputSourceSelection* GetSelection() const { return mSelection; }
    cValueWidget* GetTrimField() const { return mTrimField; }
    cValueWidget* GetDelayField() const { return mDelayField; }
    cUserControlDriverWrapper* GetTrimDriver() const { return mTrimDriver; }
    cUserControlDriverWrapper* GetDelayDriver() const { return mDelayDriver; }
    cUserControlDriverWrapper* GetExtIpTrimDriver() const { return mExtIpTrimDriver; }
    QWidget* GetMainsRows() const { return mMainsToPAFLRows; }
    cSouthToolbarContextMenu* GetContextMenu() const { return mContextMenu; }
    cDelayUnitsForm* GetDelayUnitsForm() const { return mDelayUnitsForm; }
    cPermissionBlockingWidget* GetBlocker() const { return mBlocker; }
    const cDelayFieldFormat& GetDelayFormat() const { return mDelayFormat; }

public slots:
    void MixerConfigurationChanged();
    void DelayUnitsChanged(UBYTE units);
    void SetTemperature(float celsius);

private slots:
    void ShowExtIpSource(cExtInputSourceSelection::sShownSource source, bool partial);

private:
    void CreateSettings();
    void CreateTrimAndDelay();
    void CreateExtIp();
    void CreateContextMenu();
    void LinkControls();

    Ui_cPAFLForm* mUi = nullptr;
    cExtInputSourceSelection* mSelection = nullptr;
    QList<cSwitchControlDriverWrapper*> mSwitchDrivers;
    cValueWidget* mTrimField = nullptr;
    cValueWidget* mDelayField = nullptr;
    cUserControlDriverWrapper* mTrimDriver = nullptr;
    cUserControlDriverWrapper* mDelayDriver = nullptr;
    cUserControlDriverWrapper* mExtIpTrimDriver = nullptr;
    QWidget* mMainsToPAFLRows = nullptr;
    cSouthToolbarContextMenu* mContextMenu = nullptr;
    cDelayUnitsForm* mDelayUnitsForm = nullptr;
    cPermissionBlockingWidget* mBlocker = nullptr;
    cDelayFieldFormat mDelayFormat;
};
