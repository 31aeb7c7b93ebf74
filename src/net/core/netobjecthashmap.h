// Name table of the registry router: object name -> object. Chained buckets; the hash of a name
// is h = h * 31 + c over its characters taken as signed bytes. The table starts with 800 buckets
// and grows to 2n + 1 buckets when the entry count exceeds 0.75 of the bucket count.
#pragma once

#include "net/core/vxtypes.h"

#include <vector>

class cNetObject;

class cNetObjectHashMap
{
public:
    explicit cNetObjectHashMap(ULONG buckets = 800);
    virtual ~cNetObjectHashMap() = default;

    static ULONG Hash(const char* name);

    // False (nothing inserted) when the name is already in the table.
    bool Insert(const char* name, cNetObject* object);
    cNetObject* Find(const char* name) const;
    // Removes the entry for this name when it maps to this object; true when removed.
    bool Remove(const char* name, const cNetObject* object);

    ULONG BucketCount() const { return static_cast<ULONG>(mBuckets.size()); }
    ULONG EntryCount() const { return mEntryCount; }

private:
    struct sEntry
    {
        const char* mName;
        cNetObject* mObject;
    };
    void Grow();

    std::vector<std::vector<sEntry>> mBuckets;
    ULONG mEntryCount = 0;
    float mLoadFactor = 0.75f;
    ULONG mThreshold = 0;
};
