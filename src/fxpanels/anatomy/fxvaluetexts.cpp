#include "fxpanels/anatomy/fxvalueplate.h"

#include "fxpanels/anatomy/fxpanelanatomy.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/fx/fxguiidentity.h"

#include <QPainter>

cFXValuePlate::cFXValuePlate(cVXCCValueInterpreterQObject* interpreter, UWORD slot, const sIFXCCParameter& parameter,
                             const QFont& font, const QColor& colour, QWidget* panel)
    : QWidget(panel)
    , mInterpreter(interpreter)
    , mSlot(slot)
    , mParameter(parameter)
    , mFont(font)
    , mColour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    cFXPanelAnatomy::MarkSeeThrough(this);
    // The interpreter lives on the GUI thread and emits there: a direct connection.
    connect(interpreter, &cValueInterpreterQObject::ValueChanged, this, &cFXValuePlate::Refresh);
    Refresh();
}

cFXValueTexts::cFXValueTexts(cVXCCValueInterpreterQObject* source, const sIFXCCParameter& parameter, QObject* parent)
    : cValueInterpreterQObject(parent)
    , mSource(source)
    , mParameter(parameter)
{
    // Following the source's value text also marks the value as shown, so no plate repeats it.
    connect(source, &cValueInterpreterQObject::ValueTextChanged, this, &cFXValueTexts::UpdateTexts);
    connect(source, &cValueInterpreterQObject::ValueChanged, this, &cFXValueTexts::UpdateTexts);
}

void cFXValueTexts::UpdateTexts()
{
    if (!mSource)
        return;
    const sValueAndUnitsText texts = cFXGUIIdentity::GetValueTexts(
        mParameter.mType, mParameter.mSubType, mSource->GetInterpretedValue(), mSource->GetFormat(),
        mSource->GetExponent());
    emit ValueTextChanged(texts.mValueText);
    emit UnitsTextChanged(texts.mUnitsText);
    emit ValueChanged();
}

QString cFXValuePlate::TextOf(UWORD value) const
{
    if (!mInterpreter)
        return QString();
    const sValueAndUnitsText texts = cFXGUIIdentity::GetValueTexts(
        mParameter.mType, mParameter.mSubType, value, mInterpreter->GetFormat(), mInterpreter->GetExponent());
    return texts.mValueText + texts.mUnitsText;
}

void cFXValuePlate::Refresh()
{
    if (!mInterpreter)
        return;
    const QString text = TextOf(mInterpreter->GetInterpretedValue());
    if (text == mText)
        return;
    mText = text;
    update();
}

void cFXValuePlate::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(mFont);
    painter.setPen(mColour);
    painter.drawText(rect(), Qt::AlignCenter, mText);
}
