// The base of the page toolbars (north and south): a title and an optional subtitle drawn over a
// background picture that the subclass renders. The background is rebuilt lazily: a resize or a
// new text colour only marks it dirty, and the next paint asks the subclass to render it before
// fetching it; title and subtitle changes repaint without rebuilding it. Every change posts a
// deferred repaint (UpdateLater), so changes in a row cost one paint.
//
// The title is drawn in the 20 pt title font at x 8 on the baseline trunc(height / 2 + ascent / 2);
// a subtitle, "» " and its text in the 12 pt font, starts at trunc(title width * 1.35 + 11) on the
// same baseline. Neither is clipped. GUI thread only.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

class cToolbarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cToolbarWidget(QWidget* parent = nullptr);
    ~cToolbarWidget() override;

    void SetTitle(const QString& title);
    void SetSubtitle(const QString& subtitle);
    void SetTextColour(const QColor& colour);
    QString GetTitle() const { return mTitle; }
    QString GetSubtitle() const { return mSubtitle; }
    bool IsBackgroundDirty() const { return mBackgroundDirty; }

    // Where the texts are drawn for the current size and title.
    int GetTextBaseline() const;
    int GetSubtitleX() const;

    // A hook for subclasses; nothing calls it.
    virtual void ToolbarHook() {}

protected:
    // Redraws the subclass's background picture for the current size.
    virtual void RenderBackground() = 0;
    // The picture to draw under the texts; a null one draws none.
    virtual QPixmap GetBackgroundPixmap() const = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The fill of both toolbars' bands: the shaded gradient of (70, 70, 70) down the middle column.
    static QBrush BandBrush(int width, int height);
    static QPen OutlinePen();

private:
    QString mTitle;
    QString mSubtitle;
    QColor mTextColour;
    bool mBackgroundDirty = true;
};
