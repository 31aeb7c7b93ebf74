// The user interface's model of the fitted I/O port option card, as the option card manager makes
// it so far: a network object that knows its card type. The option card models of the channel
// model (card names, the network-audio card's link modes and its mirror of the card status) take
// these classes' place and keep their construction.
//
// | type | card                     |
// | 0    | none fitted              |
// | 1    | Ethersound               |
// | 2    | OXIL (network audio)     |
// | 3    | MADI                     |
// | 4    | ZOV                      |
// | 5    | Dante                    |
// | 6    | Waves                    |
#pragma once

#include "net/core/netobject.h"

#include <QObject>

class cOptionCard : public cNetObject
{
public:
    static constexpr int kNumberOfCardTypes = 7;
    static constexpr int kOXILCardType = 2;

    cOptionCard(int type, const char* name, UWORD numberOfParameters, bool inTickList);
    ~cOptionCard() override;

    int GetOptionCardType() const { return mType; }

private:
    int mType;
};

// The network-audio card, "OXIL Option Card" (type 2, three parameters).
class cOXILOptionCard : public QObject, public cOptionCard
{
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "OXIL Option Card";

    explicit cOXILOptionCard(QObject* parent = nullptr);
    ~cOXILOptionCard() override;
};
