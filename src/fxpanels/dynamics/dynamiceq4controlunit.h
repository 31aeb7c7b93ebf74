// The four-band dynamic EQ's front panel (program "Dynamic EQ 4", slots 0 to 34): the response
// graph with draggable bands fed by the bands' live gains, four columns of band controls on two
// pages ("Thresh": release, cut/boost, above/below, threshold; "Filter": frequency, width, listen),
// band in switches that grey a band out, bypass, side-chain mode, trim, the threshold, cut, boost
// and output meters, and an area at the top left that enlarges the graph over the band controls.
//
// Slots per band b (0 to 3): width b, frequency 4 + b, cut/boost 8 + b, threshold 12 + b,
// above/below 16 + b, release 20 + b, in 24 + b, listen 28 + b; bypass 32, trim 33, side chain 34.
// The graph follows the controls' values (the Band...Changed slots); a dragged band posts its
// frequency through the band's frequency driver. GUI thread only.
#pragma once

#include "fxpanels/framework/fxcontrolunitbase.h"
#include "ui/dyneqgraph/dyneqwidget.h"

#include <array>

class cColouredWidget;
class cFXLibraryScroller;
class cFXThresholdFocusedMeterWidget;
class cFXThresholdMeterWidget;
class cImageWidget;
class cMeterWidget;
class cRadioButtonContainer;
class cRotaryWidget;
class cSwitchWidget;
class cTextDisplay;
class cTransparentMouseWidget;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;

class cDynamicEQ4ControlUnit : public cFXControlUnitBase, private iDynEQFreqDriver
{
    Q_OBJECT
public:
    static constexpr ULONG kProgram = 28;
    static constexpr int kBands = 4;
    static constexpr int kBandSpacing = 131;
    // First slot of each band control kind.
    static constexpr UWORD kWidthSlot = 0;
    static constexpr UWORD kFrequencySlot = 4;
    static constexpr UWORD kCutBoostSlot = 8;
    static constexpr UWORD kThresholdSlot = 12;
    static constexpr UWORD kAboveBelowSlot = 16;
    static constexpr UWORD kReleaseSlot = 20;
    static constexpr UWORD kBandInSlot = 24;
    static constexpr UWORD kListenSlot = 28;
    static constexpr UWORD kBypassSlot = 32;
    static constexpr UWORD kTrimSlot = 33;
    static constexpr UWORD kSideChainSlot = 34;
    static constexpr QSize kSmallGraph { 515, 140 };
    static constexpr QSize kLargeGraph { 515, 262 };

    struct sBand
    {
        cUserControlSwitch* mIn = nullptr;
        cUserControlSwitch* mRelease = nullptr;
        cUserControlSwitch* mAboveBelow = nullptr;
        cImageWidget* mPotMarks = nullptr;
        cRotaryWidget* mCutBoost = nullptr;
        cValueWidget* mThreshold = nullptr;
        cUserControlSwitch* mListen = nullptr;
        cValueWidget* mFrequency = nullptr;
        cValueWidget* mWidth = nullptr;
        cFXThresholdMeterWidget* mThresholdMeter = nullptr;
        cFXThresholdFocusedMeterWidget* mFocusedMeter = nullptr;
        cColouredWidget* mCutFrame = nullptr;
        cMeterWidget* mCutMeter = nullptr;
        cColouredWidget* mBoostFrame = nullptr;
        cMeterWidget* mBoostMeter = nullptr;
        cImageWidget* mFade = nullptr;
        cUserControlDriverWrapper* mWidthDriver = nullptr; // the data representer
        cUserControlDriverWrapper* mFrequencyDriver = nullptr;
        cUserControlDriverWrapper* mCutBoostDriver = nullptr;
        cUserControlDriverWrapper* mThresholdDriver = nullptr;
        cUserControlDriverWrapper* mAboveBelowDriver = nullptr;
    };

    cDynamicEQ4ControlUnit(const char* namePrefix, QWidget* parent, cFXUnit* unit);
    ~cDynamicEQ4ControlUnit() override;

    void ProgTypeChanged() override {}
    // Posts a dragged band's frequency code through its frequency driver; other bands are
    // reported.
    virtual void FrequencyDraged(int band, UWORD code) override;

    const sBand& GetBand(int band) const { return mBands[std::size_t(band)]; }
    cDynEQWidget* GetGraph() const { return mGraph; }
    cImageWidget* GetLargeGraphBackdrop() const { return mLargeGraphBackdrop; }
    cTransparentMouseWidget* GetGraphToggle() const { return mGraphToggle; }
    bool IsGraphLarge() const { return mGraphLarge; }
    cSwitchWidget* GetPageButton(int page) const { return mPageButtons[std::size_t(page)]; }
    cRadioButtonContainer* GetPageSelector() const { return mPageSelector; }
    cUserControlSwitch* GetBypass() const { return mBypass; }
    cUserControlSwitch* GetSideChain() const { return mSideChain; }
    cValueWidget* GetTrim() const { return mTrim; }
    cMeterWidget* GetOutputMeter(int side) const { return mOutputMeters[std::size_t(side)]; }
    cTextDisplay* GetInputName() const { return mInputName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }

public slots:
    void ToggleGraphMode();
    void SetParamPageVisible(UBYTE page);
    void BlockBand0() { BlockBand(0); }
    void BlockBand1() { BlockBand(1); }
    void BlockBand2() { BlockBand(2); }
    void BlockBand3() { BlockBand(3); }
    void Bypass();
    void Band0AboveBelowChanged() { AboveBelowChanged(0); }
    void Band1AboveBelowChanged() { AboveBelowChanged(1); }
    void Band2AboveBelowChanged() { AboveBelowChanged(2); }
    void Band3AboveBelowChanged() { AboveBelowChanged(3); }
    void Band0CutBoostChanged() { CutBoostChanged(0); }
    void Band1CutBoostChanged() { CutBoostChanged(1); }
    void Band2CutBoostChanged() { CutBoostChanged(2); }
    void Band3CutBoostChanged() { CutBoostChanged(3); }
    void Band0FrequencyChanged() { FrequencyChanged(0); }
    void Band1FrequencyChanged() { FrequencyChanged(1); }
    void Band2FrequencyChanged() { FrequencyChanged(2); }
    void Band3FrequencyChanged() { FrequencyChanged(3); }
    void Band0WidthChanged() { WidthChanged(0); }
    void Band1WidthChanged() { WidthChanged(1); }
    void Band2WidthChanged() { WidthChanged(2); }
    void Band3WidthChanged() { WidthChanged(3); }
    void Band0ThresholdChanged() { ThresholdChanged(0); }
    void Band1ThresholdChanged() { ThresholdChanged(1); }
    void Band2ThresholdChanged() { ThresholdChanged(2); }
    void Band3ThresholdChanged() { ThresholdChanged(3); }

private:
    void BuildLayout();
    void PlaceWidgets();
    void BindParameters();
    void ConnectSignals();
    void LinkGraphMeters();
    void ApplyGraphMode();

    void BlockBand(int band);
    void AboveBelowChanged(int band);
    void CutBoostChanged(int band);
    void FrequencyChanged(int band);
    void WidthChanged(int band);
    void ThresholdChanged(int band);

    cTextDisplay* mInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlSwitch* mSideChain = nullptr;
    cUserControlSwitch* mBypass = nullptr;
    cValueWidget* mTrim = nullptr;
    std::array<sBand, kBands> mBands {};
    std::array<cSwitchWidget*, 2> mPageButtons {};
    cRadioButtonContainer* mPageSelector = nullptr;
    std::array<cColouredWidget*, 2> mOutputMeterFrames {};
    std::array<cMeterWidget*, 2> mOutputMeters {};
    cImageWidget* mLargeGraphBackdrop = nullptr;
    cDynEQWidget* mGraph = nullptr;
    cTransparentMouseWidget* mGraphToggle = nullptr;
    bool mGraphLarge = false;
};
