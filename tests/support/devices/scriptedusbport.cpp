#include "support/devices/scriptedusbport.h"

#include "model/devices/usbmanager.h"

#include <QMutexLocker>
#include <algorithm>
#include <cstring>

namespace vxtest {

cScriptedUSBPort::cScriptedUSBPort(bool open)
    : mOpen(open)
{
}

std::unique_ptr<cUSBManager> cScriptedUSBPort::MakeManager(const char* name, cScriptedUSBPort** port, bool open)
{
    auto owned = std::make_unique<cScriptedUSBPort>(open);
    if (port)
        *port = owned.get();
    return std::make_unique<cUSBManager>(name, std::move(owned));
}

bool cScriptedUSBPort::IsOpen() const
{
    QMutexLocker locker(&mPortLock);
    return mOpen;
}

bool cScriptedUSBPort::HasOpenFailed() const
{
    QMutexLocker locker(&mPortLock);
    return mOpenFailed;
}

UBYTE cScriptedUSBPort::ReadRegister(UBYTE reg)
{
    QMutexLocker locker(&mPortLock);
    mRegistersRead.push_back(reg);
    auto queued = mRegisterQueues.find(reg);
    if (queued != mRegisterQueues.end() && !queued->second.empty()) {
        const UBYTE value = queued->second.front();
        queued->second.pop_front();
        return value;
    }
    auto steady = mRegisters.find(reg);
    return steady != mRegisters.end() ? steady->second : mDefaultRegister;
}

void cScriptedUSBPort::WriteRegister(UBYTE reg, UBYTE value)
{
    QMutexLocker locker(&mPortLock);
    mRegisterWrites.push_back({ reg, value });
}

ULONG cScriptedUSBPort::Write(const UBYTE* bytes, ULONG count)
{
    QMutexLocker locker(&mPortLock);
    ULONG taken = count;
    if (mWriteLimit >= 0 && taken > static_cast<ULONG>(mWriteLimit))
        taken = static_cast<ULONG>(mWriteLimit);
    mFrames.append(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<int>(count)));
    return taken;
}

ULONG cScriptedUSBPort::Read(UBYTE* buffer, ULONG count)
{
    QMutexLocker locker(&mPortLock);
    ++mReadCalls;
    if (buffer && count > 0)
        std::memset(buffer, 0, count);
    QByteArray reply;
    bool have = false;
    if (!mReplies.empty()) {
        reply = mReplies.front();
        mReplies.pop_front();
        have = true;
    } else if (mResponder) {
        const QByteArray last = mFrames.isEmpty() ? QByteArray() : mFrames.last();
        tResponder responder = mResponder;
        locker.unlock();
        reply = responder(last, count);
        locker.relock();
        have = true;
    }
    if (!have || !buffer)
        return 0;
    const ULONG delivered = std::min<ULONG>(count, static_cast<ULONG>(reply.size()));
    std::memcpy(buffer, reply.constData(), delivered);
    return delivered;
}

const char* cScriptedUSBPort::ErrorText() const
{
    QMutexLocker locker(&mPortLock);
    return mErrorText.c_str();
}

const char* cScriptedUSBPort::VersionText() const
{
    QMutexLocker locker(&mPortLock);
    return mVersionText.c_str();
}

void cScriptedUSBPort::Pause(ULONG milliseconds)
{
    QMutexLocker locker(&mPortLock);
    mPauses.push_back(milliseconds);
}

void cScriptedUSBPort::SetOpen(bool open)
{
    QMutexLocker locker(&mPortLock);
    mOpen = open;
}

void cScriptedUSBPort::SetOpenFailed(bool failed)
{
    QMutexLocker locker(&mPortLock);
    mOpenFailed = failed;
}

void cScriptedUSBPort::SetDefaultRegisterValue(UBYTE value)
{
    QMutexLocker locker(&mPortLock);
    mDefaultRegister = value;
}

void cScriptedUSBPort::SetRegister(UBYTE reg, UBYTE value)
{
    QMutexLocker locker(&mPortLock);
    mRegisters[reg] = value;
}

void cScriptedUSBPort::QueueRegisterReads(UBYTE reg, const std::vector<UBYTE>& values)
{
    QMutexLocker locker(&mPortLock);
    for (UBYTE value : values)
        mRegisterQueues[reg].push_back(value);
}

void cScriptedUSBPort::QueueReply(const QByteArray& reply)
{
    QMutexLocker locker(&mPortLock);
    mReplies.push_back(reply);
}

void cScriptedUSBPort::QueueReply(const std::vector<UBYTE>& reply)
{
    QueueReply(QByteArray(reinterpret_cast<const char*>(reply.data()), static_cast<int>(reply.size())));
}

void cScriptedUSBPort::SetResponder(tResponder responder)
{
    QMutexLocker locker(&mPortLock);
    mResponder = std::move(responder);
}

void cScriptedUSBPort::SetOptionCardId(UBYTE id)
{
    QueueReply(std::vector<UBYTE> { id });
}

void cScriptedUSBPort::SetWriteLimit(int bytes)
{
    QMutexLocker locker(&mPortLock);
    mWriteLimit = bytes;
}

void cScriptedUSBPort::SetErrorText(const char* text)
{
    QMutexLocker locker(&mPortLock);
    mErrorText = text ? text : "";
}

void cScriptedUSBPort::SetVersionText(const char* text)
{
    QMutexLocker locker(&mPortLock);
    mVersionText = text ? text : "";
}

std::vector<cScriptedUSBPort::sRegisterWrite> cScriptedUSBPort::RegisterWrites() const
{
    QMutexLocker locker(&mPortLock);
    return mRegisterWrites;
}

std::vector<UBYTE> cScriptedUSBPort::RegisterWritesTo(UBYTE reg) const
{
    QMutexLocker locker(&mPortLock);
    std::vector<UBYTE> values;
    for (const sRegisterWrite& write : mRegisterWrites) {
        if (write.mRegister == reg)
            values.push_back(write.mValue);
    }
    return values;
}

int cScriptedUSBPort::LastRegisterWrite(UBYTE reg) const
{
    const std::vector<UBYTE> values = RegisterWritesTo(reg);
    return values.empty() ? -1 : values.back();
}

std::vector<UBYTE> cScriptedUSBPort::RegistersRead() const
{
    QMutexLocker locker(&mPortLock);
    return mRegistersRead;
}

QList<QByteArray> cScriptedUSBPort::Frames() const
{
    QMutexLocker locker(&mPortLock);
    return mFrames;
}

std::vector<ULONG> cScriptedUSBPort::Pauses() const
{
    QMutexLocker locker(&mPortLock);
    return mPauses;
}

int cScriptedUSBPort::ReadCalls() const
{
    QMutexLocker locker(&mPortLock);
    return mReadCalls;
}

void cScriptedUSBPort::ClearRecords()
{
    QMutexLocker locker(&mPortLock);
    mRegisterWrites.clear();
    mRegistersRead.clear();
    mFrames.clear();
    mPauses.clear();
    mReadCalls = 0;
}

} // namespace vxtest
