// The layer panel of one fader bank in the simulated surface window (75 by 121): the bank's title,
// layer buttons A to D and a red peak LED ("Pk") per layer. The layer is tied both ways with the
// bank's radio switch manager of the surface model ("Control Surface Fader Bank %02d Radio Switch
// Manager" 0x1000) through the layer driver's switch object ("Control Surface Sim Fader Bank %02d
// Layer"); the LEDs ("Control Surface Bank %02d Layer %02d Peak LED") follow the bank's per-layer
// peak LEDs. A layer chosen here is sent on the driver's next action tick; a layer arriving from
// the model moves the highlight here without being sent back; either way LayerChanged is emitted
// once.
//
// GUI thread, except the drivers' network objects, which the message pump serves. A layer above 3
// arriving from the model is reported and ignored.
#pragma once

#include "model/surface/surfacecontrolnames.h"
#include "net/core/vxtypes.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class cBankLayerButtons;
}

class cLEDBaseDriver;
class cLEDWidget;
class cRadioButtonContainer;
class cSwitchWidget;
class cSwitchWidgetDriver;

class cBankLayerButtons : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNumberOfLayers = 4;
    static constexpr char kLayerDriverName[] = "Control Surface Sim Fader Bank %02d Layer";
    static constexpr char kPeakLEDDriverName[] = "Control Surface Bank %02d Layer %02d Peak LED";
    static constexpr auto& kRadioSwitchManagerName = sSurfaceControlNames::kRadioSwitchManagerFormat;
    static constexpr auto& kModelPeakLEDName = sSurfaceControlNames::kLayerPeakLEDFormat;

    cBankLayerButtons(UBYTE bank, QWidget* parent);
    ~cBankLayerButtons() override;

    void CreateUI();
    void LinkToSurface(bool unlink);
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }
    UBYTE GetBank() const { return mBank; }
    void SwitchPeakLEDsOff();

    cSwitchWidgetDriver* GetLayerDriver() const { return mLayerDriver; }
    cRadioButtonContainer* GetRadioGroup() const { return mRadioGroup; }
    const std::vector<cLEDWidget*>& GetPeakLEDs() const { return mPeakLEDs; }
    const std::vector<cSwitchWidget*>& GetLayerButtons() const { return mLayerButtons; }
    Ui::cBankLayerButtons* GetUi() const { return mUi.get(); }

signals:
    void LayerChanged(UBYTE layer);

public slots:
    void LayerButtonChanged(UBYTE layer);
    void LayerBackendChanged(UBYTE layer);

private:
    std::unique_ptr<Ui::cBankLayerButtons> mUi;
    const UBYTE mBank;
    UBYTE mCurrentLayer = 0;
    cRadioButtonContainer* mRadioGroup = nullptr;
    std::vector<cSwitchWidget*> mLayerButtons;
    std::vector<cLEDWidget*> mPeakLEDs;
    cSwitchWidgetDriver* mLayerDriver = nullptr;
    std::vector<cLEDBaseDriver*> mLEDDrivers;
};
