// The state pictures of the note and fraction selectors of the delay panels: a state map with one
// picture path and one alternative path per state, the base pixmap the selector takes its size
// from, and whether a drag moves the selector the other way. The pixmaps per state start empty;
// the selector widget fills them from the paths.
#pragma once

#include "model/fx/statemapable.h"

#include <QList>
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

private:
    QPixmap mBasePixmap;
    QStringList mStatePaths;
    QStringList mAlternativePaths;
    QList<QPixmap> mStatePixmaps;
    QList<QPixmap> mAlternativePixmaps;
    bool mReverseDrag;
};
