#include "editor/surfacesim/minihomescreenform.h"

#include "ui/toolbars/warningnotificationbuttonwidget.h"
#include "ui/widgets/styledpanel.h"

cMiniHomeScreenForm::cMiniHomeScreenForm(QWidget* parent)
    : cColouredWidget(parent, QColor(28, 28, 28))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cMiniHomeScreenForm"));
    resize(285, 197);
    mSouthPanel = new cStyledPanel(this);
    mSouthPanel->setObjectName(QStringLiteral("mSouthPanel"));
    mSouthPanel->setGeometry(5, 164, 275, 39);
    mWarningsWidget = new QWidget(mSouthPanel);
    mWarningsWidget->setObjectName(QStringLiteral("mWarningsWidget"));
    mWarningsWidget->setGeometry(232, -3, 33, 33);
    mWarningButton = new cWarningNotificationButtonWidget(mWarningsWidget);
    mWarningButton->setGeometry(0, 0, 33, 33);
}

cMiniHomeScreenForm::~cMiniHomeScreenForm() = default;
