// The embedded recall page's link to this console's scenes: it finds the local "Embedded Scene
// Recall" object and "Patch Manager", fetches the scene the page edits whenever it changes (or a
// refetch is asked for) and hands it to the page, adds the page's chosen recall to that scene and
// removes one by its index.
//
// | to                      | method | payload                                              |
// | patch manager           | 0x104  | BE16 scene (answer: 320-byte header, data chunks)   |
// | "Embedded Scene Recall" | 0x100  | BE16 target scene, BE16 delay (1/256 s), unit name  |
// | patch manager           | 0x100  | BE16 scene, "Embedded Scene Recall" (22 bytes), 0 0  |
// | patch manager           | 0x113  | BE16 scene, BE16 index                               |
//
// Threads: construction, AddRecall, RemoveRecall and destruction on the page's thread (the
// registry lock is taken by the caller around making and deleting, and here around sending);
// ticks and answers on the pump.
#pragma once

#include "model/scenes/patch.h"
#include "net/core/seekobject.h"

#include <QMutex>
#include <atomic>
#include <memory>
#include <string>

class cEmbeddedPatchRecallPage;

class cEmbeddedPatchRecallInt : public cSeekObject
{
public:
    static constexpr char kObjectName[] = "Embedded Patch Recall Intermediate";
    static constexpr UWORD kPatchRequest = 0x104;
    static constexpr UWORD kAddObjectToPatch = 0x100;
    static constexpr UWORD kRemoveRecallFromPatch = 0x113;
    static constexpr UWORD kSetRecall = 0x100;
    static constexpr int kRecordNameBytes = 22;
    static constexpr int kUnitNameLength = 16;

    cEmbeddedPatchRecallInt(cEmbeddedPatchRecallPage* page, const std::string& namePrefix = std::string());
    ~cEmbeddedPatchRecallInt() override;

    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void ActionTick() override;
    void EntrypointMessage(cVXNetMessage& message) override;

    // Adds the page's chosen recall at the end of the edited scene; false while the objects are
    // not found.
    bool AddRecall();
    // Removes the recall at `index` of the edited scene.
    bool RemoveRecall(UWORD index);
    // The next tick fetches the edited scene again.
    void Refetch() { mLastRequested.store(0); }
    bool IsReady() const { return mFoundSecond.load(); }

private:
    void Reply(const cVXNetMessage& message);
    void Deliver();

    cEmbeddedPatchRecallPage* mPage;
    std::string mNamePrefix;
    UWORD mRecallConnection = kNoConnection;
    UWORD mRecallHandle = kNoHandle;
    UWORD mManagerConnection = kNoConnection;
    UWORD mManagerHandle = kNoHandle;
    std::atomic<bool> mFoundFirst { false };
    std::atomic<bool> mFoundSecond { false };
    std::atomic<bool> mWaiting { false };
    std::atomic<bool> mWaitingForAddObjectToPatch { false };
    std::atomic<UWORD> mLastRequested { 0xFFFF };
    UBYTE mReplyCount = 0;
    ULONG mReceivedBytes = 0;
    std::unique_ptr<cPatch> mPatch;
};
