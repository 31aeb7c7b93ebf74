// What the tests of the configuration pages share: the unit's identification object as far as the
// local discovery object talks to it (it answers the identification, hands out its mixer
// configuration and records configuration requests), a patch manager stub that answers every
// request (a store as told) and records them, and delivery of what the pages post.
#pragma once

#include "model/scenes/patchmanager.h"
#include "net/core/netobject.h"
#include "support/nettesthelpers.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <cstring>
#include <vector>

namespace configtest {

// Lets posted values travel through their drivers and come back to the GUI thread.
inline void Deliver(vxtest::cTestRuntime& runtime)
{
    for (int round = 0; round < 3; ++round) {
        runtime.Drain();
        runtime.TickPass();
        QCoreApplication::processEvents();
    }
}

// "Torv Box Identification": 0x100 answers the identification text, 0x101 the answer byte (0, a
// good start); 0x102 and 0x103 are recorded; its unit name is 16 "U"s and its link trigger (parameter 5) stays 0, so the
// discovery object links nothing more and the test hands it the configurations itself
// (vxtest::SetDiscoveredConfiguration).
class cUnitIdentificationStub : public cNetObject
{
public:
    cUnitIdentificationStub()
        : cNetObject("Torv Box Identification", 6, false, false)
    {
    }
    ~cUnitIdentificationStub() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        switch (message.GetMethod()) {
        case 0x100: {
            static constexpr char kText[] = "DravoStagebox V2.3a - Rev. 12";
            cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK,
                                                UWORD(sizeof kText));
            reply.SetString(kText, 0);
            SendNetMessage(reply);
            break;
        }
        case 0x101: {
            cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, 1);
            reply.SetUBYTE(0, 0);
            SendNetMessage(reply);
            break;
        }
        case 0x102:
        case 0x103: {
            QMutexLocker locker(&mRequestsLock);
            mRequests.push_back(message);
            break;
        }
        default:
            cNetObject::EntrypointMessage(message);
            break;
        }
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override
    {
        cVXNetMessage value = CurrentValue(parameterMethod);
        value.SetConnectionId(connectionId);
        value.SetDestination(handle);
        value.SetSource(GetHandle());
        value.SetMethod(informMethod);
        SendNetMessage(value);
    }

    std::vector<cVXNetMessage> Requests() const
    {
        QMutexLocker locker(&mRequestsLock);
        return mRequests;
    }

private:
    cVXNetMessage CurrentValue(UWORD parameterMethod) const
    {
        cVXNetMessage value;
        if (parameterMethod == 0x1002) {
            value.SetLength(17);
            for (UWORD i = 0; i < 16; ++i)
                value.SetUBYTE('U', i);
            value.SetUBYTE(0, 16);
        } else if (parameterMethod == 0x1005) {
            value.SetLength(1);
            value.SetUBYTE(0, 0);
        }
        return value;
    }

    mutable QMutex mRequestsLock; // guards mRequests
    std::vector<cVXNetMessage> mRequests;
};

// "Patch Manager": answers every request at once, with an empty payload; a store with
// M_REPLY_FAIL while mRefuseStores is set. Every request is recorded.
class cPatchManagerStub : public cNetObject
{
public:
    cPatchManagerStub()
        : cNetObject(cPatchManager::kObjectName, cPatchManager::kNumberOfParameters, false, false)
    {
    }
    ~cPatchManagerStub() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        const UWORD method = message.GetMethod();
        if (method == cPatchManager::P_RECALL || (method >= cPatchManager::M_PATCH_STORE_OBJECTS &&
                                                  method <= cPatchManager::M_PATCH_SET_RECALL_DELEGATE)) {
            {
                QMutexLocker locker(&mRequestsLock);
                mRequests.push_back({ method, message.GetLength() >= 2 ? message.GetUWORD(0) : UWORD(0xFFFF) });
            }
            if (method == cPatchManager::P_RECALL)
                return;
            const bool refuse = method == cPatchManager::M_PATCH_STORE && mRefuseStores;
            if (method == cPatchManager::M_PATCH_STORE && mSilentStores)
                return;
            cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(),
                                                refuse ? M_REPLY_FAIL : M_REPLY_OK, 0);
            SendNetMessage(reply);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    void UpdateNewObject(UWORD, UWORD, UWORD, cParameterMethod) override {}

    // Requests as (method, first payload word), oldest first, without the reads of a reload.
    std::vector<std::pair<UWORD, UWORD>> StoresAndRecalls() const
    {
        QMutexLocker locker(&mRequestsLock);
        std::vector<std::pair<UWORD, UWORD>> result;
        for (const auto& request : mRequests)
            if (request.first == cPatchManager::M_PATCH_STORE || request.first == cPatchManager::P_RECALL)
                result.push_back(request);
        return result;
    }

    bool mRefuseStores = false;
    bool mSilentStores = false;

private:
    mutable QMutex mRequestsLock; // guards mRequests
    std::vector<std::pair<UWORD, UWORD>> mRequests;
};

} // namespace configtest
