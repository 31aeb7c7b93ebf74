/*
 * Builds the application name from the version text and registers it with Qt, so code relying on
 * QCoreApplication's names uses the same ones as the settings accessors.
 */
#include "net/services/editorversion.h"

#include <QCoreApplication>

QString GetEditorVersionDigits()
{
    QString digits = QString::fromLatin1(kEditorVersionText);
    digits.remove(QLatin1Char('V'), Qt::CaseSensitive);
    return digits;
}

QString GetEditorApplicationName()
{
    return QString::fromLatin1(kEditorProductName) + QLatin1Char(' ') + GetEditorVersionDigits();
}

void ApplyEditorApplicationNames()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(kEditorOrganisationName));
    QCoreApplication::setApplicationName(GetEditorApplicationName());
}
