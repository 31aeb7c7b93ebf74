// The network object through which a graphic EQ page learns the EQ type of the channel it
// shows (one parameter, 0x1000, one byte), and the tables that turn a type into the fader
// style of each screen. Pages derive from it and implement GEQTypeChanged, which runs on the
// message pump.
#pragma once

#include "model/processing/coefficienttables.h" // eGEQType, the processing block's own type list
#include "net/core/netmethods.h"
#include "net/core/netobject.h"

class cGraphicEQTypeDriver : public cNetObject
{
public:
    // Its one parameter: the channel's EQ type (eGEQType).
    static constexpr cParameterMethod kTypeMethod = kFirstParameterMethod;

    explicit cGraphicEQTypeDriver(const char* name);
    ~cGraphicEQTypeDriver() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    virtual void GEQTypeChanged(eGEQType type) = 0;

    // The fader style of a type on the touch screen, in the editor and on the overview; a type
    // above 3 is reported ("UnhandledGEQType") and gives the constant-Q style of that screen.
    static UBYTE GetFaderStyleFromGEQType(eGEQType type);
    static UBYTE GetEditorFaderStyleFromGEQType(eGEQType type);
    static UBYTE GetOverviewFaderStyleFromGEQType(eGEQType type);
};
