/*
 * Builds the full set of console sockets from one constant table and files each socket into the
 * lists that other code reads. The constructor expands every table row into consecutive sockets
 * and passes them to AddSocket, which puts each pointer into its location list, into a combined
 * list for the first four locations, and into the owning list. LocationList maps a location and
 * direction to the member list, for both filling and reading. The lists are filled only during
 * construction, so list order follows table order.
 */
#include "console/sockets/socketmanager.h"

namespace {

// One run of sockets whose point numbers and ports both rise by one from their first values. The
// point type is a plain int because inputs and outputs use different enums; mInput decides which
// enum it is cast back to, so the two must agree in every row.
struct sSocketGroup
{
    bool mInput;
    eSocketLocation mLocation;
    int mPointType; // eAudioSourceType for inputs, eAudioTargetType for outputs
    int mFirstNumber;
    int mCount;
    int mFirstPort;
    eSocketConnector mConnector;
};

// Row order sets list order, so an index in a combined list is not a point number. The second
// remote expander row (40-47) precedes the local expander row (32-39), so mInputSockets[32] holds
// number 40.
constexpr sSocketGroup kSocketGroups[] = {
    { true, SOCKET_LOCATION_REMOTE, SOURCE_REMOTE_INPUTS, 0, 24, 0, SOCKET_CONNECTOR_XLR },
    { true, SOCKET_LOCATION_REMOTE_EXPANDER, SOURCE_REMOTE_INPUTS, 24, 8, 0, SOCKET_CONNECTOR_XLR },
    { true, SOCKET_LOCATION_REMOTE_EXPANDER, SOURCE_REMOTE_INPUTS, 40, 8, 8, SOCKET_CONNECTOR_XLR },
    { true, SOCKET_LOCATION_LOCAL_EXPANDER, SOURCE_REMOTE_INPUTS, 32, 8, 0, SOCKET_CONNECTOR_XLR },
    { true, SOCKET_LOCATION_LOCAL, SOURCE_LOCAL_INPUTS, 0, 4, 40, SOCKET_CONNECTOR_XLR },
    { true, SOCKET_LOCATION_LOCAL, SOURCE_LOCAL_INPUTS, 4, 4, 44, SOCKET_CONNECTOR_PHONO },
    { true, SOCKET_LOCATION_USB, SOURCE_LOCAL_INPUTS, 46, 2, 0, SOCKET_CONNECTOR_USB },
    { true, SOCKET_LOCATION_MONITOR, SOURCE_REMOTE_INPUTS, 62, 2, 0, SOCKET_CONNECTOR_PORT },
    { true, SOCKET_LOCATION_IO_PORT, SOURCE_IO_PORT_INPUTS, 0, 64, 0, SOCKET_CONNECTOR_PORT },
    { false, SOCKET_LOCATION_REMOTE, TARGET_REMOTE_OUTPUTS, 0, 12, 0, SOCKET_CONNECTOR_XLR },
    { false, SOCKET_LOCATION_REMOTE_EXPANDER, TARGET_REMOTE_OUTPUTS, 12, 8, 0, SOCKET_CONNECTOR_XLR },
    { false, SOCKET_LOCATION_LOCAL_EXPANDER, TARGET_REMOTE_OUTPUTS, 60, 4, 0, SOCKET_CONNECTOR_XLR },
    { false, SOCKET_LOCATION_LOCAL, TARGET_LOCAL_OUTPUTS, 0, 4, 20, SOCKET_CONNECTOR_XLR },
    { false, SOCKET_LOCATION_LOCAL, TARGET_LOCAL_OUTPUTS, 4, 2, 24, SOCKET_CONNECTOR_PHONO },
    { false, SOCKET_LOCATION_LOCAL, TARGET_LOCAL_OUTPUTS, 6, 2, 26, SOCKET_CONNECTOR_DIGITAL_PHONO },
    { false, SOCKET_LOCATION_LOCAL, TARGET_LOCAL_OUTPUTS, 8, 2, 28, SOCKET_CONNECTOR_DIGITAL_XLR },
    { false, SOCKET_LOCATION_USB, TARGET_LOCAL_OUTPUTS, 22, 2, 0, SOCKET_CONNECTOR_USB },
    { false, SOCKET_LOCATION_MONITOR, TARGET_REMOTE_OUTPUTS, 20, 40, 0, SOCKET_CONNECTOR_PORT },
    { false, SOCKET_LOCATION_IO_PORT, TARGET_IO_PORT_OUTPUTS, 0, 64, 0, SOCKET_CONNECTOR_PORT },
};

} // namespace

cSocketManager::cSocketManager(const sSocketServices& services)
{
    for (const sSocketGroup& group : kSocketGroups) {
        for (int i = 0; i < group.mCount; ++i) {
            // Number and port advance together: in the third row, i = 3 gives number 43 on port
            // 11.
            const int number = group.mFirstNumber + i;
            const int port = group.mFirstPort + i;
            cSocket* socket =
                group.mInput
                    ? new cSocket(static_cast<eAudioSourceType>(group.mPointType), number, group.mLocation, port, services)
                    : new cSocket(static_cast<eAudioTargetType>(group.mPointType), number, group.mLocation, port, services);
            AddSocket(socket, group.mConnector);
        }
    }
}

cSocketManager::~cSocketManager()
{
    // Only mSockets is used for deletion. The other lists hold the same pointers, so deleting
    // through them as well would free a socket twice.
    while (!mSockets.isEmpty())
        delete mSockets.takeFirst();
}

void cSocketManager::AddSocket(cSocket* socket, eSocketConnector connector)
{
    // An XLR socket keeps the connector its constructor gave it.
    if (connector != SOCKET_CONNECTOR_XLR)
        socket->SetConnector(connector);
    const eSocketLocation location = socket->GetLocation();
    const bool input = socket->IsInput();
    LocationList(location, input).append(socket);
    // Relies on the enum placing the remote, both expander and local locations first. USB, monitor
    // and I/O port sockets stay out of the combined lists.
    if (location <= SOCKET_LOCATION_LOCAL)
        (input ? mInputSockets : mOutputSockets).append(socket);
    mSockets.append(socket);
}

QList<cSocket*>& cSocketManager::LocationList(eSocketLocation location, bool input)
{
    // Indexed by the enum's value, so the order here and in the outputs below must follow
    // eSocketLocation. The index is not checked here.
    QList<cSocket*>* const inputs[kNumberOfLocations] = {
        &mRemoteInputSockets, &mRemoteExpanderInputSockets, &mLocalExpanderInputSockets, &mLocalInputSockets,
        &mMonitorInputSockets, &mIOPortInputSockets,        &mUSBInputSockets,
    };
    QList<cSocket*>* const outputs[kNumberOfLocations] = {
        &mRemoteOutputSockets, &mRemoteExpanderOutputSockets, &mLocalExpanderOutputSockets, &mLocalOutputSockets,
        &mMonitorOutputSockets, &mIOPortOutputSockets,        &mUSBOutputSockets,
    };
    return *(input ? inputs : outputs)[location];
}

const QList<cSocket*>& cSocketManager::GetSockets(eSocketLocation location, bool input) const
{
    static const QList<cSocket*> kNone;
    // An out-of-range location yields a shared empty list, static so that the returned reference
    // stays valid.
    if (location < 0 || location >= kNumberOfLocations)
        return kNone;
    // The cast only allows LocationList to be shared; it picks a list and changes nothing.
    return const_cast<cSocketManager*>(this)->LocationList(location, input);
}
