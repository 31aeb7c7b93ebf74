// The value of a panel control printed under its legend: the value and units texts a user reads
// for the slot's value (the effect's own step table where it has one, else the value format of
// the slot's type), centred in one line, following every change of the control's value. It draws
// on the plate and lets touches through to what lies below.
#pragma once

#include "model/fx/fxprogramdefine.h"
#include "ui/controls/valueinterpreterqobject.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

class cVXCCValueInterpreterQObject;

// The texts of a slot's value for a value widget, read the same way as the plate reads them (the
// effect's step table, else the slot type's value format), following the control's interpreter.
// Connected in place of that interpreter where a value format alone would give a bare number.
class cFXValueTexts : public cValueInterpreterQObject
{
    Q_OBJECT
public:
    // The texts follow the source while it lives; the object is a child of parent.
    cFXValueTexts(cVXCCValueInterpreterQObject* source, const sIFXCCParameter& parameter, QObject* parent);

    void UpdateTexts() override;

private:
    QPointer<cVXCCValueInterpreterQObject> mSource;
    sIFXCCParameter mParameter;
};

class cFXValuePlate : public QWidget
{
    Q_OBJECT
public:
    cFXValuePlate(cVXCCValueInterpreterQObject* interpreter, UWORD slot, const sIFXCCParameter& parameter,
                  const QFont& font, const QColor& colour, QWidget* panel);

    // The value and units texts as shown: "0.25 Hz".
    QString GetText() const { return mText; }
    UWORD GetSlot() const { return mSlot; }
    // The texts of a value of the slot (what the plate shows for it).
    QString TextOf(UWORD value) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh();

    QPointer<cVXCCValueInterpreterQObject> mInterpreter;
    UWORD mSlot;
    sIFXCCParameter mParameter;
    QFont mFont;
    QColor mColour;
    QString mText;
};
