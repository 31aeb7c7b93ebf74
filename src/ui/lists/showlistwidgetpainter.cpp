/*
 * Draws a show row from the name and location read at construction, and orders rows by name.
 */
#include "ui/lists/showlistwidgetpainter.h"

#include "console/show/show.h"
#include "ui/lists/librarylistwidgetpainter.h"

cShowListWidgetPainter::cShowListWidgetPainter(const cShow* show)
    : mShow(show)
    , mName(show != nullptr ? show->GetName() : QString())
    , mLocation(show != nullptr ? static_cast<int>(show->GetLocation()) : -1)
{
}

cShowListWidgetPainter::~cShowListWidgetPainter() = default;

void cShowListWidgetPainter::Paint(QPainter* painter, const QRect& rowRect)
{
    PaintNameWithLocationIcon(painter, rowRect, GetDescription(), mLocation);
}

bool cShowListWidgetPainter::LessThan(const cShowListWidgetPainter* first, const cShowListWidgetPainter* second)
{
    // Reads the show's current name, not the row's copy, so the show must still exist while rows
    // are sorted. Case is ignored: "alpha" and "Alpha" count as equal.
    const QString firstName = first->mShow != nullptr ? first->mShow->GetName() : first->mName;
    const QString secondName = second->mShow != nullptr ? second->mShow->GetName() : second->mName;
    return firstName.toLower() < secondName.toLower();
}
