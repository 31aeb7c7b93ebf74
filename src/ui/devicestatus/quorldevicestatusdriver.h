// Follows one remote audio-network device (index 0-3) on the "Quorl Device Status Repeater":
// connected state, board id, position on the link and description, each arriving as a Qt signal
// with the device index. Owners connect the signals first, then Link(false); the links ask for
// the present values, so a linked driver learns the state at once. Every update emits, also an
// unchanged one.
//
// The signals are emitted on the message pump (receivers on the GUI thread get them queued).
// Payloads are checked: a byte only when present, the description up to a NUL or the payload's
// end, as Latin-1; a short payload is reported and ignored.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/netobject.h"
#include "net/core/vxtypes.h"
#include "net/identity/quorldevicestatusrepeater.h"

#include <QObject>
#include <QString>

class cQuorlDeviceStatusDriver : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kRepeaterName = cQuorlDeviceStatusRepeater::kObjectName;
    // Its parameters, linked from the repeater's entries of its device.
    enum eMethod : UWORD
    {
        M_CONNECTED = 0x1000,   // one byte
        M_BOARD_ID = 0x1001,    // one byte
        M_POSITION = 0x1002,    // one byte
        M_DESCRIPTION = 0x1003, // 8-bit text
    };
    static constexpr UWORD kNumberOfParameters = 4;

    cQuorlDeviceStatusDriver(const char* name, UBYTE deviceIndex, QObject* parent);
    ~cQuorlDeviceStatusDriver() override;

    void Link(bool unlink);
    void EntrypointMessage(cVXNetMessage& message) override;

    UBYTE GetDeviceIndex() const { return mDeviceIndex; }

signals:
    void IsConnectedChanged(bool connected, UBYTE deviceIndex);
    void BoardIdChanged(UBYTE boardId, UBYTE deviceIndex);
    void DevicePositionChanged(UBYTE position, UBYTE deviceIndex);
    void DescriptionChanged(QString description, UBYTE deviceIndex);

private:
    UBYTE mDeviceIndex;
    bool mIsConnected = false;
    UBYTE mBoardId = 0;
    UBYTE mDevicePosition = 0;
    QString mDescription;
};

template <> inline constexpr bool kMethodEnumeration<cQuorlDeviceStatusDriver::eMethod> = true;
