// The base of the show members that keep a live copy of model parameters: the member is a network
// object whose own parameters are linked, in both directions, to the model parameters it mirrors,
// with the model's present value sent at once. Every change in the model then reaches the copy on
// the message pump; every value the member announces on its own parameter goes back to the model
// (a subscriber is never informed of its own message, so the model does not echo it). Archive
// writes the copy, Restore reads the file, puts the values into the copy and announces them; both
// finish inside the call.
//
// The copy holds what the model holds: a value is taken from the model object a parameter is
// linked to (the local object of that name, by its handle) or from a writer with the show manager's
// right (this program's own objects, its link to its unit, a login with the right), judged by the
// connection the write came from through every relay. Anyone else is refused with one report and
// changes nothing a show would store.
//
// Links to objects that this build or this unit lacks are given up, not sought for ever: the copy
// then keeps its start value. The copy is plain values written on the pump and read on the GUI
// thread; a value that changes while a show is saved is written old or new.
#pragma once

#include "console/show/archiverrestorerbase.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"

#include <QByteArray>
#include <vector>

class cMirrorArchiverRestorer : public cArchiverRestorerBase, public cNetObject
{
    Q_OBJECT

public:
    cMirrorArchiverRestorer(QObject* parent, const char* objectName, UWORD numberOfParameters);
    ~cMirrorArchiverRestorer() override;

    // The local unit's object-name prefix followed by `name`.
    static QByteArray PrefixedName(const char* name);

    // A writer refused here that subscribes to the parameter it wrote is told what the copy keeps
    // for it (message pump, from the router).
    void AnswerRefusedWrite(const cVXNetMessage& write) override;

protected:
    // Mirrors `modelMethod` of `modelObject` on the own parameter `ownMethod` (both directions,
    // present value sent at once).
    void LinkToModel(const QByteArray& modelObject, cParameterMethod modelMethod, cParameterMethod ownMethod);
    // One direction only: the own parameter's announcements go to the model object, nothing comes back.
    void LinkOwnToModel(cParameterMethod ownMethod, const QByteArray& modelObject, cParameterMethod modelMethod);
    // Announces a value on an own parameter to its subscribers, unchanged too (GUI thread; takes the
    // registry lock): a restore puts the show's values into the model, which may have moved since
    // the copy last told them (the model's changes reach the copy untold).
    void AnnounceFlag(cParameterMethod method, bool flag);
    void AnnounceWord(cParameterMethod method, UWORD value);
    // Whether a parameter message carries at least `length` payload bytes; reports it when not.
    bool HasPayload(const cVXNetMessage& message, UWORD length) const;
    // Whether the copy may take the value of this parameter message: it comes from the model
    // object the parameter mirrors, or from a writer with the right. A refusal is reported once
    // and marks the message refused. Message pump only.
    bool MayTake(cVXNetMessage& message) const;

    // What the copy keeps for an own parameter, as a message carries it (a flag as one byte 0 or
    // 1, a word as two bytes); empty for a parameter without a copy. Any thread.
    virtual QByteArray KeptPayload(cParameterMethod method) const = 0;
    static QByteArray FlagPayload(bool flag) { return QByteArray(1, char(flag ? 1 : 0)); }
    static QByteArray WordPayload(UWORD word)
    {
        const char bytes[2] = { char(word >> 8), char(word & 0xFF) };
        return QByteArray(bytes, 2);
    }

    static const char* FlagText(bool flag) { return flag ? "true" : "false"; }
    // A line reads as true only when it is exactly "true".
    static bool IsTrue(const QString& text);

private:
    // Whether the message comes from the local object the parameter of its method is linked to.
    bool IsFromLinkedModel(const cVXNetMessage& message) const;

    // By parameter index: the name of the model object it mirrors (empty: none). Filled by the
    // constructors, read on the pump.
    std::vector<QByteArray> mModelOf;
};
