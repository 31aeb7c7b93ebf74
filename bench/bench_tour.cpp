// The page tour as a benchmark: the whole editor program runs in this process (offscreen, with the
// seams main.cpp registers, in a home of its own) and goes through the touch-screen pages a user
// reaches with the TFT keys and the channel-selection toolbar: every TFT key, the processing tabs
// of an input and of a mix with their context menus, FX unit 3 running each dynamics program with
// its back panel and outputs, an FX return's "FX Unit" tab, every Setup page of every group, every
// I/O tab, every Scenes tab, every meters tab and the gang page. The stops are the page tour
// test's (editor/surfacesim/pagetourstops.h).
// Figures: resident memory (VmRSS) before the first tour, after 1 and after 10 tours, and the
// longest time the GUI thread did not turn its event loop during the tours (a 1 ms heartbeat
// timer records the largest gap between its beats; a click's or a tab change's handling counts).
// With VX_TOUR_ROUNDS set, each tour's memory and longest gap (with the stop after which it began)
// are printed, and every gap over 50 ms (VX_TOUR_GAP_MS sets another bound) of the first tour (of
// every tour with VX_TOUR_ALL_GAPS). The editor program runs once per process, so one iteration.
#include "editor/app/editormainwindow.h"
#include "editor/surfacecontrols/channelselectbutton.h"
#include "editor/surfacecontrols/channelselectionsouthtoolbar.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/pagetourstops.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "fxpanels/page/fxform.h"
#include "fxpanels/page/fxunitform.h"
#include "fxpanels/panels/fxcontrolunitbackpanelbase.h"
#include "fxpanels/panels/fxunitbutton.h"
#include "touchscreen/forms/ganging/gangingform.h"
#include "touchscreen/forms/meters/parentmeteringform.h"
#include "touchscreen/forms/outputs/outputsform.h"
#include "touchscreen/forms/scenes/scenesafesform.h"
#include "touchscreen/forms/scenes/scenestabform.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/framework/popupmessage.h"
#include "ui/fx/fximages.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui_channelselectionsouthtoolbar.h"
#include "ui_outputsform.h"
#include "ui_parentmeteringform.h"
#include "ui_processingform.h"
#include "ui_scenestabform.h"
#include "ui_setupform.h"
#include "ui_touchscreensimformwindow.h"

#include "bench/benchprogram.h"
#include "bench/offscreenmain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <time.h>
#include <utility>
#include <vector>

namespace bench_tour {

using editorruntest::FindIn;

// VmRSS of this process in MiB, or -1.
double ResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Bytes the heap holds in use and free (kept by malloc, not returned to the system), in MiB.
std::pair<double, double> HeapMiB()
{
    const struct mallinfo2 info = mallinfo2();
    return { double(info.uordblks + info.hblkhd) / 1048576.0, double(info.fordblks) / 1048576.0 };
}

// What the pages hold after a tour: live widgets, pictures kept by the graphics factory, the FX
// pictures and the shared pixmaps that no panel or widget holds any longer (kept within budgets).
QString Holdings()
{
    const cGraphicsFactory* factory = cGraphicsFactory::ExistingInstance();
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    const cFXImages* fxImages = holder ? holder->GetFXImages() : nullptr;
    return QStringLiteral("%1 widgets, graphics factory %2 pictures, FX pictures kept for later %3 KiB, "
                          "shared pixmaps %4 (%5 KiB kept for later)")
        .arg(QApplication::allWidgets().size())
        .arg(factory ? factory->GetCacheSize() : 0)
        .arg(fxImages ? fxImages->GetUnheldPictureBytes() / 1024 : 0)
        .arg(sharedpixmaps::GetCount())
        .arg(sharedpixmaps::GetUnheldBytes() / 1024);
}

// The largest gap between the beats of a 1 ms timer on the GUI thread.
class cHeartbeat
{
public:
    // `where` names what the GUI thread was last asked to do.
    explicit cHeartbeat(const QString* where = nullptr)
    {
        mTimer.setTimerType(Qt::PreciseTimer);
        mTimer.setInterval(1);
        QObject::connect(&mTimer, &QTimer::timeout, [this, where] {
            const qint64 now = mClock.nsecsElapsed();
            if (now - mLast > mLongest) {
                mLongest = now - mLast;
                if (where)
                    mLongestAt = *where;
            }
            if (where && now - mLast > LongGapNs())
                mLongGaps.push_back({ double(now - mLast) / 1e6, *where, MonotonicSeconds() - double(now - mLast) / 1e9 });
            mLast = now;
            ++mBeats;
        });
        mClock.start();
        mLast = mClock.nsecsElapsed();
        mTimer.start();
    }
    double LongestMs() const { return double(mLongest) / 1e6; }
    qint64 Beats() const { return mBeats; }
    // The stop after which the longest gap began.
    const QString& LongestAt() const { return mLongestAt; }
    struct sGap
    {
        double mMs;
        QString mAfter;
        double mBegan; // CLOCK_MONOTONIC seconds (`perf record -k CLOCK_MONOTONIC` reports on the same clock)
    };
    // Every gap over 50 ms (VX_TOUR_GAP_MS: over that many ms), with the stop after which it began, in order.
    const std::vector<sGap>& LongGaps() const { return mLongGaps; }

private:
    static qint64 LongGapNs()
    {
        static const qint64 ns = qEnvironmentVariableIsSet("VX_TOUR_GAP_MS")
                                     ? qint64(qEnvironmentVariableIntValue("VX_TOUR_GAP_MS")) * 1'000'000
                                     : 50'000'000;
        return ns;
    }
    QTimer mTimer;
    QElapsedTimer mClock;
    qint64 mLast = 0;
    qint64 mLongest = 0;
    qint64 mBeats = 0;
    QString mLongestAt;
    std::vector<sGap> mLongGaps;

    static double MonotonicSeconds()
    {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    }
};

// Turns the event loop until `done` holds (the harness's wait; the program's own code never waits).
// An event loop of its own turns as the program's loop does: work a page leaves to a zero timer
// runs in a later turn than the work that posted it. (Turned with processEvents, the loop ran such
// work in the same turn, and a page's steps counted as one stall: VX_TOUR_PROCESS_EVENTS.)
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 15000)
{
    QElapsedTimer clock;
    clock.start();
    if (qEnvironmentVariableIsSet("VX_TOUR_PROCESS_EVENTS")) {
        while (!done()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return true;
    }
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done() || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
    return done();
}

class cTour
{
public:
    cTour(cTouchScreenSimFormWindow* window) : mWindow(window), mDialog(window->GetUserInterfaceDialog()) {}

    // One tour; false with the stop it did not reach in Failed().
    bool Run()
    {
        if (!mDialog)
            return Fail("no touch-screen dialog");
        return Processing() && FX() && FXUnitTab() && Setup() && IO() && Scenes() && Meters() && Ganging();
    }
    const QString& Failed() const { return mFailed; }
    int Stops() const { return mStops; }
    // After each stop the tour waits for a beat, as a user's next touch comes in a later turn of the
    // event loop: a stall is then the work of one step, not of several steps run back to back
    // (VX_TOUR_NO_SETTLE set: the next step follows at once, as in the first form of the tour).
    void SetHeartbeat(const cHeartbeat* heartbeat) { mHeartbeat = heartbeat; }
    // The last stop reached.
    const QString& LastStop() const { return mLastStop; }

private:
    bool Fail(const QString& where)
    {
        mFailed = where;
        return false;
    }
    bool Reached(bool reached, const QString& where)
    {
        if (!reached)
            return Fail(where);
        ++mStops;
        mLastStop = mReached = where;
        Settle();
        return true;
    }
    // A user's next touch comes in a later turn of the event loop: wait until the heartbeat has beaten.
    void Settle()
    {
        if (mHeartbeat && !qEnvironmentVariableIsSet("VX_TOUR_NO_SETTLE")) {
            const qint64 beats = mHeartbeat->Beats();
            WaitFor([&] { return mHeartbeat->Beats() > beats; });
        }
    }
    bool Reached(bool reached, const char* where) { return Reached(reached, QString::fromLatin1(where)); }
    // The step under way: a gap that ends before it is reached is named "<last stop> > <step>" (the
    // page a key or tab brings is built while the tour waits for it).
    void Heading(const QString& step) { mLastStop = mReached + QStringLiteral(" > ") + step; }
    void Heading(const char* step) { Heading(QString::fromLatin1(step)); }

    bool PressTFTKey(eTFTSwitchStates state)
    {
        static const char* const kKeys[kNumberOfTFTSwitchStates] = { "PROCESSING key", "METERS key", "FX key", "I/O key",
                                                                     "SCENES key", "GANGING key", "SETUP key" };
        Heading(kKeys[state]);
        QTest::mouseClick(mWindow->GetUi()->mTFTButtonSimForm->GetButtons()[state], Qt::LeftButton);
        return Reached(WaitFor([&] { return mDialog->GetCurrentTFTState() == state; }), kKeys[state]);
    }

    // The widget of the class found before while it is still there and shown, else the first under
    // the window. A search of the window's widgets (some 15,000) takes about 10 ms of the GUI thread,
    // which counted in the gap of the step under way.
    template <typename tWidget>
    tWidget* Known()
    {
        static QPointer<tWidget> known;
        if (!known || !known->isVisible())
            known = FindIn<tWidget>(mWindow);
        return known.data();
    }

    template <typename tForm>
    tForm* Find()
    {
        tForm* form = nullptr;
        WaitFor([&] { return (form = Known<tForm>()) != nullptr && form->isVisible(); });
        return form;
    }

    bool SelectToolbarChannel(cChannelSelectionSouthToolbar::eChannelGroup group, int button)
    {
        auto* toolbar = Known<cChannelSelectionSouthToolbar>();
        if (!toolbar)
            return Fail(QStringLiteral("no channel toolbar"));
        QTest::mouseClick(toolbar->GetGroupSwitch(group), Qt::LeftButton);
        if (!WaitFor([&] { return toolbar->GetCurrentGroup() == group; }))
            return Fail(QStringLiteral("toolbar group"));
        mLastStop = mReached = QStringLiteral("channel group %1").arg(int(group));
        Settle();
        QTest::mouseClick(toolbar->GetChannelButtons().at(std::size_t(button)), Qt::LeftButton);
        mLastStop = mReached = QStringLiteral("channel %1 of group %2").arg(button + 1).arg(int(group));
        Settle();
        return true;
    }

    bool ProcessingStop(cProcessingForm* form, const pagetour::sProcessingStop& stop)
    {
        cTab* tab = form->GetTab(stop.mTab);
        if (!tab || !WaitFor([&] { return tab->IsVisible(); }))
            return Fail(QString::fromLatin1(stop.mPicture));
        Heading(stop.mPicture);
        form->GetLayout()->mTabWidget->RequestTabChangeToTab(tab);
        if (!Reached(WaitFor([&] { return form->GetSubPage(stop.mPage) && form->GetSubPage(stop.mPage)->isVisible(); })
                         && stop.mIsReal(form->GetSubPage(stop.mPage)),
                     stop.mPicture))
            return false;
        if (!stop.mMenu)
            return true;
        cSouthToolbarContextMenu* menu = stop.mMenu(form->GetSubPage(stop.mPage));
        cSwitchWidget* button = mDialog->GetContextMenuButton();
        if (!menu || !button || !button->isEnabled())
            return Fail(QString::fromLatin1(stop.mMenuPicture));
        Heading(stop.mMenuPicture);
        QTest::mouseClick(button, Qt::LeftButton);
        if (!Reached(WaitFor([&] { return !menu->IsClosed() && menu->isVisible(); }), stop.mMenuPicture))
            return false;
        menu->Close();
        return WaitFor([&] { return menu->IsClosed(); }) || Fail(QString::fromLatin1(stop.mMenuPicture));
    }

    bool Processing()
    {
        if (!PressTFTKey(TFT_PROCESSING))
            return false;
        auto* form = Find<cProcessingForm>();
        if (!form || !SelectToolbarChannel(cChannelSelectionSouthToolbar::GROUP_INPUTS, 0))
            return Fail(QStringLiteral("processing page"));
        if (!WaitFor([&] { return form->GetChannel() && form->GetChannel()->GetSlotType() == SLOT_INPUT; }))
            return Fail(QStringLiteral("input 1"));
        for (const pagetour::sProcessingStop& stop : pagetour::InputStops())
            if (!ProcessingStop(form, stop))
                return false;
        if (!SelectToolbarChannel(cChannelSelectionSouthToolbar::GROUP_MIX, 0)
            || !WaitFor([&] { return form->GetChannel() && form->GetChannel()->GetSlotType() == SLOT_MIX; }))
            return Fail(QStringLiteral("mix 1"));
        for (const pagetour::sProcessingStop& stop : pagetour::MixStops())
            if (!ProcessingStop(form, stop))
                return false;
        return true;
    }

    bool FX()
    {
        if (!PressTFTKey(TFT_FX))
            return false;
        auto* form = Find<cFXForm>();
        if (!form)
            return Fail(QStringLiteral("FX page"));
        constexpr int kUnit = pagetour::kFXUnit;
        Heading("FX unit 3");
        QTest::mouseClick(form->GetUnitButton(kUnit), Qt::LeftButton);
        if (!WaitFor([&] { return form->GetSelectedFXUnit() == kUnit; }))
            return Fail(QStringLiteral("FX unit 3"));
        for (const pagetour::sFXStop& stop : pagetour::FXStops()) {
            Heading(stop.mPicture);
            if (!pagetour::LoadProgram(kUnit, stop.mProgram))
                return Fail(QStringLiteral("FX manager"));
            if (!Reached(WaitFor([&] {
                             return stop.mIsPanel(form->GetFrontPanel(kUnit))
                                    && form->GetShownPanel() == form->GetFrontPanel(kUnit)
                                    && form->GetShownPanel()->isVisible();
                         }),
                         stop.mPicture))
                return false;
        }
        QTest::mouseClick(form->GetBackPanelButton(), Qt::LeftButton);
        if (!Reached(WaitFor([&] { return form->IsShowingBackPanel() && form->GetShownPanel() == form->GetBackPanel(kUnit); }),
                     "FX back panel"))
            return false;
        cFXControlUnitBackPanelBase* back = form->GetBackPanel(kUnit);
        // The back panel keeps its outputs view from the tour before.
        if (!back->GetOutputsBackdrop()->isVisible())
            QTest::mouseClick(back->GetViewOutputsButton(), Qt::LeftButton);
        if (!Reached(WaitFor([&] { return back->GetOutputsBackdrop()->isVisible(); }), "FX back panel outputs"))
            return false;
        QTest::mouseClick(form->GetFrontPanelButton(), Qt::LeftButton);
        return WaitFor([&] { return !form->IsShowingBackPanel(); }) || Fail(QStringLiteral("FX front panel"));
    }

    bool FXUnitTab()
    {
        if (!PressTFTKey(TFT_PROCESSING))
            return false;
        auto* form = Find<cProcessingForm>();
        auto* toolbar = Known<cChannelSelectionSouthToolbar>();
        if (!form || !toolbar)
            return Fail(QStringLiteral("processing page"));
        QTest::mouseClick(toolbar->GetGroupSwitch(cChannelSelectionSouthToolbar::GROUP_FX), Qt::LeftButton);
        QTest::mouseClick(toolbar->GetUi()->mBankSwitchB, Qt::LeftButton);
        if (!WaitFor([&] { return toolbar->GetCurrentLayer() == 1; }))
            return Fail(QStringLiteral("FX return layer"));
        const std::vector<sChannelStripKey> keys = toolbar->GetChannelStripKeys(cChannelSelectionSouthToolbar::GROUP_FX, 1);
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i].mStripType == STRIP_FX_RETURN && keys[i].mStripNumber == 2)
                QTest::mouseClick(toolbar->GetChannelButtons()[i], Qt::LeftButton);
        if (!WaitFor([&] { return form->GetChannel() && form->GetChannel()->GetSlotType() == SLOT_FX_RETURN; }))
            return Fail(QStringLiteral("FX return 3"));
        using P = cProcessingForm;
        if (!ProcessingStop(form, { P::TAB_FX_UNIT, P::PAGE_FX_UNIT, &pagetour::Is<cFXUnitForm>, "fxreturn-fxunit" }))
            return false;
        auto* page = dynamic_cast<cFXUnitForm*>(form->GetSubPage(P::PAGE_FX_UNIT));
        return Reached(WaitFor([&] { return page->GetFXPanel(2) && page->GetFXPanel(2)->isVisible(); }),
                       "fxreturn-fxunit panel");
    }

    // A touch of a Setup group's tab shows that group's current page: a step of its own (a user's
    // next touch, the page's tab, comes in a later turn).
    bool SetupGroup(cSetupForm* form, int group)
    {
        cTab* meta = form->GetMetaTab(group);
        if (form->GetUi()->mMetaTabWidget->GetCurrentTab() == meta)
            return true;
        const QString name = QStringLiteral("setup %1 group").arg(QString::fromLatin1(pagetour::kSetupGroups[group]));
        Heading(name);
        form->GetUi()->mMetaTabWidget->RequestTabChangeToTab(meta);
        if (!WaitFor([&] { return form->GetUi()->mMetaTabWidget->GetCurrentTab() == meta; }))
            return Fail(name);
        mLastStop = mReached = name;
        Settle();
        return true;
    }

    bool Setup()
    {
        if (!PressTFTKey(TFT_SETUP))
            return false;
        auto* form = Find<cSetupForm>();
        if (!form)
            return Fail(QStringLiteral("setup page"));
        for (const pagetour::sSetupStop& stop : pagetour::SetupStops()) {
            if (!SetupGroup(form, stop.mGroup))
                return false;
            cTab* tab = form->GetTab(stop.mTab);
            if (!tab || !tab->IsVisible())
                return Fail(QString::fromLatin1(stop.mPicture));
            Heading(stop.mPicture);
            form->GetUi()->mTabWidget->RequestTabChangeToTab(tab);
            if (!Reached(WaitFor([&] { return form->GetPage(stop.mTab) && form->GetPage(stop.mTab)->isVisible(); })
                             && stop.mIsReal(form->GetPage(stop.mTab)),
                         stop.mPicture))
                return false;
        }
        for (int group = 0; group < cSetupForm::GROUP_COUNT; ++group) {
            if (!SetupGroup(form, group))
                return false;
            for (int tab = 0; tab < cSetupForm::TAB_COUNT; ++tab) {
                cTab* shown = form->GetTab(tab);
                if (!shown || !shown->IsVisible())
                    continue;
                form->GetUi()->mTabWidget->RequestTabChangeToTab(shown);
                if (!Reached(WaitFor([&] {
                                 return form->GetCurrentSubForm() && form->GetCurrentSubForm()->isVisible();
                             }),
                             QStringLiteral("setup %1 tab %2").arg(QString::fromLatin1(pagetour::kSetupGroups[group])).arg(tab)))
                    return false;
            }
        }
        return true;
    }

    bool IO()
    {
        if (!PressTFTKey(TFT_IO))
            return false;
        auto* form = Find<cOutputsForm>();
        if (!form)
            return Fail(QStringLiteral("I/O page"));
        for (int tab = 0; tab < cOutputsForm::NUMBER_OF_TABS; ++tab) {
            if (!form->GetTab(tab)->IsVisible())
                continue;
            form->GetLayout()->mTabWidget->RequestTabChangeToTab(form->GetTab(tab));
            if (!Reached(WaitFor([&] { return form->GetTabGroup()->GetCurrentTab() == form->GetTab(tab); }), "I/O tab"))
                return false;
        }
        return true;
    }

    bool Scenes()
    {
        if (!PressTFTKey(TFT_SCENES))
            return false;
        auto* form = Find<cScenesTabForm>();
        if (!form)
            return Fail(QStringLiteral("scenes page"));
        for (const pagetour::sSceneStop& stop : pagetour::SceneStops()) {
            Heading(stop.mPicture);
            form->GetLayout()->mTabWidget->RequestTabChangeToTab((form->*stop.mTab)());
            if (!Reached(WaitFor([&] { return stop.mPage(form) && stop.mPage(form)->isVisible(); }), stop.mPicture))
                return false;
        }
        return true;
    }

    bool Meters()
    {
        if (!PressTFTKey(TFT_METERS))
            return false;
        auto* form = Find<cParentMeteringForm>();
        if (!form)
            return Fail(QStringLiteral("meters page"));
        for (const pagetour::sMeterStop& stop : pagetour::MeterStops()) {
            cTab* tab = form->GetTabGroup()->GetTabs().value(stop.mTab);
            if (!tab)
                return Fail(QString::fromLatin1(stop.mPicture));
            Heading(stop.mPicture);
            form->GetLayout()->mTabWidget->RequestTabChangeToTab(tab);
            if (!Reached(WaitFor([&] { return tab->GetPage() && tab->GetPage()->isVisible(); }), stop.mPicture))
                return false;
        }
        return true;
    }

    bool Ganging()
    {
        if (!PressTFTKey(TFT_GANGING))
            return false;
        return Reached(Find<cGangingForm>() != nullptr, "ganging");
    }

    cTouchScreenSimFormWindow* mWindow;
    cUserInterfaceDialog* mDialog;
    const cHeartbeat* mHeartbeat = nullptr;
    QString mFailed;
    QString mLastStop;
    QString mReached;
    int mStops = 0;
};

void BM_PageTour(benchmark::State& state)
{
    QTemporaryDir home;
    if (!editorruntest::UsePrivateHome(home)) {
        state.SkipWithError("no temporary home");
        return;
    }
    editorruntest::PrepareEditorRun();
    for (auto _ : state) {
        double started = -1, afterOne = -1, afterTen = -1, firstGap = -1, longestGap = -1;
        int stops = 0;
        QString failed;
        const bool reached = editorruntest::RunEditorWith([&](cEditorProgram&) {
            if (!WaitFor([] { return GetSeamTouchScreenWindow() != nullptr; }, 20000)) {
                failed = QStringLiteral("no touch-screen window");
                return;
            }
            cTouchScreenSimFormWindow* window = GetSeamTouchScreenWindow();
            window->showNormal();
            if (!QTest::qWaitForWindowExposed(window)) {
                failed = QStringLiteral("touch-screen window not exposed");
                return;
            }
            // Whatever the start left to do settles before the first figure.
            WaitFor([] { return false; }, 2000);
            started = ResidentMiB();
            if (qEnvironmentVariableIsSet("VX_TOUR_ROUNDS"))
                std::fprintf(stderr, "start: %.1f MiB (heap %.1f MiB in use, %.1f MiB free)\n", started, HeapMiB().first,
                             HeapMiB().second);
            // Time to attach a profiler to the GUI thread before the first tour.
            if (qEnvironmentVariableIsSet("VX_TOUR_PAUSE_MS"))
                WaitFor([] { return false; }, qEnvironmentVariableIntValue("VX_TOUR_PAUSE_MS"));
            cTour tour(window);
            // VX_TOUR_COUNT from 1 to 9: that many tours only (rss_10_tours_MiB is then after that many).
            const int rounds = qBound(1, qEnvironmentVariableIsSet("VX_TOUR_COUNT") ? qEnvironmentVariableIntValue("VX_TOUR_COUNT") : 10, 10);
            for (int round = 1; round <= rounds; ++round) {
                // The heartbeat covers the tours, not the start.
                cHeartbeat heartbeat(&tour.LastStop());
                tour.SetHeartbeat(&heartbeat);
                const bool ok = tour.Run();
                tour.SetHeartbeat(nullptr);
                longestGap = std::max(longestGap, heartbeat.LongestMs());
                if (!ok) {
                    failed = QStringLiteral("tour %1: %2").arg(round).arg(tour.Failed());
                    return;
                }
                if (qEnvironmentVariableIsSet("VX_TOUR_ROUNDS"))
                    std::fprintf(stderr, "tour %d: %.1f MiB (heap %.1f MiB in use, %.1f MiB free), longest gap %.1f ms after %s\n",
                                 round, ResidentMiB(), HeapMiB().first, HeapMiB().second, heartbeat.LongestMs(),
                                 qPrintable(heartbeat.LongestAt()));
                if (qEnvironmentVariableIsSet("VX_TOUR_ROUNDS"))
                    std::fprintf(stderr, "  holds %s\n", qPrintable(Holdings()));
                // A heap profiler's record ends here, with everything the tours left alive
                // (heaptrack_print -d compares two such records).
                if (qEnvironmentVariableIntValue("VX_TOUR_EXIT_AFTER") == round) {
                    std::fflush(nullptr);
                    std::_Exit(0);
                }
                if ((round == 1 || qEnvironmentVariableIsSet("VX_TOUR_ALL_GAPS")) && qEnvironmentVariableIsSet("VX_TOUR_ROUNDS"))
                    for (const cHeartbeat::sGap& gap : heartbeat.LongGaps())
                        std::fprintf(stderr, "  gap %.1f ms after %s (from %.6f)\n", gap.mMs, qPrintable(gap.mAfter),
                                     gap.mBegan);
                if (round == 1) {
                    afterOne = ResidentMiB();
                    firstGap = heartbeat.LongestMs();
                    stops = tour.Stops();
                }
            }
            afterTen = ResidentMiB();
        });
        if (!reached || !failed.isEmpty()) {
            state.SkipWithError(failed.isEmpty() ? "the editor did not start" : qPrintable(failed));
            return;
        }
        state.counters["stops_per_tour"] = stops;
        state.counters["rss_start_MiB"] = started;
        state.counters["rss_1_tour_MiB"] = afterOne;
        state.counters["rss_10_tours_MiB"] = afterTen;
        state.counters["longest_gap_tour1_ms"] = firstGap;
        state.counters["longest_gap_ms"] = longestGap;
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_PageTour)->Iterations(1)->Unit(benchmark::kSecond);
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_tour
