// The rows of the cue-list editor's current cue list, in order: one row (a scene row with a
// delete mark) per entry, up to the 500 positions of the stored cue list. Used positions are
// contiguous from 0. The manager owns the rows and passes each row's delete request on as
// CueListItemDeleteRequest. A row's position is where it stands in the manager. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QList>
#include <QObject>
#include <array>

class cPatchIntermediate;
class cSceneListWidgetPainterWithDelete;

class cCueListWidgetManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCapacity = 500;
    static constexpr UWORD kEmptyEntry = 0xFFFF;
    static constexpr UWORD kNotFound = kCapacity;

    // `patches`: the intermediate whose names and allocation the rows show.
    explicit cCueListWidgetManager(cPatchIntermediate* patches);
    ~cCueListWidgetManager() override;

    // Deletes every row at once.
    void Clear();
    int GetCount() const { return static_cast<int>(mItems.size()); }
    bool IsFull() const { return GetCount() >= kCapacity; }
    // The row at the position; null past the used positions.
    cSceneListWidgetPainterWithDelete* GetItem(int index) const;
    // The position of the row; -1 when it is none of the manager's rows.
    int PositionOf(const cSceneListWidgetPainterWithDelete* row) const;
    // The scene index of each row in order, then 0xFFFF for every further position.
    void GetScenes(std::array<UWORD, kCapacity>& scenes) const;
    // A new row for the scene at the position (0 to the count); false, reported, for a position
    // out of bounds ("Insert Index %d out of bounds") or a full list ("Playlist is full, can't add
    // anymore"), the list unchanged.
    bool InsertScene(UWORD scene, int index);
    // A new row at the end; false, reported, when the list is full.
    bool AppendScene(UWORD scene);
    // Removes the row without deleting it; null for an unused position.
    cSceneListWidgetPainterWithDelete* TakeItem(int index);
    // Removes the row and deletes it once control returns to the event loop.
    void RemoveSceneAt(int index);
    // Removes the row and deletes it at once.
    void DeleteSceneAt(int index);
    // The position of the first row holding the scene; kNotFound when none does.
    UWORD FindScene(UWORD scene) const;

signals:
    // A relay of every row's RequestDeletion.
    void CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete* row);

private:
    cSceneListWidgetPainterWithDelete* CreateItem(UWORD scene, int index);

    cPatchIntermediate* mPatches;
    QList<cSceneListWidgetPainterWithDelete*> mItems;
};
