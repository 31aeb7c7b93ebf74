// A queued FTP transfer client: whole-file downloads and uploads and a listing of the current
// directory, on one server at a time. Queued downloads always run before queued uploads; when
// both queues are empty after a transfer, TransferQueueEmpty is emitted.
//
// The transfers run on a worker thread of the client's own (libcurl, binary mode, passive); the
// client's state and its signals live on the thread that made it (the GUI thread). Without a user
// name the login is anonymous. Credentials travel as FTP carries them and are never logged. Local
// files are opened by their absolute paths; the process's working directory is never changed.
// Remote names with control characters are refused (they could carry FTP commands).
//
// A failed transfer is reported ("Failed to download file %s", "Failed to upload file %s"), a
// partial download is removed, and the queue goes on with the next transfer.
#pragma once

#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class QThread;
class cFTPWorker;

class cFTPClient : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 kDefaultPort = 21;

    explicit cFTPClient(QObject* parent = nullptr);
    ~cFTPClient() override;

    // Drops any earlier server and connects (and logs in) to this one; `port` only for servers
    // that do not listen on 21.
    void ConnectToHost(const QString& host, const QString& user, const QString& password,
                       quint16 port = kDefaultPort);
    void Disconnect();
    bool IsConnected() const { return mConnected; }
    bool IsNetworkSessionOpen() const { return mSessionOpen; }

    // Nothing without a server; while a transfer runs the pair waits in its queue.
    void QueueGet(const QString& remoteName, const QString& localPath);
    void QueuePut(const QString& localPath, const QString& remoteName);
    bool IsTransferring() const { return !mCurrentFile.isEmpty(); }

    // Asks for the names in the current directory; DirectoryListReady when they are in.
    void RequestDirectoryList();
    QStringList GetDirectoryList() const { return mDirectoryList; }

signals:
    void NetworkSessionIsOpen();
    void DirectoryListReady();
    void DataTransferProgress(qint64 done, qint64 total);
    void TransferQueueEmpty();
    // A transfer began (the remote name; upload or download).
    void TransferStarted(QString remoteName, bool upload);

public slots:
    void NetworkSessionOpen();

private slots:
    void ConnectFinished(int generation, bool ok);
    void TransferFinished(int generation, bool upload, bool ok);
    void ListFinished(int generation, bool ok, QStringList names);

private:
    bool GetFile(const QString& remoteName, const QString& localPath);
    bool PutFile(const QString& localPath, const QString& remoteName);
    bool StartTransfer(bool upload, const QString& remoteName, const QString& localPath);
    bool StartNextTransfer();
    void Finished(bool upload, bool ok);

    QThread* mThread = nullptr;
    cFTPWorker* mWorker = nullptr;
    bool mSessionOpen = false;
    bool mConnected = false;
    // Bumped by every connect and disconnect: answers about an earlier server are dropped.
    int mGeneration = 0;
    QString mHost;
    QString mUser;
    QString mPassword;
    quint16 mPort = kDefaultPort;
    QStringList mDirectoryList;
    // The local file of the transfer in progress; empty when idle.
    QString mCurrentFile;
    QString mDownloadRemoteName;
    QList<QPair<QString, QString>> mDownloadQueue; // remote name, local path
    QString mUploadRemoteName;
    QList<QPair<QString, QString>> mUploadQueue; // local path, remote name
};
