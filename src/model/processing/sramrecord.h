// The persistent record of a model object in battery-backed memory. An object takes its fields
// from the store one after another in its constructor, always in the same order and widths, which
// is how it finds them again at the next start; a marker word at each end tells whether the
// record is valid.
//
// Records are packed (the store adds no alignment), so every access copies bytes. Without a store
// the fields live in memory of the record itself for the run (reported once).
#pragma once

#include "net/core/vxtypes.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

class cBatteryBackedSRAMManager;

// One field of a record. Assigning a field (or a value) copies the value; a field is placed with
// cSRAMRecord::Bind and never moves.
template <typename T>
class cSRAMValue
{
public:
    cSRAMValue() = default;
    explicit cSRAMValue(UBYTE* bytes)
        : mBytes(bytes)
    {
    }
    cSRAMValue(const cSRAMValue&) = delete;
    cSRAMValue& operator=(const cSRAMValue& other)
    {
        Set(other.Get());
        return *this;
    }

    void Attach(void* bytes) { mBytes = static_cast<UBYTE*>(bytes); }
    T Get() const
    {
        T value {};
        std::memcpy(&value, mBytes, sizeof value);
        return value;
    }
    void Set(T value) { std::memcpy(mBytes, &value, sizeof value); }
    operator T() const { return Get(); }
    cSRAMValue& operator=(T value)
    {
        Set(value);
        return *this;
    }

private:
    UBYTE* mBytes = nullptr;
};

// A run of fields of one type.
template <typename T>
class cSRAMArray
{
public:
    cSRAMArray() = default;
    cSRAMArray(const cSRAMArray&) = delete;
    cSRAMArray& operator=(const cSRAMArray&) = delete;

    void Attach(void* bytes, std::size_t count)
    {
        mBytes = static_cast<UBYTE*>(bytes);
        mCount = count;
    }
    cSRAMValue<T> operator[](std::size_t index) const { return cSRAMValue<T>(mBytes + index * sizeof(T)); }
    std::size_t Size() const { return mCount; }

private:
    UBYTE* mBytes = nullptr;
    std::size_t mCount = 0;
};

class cSRAMRecord
{
public:
    // `owner` names the object in the report made when there is no store.
    cSRAMRecord(cBatteryBackedSRAMManager* manager, const char* owner);
    cSRAMRecord(const cSRAMRecord&) = delete;
    cSRAMRecord& operator=(const cSRAMRecord&) = delete;

    // Places the next field of the record.
    template <typename T>
    void Bind(cSRAMValue<T>& value)
    {
        value.Attach(Allocate(sizeof(T)));
    }
    template <typename T>
    void Bind(cSRAMArray<T>& array, std::size_t count)
    {
        array.Attach(Allocate(sizeof(T) * count), count);
    }
    // Takes the next `size` bytes of the record.
    void* Allocate(std::size_t size);

private:
    cBatteryBackedSRAMManager* mManager;
    std::vector<std::unique_ptr<UBYTE[]>> mOwnBlocks;
};

// The two marker words that frame a record. Check() is true when both hold their values; Write()
// sets them.
class cSRAMMarkers
{
public:
    cSRAMMarkers() = default;
    cSRAMMarkers(UWORD first, UWORD second)
        : mFirstValue(first)
        , mSecondValue(second)
    {
    }
    // Allocate the first marker before the record's fields and the second after them.
    void AllocateFirst(cSRAMRecord& record) { record.Bind(mFirst); }
    void AllocateSecond(cSRAMRecord& record) { record.Bind(mSecond); }
    bool Check() const { return mFirst.Get() == mFirstValue && mSecond.Get() == mSecondValue; }
    void Write()
    {
        mFirst = mFirstValue;
        mSecond = mSecondValue;
    }

private:
    UWORD mFirstValue = 0;
    UWORD mSecondValue = 0;
    cSRAMValue<UWORD> mFirst;
    cSRAMValue<UWORD> mSecond;
};
