// An audio source of the patch: a 32-bit source type and a source number counted from 0 within
// that type. In messages it travels as two bytes, type then number. Type 16 means nothing patched.
#pragma once

#include "net/core/vxtypes.h"

enum eAudioSourceType : ULONG
{
    SOURCE_LOCAL_ANALOGUE_INPUT = 0,
    SOURCE_REMOTE_ANALOGUE_INPUT = 1,
    SOURCE_MUTED_CHANNEL = 16,
};

struct sAudioSource
{
    ULONG mSourceType = SOURCE_MUTED_CHANNEL;
    UBYTE mSourceNumber = 0;

    bool operator==(const sAudioSource& other) const = default;
};
