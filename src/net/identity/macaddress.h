// A MAC address: six bytes in the order in which they stand in a message payload. Passed by value,
// also through queued signals (registered at start-up under the name "sMACAddress").
#pragma once

#include "net/core/vxtypes.h"

#include <QMetaType>

struct sMACAddress
{
    static constexpr int kLength = 6;

    UBYTE mAddress[kLength] = {};

    bool operator==(const sMACAddress& other) const = default;
};

Q_DECLARE_METATYPE(sMACAddress)
