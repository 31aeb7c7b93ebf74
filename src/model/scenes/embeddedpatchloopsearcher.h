// Before an embedded recall is added to a scene, the recall chain it starts is followed: the
// target scene is fetched from its unit's patch manager, its embedded recalls are read, and each
// is followed in turn (depth first), to refuse a recall that leads back to the scene being edited.
// One searcher fetches one scene, for at most the wait time (5,000 ms) while the message pump
// delivers the seek answer and the patch replies. Search waits for it on the calling thread (never
// the GUI thread); cEmbeddedPatchLoopSearchRun below goes on from the event loop instead.
//
// Unit types: 0 the local unit ("Local Unit", "My Dravo" or its own name: "Patch Manager", method
// 0x104 with a BE16 scene), 1 a desktop simulator ("WinTorv37 Find": "<unit>/Patch Manager",
// 0x4005 with one byte), 2 a stage box ("Ostrane Stagebox Find": "<unit>/Stage Box Patch Manager",
// 0x4005), 3 a console ("Dravo Find": "<unit>/Patch Manager", 0x104), 4 a name neither local nor
// found. Scenes of types 0 and 3 hold "Embedded Scene Recall" records (version 1, scene, value,
// unit name); those of types 1 and 2 text records "Patch Recall ...".
//
// Status of a search (one integer shared by its searchers): 0 no loop so far, 1 a unit or scene
// out of reach (not found, refused, silent past the wait time, an announced length beyond the
// data area, or a recall chain deeper than kMaxDepth), 2 a loop: a recall leads back to the scene
// being edited, 3 an unreadable recall (unknown unit type or record version). A scene reached by
// two paths (two recalls of one target, or X recalling Y and Z where Z also recalls Y) is no loop,
// and it is read once: a scene already read in this search is not followed again. Either its
// recalls were followed to their ends without coming back to the edited scene (the search would
// have ended otherwise), or it is on the path being followed and this recall closes a cycle that
// does not pass the start; either way the second way to it cannot reach the edited scene, and
// reading it again would make the search grow with every such way (a chain of scenes that each
// recall the next twice would be fetched 2^depth times). Records are read only inside the data
// length; every level keeps its scene on the heap.
//
// Threads: construction and destruction on the page's thread (the registry lock is taken around
// making and deleting the network object); the replies arrive on the pump under the searcher's
// mutex. Nothing waits: cEmbeddedPatchLoopSearchRun runs the search as a series of steps on the
// page's event loop. A searcher's end (or its wait time running out) posts the next
// step; the run owns every searcher it made, and deleting it ends the search without a result.
#pragma once

#include "model/scenes/embeddedscenerecallparameters.h"
#include "model/scenes/patch.h"
#include "net/core/seekobject.h"
#include "net/discovery/unit.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

enum eEmbeddedPatchLoopStatus : int
{
    LOOP_SEARCH_NO_LOOP = 0,
    LOOP_SEARCH_OUT_OF_REACH = 1,
    LOOP_SEARCH_LOOP_FOUND = 2,
    LOOP_SEARCH_UNREADABLE = 3,
};

// What one search shares: the names and the units it knows, how it reaches a patch manager, and
// the scenes on the path being followed.
struct sEmbeddedPatchLoopSearch
{
    // The local unit's own name.
    std::string mLocalUnitName;
    // The units found on the network; empty: the process-wide multi-unit finder's list.
    std::function<QList<sUnit>()> mFoundUnits;
    // The path of a unit's patch manager by unit type; empty: the unit's name, "/" and the
    // manager's name (the local unit's: the bare name).
    std::function<std::string(const std::string& unitName, int unitType)> mPatchManagerPath;
    // How long the page waits for one scene.
    unsigned long mWaitMilliseconds = 5000;

    int mStatus = LOOP_SEARCH_NO_LOOP;
    // The (unit, scene) pairs read so far in this search.
    std::set<std::pair<std::string, UWORD>> mRead;
};

class cEmbeddedPatchLoopSearcher : public cSeekObject
{
public:
    static constexpr char kRootName[] = "Embedded Patch Loop Searcher Root";
    static constexpr char kNameFormat[] = "Embedded Patch Loop Searcher %02d";
    static constexpr UWORD kConsolePatchRequest = 0x104;
    static constexpr UWORD kStageBoxPatchRequest = 0x4005;
    static constexpr int kUnitNameLength = 16;
    static constexpr int kTextRecordLength = 66;
    static constexpr int kMaxDepth = 32;
    static constexpr auto& kLocalUnitName = sEmbeddedSceneRecallParameters::kLocalUnitName;
    static constexpr auto& kMyUnitName = sEmbeddedSceneRecallParameters::kMyUnitName;

    // Seeks the target's patch manager at once (ConnectToUnit).
    cEmbeddedPatchLoopSearcher(const char* name, const char* startUnitName, UWORD startPatch,
                               const char* targetUnitName, int unitType, UWORD targetPatch,
                               sEmbeddedPatchLoopSearch* search, int depth = 0);
    ~cEmbeddedPatchLoopSearcher() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    bool IsDone() const;
    bool IsPatchComplete() const;
    // The next embedded recall of the fetched scene from `offset` (moved past it) while the status
    // is 0; false at the end or on an unreadable record (status 3).
    bool NextRecall(ULONG& offset, std::string& unit, UWORD& patch);
    // Whether a recall read in this searcher's scene leads to a scene still to fetch (`target`,
    // `type`); a loop, a unit out of reach or a chain too deep set the status instead.
    bool ShouldFollow(const std::string& targetUnitName, UWORD patch, std::string& target, int& type) const;
    // The searcher one level down for that scene, made under the registry lock; `finished` is
    // called on the pump when it ends.
    std::unique_ptr<cEmbeddedPatchLoopSearcher> MakeFollower(const std::string& target, int type, UWORD patch,
                                                             std::function<void()> finished) const;
    // The first searcher of a search (status and scenes read reset), or nullptr when the target unit is
    // of no known kind (status 1).
    static std::unique_ptr<cEmbeddedPatchLoopSearcher> MakeRoot(sEmbeddedPatchLoopSearch& search, UWORD startPatch,
                                                                const std::string& targetUnitName, UWORD targetPatch,
                                                                std::function<void()> finished);
    // Called (on the pump, under the registry lock) when the scene is complete or cannot come.
    void SetFinishedHandler(std::function<void()> finished);
    // The unit type of a name (the table above).
    int GetUnitType(const std::string& unitName) const;
    static int GetUnitType(const sEmbeddedPatchLoopSearch& search, const std::string& unitName);

private:
    void ConnectToUnit();
    void RequestPatch();
    void PatchReply(const cVXNetMessage& message);
    void Finish(bool complete);
    bool NextRecallDravo(ULONG& offset, std::string& unit, UWORD& patch);
    bool NextRecallText(ULONG& offset, std::string& unit, UWORD& patch);

    std::string mStartUnitName;
    UWORD mStartPatch;
    std::string mTargetUnitName;
    int mUnitType;
    UWORD mTargetPatch;
    sEmbeddedPatchLoopSearch* mSearch;
    int mDepth;
    bool mFailed = false;
    UWORD mManagerHandle = kNoHandle;
    UWORD mManagerConnection = kNoConnection;
    bool mWaiting = false;
    std::unique_ptr<cPatch> mPatch;
    UBYTE mReplyCount = 0;
    ULONG mReceivedBytes = 0;
    bool mDone = false;
    bool mComplete = false;
    mutable QMutex mDoneLock;
    std::function<void()> mFinished;
};

// One search run without a wait on its thread (which must run an event loop): made, started and
// deleted there. `done` is called once from that event loop, never inside Start; deleting the run
// before that deletes its searchers and calls nothing.
class cEmbeddedPatchLoopSearchRun : public QObject
{
public:
    explicit cEmbeddedPatchLoopSearchRun(sEmbeddedPatchLoopSearch search, QObject* parent = nullptr);
    ~cEmbeddedPatchLoopSearchRun() override;

    void Start(UWORD startPatch, const std::string& targetUnitName, UWORD targetPatch, std::function<void(int)> done);
    bool IsRunning() const { return static_cast<bool>(mDone); }
    const sEmbeddedPatchLoopSearch& GetSearch() const { return mSearch; }

private:
    struct sLevel
    {
        std::unique_ptr<cEmbeddedPatchLoopSearcher> mSearcher;
        std::pair<std::string, UWORD> mStep;
        quint64 mId = 0;
        bool mReading = false;
        ULONG mOffset = 0;
    };

    std::function<void()> FinishedHandler(quint64 id);
    void Wait(quint64 id);
    void SearcherFinished(quint64 id);
    void Continue();
    void End();
    void DropLevels();

    sEmbeddedPatchLoopSearch mSearch;
    std::vector<sLevel> mLevels;
    QTimer mWaitTimer;
    quint64 mNextId = 0;
    std::function<void(int)> mDone;
};
