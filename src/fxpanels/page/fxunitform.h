// The "FX Unit" tab of the processing page: with an FX send or FX return channel selected, the
// front panel of that channel's FX unit (each unit has a pair of send and a pair of return
// channels) with the FX library panel below it. One panel per rack position at most, made on
// demand by the FX panel factory and following its unit's program as on the FX page (a panel off
// the screen, its own or the tab's, is dropped on a program change and made again when shown). Selecting any
// other kind of channel leaves the tab as it is; changing the processing page's tab closes the
// library area. GUI thread.
#pragma once

#include "fxpanels/page/fxpageservices.h"
#include "net/core/vxtypes.h"
#include "ui/framework/formbase.h"

#include <array>

class cChannel;
class cFXControlUnitBase;
class cFXLibraryForm;
class cFXRack;
class cFXUnit;
class cTabControllerAbstractQWidget;

class cFXUnitForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr QRect kPanelRect { 0, 81, 790, 272 };

    // The services are taken from the UI manager holder when not given; the tabs may be null.
    explicit cFXUnitForm(cTabControllerAbstractQWidget* tabs, const sFXPageServices* services = nullptr);
    ~cFXUnitForm() override;

    void ActivateForm() override;
    void DeactivateForm() override;

    UBYTE GetCurrentFXUnit() const { return mCurrentFXUnit; }
    cChannel* GetChannel() const { return mChannel; }
    cFXControlUnitBase* GetFXPanel(int unit) const { return mFXPanels[std::size_t(unit)]; }
    cFXLibraryForm* GetFXLibraryForm() const { return mFXLibraryForm; }

public slots:
    void ChangeChannel(cChannel* channel);
    void IFXDSPProgTypeChanged(cFXUnit* unit);
    void TabChanged();
    void UpdateFXRack();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The current unit's panel, made and shown unless it is there.
    void ShowCurrentPanel();
    // The shown panel of unit `n` following its unit's program type, once the builder is idle.
    void RebuildPanel(cFXUnit* unit, int n);
    cFXControlUnitBase* CreateFXPanel(cFXUnit* unit);
    void DropPanel(int unit);

    sFXPageServices mServices;
    cChannel* mChannel = nullptr;
    cFXRack* mFXRack = nullptr;
    std::array<cFXControlUnitBase*, 8> mFXPanels {};
    UBYTE mCurrentFXUnit = 0;
    cFXLibraryForm* mFXLibraryForm = nullptr;
};
