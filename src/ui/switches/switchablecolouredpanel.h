// A plain rounded backdrop whose fill follows a switch parameter: the off colour while the state is
// 0, the on colour for every other state. Pages put a switch on it and bind the panel itself to the
// switch's parameter through a cSwitchControlDriverWrapper, so the area behind the switch lights
// while the section the switch controls is in. No mouse handling: it only shows the state its
// driver gives it.
//
// Threads: the driver calls SetState on the message pump; the state byte is atomic (cSwitchControl)
// and the colour is chosen from it when painting on the GUI thread, so nothing else is shared.
#pragma once

#include "ui/switches/switchcontrol.h"

#include <QColor>

class cSwitchableColouredPanel : public cSwitchControlWidget
{
    Q_OBJECT
public:
    static constexpr qreal kCornerRadius = 6.0;

    cSwitchableColouredPanel(QWidget* parent, const QColor& offColour, const QColor& onColour);
    ~cSwitchableColouredPanel() override;

    // Any thread: an unchanged state does nothing; otherwise the state is stored and a repaint
    // posted.
    void SetState(UBYTE state) override;

    // The colour the next paint uses.
    QColor GetCurrentColour() const;
    const QColor& GetOffColour() const { return mOffColour; }
    const QColor& GetOnColour() const { return mOnColour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QColor mOffColour;
    const QColor mOnColour;
};
