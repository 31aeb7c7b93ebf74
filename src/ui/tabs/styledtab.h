// One tab button of a tab bar: the tab's background from the graphics factory (shaped by whether
// it is the bar's first, last or only visible button) under its label or icon. Selected,
// highlighted (the label colour wins over selected), first and last change its look. The tab is
// held guarded: a bar may outlive the groups that own its tabs, and a button whose tab is gone
// draws only its background. GUI thread only.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class cTab;
struct sTabWidgetStyle;

class cStyledTab : public QWidget
{
    Q_OBJECT

public:
    cStyledTab(cTab* tab, const sTabWidgetStyle* style, QWidget* parent);
    ~cStyledTab() override;

    cTab* GetTab() const { return mTab; }
    // Whether the tab exists and is visible.
    bool IsTabVisible() const;

    void SetSelected(bool selected);
    bool IsSelected() const { return mSelected; }
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return mHighlighted; }
    void SetFirst(bool first);
    void SetLast(bool last);
    bool IsFirst() const { return mFirst; }
    bool IsLast() const { return mLast; }
    // The end shape the background is drawn with (TAB_ONLY, the style's first or last, or TAB_MIDDLE).
    int GetEndShape() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void TabSelected(cStyledTab* tab);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreatePixmaps();

    QPointer<cTab> mTab;
    QPixmap mNormalPixmap;
    QPixmap mSelectedPixmap;
    bool mPixmapsDirty = true;
    bool mSelected = false;
    bool mFirst = false;
    bool mLast = false;
    bool mHighlighted = false;
    const sTabWidgetStyle* mStyle = nullptr;
};
