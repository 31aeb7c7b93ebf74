// The mini home screen of the surface window's TFT panel, as far as the surface window needs it
// today: the dark panel and, at the bottom right, the warning button that brings up the
// touch-screen window. The status lines (connection, console, version, user, show, scene, mix
// channel) are not built yet: this class is the seam the full screen replaces.
//
// GUI thread.
#pragma once

#include "ui/widgets/colouredwidget.h"

class cStyledPanel;
class cWarningNotificationButtonWidget;

class cMiniHomeScreenForm : public cColouredWidget
{
    Q_OBJECT
public:
    explicit cMiniHomeScreenForm(QWidget* parent = nullptr);
    ~cMiniHomeScreenForm() override;

    cWarningNotificationButtonWidget* GetWarningNotificationButton() const { return mWarningButton; }

private:
    cStyledPanel* mSouthPanel = nullptr;
    QWidget* mWarningsWidget = nullptr;
    cWarningNotificationButtonWidget* mWarningButton = nullptr;
};
