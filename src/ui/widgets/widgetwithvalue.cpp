/*
 * Builds a value display with an optional label: the constructors that take a label and the
 * one-style Setup all end in the two-style Setup, which creates the text, lays it out and connects
 * the interpreter last.
 */
#include "ui/widgets/widgetwithvalue.h"

#include "net/core/errorreport.h"
#include "ui/controls/twintextwidget.h"
#include "ui/controls/valueinterpreterqobject.h"
#include "ui/widgets/labeledcomponentlayout.h"

cWidgetWithValue::cWidgetWithValue(QWidget* label, cValueInterpreterQObject* interpreter,
                                   const sFontAndColour* valueStyle, const sFontAndColour* unitsStyle, int spacing,
                                   int labelPosition, QWidget* parent)
    : QWidget(parent)
{
    Setup(label, interpreter, valueStyle, unitsStyle, spacing, labelPosition);
}

cWidgetWithValue::cWidgetWithValue(QWidget* label, cValueInterpreterQObject* interpreter,
                                   const sFontAndColour* style, int spacing, int labelPosition, QWidget* parent)
    : cWidgetWithValue(label, interpreter, style, style, spacing, labelPosition, parent)
{
}

cWidgetWithValue::cWidgetWithValue(QWidget* parent)
    : QWidget(parent)
{
}

void cWidgetWithValue::Setup(QWidget* label, cValueInterpreterQObject* interpreter, const sFontAndColour* style,
                             int spacing, int labelPosition)
{
    Setup(label, interpreter, style, style, spacing, labelPosition);
}

void cWidgetWithValue::Setup(QWidget* label, cValueInterpreterQObject* interpreter,
                             const sFontAndColour* valueStyle, const sFontAndColour* unitsStyle, int spacing,
                             int labelPosition)
{
    // The text pointer doubles as the "already set up" mark, so a refused second call leaves the
    // first label, styles and interpreter in place and does not take over the label it was given.
    if (mValueText) {
        VX_REPORT_ERROR("Widget with value is already set up");
        return;
    }
    mValueText = new cTwinTextWidget(valueStyle, unitsStyle, this);
    auto* layout = new cLabeledComponentLayout(spacing, labelPosition);
    layout->SetComponent(mValueText);
    if (label)
        layout->SetLabel(label);
    // The layout was created without a parent; this call hands its ownership to the widget.
    setLayout(layout);
    // Without an interpreter the text stays unconnected, and a later Setup cannot supply one
    // because mValueText is already set; connect through GetValueText() instead.
    if (interpreter)
        mValueText->ConnectValueInterpreter(interpreter);
}
