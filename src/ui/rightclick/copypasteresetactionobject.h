// "Copy Paste Reset Action Object Name": the editor's one sender of copy, paste and reset commands
// for the right-click menus. Its parameters are linked one way with the channel model's
// "Copy Paste Reset Manager":
//
// | method | direction        | payload                                   |
// | 0x1000 | to the manager   | copy: target, strip type, strip number    |
// | 0x1001 | to the manager   | paste onto the key: the same              |
// | 0x1002 | to the manager   | reset the key: the same                   |
// | 0x1003 | from the manager | 1, the target just copied (else ignored)  |
//
// Threads: the menus command on the GUI thread (registry lock taken for the send); the manager's
// answer arrives on the message pump. The last key and the copied target are atomics.
#pragma once

#include "console/managers/uicopypasteresetmanager.h"
#include "model/selection/copypasteresetmanagerparameters.h"
#include "net/core/netobject.h"
#include "net/records/channelstripkey.h"

#include <atomic>

class cCopyPasteResetActionObject : public cNetObject
{
public:
    static constexpr char kObjectName[] = "Copy Paste Reset Action Object Name";
    static constexpr auto& kManagerName = sCopyPasteResetManagerParameters::kObjectName;
    static constexpr UWORD kNumberOfParameters = 4;
    // The action object's methods are the manager's.
    static constexpr cParameterMethod kCopyMethod = sCopyPasteResetManagerParameters::kCopyMethod;
    static constexpr cParameterMethod kPasteMethod = sCopyPasteResetManagerParameters::kPasteMethod;
    static constexpr cParameterMethod kResetMethod = sCopyPasteResetManagerParameters::kResetMethod;
    static constexpr cParameterMethod kCopiedMethod = sCopyPasteResetManagerParameters::kDoneMethod;

    // Queues the four links with the manager.
    explicit cCopyPasteResetActionObject(const char* name = kObjectName);
    ~cCopyPasteResetActionObject() override;

    // Each stores the key as the last key and sends (target, strip type, strip number).
    void Copy(eCopyPasteResetTarget target, sChannelStripKey key) { Command(kCopyMethod, target, key); }
    void Paste(eCopyPasteResetTarget target, sChannelStripKey key) { Command(kPasteMethod, target, key); }
    void Reset(eCopyPasteResetTarget target, sChannelStripKey key) { Command(kResetMethod, target, key); }

    sChannelStripKey GetLastKey() const { return mLastKey.load(); }
    // 0 until the manager reports a copy.
    int GetCopiedTarget() const { return mCopiedTarget.load(); }

    void EntrypointMessage(cVXNetMessage& message) override;

private:
    void Command(cParameterMethod method, eCopyPasteResetTarget target, sChannelStripKey key);

    std::atomic<sChannelStripKey> mLastKey { sChannelStripKey {} };
    std::atomic<int> mCopiedTarget { 0 };
};
