// Fixtures of the library manager tests: a temporary data tree and application folder, a router
// drained on the test thread, a clock moved by hand, the manager made (and made again) under the
// registry lock, and stand-ins for the objects whose states libraries hold.
#pragma once

#include "console/libraries/librarymanager.h"
#include "net/core/registryrouter.h"
#include "net/files/filemanager.h"
#include "net/services/datafolders.h"
#include "support/manualclock.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"

#include <QByteArray>
#include <QDir>
#include <QMutex>
#include <QString>
#include <QTest>
#include <memory>
#include <vector>

namespace vxlibrarytest {

using vxtest::ReadAll;
using vxtest::WriteAll;

inline QByteArray VersionLine(int version)
{
    return "{START_VX_VERSION}" + QByteArray::number(version) + "{END_VX_VERSION}\n";
}

// An object with a state: answers M_ALL_GET_CURRENT_STORE with its state (or holds the answer
// back until Answer(), or never answers), and records every M_ALL_SET_CURRENT_STORE payload.
class cStateObject : public cNetObject
{
public:
    enum eMode { MODE_ANSWER, MODE_HOLD, MODE_SILENT, MODE_REFUSE };

    cStateObject(const char* name, const QByteArray& state, eMode mode = MODE_ANSWER)
        : cNetObject(name, 1, false, false)
        , mState(state)
        , mMode(mode)
    {
    }
    ~cStateObject() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        QMutexLocker locker(&mLock);
        if (message.GetMethod() == M_ALL_GET_CURRENT_STORE) {
            ++mRequests;
            mHeldRequest = message;
            if (mMode == MODE_ANSWER || mMode == MODE_REFUSE)
                Reply(message);
            return;
        }
        if (message.GetMethod() == M_ALL_SET_CURRENT_STORE) {
            mSets.push_back(QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength()));
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    // Answers the request held back (MODE_HOLD).
    void Answer()
    {
        QMutexLocker locker(&mLock);
        Reply(mHeldRequest);
    }
    std::vector<QByteArray> Sets() const
    {
        QMutexLocker locker(&mLock);
        return mSets;
    }
    int Requests() const
    {
        QMutexLocker locker(&mLock);
        return mRequests;
    }

private:
    void Reply(const cVXNetMessage& request)
    {
        const bool refuse = mMode == MODE_REFUSE;
        cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), refuse ? M_REPLY_FAIL : M_REPLY_OK,
                                            static_cast<UWORD>(refuse ? 0 : mState.size()));
        for (qsizetype i = 0; !refuse && i < mState.size(); ++i)
            reply.SetUBYTE(static_cast<UBYTE>(mState.at(i)), static_cast<UWORD>(i));
        SendNetMessage(reply);
    }

    mutable QMutex mLock; // guards everything below
    QByteArray mState;
    eMode mMode;
    cVXNetMessage mHeldRequest;
    int mRequests = 0;
    std::vector<QByteArray> mSets;
};

// A data tree, an application folder (for the factory libraries), a router and a library manager.
// Makes `folder` the USB drive and waits until the file manager's probe (once a second) has seen
// it, so that USB libraries have a file to go to.
inline bool PlugInUSBDrive(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    cFileManager::Instance()->SetUSBPaths(folder, folder);
    return QTest::qWaitFor([] { return cFileManager::Instance()->IsUSBPresent(); }, 5000);
}

class cLibraryFixture
{
public:
    cLibraryFixture()
    {
        QDir().mkpath(mTree.Path() + QStringLiteral("/app"));
        SetApplicationFolder(mTree.Path() + QStringLiteral("/app"));
        mRuntime = std::make_unique<vxtest::cTestRuntime>();
    }
    ~cLibraryFixture()
    {
        {
            cRegistryLocker locker;
            mObjects.clear();
            mProbes.clear();
            mManager.reset();
        }
        mRuntime.reset();
        cFileManager::Instance()->ClearUSBPaths();
        SetApplicationFolder(QString());
    }
    cLibraryFixture(const cLibraryFixture&) = delete;
    cLibraryFixture& operator=(const cLibraryFixture&) = delete;

    bool IsValid() const { return mTree.IsValid(); }
    QString Path() const { return mTree.Path(); }
    vxtest::cTestRuntime& Runtime() { return *mRuntime; }
    vxtest::cManualClock& Clock() { return mClock; }

    // Makes the manager (deleting the one before), which reads the library files.
    cLibraryManager& Manager()
    {
        if (!mManager)
            Restart();
        return *mManager;
    }
    void Restart()
    {
        cRegistryLocker locker;
        mManager.reset();
        mManager = std::make_unique<cLibraryManager>(&mClock);
    }

    cStateObject& AddObject(const char* name, const QByteArray& state,
                            cStateObject::eMode mode = cStateObject::MODE_ANSWER)
    {
        cRegistryLocker locker;
        mObjects.push_back(std::make_unique<cStateObject>(name, state, mode));
        return *mObjects.back();
    }
    // A probe with the manager's five parameters.
    vxtest::cRecordingProbe& AddProbe(const char* name)
    {
        cRegistryLocker locker;
        mProbes.push_back(std::make_unique<vxtest::cRecordingProbe>(name, cLibraryManager::kNumberOfParameters));
        return *mProbes.back();
    }

    static QByteArray InternalFile() { return ReadAll(GetLibraryFile()); }

private:
    vxtest::cTemporaryDataTree mTree;
    std::unique_ptr<vxtest::cTestRuntime> mRuntime;
    vxtest::cManualClock mClock;
    std::vector<std::unique_ptr<cStateObject>> mObjects;
    std::vector<std::unique_ptr<vxtest::cRecordingProbe>> mProbes;
    std::unique_ptr<cLibraryManager> mManager;
};

inline cLibraryManager::sLibraryKey Key(const QString& name, eLibraryLocation location = LIBRARY_LOCATION_INTERNAL,
                                        const QString& type = LIBRARY_TYPE_GATE)
{
    return cLibraryManager::sLibraryKey(name, location, type);
}

inline tLibraryRow Row(std::initializer_list<int> bytes)
{
    tLibraryRow row;
    for (const int byte : bytes)
        row.append(static_cast<UBYTE>(byte));
    return row;
}

} // namespace vxlibrarytest
