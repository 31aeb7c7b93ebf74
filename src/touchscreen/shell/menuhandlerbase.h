// A menu handler owns the page of one TFT menu switch (or of the login or boot-failure screen) and
// the form holder that shows it: it creates both the first time they are needed, hands the holder
// to the touch-screen dialog to be shown, and frees hidden pages when the dialog releases memory.
//
// A holder that the dialog never showed has no parent; the handler deletes it (and its page) when
// it is itself deleted, so that no page outlives the dialog. A shown holder belongs to the
// dialog's page area and goes with it.
//
// cChangeMenuLayerWrapper asks a handler to change layer when a watched signal fires; it is a child
// of the object whose signal it watches. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/framework/formholder.h"
#include "ui/framework/formhostinterface.h"

#include <QList>
#include <QObject>
#include <QPointer>

class cFormBase;
class cFormHolder;
class cUserInterfaceDialog;
class cChangeMenuLayerWrapper;

class cMenuHandlerBase : public cMenuHandlerInterface
{
public:
    explicit cMenuHandlerBase(cUserInterfaceDialog* dialog);
    ~cMenuHandlerBase() override;
    cMenuHandlerBase(const cMenuHandlerBase&) = delete;
    cMenuHandlerBase& operator=(const cMenuHandlerBase&) = delete;

    // The handler's holder, created with its page on first use.
    virtual cFormHolder* GetFormHolder() = 0;
    // Stores the layer, takes the holder and has the dialog show it.
    void ShowLayer(unsigned char layer) override;
    // Frees what is not on screen; nothing by default.
    virtual void ReleaseMemory() {}

    // Asks the holder's page to change to `layer` (the deepest page calls back ShowLayer).
    void ChangeLayer(UBYTE layer);
    void AddChangeLayerWrapper(cChangeMenuLayerWrapper* wrapper) { mChangeLayerWrappers.append(wrapper); }
    void ClearChangeLayerWrappers();

    UBYTE GetLayer() const { return mLayer; }
    cUserInterfaceDialog* GetUserInterfaceDialog() const { return mUserInterfaceDialog; }
    // The holder if it exists (no creation).
    cFormHolder* GetExistingFormHolder() const { return mFormHolder; }

protected:
    // Makes the holder of `page` for the dialog under `holderName` and keeps it.
    cFormHolder* MakeFormHolder(cFormBase* page, const char* holderName);
    // Deletes the holder with its page when it exists and is not the dialog's current holder; true
    // when it did.
    bool ReleaseHiddenFormHolder();

    UBYTE mLayer = 0;
    QList<QPointer<cChangeMenuLayerWrapper>> mChangeLayerWrappers;
    cUserInterfaceDialog* mUserInterfaceDialog = nullptr;
    QPointer<cFormHolder> mFormHolder;
};

class cChangeMenuLayerWrapper : public QObject
{
    Q_OBJECT

public:
    // `signal` in Qt's connect form (SIGNAL(...)).
    cChangeMenuLayerWrapper(QObject* source, const char* signal, UBYTE layer, cMenuHandlerBase* handler);
    ~cChangeMenuLayerWrapper() override;

    void Connect(const char* signal);
    void Disconnect();

public slots:
    void ChangeLayerNow();

private:
    QObject* mSource = nullptr;
    UBYTE mLayer = 0;
    cMenuHandlerBase* mHandler = nullptr;
};
