// The block network object of a processing stage: it holds the stage's parameters, keeps them in
// battery-backed memory, has its driver write them to the DSP and answers the store and recall
// methods of scenes:
//   M_ALL_SET_CURRENT_STORE (10)                  SetStatus
//   M_ALL_GET_CURRENT_STORE (11)                  GetStatus (answered with M_REPLY_OK)
//   M_ALL_COPY_DEFAULT_TO_CURRENT_STORE (12)      LoadDefaults
//   M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED (14)     SetStatus unless scene-safe or recall-filtered
// The scene-safe and recall-filter flags are set through the block's driver by the channel
// holders; they start false and, unless a block says otherwise, are not kept.
#pragma once

#include "model/processing/processingobject.h"

class cProcessingBlock : public cProcessingObject
{
public:
    cProcessingBlock(const char* name, UWORD numberOfParameters, bool inTickList = false);

    virtual void SetSceneSafe(bool safe) { mSceneSafe = safe; }
    virtual bool IsSceneSafe() const { return mSceneSafe; }
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }
    bool IsRecallFiltered() const { return mRecallFilter; }
    // True while a recall that respects safes must leave the block alone.
    bool IsGuarded() const { return IsSceneSafe() || IsRecallFiltered(); }
    void ClearFlags()
    {
        SetSceneSafe(false);
        SetRecallFilter(false);
    }

    virtual void LoadDefaults() = 0;

    // The store methods; every other method goes to cNetObject. Derived blocks handle their
    // parameters first and pass the rest here.
    void EntrypointMessage(cVXNetMessage& message) override;

protected:
    virtual void SetStatus(const cVXNetMessage& message) = 0;
    virtual void GetStatus(const cVXNetMessage& request) = 0;
    // Reports a status record of a version the block does not read.
    void ReportVersion(const char* text, UBYTE version) const;

private:
    bool mSceneSafe = false;
    bool mRecallFilter = false;
};
