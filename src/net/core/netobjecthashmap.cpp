/*
 * Looks objects up by name in chained buckets, chosen by hash modulo the bucket count. Insert,
 * Find and Remove each search one bucket with strcmp, so colliding names stay apart. Insert calls
 * Grow when the count passes the threshold, and Grow rehashes the entries into a larger table.
 */
#include "net/core/netobjecthashmap.h"

#include <cstring>

cNetObjectHashMap::cNetObjectHashMap(ULONG buckets)
    : mBuckets(buckets ? buckets : 1)
{
    mThreshold = static_cast<ULONG>(static_cast<float>(mBuckets.size()) * mLoadFactor);
}

ULONG cNetObjectHashMap::Hash(const char* name)
{
    ULONG hash = 0;
    for (const char* p = name; *p; ++p)
        hash = hash * 31u + static_cast<ULONG>(static_cast<SLONG>(static_cast<SBYTE>(*p)));
    return hash;
}

bool cNetObjectHashMap::Insert(const char* name, cNetObject* object)
{
    std::vector<sEntry>& bucket = mBuckets[Hash(name) % mBuckets.size()];
    for (const sEntry& entry : bucket)
        if (std::strcmp(entry.mName, name) == 0)
            return false;
    // Keeps the caller's pointer, not a copy: the characters must stay in place and unchanged
    // until Remove, since Grow hashes them again.
    bucket.push_back({ name, object });
    if (++mEntryCount > mThreshold)
        Grow();
    return true;
}

cNetObject* cNetObjectHashMap::Find(const char* name) const
{
    const std::vector<sEntry>& bucket = mBuckets[Hash(name) % mBuckets.size()];
    for (const sEntry& entry : bucket)
        if (std::strcmp(entry.mName, name) == 0)
            return entry.mObject;
    return nullptr;
}

bool cNetObjectHashMap::Remove(const char* name, const cNetObject* object)
{
    std::vector<sEntry>& bucket = mBuckets[Hash(name) % mBuckets.size()];
    for (auto it = bucket.begin(); it != bucket.end(); ++it) {
        if (std::strcmp(it->mName, name) == 0) {
            // An object whose Insert returned false cannot remove the entry of the name's holder.
            if (it->mObject != object)
                return false;
            bucket.erase(it);
            --mEntryCount;
            return true;
        }
    }
    return false;
}

void cNetObjectHashMap::Grow()
{
    // The 601st entry turns 800 buckets into 1601, with the threshold 1200.75 truncated to 1200.
    std::vector<std::vector<sEntry>> grown(mBuckets.size() * 2 + 1);
    for (const auto& bucket : mBuckets)
        for (const sEntry& entry : bucket)
            grown[Hash(entry.mName) % grown.size()].push_back(entry);
    mBuckets.swap(grown);
    mThreshold = static_cast<ULONG>(static_cast<float>(mBuckets.size()) * mLoadFactor);
}
