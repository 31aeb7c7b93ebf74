#include "ui/keyboards/hostaddressvalidator.h"

#include <QRegularExpression>

cHostAddressValidator::cHostAddressValidator(QObject* parent)
    : QValidator(parent)
{
}

cHostAddressValidator::~cHostAddressValidator() = default;

QValidator::State cHostAddressValidator::validate(QString& text, int&) const
{
    if (text.isEmpty())
        return Intermediate;
    static const QRegularExpression kOctet(
        QRegularExpression::anchoredPattern(QStringLiteral("(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)")));
    return kOctet.match(text).hasMatch() ? Acceptable : Invalid;
}
