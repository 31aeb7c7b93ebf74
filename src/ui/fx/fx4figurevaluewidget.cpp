/*
 * Splits an interpreter's value text into single characters and shows each in its own text
 * display. ConnectValueInterpreter leads the text to TextChanged, which emits one signal per
 * figure; the constructor has already wired these signals to the displays. Two displays are made
 * here and two are borrowed from the base class, and GetFigureDisplay hides that difference from
 * the wiring and the layout.
 */
#include "ui/fx/fx4figurevaluewidget.h"

#include "net/core/errorreport.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/valueinterpreterqobject.h"

cFX4FigureValueWidget::cFX4FigureValueWidget(const sFontAndColour* style, sValueWidgetImages* images,
                                             QWidget* parent)
    : cValueWidget(style, style, images, parent)
{
    mFirstFigureDisplay = new cTextDisplay(QString(), style, this);
    mSecondFigureDisplay = new cTextDisplay(QString(), style, this);
    // The figures keep their boxes whatever they show.
    if (cTextDisplay* third = GetTextDisplay())
        disconnect(third, &cTextDisplay::UpdateVisuals, this, nullptr);
    if (cTextDisplay* fourth = GetUnitsTextDisplay())
        disconnect(fourth, &cTextDisplay::UpdateVisuals, this, nullptr);
    // Each figure signal feeds its display (made once, so a second interpreter doubles nothing).
    const auto route = [this](void (cFX4FigureValueWidget::*signal)(const QString&), int figure) {
        if (cTextDisplay* display = GetFigureDisplay(figure))
            connect(this, signal, display, &cTextDisplay::TextChanged);
    };
    route(&cFX4FigureValueWidget::FirstValueTextChanged, 0);
    route(&cFX4FigureValueWidget::SecondValueTextChanged, 1);
    route(&cFX4FigureValueWidget::ThirdValueTextChanged, 2);
    route(&cFX4FigureValueWidget::FourthValueTextChanged, 3);
    // The base constructor cannot reach this override through a virtual call, so the first layout
    // is done here.
    LayoutTextDisplays();
}

cFX4FigureValueWidget::~cFX4FigureValueWidget() = default;

cTextDisplay* cFX4FigureValueWidget::GetFigureDisplay(int figure) const
{
    switch (figure) {
    case 0:
        return mFirstFigureDisplay;
    case 1:
        return mSecondFigureDisplay;
    case 2:
        // The cast lets this const method call the base class's getter; nothing is changed by it.
        return const_cast<cFX4FigureValueWidget*>(this)->GetTextDisplay();
    case 3:
        return const_cast<cFX4FigureValueWidget*>(this)->GetUnitsTextDisplay();
    default:
        return nullptr;
    }
}

void cFX4FigureValueWidget::ConnectValueInterpreter(cValueInterpreterQObject* interpreter)
{
    if (!interpreter)
        return;
    // The unique connection keeps a repeated call with the same interpreter from delivering each
    // text twice.
    connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, this, &cFX4FigureValueWidget::TextChanged,
            Qt::UniqueConnection);
    // Has to follow the connect, or the first text would be missed and the figures would stay
    // empty until the next change.
    interpreter->UpdateTexts();
}

void cFX4FigureValueWidget::TextChanged(const QString& text)
{
    if (text.size() < kFigures) {
        VX_REPORT_ERROR("TextChanged: %s", text.toLocal8Bit().constData());
        return;
    }
    // "1250" gives "1", "2", "5" and "0"; characters after the fourth are dropped, so "12345"
    // shows as 1234.
    emit FirstValueTextChanged(text.mid(0, 1));
    emit SecondValueTextChanged(text.mid(1, 1));
    emit ThirdValueTextChanged(text.mid(2, 1));
    emit FourthValueTextChanged(text.mid(3, 1));
}

void cFX4FigureValueWidget::LayoutTextDisplays()
{
    const int w = width();
    const int h = height();
    const int margin = GetTextMargin();
    Qt::Alignment alignment;
    int offset = 0;
    switch (GetTextAlignment()) {
    case cKivUIUtility::ALIGN_LEFT:
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
        break;
    case cKivUIUtility::ALIGN_CENTRE:
        alignment = Qt::AlignCenter;
        break;
    case cKivUIUtility::ALIGN_RIGHT:
        alignment = Qt::AlignRight | Qt::AlignVCenter;
        offset = w % 2 != 0 ? 1 : 0;
        break;
    default:
        break;
    }
    // Whole-number division: width 100 and margin 2 give boxes of 24 at x = 2, 26, 50 and 74. Up
    // to three pixels can be left over at the right.
    const int box = (w - 2 * margin) / kFigures;
    for (int figure = 0; figure < kFigures; ++figure) {
        cTextDisplay* display = GetFigureDisplay(figure);
        if (!display)
            continue;
        display->SetAlignment(alignment);
        // A figure wider than its box is drawn smaller, never cut.
        display->SetShrinkToWidth(true);
        display->setGeometry(offset + margin + figure * box, 0, box, h);
    }
}
