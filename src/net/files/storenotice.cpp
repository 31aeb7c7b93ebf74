#include "net/files/storenotice.h"

cStoreNotice& cStoreNotice::Instance()
{
    static cStoreNotice notice;
    return notice;
}

void cStoreNotice::Say(const QString& title, const QString& text)
{
    emit Instance().NotStored(title, text);
}
