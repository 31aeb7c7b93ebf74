// The state pictures of the note and fraction selectors of the delay panels: a state map with one
// picture path and one alternative path per state, the overlay drawn over the note while the
// selector is tied to the external controller (its size is the pictures' size), and whether a drag
// moves the selector the other way. The pixmaps per state start empty; the selector widget fills
// them from the paths on first paint, so every selector of one kind shares one decoded copy.
//
// One object serves the selectors of every unit: a panel sets the state map (GUI thread) while a
// driver of another unit reads it (message pump), so both go through the Locked... operations,
// which hold the state-map lock. The pixmaps are touched only by painting (GUI thread).
#pragma once

#include "model/fx/statemapable.h"

#include <QList>
#include <QMutex>
#include <QPixmap>
#include <QStringList>

class cFXTapNoteWidgetImages : public cStateMapable
{
public:
    cFXTapNoteWidgetImages(UWORD numberOfStates, const QPixmap& basePixmap, const QStringList& statePaths,
                           const QStringList& alternativePaths, bool reverseDrag);
    ~cFXTapNoteWidgetImages() override;

    const QPixmap& GetBasePixmap() const { return mBasePixmap; }
    // The path of a state ("" past the lists).
    QString GetStatePath(UWORD state) const { return mStatePaths.value(state); }
    QString GetAlternativeStatePath(UWORD state) const { return mAlternativePaths.value(state); }
    QPixmap& StatePixmap(UWORD state) { return mStatePixmaps[state]; }
    QPixmap& AlternativeStatePixmap(UWORD state) { return mAlternativePixmaps[state]; }
    bool IsReverseDrag() const { return mReverseDrag; }

    // The state map under the state-map lock (any thread).
    UBYTE LockedStateFromPosition(float position) const;
    void LockedSetStateMapForLinearOffsetParam(const sIFXDSPParameterType& type);

private:
    QPixmap mBasePixmap;
    QStringList mStatePaths;
    QStringList mAlternativePaths;
    QList<QPixmap> mStatePixmaps;
    QList<QPixmap> mAlternativePixmaps;
    bool mReverseDrag;
    mutable QMutex mStateMapMutex;
};
