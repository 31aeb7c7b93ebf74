/*
 * Re-derives a control's texts from its interpreter whenever that interpreter signals a change,
 * and passes them on through this object's own signals.
 */
#include "fxpanels/anatomy/fxvaluetexts.h"

#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/fx/fxguiidentity.h"

cFXValueTexts::cFXValueTexts(cVXCCValueInterpreterQObject* source, const sIFXCCParameter& parameter, QObject* parent)
    : cValueInterpreterQObject(parent)
    , mSource(source)
    , mParameter(parameter)
{
    connect(source, &cValueInterpreterQObject::ValueTextChanged, this, &cFXValueTexts::UpdateTexts);
    connect(source, &cValueInterpreterQObject::ValueChanged, this, &cFXValueTexts::UpdateTexts);
}

void cFXValueTexts::UpdateTexts()
{
    // The QPointer is null once the interpreter has been destroyed; a late call then emits
    // nothing.
    if (!mSource)
        return;
    const sValueAndUnitsText texts =
        cFXGUIIdentity::GetValueTexts(mParameter.mType, mParameter.mSubType, mSource->GetInterpretedValue(),
                                      mSource->GetFormat(), mSource->GetExponent());
    emit ValueTextChanged(texts.mValueText);
    emit UnitsTextChanged(texts.mUnitsText);
    emit ValueChanged();
}
