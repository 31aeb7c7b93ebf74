// The network object "Firmware Versions Master": the version texts of the user interface (the
// editor's whole version-and-revision text, "V1.0 - Rev. 1"), the surface's processing board, the engine box and the surface's
// motor-fader board, as four text parameters (0x1000 to 0x1003). A new subscriber receives the
// current text at once, as a 30-byte payload; texts that arrive for parameters 1 to 3 replace the
// stored ones (cut to 29 characters) and a changed one is told to the other subscribers (and to a
// writer whose text was cut). Parameter 0 cannot be changed from outside.
//
// The engine box and the surface model are reached through the two small interfaces below; the
// application hands over what it has (either may be null, giving "Unavailable").
#pragma once

#include "net/core/netobject.h"
#include "net/core/vxtypes.h"

// What the master reads of the local engine box.
class cEngineBoxVersionSource
{
public:
    virtual ~cEngineBoxVersionSource() = default;
    // True when the box's USB device could not be opened.
    virtual bool HasDeviceError() const = 0;
    // The version text of the box's USB manager (11 characters are used).
    virtual const char* GetUSBVersionString() const = 0;
};

// What the master reads of the surface model.
class cSurfaceVersionSource
{
public:
    virtual ~cSurfaceVersionSource() = default;
    // 0 none, 2 the motor-fader board's device failed to open, 3 the processing board's.
    virtual UBYTE GetDeviceErrorCode() const = 0;
    virtual const char* GetProcessingBoardVersionString() const = 0;
    virtual const char* GetMotorBoardVersionString() const = 0;
};

class cFirmwareVersionsMaster : public cNetObject
{
public:
    static constexpr char kObjectName[] = "Firmware Versions Master";
    static constexpr UWORD kNumberOfVersions = 4;
    static constexpr int kTextSize = 30;
    static constexpr int kMaxTextLength = kTextSize - 1;
    static constexpr int kDeviceVersionLength = 11;
    static constexpr cParameterMethod M_UI_FIRMWARE_VERSION = kFirstParameterMethod;

    // Either source may be null.
    cFirmwareVersionsMaster(const cEngineBoxVersionSource* engineBox, const cSurfaceVersionSource* surface);
    ~cFirmwareVersionsMaster() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // The stored text of parameter 0 to 3 (always NUL-terminated), or nullptr.
    const char* GetVersionText(UWORD index) const;

private:
    // Stores the incoming text (up to its NUL or the payload end) into `text`, cut to 29
    // characters with a report; false when it was cut.
    bool NewVersionReceived(const cVXNetMessage& message, char* text);
    // Tells the stored text of parameter `index` by the bus rule; `cause` is the write that led to it.
    void InformText(cParameterIndex index, const cVXNetMessage* cause);
    static void CopyText(char* text, const char* source, int maxLength);

    char mVersions[kNumberOfVersions][kTextSize] {};
    cVXNetMessage mTextMessage;
};
