/*
 * Runs the life of a handler's form holder and routes layer changes. ShowLayer gets the holder
 * from the derived class and passes it to the dialog, while ChangeLayer goes through the holder's
 * page, which may call ShowLayer back. Wrappers turn a Qt signal into a ChangeLayer call with a
 * fixed layer.
 */
#include "touchscreen/shell/menuhandlerbase.h"

#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/framework/formbase.h"
#include "ui/framework/formholder.h"

cMenuHandlerBase::cMenuHandlerBase(cUserInterfaceDialog* dialog)
    : mUserInterfaceDialog(dialog)
{
}

cMenuHandlerBase::~cMenuHandlerBase()
{
    // A holder with a parent is deleted by that parent; deleting it here too would take a page
    // away from the dialog.
    if (mFormHolder != nullptr && mFormHolder->parent() == nullptr)
        delete mFormHolder.data();
}

void cMenuHandlerBase::ShowLayer(unsigned char layer)
{
    mLayer = layer;
    cFormHolder* holder = GetFormHolder();
    if (holder != nullptr && mUserInterfaceDialog != nullptr)
        mUserInterfaceDialog->ShowFormHolder(holder);
}

void cMenuHandlerBase::ChangeLayer(UBYTE layer)
{
    // Does not create a holder or store the layer; mLayer changes only when ShowLayer is reached.
    if (mFormHolder != nullptr)
        mFormHolder->ChangeLayer(this, layer);
}

void cMenuHandlerBase::ClearChangeLayerWrappers()
{
    for (const QPointer<cChangeMenuLayerWrapper>& wrapper : std::as_const(mChangeLayerWrappers)) {
        // A wrapper is a child of its signal source, so it may already be gone and its QPointer
        // null. Live ones are only disconnected, since the source still owns them.
        if (wrapper != nullptr)
            wrapper->Disconnect();
    }
    mChangeLayerWrappers.clear();
}

cFormHolder* cMenuHandlerBase::MakeFormHolder(cFormBase* page, const char* holderName)
{
    // Replaces the stored pointer without deleting an earlier holder, so callers first check that
    // none exists.
    mFormHolder = new cFormHolder(mUserInterfaceDialog, page);
    mFormHolder->setObjectName(QString::fromLatin1(holderName));
    return mFormHolder;
}

bool cMenuHandlerBase::ReleaseHiddenFormHolder()
{
    // The page on screen is known by identity: while the editor's touch-screen window is hidden no
    // holder is visible, the current one included.
    if (mFormHolder == nullptr
        || (mUserInterfaceDialog != nullptr && mUserInterfaceDialog->GetCurrentFormHolder() == mFormHolder))
        return false;
    delete mFormHolder.data();
    mFormHolder = nullptr;
    return true;
}

cChangeMenuLayerWrapper::cChangeMenuLayerWrapper(QObject* source, const char* signal, UBYTE layer,
                                                 cMenuHandlerBase* handler)
    : QObject(source)
    , mSource(source)
    , mLayer(layer)
    , mHandler(handler)
{
    Connect(signal);
}

cChangeMenuLayerWrapper::~cChangeMenuLayerWrapper()
{
    Disconnect();
}

void cChangeMenuLayerWrapper::Connect(const char* signal)
{
    if (mSource != nullptr && signal != nullptr)
        connect(mSource, signal, this, SLOT(ChangeLayerNow()));
}

void cChangeMenuLayerWrapper::Disconnect()
{
    // Null signal and slot match every connection from the source to this wrapper, so repeated
    // Connect calls are all undone at once.
    if (mSource != nullptr)
        QObject::disconnect(mSource, nullptr, this, nullptr);
}

void cChangeMenuLayerWrapper::ChangeLayerNow()
{
    if (mHandler != nullptr)
        mHandler->ChangeLayer(mLayer);
}
