// The page behind the processing page's "Routing" tab: how the selected channel is routed to, or
// fed from, every other channel. One tab per kind of channel that has a route with the selected
// one, each a grid of routing cells (8 a row, 81 by 76 pixels); touching a cell with a send level
// opens the "Send" panel (on, pre/post, send level, pan) bound to that route. An input gets a
// "Direct Out" tab with the level of its direct output and the "DIR OUT SRC" menu with the global
// tap point of all direct outputs; an aux or FX send gets the list of the tap point its sends take;
// a DCA gets the switch that sets its fader to zero dB. The page follows the UI manager holder's
// selected channel for its whole life, and rebuilds its cells on a mixer or an input configuration
// change (stereo links decide which inputs have a cell and whether an input's direct output fader
// drives its partner's too). GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/userprofile.h"
#include "ui/framework/formbase.h"
#include "ui/lists/abstractlistitem.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <array>
#include <string>

class cBlockingWidget;
class cChannel;
class cDirectOutSourceSelectMenu;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cRoutingWidget;
class cSouthToolbarContextMenu;
class cSwitchControlDriverWrapper;
class cSwitchWidgetDriver;
class cTab;
class cTabGroup;
class cTextDisplay;
class cUserControlDriverWrapper;
class Ui_cRoutingForm;

// One row of the send-source list: a tap point of the input channels and its value.
class cAuxSendItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cAuxSendItem(const QString& text, int value);
    ~cAuxSendItem() override;

    QString GetDescription() const override { return mText; }
    int GetValue() const { return mValue; }

private:
    QString mText;
    int mValue = 0;
};

class cRoutingForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfCategories = 9;
    static constexpr int kCellWidth = 81;
    static constexpr int kCellHeight = 76;
    static constexpr int kCellsPerRow = 8;

    explicit cRoutingForm(QWidget* parent = nullptr);
    ~cRoutingForm() override;

    void ActivateForm() override;

    // What tests read.
    Ui_cRoutingForm* GetLayout() const { return mUi; }
    cTabGroup* GetTabGroup(int category) const { return mTabGroups[std::size_t(category)]; }
    cTab* GetTab(int category) const { return mTabs[std::size_t(category)]; }
    cTab* GetDirectOutTab() const { return mDirectOutTab; }
    // The cells of a category's tab, made first if the page has not made them yet.
    const QList<cRoutingWidget*>& GetCells(int category);
    // Whether the cells of a category's tab are made. The page makes the cells of the tab it shows
    // with itself and the other tabs' cells one tab a step in later turns of the event loop; a tab
    // shown, a caller asking for its cells or a configuration change makes them at once.
    bool HasCells(int category) const { return mCellsMade[std::size_t(category)]; }
    cRoutingWidget* GetCurrentCell() const { return mCurrentCell; }
    cChannel* GetSelectedChannel() const { return mSelectedChannel; }
    cDirectOutSourceSelectMenu* GetDirectOutSourceMenu() const { return mDirectOutSourceMenu; }
    cSouthToolbarContextMenu* GetDirectOutContextMenu() const { return mContextMenu; }
    cTextDisplay* GetDirectOutSourceText() const { return mDirectOutSourceText; }
    cSwitchWidgetDriver* GetSourceSelectDriver() const { return mSourceSelectDriver; }
    cUserControlDriverWrapper* GetDirectOutFaderDriver() const { return mDirectOutFaderDriver; }
    bool IsContextMenuEnabled() const { return mContextMenuEnabled; }

    // "%sSend Source Select, %s %02d %s" for the channel and side ("Left", "Right" or "").
    static std::string SendSourceSelectName(const cChannel* channel, const char* side);
    // "%sDirect Output, Input Channel %02d" for input index 0 to 47.
    static std::string DirectOutputName(int inputIndex);

public slots:
    void ChangeChannel(cChannel* channel);
    void TabChanged();
    void RoutingWidgetTouched(cRoutingWidget* cell, bool selected);
    void SourceSelectChanged();
    void DirectSourcePointChanged();
    void RemoteSourceSelectPressed(UBYTE value);
    void ChannelManagerAboutToChange();
    void MixerConfigurationChanged(bool changed);
    void InputConfigurationChanged();
    void PermissionChanged(bool allowed, eUserPermissions permission);

private:
    // What the control panel is linked to, kept by name and parameters so that the unlink never
    // reads the channels again.
    struct sPanelLink
    {
        bool mLinked = false;
        std::string mObjectName;
        UWORD mAssign = 0;
        UWORD mLevel = 0;
        UWORD mPrePost = 0;
        UWORD mPan = 0;
    };

    void CreateControls();
    void CreateTab(int category, const QString& label);
    void CreateDirectOutTab();
    void CreateAllRoutingWidgets();
    void CreateRoutingWidgets(int category);
    void CreateShownRoutingWidgets();
    void CreateNextRoutingWidgetsLater();
    void DeleteRoutingWidgets(int category);
    void BuildTabGroup(int category);
    void CreateDirectOutSourceMenu();
    void SetupPermissions();
    void UpdateContextMenuEnabled();
    void UpdateControlPanel();
    void UpdateBlocking();
    void LinkControlPanel(const sPanelLink& link, UBYTE flag);
    void LinkControlPanelToCurrentWidget();
    void UnlinkControlPanel();
    void SelectRoutingWidget(cRoutingWidget* cell);
    void ClearCurrentRoutingWidget();
    void LinkDirectOutput(UBYTE flag);
    void LinkSendSourceSelect(UBYTE flag);
    void LinkDCAZero(UBYTE flag);
    bool HasSendLevel(const cRoutingWidget* cell) const;
    QList<cChannel*> ChannelsOfCategory(int category) const;

    Ui_cRoutingForm* mUi = nullptr;
    std::array<cTabGroup*, kNumberOfCategories> mTabGroups {};
    std::array<cTab*, kNumberOfCategories> mTabs {};
    std::array<QList<cRoutingWidget*>, kNumberOfCategories> mRoutingCells;
    std::array<bool, kNumberOfCategories> mCellsMade {};
    // The mix each category's cells follow: the last selected channel routed with the category,
    // or the selection of the last configuration change. Cells made late start with it.
    std::array<QPointer<cChannel>, kNumberOfCategories> mCellMix;
    bool mCreateLaterArmed = false;
    QPointer<cChannel> mSelectedChannel;
    cTab* mCurrentTab = nullptr;
    cRoutingWidget* mCurrentCell = nullptr;
    cAuxSendItem* mSelectedSourceItem = nullptr;
    QList<cAuxSendItem*> mSourceItems;
    cListboxControlDriverWrapper* mSourceListDriver = nullptr;
    cSwitchWidgetDriver* mSourceSelectDriver = nullptr;
    cSwitchControlDriverWrapper* mOnDriver = nullptr;
    cSwitchControlDriverWrapper* mPrePostDriver = nullptr;
    cSwitchControlDriverWrapper* mDCAZeroDriver = nullptr;
    cUserControlDriverWrapper* mSendLevelDriver = nullptr;
    cUserControlDriverWrapper* mPanDriver = nullptr;
    cTab* mDirectOutTab = nullptr;
    cTextDisplay* mDirectOutSourceText = nullptr;
    cUserControlDriverWrapper* mDirectOutFaderDriver = nullptr;
    cUserControlDriverWrapper* mDirectOutValueDriver = nullptr;
    cDirectOutSourceSelectMenu* mDirectOutSourceMenu = nullptr;
    cSouthToolbarContextMenu* mContextMenu = nullptr;
    bool mContextMenuEnabled = false;
    sPanelLink mPanelLink;
    cBlockingWidget* mPrePostBlocker = nullptr;
    cBlockingWidget* mOnBlocker = nullptr;
    // What the direct output, send source select and DCA zero links were made with, so that each
    // is undone by the same names and parameters even after the channels are gone.
    std::string mLinkedDirectOutput;
    std::string mLinkedDirectOutputRight;
    std::string mLinkedSendSourceLeft;
    std::string mLinkedSendSourceRight;
    std::string mLinkedDCAZero;
    UWORD mLinkedDCAZeroParameter = 0;
};
