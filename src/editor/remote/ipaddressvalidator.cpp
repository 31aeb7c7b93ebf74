/*
 * Splits the text at its dots and has one integer validator judge each part; the first part that
 * is not acceptable decides the result.
 */
#include "editor/remote/ipaddressvalidator.h"

#include <QIntValidator>
#include <QStringList>

cIPAddressValidator::cIPAddressValidator(QObject* parent)
    : QValidator(parent)
    , mPartValidator(new QIntValidator(0, 255, this))
{
}

QValidator::State cIPAddressValidator::validate(QString& input, int&) const
{
    // Empty parts are kept, so the gap in "10..0.1" gives Intermediate and typing can go on.
    QStringList parts = input.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    bool anyNonZero = false;
    for (QString& part : parts) {
        part = part.trimmed();
        int position = 0;
        const State state = mPartValidator->validate(part, position);
        if (state != Acceptable)
            return state;
        anyNonZero = anyNonZero || part.toInt() != 0;
    }
    return anyNonZero ? Acceptable : Invalid;
}
