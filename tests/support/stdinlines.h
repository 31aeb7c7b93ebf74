// The input side of the test programs (the peer, the headless unit): command lines from standard
// input. Header only: the programs link no test library.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <unistd.h>

namespace vxtest {

// Reads standard input line by line on the main thread and hands each non-empty line, trimmed, to
// the handler. The end of the input quits the application.
class cStdinLines : public QObject
{
public:
    explicit cStdinLines(std::function<void(const QByteArray&)> handler)
        : mNotifier(STDIN_FILENO, QSocketNotifier::Read)
        , mHandler(std::move(handler))
    {
        connect(&mNotifier, &QSocketNotifier::activated, this, [this] { Read(); });
    }

private:
    void Read()
    {
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            mNotifier.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        mPending.append(buffer, static_cast<qsizetype>(count));
        qsizetype end;
        while ((end = mPending.indexOf('\n')) >= 0) {
            const QByteArray line = mPending.left(end).trimmed();
            mPending.remove(0, end + 1);
            if (!line.isEmpty())
                mHandler(line);
        }
    }

    QSocketNotifier mNotifier;
    std::function<void(const QByteArray&)> mHandler;
    QByteArray mPending;
};

} // namespace vxtest
