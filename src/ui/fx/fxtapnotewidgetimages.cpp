/*
 * Holds the pictures for each state and puts a mutex around the two state-map calls, so that a
 * lookup never meets a half-written map.
 */
#include "ui/fx/fxtapnotewidgetimages.h"

#include <QMutexLocker>

// Path lists longer than the state count are cut; shorter ones stay short and yield an empty path.
// The pixmap lists get one null entry per state, so any state below the count is a valid index.
cFXTapNoteWidgetImages::cFXTapNoteWidgetImages(UWORD numberOfStates, const QPixmap& basePixmap,
                                               const QStringList& statePaths, const QStringList& alternativePaths,
                                               bool reverseDrag)
    : cStateMapable(numberOfStates)
    , mBasePixmap(basePixmap)
    , mStatePaths(statePaths.mid(0, GetNumberOfStates()))
    , mAlternativePaths(alternativePaths.mid(0, GetNumberOfStates()))
    , mStatePixmaps(GetNumberOfStates())
    , mAlternativePixmaps(GetNumberOfStates())
    , mReverseDrag(reverseDrag)
{
}

cFXTapNoteWidgetImages::~cFXTapNoteWidgetImages() = default;

UBYTE cFXTapNoteWidgetImages::LockedStateFromPosition(float position) const
{
    QMutexLocker locker(&mStateMapMutex);
    return GetStateFromPosition(position);
}

void cFXTapNoteWidgetImages::LockedSetStateMapForLinearOffsetParam(const sIFXDSPParameterType& type)
{
    QMutexLocker locker(&mStateMapMutex);
    SetStateMapForLinearOffsetParam(type);
}
