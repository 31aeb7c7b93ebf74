// Helpers of the remote connection tests: loopback ports, waiting on the event loop, and driving
// the modal dialogs and message boxes that a connection opens.
#pragma once

#include "support/childprocess.h"
#include "support/freeport.h"

#include <QApplication>
#include <QDialog>
#include <QHostAddress>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <memory>

namespace vxremotetest {

using vxtest::FreeLoopbackPort;

// A util frame of the network protocol around `payload`.
inline QByteArray UtilFrame(const QByteArray& payload)
{
    QByteArray frame;
    frame.append(char(0xE0)).append(char(payload.size() >> 8)).append(char(payload.size() & 0xFF));
    return frame.append(payload).append(char(0xE7));
}

// The greeting a connecting peer sends (HELLO with its UDP port).
inline QByteArray Hello(quint16 udpPort)
{
    return UtilFrame(QByteArray::fromHex("0103") + QByteArray(1, char(udpPort >> 8)) + QByteArray(1, char(udpPort)));
}

// Whether the bytes start with the HELLO ACK a served greeting gets.
inline bool IsHelloAck(const QByteArray& reply)
{
    return reply.size() >= 8 && reply.startsWith(QByteArray::fromHex("e0000402"));
}

// Runs the event loop of the test thread until `done` holds or the time is up.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    return vxtest::WaitUntil(done, timeoutMs);
}

// Runs the event loop of the test thread until the object has handled the calls and events queued
// to it so far, and those they queued in turn.
inline bool WaitForQueue(QObject* object, int timeoutMs = 20000)
{
    auto done = std::make_shared<bool>(false);
    QPointer<QObject> guard(object);
    QMetaObject::invokeMethod(
        object,
        [guard, done] {
            if (guard)
                QMetaObject::invokeMethod(guard, [done] { *done = true; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return WaitFor([done] { return *done; }, timeoutMs);
}

// Watches for modal dialogs and message boxes while a test runs: each one that appears is recorded
// (title and text) and handed to the handler, which closes it. A dialog the handler leaves open is
// closed with reject after the handler returns, so that no test hangs on a box it did not expect.
class cModalWatcher : public QObject
{
public:
    struct sSeen
    {
        QString mTitle;
        QString mText;
    };
    // Returns true when it has dealt with the dialog.
    using tHandler = std::function<bool(QDialog* dialog)>;

    cModalWatcher()
    {
        mTimer.setInterval(10);
        connect(&mTimer, &QTimer::timeout, this, [this] { Poll(); });
        mTimer.start();
    }

    void SetHandler(tHandler handler) { mHandler = std::move(handler); }
    // Dialogs with this object name are left alone and not recorded.
    void SetIgnored(const QString& objectName) { mIgnored << objectName; }
    // The next dialog with this title goes to `step` (before the general handler).
    void SetOneShot(const QString& title, std::function<void(QDialog*)> step)
    {
        mOneShotTitle = title;
        mOneShot = std::move(step);
    }
    QList<sSeen> Seen() const { return mSeen; }
    void ClearSeen() { mSeen.clear(); }
    QStringList Texts() const
    {
        QStringList texts;
        for (const sSeen& seen : mSeen)
            texts << seen.mText;
        return texts;
    }
    QStringList Titles() const
    {
        QStringList titles;
        for (const sSeen& seen : mSeen)
            titles << seen.mTitle;
        return titles;
    }
    int Count(const QString& title) const
    {
        int count = 0;
        for (const sSeen& seen : mSeen)
            count += seen.mTitle == title ? 1 : 0;
        return count;
    }

private:
    void Poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == mLast || mIgnored.contains(dialog->objectName()))
            return;
        mLast = dialog;
        sSeen seen { dialog->windowTitle(), QString() };
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            seen.mText = box->text();
        mSeen << seen;
        QPointer<QDialog> guard(dialog);
        bool handled = false;
        if (mOneShot && dialog->windowTitle() == mOneShotTitle) {
            auto step = std::move(mOneShot);
            mOneShot = nullptr;
            step(dialog);
            handled = true;
        } else {
            handled = mHandler && mHandler(dialog);
        }
        if (!handled && guard && guard->isVisible())
            guard->reject();
        mLast = nullptr;
    }

    QTimer mTimer;
    tHandler mHandler;
    QStringList mIgnored;
    QString mOneShotTitle;
    std::function<void(QDialog*)> mOneShot;
    QList<sSeen> mSeen;
    QPointer<QDialog> mLast;
};

} // namespace vxremotetest
