// Fixtures of the engine tests: the shared temporary data tree, and a look at the sockets this
// process holds (to tell which ports the engine opened).
#pragma once

#include "net/files/filemanager.h"
#include "net/services/datafolders.h"
#include "support/temporarydatatree.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtGlobal>

#include <unistd.h>

namespace vxenginetest {

using vxtest::cTemporaryDataTree;
using vxtest::ReadAll;
using vxtest::WriteAll;

// The inodes of the sockets this process holds open.
inline QSet<QString> OwnSocketInodes()
{
    QSet<QString> inodes;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[256] {};
        const QByteArray path = QFile::encodeName(fds.filePath(fd));
        const ssize_t length = ::readlink(path.constData(), target, sizeof target - 1);
        if (length <= 0)
            continue;
        const QString text = QString::fromLatin1(target, static_cast<int>(length));
        if (text.startsWith(QStringLiteral("socket:[")) && text.endsWith(QLatin1Char(']')))
            inodes.insert(text.mid(8, text.size() - 9));
    }
    return inodes;
}

// Local ports of this process's sockets in a /proc/net table ("tcp", "tcp6", "udp", "udp6"); with
// `listeningOnly` only TCP sockets in the LISTEN state.
inline QList<quint16> OwnPorts(const char* table, bool listeningOnly)
{
    const QSet<QString> inodes = OwnSocketInodes();
    QList<quint16> ports;
    QFile file(QStringLiteral("/proc/net/") + QLatin1String(table));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ports;
    QTextStream stream(&file);
    stream.readLine(); // header
    while (!stream.atEnd()) {
        const QStringList fields = stream.readLine().simplified().split(QLatin1Char(' '));
        if (fields.size() < 10 || !inodes.contains(fields[9]))
            continue;
        if (listeningOnly && fields[3] != QStringLiteral("0A"))
            continue;
        const QString local = fields[1];
        ports.append(static_cast<quint16>(local.mid(local.lastIndexOf(QLatin1Char(':')) + 1).toUInt(nullptr, 16)));
    }
    return ports;
}

} // namespace vxenginetest
