#include "support/nettesthelpers.h"

#include "net/core/errorreport.h"

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QThread>
#include <cstdio>
#include <unistd.h>

namespace vxtest {

cTestRuntime::cTestRuntime(int builderMode)
    : mOuter(TakeRegistryRouterAndSystemBuilder())
{
    CreateRegistryRouterAndSystemBuilder(builderMode);
    mRouter = GetRegistryRouter();
}

cTestRuntime::~cTestRuntime()
{
    StopPump();
    // The run may have been torn down already (as the program tears down its run).
    const cRegistryRouter* current = GetRegistryRouter();
    if (current != nullptr && current != mRouter)
        qFatal("test runtimes must end in the reverse order of their start");
    if (current != nullptr)
        DestroyRegistryRouterAndSystemBuilder();
    RestoreRegistryRouterAndSystemBuilder(mOuter);
}

void cTestRuntime::Post(const cVXNetMessage& message)
{
    Router().PostNetMessage(message);
}

int cTestRuntime::Drain(int maxRounds)
{
    int rounds = 0;
    while (!Router().IsRingEmpty() && rounds < maxRounds) {
        Router().ProcessMessageBuffer();
        ++rounds;
        if (!Router().IsMessageDispatchEnabled())
            break;
    }
    return rounds;
}

void cTestRuntime::TickPass()
{
    Post(MakeMessage(0, M_REG_TICK));
    Drain();
}

void cTestRuntime::Subscribe(const cNetObject& source, UWORD parameterMethod, const cNetObject& subscriber,
                             UWORD informMethod, UBYTE sendCurrent)
{
    Post(MakeSubscription(source.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0, subscriber.GetHandle(), informMethod,
                          parameterMethod, 0, sendCurrent));
    Drain();
}

void cTestRuntime::StartPump()
{
    if (!mPump) {
        mPump = std::make_unique<cSyscallThread>();
        mPump->Start();
    }
}

void cTestRuntime::StopPump()
{
    if (mPump) {
        mPump->Stop();
        mPump.reset();
    }
}

bool cTestRuntime::WaitUntilIdle(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (Router().GetNumberOfBufferedMessages() == 0)
            return true;
        QThread::msleep(1);
    }
    return false;
}

cVXNetMessage MakeMessage(UWORD destination, UWORD method, const std::vector<UBYTE>& payload, UWORD source,
                          UWORD connectionId)
{
    cVXNetMessage message(static_cast<UWORD>(payload.size()));
    message.SetConnectionId(connectionId);
    message.SetDestination(destination);
    message.SetSource(source);
    message.SetMethod(method);
    for (std::size_t i = 0; i < payload.size(); ++i)
        message.SetUBYTE(payload[i], static_cast<UWORD>(i));
    return message;
}

cVXNetMessage MakeSubscription(UWORD destination, UWORD method, UWORD subscriberConnection, UWORD subscriberHandle,
                               UWORD informMethod, UWORD parameterMethod, UBYTE udp, UBYTE sendCurrent)
{
    cVXNetMessage message(10);
    message.SetConnectionId(0);
    message.SetDestination(destination);
    message.SetSource(subscriberHandle);
    message.SetMethod(method);
    message.SetUWORD(subscriberConnection, 0);
    message.SetUWORD(subscriberHandle, 2);
    message.SetUWORD(informMethod, 4);
    message.SetUWORD(parameterMethod, 6);
    message.SetUBYTE(udp, 8);
    message.SetUBYTE(sendCurrent, 9);
    return message;
}

cRecordingProbe::cRecordingProbe(const char* name, UWORD numberOfParameters, bool passOnParameters)
    : cNetObject(name, numberOfParameters, false, false)
    , mPassOn(passOnParameters)
{
}

cRecordingProbe::~cRecordingProbe()
{
    Unregister();
}

void cRecordingProbe::EntrypointMessage(cVXNetMessage& message)
{
    {
        QMutexLocker locker(&mReceivedLock);
        mReceived.push_back(message);
    }
    const UWORD method = message.GetMethod();
    if (method >= kFirstParameterMethod) {
        if (mPassOn) {
            if (message.GetLength() >= 2)
                mValue = message.GetUWORD(0);
            InformEvent(message);
        }
        return;
    }
    switch (method) {
    case M_OBJECT_ADD_TO_INFORM_LIST:
    case M_OBJECT_REMOVE_FROM_INFORM_LIST:
    case M_OBJECT_ADD_TO_DELETE_LIST:
    case M_OBJECT_DELETED:
    case M_OBJECT_REMOVE_FROM_DELETE_LIST:
        cNetObject::EntrypointMessage(message);
        break;
    default:
        break; // recorded only
    }
}

void cRecordingProbe::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod)
{
    ++mUpdateRequests;
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 2);
    reply.SetUWORD(mValue, 0);
    SendNetMessage(reply);
}

std::vector<cVXNetMessage> cRecordingProbe::Received() const
{
    QMutexLocker locker(&mReceivedLock);
    return mReceived;
}

std::vector<cVXNetMessage> cRecordingProbe::ReceivedWithMethod(UWORD method) const
{
    QMutexLocker locker(&mReceivedLock);
    std::vector<cVXNetMessage> result;
    for (const cVXNetMessage& message : mReceived)
        if (message.GetMethod() == method)
            result.push_back(message);
    return result;
}

int cRecordingProbe::Count(UWORD method) const
{
    return static_cast<int>(ReceivedWithMethod(method).size());
}

void cRecordingProbe::Clear()
{
    QMutexLocker locker(&mReceivedLock);
    mReceived.clear();
}

cPeerRecordingTransport::cPeerRecordingTransport()
    : mInstalled(GetNetworkTransport())
{
    SetNetworkTransport(this);
}

cPeerRecordingTransport::~cPeerRecordingTransport()
{
    SetNetworkTransport(mInstalled);
}

void cPeerRecordingTransport::SendMessage(const cVXNetMessage& message)
{
    QMutexLocker locker(&mLock);
    mSent.push_back(message);
}

std::vector<cVXNetMessage> cPeerRecordingTransport::SentTo(UWORD connectionId, UWORD handle) const
{
    QMutexLocker locker(&mLock);
    std::vector<cVXNetMessage> sent;
    for (const cVXNetMessage& message : mSent)
        if (message.GetConnectionId() == connectionId && message.GetDestination() == handle)
            sent.push_back(message);
    return sent;
}

void cPeerRecordingTransport::Clear()
{
    QMutexLocker locker(&mLock);
    mSent.clear();
}

namespace {

QMutex gCaptureLock;
QStringList gErrors;
QStringList gEvents;

void CaptureError(const char* text)
{
    QMutexLocker locker(&gCaptureLock);
    gErrors << QString::fromLatin1(text);
}

void CaptureEvent(const char* text)
{
    QMutexLocker locker(&gCaptureLock);
    gEvents << QString::fromLatin1(text);
}

} // namespace

cReportCapture::cReportCapture()
{
    Clear();
    SetEventLogHooks(&CaptureError, &CaptureEvent);
}

cReportCapture::~cReportCapture()
{
    SetEventLogHooks(nullptr, nullptr);
}

QStringList cReportCapture::Errors() const
{
    QMutexLocker locker(&gCaptureLock);
    return gErrors;
}

QStringList cReportCapture::Events() const
{
    QMutexLocker locker(&gCaptureLock);
    return gEvents;
}

int cReportCapture::CountErrors(const QString& text) const
{
    QMutexLocker locker(&gCaptureLock);
    int count = 0;
    for (const QString& line : gErrors)
        if (line.contains(text))
            ++count;
    return count;
}

void cReportCapture::Clear()
{
    QMutexLocker locker(&gCaptureLock);
    gErrors.clear();
    gEvents.clear();
}

QByteArray CaptureStdout(const std::function<void()>& body)
{
    std::fflush(stdout);
    QTemporaryFile file;
    if (!file.open())
        return {};
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(file.handle(), STDOUT_FILENO);
    body();
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}

QStringList ErrorLines(const QByteArray& output, const QByteArray& alsoText)
{
    QStringList lines;
    for (const QByteArray& line : output.split('\n'))
        if (line.contains("ERROR:") || (!alsoText.isEmpty() && line.contains(alsoText)))
            lines << QString::fromLatin1(line);
    return lines;
}

} // namespace vxtest
