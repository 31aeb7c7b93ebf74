// A drop area with a dustbin picture for taking strips out of a strip layout: a strip drag that
// enters it tells the layout manager (whether the drag came from another producer), and a drop on
// it is refused, so the drag ends with Qt::IgnoreAction and the layout's end-of-drag handling runs
// (a moved strip is removed). The picture is rendered again only when marked dirty (first paint,
// highlight change, resize). GUI thread only.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class cStripLayoutManager;

class cStripDragTrashArea : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kIdleAlpha = 25;
    static constexpr int kHighlightedAlpha = 80;

    explicit cStripDragTrashArea(QWidget* parent = nullptr);
    ~cStripDragTrashArea() override;

    void SetLayoutManager(cStripLayoutManager* manager) { mLayoutManager = manager; }
    cStripLayoutManager* GetLayoutManager() const { return mLayoutManager.data(); }
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return mHighlighted; }
    // The alpha of the current fill.
    int GetFillAlpha() const { return mHighlighted ? kHighlightedAlpha : kIdleAlpha; }
    const QPixmap& GetPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void RenderPixmap();

    QPointer<cStripLayoutManager> mLayoutManager;
    bool mHighlighted = false;
    QPixmap mPicture;
    bool mPictureDirty = true;
};
