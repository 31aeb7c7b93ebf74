#include "ui/lists/librarylistwidgetpainter.h"

#include "console/libraries/librarymanager.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"

#include <QPainter>

namespace {

constexpr int kIconInset = 7;
constexpr int kNameLeft = 30;
constexpr int kNameRightMargin = 10;
constexpr int kTypeWidth = 70;
constexpr int kTypeRightMargin = 11;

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
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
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
