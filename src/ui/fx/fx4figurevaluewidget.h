// A value box that shows its value text as four separate figures, one character in each of four
// equal boxes side by side, as on a four-digit display (the bucket-brigade delay's millisecond
// displays). Everything else is the value box's: background, press times, dragging, the driver.
// The first two figures have displays of their own; the third goes to the box's value display and
// the fourth to its units display. The units text of the interpreter is never shown.
//
// Layout: the text layout's alignment (left, centre, right; right moves the boxes one pixel right
// in a widget of odd width) and margin m: four boxes (width - 2m) / 4 wide from x = m. A change of
// a figure's text never moves the boxes. GUI thread only.
#pragma once

#include "ui/controls/valuewidget.h"

class cFX4FigureValueWidget : public cValueWidget
{
    Q_OBJECT

public:
    static constexpr int kFigures = 4;

    cFX4FigureValueWidget(const sFontAndColour* style, sValueWidgetImages* images, QWidget* parent);
    ~cFX4FigureValueWidget() override;

    // In place of cValueWidget::ConnectValueInterpreter: the interpreter's value text is cut into
    // the four figures, which are filled at once.
    void ConnectValueInterpreter(cValueInterpreterQObject* interpreter);

    // The display of figure 0 to 3 (null past them).
    cTextDisplay* GetFigureDisplay(int figure) const;

signals:
    void FirstValueTextChanged(const QString& text);
    void SecondValueTextChanged(const QString& text);
    void ThirdValueTextChanged(const QString& text);
    void FourthValueTextChanged(const QString& text);

public slots:
    void LayoutTextDisplays() override;
    // A text of at least four characters: its first four, one a figure; a shorter one is reported
    // and changes nothing.
    void TextChanged(const QString& text);

private:
    cTextDisplay* mFirstFigureDisplay = nullptr;
    cTextDisplay* mSecondFigureDisplay = nullptr;
};
