#include "model/devices/torvlink.h"

#include "net/core/errorreport.h"

#include <algorithm>
#include <cstring>

namespace {

// Reply layout: two lead bytes, then the devices' records.
constexpr int kTorvLinkReplyStart = 2;

// Level thresholds in 1/256 dB: -3 dB, -15 dB and -48 dB.
constexpr SWORD kTorvLinkHighThreshold = -768;
constexpr SWORD kTorvLinkMiddleThreshold = -3840;
constexpr SWORD kTorvLinkLowThreshold = -12288;

bool TorvLinkIsKnownType(UBYTE type)
{
    return cTorvLink::AnswerLength(type) != 0;
}

} // namespace

cTorvLink::cTorvLink(UBYTE linkNumber, UBYTE linkId)
    : mLinkNumber(linkNumber)
    , mLinkId(linkId)
{
}

int cTorvLink::AnswerLength(UBYTE type)
{
    switch (type) {
    case kType4D:
    case kType7C:
    case kTypeB2:
        return 2;
    case kType5A:
    case kType83:
        return 4;
    default:
        return 0;
    }
}

int cTorvLink::CommandLength(UBYTE type)
{
    switch (type) {
    case kType4D: return 4;
    case kType5A: return 3;
    case kType7C: return 6;
    case kType83: return 5;
    case kTypeB2: return 12;
    default: return 0;
    }
}

UBYTE cTorvLink::LevelCode(SWORD level)
{
    if (level >= kTorvLinkHighThreshold)
        return kLevelCodeHigh;
    if (level >= kTorvLinkMiddleThreshold)
        return kLevelCodeMiddle;
    if (level >= kTorvLinkLowThreshold)
        return kLevelCodeLow;
    return kLevelCodeOff;
}

void cTorvLink::SetChannelLevel(UBYTE channel, SWORD level)
{
    if (channel < kNumberOfChannels)
        mLevels[channel] = LevelCode(level);
    PackLevelByte(channel < 4 ? 0 : 1);
}

void cTorvLink::PackLevelByte(int group)
{
    const UBYTE* codes = &mLevels[group * 4];
    const UBYTE packed = static_cast<UBYTE>((codes[0] << 6) | (codes[1] << 4) | (codes[2] << 2) | codes[3]);
    mDevices[mCurrentDevice].mLevelBytes[group] = packed;
}

UBYTE cTorvLink::BuildFrame(UBYTE* frame) const
{
    if (!frame)
        return 0;
    if (mDeviceCount == 0) {
        std::memset(frame, 0, 3);
        return 3;
    }

    int answer = 0;
    int command = 0;
    for (int i = 0; i < mDeviceCount; ++i) {
        answer += AnswerLength(mDevices[i].mType);
        command += CommandLength(mDevices[i].mType);
    }
    const int body = mDeviceCount < kMaxDevices ? std::max(answer + 1, command) : std::max(answer, command);
    const int length = body + 2;
    std::memset(frame, 0, static_cast<std::size_t>(length));

    // The first device's command ends the frame; each further one goes just before the last.
    int end = length;
    for (int i = 0; i < mDeviceCount; ++i) {
        const sTorvLinkSlot& device = mDevices[i];
        const UBYTE byte4 = device.mLevelBytes[0];
        const UBYTE byte5 = device.mLevelBytes[1];
        UBYTE bytes[12] {};
        int count = 0;
        switch (device.mType) {
        case kType4D:
            bytes[0] = 0x6D; bytes[1] = byte4; bytes[2] = byte5; bytes[3] = 0x92;
            count = 4;
            break;
        case kType7C:
            bytes[0] = 0x6D; bytes[1] = 0xEE; bytes[2] = 0xEE; bytes[3] = byte4; bytes[4] = byte5; bytes[5] = 0x92;
            count = 6;
            break;
        case kType5A:
            bytes[0] = 0xA5; bytes[1] = static_cast<UBYTE>(~byte5); bytes[2] = static_cast<UBYTE>(~byte4);
            count = 3;
            break;
        case kType83:
            bytes[0] = 0x4D; bytes[1] = 0x00; bytes[2] = byte4; bytes[3] = byte5; bytes[4] = 0xB2;
            count = 5;
            break;
        case kTypeB2:
            bytes[0] = 0x4D; bytes[9] = byte4; bytes[10] = byte5; bytes[11] = 0xB2;
            count = 12;
            break;
        default:
            break;
        }
        end -= count;
        std::memcpy(frame + end, bytes, static_cast<std::size_t>(count));
    }
    return static_cast<UBYTE>(length);
}

void cTorvLink::EndChainAt(int index)
{
    mDeviceCount = static_cast<UBYTE>(index);
    for (int i = index; i < kMaxDevices; ++i)
        mDevices[i].mType = sTorvLinkSlot::kUnused;
}

void cTorvLink::ParseReply(const UBYTE* reply, int length)
{
    if (!reply || length < 0)
        return;

    int position = kTorvLinkReplyStart;
    for (int i = 0; i < mDeviceCount; ++i) {
        if (position >= length) {
            VX_REPORT_ERROR("Link %u reply of %d bytes ends before device %d", mLinkNumber, length, i);
            return;
        }
        const UBYTE type = reply[position];
        if (!TorvLinkIsKnownType(type)) {
            EndChainAt(i);
            return;
        }
        const int answerBytes = AnswerLength(type) - 1;
        if (position + answerBytes >= length) {
            VX_REPORT_ERROR("Link %u reply of %d bytes ends inside device %d", mLinkNumber, length, i);
            return;
        }
        sTorvLinkSlot& device = mDevices[i];
        device.mType = type;
        for (int b = 0; b < answerBytes; ++b)
            device.mAnswer[b] = static_cast<UBYTE>(~reply[position + 1 + b]);
        position += 1 + answerBytes;
    }

    if (mDeviceCount >= kMaxDevices || position >= length)
        return;

    const UBYTE type = reply[position];
    if (!TorvLinkIsKnownType(type))
        return;
    sTorvLinkSlot& device = mDevices[mDeviceCount];
    device.mType = type;
    std::memset(device.mAnswer, 0, sizeof device.mAnswer);
    if (type == kType4D || type == kType7C)
        mCurrentDevice = mDeviceCount;
    ++mDeviceCount;
}

sTorvLinkSlot cTorvLink::GetSlot(int index) const
{
    if (index < 0 || index >= kMaxDevices)
        return sTorvLinkSlot {};
    return mDevices[index];
}

UBYTE cTorvLink::GetLevelCode(UBYTE channel) const
{
    return channel < kNumberOfChannels ? mLevels[channel] : 0;
}
