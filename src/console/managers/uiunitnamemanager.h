// "UI Unit Name Manager": the unit (console) name for the user interface. The name lives in the
// local discovery object; the network page changes it here, and every name the discovery object
// announces (its parameter 0x1001, linked to this object's 0x1000) is re-read and emitted as
// UnitNameChanged. Names are 8-bit (Latin-1) texts of at most 16 characters.
//
// While the editor is connected, the unit is the one it is connected to: the manager shows that
// unit's name and a rename goes to that unit, never to the editor's own name (which the editor
// still sends when it asks a unit to accept it). Its parameter 0x1001 is linked both ways with the
// name of the unit's "Torv Box Identification" (kept in the unit's unit name file), so the name
// shown follows the unit's own pages and other editors, and a rename here is the unit's at once.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <string>

class cUIUnitNameManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "UI Unit Name Manager";
    static constexpr int kMaxUnitNameLength = 16;
    // Told when the local unit's name changes (linked from the discovery object).
    static constexpr cParameterMethod kUnitNameChangedMethod = MethodOf(cParameterIndex(0));
    // The connected unit's name, 16 bytes padded with zeros (linked with the unit's box).
    static constexpr cParameterMethod kConnectedUnitNameMethod = MethodOf(cParameterIndex(1));
    // Where the unit's "Torv Box Identification" keeps its name: its parameter 2, the same 16 bytes.
    static constexpr cParameterMethod kUnitBoxNameMethod = MethodOf(cParameterIndex(2));

    explicit cUIUnitNameManager(QObject* parent = nullptr);
    ~cUIUnitNameManager() override;

    // The name to show: the connected unit's while one is set, else the discovery object's (empty
    // before it exists). Any thread.
    QString GetUnitName() const;
    // The connected unit's name (the name it was connected by until its own arrives); empty
    // offline. Any thread.
    QString GetConnectedUnitName() const;
    // The unit the editor is connected to: the name it was connected by, shown until the unit's
    // own arrives, and its host ("<host>/" starts its objects' paths), whose name this object is
    // then linked with; an empty host when offline. Emits UnitNameChanged when the shown name
    // changes. GUI thread.
    void SetConnectedUnit(const QString& name, const std::string& hostPath);
    // Keeps the first 16 bytes of the name's Latin-1 form. Offline it goes to the discovery object,
    // whose announcement comes back through the link; while connected it goes to the unit, which
    // tells no writer back, so it is announced here. GUI thread.
    void SetUnitName(const QString& name);

    void EntrypointMessage(cVXNetMessage& message) override;

signals:
    void UnitNameChanged(QString name);

private:
    // The connected unit's name from its box: taken from the unit's link (or a login that may
    // change the configuration), shown and passed on.
    void ConnectedNameMessage(cVXNetMessage& message);

    mutable QMutex mConnectedNameLock;
    QString mConnectedUnitName;
    // The connected unit's "<host>/", empty offline; the host whose name is linked.
    std::string mConnectedHostPath;
    std::string mLinkedHostPath;
};
