#include "console/optioncards/optioncard.h"

cOptionCard::cOptionCard(int type, const char* name, UWORD numberOfParameters, bool inTickList)
    : cNetObject(name, numberOfParameters, inTickList, false)
    , mType(type)
{
}

cOptionCard::~cOptionCard()
{
    Unregister();
}

cOXILOptionCard::cOXILOptionCard(QObject* parent)
    : QObject(parent)
    , cOptionCard(kOXILCardType, kObjectName, 3, false)
{
}

cOXILOptionCard::~cOXILOptionCard() = default;
