// The network object "DSP Diagnostic Manager": reads and writes blocks of DSP memory on request,
// through the DSP access objects of gDSPTable.
//
// Read request, method 0x1000: UBYTE DSP number (0 to 15), UBYTE memory type (0 P, 1 X, 2 Y),
// ULONG start address, ULONG count (big-endian, 10 bytes). Answered with method 0x1001 to the
// requester: ULONG count, then count words (ULONG each). At most 3,749 words are read at once (the
// answer stays within 15,000 bytes).
//
// Write request, method 0x1002: as the read request, then ULONG value (14 bytes). The value is
// written to count consecutive addresses from the start address; the requester gets an empty
// acknowledgement with method 0x1003.
//
// Requests with a short payload, a DSP number above 15, a DSP that is not there, an unknown memory
// type, too many words or addresses beyond 0xFFFF are reported and not answered. Runs on the
// message pump.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

class cDSPM5637x;

struct sDspDiagnosticRequest
{
    UBYTE mDSPNumber = 0;
    UBYTE mMemoryType = 0;
    ULONG mStartAddress = 0;
    ULONG mCount = 0;
    ULONG mValue = 0;
};

class cDspDiagnosticManager : public cNetObject
{
public:
    static constexpr char kObjectName[] = "DSP Diagnostic Manager";

    static constexpr UWORD M_GET_DSP_INFO = MethodOf(cParameterIndex(0));
    static constexpr UWORD M_DSP_INFO_REPLY = MethodOf(cParameterIndex(1));
    static constexpr UWORD M_SET_DSP_VALUE = MethodOf(cParameterIndex(2));
    static constexpr UWORD M_SET_DSP_VALUE_ACK = MethodOf(cParameterIndex(3));

    static constexpr UWORD kReadRequestLength = 10;
    static constexpr UWORD kWriteRequestLength = 14;
    static constexpr ULONG kMaxReplyLength = 15000;
    static constexpr ULONG kMaxReadCount = (kMaxReplyLength - 4) / 4; // 3,749
    static constexpr ULONG kAddressSpace = 0x10000;

    enum eMemoryType : UBYTE { MEMORY_P = 0, MEMORY_X = 1, MEMORY_Y = 2 };

    cDspDiagnosticManager();
    ~cDspDiagnosticManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;

    void Process_GetDspInfoMessage(const cVXNetMessage& message);
    void Process_SetDspValueMessage(const cVXNetMessage& message);

    // The access object of the last request that reached a DSP (null before).
    cDSPM5637x* GetLastDSP() const { return mDSP; }

private:
    static sDspDiagnosticRequest ReadRequest(const cVXNetMessage& message, bool withValue);
    // The DSP's access object, or null after a report.
    cDSPM5637x* FindDSP(UBYTE dspNumber);
    bool CheckRange(const sDspDiagnosticRequest& request);

    cDSPM5637x* mDSP = nullptr;
};
