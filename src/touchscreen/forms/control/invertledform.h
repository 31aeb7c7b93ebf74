// The soft-key page's option panel of a "Mute" key: one two-state switch, "Invert LED". With it on
// the key is stored so that its LED is lit while the channel is not muted. FormControlsChanged
// follows every change of the switch state, by a touch or by SetLEDInverted with the other value.
// GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QWidget>

class cSwitchWidget;

class cInvertLEDForm : public QWidget
{
    Q_OBJECT

public:
    explicit cInvertLEDForm(QWidget* parent);
    ~cInvertLEDForm() override;

    bool IsLEDInverted() const;
    // Non-zero switches it on.
    void SetLEDInverted(UBYTE inverted);
    // Off.
    void ResetControls();

    cSwitchWidget* GetSwitch() const { return mInvertLEDSwitch; }

signals:
    // A relay of the invert switch's StateChangedSignal.
    void FormControlsChanged();

private:
    cSwitchWidget* mInvertLEDSwitch = nullptr;
};
