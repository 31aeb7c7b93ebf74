/*
 * Keeps the rows of a cue list in a QList whose order is the cue order. InsertScene and
 * AppendScene check their limits and then build the row through CreateItem, which also hooks the
 * row's deletion signal to the manager's own. Every removal of a single row goes through TakeItem,
 * so the row has left the list before it is deleted, at once or later. GetScenes and FindScene
 * read the scene numbers back from the rows themselves.
 */
#include "touchscreen/forms/scenes/cuelistwidgetmanager.h"

#include "net/core/errorreport.h"
#include "ui/lists/scenelistwidgetpainter.h"

cCueListWidgetManager::cCueListWidgetManager(cPatchIntermediate* patches)
    : QObject(nullptr)
    , mPatches(patches)
{
}

cCueListWidgetManager::~cCueListWidgetManager()
{
    Clear();
}

void cCueListWidgetManager::Clear()
{
    // The list is emptied before the rows are deleted, so code that runs during a row's
    // destruction finds no dangling pointers in mItems.
    const QList<cSceneListWidgetPainterWithDelete*> rows = mItems;
    mItems.clear();
    qDeleteAll(rows);
}

cSceneListWidgetPainterWithDelete* cCueListWidgetManager::GetItem(int index) const
{
    return index >= 0 && index < GetCount() ? mItems.at(index) : nullptr;
}

int cCueListWidgetManager::PositionOf(const cSceneListWidgetPainterWithDelete* row) const
{
    return static_cast<int>(mItems.indexOf(const_cast<cSceneListWidgetPainterWithDelete*>(row)));
}

void cCueListWidgetManager::GetScenes(std::array<UWORD, kCapacity>& scenes) const
{
    scenes.fill(kEmptyEntry);
    for (int i = 0; i < GetCount(); ++i)
        scenes[static_cast<std::size_t>(i)] = mItems.at(i)->GetSceneIndex();
}

cSceneListWidgetPainterWithDelete* cCueListWidgetManager::CreateItem(UWORD scene, int index)
{
    auto* row = new cSceneListWidgetPainterWithDelete(scene, static_cast<UWORD>(index), this, mPatches);
    connect(row, &cSceneListWidgetPainterWithDelete::RequestDeletion, this,
            &cCueListWidgetManager::CueListItemDeleteRequest);
    return row;
}

bool cCueListWidgetManager::InsertScene(UWORD scene, int index)
{
    if (index < 0 || index > GetCount()) {
        VX_REPORT_ERROR("Insert Index %d out of bounds", index);
        return false;
    }
    if (IsFull()) {
        VX_REPORT_ERROR("Playlist is full, can't add anymore");
        return false;
    }
    mItems.insert(index, CreateItem(scene, index));
    return true;
}

bool cCueListWidgetManager::AppendScene(UWORD scene)
{
    if (IsFull()) {
        VX_REPORT_ERROR("Playlist is full, can't add anymore");
        return false;
    }
    mItems.append(CreateItem(scene, GetCount()));
    return true;
}

cSceneListWidgetPainterWithDelete* cCueListWidgetManager::TakeItem(int index)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return mItems.takeAt(index);
}

void cCueListWidgetManager::RemoveSceneAt(int index)
{
    // The deferred delete suits a request that comes from the row's own RequestDeletion signal: an
    // immediate delete would destroy the sender while it is still emitting.
    if (cSceneListWidgetPainterWithDelete* row = TakeItem(index))
        row->deleteLater();
}

void cCueListWidgetManager::DeleteSceneAt(int index)
{
    delete TakeItem(index);
}

UWORD cCueListWidgetManager::FindScene(UWORD scene) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (mItems.at(i)->GetSceneIndex() == scene)
            return static_cast<UWORD>(i);
    // kNotFound is 500, one past the last possible position 499, so it cannot be mistaken for a
    // row.
    return kNotFound;
}
