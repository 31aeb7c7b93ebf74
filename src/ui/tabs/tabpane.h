// The page area of a tab widget: a stack of the tabs' pages showing the current one, inset by the
// style's page margin, over an optional background from the graphics factory (none for pane draw
// style 0), fetched for the size the pane has when it is painted or asked for.
//
// Pages not shown keep their updates disabled: a page change disables and enables the updates of
// the whole stack, and that walk then stops at each hidden page instead of passing through every
// widget of every page. A page has its updates back before it is shown (also when shown or moved
// out of the stack other than by a page change). GUI thread only.
#pragma once

#include <QPixmap>
#include <QWidget>

class QStackedWidget;
class cTab;
struct sTabWidgetStyle;

class cTabPane : public QWidget
{
    Q_OBJECT

public:
    cTabPane(const sTabWidgetStyle* style, QWidget* parent);
    ~cTabPane() override;

    // Adds the tab's page to the stack, once; a tab without a page is skipped. A page may be made
    // with the page stack as its parent (then it is not moved, and not styled again).
    void AddPage(cTab* tab);
    QWidget* GetCurrentPage() const;
    void SetCurrentPage(QWidget* page);
    void SetPageContentsMargins(int left, int top, int right, int bottom);
    QStackedWidget* GetPageStack() const { return mPageStack; }
    // The background for the present size (null for pane draw style 0).
    const QPixmap& GetBackground() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QStackedWidget* mPageStack = nullptr;
    const sTabWidgetStyle* mStyle = nullptr;
    mutable QPixmap mBackground;
};
