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
// A new page comes with the first tab's columns; the second tab's follow in a later turn of the
// event loop, or at once when that tab is about to show, the selected input is on it, or the
// columns or fields are asked for. A rebuild makes every column at once.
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
    // Every column (the ones not made yet are made first).
    const QList<sDelayColumn>& GetColumns();
    QList<cValueWidget*> GetDelayFields();
    // Whether the second tab's columns are made.
    bool HasAllColumns() const { return mColumns.size() >= mChannels.size(); }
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
    // Columns of the inputs of the first tab only (`firstTabOnly`), or of every input.
    void CreateChannelControls(bool firstTabOnly);
    // The columns not made yet, made, laid out and linked.
    void MakeRemainingColumns();
    // The column of the input at `index` of the list, laid out in its tab's grid and linked.
    void MakeColumn(int index);
    // The last band's spacing row of each grid takes no height.
    void FinishGrids();
    QList<cValueWidget*> MadeFields() const;
    void Rebuild(bool firstTabOnly);
    void CreateDelayUnitsMenu();
    void ShowSelectedChannelTab();
    void ConnectSelectedChannelField();
    bool CanConnectExternalControl() const;

    cChannel* mSelectedChannel = nullptr;
    QVBoxLayout* mLayout = nullptr;
    cTabWidget* mTabWidget = nullptr;
    sDelayTabs mTabs;
    int mChannelCount = 0;
    // The active input list of the last build; the columns are made in its order (the first ones
    // of it while the second tab's wait).
    QList<cChannel*> mChannels;
    QList<sDelayColumn> mColumns;
    int mTabSlots[2] = { 0, 0 };
    cSouthToolbarContextMenu* mContextMenu = nullptr;
    cDelayUnitsForm* mDelayUnitsForm = nullptr;
    cDelayFieldFormat mFieldFormat;
};
