/*
 * Runs the effects page: a row of unit buttons, the library, per-unit sections, a shared PEQ popup
 * and one large panel for the selected unit. The selected unit and the chosen side (front or back)
 * together pick the panel; panels are made when first needed and then kept hidden. Section widgets
 * of the first unit are made with the page, those of the others one unit at a time from timers, or
 * at once on selection. A change of a unit's program type drops, refreshes or rebuilds its front
 * panel, and deletion of a front panel happens under the registry lock.
 */
#include "fxpanels/page/fxform.h"

#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "fxpanels/anatomy/fxpanelanatomy.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/page/fxlibraryform.h"
#include "fxpanels/page/fxpanelfactory.h"
#include "fxpanels/page/fxpeqobject.h"
#include "fxpanels/panels/fxunitbutton.h"
#include "fxpanels/panels/fxuniversalbackpanel.h"
#include "console/routing/discoveredunit.h"
#include "model/fx/fxglobaltaptempoparameters.h"
#include "model/fx/fxtaputility.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilderwait.h"
#include "net/records/userprofile.h"
#include "net/records/valueformat.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/fx/fximages.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/toolbars/northtoolbar.h"
#include "ui/utility/widgetutility.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalMapper>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// Longest wait for the system builder before a panel is rebuilt anyway. It is atomic, so setting
// it needs no lock against a reader on another thread.
std::atomic<int> gBuilderWaitLimitMs { 1000 };

// Free helper outside the class, so it names the translation context itself; the texts are looked
// up under "cFXForm".
QString PageTr(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("cFXForm", text, disambiguation);
}

} // namespace

// Negative limits are held to 0, so -5 means no waiting time at all.
void cFXForm::SetBuilderWaitLimit(int milliseconds)
{
    gBuilderWaitLimitMs.store(milliseconds < 0 ? 0 : milliseconds);
}

// The order matters: the rack must be set before Unit() is first called, and the selected unit
// before its sections and panel are made. Without services passed in, they are taken from the
// holder.
cFXForm::cFXForm(QWidget* parent, const sFXPageServices* services)
    : cFormBase(parent)
    , mServices(services ? *services : sFXPageServices::FromHolder())
{
    SetHelpLinks(QStringLiteral("FX"));
    setFixedSize(800, 558);
    setAutoFillBackground(true);
    mFXRack = mServices.mBack.mRack;

    BuildToolbar();

    mFXButtonPanel = new cStyledPanel(this);
    mFXButtonPanel->setGeometry(5, 45, 790, 79);
    mFXButtonPanel->SetStyle(3, true);
    for (int i = 0; i < kUnits; ++i) {
        cFXUnit* unit = Unit(i);
        // A position without a unit keeps a null button, and later code takes a null mFXButton
        // entry to mean that the unit cannot be selected.
        if (!unit)
            continue;
        cFXUnitButton* button = new cFXUnitButton(this, unit, mFXButtonPanel, mServices.mImages);
        button->move(9 + 97 * i, 5);
        button->setObjectName(QStringLiteral("cFXForm::mFXButton:%1").arg(i));
        mFXButton[std::size_t(i)] = button;
    }

    // The bottom band: the library, the PEQ popup and the sections.
    mFXLibraryForm = new cFXLibraryForm("FXUnitForm", 145, 155, this, mServices);
    mFXLibraryForm->setGeometry(5, 400, 145, 155);
    AddSubForm(mFXLibraryForm);
    mPEQPopup = new cColouredWidget(this, QColor(138, 251, 132));
    mPEQPopup->setFixedSize(kPEQPopupRect.size());
    mPEQPopup->hide();
    mPEQPopupPanel = new cStyledPanel(mPEQPopup);
    mPEQPopupPanel->setGeometry(5, 5, 650, 246);
    mPEQPopupPanel->SetStyle(3, true);
    mPEQButtonMapper = new QSignalMapper(this);
    mInsertInButtonMapper = new QSignalMapper(this);
    // The section panels are made for all units now, but the widgets inside them only for the
    // selected one, which shortens the building of the page.
    for (int n = 0; n < kUnits; ++n)
        BuildSectionPanels(n);
    mSelectedFXUnit = 0;
    // The other units' widgets follow (MakeNextSections), their texts and links with them.
    BuildSectionWidgets(mSelectedFXUnit);
    new cPermissionBlockingWidget(mPEQPopupPanel, this, PERMISSION_EQ, mServices.mUsers);
    mPEQGraphSwitch = new cSwitchWidget(this);
    mPEQGraphSwitch->setFixedSize(50, 30);
    mPEQGraphSwitch->SetStyle(GREEN_BUTTON_STYLE);
    mPEQGraphLabel = new cTextDisplay(PageTr("Graph"), &FC_SWIS_BLKCN_12_255_255_255, nullptr);
    auto* graphComponent = new cLabeledComponent(mPEQPopupPanel);
    graphComponent->LayOut(mPEQGraphLabel, mPEQGraphSwitch, 2, 0);
    graphComponent->setGeometry(15, 10, 50, 55);
    connect(mPEQGraphSwitch, &cSwitchWidget::StateChangedSignal, this, &cFXForm::PopupPEQGraphModeSwitchChanged);
    connect(mPEQButtonMapper, &QSignalMapper::mappedInt, this, &cFXForm::PEQButtonPressedRequested);
    connect(mInsertInButtonMapper, &QSignalMapper::mappedInt, this, &cFXForm::InsertStateChanged);

    mShowingBackPanel = false;
    // With no unit 0 there is no button and no first panel. CreatePanel leaves the panel hidden,
    // so it is shown here.
    if (mFXButton[0]) {
        cFormBase* panel = CreatePanel(0, false);
        mFXButton[0]->SetSelected(true);
        panel->show();
        SetCurrentSubForm(panel);
    }

    CreateDirectOutDrivers();
    // Queued, so the slot runs from the event loop after the driver's signal has returned, not
    // inside it.
    connect(mDirectOutSourceDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutSource,
            Qt::QueuedConnection);
    connect(mDirectOutFollowFaderDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutFollowFader,
            Qt::QueuedConnection);
    connect(mDirectOutFollowMuteDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutFollowMute,
            Qt::QueuedConnection);
    for (int i = 0; i < kUnits; ++i) {
        cFXUnit* unit = Unit(i);
        if (!unit)
            continue;
        connect(unit, &cFXUnit::RecievePointUpdated, this, &cFXForm::RecievePointUpdated);
        connect(unit, &cFXUnit::SendPointUpdated, this, &cFXForm::SendPointUpdated);
        connect(unit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXForm::ExpandedIOTypeChanged);
        connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXForm::IFXDSPProgTypeChanged);
    }
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    if (holder) {
        connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this, &cFXForm::MixerConfigurationChanged);
        connect(holder, &cKivUIManagerHolder::InputConfigurationChanged, this, &cFXForm::InputConfigurationChanged);
        connect(holder, &cKivUIManagerHolder::MixChannelChanged, this, &cFXForm::MixChannelChanged);
    }
    mFXLibraryForm->SetFXUnit(0);
    // The signals connected above report only later presses, so the present switch states are
    // passed on once by hand.
    DirectOutSource(mDirectOutSourceDriver->GetSwitchState());
    DirectOutFollowFader(mDirectOutFollowFaderDriver->GetSwitchState());
    DirectOutFollowMute(mDirectOutFollowMuteDriver->GetSwitchState());
    MixChannelChanged(holder ? holder->GetSelectedMixChannel() : nullptr);
    LinkFixedControls();
    // Counted as made from here: the mix and direct-output state above reached its widgets, its
    // links are made once, here.
    mSectionsMade[mSelectedFXUnit] = true;
    FinishSections(mSelectedFXUnit);
    UpdateSections();
    connect(mFXLibraryForm, &cFXLibraryForm::LibraryPopupAreaResized, this, &cFXForm::UpdateFXPanel);
    MakeNextSectionsLater();
}

// Makes a unit's sections at most once, whether asked by selection or by the timer. The flag is
// set before the work, so a nested request for the same unit returns at once.
void cFXForm::MakeSections(int n)
{
    if (mSectionsMade[std::size_t(n)])
        return;
    mSectionsMade[std::size_t(n)] = true;
    BuildSectionWidgets(n);
    FinishSections(n);
}

void cFXForm::MakeNextSections()
{
    // The timer goes with the page; units made meanwhile (selected or asked for) are passed over.
    const auto next = [this] {
        return std::find(mSectionsMade.begin(), mSectionsMade.end(), false) - mSectionsMade.begin();
    };
    // The search gives the index of the first unit not yet made, or kUnits when there is none.
    // With units 0 and 2 made it gives 1, and after that 3.
    if (next() == kUnits)
        return;
    MakeSections(int(next()));
    // One unit per timer call lets the event loop handle input and painting in between. The search
    // is repeated because the unit just made no longer counts.
    if (next() < kUnits)
        MakeNextSectionsLater();
}

void cFXForm::MakeNextSectionsLater()
{
    // Two turns: a zero timer posted while the page is built or shown would run in the same pass
    // over the posted events as the page's paint.
    QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, &cFXForm::MakeNextSections); });
}

cFXForm::~cFXForm()
{
    {
        // Held while the three drivers are deleted and their pointers cleared, and released at the
        // end of the inner block.
        cRegistryLocker lock;
        delete mDirectOutSourceDriver;
        delete mDirectOutFollowFaderDriver;
        delete mDirectOutFollowMuteDriver;
        mDirectOutSourceDriver = mDirectOutFollowFaderDriver = mDirectOutFollowMuteDriver = nullptr;
    }
    // The dynamic links die with the page's drivers; the lists themselves are values.
}

void cFXForm::BuildToolbar()
{
    mNorthToolbar = new cNorthToolbar(this);
    mNorthToolbar->setGeometry(5, 0, 790, 40);
    mNorthToolbar->SetTitle(PageTr("FX", "Page title"));

    mGlobalTapWidget = new cValueWidget(&FC_SWIS_BLKCN_10_255_255_255, 0, nullptr);
    mGlobalTapWidget->setFixedSize(120, 20);
    // The mouse does not drag this value; it only delivers press times, which GlobalTapPressed
    // turns into a period.
    mGlobalTapWidget->SetConnectOnly(true);
    mGlobalTapWidget->SetReportPressTime(true);
    mGlobalTapWidget->SetMouseDragEnabled(false);
    auto* tap = new cLabeledComponent(mNorthToolbar);
    tap->Setup(PageTr("Global Tap Tempo"), &FC_SWIS_BLKCN_8_255_255_255, mGlobalTapWidget, 2, 0);
    // The driver takes its range from the same two limits that GlobalTapPressed checks, so a
    // tapped period lies within it.
    mGlobalTapDriver = new cUserControlDriverWrapper(GetCCFormat(25), mGlobalTapWidget, "FX Global Tap Tempo Control",
                                                     cFXTapUtility::GetMinDelayTime(),
                                                     cFXTapUtility::GetMaxDelayTime(), 0,
                                                     mServices.mBack.mControllers, eControlRepresentation::DELTA);
    mGlobalTapWidget->ConnectValueInterpreter(mGlobalTapDriver->GetValueInterpreter());
    tap->move(94, 2);
    mHaveLastTap = false;
    mLastTapTime = 0;
    const std::string prefix = DiscoveredNamePrefix();
    const std::string tapTempo = prefix + sFXGlobalTapTempoParameters::kObjectName;
    // The driver is named here by the same text it was created with above; a rename has to change
    // both.
    AddOptionalParameterLinkingCommand(tapTempo.c_str(), sFXGlobalTapTempoParameters::kPeriodParameter,
                                       "FX Global Tap Tempo Control",
                                       cParameterMethod(cUserControlDriverWrapper::kValueMethod), true, 0, 1);

    const auto makeButton = [this](const char* label, int x) {
        cSwitchWidget* button = new cSwitchWidget(mNorthToolbar);
        button->SetStyle(GREY_KEY_STYLE);
        button->setGeometry(x, 4, 110, 30);
        button->SetLabel(PageTr(label), &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                         &FC_SWIS_BLKCN_12_128_128_128);
        return button;
    };
    // The buttons are 110 wide, so the first ends at 672 and the second starts 4 further on,
    // ending at 786 within the 790 of the toolbar.
    mFrontButton = makeButton("Front Panel", 562);
    mBackButton = makeButton("Back Panel", 676);
    connect(mGlobalTapWidget, &cValueWidget::MousePressTime, this, &cFXForm::GlobalTapPressed);
    connect(mFrontButton, &cSwitchWidget::Released, this, &cFXForm::FrontPanelButton);
    connect(mBackButton, &cSwitchWidget::Released, this, &cFXForm::BackPanelButton);
}

// Gives null without a rack or for a number out of range, so callers can loop over all positions
// and need only a null check.
cFXUnit* cFXForm::Unit(int n) const
{
    return mFXRack && n >= 0 && n < kUnits ? mFXRack->GetFXUnit(UBYTE(n)) : nullptr;
}

// The time between two presses becomes the period, so the first press only starts the measurement.
// Each press becomes the new starting point, even if its interval is refused; after a long pause
// the next press thus starts afresh.
void cFXForm::GlobalTapPressed(long milliseconds)
{
    const qint64 time = qint64(milliseconds);
    if (!mHaveLastTap) {
        mLastTapTime = time;
        mHaveLastTap = true;
        return;
    }
    qint64 interval = time - mLastTapTime;
    mLastTapTime = time;
    const qint64 maximum = cFXTapUtility::GetMaxDelayTime();
    // A tap up to a fifth too slow counts as the maximum. If the maximum were 1000 ms, 1150 would
    // become 1000 (5750 is not above 6000), while 1300 would stay as it is and be refused below.
    // Integer products avoid rounding.
    if (interval > maximum && interval * 5 <= maximum * 6)
        interval = maximum;
    if (interval >= cFXTapUtility::GetMinDelayTime() && interval <= maximum)
        mGlobalTapDriver->PostContinuousControllerValue(UWORD(interval));
}

// Null when that side has not been made yet or was dropped. The unit number is not checked here,
// so callers must pass a valid one.
QWidget* cFXForm::PanelOf(int unit, bool back) const
{
    return back ? static_cast<QWidget*>(mBackPanels[std::size_t(unit)])
                : static_cast<QWidget*>(mFrontPanels[std::size_t(unit)]);
}

QWidget* cFXForm::GetShownPanel() const
{
    return PanelOf(mSelectedFXUnit, mShowingBackPanel);
}

// Makes one side's panel, records it and leaves it hidden for the caller to show. An existing
// panel is not looked for: a second call for the same side would overwrite the recorded pointer,
// so callers check first.
cFormBase* cFXForm::CreatePanel(int unit, bool back)
{
    cFXUnit* fxUnit = Unit(unit);
    cFormBase* panel;
    if (back) {
        auto* backPanel = new cFXUniversalBackPanel(this, fxUnit, mServices.mBack, mServices.mImages);
        mBackPanels[std::size_t(unit)] = backPanel;
        panel = backPanel;
    } else {
        cFXControlUnitBase* front = CreateFXControlUnit("FXForm", this, fxUnit, mServices.mImages);
        mFrontPanels[std::size_t(unit)] = front;
        panel = front;
    }
    panel->hide();
    panel->setGeometry(QRect(kPanelPosition, QSize(790, 272)));
    AddSubForm(panel);
    // A panel made while the page is on the screen would miss the page's own activation, so it is
    // activated here. In the constructor the page is not yet visible and this is passed over.
    if (unit == mSelectedFXUnit && isVisible())
        panel->ActivateForm();
    return panel;
}

// Switches the page to another unit and keeps the side shown. A number out of range is reported;
// the unit already selected, or one without a button, changes nothing.
void cFXForm::SelectFXUnit(UBYTE unit, bool disconnectExternalControl)
{
    if (unit >= kUnits) {
        VX_REPORT_ERROR("FX unit %d out of range", int(unit));
        return;
    }
    if (unit == mSelectedFXUnit || !mFXButton[unit])
        return;
    // Made before anything is switched, because PEQButtonPressedRequested below uses the unit's
    // PEQ button without a null check.
    MakeSections(unit);
    if (disconnectExternalControl && mServices.mBack.mControllers)
        mServices.mBack.mControllers->DisconnectCurrentWidget();
    // The old panel, button and sections are found through mSelectedFXUnit, so they must be hidden
    // before it changes.
    if (QWidget* old = PanelOf(mSelectedFXUnit, mShowingBackPanel))
        old->hide();
    if (mFXButton[mSelectedFXUnit])
        mFXButton[mSelectedFXUnit]->SetSelected(false);
    for (cStyledPanel* panel : mSections[mSelectedFXUnit].Panels())
        panel->hide();
    mSelectedFXUnit = unit;
    // Going from unit 0 with its popup open to unit 2, the pass for 0 closes the popup and resets
    // that button. The pass for 2 then follows its own button and opens the popup only if that is
    // on.
    for (int i = 0; i < kUnits; ++i) {
        if (i == unit)
            PEQButtonPressedRequested(i);
        else if (mPEQButtons[std::size_t(i)] && mPEQButtons[std::size_t(i)]->GetState() != 0)
            ClosePEQPopup(i);
    }
    QWidget* panel = PanelOf(unit, mShowingBackPanel);
    if (!panel)
        panel = CreatePanel(unit, mShowingBackPanel);
    panel->show();
    SetCurrentSubForm(static_cast<cFormBase*>(panel));
    mFXButton[unit]->SetSelected(true);
    mFXLibraryForm->SetFXUnit(unit);
    UpdateSections();
}

// The popup and the library close even if the wanted side is already showing; only the switch of
// panels is skipped then.
void cFXForm::ShowSide(bool back)
{
    ClosePEQPopup(mSelectedFXUnit);
    mFXLibraryForm->SetLibraryOpen(false);
    if (back == mShowingBackPanel || !mFXButton[mSelectedFXUnit])
        return;
    mShowingBackPanel = back;
    // Both sides must exist, since the other one is hidden below through its pointer unchecked.
    // The front can be missing here if a program change dropped it while the back was showing.
    if (!mFrontPanels[mSelectedFXUnit])
        CreatePanel(mSelectedFXUnit, false);
    if (!mBackPanels[mSelectedFXUnit])
        CreatePanel(mSelectedFXUnit, true);
    PanelOf(mSelectedFXUnit, !back)->hide();
    QWidget* panel = PanelOf(mSelectedFXUnit, back);
    panel->show();
    SetCurrentSubForm(static_cast<cFormBase*>(panel));
}

void cFXForm::FrontPanelButton()
{
    ShowSide(false);
}

void cFXForm::BackPanelButton()
{
    ShowSide(true);
}

// The flag handed to the callback is ignored, so the work runs both when the builder is idle and
// when the limit has passed. The leading :: picks the free function; without it the name would
// find this method.
void cFXForm::WhenSystemBuilderIdle(QObject* context, std::function<void()> done)
{
    ::WhenSystemBuilderIdle(context, gBuilderWaitLimitMs.load(), "FX panel rebuilt regardless", SystemBuilderIsIdle,
                            [done = std::move(done)](bool) { done(); });
}

// Runs make once both the pictures are read and the builder wait is over, in either order. With no
// images given, only the builder is waited for.
void cFXForm::WhenPanelCanBeMade(QObject* context, cFXImages* images, int fxType, std::function<void()> make)
{
    if (!images) {
        WhenSystemBuilderIdle(context, std::move(make));
        return;
    }
    // The new type's pictures are read on the store's thread while the builder finishes its links.
    auto waiting = std::make_shared<int>(2);
    // This step is copied into two callbacks, so the count is shared: 2 falls to 1 on the first
    // call and to 0 on the second, which makes the panel. It is a plain int, so both calls have to
    // come on the same thread.
    auto step = [waiting, make = std::move(make)] {
        if (--*waiting == 0)
            make();
    };
    images->ReadAhead(cFXImages::GetLogoStem(fxType), context, step);
    WhenSystemBuilderIdle(context, step);
}

// Only removes the panel, despite the name; making the next one is left to the caller or to the
// next showing. The panel leaves the page's sub forms before it is deleted, so no dangling entry
// stays there.
void cFXForm::ReplaceFrontPanel(int n)
{
    // The panel's drivers go with it: no message may reach one of them half destroyed.
    cRegistryLocker lock;
    cFXControlUnitBase* panel = mFrontPanels[std::size_t(n)];
    RemoveSubForm(panel);
    delete panel;
    mFrontPanels[std::size_t(n)] = nullptr;
}

void cFXForm::IFXDSPProgTypeChanged(cFXUnit* unit)
{
    if (!unit || unit->GetUnitNumber() >= kUnits)
        return;
    const int n = unit->GetUnitNumber();
    cFXControlUnitBase* panel = mFrontPanels[std::size_t(n)];
    // Without a front panel nothing is out of date: the next one made will take the new type.
    if (!panel)
        return;
    // A panel off the screen goes at once, of whatever type: the one made when it is next shown
    // starts afresh (a reverb in normal mode on its first page). A panel on the screen is rebuilt
    // once the new type can be made, or refreshed within its type.
    if (!panel->isVisible()) {
        ReplaceFrontPanel(n);
        return;
    }
    // Decides only what to wait for. RebuildFrontPanel compares the types again, as they may have
    // changed by then.
    const bool otherType = unit->GetFXTypeId() != panel->GetFXType();
    // Only a panel of another type has new pictures to read.
    WhenPanelCanBeMade(this, otherType ? mServices.mImages : nullptr, unit->GetFXTypeId(),
                       [this, n, alive = QPointer<cFXUnit>(unit)] {
                           // The unit may be destroyed during the wait; the QPointer is then null
                           // and the rebuild is dropped.
                           if (alive)
                               RebuildFrontPanel(alive, n);
                       });
}

// Runs after a wait, so it reads panel and type anew. If the type went from 26 to 27 and back to
// 26 meanwhile, the panel still matches and is only refreshed.
void cFXForm::RebuildFrontPanel(cFXUnit* unit, int n)
{
    cFXControlUnitBase* panel = mFrontPanels[std::size_t(n)];
    if (!panel)
        return;
    // Still held when ReplaceFrontPanel takes the lock again, so the lock must allow nesting on
    // one thread.
    cRegistryLocker lock;
    if (unit->GetFXTypeId() == panel->GetFXType()) {
        panel->ProgTypeChanged();
        // The plate's legends name the new program's parameters.
        if (panel->PrintsLegends())
            cFXPanelAnatomy::PrintPlateLegends(panel);
        return;
    }
    // Off the screen (hidden meanwhile, or the page is not shown): made again when shown.
    const bool shown = panel->isVisible();
    ReplaceFrontPanel(n);
    if (!shown)
        return;
    cFormBase* rebuilt = CreatePanel(n, false);
    // The rebuilt panel comes to the front only if its unit and the front side are still the ones
    // chosen; otherwise it stays hidden.
    if (n == mSelectedFXUnit && !mShowingBackPanel) {
        rebuilt->show();
        SetCurrentSubForm(rebuilt);
    }
}

// The popup is shared by all units, while the PEQ object and button belong to one. Both are
// checked for null, as a unit may not have them yet.
void cFXForm::ClosePEQPopup(int unit)
{
    if (mPEQObjects[std::size_t(unit)])
        mPEQObjects[std::size_t(unit)]->HidePanel();
    RemoveFromLocalLayer(mPEQPopup);
    mPEQPopup->hide();
    if (mPEQButtons[std::size_t(unit)])
        mPEQButtons[std::size_t(unit)]->SetState(0);
}

// Serves the button mapper as well as SelectFXUnit. The button's state decides: 0 closes, anything
// else opens the popup in the present graph or parameter view. Requests for a unit that is not
// selected are ignored.
void cFXForm::PEQButtonPressedRequested(int unit)
{
    if (unit < 0 || unit >= kUnits || unit != mSelectedFXUnit)
        return;
    if (mPEQButtons[std::size_t(unit)]->GetState() == 0) {
        ClosePEQPopup(unit);
        return;
    }
    mPEQObjects[std::size_t(unit)]->ShowPanel(mPEQGraphSwitch->GetState() != 0);
    AddToLocalLayer(mPEQPopup, kPEQPopupRect, eUILayer(2), false);
}

void cFXForm::PopupPEQGraphModeSwitchChanged()
{
    const bool graph = mPEQGraphSwitch->GetState() != 0;
    // The label names the view the next press leads to, not the one showing: in graph view it
    // reads "Param".
    mPEQGraphLabel->SetText(graph ? PageTr("Param") : PageTr("Graph"));
    mPEQObjects[mSelectedFXUnit]->SetGraphView(graph);
}

void cFXForm::UpdateFXPanel()
{
    if (QWidget* panel = GetShownPanel())
        UpdateLater(panel);
}

// Makes good a front panel that was dropped while off the screen. It runs on showing and on
// activation; the second call finds the panel and does nothing. With the back side showing,
// ShowSide makes the front when it is needed.
void cFXForm::ShowSelectedFrontPanel()
{
    if (!mShowingBackPanel && !mFrontPanels[mSelectedFXUnit] && mFXButton[mSelectedFXUnit]) {
        cFormBase* panel = CreatePanel(mSelectedFXUnit, false);
        panel->show();
        SetCurrentSubForm(panel);
    }
}

void cFXForm::showEvent(QShowEvent* event)
{
    cFormBase::showEvent(event);
    ShowSelectedFrontPanel();
}

void cFXForm::ActivateForm()
{
    // Comes before the base call, so that a panel made again is already the current sub form when
    // the page is activated.
    ShowSelectedFrontPanel();
    cFormBase::ActivateForm();
    mFXLibraryForm->ActivateForm();
}

void cFXForm::DeactivateForm()
{
    cFormBase::DeactivateForm();
    mFXLibraryForm->DeactivateForm();
}

void cFXForm::ActionPopupResult(cPopupMessage*, eMessageResult)
{
}
