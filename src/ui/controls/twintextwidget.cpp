/*
 * Builds a pair of text displays in one layout and wires them to outside signals: a value
 * interpreter supplies the texts, a user control the active state. Setup creates both displays
 * together, so the other methods test only the first and let it stand for both. Setup has to run
 * before the connecting methods, which otherwise return without remembering the request.
 */
#include "ui/controls/twintextwidget.h"

#include "ui/controls/textdisplay.h"
#include "ui/controls/twintextlayout.h"
#include "ui/controls/usercontrol.h"
#include "ui/controls/valueinterpreterqobject.h"
#include "ui/utility/widgetutility.h"

#include <QLayout>
#include <QMouseEvent>

cTwinTextWidget::cTwinTextWidget(const sFontAndColour* firstStyle, const sFontAndColour* secondStyle, QWidget* parent)
    : QWidget(parent)
{
    Setup(firstStyle, secondStyle);
}

cTwinTextWidget::cTwinTextWidget(QWidget* parent)
    : QWidget(parent)
{
}

void cTwinTextWidget::Setup(const sFontAndColour* firstStyle, const sFontAndColour* secondStyle)
{
    mFirstDisplay = new cTextDisplay(QString(), firstStyle, this);
    mSecondDisplay = new cTextDisplay(QString(), secondStyle, this);
    auto* layout = new cTwinTextLayout(this);
    layout->SetDisplays(mFirstDisplay, mSecondDisplay, cKivUIUtility::ALIGN_CENTRE);
    setLayout(layout);
    SetTransparentBackground(this);
}

void cTwinTextWidget::ConnectValueInterpreter(cValueInterpreterQObject* interpreter)
{
    if (!interpreter || !mFirstDisplay)
        return;
    connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, mFirstDisplay, &cTextDisplay::TextChanged);
    connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, mSecondDisplay, &cTextDisplay::TextChanged);
    // Called after the connections are made, so that the current texts reach the displays.
    interpreter->UpdateTexts();
}

void cTwinTextWidget::ConnectUserControl(cUserControl* control)
{
    if (!control || !mFirstDisplay)
        return;
    // With a unique connection, connecting the same control twice still calls SetActive once per
    // change.
    connect(control, &cUserControl::ConnectionChanged, mFirstDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
    connect(control, &cUserControl::ConnectionChanged, mSecondDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
}

void cTwinTextWidget::SetShrinkToWidth(bool shrink)
{
    if (!mFirstDisplay)
        return;
    mFirstDisplay->SetShrinkToWidth(shrink);
    mSecondDisplay->SetShrinkToWidth(shrink);
    // The layout may hold sizes worked out under the previous setting, so it has to drop them.
    if (layout())
        layout()->invalidate();
}

void cTwinTextWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit MousePressed();
    // Accepted for every button, so no press travels on to the parent widget.
    event->accept();
}
