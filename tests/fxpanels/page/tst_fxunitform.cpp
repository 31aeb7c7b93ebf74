// The processing page's "FX Unit" tab: the FX send and return channels choose the unit shown,
// other channels change nothing, its panels follow their unit's program as on the FX page, and a
// tab change closes the library area. Its panel's controls are named apart from the FX page's.
#include "console/channels/channel.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/page/fxform.h"
#include "fxpanels/page/fxlibraryform.h"
#include "fxpanels/page/fxpagetesthelpers.h"
#include "fxpanels/page/fxpeqobject.h"
#include "fxpanels/page/fxunitform.h"
#include "model/fx/fxprogramdefine.h"
#include "net/core/systembuilder.h"
#include "net/core/registryrouter.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/eqgraphs/equsercontrolvisibilitymanager.h"
#include "ui/framework/formholder.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabwidget.h"
#include "ui/controls/valuewidget.h"
#include "ui/widgets/styledpanel.h"

#include <QPointer>
#include <QTest>

namespace tst_fxunitform {

using fxpaneltest::sRackFixture;

// Puts the tab's form on screen over the rack fixture, so a test can change channels and load
// programs and then look at the panels. The form is given the addresses of mTabs and mServices, so
// both have to outlive it.
struct sTabFixture : sRackFixture
{
    sTabFixture()
    {
        cFXForm::SetBuilderWaitLimit(20);
        mServices = fxpagetest::PageServices(*this);
        // The raw pointer goes to the holder on the next line, and the fixture never deletes it.
        // mForm is just a shortcut, valid while mHolder lives.
        mForm = new cFXUnitForm(&mTabs, &mServices);
        mHolder = std::make_unique<cFormHolder>(nullptr, mForm);
        mHolder->resize(800, 600);
        mHolder->ActivateForm();
        mHolder->show();
        // Showing the form and building its panel post events. Delivering them here lets the tests
        // find unit 0's panel without waiting.
        Deliver();
    }
    // The form goes first, while the tab widget, the services and the base fixture's rack still
    // exist. Reverse member order would give the same result as long as mHolder stays declared
    // last; the explicit reset keeps it true if members are moved.
    ~sTabFixture() { mHolder.reset(); }
    cTabWidget mTabs;
    sFXPageServices mServices;
    cFXUnitForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

class tst_FXUnitForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void channelsChooseTheUnit()
    {
        sTabFixture f;
        cFXUnitForm& form = *f.mForm;
        QVERIFY(form.GetFXPanel(0));
        QCOMPARE(form.GetFXPanel(0)->geometry(), QRect(0, 81, 790, 272));
        // The library starts two pixels below the panel, which ends at 81 + 272 = 353.
        QCOMPARE(form.GetFXLibraryForm()->geometry(), QRect(0, 355, 145, 155));
        // FX return channel 7 (the right-hand channel of the fourth pair) shows unit 3.
        form.ChangeChannel(f.Slot(SLOT_FX_RETURN, 7));
        // Return channels go in pairs, so 7 / 2 = 3. Units count from 0 but manager names from 1,
        // hence "FX Manager 04" below.
        QCOMPARE(int(form.GetCurrentFXUnit()), 3);
        QVERIFY(form.GetFXPanel(3) && form.GetFXPanel(3)->isVisible());
        QVERIFY(form.GetFXPanel(0)->isHidden());
        QCOMPARE(form.GetFXLibraryForm()->GetTargetObjectNames(), QStringList({ "FX Manager 04" }));
        QCOMPARE(QByteArray(form.GetFXPanel(3)->GetFormName()), QByteArray("FXUnitForm"));
        // An input channel changes nothing.
        form.ChangeChannel(f.Slot(SLOT_INPUT, 2));
        QCOMPARE(int(form.GetCurrentFXUnit()), 3);
        // A null channel is accepted and leaves the unit as it was.
        form.ChangeChannel(nullptr);
        QCOMPARE(int(form.GetCurrentFXUnit()), 3);
        // An FX send picks its unit too.
        form.ChangeChannel(f.Slot(SLOT_FX_SEND, 0));
        QCOMPARE(int(form.GetCurrentFXUnit()), 0);
    }

    void programChangesAndTabs()
    {
        sTabFixture f;
        cFXUnitForm& form = *f.mForm;
        // Send 1 still belongs to unit 0, which LoadProgram drives; the visibility check on panel
        // 0 further down depends on that.
        form.ChangeChannel(f.Slot(SLOT_FX_SEND, 1));
        f.LoadProgram(IFX_CLASSIC);
        QTRY_COMPARE(QByteArray(form.GetFXPanel(0)->metaObject()->className()), QByteArray("cSMR1FXControlUnit"));
        // The QPointer becomes null when the panel is deleted, so the test can tell a reused panel
        // from a replaced one.
        QPointer<cFXControlUnitBase> reverb = form.GetFXPanel(0);
        f.LoadProgram(IFX_HALL);
        // Hall uses the same panel class as Classic, so the very same object must stay.
        QCOMPARE(form.GetFXPanel(0), reverb.data());
        f.LoadProgram(IFX_CHORUS);
        // Chorus needs another class. The old panel's deletion may take a turn of the event loop,
        // hence the retry.
        QTRY_VERIFY(reverb.isNull());
        QCOMPARE(form.GetFXPanel(0)->metaObject()->className(), "cModulatorChorusControlUnit");
        QVERIFY(form.GetFXPanel(0)->isVisible());
        // Hidden: dropped, built again when shown.
        form.ChangeChannel(f.Slot(SLOT_FX_SEND, 2));
        // Send 2 has taken unit 0 off the screen, so this program change removes its panel and
        // builds none.
        f.LoadProgram(IFX_FLANGER);
        QVERIFY(!form.GetFXPanel(0));
        // Return 1 is unit 0 again (1 / 2 = 0). The panel is checked without waiting, so
        // ChangeChannel has to build it before it returns.
        form.ChangeChannel(f.Slot(SLOT_FX_RETURN, 1));
        QCOMPARE(form.GetFXPanel(0)->metaObject()->className(), "cModulatorFlangerControlUnit");

        form.GetFXLibraryForm()->SetLibraryOpen(true);
        QVERIFY(form.GetFXLibraryForm()->IsPopupAreaOpen());
        // The signal is emitted by hand, with no real tab change. The area was opened and checked
        // first, or the closed check would prove nothing.
        emit f.mTabs.TabChanged(2);
        QVERIFY(!form.GetFXLibraryForm()->IsPopupAreaOpen());
    }

    // Two ways off the screen times two programs give four rows. The Room rows matter because a
    // visible reverb panel would be kept for another reverb, while a hidden one must go.
    void panelsOffScreenAreMadeWhenShown_data()
    {
        QTest::addColumn<bool>("windowHidden");
        QTest::addColumn<int>("program");
        QTest::addColumn<QByteArray>("panelClass");
        for (const auto& [away, windowHidden] : { std::pair { "tab page left", false }, { "window hidden", true } }) {
            QTest::addRow("%s, another FX type", away)
                << windowHidden << int(IFX_CHORUS) << QByteArray("cModulatorChorusControlUnit");
            QTest::addRow("%s, another reverb", away)
                << windowHidden << int(IFX_ROOM) << QByteArray("cSMR1FXControlUnit");
        }
    }

    // A program change while the tab is off the screen builds nothing: the panel goes, whatever
    // the new program's FX type, and a fresh panel comes when the tab is shown again.
    void panelsOffScreenAreMadeWhenShown()
    {
        QFETCH(bool, windowHidden);
        QFETCH(int, program);
        QFETCH(QByteArray, panelClass);
        sTabFixture f;
        cFXUnitForm& form = *f.mForm;
        form.ChangeChannel(f.Slot(SLOT_FX_SEND, 1));
        f.LoadProgram(IFX_CLASSIC);
        QTRY_COMPARE(QByteArray(form.GetFXPanel(0)->metaObject()->className()), QByteArray("cSMR1FXControlUnit"));
        QPointer<cFXControlUnitBase> reverb = form.GetFXPanel(0);
        // Moves the old panel away from its initial state. In the Room rows the class name stays
        // the same, so IsFresh below is what tells a new panel from the old one.
        QVERIFY(fxpagetest::LeaveOnExpertPage(reverb));
        // Hiding the form alone stands for leaving the tab page, hiding the holder for a hidden
        // window. The cast gives both branches one pointer type.
        QWidget* away = windowHidden ? static_cast<QWidget*>(f.mHolder.get()) : &form;
        away->hide();
        f.LoadProgram(ULONG(program));
        // Gone, and no panel made in its place.
        QTRY_VERIFY(reverb.isNull());
        QVERIFY(!form.GetFXPanel(0));
        away->show();
        // No events are delivered after show(), so showing must build the panel itself.
        QVERIFY(form.GetFXPanel(0));
        QCOMPARE(QByteArray(form.GetFXPanel(0)->metaObject()->className()), panelClass);
        QVERIFY(fxpagetest::IsFresh(form.GetFXPanel(0)));
        QVERIFY(form.GetFXPanel(0)->isVisible());
        // The form's current sub-form must follow to the new panel and not keep pointing at the
        // deleted one.
        QCOMPARE(form.GetCurrentSubForm(), static_cast<cFormBase*>(form.GetFXPanel(0)));
        QCOMPARE(form.GetFXPanel(0)->geometry(), cFXUnitForm::kPanelRect);
    }

    // Both pages build a panel for unit 0 at the same time. Their controls differ just in the page
    // prefix of the name, which keeps name lookups from mixing them up.
    void panelsOfBothPagesLiveApart()
    {
        sTabFixture f;
        f.mForm->ChangeChannel(f.Slot(SLOT_FX_RETURN, 0));
        f.LoadProgram(IFX_HALL);
        // Declared before the page, which is given its address, so it is destroyed after it.
        const sFXPageServices services = fxpagetest::PageServices(f);
        auto page = std::make_unique<cFXForm>(nullptr, &services);
        QTRY_VERIFY(f.mForm->findChild<QObject*>(QStringLiteral("FXUnitForm FXUnit 1 ParamControl 4")));
        QVERIFY(page->findChild<QObject*>(QStringLiteral("FXForm FXUnit 1 ParamControl 4")));
    }

    void peqObjectBindings()
    {
        sRackFixture f;
        QWidget parent;
        // The queue may already hold commands from the fixture, so the test compares its size
        // before and after construction.
        const int before = int(GetSystemBuilder()->GetQueuedCommands().size());
        cFXPEQObject peq(&parent, 2, f.mChannels.get());
        bool selectLink = false;
        // The result is assigned, not accumulated: if several commands have this destination, the
        // last one decides. Unit index 2 appears as "FX 3" in the source path.
        for (const sParameterLinkingCommand& command : GetSystemBuilder()->GetQueuedCommands())
            if (QByteArray(command.mDestinationPath) == "Copy Paste Reset Switch Interpreter")
                selectLink = command.mDestinationMethod == 0x1013 && !command.mBothDirections
                             && QByteArray(command.mSourcePath) == "FX 3 PEQ Select Switch";
        QVERIFY(int(GetSystemBuilder()->GetQueuedCommands().size()) > before);
        QVERIFY(selectLink);
        // isVisible() is false for children of a hidden window, so the parent must be shown before
        // the checks.
        parent.show();
        peq.ShowPanel(false);
        QVERIFY(peq.GetWidthBox(cFXPEQObject::BAND_LF)->isVisible());
        // A low shelf hides the LF width box; type 4 width and gain; a bell shows all three.
        peq.GetLowShelfVisibility()->SetVisibilityState(1);
        QCoreApplication::processEvents();
        QVERIFY(!peq.GetWidthBox(cFXPEQObject::BAND_LF)->isVisible());
        QVERIFY(peq.GetGainBox(cFXPEQObject::BAND_LF)->isVisible());
        peq.GetLowShelfVisibility()->SetVisibilityState(4);
        QCoreApplication::processEvents();
        QVERIFY(!peq.GetGainBox(cFXPEQObject::BAND_LF)->isVisible());
        QVERIFY(peq.GetFrequencyBox(cFXPEQObject::BAND_LF)->isVisible());
        peq.GetLowShelfVisibility()->SetVisibilityState(0);
        QCoreApplication::processEvents();
        QVERIFY(peq.GetWidthBox(cFXPEQObject::BAND_LF)->isVisible());
        peq.HidePanel();
        QVERIFY(!peq.GetBandPanel(cFXPEQObject::BAND_HF)->isVisible());
    }
};

VX_TEST_CLASS(tst_FXUnitForm)
} // namespace tst_fxunitform
#include "tst_fxunitform.moc"
