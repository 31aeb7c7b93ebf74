/*
 * Finds out which card is fitted and owns the driver made for it. The constructor joins the USB
 * manager, runs a service pass in which USBSetup and Service fetch the id, and then chooses the
 * driver from that id. Later calls are forwarded to the driver and do nothing when there is none.
 * The net object at the end publishes an id given to it at construction and does not consult the
 * manager.
 */
#include "model/devices/optioncardmanager.h"

#include "model/devices/madioptioncarddriver.h"
#include "model/devices/minimultioutcarddriver.h"
#include "model/devices/oxiloptioncarddriver.h"
#include "model/devices/usbmanager.h"
#include "net/core/errorreport.h"

cOptionCardManager::cOptionCardManager(cUSBManager* manager, cBatteryBackedSRAMManager& sram)
    : cUSBDriverBase(manager)
    , mSRAM(sram)
{
    // The order is fixed: the service pass can reach this object only after it has been added, and
    // MakeDriver needs the id which that pass stores.
    AddToManager(kPriority, kPollPeriod);
    ServiceUSBManager();
    mDriver = MakeDriver(GetOptionCardId(), manager);
}

cOptionCardManager::~cOptionCardManager()
{
    // The driver is destroyed explicitly here; left to member destruction, it would go only after
    // this object had left the manager.
    mDriver.reset();
    RemoveFromManager();
}

bool cOptionCardManager::USBSetup()
{
    // The request is marked only when a device is open, so a pass without one does not use up the
    // single attempt.
    if (mIdRequested || !mUSBManager || !mUSBManager->IsDeviceOpen())
        return false;
    mIdRequested = true;
    return true;
}

void cOptionCardManager::Service()
{
    // Zero selects no driver, so it is the value kept when there is no manager to read from.
    UBYTE id = 0;
    if (mUSBManager)
        mUSBManager->ReadBytes(&id, 1);
    // The store is atomic because service passes run on the action-tick thread while
    // GetOptionCardId may be called from another.
    mOptionCardId.store(id);
}

std::unique_ptr<cOptionCardDriverBase> cOptionCardManager::MakeDriver(UBYTE cardId, cUSBManager* manager)
{
    switch (cardId) {
    case 2:
    case 8:
        return std::make_unique<cEthersoundOptionCardDriver>(manager);
    case 3:
        return std::make_unique<cOXILOptionCardDriver>(manager);
    // This driver needs a second step after construction, so it is held in a variable until
    // InitialiseDriver has run.
    case 4: {
        auto driver = std::make_unique<cMADIOptionCardDriver>(manager);
        driver->InitialiseDriver();
        return driver;
    }
    // These ids end with a null driver just as unknown ones do, but leave an error report.
    case 5:
    case 9:
    case 10:
        VX_REPORT_ERROR("Option card NYI, mOptionCardId = 0x%X", unsigned(cardId));
        return nullptr;
    case 6:
        return std::make_unique<cMiniMultiOutCardDriver>(manager);
    case 11:
        return std::make_unique<cDanteOptionCardDriver>(manager);
    case 14:
    case 15:
        return std::make_unique<cWavesOptionCardDriver>(manager);
    default:
        return nullptr;
    }
}

void cOptionCardManager::CreateOptionCardObjects()
{
    // A card without a driver has no set-up object, and the passive drivers inherit an empty
    // CreateNetObjects.
    if (mDriver)
        mDriver->CreateNetObjects(mSRAM, "");
}

void cOptionCardManager::SetSceneSafe(bool safe)
{
    if (mDriver)
        mDriver->SetSceneSafe(safe);
}

void cOptionCardManager::SetRecallFilter(bool filtered)
{
    if (mDriver)
        mDriver->SetRecallFilter(filtered);
}

// --- cOptionCardNetObject ----------------------------------------------------------------------

cOptionCardNetObject::cOptionCardNetObject(UBYTE cardId)
    : cDeviceNetObject(kObjectName, 1, false)
    , mCardId(cardId)
{
    // The card id is a value; there are no events.
    MarkParameterKinds();
}

cOptionCardNetObject::~cOptionCardNetObject()
{
    Unregister();
}

void cOptionCardNetObject::EntrypointMessage(cVXNetMessage& message)
{
    // The length is tested before the byte is read, so an empty message is refused like a
    // different id. With card id 6, writing 6 is ignored and writing 4 is refused.
    if (message.GetMethod() == kCardIdMethod) {
        // Read-only: the id written back as it is changes nothing; another one is refused, and
        // its writer is answered the id (the bus's answer to a refused write).
        if (message.GetLength() >= 1 && message.GetUBYTE(0) == mCardId)
            return;
        VX_REPORT_ERROR("Option Card ID cannot be set");
        message.SetRefused();
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cOptionCardNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                           cParameterMethod parameterMethod)
{
    // The id is sent from the stored member to the one connection that asked; other parameters go
    // to the base class.
    if (parameterMethod == kCardIdMethod) {
        SendTo(connectionId, handle, informMethod, { mCardId });
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}
