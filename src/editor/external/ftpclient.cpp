/*
 * Transfers files over FTP with libcurl on a worker thread, while the client object keeps the
 * queues and the state on its own thread. A request goes through QueueGet or QueuePut to
 * StartTransfer, which checks the remote name and the local file and posts a job. The worker
 * performs it in Run and queues the result back to TransferFinished, which leads to the next
 * waiting transfer. Jobs carry copies of the server data, so the worker reads none of the client's
 * members. Disconnect raises the generation number, which makes running and waiting jobs stale.
 */
#include "editor/external/ftpclient.h"

#include "net/core/errorreport.h"
#include "net/services/ownfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <curl/curl.h>
#include <type_traits>

namespace {

// libcurl and the functions taken from it. The library is loaded with the first transfer, on the
// worker thread: linked to the program it came with about twenty-five libraries of its own, which
// every start of the editor loaded and bound before its first window.
struct sCurlFunctions
{
    CURLcode (*mGlobalInit)(long flags) = nullptr;
    CURL* (*mEasyInit)() = nullptr;
    // Variadic, so nothing converts the value: it must already have the type the option expects,
    // such as long for a switch (1L, not 1).
    CURLcode (*mEasySetopt)(CURL* curl, CURLoption option, ...) = nullptr;
    CURLcode (*mEasyPerform)(CURL* curl) = nullptr;
    void (*mEasyCleanup)(CURL* curl) = nullptr;
};

// Null when libcurl cannot be loaded (the error is reported once; every transfer then fails).
const sCurlFunctions* FTPClientCurl()
{
    // The initialiser runs once, even with several threads arriving together. A null result is
    // kept too, so a failed load is not tried again in this process.
    static const sCurlFunctions* functions = [] () -> const sCurlFunctions* {
        // Static like the table below, since the function pointers are used long after this lambda
        // has returned. Name and major version together select libcurl.so.4.
        static QLibrary library(QStringLiteral("curl"), 4);
        static sCurlFunctions loaded;
        // The target's own pointer type is deduced from the argument, so each symbol is cast to
        // the type of the field it fills.
        const auto resolve = [](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            return function != nullptr;
        };
        // Stops at the first failure, so the error string read below belongs to the step that
        // failed.
        if (!library.load() || !resolve(loaded.mGlobalInit, "curl_global_init")
            || !resolve(loaded.mEasyInit, "curl_easy_init") || !resolve(loaded.mEasySetopt, "curl_easy_setopt")
            || !resolve(loaded.mEasyPerform, "curl_easy_perform") || !resolve(loaded.mEasyCleanup, "curl_easy_cleanup")) {
            const QByteArray reason = library.errorString().toLocal8Bit();
            VX_REPORT_ERROR("FTP transfers are not possible: libcurl could not be loaded (%s)", reason.constData());
            return nullptr;
        }
        // The global initialisation has to come before the first easy handle; doing it here ties
        // it to the single load.
        if (loaded.mGlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            VX_REPORT_ERROR("FTP transfers are not possible: libcurl could not be initialised");
            return nullptr;
        }
        return &loaded;
    }();
    return functions;
}

// An option of a transfer whose handle came from the loaded library.
template <typename tValue>
void SetCurlOption(CURL* curl, CURLoption option, tValue value)
{
    // The table is used without a null check: callers must already hold a handle, which Run
    // creates only after the library has loaded.
    FTPClientCurl()->mEasySetopt(curl, option, value);
}

// No control characters in a remote name: CR and LF would end the FTP command they travel in.
bool FTPClientRemoteNameIsSafe(const QString& name)
{
    // An empty name would leave only the slash in the URL and so address the directory instead of
    // a file.
    if (name.isEmpty())
        return false;
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

} // namespace

// The transfers, one after another on the client's worker thread. Every operation carries the
// client's generation at the time it was asked for; one whose generation is no longer current
// (the client connected elsewhere, disconnected or is going) is aborted. Results go back to the
// client's thread as queued calls.
class cFTPWorker : public QObject
{
public:
    explicit cFTPWorker(cFTPClient* client)
        : mClient(client)
    {
    }

    // The worker's copy of the client's generation, written by the client's thread and read here
    // during transfers, hence atomic.
    std::atomic<int> mGeneration { 0 };

    struct sServer
    {
        QString mHost;
        quint16 mPort = 21;
        QString mUser;
        QString mPassword;
    };

    // "ftp://host:port/<remote>"; an empty URL when the host is not a valid one.
    static QByteArray Url(const sServer& server, const QString& remote)
    {
        QUrl url;
        url.setScheme(QStringLiteral("ftp"));
        url.setHost(server.mHost, QUrl::StrictMode);
        url.setPort(server.mPort);
        // The remote name is taken as plain text and encoded on output: "show 1.bin" becomes
        // "/show%201.bin", and a # or ? stays part of the path instead of starting a fragment or
        // query.
        url.setPath(QLatin1Char('/') + remote);
        return url.isValid() && !url.host().isEmpty() ? url.toEncoded() : QByteArray();
    }

    void Connect(int generation, const sServer& server)
    {
        // Only sets up the connection and moves no data. Run closes the handle afterwards, so each
        // later transfer opens its own connection.
        const bool ok = Run(generation, server, Url(server, QString()), [](CURL* curl) {
            SetCurlOption(curl, CURLOPT_CONNECT_ONLY, 1L);
        });
        if (generation == mGeneration.load())
            QMetaObject::invokeMethod(mClient, "ConnectFinished", Qt::QueuedConnection, Q_ARG(int, generation),
                                      Q_ARG(bool, ok));
    }

    void Get(int generation, const sServer& server, const QString& remote, const QString& localPath)
    {
        QFile file;
        // Opened again on this thread, although StartTransfer has already tried it: that earlier
        // QFile was local to the client's thread and is closed by now.
        bool ok = OpenOwnFile(file, localPath, eOwnFileAccess::ReplaceInFolder);
        if (ok)
            ok = Run(generation, server, Url(server, remote), [&file](CURL* curl) {
                SetCurlOption(curl, CURLOPT_WRITEFUNCTION, &cFTPWorker::WriteToFile);
                SetCurlOption(curl, CURLOPT_WRITEDATA, &file);
            });
        // Closed before the result is posted, so buffered data is written out and the client may
        // remove the file after a failure.
        file.close();
        PostTransfer(generation, false, ok);
    }

    void Put(int generation, const sServer& server, const QString& localPath, const QString& remote)
    {
        QFile file;
        bool ok = OpenOwnFile(file, localPath, eOwnFileAccess::Read);
        if (ok)
            ok = Run(generation, server, Url(server, remote), [&file](CURL* curl) {
                SetCurlOption(curl, CURLOPT_UPLOAD, 1L);
                SetCurlOption(curl, CURLOPT_READFUNCTION, &cFTPWorker::ReadFromFile);
                SetCurlOption(curl, CURLOPT_READDATA, &file);
                // The size tells the server side of libcurl how much to expect and gives Progress
                // its upload total. The option takes a curl_off_t, hence the cast.
                SetCurlOption(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file.size()));
            });
        PostTransfer(generation, true, ok);
    }

    void List(int generation, const sServer& server)
    {
        QByteArray listing;
        const bool ok = Run(generation, server, Url(server, QString()), [&listing](CURL* curl) {
            // Asks for bare names, one to a line, instead of a long listing whose layout differs
            // between servers.
            SetCurlOption(curl, CURLOPT_DIRLISTONLY, 1L);
            SetCurlOption(curl, CURLOPT_WRITEFUNCTION, &cFTPWorker::WriteToBytes);
            SetCurlOption(curl, CURLOPT_WRITEDATA, &listing);
        });
        QStringList names;
        for (const QByteArray& line : listing.split('\n')) {
            // Trimming removes the CR before each line feed: "a.bin\r\nb.bin\r\n" splits into
            // three pieces, the last one empty, and yields the two names a.bin and b.bin.
            const QByteArray name = line.trimmed();
            if (!name.isEmpty())
                names << QString::fromLatin1(name);
        }
        if (generation == mGeneration.load())
            QMetaObject::invokeMethod(mClient, "ListFinished", Qt::QueuedConnection, Q_ARG(int, generation),
                                      Q_ARG(bool, ok), Q_ARG(QStringList, names));
    }

private:
    // What Progress needs to recognise a stale transfer; it lives on the stack of Run, which
    // outlasts the transfer.
    struct sProgress
    {
        cFTPWorker* mWorker;
        int mGeneration;
    };

    // Performs one blocking transfer: common options first, then those of the operation through
    // setup, then the transfer itself. Returns false for a stale job, an invalid URL, a library
    // that did not load or any libcurl error. Whatever setup hands over by pointer must live until
    // Run returns.
    template <typename tSetup>
    bool Run(int generation, const sServer& server, const QByteArray& url, tSetup setup)
    {
        // Jobs that were still waiting when the client disconnected end here, before any network
        // access.
        if (generation != mGeneration.load() || url.isEmpty())
            return false;
        const sCurlFunctions* functions = FTPClientCurl();
        if (!functions)
            return false;
        CURL* curl = functions->mEasyInit();
        if (!curl)
            return false;
        const QByteArray user = server.mUser.toLatin1();
        const QByteArray password = server.mPassword.toLatin1();
        SetCurlOption(curl, CURLOPT_URL, url.constData());
        SetCurlOption(curl, CURLOPT_PROTOCOLS_STR, "ftp");
        // Keeps libcurl from using signals for its timeouts, which would disturb the other threads
        // of the process.
        SetCurlOption(curl, CURLOPT_NOSIGNAL, 1L);
        SetCurlOption(curl, CURLOPT_CONNECTTIMEOUT, 10L);
        // A server that stops sending for 30 s ends the transfer.
        SetCurlOption(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        SetCurlOption(curl, CURLOPT_LOW_SPEED_TIME, 30L);
        // Tries the extended passive mode first; libcurl falls back to PASV when the server
        // refuses it.
        SetCurlOption(curl, CURLOPT_FTP_USE_EPSV, 1L);
        // Binary mode, so line ends inside the files are not converted.
        SetCurlOption(curl, CURLOPT_TRANSFERTEXT, 0L);
        // Without a user name no login is set, and libcurl logs in anonymously.
        if (!user.isEmpty()) {
            SetCurlOption(curl, CURLOPT_USERNAME, user.constData());
            SetCurlOption(curl, CURLOPT_PASSWORD, password.constData());
        }
        sProgress progress { this, generation };
        // libcurl calls the progress function only when this is off; without it a stale transfer
        // could not be aborted midway.
        SetCurlOption(curl, CURLOPT_NOPROGRESS, 0L);
        SetCurlOption(curl, CURLOPT_XFERINFOFUNCTION, &cFTPWorker::Progress);
        SetCurlOption(curl, CURLOPT_XFERINFODATA, &progress);
        setup(curl);
        const CURLcode result = functions->mEasyPerform(curl);
        // The handle is released on success and failure alike, which also closes its connection.
        functions->mEasyCleanup(curl);
        return result == CURLE_OK;
    }

    // Hands a transfer's result to the client's thread unless the operation is stale.
    void PostTransfer(int generation, bool upload, bool ok)
    {
        if (generation == mGeneration.load())
            QMetaObject::invokeMethod(mClient, "TransferFinished", Qt::QueuedConnection, Q_ARG(int, generation),
                                      Q_ARG(bool, upload), Q_ARG(bool, ok));
    }

    static int Progress(void* data, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                        curl_off_t uploaded)
    {
        const auto* progress = static_cast<const sProgress*>(data);
        if (progress->mGeneration != progress->mWorker->mGeneration.load())
            return 1; // stale: abort
        // Only one direction has a total. An upload of 8192 bytes reports 4096 of 8192 halfway; a
        // download has an upload total of 0 and takes the other pair. While the total is unknown
        // nothing is reported.
        const qint64 done = uploadTotal ? uploaded : downloaded;
        const qint64 total = uploadTotal ? uploadTotal : downloadTotal;
        if (total > 0)
            QMetaObject::invokeMethod(progress->mWorker->mClient, "DataTransferProgress", Qt::QueuedConnection,
                                      Q_ARG(qint64, done), Q_ARG(qint64, total));
        return 0;
    }
    static size_t WriteToFile(char* data, size_t size, size_t count, void* file)
    {
        const qint64 bytes = static_cast<qint64>(size * count);
        // Returning fewer bytes than were offered makes libcurl end the transfer with a write
        // error, for example on a full disk.
        return static_cast<QFile*>(file)->write(data, bytes) == bytes ? size * count : 0;
    }
    static size_t ReadFromFile(char* data, size_t size, size_t count, void* file)
    {
        const qint64 read = static_cast<QFile*>(file)->read(data, static_cast<qint64>(size * count));
        // A read of 0 bytes means the end of the file to libcurl, so an error needs the separate
        // abort code.
        return read < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(read);
    }
    static size_t WriteToBytes(char* data, size_t size, size_t count, void* bytes)
    {
        static_cast<QByteArray*>(bytes)->append(data, static_cast<qsizetype>(size * count));
        return size * count;
    }

    // Used only as the target of queued calls; its members belong to another thread.
    cFTPClient* mClient;
};

cFTPClient::cFTPClient(QObject* parent)
    : QObject(parent)
{
    mThread = new QThread;
    mThread->setObjectName(QStringLiteral("FTP client"));
    // Has no parent, because an object with a parent cannot be moved to another thread; the
    // destructor deletes it.
    mWorker = new cFTPWorker(this);
    mWorker->moveToThread(mThread);
    mThread->start();
    // No network session to wait for on this platform.
    NetworkSessionOpen();
}

cFTPClient::~cFTPClient()
{
    mWorker->mGeneration = ++mGeneration; // aborts a transfer in progress
    // The event loop ends only after the running job returns, so the generation had to be raised
    // first or the wait could last for a whole transfer. With the thread ended, the worker can be
    // deleted from here.
    mThread->quit();
    mThread->wait();
    delete mWorker;
    delete mThread;
}

void cFTPClient::NetworkSessionOpen()
{
    mSessionOpen = true;
    emit NetworkSessionIsOpen();
    // Carries out a connection asked for before the session was open. In the constructor no host
    // is set yet, so nothing is started.
    if (!mHost.isEmpty())
        ConnectToHost(mHost, mUser, mPassword, mPort);
}

void cFTPClient::ConnectToHost(const QString& host, const QString& user, const QString& password, quint16 port)
{
    // Makes all work for the previous host stale. It leaves the host and login members alone,
    // which matters because NetworkSessionOpen passes those very members by reference.
    Disconnect();
    mHost = host;
    mUser = user;
    mPassword = password;
    mPort = port;
    if (!mSessionOpen)
        return;
    // Means that a host has been chosen, not that it has answered: transfers may be requested
    // straight away, and their jobs run after the connection job.
    mConnected = true;
    const int generation = mGeneration;
    const cFTPWorker::sServer server { mHost, mPort, mUser, mPassword };
    cFTPWorker* worker = mWorker;
    QMetaObject::invokeMethod(worker, [worker, generation, server] { worker->Connect(generation, server); },
                              Qt::QueuedConnection);
}

void cFTPClient::Disconnect()
{
    // Both numbers get the same new value: with 4 current, both become 5, a running job 4 is
    // aborted at its next progress call, and jobs posted from now on match.
    mWorker->mGeneration = ++mGeneration;
    mConnected = false;
    if (!mCurrentFile.isEmpty() && !mDownloadRemoteName.isEmpty())
        QFile::remove(mCurrentFile);
    mCurrentFile.clear();
    mDownloadRemoteName.clear();
    mUploadRemoteName.clear();
    mDownloadQueue.clear();
    mUploadQueue.clear();
}

void cFTPClient::ConnectFinished(int generation, bool ok)
{
    // The worker's own check is not enough, since the client may have disconnected while this call
    // was waiting in the queue. Success needs no action here.
    if (generation != mGeneration || ok)
        return;
    const QByteArray host = mHost.toLatin1();
    VX_REPORT_ERROR("Could not connect to FTP server at host %s", host.constData());
}

void cFTPClient::QueueGet(const QString& remoteName, const QString& localPath)
{
    // Without a host the request is dropped and no signal is emitted.
    if (!mConnected)
        return;
    // One transfer runs at a time; others wait here until StartNextTransfer takes them in the
    // order they were asked for.
    if (IsTransferring())
        mDownloadQueue.append({ remoteName, localPath });
    else
        GetFile(remoteName, localPath);
}

void cFTPClient::QueuePut(const QString& localPath, const QString& remoteName)
{
    if (!mConnected)
        return;
    if (IsTransferring())
        mUploadQueue.append({ localPath, remoteName });
    else
        PutFile(localPath, remoteName);
}

bool cFTPClient::GetFile(const QString& remoteName, const QString& localPath)
{
    return StartTransfer(false, remoteName, localPath);
}

bool cFTPClient::PutFile(const QString& localPath, const QString& remoteName)
{
    return StartTransfer(true, remoteName, localPath);
}

bool cFTPClient::StartTransfer(bool upload, const QString& remoteName, const QString& localPath)
{
    // Checked before anything changes, so a refused name leaves the state as it was.
    if (!FTPClientRemoteNameIsSafe(remoteName)) {
        VX_REPORT_ERROR("Failed to %s file: the remote name is empty or holds control characters",
                        upload ? "upload" : "download");
        return false;
    }
    (upload ? mUploadRemoteName : mDownloadRemoteName) = remoteName;
    // The local file by its absolute path: created for a download, opened for an upload.
    const QString path = QFileInfo(localPath).absoluteFilePath();
    // A trial opening: a local file that cannot be used is reported at once through the return
    // value, which lets StartNextTransfer go straight on to the next entry.
    QFile file;
    if (!OpenOwnFile(file, path, upload ? eOwnFileAccess::Read : eOwnFileAccess::ReplaceInFolder)) {
        const QByteArray name = QFile::encodeName(path);
        VX_REPORT_ERROR(upload ? "Failed to open file %s" : "Failed to create file %s", name.constData());
        return false;
    }
    file.close();
    mCurrentFile = path;
    emit TransferStarted(remoteName, upload);
    const int generation = mGeneration;
    // Copied into the job, so a later ConnectToHost cannot change the server of a transfer that is
    // already posted.
    const cFTPWorker::sServer server { mHost, mPort, mUser, mPassword };
    cFTPWorker* worker = mWorker;
    QMetaObject::invokeMethod(
        worker,
        [worker, generation, server, remoteName, path, upload] {
            if (upload)
                worker->Put(generation, server, path, remoteName);
            else
                worker->Get(generation, server, remoteName, path);
        },
        Qt::QueuedConnection);
    return true;
}

void cFTPClient::TransferFinished(int generation, bool upload, bool ok)
{
    // Drops a result that was queued before a disconnect, or one that arrives when no transfer is
    // under way.
    if (generation != mGeneration || mCurrentFile.isEmpty())
        return;
    Finished(upload, ok);
}

void cFTPClient::Finished(bool upload, bool ok)
{
    if (!ok) {
        const QByteArray remote = (upload ? mUploadRemoteName : mDownloadRemoteName).toLatin1();
        if (upload) {
            VX_REPORT_ERROR("Failed to upload file %s", remote.constData());
        } else {
            VX_REPORT_ERROR("Failed to download file %s", remote.constData());
            // A failed download must not leave a partial file that looks complete; after a failed
            // upload the local file is the source and stays.
            QFile::remove(mCurrentFile);
        }
    }
    // Cleared before the next start, as StartTransfer sets it again for the file that follows.
    mCurrentFile.clear();
    if (!StartNextTransfer()) {
        if (upload)
            mUploadRemoteName.clear();
        else
            mDownloadRemoteName.clear();
    }
}

bool cFTPClient::StartNextTransfer()
{
    // Downloads first; a transfer that cannot start (its local file) gives way to the next.
    while (!mDownloadQueue.isEmpty() || !mUploadQueue.isEmpty()) {
        // Looked at anew on each pass: with downloads A and B and upload C waiting, A starts now,
        // B after A has finished, and C last. If A's local file cannot be created, B is tried at
        // once.
        if (!mDownloadQueue.isEmpty()) {
            const QPair<QString, QString> next = mDownloadQueue.takeFirst();
            if (GetFile(next.first, next.second))
                return true;
        } else {
            const QPair<QString, QString> next = mUploadQueue.takeFirst();
            if (PutFile(next.first, next.second))
                return true;
        }
    }
    // Reached only when both queues are used up and nothing was started, also when the last
    // entries failed to open.
    emit TransferQueueEmpty();
    return false;
}

void cFTPClient::RequestDirectoryList()
{
    // The listing is a job like any other: it waits on the worker behind a running transfer and
    // does not pass through the transfer queues.
    if (!mConnected)
        return;
    const int generation = mGeneration;
    const cFTPWorker::sServer server { mHost, mPort, mUser, mPassword };
    cFTPWorker* worker = mWorker;
    QMetaObject::invokeMethod(worker, [worker, generation, server] { worker->List(generation, server); },
                              Qt::QueuedConnection);
}

void cFTPClient::ListFinished(int generation, bool ok, QStringList names)
{
    if (generation != mGeneration)
        return;
    // A failed listing keeps the previous names, and the signal below is emitted all the same, so
    // a listener should not take it as proof of a fresh list.
    if (ok)
        mDirectoryList = names;
    emit DirectoryListReady();
}
