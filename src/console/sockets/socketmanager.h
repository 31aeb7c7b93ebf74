// Every socket of the console system, made once and kept in fixed lists for the outputs and
// routing pages and the socket group widgets (which read the lists directly; they never change).
//
// | direction | location          | point type                 | numbers | ports (shown) | connector     |
// | input     | remote            | SOURCE_REMOTE_INPUTS       | 0-23    | 0-23 (1-24)   | XLR           |
// | input     | remote expander   | SOURCE_REMOTE_INPUTS       | 24-31   | 0-7 (1-8)     | XLR           |
// | input     | remote expander   | SOURCE_REMOTE_INPUTS       | 40-47   | 8-15 (9-16)   | XLR           |
// | input     | local expander    | SOURCE_REMOTE_INPUTS       | 32-39   | 0-7 (1-8)     | XLR           |
// | input     | local             | SOURCE_LOCAL_INPUTS        | 0-3     | 40-43 (41-44) | XLR           |
// | input     | local             | SOURCE_LOCAL_INPUTS        | 4-7     | 44-47 (45-48) | phono         |
// | input     | USB               | SOURCE_LOCAL_INPUTS        | 46-47   | 0-1 (1-2)     | USB           |
// | input     | monitor           | SOURCE_REMOTE_INPUTS       | 62-63   | 0-1 (1-2)     | port          |
// | input     | I/O port          | SOURCE_IO_PORT_INPUTS      | 0-63    | 0-63 (1-64)   | port          |
// | output    | remote            | TARGET_REMOTE_OUTPUTS      | 0-11    | 0-11 (1-12)   | XLR           |
// | output    | remote expander   | TARGET_REMOTE_OUTPUTS      | 12-19   | 0-7 (1-8)     | XLR           |
// | output    | local expander    | TARGET_REMOTE_OUTPUTS      | 60-63   | 0-3 (1-4)     | XLR           |
// | output    | local             | TARGET_LOCAL_OUTPUTS       | 0-3     | 20-23 (21-24) | XLR           |
// | output    | local             | TARGET_LOCAL_OUTPUTS       | 4-5     | 24-25 (25-26) | phono         |
// | output    | local             | TARGET_LOCAL_OUTPUTS       | 6-7     | 26-27 (27-28) | digital phono |
// | output    | local             | TARGET_LOCAL_OUTPUTS       | 8-9     | 28-29 (29-30) | digital XLR   |
// | output    | USB               | TARGET_LOCAL_OUTPUTS       | 22-23   | 0-1 (1-2)     | USB           |
// | output    | monitor           | TARGET_REMOTE_OUTPUTS      | 20-59   | 0-39 (1-40)   | port          |
// | output    | I/O port          | TARGET_IO_PORT_OUTPUTS     | 0-63    | 0-63 (1-64)   | port          |
// 124 inputs and 140 outputs. The UI manager holder makes the manager last of its managers and
// deletes it before the point manager.
#pragma once

#include "console/sockets/socket.h"

#include <QList>

class cSocketManager
{
public:
    static constexpr int kNumberOfLocations = 7;

    explicit cSocketManager(const sSocketServices& services);
    ~cSocketManager();
    cSocketManager(const cSocketManager&) = delete;
    cSocketManager& operator=(const cSocketManager&) = delete;

    // Every socket, in creation order; the manager owns them.
    QList<cSocket*> mSockets;
    // The inputs of locations 0 to 3, then the inputs of each location.
    QList<cSocket*> mInputSockets;
    QList<cSocket*> mRemoteInputSockets;
    QList<cSocket*> mRemoteExpanderInputSockets;
    QList<cSocket*> mLocalExpanderInputSockets;
    QList<cSocket*> mLocalInputSockets;
    QList<cSocket*> mMonitorInputSockets;
    QList<cSocket*> mIOPortInputSockets;
    QList<cSocket*> mUSBInputSockets;
    // The outputs of locations 0 to 3, then the outputs of each location.
    QList<cSocket*> mOutputSockets;
    QList<cSocket*> mRemoteOutputSockets;
    QList<cSocket*> mRemoteExpanderOutputSockets;
    QList<cSocket*> mLocalExpanderOutputSockets;
    QList<cSocket*> mLocalOutputSockets;
    QList<cSocket*> mMonitorOutputSockets;
    QList<cSocket*> mIOPortOutputSockets;
    QList<cSocket*> mUSBOutputSockets;

    // The list of one location and direction.
    const QList<cSocket*>& GetSockets(eSocketLocation location, bool input) const;

private:
    void AddSocket(cSocket* socket, eSocketConnector connector);
    QList<cSocket*>& LocationList(eSocketLocation location, bool input);
};
