// Told of strip assignment changes of the UI bank switcher manager: the strip-assignment page
// implements it. Called on the thread that made the change, with no lock of the manager held.
#pragma once

#include "net/core/vxtypes.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/channelstripkey.h"

#include <QList>
#include <QMetaType>

// One strip assignment task, or one change: the strip (bank, layer, strip) and its key.
struct sUIStripAssignmentEvent
{
    eBank mBank = BANK_LEFT;
    UBYTE mLayer = 0;
    UBYTE mStrip = 0;
    sChannelStripKey mKey;

    bool operator==(const sUIStripAssignmentEvent& other) const = default;
};

Q_DECLARE_METATYPE(sUIStripAssignmentEvent)

class cBankConfigurationChangeListener
{
public:
    virtual void BankConfigurationChanged(QList<sUIStripAssignmentEvent> events) = 0;

protected:
    ~cBankConfigurationChangeListener() = default;
};
