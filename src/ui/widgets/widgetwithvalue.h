// A caller's label widget beside a two-line text that shows a value interpreter's value and
// units (effect and processing panels: a control's caption with the value of its driver). The
// texts show the interpreter's current value at once. Set up once; GUI thread only.
#pragma once

#include <QWidget>

struct sFontAndColour;
class cTwinTextWidget;
class cValueInterpreterQObject;

class cWidgetWithValue : public QWidget
{
    Q_OBJECT

public:
    cWidgetWithValue(QWidget* label, cValueInterpreterQObject* interpreter, const sFontAndColour* valueStyle,
                     const sFontAndColour* unitsStyle, int spacing, int labelPosition, QWidget* parent);
    cWidgetWithValue(QWidget* label, cValueInterpreterQObject* interpreter, const sFontAndColour* style, int spacing,
                     int labelPosition, QWidget* parent);
    // Empty until Setup.
    explicit cWidgetWithValue(QWidget* parent = nullptr);

    void Setup(QWidget* label, cValueInterpreterQObject* interpreter, const sFontAndColour* valueStyle,
               const sFontAndColour* unitsStyle, int spacing, int labelPosition);
    void Setup(QWidget* label, cValueInterpreterQObject* interpreter, const sFontAndColour* style, int spacing,
               int labelPosition);

    // The two-line text; null before Setup.
    cTwinTextWidget* GetValueText() const { return mValueText; }

private:
    cTwinTextWidget* mValueText = nullptr;
};
