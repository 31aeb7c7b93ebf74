// The small page of the preamp page's options menu that sets the preamp option of every input
// channel at once: "Preamp on Surface" or "Trim on Surface". Each button asks for confirmation; a
// confirmed request is left as a flag for the page's network object, which sends it to the preamp
// option manager on the next tick of the message pump (trim first, then preamp).
//
// GUI thread, except the network object's tick (message pump).
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "ui/framework/formbase.h"

#include <QPointer>
#include <atomic>

class cPopupMessage;
class cSwitchWidget;

// "Global PreAmp Option": 0x1000 linked to the manager's method 256 (every channel to trim on
// surface), 0x1001 to its method 257 (every channel to preamp on surface).
class cGlobablPreAmpNetObject : public cNetObject
{
public:
    // Its parameters, each linked to the preamp option manager's request of the same kind.
    static constexpr cParameterMethod kTrimOnSurfaceMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kPreampOnSurfaceMethod = MethodOf(cParameterIndex(1));

    cGlobablPreAmpNetObject();
    ~cGlobablPreAmpNetObject() override;

    // Any thread: asks for one request on the next tick; asking again before it is one request.
    void RequestTrimOnSurface() { mTrimOnSurfaceRequested.store(true); }
    void RequestPreampOnSurface() { mPreampOnSurfaceRequested.store(true); }

    void ActionTick() override;

private:
    void Send(UWORD method);

    // Taken by exchange on the tick, so that a request made during a tick is never lost.
    std::atomic<bool> mTrimOnSurfaceRequested { false };
    std::atomic<bool> mPreampOnSurfaceRequested { false };
};

class cGlobalPreAmpOptions : public cFormBase
{
    Q_OBJECT

public:
    explicit cGlobalPreAmpOptions(QWidget* parent = nullptr);
    ~cGlobalPreAmpOptions() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    cSwitchWidget* GetPreampOnSurfaceButton() const { return mPreampOnSurfaceButton; }
    cSwitchWidget* GetTrimOnSurfaceButton() const { return mTrimOnSurfaceButton; }
    // The questions, each made when its button is first released or it is asked for.
    cPopupMessage* GetPreampOnSurfacePopup();
    cPopupMessage* GetTrimOnSurfacePopup();
    cGlobablPreAmpNetObject* GetNetObject() const { return mGlobalPreAmpNetObject; }

private:
    cSwitchWidget* mPreampOnSurfaceButton = nullptr;
    cSwitchWidget* mTrimOnSurfaceButton = nullptr;
    QPointer<cPopupMessage> mPreampOnSurfacePopup;
    QPointer<cPopupMessage> mTrimOnSurfacePopup;
    cGlobablPreAmpNetObject* mGlobalPreAmpNetObject = nullptr;
};
