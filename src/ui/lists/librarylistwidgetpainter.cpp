#include "ui/lists/librarylistwidgetpainter.h"

#include "console/libraries/librarymanager.h"
#include "ui/constants/fittedfont.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kIconInset = 7;
constexpr int kNameLeft = 30;
constexpr int kNameRightMargin = 10;
constexpr int kTypeWidth = 70;
constexpr int kTypeRightMargin = 11;
// The narrowest a name is drawn, in percent of the row font's width: the free face the list font
// resolves to keeps its upright stems a whole pixel wide down to about here (2.4 pixels at 13 points,
// 1.08 at 44 %), so the letters still read.
constexpr int kNarrowestNameStretch = 44;

// The row font, or that font narrowed just enough for the name to fit the room. The free face
// that stands in for the list font is wider than the face the lists were laid out for, so a long
// name would run past the end of its column and be cut there; names that fit keep the row font as
// it is. A name wider than the room even at the narrowest is drawn at the narrowest and ends at
// the room's edge.
QFont NameFontForRoom(const QFont& font, const QString& name, int room, const QPaintDevice* device)
{
    return FontNarrowedToFit(font, { name }, room, kNarrowestNameStretch, device);
}

} // namespace

const QImage* LocationIcon(int location)
{
    const cIconImages& icons = cImageManager::Instance()->GetIconImages();
    switch (location) {
    case 0:
        return &icons.GetFactory20x20();
    case 1:
        return &icons.GetUser20x20();
    case 2:
        return &icons.GetUSB20x20();
    default:
        return nullptr;
    }
}

void PaintNameWithLocationIcon(QPainter* painter, const QRect& rowRect, const QString& name, int location)
{
    const QRect nameRect(QPoint(rowRect.left() + kNameLeft, rowRect.top()),
                         QPoint(rowRect.right() - kNameRightMargin, rowRect.bottom()));
    const QFont font = painter->font();
    painter->setFont(NameFontForRoom(font, name, nameRect.width(), painter->device()));
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->setFont(font);
    if (const QImage* icon = LocationIcon(location); icon != nullptr && !icon->isNull())
        painter->drawImage(QPoint(rowRect.left() + kIconInset, rowRect.top() + kIconInset), *icon);
}

cLibraryListWidgetPainter::cLibraryListWidgetPainter(const sLibraryKey& key, bool showType)
    : mKey(key)
    , mShowType(showType)
{
}

cLibraryListWidgetPainter::~cLibraryListWidgetPainter() = default;

void cLibraryListWidgetPainter::Paint(QPainter* painter, const QRect& rowRect)
{
    PaintNameWithLocationIcon(painter, rowRect, GetDescription(), mKey.mLocation);
    const QFont font = painter->font();
    if (mShowType) {
        QFont italic = font;
        italic.setItalic(true);
        painter->setFont(italic);
        const QRect typeRect(QPoint(rowRect.right() - kTypeWidth, rowRect.top()),
                             QPoint(rowRect.right() - kTypeRightMargin, rowRect.bottom()));
        painter->drawText(typeRect, Qt::AlignRight | Qt::AlignVCenter, mKey.mType);
    }
    painter->setFont(font);
}

bool cLibraryListWidgetPainter::LessThan(const cLibraryListWidgetPainter* first,
                                         const cLibraryListWidgetPainter* second)
{
    return CaseInsensitiveLessThan(first->mKey.mName, second->mKey.mName);
}
