// The setting of one soft key or soft LED: its soft-key function and that function's data, with
// its message form (function id first), copying and comparison.
//
// So far only the unassigned setting has a class of its own; a setting of any other function is
// kept in its packed message form (cPackedSoftSetting) until the soft-key functions with their
// setting classes and factory come with the surface model. CreateSoftSettingFromMessage is the
// factory entry that those classes extend.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/softfunction.h"

#include <vector>

class cVXNetMessage;

class cSoftSetting
{
public:
    explicit cSoftSetting(eSoftFunction function)
        : mFunction(function)
    {
    }
    virtual ~cSoftSetting() = default;

    eSoftFunction GetFunction() const { return mFunction; }

    // A new copy, owned by the caller.
    virtual cSoftSetting* Clone() const = 0;
    // Sets the payload length to the packed size and writes the setting, function id first.
    virtual void PackMessage(cVXNetMessage& message) const = 0;
    virtual bool operator==(const cSoftSetting& other) const = 0;
    virtual bool operator!=(const cSoftSetting& other) const { return !(*this == other); }

protected:
    cSoftSetting(const cSoftSetting&) = default;
    cSoftSetting& operator=(const cSoftSetting&) = default;

private:
    eSoftFunction mFunction;
};

// An unassigned key (function 0): one byte, 0.
class cUnusedSoftSetting : public cSoftSetting
{
public:
    cUnusedSoftSetting()
        : cSoftSetting(SOFT_UNUSED)
    {
    }
    cSoftSetting* Clone() const override { return new cUnusedSoftSetting(*this); }
    void PackMessage(cVXNetMessage& message) const override;
    bool operator==(const cSoftSetting& other) const override { return other.GetFunction() == SOFT_UNUSED; }
};

// A setting kept as the bytes of its message form (the function id and its data).
class cPackedSoftSetting : public cSoftSetting
{
public:
    // `bytes` starts with the function id; it is not empty.
    explicit cPackedSoftSetting(std::vector<UBYTE> bytes);
    cSoftSetting* Clone() const override { return new cPackedSoftSetting(*this); }
    void PackMessage(cVXNetMessage& message) const override;
    bool operator==(const cSoftSetting& other) const override;
    const std::vector<UBYTE>& GetBytes() const { return mBytes; }

private:
    std::vector<UBYTE> mBytes;
};

// A new setting, owned by the caller, made for the function id in payload byte 0 and filled from
// the message. An empty payload is reported and gives null.
cSoftSetting* CreateSoftSettingFromMessage(const cVXNetMessage& message);
