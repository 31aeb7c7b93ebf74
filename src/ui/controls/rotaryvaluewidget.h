// A rotary knob with its value and units texts over it. It reports every change of its position
// (PositionUpdated), whoever made it, so that a second rotary can mirror it: A's PositionUpdated
// to B's UpdateToPosSlot and back (the echo stops because an unchanged position emits nothing),
// A's ConnectionChanged to B's ExternalControlSlaved.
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
