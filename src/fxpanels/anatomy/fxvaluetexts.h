// The value and units texts a user reads for a panel slot's value: the effect's own step table
// where it has one, else the value format of the slot's type.
#pragma once

#include "model/fx/fxprogramdefine.h"
#include "ui/controls/valueinterpreterqobject.h"

#include <QPointer>

class cVXCCValueInterpreterQObject;

// The texts of a slot's value for a value widget (the effect's step table, else the slot type's
// value format), following the control's interpreter. Connected in place of that interpreter
// where a value format alone would give a bare number.
class cFXValueTexts : public cValueInterpreterQObject
{
    Q_OBJECT
public:
    // The texts follow the source while it lives; the object is a child of parent.
    cFXValueTexts(cVXCCValueInterpreterQObject* source, const sIFXCCParameter& parameter, QObject* parent);

    void UpdateTexts() override;

private:
    QPointer<cVXCCValueInterpreterQObject> mSource;
    sIFXCCParameter mParameter;
};
