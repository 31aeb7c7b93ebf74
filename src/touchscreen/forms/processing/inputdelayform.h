// The processing page's "Delay" page for input channels: the delay of every active input at once,
// one column per channel (a stereo pair once) on two tabs, inputs 1 to 24 and 25 to 48, eight
// columns a band. Each column's field and "Bypass" switch are bound to the channel's delay
// intermediate "Delay, Input Channel %02d - Intermediate" (0x1000 samples at 48 kHz, 0x1001 bypass).
// The "SETUP" context menu holds the delay units popup in input mode; the units and temperature it
// reports change only how the fields show their values, and are kept for the fields of a rebuild.
//
// The page follows the selected input: it shows the tab that holds it and marks its field as the
// one the external control edits. An input configuration change rebuilds every column.
//
// GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "touchscreen/forms/processing/delaypagecolumns.h"
#include "ui/framework/formbase.h"

#include <QList>

class QVBoxLayout;
class cChannel;
class cDelayUnitsForm;
class cSouthToolbarContextMenu;

class cInputDelayForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr UWORD kMaximumDelay = 4094;
    static constexpr int kColumnsPerBand = 8;

    explicit cInputDelayForm(QWidget* parent = nullptr);
    ~cInputDelayForm() override;

    void ActivateForm() override;

    cChannel* GetSelectedChannel() const { return mSelectedChannel; }
    cTabWidget* GetTabWidget() const { return mTabWidget; }
    cTab* GetTab(int index) const { return index >= 0 && index < mTabs.mTabs.size() ? mTabs.mTabs[index] : nullptr; }
    QGridLayout* GetGrid(int index) const
    {
        return index >= 0 && index < mTabs.mGrids.size() ? mTabs.mGrids[index] : nullptr;
    }
    int GetChannelCount() const { return mChannelCount; }
    const QList<sDelayColumn>& GetColumns() const { return mColumns; }
    QList<cValueWidget*> GetDelayFields() const;
    cDelayUnitsForm* GetDelayUnitsForm() const { return mDelayUnitsForm; }
    cSouthToolbarContextMenu* GetContextMenu() const { return mContextMenu; }
    const cDelayFieldFormat& GetFieldFormat() const { return mFieldFormat; }

public slots:
    void ChangeChannel(cChannel* channel);
    void InputConfigurationChanged();
    void DelayUnitsChanged(UBYTE units);
    void SetTemperature(float celsius);

private:
    void CreateTabs();
    void CreateChannelControls();
    void LinkChannelControls(UBYTE unlink);
    void CreateDelayUnitsMenu();
    void ShowSelectedChannelTab();
    void ConnectSelectedChannelField();
    bool CanConnectExternalControl() const;

    cChannel* mSelectedChannel = nullptr;
    QVBoxLayout* mLayout = nullptr;
    cTabWidget* mTabWidget = nullptr;
    sDelayTabs mTabs;
    int mChannelCount = 0;
    // Parallel to the active input list of the last build.
    QList<cChannel*> mChannels;
    QList<sDelayColumn> mColumns;
    cSouthToolbarContextMenu* mContextMenu = nullptr;
    cDelayUnitsForm* mDelayUnitsForm = nullptr;
    cDelayFieldFormat mFieldFormat;
};
