// Base of the set-up network objects of the option cards (the network-audio card, the MADI card,
// the mini multi-out card): the scene-safe and recall-filter flags, which the card driver passes
// on, and the store methods: 11 answers the stored record, 10 applies a record, 14 applies one
// only while the object is neither scene-safe nor recall-filtered.
#pragma once

#include "model/devices/devicenetobject.h"

class cOptionCardSetupObject : public cDeviceNetObject
{
public:
    static constexpr char kVersionError[] = "Mismatched version numbers";

    cOptionCardSetupObject(const char* name, UWORD numberOfParameters, bool inTickList);

    void EntrypointMessage(cVXNetMessage& message) override;

    void SetSceneSafe(bool safe) { mSceneSafe = safe; }
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }
    bool IsSceneSafe() const { return mSceneSafe; }
    bool IsRecallFiltered() const { return mRecallFilter; }

protected:
    // Applies a stored record (its version checked by the object).
    virtual void SetStatus(const cVXNetMessage& message) = 0;
    // The stored record answered on method 11.
    virtual std::vector<UBYTE> GetStatusRecord() const = 0;
    // Parameter messages (method 0x1000 and up).
    virtual void ParameterMessage(cVXNetMessage& message) = 0;

    // Counts action ticks and answers true once every `period` ticks, first on tick period + 1.
    bool StatusIsDue(UWORD period);

private:
    bool mSceneSafe = false;
    bool mRecallFilter = false;
    UWORD mTickCounter = 0;
};
