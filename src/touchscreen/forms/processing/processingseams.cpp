#include "touchscreen/forms/processing/processingseams.h"

#include "ui/tabs/tabwidget.h"

#include <QMutexLocker>

cParametricForm::cParametricForm(QWidget* parent)
    : cStandInPage("cParametricForm", QStringLiteral("PEQ"), parent)
{
}

cStaticHelpForm::cStaticHelpForm(const QString& helpPath, const QString& helpLink, QWidget* parent)
    : cStandInPage("cStaticHelpForm", helpLink, parent)
    , mHelpPath(helpPath)
{
    Record(QStringLiteral("path ") + helpPath);
}

cOverviewFormStandIn::cOverviewFormStandIn(const char* className, cProcessingForm* processingForm, QWidget* parent)
    : cStandInPage(className, QStringLiteral("Overview"), parent)
    , mProcessingForm(processingForm)
{
}

cCustomMIDIForm::cCustomMIDIForm(cFormBase* ownerForm, QWidget* parent)
    : QWidget(parent)
    , mOwnerForm(ownerForm)
{
    setObjectName(QStringLiteral("cCustomMIDIForm"));
    connect(this, &cCustomMIDIForm::EmitSetMIDIString, this, &cCustomMIDIForm::ShowMIDIString);
}

void cCustomMIDIForm::SetMIDIString(const QList<UBYTE>& bytes)
{
    {
        QMutexLocker locker(&mBytesLock);
        mBytes = bytes;
    }
    emit EmitSetMIDIString(bytes);
}

QList<UBYTE> cCustomMIDIForm::GetMIDIString() const
{
    QMutexLocker locker(&mBytesLock);
    return mBytes;
}

void cCustomMIDIForm::EditMIDIString(const QList<UBYTE>& bytes)
{
    {
        QMutexLocker locker(&mBytesLock);
        mBytes = bytes;
    }
    RecordStandInCall(QStringLiteral("cCustomMIDIForm::edited %1").arg(bytes.size()));
    emit FormControlsChanged();
}

void cCustomMIDIForm::ShowMIDIString(QList<UBYTE> bytes)
{
    RecordStandInCall(QStringLiteral("cCustomMIDIForm::SetMIDIString %1").arg(bytes.size()));
}
