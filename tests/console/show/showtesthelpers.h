// Fixtures of the show tests: a whole show set-up on real files (a temporary home, data tree and
// application folder, a router with a running pump, the local discovery object with a stand-in of
// the engine's identification object, and the show services of a run as the UI manager holder
// makes them); archives written and read
// with libarchive; snapshots of folder trees; and, when the tests run as root, a thread that obeys
// file permissions like any other user.
#pragma once

#include "console/libraries/librarymanager.h"
#include "console/show/quicknamemanager.h"
#include "console/show/showmanager.h"
#include "console/show/showmemberservices.h"
#include "net/core/registryrouter.h"
#include "net/files/preferencesmanager.h"
#include "net/files/sceneplaylistmanager.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/services/datafolders.h"
#include "support/nettesthelpers.h"
#include "support/nopermissionoverride.h"
#include "support/temporarydatatree.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QMetaType>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTest>

#include <archive.h>
#include <archive_entry.h>
#include <linux/capability.h>
#include <atomic>
#include <initializer_list>
#include <memory>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace vxshowtest {

using vxtest::ReadAll;
using vxtest::WriteAll;

// Keeps the event loop running until `done` holds or the time is up.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(2);
    }
    return true;
}

// The library manager and the show, preferences and play-list services of a run, made and
// destroyed in the order of the UI manager holder (which lives in a higher layer than these
// tests): the library manager (registered for the show's members), the show manager (its
// ShowRecalled reloads the play list), the preferences manager (registered for the show's
// members), the play-list manager; the quick names go last.
class cTestShowServices
{
public:
    static cTestShowServices* Create()
    {
        if (!Slot())
            Slot().reset(new cTestShowServices);
        return Slot().get();
    }
    static cTestShowServices* Existing() { return Slot().get(); }
    static void Destroy() { Slot().reset(); }

    ~cTestShowServices()
    {
        delete mShowManager;
        delete mScenePlaylistManager;
        cShowMemberServices::SetPreferencesManager(nullptr);
        delete mPreferencesManager;
        cShowMemberServices::SetLibraryManager(nullptr);
        {
            cRegistryLocker locker;
            delete mLibraryManager;
        }
        cQuickNameManager::DestroyInstance();
    }
    cTestShowServices(const cTestShowServices&) = delete;
    cTestShowServices& operator=(const cTestShowServices&) = delete;

    cShowManager* GetShowManager() const { return mShowManager; }
    cLibraryManager* GetLibraryManager() const { return mLibraryManager; }
    cPreferencesManager* GetPreferencesManager() const { return mPreferencesManager; }
    cScenePlaylistManager* GetScenePlaylistManager() const { return mScenePlaylistManager; }

private:
    cTestShowServices()
    {
        {
            cRegistryLocker locker;
            mLibraryManager = new cLibraryManager;
        }
        cShowMemberServices::SetLibraryManager(mLibraryManager);
        mShowManager = new cShowManager(nullptr);
        QObject::connect(mShowManager, &cShowManager::ShowRecalled, mShowManager, [this] {
            if (mScenePlaylistManager)
                mScenePlaylistManager->ReloadPlaylist();
        });
        mPreferencesManager = new cPreferencesManager(nullptr);
        cShowMemberServices::SetPreferencesManager(mPreferencesManager);
        mScenePlaylistManager = new cScenePlaylistManager(nullptr);
    }
    static std::unique_ptr<cTestShowServices>& Slot()
    {
        static std::unique_ptr<cTestShowServices> services;
        return services;
    }

    cLibraryManager* mLibraryManager = nullptr;
    cShowManager* mShowManager = nullptr;
    cPreferencesManager* mPreferencesManager = nullptr;
    cScenePlaylistManager* mScenePlaylistManager = nullptr;
};

// The shows, data and temporary folders of one test, and the objects a show touches.
class cShowFixture
{
public:
    static constexpr char kIdentificationName[] = "Torv Box Identification";
    static constexpr sMixerConfigurationSettings kStartConfiguration { 2, 1, 0, 2, 4, 2, 1, 1, 2 };

    explicit cShowFixture(bool makeServices = true)
        : mOldHome(qgetenv("HOME"))
    {
        QDir().mkpath(mTree.Path() + QStringLiteral("/home"));
        QDir().mkpath(mTree.Path() + QStringLiteral("/app"));
        qputenv("HOME", QFile::encodeName(mTree.Path() + QStringLiteral("/home")));
        SetApplicationFolder(mTree.Path() + QStringLiteral("/app"));
        mRuntime = std::make_unique<vxtest::cTestRuntime>();
        {
            cRegistryLocker locker;
            mIdentification = std::make_unique<vxtest::cRecordingProbe>(kIdentificationName, 8);
        }
        cDiscovery::Instance()->Create("", nullptr);
        mRuntime->StartPump();
        WaitFor([] { return Discovery()->IsAddressKnown(); }, 5000);
        // A console always runs some mixes: a show holds the configuration it was saved with.
        SetDiscoveryConfiguration(kStartConfiguration);
        if (makeServices)
            cTestShowServices::Create();
    }
    ~cShowFixture()
    {
        cTestShowServices::Destroy();
        mRuntime->StopPump();
        cDiscovery::DestroyInstance();
        {
            cRegistryLocker locker;
            mProbes.clear();
            mIdentification.reset();
        }
        mRuntime.reset();
        SetApplicationFolder(QString());
        qputenv("HOME", mOldHome);
    }
    cShowFixture(const cShowFixture&) = delete;
    cShowFixture& operator=(const cShowFixture&) = delete;

    bool IsValid() const { return mTree.IsValid() && GetShowsFolder().startsWith(mTree.Path()); }
    QString Path() const { return mTree.Path(); }
    vxtest::cTestRuntime& Runtime() { return *mRuntime; }
    vxtest::cRecordingProbe& Identification() { return *mIdentification; }
    static cStageBoxDiscoveryObjectBase* Discovery() { return cDiscovery::Instance()->GetDiscoveryObject(); }
    static cShowManager& Manager() { return *cTestShowServices::Existing()->GetShowManager(); }

    // A probe subscribed (locally) to a parameter of `source`, its messages recorded.
    vxtest::cRecordingProbe& Subscribe(const cNetObject& source, UWORD parameterMethod, const char* name)
    {
        vxtest::cRecordingProbe* probe = nullptr;
        {
            cRegistryLocker locker;
            mProbes.push_back(std::make_unique<vxtest::cRecordingProbe>(name, 1));
            probe = mProbes.back().get();
        }
        mRuntime->Post(vxtest::MakeSubscription(source.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0, probe->GetHandle(),
                                                parameterMethod, parameterMethod));
        WaitFor([&] { return source.GetNumberOfInformListItems(cParameterMethod(parameterMethod)) > 0; }, 5000);
        return *probe;
    }

    // Makes the discovery object hold `configuration`, as a unit's report would.
    void SetDiscoveryConfiguration(const sMixerConfigurationSettings& configuration)
    {
        cVXNetMessage message(cStageBoxDiscoveryObjectBase::kMixerConfigurationMessageLength);
        message.SetConnectionId(kLocalConnection);
        message.SetDestination(Discovery()->GetHandle());
        message.SetMethod(cStageBoxDiscoveryObjectBase::kMixerConfigurationMethod);
        configuration.PackMessage(message, 0);
        mRuntime->Post(message);
        WaitFor([&] {
            cRegistryLocker locker;
            return Discovery()->GetMixerConfiguration() == configuration;
        }, 5000);
    }

    // Saves and waits for the end; true when ShowArchived() came (once).
    bool Save(const QString& name, eShowLocation location = SHOW_LOCATION_UNIT)
    {
        int archived = 0;
        int failed = 0;
        QObject context;
        QObject::connect(&Manager(), &cShowManager::ShowArchived, &context, [&] { ++archived; });
        QObject::connect(&Manager(), &cShowManager::ShowArchiveFailed, &context, [&] { ++failed; });
        if (!Manager().ArchiveShow(name, location))
            return false;
        WaitFor([&] { return archived + failed > 0; });
        QTest::qWait(20);
        return archived == 1 && failed == 0;
    }

    // Recalls the show and waits for its end; the result of RecallShow, with `recalled` counting
    // ShowRecalled.
    int Recall(const cShow& show, int* recalled = nullptr)
    {
        int count = 0;
        int failed = 0;
        QObject context;
        QObject::connect(&Manager(), &cShowManager::ShowRecalled, &context, [&] { ++count; });
        QObject::connect(&Manager(), &cShowManager::ShowRecallFailed, &context, [&] { ++failed; });
        int result = Manager().RecallShow(show);
        if (result == cShowManager::RECALL_STARTED) {
            WaitFor([&] { return count + failed > 0; });
            QTest::qWait(20);
            // Refused once unpacked: the reason, as a refusal at the start gives it.
            if (failed > 0)
                result = Manager().GetRecallResult();
        }
        if (recalled)
            *recalled = count;
        return result;
    }

    cShow UnitShow(const QString& name) const
    {
        return cShow(QFileInfo(GetShowsFolder() + name + QStringLiteral(".tar.bz2")), SHOW_LOCATION_UNIT);
    }

private:
    vxtest::cTemporaryDataTree mTree;
    QByteArray mOldHome;
    std::unique_ptr<vxtest::cTestRuntime> mRuntime;
    std::unique_ptr<vxtest::cRecordingProbe> mIdentification;
    std::vector<std::unique_ptr<vxtest::cRecordingProbe>> mProbes;
};

// --- Model objects under their names ----------------------------------------------------------

// Counts every store taken by any stand-in, so that a test can see what came before a signal.
inline std::atomic<int> gStoresTaken { 0 };

// A model object: parameters that push their value to new subscribers and take what their
// subscribers announce, and a store that it gives (M_ALL_GET_CURRENT_STORE) and takes
// (M_ALL_SET_CURRENT_STORE) without answering.
class cModelStandIn : public cNetObject
{
public:
    cModelStandIn(const QByteArray& name, UWORD parameters, const QByteArray& store = QByteArray())
        : cNetObject(name.constData(), parameters, false, false)
        , mStore(store)
    {
    }
    ~cModelStandIn() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        const UWORD method = message.GetMethod();
        const QByteArray payload(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
        QMutexLocker locker(&mLock);
        if (method == M_ALL_GET_CURRENT_STORE) {
            cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK,
                                                static_cast<UWORD>(mStore.size()));
            for (qsizetype i = 0; i < mStore.size(); ++i)
                reply.SetUBYTE(static_cast<UBYTE>(mStore.at(i)), static_cast<UWORD>(i));
            SendNetMessage(reply);
        } else if (method == M_ALL_SET_CURRENT_STORE) {
            mStore = payload;
            mTaken << payload;
            mTakenAt = ++gStoresTaken;
        } else if (method >= kFirstParameterMethod && method < MethodOf(cParameterIndex(GetNumberOfParameters()))) {
            mValues[method] = payload;
            mReceived << method;
        } else {
            locker.unlock();
            cNetObject::EntrypointMessage(message);
        }
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override
    {
        const QByteArray value = Value(parameterMethod);
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, static_cast<UWORD>(value.size()));
        for (qsizetype i = 0; i < value.size(); ++i)
            reply.SetUBYTE(static_cast<UBYTE>(value.at(i)), static_cast<UWORD>(i));
        SendNetMessage(reply);
    }

    // Changes a value as the model would, informing the subscribers.
    void Change(UWORD method, const QByteArray& value)
    {
        cRegistryLocker registry;
        {
            QMutexLocker locker(&mLock);
            mValues[method] = value;
        }
        PrepareInform(mInformMessage, cParameterMethod(method), static_cast<UWORD>(value.size()));
        for (qsizetype i = 0; i < value.size(); ++i)
            mInformMessage.SetUBYTE(static_cast<UBYTE>(value.at(i)), static_cast<UWORD>(i));
        InformEvent(mInformMessage);
    }
    // A value not set reads as two zero bytes (a word 0, a flag off).
    QByteArray Value(UWORD method) const
    {
        QMutexLocker locker(&mLock);
        return mValues.value(method, QByteArray(2, '\0'));
    }
    void SetValue(UWORD method, const QByteArray& value)
    {
        QMutexLocker locker(&mLock);
        mValues[method] = value;
    }
    void SetStore(const QByteArray& store)
    {
        QMutexLocker locker(&mLock);
        mStore = store;
    }
    QByteArray Store() const
    {
        QMutexLocker locker(&mLock);
        return mStore;
    }
    QList<QByteArray> Taken() const
    {
        QMutexLocker locker(&mLock);
        return mTaken;
    }
    int TakenAt() const
    {
        QMutexLocker locker(&mLock);
        return mTakenAt;
    }
    QList<UWORD> Received() const
    {
        QMutexLocker locker(&mLock);
        return mReceived;
    }

private:
    mutable QMutex mLock; // guards mStore, mTaken, mTakenAt, mValues, mReceived
    QByteArray mStore;
    QList<QByteArray> mTaken;
    int mTakenAt = 0;
    QMap<UWORD, QByteArray> mValues;
    QList<UWORD> mReceived;
};

inline QByteArray Word(UWORD value)
{
    return QByteArray(1, char(value >> 8)) + char(value & 0xFF);
}

inline QByteArray Flag(bool value)
{
    return QByteArray(1, value ? '\1' : '\0');
}

inline QByteArray Bytes(std::initializer_list<int> bytes)
{
    QByteArray result;
    for (const int byte : bytes)
        result += char(byte);
    return result;
}

// --- Archives made and read with libarchive ---------------------------------------------------

struct sTestEntry
{
    QByteArray mPath;
    unsigned mType = AE_IFREG;
    QByteArray mContent;
    QByteArray mLinkTarget; // symbolic link target
    QByteArray mHardlink;   // hard link target
    qint64 mZeroBytes = 0;  // content of that many zero bytes, written in pieces
};

inline sTestEntry FileEntry(const QByteArray& path, const QByteArray& content)
{
    sTestEntry entry;
    entry.mPath = path;
    entry.mContent = content;
    return entry;
}

inline QByteArray VersionLine(int version)
{
    return "{START_VX_VERSION}" + QByteArray::number(version) + "{END_VX_VERSION}\n";
}

// Writes a ustar archive (bzip2 unless told otherwise); false when libarchive refused something.
inline bool WriteTestArchive(const QString& path, const std::vector<sTestEntry>& entries, bool bzip2 = true)
{
    struct archive* writer = archive_write_new();
    bool ok = (bzip2 ? archive_write_add_filter_bzip2(writer) : archive_write_add_filter_none(writer)) == ARCHIVE_OK
        && archive_write_set_format_ustar(writer) == ARCHIVE_OK
        && archive_write_open_filename(writer, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    for (const sTestEntry& wanted : entries) {
        if (!ok)
            break;
        struct archive_entry* entry = archive_entry_new();
        archive_entry_copy_pathname(entry, wanted.mPath.constData());
        archive_entry_set_filetype(entry, wanted.mType);
        archive_entry_set_perm(entry, wanted.mType == AE_IFDIR ? 0755 : 0644);
        const qint64 size = wanted.mType == AE_IFREG && wanted.mHardlink.isEmpty() ? wanted.mContent.size() + wanted.mZeroBytes : 0;
        archive_entry_set_size(entry, size);
        if (!wanted.mLinkTarget.isEmpty())
            archive_entry_copy_symlink(entry, wanted.mLinkTarget.constData());
        if (!wanted.mHardlink.isEmpty())
            archive_entry_copy_hardlink(entry, wanted.mHardlink.constData());
        if (wanted.mType == AE_IFCHR)
            archive_entry_set_rdev(entry, makedev(1, 3));
        ok = archive_write_header(writer, entry) == ARCHIVE_OK;
        if (ok && size > 0) {
            ok = archive_write_data(writer, wanted.mContent.constData(), static_cast<size_t>(wanted.mContent.size()))
                == wanted.mContent.size();
            const QByteArray zeros(1 << 20, '\0');
            for (qint64 left = wanted.mZeroBytes; ok && left > 0; left -= zeros.size()) {
                const qint64 piece = qMin<qint64>(left, zeros.size());
                ok = archive_write_data(writer, zeros.constData(), static_cast<size_t>(piece)) == piece;
            }
        }
        archive_entry_free(entry);
    }
    ok = archive_write_close(writer) == ARCHIVE_OK && ok;
    archive_write_free(writer);
    return ok;
}

// A show archive cut in the middle of its second bzip2 block: "Show/First.dat" (holding "first")
// can still be read whole, the noise after it cannot.
inline bool WriteTruncatedArchive(const QString& path)
{
    QByteArray noise(2 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator random(19);
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    if (!WriteTestArchive(path, { FileEntry("Show/Version.dat", VersionLine(8)), FileEntry("Show/First.dat", "first"),
                                  FileEntry("Show/Noise.dat", noise) }))
        return false;
    QByteArray bytes = ReadAll(path);
    bytes.truncate(bytes.size() / 2);
    return WriteAll(path, bytes);
}

struct sReadArchive
{
    bool mOpened = false;
    int mFormat = 0;
    int mFilter = 0;
    QStringList mPaths;
    QMap<QString, QByteArray> mContents;
};

// Every entry of an archive with its content, and its format and outer filter.
inline sReadArchive ReadTestArchive(const QString& path)
{
    sReadArchive result;
    struct archive* reader = archive_read_new();
    archive_read_support_filter_all(reader);
    archive_read_support_format_all(reader);
    if (archive_read_open_filename(reader, QFile::encodeName(path).constData(), 10240) == ARCHIVE_OK) {
        result.mOpened = true;
        struct archive_entry* entry = nullptr;
        while (archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
            result.mFormat = archive_format(reader);
            const QString name = QString::fromLatin1(archive_entry_pathname(entry));
            result.mPaths << name;
            QByteArray content;
            char buffer[8192];
            la_ssize_t count = 0;
            while ((count = archive_read_data(reader, buffer, sizeof buffer)) > 0)
                content.append(buffer, count);
            result.mContents.insert(name, content);
        }
        result.mFilter = archive_filter_code(reader, 0);
    }
    archive_read_free(reader);
    return result;
}

using vxtest::SnapshotTree;

using vxtest::cNoPermissionOverride;

// The errors a capture holds, less the seek reports of show members that run beside a test: their
// answers come on the pump at any moment and are about objects the test does not hold.
inline QStringList ErrorsBesidesSeeks(const vxtest::cReportCapture& reports)
{
    QStringList errors = reports.Errors();
    errors.removeIf([](const QString& error) {
        return error.contains("M_REPLY_FAIL, in State") || error.contains("Seek Failed / Incomplete");
    });
    return errors;
}

} // namespace vxshowtest

Q_DECLARE_METATYPE(std::vector<vxshowtest::sTestEntry>)
