// What the south toolbar needs of the touch-screen dialog that owns it, passed down as an
// interface so that the toolbars do not depend on the shell: the host mode, whether the home
// screen is showing, the help button's action and the page changes its indicator buttons ask for.
// The dialog implements it (and emits NotificationReported(), which the toolbar connects by name).
#pragma once

#include "ui/constants/screenstates.h"

class cSouthToolbarHostInterface
{
public:
    virtual ~cSouthToolbarHostInterface();

    // cTouchScreenHostInterface::kHostModeConsole or kHostModeEditor.
    virtual int GetHostMode() const = 0;
    virtual bool IsHomeScreenVisible() const = 0;
    virtual void HelpButtonPressed() = 0;
    // A press and release of TFT menu key `key`.
    virtual void TFTSwitchPressedFromUI(eTFTSwitchStates key) = 0;
    // Makes the page of `state` jump to its view.
    virtual void SetScreenState(eScreenState state) = 0;
};
