// The channel-select toolbar under the simulated touch screen (1008 by 220): eight group buttons
// (the fader banks, Inputs, FX, Mix, Monitor, DCA), up to four layer buttons for the group and
// twelve channel buttons showing the channels of the group's layer. A click on a channel button
// selects that channel everywhere; Tab and Shift+Tab step the selection to the next or previous
// channel that can be selected, across the group's layers.
//
// The channel buttons exist once the application's start-up enquiries are complete
// (AllEnquiriesComplete); before that the row is empty. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/channelstripkey.h"

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

namespace Ui {
class cChannelSelectionSouthToolbar;
}

class cChannelSelectButton;
class cRadioButtonContainer;
class cSwitchWidget;

class cChannelSelectionSouthToolbar : public QWidget
{
    Q_OBJECT
public:
    enum eChannelGroup : int
    {
        GROUP_BANK_1 = 0,
        GROUP_BANK_2 = 1,
        GROUP_BANK_3 = 2,
        GROUP_INPUTS = 3,
        GROUP_FX = 4,
        GROUP_MIX = 5,
        GROUP_MONITOR = 6,
        GROUP_DCA = 7,
    };
    static constexpr int kNumberOfGroups = 8;
    static constexpr int kMaxLayers = 4;
    static constexpr int kChannelsPerLayer = 12;
    static constexpr UBYTE kNumberOfChannelButtons = 12;
    static constexpr int kChannelButtonWidth = 78;
    static constexpr char kButtonNamePrefix[] = "Surface Sim Touch Screen Ch Sel Button on South Toolbar ";

    explicit cChannelSelectionSouthToolbar(QWidget* parent = nullptr);
    ~cChannelSelectionSouthToolbar() override;

    std::vector<sChannelStripKey> GetChannelStripKeys(eChannelGroup group, UBYTE layer) const;
    UBYTE GetNumberOfLayers(eChannelGroup group) const;
    std::vector<sChannelStripKey> GetSelectableChannelStripKeys(eChannelGroup group, UBYTE layer) const;

    // The texts of a group's button and of its four layer labels.
    static QString GetGroupText(eChannelGroup group);
    static QString GetLayerText(eChannelGroup group, int layer);

    eChannelGroup GetCurrentGroup() const { return mCurrentGroup; }
    UBYTE GetCurrentLayer() const { return mLayers[std::size_t(mCurrentGroup)]; }
    int GetHighlightedIndex() const { return mHighlighted; }
    const std::vector<cChannelSelectButton*>& GetChannelButtons() const { return mButtons; }
    cSwitchWidget* GetGroupSwitch(eChannelGroup group) const;
    cRadioButtonContainer* GetGroupRadioGroup() const { return mGroupRadio; }
    cRadioButtonContainer* GetLayerRadioGroup() const { return mLayerRadio; }
    Ui::cChannelSelectionSouthToolbar* GetUi() const { return mUi.get(); }

public slots:
    void AllEnquiriesComplete();
    void VisibleStripAssignmentsChanged();
    void MixerConfigurationChanged();
    void UpdateChannelSelectionToolbar();
    void GroupSelected(UBYTE group);
    void LayerSelected(UBYTE layer);
    void FXSendShortChanged(int unit);
    void FXReturnShortChanged(int unit);
    void TabPressed();
    void BacktabPressed();
    void ChannelSelected();

private:
    void CreateChannelButtons();
    void ConnectFXUnits();
    void FindHighlightedButton();
    // Keeps the group's stored layer below its layer count; false when the group has no layer.
    bool ClampLayer(eChannelGroup group);
    // The FX unit of an FX send or FX return key; -1 for other keys.
    static int FXUnitOfKey(sChannelStripKey key);
    void StepSelection(bool forward);
    bool IsKeyShown(sChannelStripKey key) const;

    std::unique_ptr<Ui::cChannelSelectionSouthToolbar> mUi;
    cRadioButtonContainer* mLayerRadio = nullptr;
    cRadioButtonContainer* mGroupRadio = nullptr;
    std::vector<cChannelSelectButton*> mButtons;
    eChannelGroup mCurrentGroup = GROUP_BANK_1;
    std::array<UBYTE, kNumberOfGroups> mLayers {};
    int mHighlighted = -1;
    UBYTE mNumberOfButtons = 0;
    bool mOwnSelection = false;
};
