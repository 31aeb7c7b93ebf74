// The compressor page of the processing page's "Comp" tab: type, threshold, ratio, knee, attack,
// release, make-up gain, in/out and select, the parallel (dry/wet) path and the side-chain filter
// of the selected channel, with the transfer graph, the side-chain filter graph, the meters, the
// gain-reduction histogram and the compressor library. Two of the six types are shown as picture
// skins ("16T" and "16 VU") whose knobs move the same parameters as the standard fields.
//
// Every control, graph and meter state is linked once, at construction, to "Channel Selector",
// which stands for the selected channel; a channel change only resets meters, re-points the
// histogram and the library panel and re-applies the permission check.
//
// The page is also the network object "Comp Form NetObject" (parameter 0x1000: the type byte). A
// type arriving on it (message pump) is handed to the GUI thread by a queued signal, which selects
// the row and switches the view; an empty payload is dropped. GUI thread otherwise.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "touchscreen/forms/dynamics/compressortypes.h"
#include "ui/framework/formbase.h"
#include "ui/meters/compressorgraphwidget.h"

#include <QString>
#include <array>
#include <string>

class cChannel;
class cColouredWidget;
class cCompStripLEDWidgetDriver;
class cCompThresholdMeterWidget;
class cExternalControllerManagerBase;
class cHistogramWidget;
class cImageWidget;
class cLEDWidget;
class cLabeledComponent;
class cLibraryForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMeterWidget;
class cParametricWidget;
class cPermissionBlockingWidget;
class cRotaryWidget;
class cStereoReadyMeterContainer;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchableColouredPanel;
class cTextDisplay;
class cUIUserProfileManager;
class cUserControl;
class cUserControlDriverWrapper;
class cVUMeterWidget;
class cValueWidget;

// The widgets the layout routine makes (each with a Qt parent; the page owns none directly).
struct sCompressorFormWidgets
{
    // Standard view.
    cStyledPanel* mMainPanel = nullptr;
    cStyledPanel* mCompAttackReleaseComponentPanel = nullptr;
    cMeterWidget* mSideChainOutputMeter = nullptr;
    cCompressorGraphWidget* mCompGraph = nullptr;
    cMeterWidget* mGainReductionMeter = nullptr;
    cStereoReadyMeterContainer* mCompressorOutputMeter = nullptr;
    cStyledPanel* mCompKneeRatioThresholdGainComponentPanel = nullptr;
    cLibraryForm* mLibraryPanel = nullptr;
    cStyledPanel* mInOutComponentPanel = nullptr;
    cHistogramWidget* mHistogramMeter = nullptr;
    cStyledPanel* mCompParallelPathComponentPanel = nullptr;
    cLabeledComponent* mParallelDryLabeledComponent = nullptr;
    cLabeledComponent* mParallelWetLabeledComponent = nullptr;
    cLabeledComponent* mParallelDryDisabledLabeledComponent = nullptr;
    cLabeledComponent* mParallelWetDisabledLabeledComponent = nullptr;

    cSwitchWidget* mInOutSwitch = nullptr;
    cSwitchWidget* mSelectSwitch = nullptr;
    cSwitchWidget* mKneeSwitch = nullptr;
    cValueWidget* mAttackField = nullptr;
    cValueWidget* mReleaseField = nullptr;
    cValueWidget* mRatioField = nullptr;
    cValueWidget* mThresholdField = nullptr;
    cValueWidget* mGainField = nullptr;
    cValueWidget* mDryField = nullptr;
    cValueWidget* mWetField = nullptr;
    cValueWidget* mDryDisabledField = nullptr;
    cValueWidget* mWetDisabledField = nullptr;
    cSwitchWidget* mParallelSwitch = nullptr;
    cListSelectionWidget* mTypeList = nullptr;

    cImageWidget* mManualPeakPicture = nullptr;
    cImageWidget* mManualRMSPicture = nullptr;
    cStyledPanel* mSlowOptoPanel = nullptr;
    cStyledPanel* mPunchbagPanel = nullptr;

    // 16T skin.
    cImageWidget* m16TBackground = nullptr;
    cSwitchWidget* m16TKneeSwitch = nullptr;
    cRotaryWidget* m16TThresholdKnob = nullptr;
    cRotaryWidget* m16TRatioKnob = nullptr;
    cRotaryWidget* m16TGainKnob = nullptr;
    std::array<cLEDWidget*, 3> m16TThresholdLamps {}; // green, yellow, red
    cCompThresholdMeterWidget* m16TThresholdMeter = nullptr;
    cLEDWidget* m16TInputIndicator = nullptr;
    cLEDWidget* m16TOutputIndicator = nullptr;
    cSwitchWidget* m16TMeterSourceSwitch = nullptr;
    std::array<cLEDWidget*, 19> m16TInputOutputLadder {};
    std::array<cLEDWidget*, 12> m16TGainReductionLadder {};

    // 16 VU skin.
    cImageWidget* m16VUBackground = nullptr;
    cRotaryWidget* m16VUThresholdKnob = nullptr;
    cRotaryWidget* m16VURatioKnob = nullptr;
    cRotaryWidget* m16VUGainKnob = nullptr;
    cVUMeterWidget* m16VUMeter = nullptr;
    cLEDWidget* m16VUGreenLamp = nullptr;
    cLEDWidget* m16VURedLamp = nullptr;
    cCompThresholdMeterWidget* m16VUThresholdMeter = nullptr;
    cSwitchWidget* m16VUInputButton = nullptr;
    cSwitchWidget* m16VUOutputButton = nullptr;
    cSwitchWidget* m16VUGainButton = nullptr;

    // Side-chain filter panel.
    cColouredWidget* mSideChainOverlay = nullptr;
    cStyledPanel* mSideChainInnerPanel = nullptr;
    cSwitchableColouredPanel* mSCFBackdrop = nullptr;
    cSwitchWidget* mSCFButton = nullptr;
    cTextDisplay* mSideChainTitleLabel = nullptr;
    cParametricWidget* mSCFDisplayWin = nullptr;
    cStyledPanel* mSCFHPPanel = nullptr;
    cValueWidget* mSCFHPTextField = nullptr;
    cStyledPanel* mSCFLPPanel = nullptr;
    cValueWidget* mSCFLPTextField = nullptr;
    cSwitchWidget* mSideChainInSwitch = nullptr;
    cSwitchWidget* mSideChainSelectSwitch = nullptr;
};

// The wrappers that bind the page's controls.
struct sCompressorFormWrappers
{
    cSwitchControlDriverWrapper* mInOut = nullptr;
    cSwitchControlDriverWrapper* mSelect = nullptr;
    cSwitchControlDriverWrapper* mKnee = nullptr;
    cSwitchControlDriverWrapper* mParallel = nullptr;
    cSwitchControlDriverWrapper* mSCFPanel = nullptr;
    cSwitchControlDriverWrapper* mSideChainIn = nullptr;
    cSwitchControlDriverWrapper* mSideChainSelect = nullptr;
    cSwitchControlDriverWrapper* m16TKnee = nullptr;
    cListboxControlDriverWrapper* mType = nullptr;
    cUserControlDriverWrapper* mAttack = nullptr;
    cUserControlDriverWrapper* mRelease = nullptr;
    cUserControlDriverWrapper* mRatio = nullptr;
    cUserControlDriverWrapper* mThreshold = nullptr;
    cUserControlDriverWrapper* mGain = nullptr;
    cUserControlDriverWrapper* mDry = nullptr;
    cUserControlDriverWrapper* mWet = nullptr;
    cUserControlDriverWrapper* mHighPass = nullptr;
    cUserControlDriverWrapper* mLowPass = nullptr;
    cUserControlDriverWrapper* m16TThreshold = nullptr;
    cUserControlDriverWrapper* m16TRatio = nullptr;
    cUserControlDriverWrapper* m16TGain = nullptr;
    cUserControlDriverWrapper* m16VUThreshold = nullptr;
    cUserControlDriverWrapper* m16VURatio = nullptr;
    cUserControlDriverWrapper* m16VUGain = nullptr;
};

class cCompressorForm : public cFormBase, public cNetObject
{
    Q_OBJECT

public:
    static constexpr char kNetObjectName[] = "Comp Form NetObject";
    // Its one parameter: the compressor type of the shown channel.
    static constexpr cParameterMethod kCompTypeMethod = MethodOf(cParameterIndex(0));
    static constexpr QRect kSideChainPanelGeometry { 10, 55, 230, 325 };

    // `users` defaults to the UI manager holder's user-profile manager.
    explicit cCompressorForm(QWidget* parent = nullptr, cUIUserProfileManager* users = nullptr);
    ~cCompressorForm() override;

    void SetFormHolder(cFormHolder* holder) override;
    // Message pump: a type on 0x1000 goes to the GUI thread; everything else to the base.
    void EntrypointMessage(cVXNetMessage& message) override;

    // The two skins are made when first needed: when their type is chosen (they are hidden until
    // then) or when the widgets, the wrappers or the ladder drivers are asked for.
    const sCompressorFormWidgets& GetWidgets()
    {
        MakeSkins();
        return mW;
    }
    const sCompressorFormWrappers& GetWrappers()
    {
        MakeSkins();
        return mWrappers;
    }
    bool HasSkins() const { return mW.m16TBackground != nullptr; }
    cChannel* GetChannel() const { return mChannel; }
    bool IsSideChainPanelShown() const { return mSideChainPanelShown; }
    cPermissionBlockingWidget* GetMainPanelBlocker() const { return mMainPanelBlocker; }
    cPermissionBlockingWidget* GetInOutPanelBlocker() const { return mInOutPanelBlocker; }
    cPermissionBlockingWidget* GetSideChainBlocker() const { return mSideChainBlocker; }
    cCompStripLEDWidgetDriver* Get16TInputOutputDriver()
    {
        MakeSkins();
        return m16TInputOutputDriver;
    }
    cCompStripLEDWidgetDriver* Get16TGainReductionDriver()
    {
        MakeSkins();
        return m16TGainReductionDriver;
    }
    // The ladder threshold tables.
    static const GAIN k16TInputOutputThresholds[20];
    static const GAIN k16TGainReductionThresholds[13];

signals:
    void RequestGraphDragPointSelection(cCompressorGraphWidget::eCompDragPoint point);
    void RequestSideChainGraphBandSelection(UBYTE band);
    void RequestUpdateAutoMode(eCompressType type);
    // Emitted on the pump for a type on the network object; queued to the GUI thread.
    void NetworkTypeReceived(int type);

public slots:
    void ChangeChannel(cChannel* channel);
    void GraphDragPointSelected(cCompressorGraphWidget::eCompDragPoint point);
    void GraphRepresentedTextFieldSelected(bool connected);
    void SideChainGraphBandSelected(SBYTE band);
    void SideChainGraphRepresentedTextFieldSelected(bool connected);
    void CompressorTypeComboChanged(int index);
    void UpdateAutoMode(eCompressType type);
    void ParallelPathMode(UBYTE state);
    void SCFButtonPressed();
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void Comp16TThresholdChanged();
    void Comp16VUThresholdChanged();
    void Comp16VUInputPressed();
    void Comp16VUOutputPressed();
    void Comp16VUGainPressed();
    void Comp16TInputStateChanged(UBYTE state);

private slots:
    void ApplyNetworkType(int type);

private:
    // Layout (compressorformlayout.cpp).
    void BuildLayout();
    void BuildStandardView();
    void BuildStandardControls();
    void BuildPictures();
    void Build16TSkin();
    void Build16VUSkin();
    // Both skins with their links, once (at once when a skin type is chosen or they are asked for).
    void MakeSkins();
    void LinkSkins();
    void BuildSideChainPanel();
    void SetupGraphs();
    cValueWidget* MakeField(cLabeledComponent* holder, const QString& label, QSize size);
    cUserControlDriverWrapper* MakeLinearWrapper(cUserControl* control, const char* name, UBYTE displayType,
                                                 int decimals, UWORD lower, UWORD upper);
    // Bindings (compressorform.cpp).
    void CreatePermissionBlockers(cUIUserProfileManager* users);
    void LinkControls();
    void ShowSideChainPanel();
    void HideSideChainPanel();
    void InformType(eCompressType type);
    void Set16VUSource(UWORD meterIndex, int ballistics, GAIN releaseStep, GAIN attackStep, int pressed);

    std::string mSelectorName;
    cChannel* mChannel = nullptr;
    bool mSideChainPanelShown = false;
    cExternalControllerManagerBase* mControllers = nullptr;
    sCompressorFormWidgets mW;
    sCompressorFormWrappers mWrappers;
    cCompStripLEDWidgetDriver* m16TInputOutputDriver = nullptr;
    cCompStripLEDWidgetDriver* m16TGainReductionDriver = nullptr;
    cPermissionBlockingWidget* mMainPanelBlocker = nullptr;
    cPermissionBlockingWidget* mInOutPanelBlocker = nullptr;
    cPermissionBlockingWidget* mSideChainBlocker = nullptr;
};

Q_DECLARE_METATYPE(eCompressType)
