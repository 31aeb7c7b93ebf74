/*
 * Mirrors the existence of a marker file as a switch state and, inverted, in a device register.
 * The constructor samples the file and writes the register once, so both agree before the first
 * poll; after that GetSwitchState writes only on a change.
 */
#include "model/devices/ethernetlinkstatusdriver.h"

#include "model/devices/usbmanager.h"
#include "net/services/datafolders.h"

#include <QFileInfo>

cEthernetLinkStatusDriver::cEthernetLinkStatusDriver(cUSBManager* manager, const QString& markerFile)
    : cSwitchBaseDriver(kObjectName)
    , mUSBManager(manager)
    , mMarkerFile(markerFile.isEmpty() ? GetEthUpFile() : markerFile)
{
    mLinkUp.store(TestMarkerFile() ? 1 : 0);
    WriteLinkDown();
}

cEthernetLinkStatusDriver::~cEthernetLinkStatusDriver()
{
    DestroyAudioObject();
}

bool cEthernetLinkStatusDriver::TestMarkerFile() const
{
    return QFileInfo::exists(mMarkerFile);
}

void cEthernetLinkStatusDriver::WriteLinkDown()
{
    if (mUSBManager)
        mUSBManager->WriteRegister(kLinkDownRegister, mLinkUp.load() ? 0 : 1);
}

UBYTE cEthernetLinkStatusDriver::GetSwitchState()
{
    // Counting down from 25, polls 1 to 24 return the cached state and poll 25 tests the file.
    if (--mCountdown == 0) {
        mCountdown = kPollsPerTest;
        const UBYTE up = TestMarkerFile() ? 1 : 0;
        if (up != mLinkUp.load()) {
            mLinkUp.store(up);
            WriteLinkDown();
        }
    }
    return mLinkUp.load();
}
