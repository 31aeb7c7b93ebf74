// The holder of a login page shown over everything (the unlock login of the home screen): it owns
// the login page it holds, and a press on the backdrop around it does not close it.
#pragma once

#include "ui/framework/formholder.h"

#include <QPoint>

class cLoginFormHolder : public cFormHolder
{
    Q_OBJECT

public:
    cLoginFormHolder(cFormHostInterface* dialog, cFormBase* form);
    ~cLoginFormHolder() override;

public slots:
    void ExternalCloseRequest(QPoint point);
};
