// The whole editor program (dravo-driven-editor) as a child process of a test: started beside the
// test executable with a home of its own and pointed at a unit program, driven through its
// standard input and read line by line. See driveneditor.cpp for its commands and lines.
#pragma once

#include "editor/unit/unitprocess.h"

#include <QDir>
#include <QProcessEnvironment>

namespace vxunittest {

class cDrivenEditorProcess : public vxtest::cChildProcess
{
public:
    static constexpr int kDefaultWaitMs = 60000;

    cDrivenEditorProcess()
        : cChildProcess(QStringLiteral("dravo-driven-editor"))
    {
    }

    // Starts the editor with its settings, data and documents under `home` (made when missing),
    // pointed at the unit, and waits until it is ready (its surface window and touch screen made).
    // The Login dialog is answered with `password`.
    bool Start(const cUnitProcess& unit, const QString& home, int timeoutMs = 120000, const QString& password = {})
    {
        mHome = home;
        for (const char* folder : { "config", "data", "cache", "run", "Documents" })
            QDir().mkpath(home + QLatin1Char('/') + QLatin1String(folder));
        QFile::setPermissions(home + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        environment.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), home + QStringLiteral("/Documents"));
        Process().setProcessEnvironment(environment);
        QStringList arguments { QStringLiteral("--unit-port"), QString::number(unit.Port()),
                                QStringLiteral("--discovery-port"), QString::number(unit.DiscoveryPort()) };
        if (!password.isEmpty())
            arguments << QStringLiteral("--password") << password;
        return cChildProcess::Start(arguments, timeoutMs);
    }

    QString Home() const { return mHome; }
    // The port of the editor's own object server (0 before it said it).
    quint16 ServerPort() const
    {
        const QStringList lines = LinesWith(QStringLiteral("SERVER "));
        return lines.isEmpty() ? 0 : static_cast<quint16>(lines.first().mid(7).toUInt());
    }
    // Where this editor keeps a file of its data tree that the test process keeps at `ownPath`
    // (the same program, so the same folders below the data location).
    QString OwnDataPath(const QString& ownPath) const
    {
        const QString relative = QDir(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"))).relativeFilePath(ownPath);
        return mHome + QStringLiteral("/data/") + relative;
    }

    // Sends the command and waits until the editor says it is done.
    bool Do(const QByteArray& command, int timeoutMs = kDefaultWaitMs)
    {
        const QString done = QStringLiteral("DONE ") + QString::fromLatin1(command);
        const int before = CountExact(done);
        Command(command);
        return WaitUntil([&] { return CountExact(done) > before; }, timeoutMs);
    }

    // Connects through the dialog and waits for the connected state (with the dialog shut).
    bool Connect(bool master, int timeoutMs = kDefaultWaitMs)
    {
        const int before = CountExact(QStringLiteral("CONNECTED"));
        if (!Do(master ? "connect master" : "connect slave", timeoutMs))
            return false;
        return WaitForConnected(before + 1, timeoutMs);
    }
    bool WaitForConnected(int count, int timeoutMs = kDefaultWaitMs)
    {
        return WaitUntil([&] { return CountExact(QStringLiteral("CONNECTED")) >= count; }, timeoutMs);
    }
    bool Disconnect(int timeoutMs = kDefaultWaitMs)
    {
        const int before = CountExact(QStringLiteral("NOT CONNECTED"));
        return Do("disconnect", timeoutMs)
            && WaitUntil([&] { return CountExact(QStringLiteral("NOT CONNECTED")) > before; }, timeoutMs);
    }

    // The answer to a query command ("scenes", "current"): the rest of its line.
    QString Ask(const QByteArray& command)
    {
        const QString prefix = QString::fromLatin1(command).toUpper() + QLatin1Char(' ');
        if (!Do(command, 20000))
            return QStringLiteral("(no answer)");
        const QStringList lines = LinesWith(prefix.trimmed());
        return lines.isEmpty() ? QString() : lines.last().mid(prefix.size());
    }
    // The Scenes page's rows with a name or a tick: "8)  Scene 8|1" (1: ticked).
    QStringList Scenes() { return Ask("scenes").split(QLatin1Char(';'), Qt::SkipEmptyParts); }
    // The crossfade time of a scene as the scene pages show it (-1: no answer).
    int CrossfadeTime(int scene)
    {
        bool number = false;
        const int time = Ask("crossfades " + QByteArray::number(scene)).toInt(&number);
        return number ? time : -1;
    }
    // The bottom bar's current scene ("Current: 4 Scene 4").
    QString Current() { return Ask("current"); }

    // Lines that are exactly the text.
    int CountExact(const QString& text) const
    {
        int count = 0;
        for (const QString& line : Lines())
            count += line == text ? 1 : 0;
        return count;
    }

private:
    QString mHome;
};

} // namespace vxunittest
