// A second process for the transport tests and the benchmark: the same runtime (registry router,
// message pump, connection pool with its heartbeat, TCP server) with a few named network objects.
//
// Options:
//   --port N             TCP port to listen on (0: any free port; the bound port is printed)
//   --find-text T        also answer unit discovery for the find text T ...
//   --unit-name N        ... with the unit name N (default "Peer Unit")
//   --discovery-port N   UDP port of the answerer (0: any free port; printed)
//   --reserve N          take N connection ids at start, so the peer's ids differ from the test's
//   --greeting-timeout MS  close accepted connections that have not greeted within MS
//   --legacy-unit PORT   instead of the runtime: an old unit that answers the version-2 HELLO
//                        {1, 2} with the version-2 HELLO ACK {2, 2, PORT}
//
// Standard output, one line each (flushed):
//   PORT <tcp port>, DISCOVERY <udp port>, HANDLE <object>=<handle>, READY
//   EVENT <event log text>             (errors print their own "ERROR: " console lines)
//   VALUE <object>=<method> <value> <connection id>   a parameter changed by a message
//   DISCONNECTED <id> <host> <error>, LOSTCOMMS <id> <host>, CONNECTIONS <count>
//   CONNECTED <id> / CONNECTFAILED     answers to "connect"
//   LEGACYHELLO                        (legacy unit) the version-2 HELLO arrived
//   BENCHCOUNT <count>                 the sink's answer to its count request
// Standard input, one command a line:
//   set <object>=<value>               change parameter 0 of an object from here (informs links)
//   connect <host> <port>              blocking connect to another peer's TCP port
//   disconnect <host>                  orderly disconnect of the first connection to the host
//   quit                               (also on end of input)
#include "net/core/errorreport.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/syscallthread.h"
#include "net/discovery/findme.h"
#include "net/transport/networkconnection.h"
#include "net/transport/vxnettcpserver.h"
#include "support/consolelines.h"
#include "support/stdinlines.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using vxtest::PrintLine;

// A model object with one or more 16-bit parameters; changes arriving by message are printed,
// stored and passed on to the subscribers.
class cPeerValueObject : public cNetObject
{
public:
    cPeerValueObject(const char* name, UWORD parameters)
        : cNetObject(name, parameters, false, false)
        , mValues(parameters, 0)
    {
    }
    ~cPeerValueObject() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        const UWORD method = message.GetMethod();
        if (method >= kFirstParameterMethod && method < MethodOf(cParameterIndex(mValues.size()))) {
            if (message.GetLength() < 2) {
                VX_REPORT_ERROR("Short parameter message for \"%s\"", GetObjectName());
                return;
            }
            mValues[method - kFirstParameterMethod] = message.GetUWORD(0);
            PrintLine(QByteArray("VALUE ") + GetObjectName() + "=" + QByteArray::number(method, 16) + " "
                      + QByteArray::number(message.GetUWORD(0)) + " " + QByteArray::number(message.GetConnectionId()));
            InformEvent(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override
    {
        const std::size_t index = parameterMethod - kFirstParameterMethod;
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 2);
        reply.SetUWORD(index < mValues.size() ? mValues[index] : 0, 0);
        SendNetMessage(reply);
    }

    // Registry lock held by the caller.
    void SetLocally(UWORD value)
    {
        cVXNetMessage change(2);
        change.SetConnectionId(kLocalConnection);
        change.SetDestination(GetHandle());
        change.SetSource(GetHandle());
        change.SetMethod(kFirstParameterMethod);
        change.SetUWORD(value, 0);
        mValues[0] = value;
        InformEvent(change);
    }

private:
    std::vector<UWORD> mValues;
};

// Counts parameter messages; method 0x100 asks for the count, answered to the asker with
// parameter method 0x1000 and the count as a 32-bit value, and resets it.
class cPeerBenchSink : public cNetObject
{
public:
    cPeerBenchSink()
        : cNetObject("Bench Sink", 1, false, false)
    {
    }
    ~cPeerBenchSink() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() >= kFirstParameterMethod) {
            ++mCount;
            return;
        }
        if (message.GetMethod() == 0x100) {
            cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), kFirstParameterMethod, 4);
            reply.SetULONG(mCount, 0);
            SendNetMessage(reply);
            mCount = 0;
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

private:
    ULONG mCount = 0;
};

// Sends every parameter message straight back to its sender.
class cPeerBenchEcho : public cNetObject
{
public:
    cPeerBenchEcho()
        : cNetObject("Bench Echo", 1, false, false)
    {
    }
    ~cPeerBenchEcho() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() >= kFirstParameterMethod) {
            mEcho.CopyFrom(message);
            mEcho.SetDestination(message.GetSource());
            mEcho.SetSource(GetHandle());
            SendNetMessage(mEcho);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

private:
    cVXNetMessage mEcho;
};

// An old unit: answers the version-2 HELLO with the version-2 HELLO ACK and otherwise stays
// silent (it understands no version-3 greeting).
int RunLegacyUnit(quint16 port, quint16 announcedUdpPort)
{
    QTcpServer server;
    if (!server.listen(QHostAddress::AnyIPv4, port)) {
        PrintLine("LISTENFAILED");
        return 1;
    }
    std::map<QTcpSocket*, QByteArray> buffers;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
                QByteArray& buffer = buffers[socket];
                buffer.append(socket->readAll());
                // Walk whole frames: util frames E0 len .. E7, object frames F0 .. len .. F7.
                while (!buffer.isEmpty()) {
                    const auto byte = static_cast<UBYTE>(buffer[0]);
                    qsizetype size = 0;
                    if (byte == 0xE0 && buffer.size() >= 3)
                        size = ((static_cast<UBYTE>(buffer[1]) << 8) | static_cast<UBYTE>(buffer[2])) + 4;
                    else if (byte == 0xF0 && buffer.size() >= 11)
                        size = ((static_cast<UBYTE>(buffer[9]) << 8) | static_cast<UBYTE>(buffer[10])) + 12;
                    else if (byte != 0xE0 && byte != 0xF0)
                        size = 1;
                    if (size == 0 || buffer.size() < size)
                        break;
                    const QByteArray frame = buffer.left(size);
                    buffer.remove(0, size);
                    if (frame == QByteArray::fromHex("e0000201" "02e7")) {
                        PrintLine("LEGACYHELLO");
                        QByteArray ack = QByteArray::fromHex("e000040202");
                        ack.append(static_cast<char>(announcedUdpPort >> 8));
                        ack.append(static_cast<char>(announcedUdpPort & 0xFF));
                        ack.append(static_cast<char>(0xE7));
                        socket->write(ack);
                    }
                }
            });
        }
    });
    PrintLine("PORT " + QByteArray::number(server.serverPort()));
    PrintLine("READY");
    vxtest::cStdinLines input([](const QByteArray& line) {
        if (line == "quit")
            QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption portOption("port", "TCP port", "port", "0");
    const QCommandLineOption findTextOption("find-text", "find text to answer", "text");
    const QCommandLineOption unitNameOption("unit-name", "unit name to answer with", "name", "Peer Unit");
    const QCommandLineOption discoveryPortOption("discovery-port", "UDP port of the answerer", "port", "0");
    const QCommandLineOption reserveOption("reserve", "connection ids to take at start", "count", "0");
    const QCommandLineOption legacyOption("legacy-unit", "act as an old unit announcing this UDP port", "port");
    const QCommandLineOption greetingOption("greeting-timeout", "greeting time-out of accepted connections", "ms",
                                            QString::number(cNetworkConnection::kDefaultGreetingTimeoutMs));
    parser.addOptions(
        { portOption, findTextOption, unitNameOption, discoveryPortOption, reserveOption, legacyOption, greetingOption });
    parser.process(app);
    const auto port = static_cast<quint16>(parser.value(portOption).toUInt());

    if (parser.isSet(legacyOption))
        return RunLegacyUnit(port, static_cast<quint16>(parser.value(legacyOption).toUInt()));

    vxtest::PrintEventLogLines();
    cNetworkConnection::SetTCPPort(port);
    cNetworkConnection::SetGreetingTimeout(parser.value(greetingOption).toInt());
    CreateRegistryRouterAndSystemBuilder(1);
    cNetworkConnection* pool = cNetworkConnection::Instance();
    pool->CreateLostCommsControllers();
    vxtest::PrintConnectionLines(pool, &app);
    for (int i = parser.value(reserveOption).toInt(); i > 0; --i)
        pool->AcquireNextAvaiableConnectionID();

    cSyscallThread pump;
    pump.Start();

    std::vector<std::unique_ptr<cNetObject>> objects;
    std::map<QByteArray, cPeerValueObject*> valueObjects;
    {
        cRegistryLocker locker;
        for (const char* name : { "Peer Fader", "Peer Mute" }) {
            auto object = std::make_unique<cPeerValueObject>(name, 2);
            valueObjects[name] = object.get();
            objects.push_back(std::move(object));
        }
        objects.push_back(std::make_unique<cPeerBenchSink>());
        objects.push_back(std::make_unique<cPeerBenchEcho>());
    }

    cVXNetTCPServer server(&app, port);
    PrintLine("PORT " + QByteArray::number(server.serverPort()));
    std::unique_ptr<cFindMe> answerer;
    if (parser.isSet(findTextOption)) {
        answerer = std::make_unique<cFindMe>(parser.value(findTextOption), parser.value(unitNameOption), nullptr,
                                             static_cast<quint16>(parser.value(discoveryPortOption).toUInt()));
        PrintLine("DISCOVERY " + QByteArray::number(answerer->GetLocalPort()));
    }
    for (const auto& object : objects)
        PrintLine(QByteArray("HANDLE ") + object->GetObjectName() + "=" + QByteArray::number(object->GetHandle()));
    PrintLine("READY");

    vxtest::cStdinLines input([&](const QByteArray& line) {
        const QList<QByteArray> words = line.split(' ');
        const QByteArray command = words.value(0);
        const QByteArray rest = line.mid(command.size() + 1);
        if (command == "quit") {
            QCoreApplication::quit();
        } else if (command == "set") {
            const qsizetype equals = rest.lastIndexOf('=');
            auto it = valueObjects.find(rest.left(equals));
            if (equals < 0 || it == valueObjects.end()) {
                PrintLine("BADCOMMAND " + line);
                return;
            }
            cRegistryLocker locker;
            it->second->SetLocally(static_cast<UWORD>(rest.mid(equals + 1).toUInt()));
        } else if (command == "connect" && words.size() == 3) {
            cNetworkConnection::SetTCPPort(static_cast<quint16>(words[2].toUInt()));
            const UWORD id = pool->ConnectToHostBlocking(words[1].toStdString());
            PrintLine(id == kNoConnection ? QByteArray("CONNECTFAILED") : "CONNECTED " + QByteArray::number(id));
        } else if (command == "disconnect" && words.size() == 2) {
            pool->DisconnectFromHost(words[1].toStdString());
        } else {
            PrintLine("BADCOMMAND " + line);
        }
    });

    const int result = QCoreApplication::exec();

    answerer.reset();
    cNetworkConnection::DestroyInstance();
    pump.Stop();
    {
        cRegistryLocker locker;
        objects.clear();
    }
    DestroyRegistryRouterAndSystemBuilder();
    SetEventLogHooks(nullptr, nullptr);
    return result;
}
