// "Embedded Scene Recall": a scene can carry recalls of scenes on other units (or on this one),
// each "when this scene is recalled, recall scene N on unit U after D seconds". The embedded
// recall page stores one here with method 256 (scene, delay, unit name) and then has the patch
// manager add this object's status to a scene, which may hold several. When the scene is recalled
// the patch manager hands each stored status back (methods 10 and 14); the object then finds the
// unit among the units found on the network and starts a worker that finds that unit's patch
// manager, waits out the delay and sends the recall. A status handed back never replaces the
// recall held here.
//
// Only this program's own objects hand a status back (its patch manager, as a scene is recalled):
// one from a connection is refused with a report, since it would start recalls on any unit. Method
// 256 is taken from the program's own objects (the recall page), the unit's link and a login that
// may store scenes (cConnectionRights); a refusal is reported once.
//
// Status (version 1, words big-endian): version, scene (UWORD), delay (UWORD, 1/256 s), unit name
// with its terminating zero. Method 256: scene, delay, unit name. Unit names are at most 16
// characters; longer ones are cut. "Local Unit" names this unit's own patch manager; a name equal
// to this unit's own name does nothing (the scene is already recalled here).
//
// Message pump only; made and deleted by the engine container under the registry lock.
#pragma once

#include "model/scenes/embeddedscenerecallparameters.h"
#include "net/core/netobject.h"
#include "net/discovery/unit.h"

#include <QList>
#include <functional>
#include <string>
#include <vector>

class cEmbeddedPatchRecallWorker;

// The kinds of target unit.
enum eEmbeddedRecallBoxType : UBYTE
{
    EMBEDDED_RECALL_LOCAL_UNIT = 0,
    EMBEDDED_RECALL_DESKTOP_SIMULATOR = 1,
    EMBEDDED_RECALL_STAGE_BOX = 2,
    EMBEDDED_RECALL_CONSOLE = 3,
    EMBEDDED_RECALL_NOT_FOUND = 4,
};

class cEmbeddedPatchRecall : public cNetObject, public sEmbeddedSceneRecallParameters
{
public:
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr int kUnitNameLength = 16;
    // A recall's scene and delay are taken as they come: any scene word (a stage box or desktop
    // simulator is sent its low byte) and any delay up to 0xFFFF (256 s).
    // A target unit that leaves the seeks of its patch manager unanswered, or that went away and is
    // not back, is waited for without end; at most this many recalls of one target wait so, and a
    // further one is not started (reported), so that a silent unit holds no more workers and
    // handles than that, while recalls of every other unit go on. A scene recall needs no right:
    // without the bound, a peer's recalls of a scene that carries embedded recalls would add
    // workers without end.
    static constexpr int kMostRecallsWaitingForOneTarget = 32;

    // `localUnitName` gives this unit's name; `foundUnits` the units found so far (empty: the
    // process-wide multi-unit finder's list).
    cEmbeddedPatchRecall(const char* name, std::function<std::string()> localUnitName,
                         std::function<QList<sUnit>()> foundUnits = {});
    ~cEmbeddedPatchRecall() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;

    // The target of a unit name: its address and kind (EMBEDDED_RECALL_NOT_FOUND when unknown).
    eEmbeddedRecallBoxType FindUnit(const char* name, QHostAddress& address) const;

    // The recall held (for the page and tests).
    UWORD GetSceneNumber() const { return mSceneNumber; }
    UWORD GetDelay() const { return mDelay; }
    const char* GetUnitName() const { return mUnitName; }
    // The workers started and not yet deleted (null entries for finished ones inside the array).
    const std::vector<cEmbeddedPatchRecallWorker*>& GetWorkers() const { return mWorkers; }

private:
    // Whether a status comes from this program's own objects; a refusal is reported.
    bool FromThisProgram(const cVXNetMessage& message) const;
    void SetEmbeddedRecall(const cVXNetMessage& message);
    void SetStatus(const cVXNetMessage& message);
    void GetStatus(const cVXNetMessage& message);

    std::function<std::string()> mLocalUnitName;
    std::function<QList<sUnit>()> mFoundUnits;
    std::vector<cEmbeddedPatchRecallWorker*> mWorkers;
    UWORD mSceneNumber = 0;
    UWORD mDelay = 0;
    char mUnitName[kUnitNameLength + 1] {};
};
