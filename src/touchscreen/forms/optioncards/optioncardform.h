// The "I/O Port" page of the Setup page's Audio group (console only): the fitted I/O port option
// card's name and, for the network-audio (OXIL) and MADI cards, that card's settings panel below
// it. The card is read once, at construction; without a card object yet the page reads "No I/O
// Port Card Fitted" and shows no panel. GUI thread only.
#pragma once

#include "ui/framework/formbase.h"

#include <memory>

class QWidget;

namespace Ui {
class cOptionCardForm;
}

class cOptionCardForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cOptionCardForm(QWidget* parent = nullptr);
    ~cOptionCardForm() override;

    Ui::cOptionCardForm* GetUi() const { return mUi.get(); }
    // The card's panel, or null.
    QWidget* GetCardPanel() const { return mCardPanel; }

private:
    std::unique_ptr<Ui::cOptionCardForm> mUi;
    QWidget* mCardPanel = nullptr;
};
