// A network object with one text parameter (0x1000): a text that differs from the last one is
// stored and emitted as StringChanged(std::string) (on the pump; GUI receivers get it queued).
// Linked one way from the model's text parameter.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"

#include <QMutex>
#include <QObject>
#include <string>

class cStringDriverQObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr cParameterMethod kTextMethod = MethodOf(cParameterIndex(0));

    explicit cStringDriverQObject(const char* objectName);
    ~cStringDriverQObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    // A copy of the current text (any thread).
    std::string GetString() const;
    // Names are cut to 63 characters.
    void Link(const char* sourceObject, cParameterMethod sourceMethod, UBYTE unlink, UBYTE sendCurrentValue);

signals:
    void StringChanged(std::string text);

private:
    mutable QMutex mStringLock; // guards mString
    std::string mString;
};
