// A rotary knob with its value and units texts over it. It reports every change of its position
// (PositionUpdated), whoever made it, so that a second rotary can mirror it (Mirror).
#pragma once

#include "ui/controls/rotarywidget.h"
#include "ui/utility/kivuiutility.h"

class cTextDisplay;
class cValueInterpreterQObject;
struct sFontAndColour;

class cRotaryValueWidget : public cRotaryWidget
{
    Q_OBJECT

public:
    // Without texts.
    explicit cRotaryValueWidget(QWidget* parent = nullptr);
    cRotaryValueWidget(const sFontAndColour* style, QWidget* parent = nullptr);
    cRotaryValueWidget(const sFontAndColour* valueStyle, const sFontAndColour* unitsStyle, QWidget* parent = nullptr);
    ~cRotaryValueWidget() override;

    void CreateTextDisplays(const sFontAndColour* valueStyle, const sFontAndColour* unitsStyle);
    void ConnectValueInterpreter(cValueInterpreterQObject* interpreter);
    void HighlightTextsWhenConnected();
    void SetTextLayout(cKivUIUtility::eAlignment alignment, UBYTE margin);

    // A twin without a driver of its own that mirrors a bound knob of the same panel: it shows the
    // knob's position and connection, and its user's turns and toggles go to the knob. The knob's
    // driver moves it on the message pump, so each of its steps reaches the twin queued, after
    // the knob may have moved on: the twin takes them silently, for a twin that passed its
    // showing back would set the knob to a step it had left, and the driver would write that
    // step to the model.
    static void Mirror(cRotaryValueWidget* knob, cRotaryValueWidget* twin);

    void SetPosition(float position) override;
    cTextDisplay* GetTextDisplay() override { return mValueTextDisplay; }
    cTextDisplay* GetUnitsTextDisplay() const { return mUnitsTextDisplay; }

signals:
    void PositionUpdated(float position);

public slots:
    void LayoutTextDisplays();
    void UpdateToPosSlot(float position);
    void ExternalControlSlaved(bool attached);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const sFontAndColour* mValueStyle = nullptr;
    const sFontAndColour* mUnitsStyle = nullptr;
    cKivUIUtility::eAlignment mTextAlignment = cKivUIUtility::ALIGN_CENTRE;
    UBYTE mTextMargin = 0;
    cTextDisplay* mValueTextDisplay = nullptr;
    cTextDisplay* mUnitsTextDisplay = nullptr;
};
