// What the UI manager tests share: a test runtime with the local discovery object (its input
// configuration given), and texts as zero-terminated payloads.
#pragma once

#include "net/identity/discovery.h"
#include "support/discoveredconfiguration.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"

#include <QByteArray>
#include <vector>

namespace managertest {

// The runtime of one test, with the discovery object (input pairs linked as given); the
// discovery holder goes before the runtime.
struct sManagerRuntime
{
    explicit sManagerRuntime(const sInputConfigurationSettings& inputs = {})
    {
        vxtest::SetDiscoveredConfiguration(mRuntime, sMixerConfigurationSettings {}, inputs);
    }
    ~sManagerRuntime() { cDiscovery::DestroyInstance(); }

    // Posts a message to `object` as if it came from `source` (local connection), and drains.
    void Deliver(const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload, UWORD source = 0)
    {
        mRuntime.Post(vxtest::MakeMessage(object.GetHandle(), method, payload, source));
        mRuntime.Drain();
    }

    vxtest::cTestRuntime mRuntime;
};

inline std::vector<UBYTE> Text(const char* text)
{
    const QByteArray bytes(text);
    std::vector<UBYTE> payload(bytes.begin(), bytes.end());
    payload.push_back(0);
    return payload;
}

inline QByteArray TextOf(const cVXNetMessage& message)
{
    const std::vector<UBYTE> bytes = vxtest::PayloadOf(message);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

} // namespace managertest
