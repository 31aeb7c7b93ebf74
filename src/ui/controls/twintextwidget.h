// A value shown as two texts that read as one: the number in the first style and its units in the
// second, side by side on one baseline, centred as a pair (cTwinTextLayout). Fed by a value
// interpreter; a left-button press emits MousePressed() (effect panels connect it to the control's
// PublicToggleConnection()). Both texts take the active colour while the connected control is
// attached to the external controller.
#pragma once

#include <QWidget>

struct sFontAndColour;
class cTextDisplay;
class cUserControl;
class cValueInterpreterQObject;

class cTwinTextWidget : public QWidget
{
    Q_OBJECT

public:
    cTwinTextWidget(const sFontAndColour* firstStyle, const sFontAndColour* secondStyle, QWidget* parent);
    // Without displays until Setup runs.
    explicit cTwinTextWidget(QWidget* parent = nullptr);

    // Makes the two empty displays in a centred twin layout on a transparent background.
    void Setup(const sFontAndColour* firstStyle, const sFontAndColour* secondStyle);
    // Shows the interpreter's value and units texts, starting with the current ones.
    void ConnectValueInterpreter(cValueInterpreterQObject* interpreter);
    // Both texts active while the control is attached.
    void ConnectUserControl(cUserControl* control);
    // Both texts drawn smaller (down to two thirds) where the pair is wider than the widget.
    void SetShrinkToWidth(bool shrink);

    cTextDisplay* GetFirstDisplay() const { return mFirstDisplay; }
    cTextDisplay* GetSecondDisplay() const { return mSecondDisplay; }

signals:
    void MousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    cTextDisplay* mFirstDisplay = nullptr;
    cTextDisplay* mSecondDisplay = nullptr;
};
