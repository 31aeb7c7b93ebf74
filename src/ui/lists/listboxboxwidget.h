// The inner viewport of a list box: it paints the grey fill, the scroll track and handle on its
// right-hand side, and the visible rows with their backgrounds, their own painting and the
// selection and pressed overlays. It holds no list state: everything comes from its list box,
// which diverts the viewport's paint events to its PaintViewport hook (by default PaintContents).
// The pixmaps come from the graphics factory and are fetched again only when the list resizes;
// only the rows that intersect the viewport are visited.
#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class cListboxWidget;

class cListboxBoxWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cListboxBoxWidget(cListboxWidget* listbox);
    ~cListboxBoxWidget() override;

    static constexpr int GetScrollBarWidth() { return 12; }
    static constexpr int GetScrollHandleLength() { return 25; }

    void RebuildPixmaps();
    // In viewport coordinates; null when the list cannot scroll.
    QRect GetScrollHandleRect() const;
    void PaintContents(QPaintEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    cListboxWidget* mListbox;
    QPixmap mRowBackground;
    QPixmap mConnectedSelectionOverlay;
    QPixmap mSelectionOverlay;
    QPixmap mPressedOverlay;
    QPixmap mScrollHandle;
    QPainterPath mScrollTrack;
};
