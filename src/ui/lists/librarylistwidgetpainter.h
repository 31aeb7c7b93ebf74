// The list row of the preset library pages: one library, its name after its location icon and,
// optionally, its type in italics at the right end. A snapshot of the key: the pages rebuild the
// rows after a rename. Location icons (shared with the show rows): factory, user (the unit's own)
// and USB; any other location draws none.
#pragma once

#include "console/libraries/librarykey.h"
#include "ui/lists/abstractlistitem.h"

class QImage;

// The location icon of a library or show location; null for an unknown location.
const QImage* LocationIcon(int location);
// Draws the row's name after the icon column and the location icon, as library and show rows do.
// The name is never shortened: a long one runs on under a type text drawn after it. A name wider
// than its column is drawn in the row font narrowed to fit (no narrower than the letters read);
// the painter's font is left as it came.
void PaintNameWithLocationIcon(QPainter* painter, const QRect& rowRect, const QString& name, int location);

class cLibraryListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    cLibraryListWidgetPainter(const sLibraryKey& key, bool showType);
    ~cLibraryListWidgetPainter() override;

    QString GetDescription() const override { return mKey.mName; }
    void Paint(QPainter* painter, const QRect& rowRect) override;

    const sLibraryKey& GetKey() const { return mKey; }
    static bool LessThan(const cLibraryListWidgetPainter* first, const cLibraryListWidgetPainter* second);

private:
    sLibraryKey mKey;
    bool mShowType;
};
