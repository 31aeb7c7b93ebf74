// Where the cue-list editor's small modal pages stand: centred on (400, 300) of the 800 x 600
// touch screen, whatever their size (halves truncated toward zero).
#pragma once

#include <QRect>
#include <QSize>

namespace ScenePages {

inline QRect CentredPopupRect(QSize size)
{
    return QRect(400 - size.width() / 2, 300 - size.height() / 2, size.width(), size.height());
}

} // namespace ScenePages
