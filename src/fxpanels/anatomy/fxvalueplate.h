// The value of a panel control printed under its legend: the value and units texts a user reads
// for the slot's value (the effect's own step table where it has one, else the value format of
// the slot's type), centred in one line, following every change of the control's value. It draws
// on the plate and lets touches through to what lies below.
#pragma once

#include "model/fx/fxprogramdefine.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

class cVXCCValueInterpreterQObject;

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
