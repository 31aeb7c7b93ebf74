// The four-band parametric EQ of one FX return, as the FX page's PEQ popup shows it: the in/out
// and select switches, the output meter, and either the response graph or the four band panels
// (frequency, width and gain boxes) with the band type switches of the outer bands. Not a widget:
// it places its widgets on the widget it is given, which owns them. Every control is bound to
// "<prefix>Parametric EQ, FX Return NN - Intermediate"; SEL drives the FX return's entry of
// "Copy Paste Reset Switch Interpreter". Hidden after construction until ShowPanel.
// GUI thread; the visibility drivers are network objects made and deleted under the registry lock.
#pragma once

#include "net/core/vxtypes.h"

#include <QObject>
#include <QString>
#include <array>

class cChannel;
class cChannelManager;
class cEQUserControlVisibilityManager;
class cExternalControllerManagerBase;
class cLabeledComponent;
class cParametricWidget;
class cStereoReadyMeterContainer;
class cStyledPanel;
class cSwitchWidget;
class cUserControlVisibilityDriver;
class cValueWidget;
class QWidget;

class cFXPEQObject : public QObject
{
    Q_OBJECT
public:
    enum eBand : int { BAND_LF = 0, BAND_LM = 1, BAND_HM = 2, BAND_HF = 3 };
    static constexpr int kBands = 4;

    // The channel manager gives the FX return channel for the output meter (none: unlinked).
    cFXPEQObject(QWidget* parent, UBYTE fxIndex, cChannelManager* channels = nullptr);
    ~cFXPEQObject() override;

    void ShowPanel(bool graphView);
    void HidePanel();
    void SetGraphView(bool graphView);
    void DisconnectExternalControls();

    const QString& GetFXName() const { return mFXName; }
    cLabeledComponent* GetInOutComponent() const { return mInOutComponent; }
    cLabeledComponent* GetSelectComponent() const { return mSelectComponent; }
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }
    cSwitchWidget* GetSelectSwitch() const { return mSelectSwitch; }
    cParametricWidget* GetGraph() const { return mGraph; }
    cStereoReadyMeterContainer* GetMeter() const { return mMeter; }
    cStyledPanel* GetBandPanel(int band) const { return mBandPanels[std::size_t(band)]; }
    cStyledPanel* GetLowShelfPanel() const { return mLowShelfPanel; }
    cStyledPanel* GetHighShelfPanel() const { return mHighShelfPanel; }
    cSwitchWidget* GetLowShelfSwitch() const { return mLowShelfSwitch; }
    cSwitchWidget* GetHighShelfSwitch() const { return mHighShelfSwitch; }
    cValueWidget* GetFrequencyBox(int band) const { return mFrequencyBoxes[std::size_t(band)]; }
    cValueWidget* GetWidthBox(int band) const { return mWidthBoxes[std::size_t(band)]; }
    cValueWidget* GetGainBox(int band) const { return mGainBoxes[std::size_t(band)]; }
    cEQUserControlVisibilityManager* GetLowShelfVisibility() const { return mLowVisibility; }
    cEQUserControlVisibilityManager* GetHighShelfVisibility() const { return mHighVisibility; }

private:
    void CreateControls();
    void CreateBand(int band);
    void LinkControls();
    std::string DriverName(const char* suffix) const;
    std::string BoxName(const char* format, int band) const;

    UBYTE mFXIndex;
    QString mFXName;
    cChannel* mChannel = nullptr;
    QWidget* mParentWidget;
    cExternalControllerManagerBase* mExternalControllerManager = nullptr;

    cLabeledComponent* mInOutComponent = nullptr;
    cLabeledComponent* mSelectComponent = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;
    cSwitchWidget* mSelectSwitch = nullptr;
    cParametricWidget* mGraph = nullptr;
    cStereoReadyMeterContainer* mMeter = nullptr;
    std::array<cStyledPanel*, kBands> mBandPanels {};
    std::array<cValueWidget*, kBands> mFrequencyBoxes {};
    std::array<cValueWidget*, kBands> mWidthBoxes {};
    std::array<cValueWidget*, kBands> mGainBoxes {};
    cStyledPanel* mLowShelfPanel = nullptr;
    cStyledPanel* mHighShelfPanel = nullptr;
    cSwitchWidget* mLowShelfSwitch = nullptr;
    cSwitchWidget* mHighShelfSwitch = nullptr;
    cEQUserControlVisibilityManager* mLowVisibility = nullptr;
    cEQUserControlVisibilityManager* mHighVisibility = nullptr;
    cUserControlVisibilityDriver* mLowVisibilityDriver = nullptr;
    cUserControlVisibilityDriver* mHighVisibilityDriver = nullptr;
};
