// The base of every value interpreter: the object that turns a control's value into a value text
// and a units text. Controls talk to interpreters only through this base: they connect
// ValueTextChanged and UnitsTextChanged to their text displays and then call UpdateTexts, which
// sends the current texts at once instead of waiting for the next change.
#pragma once

#include <QObject>
#include <QString>

class cValueInterpreterQObject : public QObject
{
    Q_OBJECT

public:
    explicit cValueInterpreterQObject(QObject* parent);
    ~cValueInterpreterQObject() override;

    // Emits ValueTextChanged and UnitsTextChanged with the current texts, then ValueChanged().
    virtual void UpdateTexts() = 0;

signals:
    void ValueTextChanged(const QString& text);
    void UnitsTextChanged(const QString& text);
    void ValueChanged();
};
