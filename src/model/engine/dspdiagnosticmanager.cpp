/*
 * Handles a block read and a block fill of DSP memory. Both handlers test the payload length,
 * decode the request, look up the DSP and check the range before the first memory access, and they
 * answer last, so a refused request changes no DSP memory. ReadRequest takes fields at fixed
 * offsets without a check of its own, so the length test has to stay in front of it.
 */
#include "model/engine/dspdiagnosticmanager.h"

#include "model/devices/dspm5637x.h"
#include "net/core/errorreport.h"

#include <cstdint>

cDspDiagnosticManager::cDspDiagnosticManager()
    : cNetObject(kObjectName, 0, false, false)
{
    // No parameters (its requests are methods of their own), so no events.
    MarkParameterKinds();
}

cDspDiagnosticManager::~cDspDiagnosticManager()
{
    Unregister();
}

void cDspDiagnosticManager::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_GET_DSP_INFO:
        Process_GetDspInfoMessage(message);
        break;
    case M_SET_DSP_VALUE:
        Process_SetDspValueMessage(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

sDspDiagnosticRequest cDspDiagnosticManager::ReadRequest(const cVXNetMessage& message, bool withValue)
{
    sDspDiagnosticRequest request;
    request.mDSPNumber = message.GetUBYTE(0);
    request.mMemoryType = message.GetUBYTE(1);
    request.mStartAddress = message.GetULONG(2);
    request.mCount = message.GetULONG(6);
    // A read payload ends at byte 9, so offset 10 exists only in a write request; otherwise mValue
    // stays 0.
    if (withValue)
        request.mValue = message.GetULONG(10);
    return request;
}

cDSPM5637x* cDspDiagnosticManager::FindDSP(UBYTE dspNumber)
{
    if (dspNumber >= kNumberOfDSPs) {
        VX_REPORT_ERROR("DSP number out-of-range, DSP Number = %d", dspNumber);
        return nullptr;
    }
    cDSPM5637x* dsp = gDSPTable[dspNumber];
    if (!dsp) {
        VX_REPORT_ERROR("DSP %d is not available", dspNumber);
        return nullptr;
    }
    // Stored before the range is checked, so a request refused for its addresses still changes
    // what GetLastDSP returns.
    mDSP = dsp;
    return dsp;
}

// The count is compared with the room left, because start plus count could wrap. A start of 0xFFF0
// leaves 0x10000 - 0xFFF0 = 16 words: a count of 16 passes and 17 fails. The start is tested first
// so that the subtraction cannot go below zero. A count of 0 passes.
bool cDspDiagnosticManager::CheckRange(const sDspDiagnosticRequest& request)
{
    if (request.mMemoryType > MEMORY_Y) {
        VX_REPORT_ERROR("Memory Type not found");
        return false;
    }
    // Addresses are 16 bits wide: a block must end within them.
    if (request.mStartAddress >= kAddressSpace || request.mCount > kAddressSpace - request.mStartAddress) {
        VX_REPORT_ERROR("Address out-of-range, start 0x%X, count %u", request.mStartAddress, request.mCount);
        return false;
    }
    return true;
}

void cDspDiagnosticManager::Process_GetDspInfoMessage(const cVXNetMessage& message)
{
    if (message.GetLength() < kReadRequestLength) {
        VX_REPORT_ERROR("%s: read request of %u bytes dropped (%u expected)", mObjectName, message.GetLength(),
                        kReadRequestLength);
        return;
    }
    const sDspDiagnosticRequest request = ReadRequest(message, false);

    // The count is checked before the answer is sized, so the size cannot wrap.
    if (request.mCount > kMaxReadCount) {
        VX_REPORT_ERROR("Maximun Length is %i", static_cast<int>(kMaxReadCount));
        return;
    }
    cDSPM5637x* dsp = FindDSP(request.mDSPNumber);
    if (!dsp || !CheckRange(request))
        return;

    // The largest count gives 4 + 4 * 3,749 = 15,000, which fits a UWORD. A count of 0 gives a
    // four-byte answer that holds just the count.
    const UWORD length = static_cast<UWORD>(4 + 4 * request.mCount);
    cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_DSP_INFO_REPLY, length);
    reply.SetULONG(request.mCount, 0);
    for (ULONG i = 0; i < request.mCount; ++i) {
        const ULONG address = request.mStartAddress + i;
        ULONG value = 0;
        switch (request.mMemoryType) {
        case MEMORY_P: value = dsp->ReadULONGPMem(address); break;
        case MEMORY_X: value = dsp->ReadULONGXMem(address); break;
        // Stands for Y memory alone, since CheckRange has refused types above MEMORY_Y.
        default: value = dsp->ReadULONGYMem(address); break;
        }
        // The words follow the four-byte count: word 2 goes to offset 12.
        reply.SetULONG(value, static_cast<UWORD>(4 + 4 * i));
    }
    SendNetMessage(reply);
}

void cDspDiagnosticManager::Process_SetDspValueMessage(const cVXNetMessage& message)
{
    if (message.GetLength() < kWriteRequestLength) {
        VX_REPORT_ERROR("%s: write request of %u bytes dropped (%u expected)", mObjectName, message.GetLength(),
                        kWriteRequestLength);
        return;
    }
    const sDspDiagnosticRequest request = ReadRequest(message, true);
    cDSPM5637x* dsp = FindDSP(request.mDSPNumber);
    if (!dsp)
        return;
    VX_REPORT_ERROR("DSP No %x MemType %x mDSP %x", request.mDSPNumber, request.mMemoryType,
                    static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(dsp)));
    if (!CheckRange(request))
        return;

    // Fills the block with one value. The length is bounded by the address space and not by
    // kMaxReadCount, as the acknowledgement carries no words. A count of 0 writes nothing and is
    // still acknowledged.
    for (ULONG i = 0; i < request.mCount; ++i) {
        const ULONG address = request.mStartAddress + i;
        switch (request.mMemoryType) {
        case MEMORY_P: dsp->WriteULONGPMem(address, request.mValue); break;
        case MEMORY_X: dsp->WriteULONGXMem(address, request.mValue); break;
        default: dsp->WriteULONGYMem(address, request.mValue); break;
        }
    }
    // Sent after the loop, so the requester hears of the write only once the last word has been
    // handed to the DSP object.
    cVXNetMessage& ack = PrepareReply(message.GetConnectionId(), message.GetSource(), M_SET_DSP_VALUE_ACK, 0);
    SendNetMessage(ack);
}
