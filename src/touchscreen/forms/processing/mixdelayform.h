// The processing page's "Delay" page for mix channels: the output delay of every active mix channel
// (a stereo mix once), on four tabs by mix type (groups, auxes, mains, matrices), eight columns a
// band. Each column is bound to the delay intermediate of the channel's mix slot,
// "Delay, Mix Channel %02d - Intermediate" (0x1000 samples at 48 kHz up to 8188, 0x1001 bypass).
// The "SETUP" context menu holds the delay units popup in mix mode; units and temperature are kept
// for the fields of a rebuild.
//
// A mixer configuration change rebuilds every column once the system builder has worked off its
// linking commands (WhenSystemBuilderIdle, never blocking the GUI thread), or regardless, with a
// report, when the builder is still busy at the wait limit. Groups are guarded by the input delay permission, the other
// mixes by the mix delay permission.
//
// GUI thread only.
#pragma once

#include "net/core/systembuilderwait.h"
#include "net/core/vxtypes.h"
#include "net/records/channelstripkey.h"
#include "net/records/userprofile.h"
#include "touchscreen/forms/processing/delaypagecolumns.h"
#include "ui/framework/formbase.h"

#include <QList>

class QVBoxLayout;
class cChannel;
class cDelayUnitsForm;
class cSouthToolbarContextMenu;

class cMixDelayForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr UWORD kMaximumDelay = 8188;
    static constexpr int kColumnsPerBand = 8;
    enum eMixTab : int
    {
        TAB_GROUP = 0,
        TAB_AUX = 1,
        TAB_MAIN = 2,
        TAB_MATRIX = 3,
        NUMBER_OF_TABS = 4,
    };

    explicit cMixDelayForm(QWidget* parent = nullptr);
    ~cMixDelayForm() override;

    void ActivateForm() override;

    // The tab of a mix strip type, or -1.
    static int GetTabOfStripType(eChannelStripType type);
    static eUserPermissions GetDelayPermission(const cChannel* channel);

    cChannel* GetCurrentChannel() const { return mCurrentChannel; }
    cTabWidget* GetTabWidget() const { return mTabWidget; }
    cTab* GetTab(int index) const { return index >= 0 && index < mTabs.mTabs.size() ? mTabs.mTabs[index] : nullptr; }
    QGridLayout* GetGrid(int index) const
    {
        return index >= 0 && index < mTabs.mGrids.size() ? mTabs.mGrids[index] : nullptr;
    }
    int GetNumberOfFields() const { return int(mFields.size()); }
    const sDelayColumn& GetColumn(int index) const { return mFields[index].mColumn; }
    // The field of a strip, or null.
    cValueWidget* GetField(sChannelStripKey key) const;
    QList<cValueWidget*> GetDelayFields() const;
    cDelayUnitsForm* GetDelayUnitsForm() const { return mDelayUnitsForm; }
    cSouthToolbarContextMenu* GetContextMenu() const { return mContextMenu; }
    const cDelayFieldFormat& GetFieldFormat() const { return mFieldFormat; }
    // Whether a rebuild waits for the system builder.
    bool IsRebuildPending() const;
    // How long a rebuild waits for the builder before it goes ahead regardless.
    void SetBuilderWaitLimit(int milliseconds);

public slots:
    void ChangeChannel(cChannel* channel);
    // Rebuilds at once when the system builder is idle, else once it is (or the wait limit passed).
    void MixerConfigurationChanged();
    void DelayUnitsChanged(UBYTE units);
    void SetTemperature(float celsius);

private:
    struct sMixField
    {
        sChannelStripKey mKey;
        UBYTE mMixSlot = 0;
        sDelayColumn mColumn;
    };

    void RebuildWhenBuilderIdle();
    void Rebuild();
    void CreateTabs();
    void CreateFields();
    void LinkFields();
    void ShowCurrentChannelTab();
    void ConnectCurrentChannelField();
    bool CanConnectCurrentChannelField() const;
    void CreateContextMenu();

    cChannel* mCurrentChannel = nullptr;
    QVBoxLayout* mLayout = nullptr;
    cTabWidget* mTabWidget = nullptr;
    sDelayTabs mTabs;
    QList<sMixField> mFields;
    bool mWaitingForBuilder = false;
    int mBuilderWaitLimitMs = kSystemBuilderWaitLimitMs;
    cSouthToolbarContextMenu* mContextMenu = nullptr;
    cDelayUnitsForm* mDelayUnitsForm = nullptr;
    cDelayFieldFormat mFieldFormat;
};
