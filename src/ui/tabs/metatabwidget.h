// A tab widget of tab widgets: its tabs show no pages, each selects one group of another (inner)
// tab controller, which then shows that group's tabs and pages. Whether the section may change is
// the inner controller's current page's answer, and a blocked change is announced by both
// controllers. Set up once. GUI thread only.
#pragma once

#include "ui/tabs/tabcontrollerabstract.h"

#include <QPointer>

struct sTabWidgetStyle;

class cMetaTabWidget : public cTabControllerAbstractQWidget
{
    Q_OBJECT

public:
    explicit cMetaTabWidget(QWidget* parent = nullptr);
    ~cMetaTabWidget() override;

    // Own bar over the widget's present rectangle; adds and shows the group, whose tabs carry the
    // inner controller's groups (cTab::SetInnerGroup).
    void Setup(cTabGroup* group, cTabControllerAbstractQWidget* inner, const sTabWidgetStyle* style);
    cTabControllerAbstractQWidget* GetInnerController() const { return mInnerController; }

    bool CanChangeTab() override;
    void ResumeTabChange() override;

protected:
    void AddTabPage(cTab* tab) override;
    void ShowTabPage(cTab* tab) override;
    void HideTabPage(cTab* tab) override;

private:
    QPointer<cTabControllerAbstractQWidget> mInnerController;
};
