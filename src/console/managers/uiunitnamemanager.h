// "UI Unit Name Manager": the unit (console) name for the user interface. The name lives in the
// local discovery object; the network page changes it here, and every name the discovery object
// announces (its parameter 0x1001, linked to this object's 0x1000) is re-read and emitted as
// UnitNameChanged. Names are 8-bit (Latin-1) texts of at most 16 characters.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"

#include <QMutex>
#include <QObject>
#include <QString>

class cUIUnitNameManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "UI Unit Name Manager";
    static constexpr int kMaxUnitNameLength = 16;
    // Its one parameter: told when the unit's name changes (linked from the discovery object).
    static constexpr cParameterMethod kUnitNameChangedMethod = MethodOf(cParameterIndex(0));

    explicit cUIUnitNameManager(QObject* parent = nullptr);
    ~cUIUnitNameManager() override;

    // The name to show: the connected unit's while one is set, else the discovery object's (empty
    // before it exists). Any thread.
    QString GetUnitName() const;
    // The name of the unit the editor is connected to, shown in place of its own; empty when
    // offline. Emits UnitNameChanged when the shown name changes. GUI thread.
    void SetConnectedUnitName(const QString& name);
    // Keeps the first 16 bytes of the name's Latin-1 form; the announcement comes back through the
    // link. GUI thread.
    void SetUnitName(const QString& name);

    void EntrypointMessage(cVXNetMessage& message) override;

signals:
    void UnitNameChanged(QString name);

private:
    mutable QMutex mConnectedNameLock;
    QString mConnectedUnitName;
};
