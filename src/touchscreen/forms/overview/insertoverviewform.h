// The insert tile of both overview pages: under "Insert" whether the selected channel's insert is
// "Assigned" (amber) or "Unassigned" (white) and, while assigned, "Bypassed" (red) when bypassed.
// The tile never binds to a channel: its network object, cInsertOverviewFormDriver ("Input Insert
// Overview Form" or "Mix Insert Overview Form"), follows the insert state that "Channel Selector"
// relays for the selected channel and hands it to the tile by queued signals.
#pragma once

#include "net/core/netobject.h"

#include <QString>
#include <QWidget>

class cInsertOverviewForm;
class cTextDisplay;
class Ui_cInsertOverviewForm;

// No parameters of its own: 0x1000 assigned, 0x1001 bypassed (one byte each, not 0 = true). An
// empty payload is dropped.
class cInsertOverviewFormDriver : public cNetObject
{
public:
    cInsertOverviewFormDriver(const char* name, cInsertOverviewForm* tile);
    ~cInsertOverviewFormDriver() override;

    void EntrypointMessage(cVXNetMessage& message) override;

private:
    cInsertOverviewForm* mTile = nullptr;
};

class cInsertOverviewForm : public QWidget
{
    Q_OBJECT

public:
    explicit cInsertOverviewForm(QWidget* parent = nullptr);
    ~cInsertOverviewForm() override;

    // Once, by the page, with "Input" or "Mix".
    void Setup(const QString& pageType);

    cInsertOverviewFormDriver* GetDriver() const { return mDriver; }
    cTextDisplay* GetStatusText() const { return mStatusText; }
    cTextDisplay* GetBypassedText() const { return mBypassedText; }

signals:
    void SignalInsertAssigned(bool assigned);
    void SignalInsertBypassed(bool bypassed);

public slots:
    void InsertSignaledAssigned(bool assigned);
    void InsertSignaledBypassed(bool bypassed);

private:
    cInsertOverviewFormDriver* mDriver = nullptr;
    cTextDisplay* mStatusText = nullptr;
    cTextDisplay* mBypassedText = nullptr;
    Ui_cInsertOverviewForm* mUi = nullptr;
};
