// The automatic mic mixer page (780 x 460): a top bar with the mode's logo and the Best Mic, In/Out
// and Setup switches; an overview strip with one cell per input and a highlight box over the eight
// inputs shown below; the channel area with the columns of those eight inputs; and the setup panel
// (mode, follow fader, side-chain filter with its graph, and in NOM mode off attenuation, hold,
// NOM attenuation and the chair settings), shown over the channel area while Setup is on.
//
// The page makes one column and one cell per input channel of the channel manager (the columns
// and cells past the first eight eight at a time, each step two turns of the loop after the one
// before, or at once when asked for); touching or
// dragging along the strip scrolls the channel area. Only the NOM switch carries the mode to the
// mixer; the gain-sharing switch mirrors it. Guarded by the "AMM" permission. GUI thread only.
#pragma once

#include "net/records/userprofile.h"
#include "ui/framework/formbase.h"

#include <QList>
#include <QPoint>
#include <QPointer>

#include <utility>

class cAMMChannelControls;
class cAMMChannelOverview;
class cChannel;
class cColouredWidget;
class cImageWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cParametricWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cValueWidget;

class cAMMSetupForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cAMMSetupForm(QWidget* parent);
    ~cAMMSetupForm() override;

    void SetFirstActiveInput(UBYTE first);

    UBYTE GetFirstActiveInput() const { return mFirstActiveInput; }
    // The highest first input the channel list allows (40 for 48 inputs).
    int GetLastFirstInput() const;
    // Every input's column; makes the columns and cells still to come at once.
    const QList<cAMMChannelControls*>& GetChannelControls();
    // Every input's overview cell; makes the columns and cells still to come at once.
    const QList<cAMMChannelOverview*>& GetOverviewCells();
    cImageWidget* GetTopBar() const { return mTopBar; }
    cImageWidget* GetNOMLogo() const { return mNOMLogo; }
    cImageWidget* GetDClassicLogo() const { return mDClassicLogo; }
    cImageWidget* GetHighlightBox() const { return mHighlightBox; }
    cColouredWidget* GetOverviewStrip() const { return mOverviewStrip; }
    cColouredWidget* GetChannelArea() const { return mChannelArea; }
    cColouredWidget* GetSetupPanel() const { return mSetupPanel; }
    cSwitchWidget* GetBestMicSwitch() const { return mBestMicSwitch; }
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }
    cSwitchWidget* GetSetupSwitch() const { return mSetupSwitch; }
    cSwitchWidget* GetNOMSwitch() const { return mNOMSwitch; }
    cSwitchWidget* GetGainSharingSwitch() const { return mGainSharingSwitch; }
    cSwitchWidget* GetFollowFaderSwitch() const { return mFollowFaderSwitch; }
    cParametricWidget* GetGraph() const { return mGraph; }
    cValueWidget* GetHPFField() const { return mHPFField; }
    cValueWidget* GetLPFField() const { return mLPFField; }
    cValueWidget* GetDepthField() const { return mDepthField; }
    cValueWidget* GetHoldField() const { return mHoldField; }
    cValueWidget* GetChairOverrideField() const { return mChairOverrideField; }
    cValueWidget* GetChairThresholdField() const { return mChairThresholdField; }
    cListSelectionWidget* GetNOMAttenuationList() const { return mNOMAttenuationList; }
    // The five boxes shown only in NOM mode, then the chair panel.
    QList<QWidget*> GetNOMOnlyWidgets() const;

signals:
    void RequestGraphBandSelection(UBYTE band);

public slots:
    void InputConfigurationChanged();
    void NOMModeChanged();
    void GainSharingChanged();
    void GraphBandSelected(SBYTE band);
    void GraphRepresentedTextFieldSelected(bool connected);
    void SetupState(UBYTE state);
    void CheckMousePosition(QPoint point);
    void PermissionChanged(bool allowed, eUserPermissions permission);

private:
    void BuildTopBar(QWidget* background);
    void BuildSetupPanel();
    void LinkControls();
    cValueWidget* MakeField();
    cLabeledComponent* MakeBox(const QString& label, QWidget* component, QRect geometry);
    cSwitchWidget* MakeModeSwitch(QWidget* parent, QRect geometry, const QString& offText, const QString& onText);
    void ShowControls();
    cAMMChannelControls* MakeColumn(cChannel* channel);
    cAMMChannelOverview* MakeCell(cChannel* channel, int input);
    void MakeRemainingColumns();
    // Makes up to `count` pending cells and up to `count` pending columns; true while more are pending.
    bool MakeNextColumns(int count);
    void MakeNextColumnsLater();

    UBYTE mFirstActiveInput = 0;
    QList<cAMMChannelControls*> mControls;
    // The inputs whose columns the page makes after its first turn.
    QList<QPointer<cChannel>> mPendingInputs;
    // The inputs (channel, 0-based input) whose cells the page makes after its first turn.
    QList<std::pair<QPointer<cChannel>, int>> mPendingCells;
    int mInputCount = 0;
    QList<cAMMChannelOverview*> mCells;
    cImageWidget* mTopBar = nullptr;
    cImageWidget* mNOMLogo = nullptr;
    cImageWidget* mDClassicLogo = nullptr;
    cSwitchWidget* mBestMicSwitch = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;
    cSwitchWidget* mSetupSwitch = nullptr;
    cColouredWidget* mOverviewStrip = nullptr;
    cImageWidget* mStripImage = nullptr;
    cImageWidget* mHighlightBox = nullptr;
    cColouredWidget* mChannelArea = nullptr;
    cColouredWidget* mSetupPanel = nullptr;
    cSwitchWidget* mNOMSwitch = nullptr;
    cSwitchWidget* mGainSharingSwitch = nullptr;
    cSwitchWidget* mFollowFaderSwitch = nullptr;
    cTextDisplay* mSideChainTitle = nullptr;
    cParametricWidget* mGraph = nullptr;
    cValueWidget* mHPFField = nullptr;
    cValueWidget* mLPFField = nullptr;
    cValueWidget* mDepthField = nullptr;
    cValueWidget* mHoldField = nullptr;
    cValueWidget* mChairOverrideField = nullptr;
    cValueWidget* mChairThresholdField = nullptr;
    cListSelectionWidget* mNOMAttenuationList = nullptr;
    cListboxControlDriverWrapper* mNOMAttenuationDriver = nullptr;
    cLabeledComponent* mDepthBox = nullptr;
    cLabeledComponent* mHoldBox = nullptr;
    cLabeledComponent* mNOMAttenuationBox = nullptr;
    cLabeledComponent* mChairOverrideBox = nullptr;
    cLabeledComponent* mChairThresholdBox = nullptr;
    cStyledPanel* mChairPanel = nullptr;
};
