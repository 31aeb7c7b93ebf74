// A placeholder page that shows only the caption "Input Channel"; no handler opens it.
#pragma once

#include "ui/framework/formbase.h"

namespace Ui {
class cInputChannelForm;
}

class cInputChannelForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cInputChannelForm(QWidget* parent = nullptr);
    ~cInputChannelForm() override;

    Ui::cInputChannelForm* GetUi() const { return mUi; }

private:
    Ui::cInputChannelForm* mUi = nullptr;
};
