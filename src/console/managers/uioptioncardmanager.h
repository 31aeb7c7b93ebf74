// "UI Option Card Manager": which I/O port option card is fitted. It follows the card id that the
// engine's "<prefix>Option Card Net Object" publishes on its parameter 0x1000 (sent at once when
// linked) and keeps the user interface's model of that card for the option-card pages and the
// sockets.
//
// | card id                               | card object                          |
// | 3                                     | cOXILOptionCard (type 2)             |
// | 2, 8                                  | cOptionCard type 1, "No Option Card" |
// | 4 / 6 / 11                            | type 3 / 4 / 5                       |
// | 14, 15                                | type 6                               |
// | 5, 7, 9, 10, 12, 13, below 2, above 15 | type 0                              |
//
// Card ids arrive on the message pump while the pages read the card on the GUI thread: the card
// object is only ever replaced on the GUI thread (the pump hands the new id over queued), so a
// page never sees a card object that is being replaced. Made on the GUI thread.
#pragma once

#include "model/devices/optioncardmanager.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"

#include <QObject>
#include <atomic>

class cOptionCard;
class cOXILOptionCard;

class cUIOptionCardManager : public cNetObject
{
public:
    static constexpr char kObjectName[] = "UI Option Card Manager";
    static constexpr auto& kOptionCardNetObjectName = cOptionCardNetObject::kObjectName;
    // Its one parameter: the card id, linked from the option card object's.
    static constexpr cParameterMethod kCardIdMethod = MethodOf(cParameterIndex(0));
    static constexpr char kNoOptionCardName[] = "No Option Card";

    // `namePrefix`: the local discovery object's prefix.
    explicit cUIOptionCardManager(const char* namePrefix);
    ~cUIOptionCardManager() override;

    // GUI thread: replaces the card object by the one of this card id.
    void SetOptionCardID(UBYTE id);
    UBYTE GetOptionCardID() const { return mCardId.load(); }
    // GUI thread. Null before the first id.
    cOptionCard* GetOptionCard() const { return mCard; }
    // The network-audio card, or null with a report ("Option card is not OXIL").
    cOXILOptionCard* GetOXILOptionCard() const;

    // The card type made for a card id.
    static int GetCardTypeForID(UBYTE id);

    void EntrypointMessage(cVXNetMessage& message) override;

private:
    void DeleteCard();

    std::atomic<UBYTE> mCardId { 0 };
    cOptionCard* mCard = nullptr;
    // Lives on the thread that made the manager (the GUI thread): card ids are handed over to it.
    QObject mGuiThread;
};
