// One physical audio connector of the console system as the pages show it: an input or output on
// the remote stage box, its expander, the local expander, the console itself, the personal-monitor
// port, the I/O port option card or the USB connection. An input socket owns the send point of the
// source its connector delivers, an output socket the receive point of the target that feeds it;
// the points take the socket's name. The socket gives its display names and the parameters the
// socket cells bind to (output polarity, preamp scene safe, Aviom channel pairs), and builds the
// tasks that patch it; the caller runs them through the point manager.
//
// | location                        | display word   | preamp object (XLR inputs)                        |
// | 0 SOCKET_LOCATION_REMOTE        | "Quorl %1"     | "<prefix>Remote Quorl Analogue Input, Number %02d" |
// | 1 SOCKET_LOCATION_REMOTE_EXPANDER | "Quorl Exp %1" | the same                                         |
// | 2 SOCKET_LOCATION_LOCAL_EXPANDER | "Local Exp %1" | the same                                          |
// | 3 SOCKET_LOCATION_LOCAL         | "Local %1"     | "Surface Analogue Input, Number %02d" (numbers 0-3) |
// | 4 SOCKET_LOCATION_MONITOR       | "Mon %1"       | none                                              |
// | 5 SOCKET_LOCATION_IO_PORT       | "I/O Port %1"  | none                                              |
// | 6 SOCKET_LOCATION_USB           | "USB %1"       | none                                              |
// %1 is "Input" or "Output" ("Play" and "Rec" for USB); the full name adds the port + 1.
//
// Sockets are made, read and patched on the GUI thread; SocketAudioChanged is emitted on the
// thread of the point-manager transaction that changed the socket's point.
#pragma once

#include "console/routing/audiorecievepointparent.h"
#include "console/routing/audiosendpointparent.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "net/core/vxtypes.h"
#include "net/records/audiosource.h"
#include "net/records/audiotarget.h"

#include <QList>
#include <QObject>
#include <QString>

class cAudioRecievePoint;
class cAudioSendPoint;
class cChannel;
class cUIOptionCardManager;
class cUIUserProfileManager;

enum eSocketLocation : int
{
    SOCKET_LOCATION_REMOTE = 0,
    SOCKET_LOCATION_REMOTE_EXPANDER = 1,
    SOCKET_LOCATION_LOCAL_EXPANDER = 2,
    SOCKET_LOCATION_LOCAL = 3,
    SOCKET_LOCATION_MONITOR = 4,
    SOCKET_LOCATION_IO_PORT = 5,
    SOCKET_LOCATION_USB = 6,
};

// The connector kind: the picture a socket cell draws and two flags of the socket.
enum eSocketConnector : int
{
    SOCKET_CONNECTOR_XLR = 0,           // has a preamp when an input
    SOCKET_CONNECTOR_PHONO = 1,
    SOCKET_CONNECTOR_PORT = 2,          // multichannel port, no picture
    SOCKET_CONNECTOR_DIGITAL_PHONO = 3, // digital pair
    SOCKET_CONNECTOR_DIGITAL_XLR = 4,   // digital pair
    SOCKET_CONNECTOR_USB = 5,           // digital pair
};

// What a socket reaches of the user interface's managers: the point manager its point comes
// from, the logged-in user's permissions and the fitted option card. Null members answer as
// "no point manager", "permission held" and "no card fitted".
struct sSocketServices
{
    cAudioSendRecievePointManager* mPointManager = nullptr;
    const cUIUserProfileManager* mUserProfileManager = nullptr;
    const cUIOptionCardManager* mOptionCardManager = nullptr;
};

class cSocket : public QObject, public cAudioRecievePointParent, public cAudioSendPointParent
{
    Q_OBJECT
public:
    using sASRPMTask = cAudioSendRecievePointManager::sASRPMTask;
    static constexpr int kPreampObjectNameSize = 128;

    // An input socket (its source) and an output socket (its target).
    cSocket(eAudioSourceType type, int number, eSocketLocation location, int port, const sSocketServices& services);
    cSocket(eAudioTargetType type, int number, eSocketLocation location, int port, const sSocketServices& services);
    ~cSocket() override;

    // Construction steps, callable again.
    void ClaimPoints();
    void SetConnector(eSocketConnector connector);
    void UpdateNames();
    void UpdatePreampObjectName();

    eAudioSourceType GetSourceType() const { return mSourceType; }
    eAudioTargetType GetTargetType() const { return mTargetType; }
    int GetNumber() const { return mNumber; }
    int GetPort() const { return mPort; }
    bool IsInput() const { return mIsInput; }
    bool IsDigitalPair() const { return mIsDigitalPair; }
    bool HasPreamp() const { return mHasPreamp; }
    QString GetTypeName() const { return mTypeName; }
    QString GetName() const { return mName; }
    QString GetLocationName() const { return mLocationName; }
    const char* GetPreampObjectName() const { return mPreampObjectName; }
    eSocketLocation GetLocation() const { return mLocation; }
    eSocketConnector GetConnector() const { return mConnector; }
    cAudioSendRecievePointManager* GetManager() const { return mManager; }

    // The socket's own point; the no-source / no-target point for the other direction.
    cAudioSendPoint* GetSendPoint() const;
    cAudioRecievePoint* GetRecievePoint() const;

    // Output socket: patches its target to `source`.
    sASRPMTask CreateAssignTask(cAudioSendPoint* source) const;
    // Input socket: patches `target` to the socket's source; the no-target point unpatches the
    // socket (everything it feeds, or, without user permission 31, everything but the insert
    // returns).
    QList<sASRPMTask> CreatePatchTasks(cAudioRecievePoint* target) const;
    bool IsPatchedToSeveralTargets() const;
    // The channel the socket feeds first (input) or is fed by (output); null when none.
    cChannel* GetPatchedChannel() const;

    // The scene-safe parameter of the preamp on "Scene safe manager"; 0, reported, without one.
    UWORD GetSceneSafeParam() const;
    // The switch on "<prefix>Output Socket Polarity"; 0 for inputs and USB outputs.
    UWORD GetPolarityParam() const;
    // Aviom personal-monitor ports: the monitor port's sockets and, with the multi-out card
    // fitted, I/O port outputs 40 to 55.
    bool IsAviomOptionCardPort() const;
    const char* GetAviomSourceName() const;
    UWORD GetAviomRelativeParam() const;
    UBYTE GetAviomPairMask() const;

    // The socket's name, which its point takes.
    QString GetParentName() const override { return mName; }
    void RecievePointsChanged() override { emit SocketAudioChanged(); }
    void SendPointsChanged() override { emit SocketAudioChanged(); }

signals:
    void SocketAudioChanged();

private:
    cSocket(bool input, eAudioSourceType sourceType, eAudioTargetType targetType, int number,
            eSocketLocation location, int port, const sSocketServices& services);

    sSocketServices mServices;
    cAudioSendRecievePointManager* mManager = nullptr;
    eAudioSourceType mSourceType = SOURCE_MUTED_CHANNEL;
    eAudioTargetType mTargetType = INVALID_TARGET;
    int mNumber = 0;
    int mPort = 0;
    bool mIsInput = false;
    bool mIsDigitalPair = false;
    bool mHasPreamp = false;
    QString mTypeName;
    QString mName;
    QString mLocationName;
    char mPreampObjectName[kPreampObjectNameSize] = {};
    eSocketLocation mLocation = SOCKET_LOCATION_REMOTE;
    eSocketConnector mConnector = SOCKET_CONNECTOR_XLR;
};
