// Helpers of the multiband compressor panel tests: a panel of unit 3 (index 2) on the "FXForm"
// page, its program loaded, built on the real router with the UI managers, a stand-in "FX Manager 03" holding the
// program and the slot words, stand-ins of the channel types object and of the metering
// repeater, and mouse events sent straight to a widget.
#pragma once

#include "console/fxunits/fxunit.h"
#include "fxpanels/anatomy/externalcontroller.h"
#include "net/core/netmethods.h"
#include "net/core/systembuilder.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace multibcomppaneltest {

inline std::vector<UBYTE> Word(UWORD word)
{
    return { UBYTE(word >> 8), UBYTE(word & 0xFF) };
}

inline UWORD WordOf(const cVXNetMessage& message)
{
    const std::vector<UBYTE> payload = vxtest::PayloadOf(message);
    return payload.size() >= 2 ? UWORD((payload[0] << 8) | payload[1]) : UWORD(0);
}

inline UWORD DriverValue(const cUserControlDriverWrapper* wrapper)
{
    return wrapper->GetValueInterpreter()->GetInterpretedValue();
}

// A left-button press, move or release at a point of the widget.
inline void Mouse(QWidget* widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void Click(QWidget* widget, QPoint at = QPoint(2, 2))
{
    Mouse(widget, QEvent::MouseButtonPress, at);
    Mouse(widget, QEvent::MouseButtonRelease, at);
}

template <typename tPanel>
struct sPanelFixture
{
    // Every slot holds a word inside its type's range unless the list gives another.
    // `built` sees the panel before anything it queued is delivered.
    // With `controller` the panel is made with an external controller available.
    explicit sPanelFixture(std::initializer_list<std::pair<UWORD, UWORD>> values = {},
                           const std::function<void(tPanel&)>& built = {}, bool controller = false)
    {
        if (controller)
            mController = std::make_unique<vxpaneltest::cExternalController>();
        cKivUIManagerHolder::Instance();
        mManager.SetValue(cFXUnit::kProgramTypeParameter, Word(UWORD(tPanel::kProgram)));
        for (UWORD slot = 0; slot < cFXUnit::kNumberOfParameterSlots; ++slot)
            mManager.SetValue(UWORD(cFXUnit::kManagerValueBase + slot), Word(DefaultWord(slot)));
        for (const auto& [slot, value] : values)
            mManager.SetValue(UWORD(cFXUnit::kManagerValueBase + slot), Word(value));
        mUnit.LinkToFXManager("");
        Settle();
        mPanel = std::make_unique<tPanel>("FXForm", nullptr, &mUnit);
        if (built)
            built(*mPanel);
        Settle();
        mManager.Clear();
    }
    ~sPanelFixture()
    {
        mPanel.reset();
        mController.reset();
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
    }
    static UWORD DefaultWord(UWORD slot)
    {
        if (slot >= 20 && slot <= 22)
            return std::array<UWORD, 3> { 21398, 36707, 47406 }[slot - 20];
        if (slot >= 28 && slot <= 31)
            return 20000;
        if (slot >= 32 && slot <= 35)
            return 30000;
        return 0x8000;
    }
    // Links, values, ticks and queued signals until nothing is left.
    void Settle()
    {
        for (int round = 0; round < 6; ++round) {
            mRuntime.Drain(kRounds);
            QCoreApplication::processEvents();
            mRuntime.Post(vxtest::MakeMessage(0, M_REG_TICK));
            mRuntime.Drain(kRounds);
            QCoreApplication::processEvents();
        }
    }
    // The FX manager's slot changes, as from the unit.
    void Network(UWORD slot, UWORD value)
    {
        mManager.Send(UWORD(cFXUnit::kManagerValueBase + slot), Word(value));
        Settle();
    }
    // The last word the panel posted to a slot (0 when none).
    UWORD Posted(UWORD slot) const
    {
        const std::vector<cVXNetMessage> sent = mManager.Received(UWORD(cFXUnit::kManagerValueBase + slot));
        return sent.empty() ? UWORD(0) : WordOf(sent.back());
    }
    int PostCount(UWORD slot) const { return mManager.Count(UWORD(cFXUnit::kManagerValueBase + slot)); }
    bool Shown(const QWidget* widget) const { return widget->isVisibleTo(mPanel.get()); }
    tPanel& Panel() const { return *mPanel; }

    static constexpr int kRounds = 40;
    vxtest::cTestRuntime mRuntime;
    vxtest::cFakeModelObject mManager { "FX Manager 03", 0x62 };
    vxtest::cFakeModelObject mTypes { "FX Channels Types Name", 24 };
    vxtest::cFakeModelObject mRepeater { "Metering Repeater", 0x400 };
    cFXUnit mUnit { 2, "FX Unit 03", nullptr };
    std::unique_ptr<vxpaneltest::cExternalController> mController;
    std::unique_ptr<tPanel> mPanel;
};

// The linking commands still queued from the named source to the named destination: the source
// and destination methods, in queue order.
inline std::vector<std::pair<UWORD, UWORD>> QueuedLinks(const char* source, const char* destination)
{
    std::vector<std::pair<UWORD, UWORD>> links;
    for (const sParameterLinkingCommand& command : GetSystemBuilder()->GetQueuedCommands()) {
        if (QByteArray(command.mSourcePath) == source && QByteArray(command.mDestinationPath) == destination)
            links.emplace_back(command.mSourceMethod, command.mDestinationMethod);
    }
    return links;
}

// The FX manager's value boundSlots that queued links bind, in queue order, each with the driver on
// the other side.
inline std::vector<std::pair<int, QByteArray>> QueuedSlotBindings(const char* manager)
{
    std::vector<std::pair<int, QByteArray>> boundSlots;
    for (const sParameterLinkingCommand& command : GetSystemBuilder()->GetQueuedCommands()) {
        const bool fromManager = QByteArray(command.mSourcePath) == manager;
        const bool toManager = QByteArray(command.mDestinationPath) == manager;
        const UWORD method = fromManager ? command.mSourceMethod : command.mDestinationMethod;
        if ((fromManager || toManager) && method >= cFXUnit::kManagerValueBase && method < cFXUnit::kManagerRangeBase)
            boundSlots.emplace_back(method - cFXUnit::kManagerValueBase,
                               QByteArray(fromManager ? command.mDestinationPath : command.mSourcePath));
    }
    return boundSlots;
}

} // namespace multibcomppaneltest
