// The editor's external controller manager. On a console the widget being edited on the touch
// screen can be driven by the physical touch-screen rotary; the editor has none, so it names the
// simulated surface's rotary object ("Control Surface TFT Rotary") and answers that no physical
// controller exists, so that the effect panels let mouse drags stand in for it.
#pragma once

#include "model/surface/surfacecontrolnames.h"
#include "ui/controls/externalcontrollermanagerbase.h"

class cExternalControllerManager : public cExternalControllerManagerBase
{
    Q_OBJECT

public:
    static constexpr auto& kControllerObjectName = sSurfaceControlNames::kTFTRotary;

    explicit cExternalControllerManager(QWidget* parent = nullptr);
    ~cExternalControllerManager() override;

    bool IsExternalControlAvailable() const override { return false; }
    const char* GetControllerObjectName() const override { return kControllerObjectName; }
};
