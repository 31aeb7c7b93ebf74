// The two-tap delay (FX type 7) and stereo delay (FX type 22) front panels: input filters, damping,
// regeneration and width rotaries, a scatter switch (hidden on the stereo panel), a link switch
// that makes the right delay follow the left one, and per side a tap button (the gap between two
// presses becomes the delay), an endless rotary that trims the delay by one millisecond a step,
// and a tap LED. The delays are logarithmic time codes (TimeToUWORD).
//
// The endless rotaries' steps may arrive from their delta drivers on the message pump; the panel
// hands them to the GUI thread, and its destructor deletes both delta drivers (under the registry
// lock) before anything else goes, so no step reaches a dying panel.
#pragma once

#include "fxpanels/anatomy/fxanatomypanel.h"
#include "fxpanels/delay/delaypanelparts.h"
#include "ui/meters/meterwidget.h"
#include "ui/widgets/infiniterotarywidget.h"

#include <QPointer>

class cInfiniteDeltaDriverQObject;
class cMeterWidget;
class cValueWidget;

class cDigitalDelayPanelBase : public cFXAnatomyPanel, public cDeltaChangeListener
{
    Q_OBJECT
public:
    static constexpr UWORD kScatterSlot = 4;
    static constexpr UWORD kLeftDelaySlot = 5;
    static constexpr UWORD kLinkSlot = 6;
    static constexpr UWORD kRightDelaySlot = 7;
    static constexpr int kSlots = 10;

    ~cDigitalDelayPanelBase() override;

    // Re-applies value formats, fixed flags and state maps of the loaded program.
    void ProgTypeChanged() override;
    void DeltaChanged(cInfiniteRotaryWidget* rotary, short steps) override;

    cValueWidget* GetLeftTapButton() const { return mLeftTapButton; }
    cValueWidget* GetRightTapButton() const { return mRightTapButton; }
    cInfiniteRotaryWidget* GetLeftDelayRotary() const { return mLeftDelayRotary; }
    cInfiniteRotaryWidget* GetRightDelayRotary() const { return mRightDelayRotary; }
    cUserControlSwitch* GetLinkSwitch() const { return mLinkSwitch; }
    cUserControlSwitch* GetScatterSwitch() const { return mScatterSwitch; }
    cMeterWidget* GetLeftTapLED() const { return mLeftTapLED; }
    cMeterWidget* GetRightTapLED() const { return mRightTapLED; }
    cInfiniteDeltaDriverQObject* GetLeftDeltaDriver() const { return mLeftDeltaDriver; }

public slots:
    void LinkSwitch(UBYTE state);
    void LeftTapPressed(long time);
    void RightTapPressed(long time);

protected:
    cDigitalDelayPanelBase(const char* formName, QWidget* parent, cFXUnit* unit, int fxType, const char* helpLink,
                           const QImage& background, const QRect& scroller, const sFontAndColour* tapValueStyle,
                           bool stereo);

private:
    void Tap(sTapState& state, long time, UWORD slot);
    void Trim(bool right, short steps);

    cUserControlSwitch* mScatterSwitch = nullptr;
    cUserControlSwitch* mLinkSwitch = nullptr;
    cValueWidget* mLeftTapButton = nullptr;
    cValueWidget* mRightTapButton = nullptr;
    cInfiniteRotaryWidget* mLeftDelayRotary = nullptr;
    cInfiniteRotaryWidget* mRightDelayRotary = nullptr;
    cInfiniteDeltaDriverQObject* mLeftDeltaDriver = nullptr;
    cInfiniteDeltaDriverQObject* mRightDeltaDriver = nullptr;
    cMeterWidget* mLeftTapLED = nullptr;
    cMeterWidget* mRightTapLED = nullptr;
    sMeterImages mLEDImages;
    sTapState mLeftTap;
    sTapState mRightTap;
};

class cDigitalDelaySubTsControlUnit : public cDigitalDelayPanelBase
{
    Q_OBJECT
public:
    static constexpr int kFXType = 7;
    cDigitalDelaySubTsControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
};

class cStereoDelayControlUnit : public cDigitalDelayPanelBase
{
    Q_OBJECT
public:
    static constexpr int kFXType = 22;
    cStereoDelayControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
};
