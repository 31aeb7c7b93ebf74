/*
 * Keeps the call log and the live-page count in file-wide variables shared by every placeholder
 * page, so a page's entries stay in the log after the page itself is deleted.
 */
#include "touchscreen/forms/setup/setupplaceholderpage.h"

#include <QLabel>

namespace {

QStringList gPlaceholderCalls;
int gLivePlaceholders = 0;

} // namespace

QStringList GetSetupPlaceholderCalls()
{
    return gPlaceholderCalls;
}

void ClearSetupPlaceholderCalls()
{
    gPlaceholderCalls.clear();
}

int GetLiveSetupPlaceholderCount()
{
    return gLivePlaceholders;
}

cSetupPlaceholderPage::cSetupPlaceholderPage(const QString& className, QWidget* parent)
    : cFormBase(parent)
    , mClassName(className)
{
    setObjectName(className);
    SetHelpLinks(className);
    resize(780, 460);
    auto* label = new QLabel(className, this);
    label->setObjectName(QStringLiteral("mPlaceholderLabel"));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(0, 0, 780, 460);
    ++gLivePlaceholders;
    Record(QStringLiteral("create"));
}

cSetupPlaceholderPage::~cSetupPlaceholderPage()
{
    // The class name member still exists while the destructor body runs, so the entry can be built
    // from it: a page for class "X" that is made and then deleted leaves "X::create" and
    // "X::delete".
    --gLivePlaceholders;
    Record(QStringLiteral("delete"));
}

void cSetupPlaceholderPage::ActivateForm()
{
    // The base class runs first, so the entry is added only after its activation returns.
    cFormBase::ActivateForm();
    Record(QStringLiteral("ActivateForm"));
}

void cSetupPlaceholderPage::DeactivateForm()
{
    cFormBase::DeactivateForm();
    Record(QStringLiteral("DeactivateForm"));
}

void cSetupPlaceholderPage::ResendTouchscreenBrightness()
{
    Record(QStringLiteral("ResendTouchscreenBrightness"));
}

void cSetupPlaceholderPage::Record(const QString& operation) const
{
    gPlaceholderCalls << mClassName + QStringLiteral("::") + operation;
}
