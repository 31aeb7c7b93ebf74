#include "ui/controls/valueinterpreterqobject.h"

#include <QMetaMethod>

cValueInterpreterQObject::cValueInterpreterQObject(QObject* parent)
    : QObject(parent)
{
}

cValueInterpreterQObject::~cValueInterpreterQObject() = default;

bool cValueInterpreterQObject::IsValueTextShown() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&cValueInterpreterQObject::ValueTextChanged));
}
