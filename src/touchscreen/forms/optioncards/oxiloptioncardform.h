// The settings panel of the network-audio (OXIL) option card: a list of the card's three modes
// bound to parameter 2 of "OXIL Option Card" and the chosen mode's description below it (a box
// that takes no focus, no input and shows no scroll bars). GUI thread only.
#pragma once

#include "console/optioncards/optioncard.h"
#include "ui/lists/abstractlistitem.h"

#include <QWidget>
#include <memory>

class cFormBase;
class cListboxControlDriverWrapper;

namespace Ui {
class cOXILOptionCardForm;
}

// One row of the mode list: a copy of one mode's record, shown by its translated name.
class cOXILModeListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    explicit cOXILModeListItem(const sOXILModeInfo& info, QObject* parent = nullptr);
    ~cOXILModeListItem() override;

    QString GetDescription() const override;
    const sOXILModeInfo& GetInfo() const { return mInfo; }

private:
    sOXILModeInfo mInfo;
};

class cOXILOptionCardForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr char kDriverName[] = "OXIL Redundancy Mode Combo";

    cOXILOptionCardForm(cFormBase* ownerForm, QWidget* parent);
    ~cOXILOptionCardForm() override;

    Ui::cOXILOptionCardForm* GetUi() const { return mUi.get(); }

public slots:
    void ModeSelectionChanged();

private:
    std::unique_ptr<Ui::cOXILOptionCardForm> mUi;
    cFormBase* mOwnerForm = nullptr;
    cListboxControlDriverWrapper* mModeListDriver = nullptr;
};
