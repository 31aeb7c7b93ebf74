/*
 * Ties the life of a login page to its holder and leaves outside close requests without effect.
 */
#include "touchscreen/login/loginformholder.h"

#include "touchscreen/login/loginform.h"

cLoginFormHolder::cLoginFormHolder(cFormHostInterface* dialog, cFormBase* form)
    : cFormHolder(dialog, form)
{
}

cLoginFormHolder::~cLoginFormHolder()
{
    // A page of another type casts to null, and deleting null does nothing.
    delete qobject_cast<cLoginForm*>(GetPage());
}

void cLoginFormHolder::ExternalCloseRequest(QPoint)
{
}
