#include "ui/fx/fxtapnotewidgetimages.h"

cFXTapNoteWidgetImages::cFXTapNoteWidgetImages(UWORD numberOfStates, const QPixmap& basePixmap,
                                               const QStringList& statePaths, const QStringList& alternativePaths,
                                               bool reverseDrag)
    : cStateMapable(numberOfStates)
    , mBasePixmap(basePixmap)
    , mStatePaths(statePaths)
    , mAlternativePaths(alternativePaths)
    , mStatePixmaps(GetNumberOfStates())
    , mAlternativePixmaps(GetNumberOfStates())
    , mReverseDrag(reverseDrag)
{
}

cFXTapNoteWidgetImages::~cFXTapNoteWidgetImages() = default;
