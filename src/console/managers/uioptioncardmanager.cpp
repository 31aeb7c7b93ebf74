/*
 * Keeps one option card object in step with a card id that arrives through a parameter link.
 * EntrypointMessage takes the id from the message and queues SetOptionCardID to the thread
 * mGuiThread lives on. There the old card is deleted, GetCardTypeForID turns the id into a type,
 * and the type decides which class is made.
 */
#include "console/managers/uioptioncardmanager.h"

#include "console/optioncards/optioncard.h"
#include "console/routing/discoveredunit.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

#include <QMetaObject>
#include <string>

cUIOptionCardManager::cUIOptionCardManager(const char* namePrefix)
    : cNetObject(kObjectName, 1, false, false)
{
    // Its one parameter, the card id, is a value.
    MarkParameterKinds();
    const std::string source = std::string(namePrefix ? namePrefix : "") + kOptionCardNetObjectName;
    AddOptionalParameterLinkingCommand(source.c_str(), cParameterMethod(cOptionCardNetObject::kCardIdMethod),
                                       mObjectName, kCardIdMethod, false, 0, 0xFF);
}

cUIOptionCardManager::~cUIOptionCardManager()
{
    Unregister();
    DeleteCard();
}

int cUIOptionCardManager::GetCardTypeForID(UBYTE id)
{
    switch (id) {
    case 3:
        return cOptionCard::kOXILCardType;
    case 2:
    case 8:
        return 1;
    case 4:
        return 3;
    case 6:
        return 4;
    case 11:
        return 5;
    case 14:
    case 15:
        return 6;
    // Ids such as 0 or 5 end here. Type 0 still gets a plain cOptionCard, so mCard stays null only
    // until the first id has been handled.
    default:
        return 0;
    }
}

void cUIOptionCardManager::DeleteCard()
{
    if (!mCard)
        return;
    cRegistryLocker locker;
    delete mCard;
    mCard = nullptr;
}

void cUIOptionCardManager::SetOptionCardID(UBYTE id)
{
    mCardId = id;
    DeleteCard();
    cRegistryLocker locker;
    const int type = GetCardTypeForID(id);
    if (type == cOptionCard::kOXILCardType)
        mCard = new cOXILOptionCard(nullptr);
    else
        mCard = new cOptionCard(type, kNoOptionCardName, 1, false);
}

cOXILOptionCard* cUIOptionCardManager::GetOXILOptionCard() const
{
    // A missing card takes the same path as a card of another type, so a call before the first id
    // is reported too.
    if (mCard && mCard->GetOptionCardType() == cOptionCard::kOXILCardType)
        if (auto* card = dynamic_cast<cOXILOptionCard*>(mCard))
            return card;
    VX_REPORT_ERROR("Option card is not OXIL");
    return nullptr;
}

void cUIOptionCardManager::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kCardIdMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("Option card id without a byte dropped");
        return;
    }
    const UBYTE id = message.GetUBYTE(0);
    // Stored ahead of the queued call, so GetOptionCardID can already give the new id while
    // GetOptionCard still gives the previous card.
    mCardId = id;
    // Dropped with the manager when it goes first.
    QMetaObject::invokeMethod(&mGuiThread, [this, id] { SetOptionCardID(id); }, Qt::QueuedConnection);
}
