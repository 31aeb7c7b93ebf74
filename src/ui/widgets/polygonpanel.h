// A background panel of any outline: the widget takes the shape of a polygon (its mask), is filled
// with a dark vertical grey gradient and outlined in black. The polygon is in the panel's own
// coordinates; the widget is sized to its bounding rectangle (right - left + 1 by bottom - top + 1)
// and not moved, so callers pass a polygon whose bounding rectangle starts at (0, 0). The outline
// closes only where the polygon repeats its first point at the end.
//
// The look is rendered into a cached pixmap on the first paint after SetPolygon or a resize.
// GUI thread only.
#pragma once

#include <QPixmap>
#include <QPolygon>
#include <QWidget>

class cPolygonPanel : public QWidget
{
    Q_OBJECT

public:
    explicit cPolygonPanel(QWidget* parent = nullptr);
    ~cPolygonPanel() override;

    void SetPolygon(const QPolygon& polygon);
    const QPolygon& GetPolygon() const { return mPolygon; }
    bool IsDirty() const { return mDirty; }

    // A hook for subclasses; nothing calls it.
    virtual void PolygonPanelHook() {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RenderPolygon();

    QPolygon mPolygon;
    bool mDirty = true;
    QPixmap mPixmap;
};
