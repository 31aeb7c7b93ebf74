// One simulated soft key: a momentary button with "Soft <n>" beside it. Its presses go to the
// surface model's user switch "Control Surface User <nn> Switch" and its light is the model's
// user LED "Control Surface User <nn> LED" (nn = key index + 1, two digits), through a decoupled
// switch/LED driver named "SoftKeysForm Button <n>".
#pragma once

#include "net/core/vxtypes.h"

#include <QWidget>
#include <memory>

namespace Ui {
class cSoftkeySimComponent;
}
class cDecoupledSwitchLEDDriver;

class cSoftkeySimComponent : public QWidget
{
    Q_OBJECT
public:
    cSoftkeySimComponent(UBYTE keyIndex, QWidget* parent);
    ~cSoftkeySimComponent() override;

    // 0 links, any other value removes the links.
    void LinkToSurface(UBYTE unlink);
    // Shows the key unlit.
    void ClearSwitch();

    UBYTE GetKeyIndex() const { return mKeyIndex; }
    Ui::cSoftkeySimComponent* GetUi() const { return mUi.get(); }
    cDecoupledSwitchLEDDriver* GetDriver() const { return mDriver.get(); }

private:
    const UBYTE mKeyIndex;
    std::unique_ptr<Ui::cSoftkeySimComponent> mUi;
    std::unique_ptr<cDecoupledSwitchLEDDriver> mDriver;
};
