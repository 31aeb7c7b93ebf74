#include "model/devices/usbdriverbase.h"

#include "model/devices/usbmanager.h"

cUSBDriverBase::cUSBDriverBase(cUSBManager* manager)
    : mUSBManager(manager)
{
    if (mUSBManager)
        mDeviceHandle = mUSBManager->GetDeviceHandle();
}

cUSBDriverBase::~cUSBDriverBase()
{
    // A derived destructor has removed the driver already; this only catches one that did not,
    // so that the table never keeps a pointer to a destroyed driver.
    if (mUSBManager)
        mUSBManager->RemoveDriverIfPresent(this);
}

void cUSBDriverBase::Service()
{
}

void cUSBDriverBase::AddToManager(UBYTE priority, UBYTE pollPeriod)
{
    if (mUSBManager)
        mUSBManager->AddDriver(this, priority, pollPeriod);
}

void cUSBDriverBase::RemoveFromManager()
{
    if (mUSBManager)
        mUSBManager->RemoveDriver(this);
}

void cUSBDriverBase::ServiceUSBManager()
{
    if (mUSBManager)
        mUSBManager->ServiceDrivers();
}

cUSBDriverStateGuard::cUSBDriverStateGuard(const cUSBDriverBase& driver)
{
    if (cUSBManager* manager = driver.GetUSBManager()) {
        mLock = &manager->GetServiceLock();
        mLock->lock();
    }
}

cUSBDriverStateGuard::~cUSBDriverStateGuard()
{
    if (mLock)
        mLock->unlock();
}
