#include "model/devices/dspboardqjfpgaloader.h"

cDSPBoardQJFPGALoader::cDSPBoardQJFPGALoader(cUSBManager* manager)
    : cUSBDriverBase(manager)
{
}

bool cDSPBoardQJFPGALoader::USBSetup()
{
    return false;
}
