// The gated reverb's envelope picture: pre-delay, attack rise, flat hold and release fall drawn to
// scale (one pixel per two milliseconds) over a time axis marked 0 to 600, with the "MAX" legend and
// a warning triangle once attack + hold + release reach the engine's 500 ms total. It holds no
// values: four hidden value widgets bound to the unit's slots 0, 2, 3 and 4 (drivers "<form> FXUnit
// <unit> ParamControl <slot + 1>Graph") give them, and every value change posts a repaint.
//
// GUI thread; Update may be reached from the pump's value changes and only posts the repaint.
#pragma once

#include "net/core/vxtypes.h"

#include <QColor>
#include <QWidget>
#include <array>

class cFXControlUnitBase;
class cFXUnit;
class cUserControlDriverWrapper;
class cValueWidget;

class cGatedVerbGraphWidget : public QWidget
{
    Q_OBJECT
public:
    enum eGraphValue : int
    {
        PRE_DELAY = 0,
        ATTACK = 1,
        HOLD = 2,
        RELEASE = 3,
    };
    static constexpr int kNumberOfValues = 4;
    static constexpr std::array<UWORD, kNumberOfValues> kSlots { 0, 2, 3, 4 };
    // attack + hold + release above this draws the limit warning.
    static constexpr int kLimitWarningAbove = 499;
    static inline const QColor kFillColour { 155, 215, 255, 210 };
    static inline const QColor kWarningTextColour { 25, 56, 93, 255 };

    // The parent is the owning panel (its form name starts the driver names).
    cGatedVerbGraphWidget(cFXControlUnitBase* parent, cFXUnit* unit, int width, int height);
    ~cGatedVerbGraphWidget() override;

    // The step count of a value as the graph draws it: (value - 32768) / 16, truncated.
    int GetSteps(eGraphValue value) const;
    static int StepsOf(UWORD value);
    cValueWidget* GetValueWidget(eGraphValue value) const { return mWidgets[value]; }
    cUserControlDriverWrapper* GetDriver(eGraphValue value) const { return mDrivers[value]; }

    int GetLeft() const { return mLeft; }
    int GetRight() const { return mRight; }
    int GetBaseline() const { return mBaseline; }

public slots:
    void Update();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BindValueWidgets();

    cFXControlUnitBase* mControlUnit;
    cFXUnit* mFXUnit;
    std::array<cValueWidget*, kNumberOfValues> mWidgets {};
    std::array<cUserControlDriverWrapper*, kNumberOfValues> mDrivers {};
    int mLeft;
    int mRight;
    int mBaseline;
    int mBaselineBottom;
    int mTickTop;
    int mTickBottom;
    int mLabelBaseline;
};
