// The scene rows of the scene pages and choosers:
// - cSceneListWidgetPainter: one scene of the scene memory, "n)  name" with a tick at the right
//   end when the scene is stored; it follows the patch intermediate's name and allocation changes
//   of its own patch (queued, so the slots run on the GUI thread).
// - cSceneListWidgetPainterWithDelete: a cue list entry, drawn with a dustbin in place of the
//   tick; a press on the dustbin's column asks for the entry's deletion and is not a selection.
//
// The patch intermediate is the UI manager holder's unless one is given; without one a row reads
// "n)  ", is never stored and connects to nothing. The intermediate is held by a guarded pointer.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/lists/abstractlistitem.h"

#include <QPointer>
#include <QRect>

class cPatchIntermediate;

class cSceneListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    // Scene index 0..499 (the patch number is index + 1).
    cSceneListWidgetPainter(UWORD sceneIndex, QObject* parent);
    cSceneListWidgetPainter(UWORD sceneIndex, QObject* parent, cPatchIntermediate* patches);
    ~cSceneListWidgetPainter() override;

    QString GetDescription() const override;
    void Paint(QPainter* painter, const QRect& rowRect) override;

    UWORD GetSceneIndex() const { return mSceneIndex; }
    UWORD GetPatchNumber() const { return static_cast<UWORD>(mSceneIndex + 1); }
    QRect GetIconRect() const { return mIconRect; }
    bool IsMarked() const { return mMarked; }
    void SetMarked(bool marked) { mMarked = marked; }
    // Whether the row shows its tick (the scene is stored).
    bool IsStored() const;

public slots:
    void PatchNameChanged(UWORD patch);
    virtual void PatchAllocationChanged(UWORD patch);

protected:
    void PaintDescription(QPainter* painter, const QRect& rowRect) const;
    // Places the icon at the row's right end, centred in the row's art, and draws it there.
    void PaintIcon(QPainter* painter, const QRect& rowRect, const QImage& icon);

private:
    UWORD mSceneIndex;
    QRect mIconRect;
    bool mMarked = false;
    QPointer<cPatchIntermediate> mPatches;
};

class cSceneListWidgetPainterWithDelete : public cSceneListWidgetPainter
{
    Q_OBJECT

public:
    cSceneListWidgetPainterWithDelete(UWORD sceneIndex, UWORD cuePosition, QObject* parent);
    cSceneListWidgetPainterWithDelete(UWORD sceneIndex, UWORD cuePosition, QObject* parent,
                                      cPatchIntermediate* patches);
    ~cSceneListWidgetPainterWithDelete() override;

    void Paint(QPainter* painter, const QRect& rowRect) override;
    bool HandlePress(int x) override;
    UWORD GetCuePosition() const { return mCuePosition; }

signals:
    void RequestDeletion(cSceneListWidgetPainterWithDelete* row);

public slots:
    void PatchAllocationChanged(UWORD patch) override;

private:
    UWORD mCuePosition;
};
