/*
 * Passes the parent on to QObject; no state is kept.
 */
#include "ui/controls/valueinterpreterqobject.h"

cValueInterpreterQObject::cValueInterpreterQObject(QObject* parent)
    : QObject(parent)
{
}

cValueInterpreterQObject::~cValueInterpreterQObject() = default;
