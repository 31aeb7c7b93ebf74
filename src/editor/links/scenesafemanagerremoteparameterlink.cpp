#include "editor/links/scenesafemanagerremoteparameterlink.h"

void cSceneSafeManagerRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    for (UWORD method = 0x1030; method <= 0x105F; ++method)
        for (UWORD k = 0; k <= 12; ++k)
            QueueMethod(command, static_cast<UWORD>(method + 0x30 * k));
    for (UWORD method = 0x12A0; method <= 0x12A7; ++method)
        for (UWORD offset : { 0x00, 0x90, 0x98, 0xA0, 0xA8, 0xB0 })
            QueueMethod(command, static_cast<UWORD>(method + offset));
    for (UWORD method = 0x12B8; method <= 0x12C7; ++method)
        for (UWORD k = 0; k <= 6; ++k)
            QueueMethod(command, static_cast<UWORD>(method + 0x10 * k));
    for (UWORD method = 0x136C; method <= 0x137F; ++method)
        for (UWORD k = 0; k <= 11; ++k)
            QueueMethod(command, static_cast<UWORD>(method + 0x14 * k));
    for (UWORD method = 0x146C; method <= 0x147B; ++method)
        for (UWORD k = 0; k <= 3; ++k)
            QueueMethod(command, static_cast<UWORD>(method + 0x10 * k));
    QueueMethodRange(command, 0x14AC, 0x14C5);
    for (UWORD method = 0x14C6; method <= 0x14E5; ++method)
        for (UWORD k = 0; k <= 2; ++k)
            QueueMethod(command, static_cast<UWORD>(method + 0x20 * k));
    QueueMethodRange(command, 0x1526, 0x1559);
}
