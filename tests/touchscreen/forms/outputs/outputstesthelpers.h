// Stand-ins of the model objects the socket cells link their lamps to: the preamp of every input
// socket with one (phantom power), so that the links queued after them are carried out.
#pragma once

#include "console/sockets/socket.h"
#include "console/sockets/socketmanager.h"
#include "support/fakemodelobject.h"

#include <QSet>
#include <memory>
#include <vector>

namespace outputstest {

inline std::vector<std::unique_ptr<vxtest::cFakeModelObject>> MakePreamps(const cSocketManager& sockets)
{
    std::vector<std::unique_ptr<vxtest::cFakeModelObject>> preamps;
    QSet<QByteArray> made;
    for (const cSocket* socket : sockets.mSockets) {
        const QByteArray name(socket->GetPreampObjectName());
        if (!socket->HasPreamp() || name.isEmpty() || made.contains(name))
            continue;
        made.insert(name);
        preamps.push_back(std::make_unique<vxtest::cFakeModelObject>(name.constData(), 4));
    }
    return preamps;
}

} // namespace outputstest
