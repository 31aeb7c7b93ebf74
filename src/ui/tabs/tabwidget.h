// The tab widget of the pages: a tab bar (its own, or one the page placed elsewhere) over a pane
// that stacks the pages of the tabs and shows the current one. Set up once, before the first group
// is added. Before a page is shown or hidden, a control inside this widget that is attached to the
// external controller is detached. Pane calls before setup are reported and ignored. GUI thread
// only.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/tabs/tabcontrollerabstract.h"

#include <QRect>

class cTabPane;
struct sTabWidgetStyle;

class cTabWidget : public cTabControllerAbstractQWidget
{
    Q_OBJECT

public:
    explicit cTabWidget(QWidget* parent = nullptr);
    ~cTabWidget() override;

    // Own bar and pane at fixed rectangles, no layout.
    void Setup(QRect tabBarRect, QRect paneRect, const sTabWidgetStyle* style);
    // A bar the page made and styled itself (it is not deleted with this widget); the pane fills
    // this widget.
    void Setup(cTabBar* tabBar, const sTabWidgetStyle* style);
    // Own bar of `size` pixels across, above the pane (horizontal style) or left of it (vertical),
    // `spacing` pixels apart.
    void SetupWithOwnTabBar(UWORD size, UWORD spacing, const sTabWidgetStyle* style);

    void SetPaneContentsMargins(int left, int top, int right, int bottom);
    cTabPane* GetPane() const { return mPane; }
    bool IsTabBarExternal() const { return mTabBarIsExternal; }

protected:
    void AddTabPage(cTab* tab) override;
    void ShowTabPage(cTab* tab) override;
    void HideTabPage(cTab* tab) override;

private:
    bool RefuseSecondSetup() const;
    bool HasPane(const char* operation) const;
    void ReleaseExternalControl();

    bool mTabBarIsExternal = true;
    cTabPane* mPane = nullptr;
};
