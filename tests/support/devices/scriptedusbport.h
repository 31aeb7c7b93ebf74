// A console USB device for tests: a port (cUSBDevicePort) that records every register write,
// register read, frame and pause, and answers from a script: register values (steady or a queue
// of reads per register), replies to reads (queued, or computed by a responder from the last
// frame) and the option card id.
//
// Hand it to a cUSBManager with std::unique_ptr and keep the raw pointer to script and inspect it
// (the manager owns it). Safe to use from several threads.
#pragma once

#include "model/devices/usbdeviceport.h"
#include "net/core/vxtypes.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class cUSBManager;

namespace vxtest {

class cScriptedUSBPort : public cUSBDevicePort
{
public:
    struct sRegisterWrite
    {
        UBYTE mRegister;
        UBYTE mValue;
        bool operator==(const sRegisterWrite& other) const = default;
    };

    // Computes the answer to a Read of `count` bytes from the last frame written.
    using tResponder = std::function<QByteArray(const QByteArray& lastFrame, ULONG count)>;

    explicit cScriptedUSBPort(bool open = true);

    // A manager on a new scripted port; `port` receives the port the manager owns.
    static std::unique_ptr<cUSBManager> MakeManager(const char* name, cScriptedUSBPort** port,
                                                    bool open = true);

    bool IsOpen() const override;
    bool HasOpenFailed() const override;
    UBYTE ReadRegister(UBYTE reg) override;
    void WriteRegister(UBYTE reg, UBYTE value) override;
    ULONG Write(const UBYTE* bytes, ULONG count) override;
    // Takes the next queued reply, else asks the responder; copies at most `count` bytes and
    // zero-fills the rest of the buffer. Returns the number of bytes delivered (0 when nothing was
    // scripted).
    ULONG Read(UBYTE* buffer, ULONG count) override;
    const char* ErrorText() const override;
    const char* VersionText() const override;
    // Records the pause; never sleeps.
    void Pause(ULONG milliseconds) override;

    // Script.
    void SetOpen(bool open);
    void SetOpenFailed(bool failed);
    // The value every register reads when nothing else is scripted for it (1 at start, as a
    // device without anything behind it).
    void SetDefaultRegisterValue(UBYTE value);
    void SetRegister(UBYTE reg, UBYTE value);
    // Values returned by the next reads of the register, before its steady value.
    void QueueRegisterReads(UBYTE reg, const std::vector<UBYTE>& values);
    void QueueReply(const QByteArray& reply);
    void QueueReply(const std::vector<UBYTE>& reply);
    void SetResponder(tResponder responder);
    // The option card answers its id as a one-byte reply.
    void SetOptionCardId(UBYTE id);
    // Write takes at most this many bytes of a frame (-1: all).
    void SetWriteLimit(int bytes);
    void SetErrorText(const char* text);
    void SetVersionText(const char* text);

    // Records.
    std::vector<sRegisterWrite> RegisterWrites() const;
    std::vector<UBYTE> RegisterWritesTo(UBYTE reg) const;
    // The last value written to the register, or -1.
    int LastRegisterWrite(UBYTE reg) const;
    std::vector<UBYTE> RegistersRead() const;
    QList<QByteArray> Frames() const;
    std::vector<ULONG> Pauses() const;
    int ReadCalls() const;
    void ClearRecords();

private:
    mutable QMutex mPortLock;
    bool mOpen;
    bool mOpenFailed = false;
    UBYTE mDefaultRegister = 1;
    std::map<UBYTE, UBYTE> mRegisters;
    std::map<UBYTE, std::deque<UBYTE>> mRegisterQueues;
    std::deque<QByteArray> mReplies;
    tResponder mResponder;
    int mWriteLimit = -1;
    std::string mErrorText = "Scripted transfer error";
    std::string mVersionText = "Scripted";

    std::vector<sRegisterWrite> mRegisterWrites;
    std::vector<UBYTE> mRegistersRead;
    QList<QByteArray> mFrames;
    std::vector<ULONG> mPauses;
    int mReadCalls = 0;
};

} // namespace vxtest
