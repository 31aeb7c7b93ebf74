// Helpers of the dynamics panel tests: a panel of unit 3 on the "FXForm" page, built on the real
// router with the UI managers once the unit runs the panel's program (tPanel::kProgram), a
// stand-in FX manager whose slots hold the given words and a stand-in metering repeater for the
// meters' links.
#pragma once

#include "console/fxunits/fxunit.h"
#include "net/core/netmethods.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QCoreApplication>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace dynamicspaneltest {

inline std::vector<UBYTE> Word(UWORD word)
{
    return { UBYTE(word >> 8), UBYTE(word & 0xFF) };
}

template <typename tPanel>
struct sPanelFixture
{
    // The UI managers keep looking for model objects these tests do not build: a few rounds of
    // the ring deliver what the panel needs.
    static constexpr int kRounds = 20;

    // Every slot below the count holds 0x8000 unless the list gives it another word.
    sPanelFixture(UWORD slotCount, std::initializer_list<std::pair<UWORD, UWORD>> values = {})
    {
        cKivUIManagerHolder::Instance();
        mRuntime.Post(vxtest::MakeMessage(mUnit.GetHandle(), cFXUnit::kProgramTypeParameter,
                                          Word(UWORD(tPanel::kProgram))));
        mRuntime.Drain(kRounds);
        for (UWORD slot = 0; slot < slotCount; ++slot) {
            mManager.SetValue(UWORD(0x1002 + slot), Word(0x8000));
        }
        for (const auto& [slot, value] : values) {
            mManager.SetValue(UWORD(0x1002 + slot), Word(value));
        }
        mPanel = std::make_unique<tPanel>("FXForm", nullptr, &mUnit);
        mRuntime.Drain(kRounds);
        Tick();
        QCoreApplication::processEvents();
        mManager.Clear();
    }
    ~sPanelFixture()
    {
        mPanel.reset();
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
    }
    void Tick()
    {
        mRuntime.Post(vxtest::MakeMessage(0, M_REG_TICK));
        mRuntime.Drain(kRounds);
    }
    // The FX manager's slot changes, as from the unit; the value interpreters' queued signals are
    // delivered too.
    void Network(UWORD slot, UWORD value)
    {
        mManager.Send(UWORD(0x1002 + slot), Word(value));
        mRuntime.Drain(kRounds);
        QCoreApplication::processEvents();
    }
    bool Shown(const QWidget* widget) const { return widget->isVisibleTo(mPanel.get()); }

    vxtest::cTestRuntime mRuntime;
    vxtest::cFakeModelObject mManager { "FX Manager 03", 0x62 };
    vxtest::cFakeModelObject mRepeater { "Metering Repeater", 0x400 };
    cFXUnit mUnit { 2, "FX Unit 03", nullptr };
    std::unique_ptr<tPanel> mPanel;
};

} // namespace dynamicspaneltest
