/*
 * Joins the USB manager's drivers for the object's lifetime and accepts one setup turn, remembered
 * in a flag that is never reset.
 */
#include "model/processing/digitaloutput.h"

cDigitalOutput::cDigitalOutput(cUSBManager* manager, UBYTE registerNumber)
    : cUSBDriverBase(manager)
    , mRegister(registerNumber)
{
    AddToManager(kPriority, 0);
    ServiceUSBManager();
}

cDigitalOutput::~cDigitalOutput()
{
    RemoveFromManager();
}

bool cDigitalOutput::USBSetup()
{
    if (mServed)
        return false;
    mServed = true;
    return true;
}
