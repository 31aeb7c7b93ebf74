#include "touchscreen/shell/shellseams.h"

namespace {

QStringList& StandInCalls()
{
    static QStringList calls;
    return calls;
}

int& LiveStandInPages()
{
    static int count = 0;
    return count;
}

} // namespace

QStringList GetStandInCalls()
{
    return StandInCalls();
}

void ClearStandInCalls()
{
    StandInCalls().clear();
}

void RecordStandInCall(const QString& call)
{
    StandInCalls().append(call);
}

int GetLiveStandInPageCount()
{
    return LiveStandInPages();
}

cStandInPage::cStandInPage(const char* className, const QString& helpLink, QWidget* parent)
    : cFormBase(parent)
    , mClassName(QString::fromLatin1(className))
{
    // A name the base has already set is kept; the log uses mClassName either way.
    if (objectName().isEmpty())
        setObjectName(mClassName);
    SetHelpLinks(helpLink);
    ++LiveStandInPages();
    Record("created");
}

cStandInPage::~cStandInPage()
{
    // The count drops before the entry is written, so a logged deletion is already uncounted.
    --LiveStandInPages();
    Record("deleted");
}

void cStandInPage::ActivateForm()
{
    cFormBase::ActivateForm();
    Record("ActivateForm");
}

void cStandInPage::DeactivateForm()
{
    cFormBase::DeactivateForm();
    Record("DeactivateForm");
}

void cStandInPage::Record(const QString& operation) const
{
    RecordStandInCall(mClassName + QStringLiteral("::") + operation);
}

cProcessingFormStandIn::cProcessingFormStandIn(QWidget* parent)
    : cStandInPage("cProcessingForm", QStringLiteral("Processing"), parent)
{
}

cOutputsFormStandIn::cOutputsFormStandIn(QWidget* parent)
    : cStandInPage("cOutputsForm", QStringLiteral("Outputs"), parent)
{
}
