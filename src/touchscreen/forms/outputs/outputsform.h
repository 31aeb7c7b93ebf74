// The "I/O" page: the patch bay of the console's physical sockets. Six tabs show the sockets of the
// master and expander stage boxes, the surface with its local expander and USB port, the I/O port
// inputs and outputs and the monitor outputs as groups of socket cells. Touching a socket selects
// it; the control panel then shows its patch and lets the user patch it, or a run of neighbouring
// sockets of the same tab and direction, to another source or destination (Apply writes all the
// patches as one batch of point-manager tasks), switch the polarity of an output, stereo-link a
// pair of personal-monitor channels and, on the monitor tab, choose the monitor port's mode. The
// page follows the connection, model and position of up to four stage boxes and shows each box in
// the group of its position.
//
// The shell's outputs menu handler makes the page once, without a parent (RegisterOutputsPage sets
// the maker). Everything runs on the GUI thread; driver values arrive queued from the pump.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/audiosource.h"
#include "net/records/audiotarget.h"
#include "touchscreen/shell/outputspageinterface.h"
#include "ui/framework/formbase.h"

#include <QList>
#include <array>
#include <memory>
#include <string>

class cIOListItem;
class cPermissionBlockingWidget;
class cRadioButtonContainer;
class cQuorlDeviceStatusDriver;
class cSocket;
class cSocketGroupWidget;
class cSocketWidget;
class cSouthToolbarContextMenu;
class cSwitchControlDriverWrapper;
class cSwitchWidgetDriver;
class cListboxControlDriverWrapper;
class cTab;
class cTabGroup;
class cUserControlDataRepresenter;
struct sDataList;
class Ui_cOutputsForm;
class Ui_cOutputsFormPopup;

// Sets the shell's outputs page maker to this page.
void RegisterOutputsPage();

class cOutputsForm : public cFormBase, public cOutputsPageInterface
{
    Q_OBJECT

public:
    enum eTabIndex
    {
        TAB_QUORL = 0,
        TAB_QUORL_EXPANDER = 1,
        TAB_SURFACE = 2,
        TAB_IO_PORT_IN = 3,
        TAB_IO_PORT_OUT = 4,
        TAB_MONITOR = 5,
        NUMBER_OF_TABS = 6,
    };
    static constexpr int kNumberOfDevices = 4;
    static constexpr int kNumberOfDeviceGroups = 3;
    static constexpr int kNumberOfListIds = 22;
    static constexpr int kNumberOfInputChannels = 48;

    explicit cOutputsForm(QWidget* parent = nullptr);
    ~cOutputsForm() override;

    // cOutputsPageInterface
    cFormBase* GetPage() override { return this; }
    void SetScreenState(eScreenState state) override;

    // What tests and the shell read.
    Ui_cOutputsForm* GetLayout() const { return mUi; }
    Ui_cOutputsFormPopup* GetInfoLayout() const { return mInfoUi; }
    cTabGroup* GetTabGroup() const { return mTabGroup; }
    cTab* GetTab(int index) const { return mTabs[std::size_t(index)]; }
    cSocketGroupWidget* GetDeviceGroup(int position) const { return mDeviceGroups[std::size_t(position)]; }
    // A tab's cells; asking builds the tab's sockets when they are not built yet.
    const QList<cSocketWidget*>& GetInputCells(int tab);
    const QList<cSocketWidget*>& GetOutputCells(int tab);
    cSocketWidget* GetSelectedSocket() const { return mSelectedSocket; }
    const QList<cSocketWidget*>& GetHighlightedSockets() const { return mHighlightedSockets; }
    cIOListItem* GetSelectedRow() const { return mSelectedSourceTypeListItem; }
    int GetStartIndex() const { return mStartIndex; }
    int GetStopIndex() const { return mStopIndex; }
    cUserControlDataRepresenter* GetStartDriver() const { return mStartIndexDriver; }
    cUserControlDataRepresenter* GetStopDriver() const { return mStopIndexDriver; }
    cSwitchWidgetDriver* GetStereoLinkDriver() const { return mStereoLinkDriver; }
    cSwitchControlDriverWrapper* GetMonitorModeDriver() const { return mMonitorModeDriver; }
    cRadioButtonContainer* GetMonitorModeGroup() const { return mMonitorModeGroup; }
    cSouthToolbarContextMenu* GetInfoMenu() const { return mInfoMenu; }
    UBYTE GetDevicePosition(int device) const { return mDevicePosition[std::size_t(device)]; }
    const sDataList* GetInputChannelList() const;

    static eAudioTargetType GetLeftStereoSideEquivalentForAudioTargetType(eAudioTargetType type);

public slots:
    void SocketWidgetTouched(cSocketWidget* cell, bool wasHighlighted);
    void SocketWidgetAudioChanged(cSocketWidget* cell);
    void SourceTypeSelectChanged(int row);
    void SourceStartSelectedDataChanged(UWORD value);
    void SourceStopSelectedDataChanged(UWORD value);
    void ApplyPressed();
    void CancelPressed();
    void TabChanged(UBYTE index);
    void StereoLinkDriverChanged(UBYTE state);
    void StereoLinkSwitchPressed();
    void MixerConfigurationChanged(bool changed);
    // Stereo links changed: the input channel list's L and R marks again, as for a configuration.
    void InputConfigurationChanged();
    void DeviceIsConnectedChanged(bool connected, UBYTE device);
    void DeviceBoardIdChanged(UBYTE boardId, UBYTE device);
    void DevicePositionChanged(UBYTE position, UBYTE device);

private:

    // Construction.
    void BuildInputChannelList();
    void FillInputChannelTexts();
    void CreateTabs();
    void CreateSocketGroups(int firstTab, int lastTab);
    // The tab's socket groups, made once.
    void BuildTabSockets(int tab);
    // The first tab whose groups are not made yet; then again from a zero timer while any is left.
    void BuildNextTabSockets();
    void AddSocketGroupToTab(int tab, cSocketGroupWidget* group);
    void SetupMonitorModeButtons();
    void SetupSocketSwitches();
    void SetupTexts();
    void SetupAssignmentControls();
    void CreateInfoMenu();
    void SetInfoMenuEnabled(bool enabled);
    void CreatePermissionBlockers();
    void LinkNetworkObjects();

    // Selection (the page).
    void ResetSelection();
    void ClearSelectedSockets();
    void SelectSockets(const QList<cSocketWidget*>& cells, int first, int count);
    void SelectionRefresh();
    void UpdateSocketDescription();
    void UpdatePermissionBlocking();
    void UpdateSocketSwitches();
    void LinkSelectedSocketControls(bool unlink);
    void UpdateMonitorModeVisibility();
    void HandleDeviceConnection(int device);
    void HandleDeviceDisconnection(int device);

    // Source assignment.
    // The type list shows the rows of the current type list (none without one).
    void FillTypeSelect();
    void UpdateSourceTypeAndIndexValuesForSelectedSocket();
    void UpdateSourceTypeForSelectedListItem(bool reset);
    void UpdateSourceIndexDataRepresentersForSourceType(bool reset);
    void UpdateSelectedSocketRange();
    void UpdateSourceIndexDescriptions();
    void UpdateAssignmentState();
    // The index list a row offers for the selected socket and how many of its entries can be
    // chosen; limited: the drivers' range is cut to those entries (else the whole list is offered).
    struct sIndexRange
    {
        const sDataList* mList;
        int mCount;
        bool mLimited;
    };
    sIndexRange IndexRangeForRow(const cIOListItem* row) const;
    bool IsSelectedSocketInput() const;
    // One index stands for a pair of sockets with this row.
    bool IsRowHalved(const cIOListItem* row) const;
    bool IsSourceIndexStereo(int index) const;
    bool IsStereoAssignmentInvalid() const;
    bool IsListIdStereo(int id) const;
    const QList<cSocketWidget*>* CurrentCells() const;
    QList<cSocket*> SocketToSocketList(int id) const;
    bool IsApplyIndexValid(int id, int index) const;

    Ui_cOutputsForm* mUi = nullptr;
    Ui_cOutputsFormPopup* mInfoUi = nullptr;
    cTabGroup* mTabGroup = nullptr;
    std::array<cTab*, NUMBER_OF_TABS> mTabs {};
    eAudioSourceType mSelectedSourceType = SOURCE_MUTED_CHANNEL;
    eAudioTargetType mSelectedTargetType = INVALID_TARGET;
    QList<cIOListItem*> mTargetTypeList;
    QList<cIOListItem*> mSourceTypeList;
    QList<cIOListItem*>* mCurrentTypeList = nullptr;
    int mCurrentTabIndex = 0;
    cSocketWidget* mSelectedSocket = nullptr;
    QList<cSocketWidget*> mHighlightedSockets;
    cIOListItem* mSelectedSourceTypeListItem = nullptr;
    int mStartIndex = 0;
    int mStopIndex = 0;
    cIOListItem* mAppliedRow = nullptr;
    int mAppliedIndex = 0;
    bool mHalveStereoIndices = false;
    // A corrected End value is on its way through the pump: Apply waits for it.
    bool mStopCorrectionPending = false;
    struct sInputChannels;
    std::unique_ptr<sInputChannels> mInputChannelList;
    std::array<cSocketGroupWidget*, kNumberOfDeviceGroups> mDeviceGroups {};
    std::array<cQuorlDeviceStatusDriver*, kNumberOfDevices> mDeviceStatusDrivers {};
    std::array<bool, kNumberOfDevices> mDeviceConnected {};
    std::array<UBYTE, kNumberOfDevices> mDeviceBoardId {};
    std::array<bool, kNumberOfDevices> mDeviceBoardIdReceived {};
    std::array<UBYTE, kNumberOfDevices> mDevicePosition {};
    std::array<bool, kNumberOfDevices> mDevicePositionReceived {};
    cSwitchControlDriverWrapper* mPolarityDriver = nullptr;
    cSwitchWidgetDriver* mStereoLinkDriver = nullptr;
    UWORD mLinkedPolarityParameter = 0;
    UWORD mLinkedStereoLinkParameter = 0;
    std::string mStereoLinkDevice;
    cListboxControlDriverWrapper* mTypeListDriver = nullptr;
    cUserControlDataRepresenter* mStartIndexDriver = nullptr;
    cUserControlDataRepresenter* mStopIndexDriver = nullptr;
    std::array<bool, NUMBER_OF_TABS> mTabSocketsBuilt {};
    std::array<QList<cSocketWidget*>, NUMBER_OF_TABS> mInputCells;
    std::array<QList<cSocketWidget*>, NUMBER_OF_TABS> mOutputCells;
    cPermissionBlockingWidget* mInputPatchBlocker = nullptr;
    cPermissionBlockingWidget* mOutputPatchBlocker = nullptr;
    cRadioButtonContainer* mMonitorModeGroup = nullptr;
    cSwitchControlDriverWrapper* mMonitorModeDriver = nullptr;
    cSouthToolbarContextMenu* mInfoMenu = nullptr;
};
