// Fixture of the effect panel tests: the effects engine's eight FX managers on the test runtime
// (model/fx rig), stand-ins of the channel types object the units link to and of the metering
// repeater the tap meters link to, the effect pictures
// handed to the panels, and one rack unit of the chosen index linked to its FX manager with a
// program loaded. Settle() delivers what is queued (links, values, ranges) and settles the engine.
#pragma once

#include "console/fxunits/fxunit.h"
#include "fxpanels/anatomy/externalcontroller.h"
#include "fxpanels/anatomy/fxpanelanatomy.h"
#include "model/fx/fxtesthelpers.h"
#include "net/core/systembuilder.h"
#include "support/fakemodelobject.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/fx/fximages.h"

#include <QByteArray>
#include <QCoreApplication>
#include <memory>
#include <utility>
#include <vector>

namespace vxpaneltest {

inline std::vector<UBYTE> Word(UWORD value)
{
    return { static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF) };
}

// A stepped value: 0x8000 plus 16 a step.
constexpr UWORD Step(int steps)
{
    return static_cast<UWORD>(0x8000 + 16 * steps);
}

// The linking commands still queued that involve the named driver: the model side's path and
// method, in queue order.
inline std::vector<std::pair<QByteArray, UWORD>> QueuedLinksOf(const QByteArray& driverName)
{
    std::vector<std::pair<QByteArray, UWORD>> links;
    for (const sParameterLinkingCommand& command : GetSystemBuilder()->GetQueuedCommands()) {
        if (driverName == command.mDestinationPath)
            links.emplace_back(QByteArray(command.mSourcePath), command.mSourceMethod);
        else if (driverName == command.mSourcePath)
            links.emplace_back(QByteArray(command.mDestinationPath), command.mDestinationMethod);
    }
    return links;
}

class cPanelFixture
{
public:
    cPanelFixture(UBYTE unitIndex, UWORD programType, const std::vector<UWORD>& values = {})
        : mIndex(unitIndex)
    {
        cFXPanelAnatomy::SetImages(&mImages);
        char name[32];
        std::snprintf(name, sizeof name, "FX Unit %02d", unitIndex + 1);
        mUnit = std::make_unique<cFXUnit>(unitIndex, name, nullptr);
        mUnit->LinkToFXManager("");
        mRig.Load(unitIndex, programType, values);
        Settle();
    }
    ~cPanelFixture()
    {
        mUnit.reset();
        cFXPanelAnatomy::SetImages(nullptr);
    }
    cPanelFixture(const cPanelFixture&) = delete;
    cPanelFixture& operator=(const cPanelFixture&) = delete;

    cFXUnit* Unit() const { return mUnit.get(); }
    cFXManagerNetObject& Manager() const { return mRig.Manager(mIndex); }

    // Delivers links, values and queued signals until nothing is left.
    void Settle()
    {
        for (int round = 0; round < 20; ++round) {
            mRig.mRig.Drain();
            mRig.Settle();
            QCoreApplication::processEvents();
            if (!GetSystemBuilder()->IsBusy() && GetSystemBuilder()->GetQueuedCommands().empty())
                break;
        }
        mRig.mRig.Drain();
        QCoreApplication::processEvents();
    }
    // Writes a slot's value as the unit (or the engine) would, then settles.
    void SetSlot(UWORD slot, UWORD value)
    {
        mRig.Send(mIndex, UWORD(cFXUnit::kManagerValueBase + slot), Word(value));
        Settle();
    }
    UWORD Slot(UWORD slot) const { return Manager().GetStoredValue(UBYTE(slot)); }

    vxfxtest::cFXRig mRig;
    vxtest::cFakeModelObject mTypes { "FX Channels Types Name", 24 };
    // Where the tap meters link.
    vxtest::cFakeModelObject mMeteringRepeater { "Metering Repeater", 0x400 };
    cFXImages mImages;
    UBYTE mIndex;
    std::unique_ptr<cFXUnit> mUnit;
};

// The value a driver holds.
inline UWORD DriverValue(const cUserControlDriverWrapper* driver)
{
    return driver->GetValueInterpreter()->GetInterpretedValue();
}

} // namespace vxpaneltest
