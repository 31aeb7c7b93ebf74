/*
 * Gives both carriers the same behaviour: a null name becomes an empty Qt object name, and the
 * destructor emits AboutToBeDeleted, again if a derived destructor has already done so.
 */
#include "ui/switches/switchcontrol.h"

cSwitchControlObject::cSwitchControlObject(QObject* parent)
    : QObject(parent)
{
}

cSwitchControlObject::~cSwitchControlObject()
{
    emit AboutToBeDeleted();
}

void cSwitchControlObject::SetObjectName(const char* name)
{
    setObjectName(QString::fromLatin1(name ? name : ""));
}

cSwitchControlWidget::cSwitchControlWidget(QWidget* parent)
    : QWidget(parent)
{
}

cSwitchControlWidget::~cSwitchControlWidget()
{
    emit AboutToBeDeleted();
}

void cSwitchControlWidget::SetObjectName(const char* name)
{
    setObjectName(QString::fromLatin1(name ? name : ""));
}
