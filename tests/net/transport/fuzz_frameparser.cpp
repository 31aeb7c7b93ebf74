// libFuzzer target of the frame parser. Each input is fed in pieces (the first byte picks the piece
// size), then the parser must still take a known frame intact once a frame's length window of
// filler bytes has passed. Every delivered message and util payload is read whole, so that a read
// out of bounds shows under AddressSanitizer.
//
// `fuzz_frameparser --write-seeds <dir>` writes frames made by the encoder as a seed corpus.
#include "net/core/errorreport.h"
#include "net/transport/connectionbase.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The parser's reports go nowhere here (the fuzzer links no event log).
void ReportError(const char*, int, const char*, const char* format, ...)
{
    char buffer[kReportBufferSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
}

namespace {

class cFuzzConnection : public cConnectionBase
{
public:
    void SendVXNetMessage(const cVXNetMessage&) override {}
    void SendUtilMessage(const UBYTE*, UWORD) override {}
    void VXNetMessageReceived(cVXNetMessage& message) override
    {
        const UBYTE* payload = message.GetPayloadPointer(0);
        for (UWORD i = 0; i < message.GetLength(); ++i)
            mChecksum += payload[i];
        mLast.CopyFrom(message);
        ++mMessages;
    }
    void UtilMessageReceived(const UBYTE*, UWORD) override {}
    void UtilFrameReceived(const UBYTE* payload, UWORD length) override
    {
        for (UWORD i = 0; i < length; ++i)
            mChecksum += payload[i];
        mLastUtil.assign(payload, payload + length);
        ++mUtilFrames;
    }

    unsigned mChecksum = 0;
    unsigned mMessages = 0;
    unsigned mUtilFrames = 0;
    cVXNetMessage mLast;
    std::vector<UBYTE> mLastUtil;
};

cVXNetMessage FuzzMessage(UWORD connection, UWORD destination, UWORD source, UWORD method,
                          std::vector<UBYTE> payload)
{
    cVXNetMessage message(static_cast<UWORD>(payload.size()));
    message.SetConnectionId(connection);
    message.SetDestination(destination);
    message.SetSource(source);
    message.SetMethod(method);
    if (!payload.empty())
        std::memcpy(message.GetPayloadPointer(0), payload.data(), payload.size());
    return message;
}

std::vector<UBYTE> FuzzObjectFrame(const cVXNetMessage& message)
{
    std::vector<UBYTE> frame(message.GetLength() + cConnectionBase::kObjectFrameOverhead);
    cConnectionBase::WriteVXNetFrame(message, frame.data());
    return frame;
}

std::vector<UBYTE> FuzzUtilFrame(std::vector<UBYTE> payload)
{
    std::vector<UBYTE> frame(payload.size() + cConnectionBase::kUtilFrameOverhead);
    cConnectionBase::WriteUtilFrame(payload.data(), static_cast<UWORD>(payload.size()), frame.data());
    return frame;
}

void WriteSeeds(const char* folder)
{
    std::vector<std::vector<UBYTE>> seeds;
    seeds.push_back(FuzzObjectFrame(FuzzMessage(1, 0x22, 0x10, 0x1000, { 0x12, 0x34 })));
    seeds.push_back(FuzzObjectFrame(FuzzMessage(3, 0, 7, 4, { 'F', 'a', 'd', 'e', 'r', 0 })));
    seeds.push_back(FuzzObjectFrame(FuzzMessage(2, 9, 8, 6, { 0, 2, 0, 8, 0x10, 0, 0x10, 0, 0, 1 })));
    seeds.push_back(FuzzObjectFrame(FuzzMessage(1, 5, 5, 2, {})));
    seeds.push_back(FuzzUtilFrame({ 1, 3, 0xC3, 0x50 }));
    seeds.push_back(FuzzUtilFrame({ 2, 3, 0xC3, 0x51 }));
    seeds.push_back(FuzzUtilFrame({ 3 }));
    seeds.push_back(FuzzUtilFrame({ 'B', 'Y', 'E' }));
    seeds.push_back(FuzzUtilFrame({ 1, 2 }));
    // A stream of several frames with a byte of noise between them.
    std::vector<UBYTE> stream;
    for (const auto& seed : seeds) {
        stream.insert(stream.end(), seed.begin(), seed.end());
        stream.push_back(0x55);
    }
    seeds.push_back(stream);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const std::string path = std::string(folder) + "/seed" + std::to_string(i);
        if (FILE* file = std::fopen(path.c_str(), "wb")) {
            std::fwrite(seeds[i].data(), 1, seeds[i].size(), file);
            std::fclose(file);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (*argc == 3 && std::strcmp((*argv)[1], "--write-seeds") == 0) {
        WriteSeeds((*argv)[2]);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const UBYTE* data, std::size_t size)
{
    cFuzzConnection connection;
    const std::size_t piece = size > 0 ? data[0] % 64 + 1 : 1;
    for (std::size_t offset = 0; offset < size; offset += piece)
        connection.MessageReceived(data + offset, static_cast<ULONG>(std::min(piece, size - offset)));

    // Whatever state the input left: after a frame's length window of filler bytes the parser
    // waits for a start byte again, and the next valid frame arrives intact.
    static const std::vector<UBYTE> filler(65535 + 12, 0x00);
    connection.MessageReceived(filler.data(), static_cast<ULONG>(filler.size()));
    const unsigned before = connection.mMessages;
    const std::vector<UBYTE> probe = FuzzObjectFrame(FuzzMessage(7, 0x1234, 0x4321, 0x1001, { 0xAB, 0xCD, 0xEF }));
    connection.MessageReceived(probe.data(), static_cast<ULONG>(probe.size()));
    if (connection.mMessages != before + 1 || connection.mLast.GetConnectionId() != 7
        || connection.mLast.GetDestination() != 0x1234 || connection.mLast.GetSource() != 0x4321
        || connection.mLast.GetMethod() != 0x1001 || connection.mLast.GetLength() != 3
        || connection.mLast.GetUBYTE(2) != 0xEF)
        std::abort();
    return 0;
}
