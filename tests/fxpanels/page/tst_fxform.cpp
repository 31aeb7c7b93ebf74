// The FX page: its frame and panels (made on first use, refreshed within an FX type, rebuilt
// across types, dropped when hidden), the tap pad, the assignment sections' link lists and
// layouts, the PEQ popup and its edit boxes on the TFT rotary, and the overwrite of a library.
#include "console/channels/channel.h"
#include "console/libraries/librarymanager.h"
#include "console/libraries/librarytesthelpers.h"
#include "fxpanels/anatomy/externalcontroller.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/page/fxform.h"
#include "fxpanels/page/fxlibraryform.h"
#include "fxpanels/page/fxpagetesthelpers.h"
#include "fxpanels/page/fxpeqobject.h"
#include "fxpanels/panels/fxtestpanels.h"
#include "fxpanels/panels/fxunitbutton.h"
#include "model/fx/fxprogramdefine.h"
#include "net/core/registryrouter.h"
#include "net/records/librarytypes.h"
#include "net/services/datafolders.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "net/core/continuouscontrollerdriver.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/switches/switchablecolouredpanel.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/northtoolbar.h"
#include "ui/widgets/faderwidget.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/widgetwithvalue.h"
#include "ui/controls/twintextwidget.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "net/records/valueformat.h"
#include "ui/widgets/styledpanel.h"

#include <QDir>
#include <QFontMetrics>
#include <QTest>
#include <memory>

namespace tst_fxform {

using fxpaneltest::sRackFixture;

// What a page may be made with beyond the rack.
enum ePageExtra {
    EXTRA_NONE = 0,
    EXTRA_ROTARY = 1,    // an available TFT rotary
    EXTRA_LIBRARIES = 2, // a library manager over a temporary data tree (user effect library "Ours")
};

struct sPageFixture : sRackFixture
{
    explicit sPageFixture(const sInputConfigurationSettings& inputs = {}, int extras = EXTRA_NONE)
        : sRackFixture(channeltest::StandardMixer(), inputs)
    {
        cFXForm::SetBuilderWaitLimit(20);
        if (extras & EXTRA_ROTARY)
            mRotary = std::make_unique<vxpaneltest::cExternalController>();
        if (extras & EXTRA_LIBRARIES)
            MakeLibraries();
        const sFXPageServices services = fxpagetest::PageServices(*this, mLibraries.get());
        mPage = new cFXForm(nullptr, &services);
        mHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mHolder->resize(800, 600);
        mHolder->ActivateForm();
        mHolder->show();
        Deliver();
    }
    ~sPageFixture()
    {
        mHolder.reset();
        mRotary.reset();
        if (mLibraries) {
            cRegistryLocker locker;
            mLibraries.reset();
            SetApplicationFolder(QString());
        }
    }
    void MakeLibraries()
    {
        mData = std::make_unique<vxtest::cTemporaryDataTree>();
        QDir().mkpath(mData->Path() + QStringLiteral("/app"));
        SetApplicationFolder(mData->Path() + QStringLiteral("/app"));
        vxtest::WriteAll(GetFactoryLibraryFile(), vxlibrarytest::VersionLine(1));
        vxtest::WriteAll(GetLibraryFile(), vxlibrarytest::VersionLine(1) + "[Library]\nOurs\nFX\n0,0,1,\n\n");
        cRegistryLocker locker;
        mLibraries = std::make_unique<cLibraryManager>(&mClock);
    }
    // Until the library manager has worked off its commands.
    void WorkLibraries()
    {
        for (int i = 0; i < 40 && (i < 2 || mLibraries->GetNumberOfQueuedCommands() > 0); ++i) {
            mRuntime.TickPass();
            Deliver();
        }
    }
    // The commands of a list as "source:method>destination:method".
    static QStringList Texts(const cFXForm::tAssignments& list)
    {
        QStringList texts;
        for (const sParameterLinkingCommand& c : list)
            texts << QStringLiteral("%1:%2>%3:%4%5")
                         .arg(QString::fromLatin1(c.mSourcePath))
                         .arg(c.mSourceMethod, 0, 16)
                         .arg(QString::fromLatin1(c.mDestinationPath))
                         .arg(c.mDestinationMethod, 0, 16)
                         .arg(c.mBothDirections ? "" : " one way");
        return texts;
    }
    void Patch(UBYTE unit, UBYTE input, eAudioSourceType type, UBYTE number)
    {
        mPoints.Assign(TARGET_FX_UNIT_INPUTS, UBYTE(unit * 4 + input), type, number);
        Deliver();
    }
    std::unique_ptr<vxtest::cTemporaryDataTree> mData;
    vxtest::cManualClock mClock;
    std::unique_ptr<cLibraryManager> mLibraries;
    std::unique_ptr<vxpaneltest::cExternalController> mRotary;
    cFXForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

class tst_FXForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void pageTree()
    {
        sPageFixture f;
        cFXForm& page = *f.mPage;
        QCOMPARE(page.size(), QSize(800, 558));
        QCOMPARE(page.GetToolbar()->geometry(), QRect(5, 0, 790, 40));
        QCOMPARE(page.GetFXButtonPanel()->geometry(), QRect(5, 45, 790, 79));
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(page.GetUnitButton(i)->objectName(), QStringLiteral("cFXForm::mFXButton:%1").arg(i));
            QCOMPARE(page.GetUnitButton(i)->pos(), QPoint(9 + 97 * i, 5));
        }
        QVERIFY(page.GetUnitButton(0)->IsSelected());
        QVERIFY(qobject_cast<cNullFXControlUnit*>(page.GetFrontPanel(0)));
        QCOMPARE(page.GetFrontPanel(0)->geometry(), QRect(5, 126, 790, 272));
        QVERIFY(page.GetFrontPanel(0)->isVisible());
        QCOMPARE(page.GetFXLibraryForm()->geometry(), QRect(5, 400, 145, 155));
        QCOMPARE(page.GetFrontPanelButton()->geometry(), QRect(562, 4, 110, 30));
        QCOMPARE(page.GetBackPanelButton()->geometry(), QRect(676, 4, 110, 30));
        QCOMPARE(page.GetFXLibraryForm()->GetTargetObjectNames(), QStringList { "FX Manager 01" });
        QCOMPARE(page.GetPEQObject(3)->GetFXName(), QStringLiteral("FX 4"));
        // Out-of-range units are reported and ignored.
        vxtest::cReportCapture reports;
        page.SelectFXUnit(8, true);
        QCOMPARE(int(page.GetSelectedFXUnit()), 0);
        QCOMPARE(reports.CountErrors("FX unit 8 out of range"), 1);
    }

    void programChangesFollowTheFXType()
    {
        sPageFixture f;
        cFXForm& page = *f.mPage;
        // A shown panel follows once the system builder has linked what is queued.
        f.LoadProgram(IFX_CLASSIC);
        QTRY_COMPARE(QByteArray(page.GetFrontPanel(0)->metaObject()->className()), QByteArray("cSMR1FXControlUnit"));
        QPointer<cFXControlUnitBase> reverb = page.GetFrontPanel(0);
        // Another reverb program: the same panel, refreshed.
        f.LoadProgram(IFX_HALL);
        QCOMPARE(page.GetFrontPanel(0), reverb.data());
        // Another FX type: a new panel, shown.
        f.LoadProgram(IFX_FLANGER);
        QTRY_VERIFY(reverb.isNull());
        QCOMPARE(page.GetFrontPanel(0)->metaObject()->className(), "cModulatorFlangerControlUnit");
        QVERIFY(page.GetFrontPanel(0)->isVisible());
        QCOMPARE(page.GetShownPanel(), static_cast<QWidget*>(page.GetFrontPanel(0)));

        // A hidden panel is dropped and made again, for the new type, when next shown.
        page.SelectFXUnit(1, false);
        QPointer<cFXControlUnitBase> flanger = page.GetFrontPanel(0);
        f.LoadProgram(IFX_SDRAM_TEST_V4);
        QVERIFY(flanger.isNull());
        QVERIFY(!page.GetFrontPanel(0));
        page.SelectFXUnit(0, true);
        QVERIFY(qobject_cast<cSDRAMTestV4FXControlUnit*>(page.GetFrontPanel(0)));
        QVERIFY(page.GetFrontPanel(0)->isVisible());
    }

    void panelsOffScreenAreMadeWhenShown_data()
    {
        QTest::addColumn<bool>("windowHidden");
        QTest::addColumn<int>("program");
        QTest::addColumn<QByteArray>("panelClass");
        for (const auto& [away, windowHidden] : { std::pair { "page left", false }, { "window hidden", true } }) {
            QTest::addRow("%s, another FX type", away)
                << windowHidden << int(IFX_FLANGER) << QByteArray("cModulatorFlangerControlUnit");
            QTest::addRow("%s, another reverb", away)
                << windowHidden << int(IFX_HALL) << QByteArray("cSMR1FXControlUnit");
        }
    }

    // A program change while the page is off the screen builds nothing: the panel goes, whatever
    // the new program's FX type, and a fresh panel comes when the page is shown again (a reverb
    // left in expert mode on its third page comes back in normal mode on its first).
    void panelsOffScreenAreMadeWhenShown()
    {
        QFETCH(bool, windowHidden);
        QFETCH(int, program);
        QFETCH(QByteArray, panelClass);
        sPageFixture f;
        cFXForm& page = *f.mPage;
        f.LoadProgram(IFX_CLASSIC);
        QTRY_COMPARE(QByteArray(page.GetFrontPanel(0)->metaObject()->className()), QByteArray("cSMR1FXControlUnit"));
        QPointer<cFXControlUnitBase> reverb = page.GetFrontPanel(0);
        QVERIFY(fxpagetest::LeaveOnExpertPage(reverb));
        QWidget* away = windowHidden ? static_cast<QWidget*>(f.mHolder.get()) : &page;
        away->hide();
        f.LoadProgram(ULONG(program));
        // Gone, and no panel made in its place.
        QTRY_VERIFY(reverb.isNull());
        QVERIFY(!page.GetFrontPanel(0));
        away->show();
        QVERIFY(page.GetFrontPanel(0));
        QCOMPARE(QByteArray(page.GetFrontPanel(0)->metaObject()->className()), panelClass);
        QVERIFY(fxpagetest::IsFresh(page.GetFrontPanel(0)));
        QVERIFY(page.GetFrontPanel(0)->isVisible());
        QCOMPARE(page.GetShownPanel(), static_cast<QWidget*>(page.GetFrontPanel(0)));
        QCOMPARE(page.GetCurrentSubForm(), static_cast<cFormBase*>(page.GetFrontPanel(0)));
        QCOMPARE(page.GetFrontPanel(0)->geometry(), QRect(cFXForm::kPanelPosition, QSize(790, 272)));
        // The back panel shown: the front one comes when its side is.
        page.BackPanelButton();
        f.Deliver();
        QPointer<cFXControlUnitBase> shown = page.GetFrontPanel(0);
        away->hide();
        f.LoadProgram(IFX_CHORUS);
        QTRY_VERIFY(shown.isNull());
        away->show();
        QVERIFY(!page.GetFrontPanel(0));
        QVERIFY(page.GetBackPanel(0)->isVisible());
        page.FrontPanelButton();
        QCOMPARE(page.GetFrontPanel(0)->metaObject()->className(), "cModulatorChorusControlUnit");
        QVERIFY(page.GetFrontPanel(0)->isVisible());
    }

    void sidesAndBackPanels()
    {
        sPageFixture f;
        cFXForm& page = *f.mPage;
        page.SelectFXUnit(2, true);
        QVERIFY(page.GetFrontPanel(0)->isHidden());
        page.BackPanelButton();
        QVERIFY(page.IsShowingBackPanel());
        QVERIFY(page.GetFrontPanel(2) && page.GetBackPanel(2));
        QVERIFY(page.GetBackPanel(2)->isVisible());
        QVERIFY(page.GetFrontPanel(2)->isHidden());
        for (int i : { 0, 1, 3, 4, 5, 6, 7 })
            QVERIFY2(!page.GetBackPanel(i), qPrintable(QString::number(i)));
        page.SelectFXUnit(5, true);
        QVERIFY(page.GetBackPanel(5));
        QVERIFY(!page.GetFrontPanel(5));
        QVERIFY(!page.GetBackPanel(4));

        // "Front Panel" when shown still closes the PEQ popup and the library area.
        page.FrontPanelButton();
        page.GetFXLibraryForm()->SetLibraryOpen(true);
        page.GetPEQButton(5)->SetState(1);
        page.PEQButtonPressedRequested(5);
        QVERIFY(page.GetPEQPopup()->isVisible());
        page.FrontPanelButton();
        QVERIFY(!page.GetFXLibraryForm()->IsPopupAreaOpen());
        QVERIFY(!page.GetPEQPopup()->isVisible());
        QCOMPARE(int(page.GetPEQButton(5)->GetState()), 0);
        QVERIFY(page.GetFrontPanel(5)->isVisible());
    }

    void peqPopup()
    {
        sPageFixture f({}, EXTRA_ROTARY);
        cFXForm& page = *f.mPage;
        page.SelectFXUnit(3, true);
        // A PEQ button of another unit does nothing.
        page.GetPEQButton(1)->SetState(1);
        page.PEQButtonPressedRequested(1);
        QVERIFY(!page.GetPEQPopup()->isVisible());
        page.GetPEQButton(1)->SetState(0);

        const int layered = page.GetLocalLayerWidgetCount();
        page.GetPEQButton(3)->SetState(1);
        page.PEQButtonPressedRequested(3);
        QCOMPARE(page.GetLocalLayerWidgetCount(), layered + 1);
        QVERIFY(page.GetPEQPopup()->isVisible());
        QCOMPARE(page.GetPEQPopup()->mapTo(f.mHolder.get(), QPoint(0, 0)), QPoint(70, 136));
        QCOMPARE(page.GetPEQPopup()->size(), QSize(660, 256));
        QCOMPARE(page.GetPEQPopup()->GetColour(), QColor(138, 251, 132));
        cFXPEQObject* peq = page.GetPEQObject(3);
        QVERIFY(peq->GetInOutComponent()->isVisible());
        QVERIFY(peq->GetBandPanel(cFXPEQObject::BAND_LM)->isVisible());
        QVERIFY(!peq->GetGraph()->isVisible());

        // The TFT rotary drives an edit box of the parameter view.
        cValueWidget* box = peq->GetGainBox(cFXPEQObject::BAND_LM);
        box->PublicRequestConnection();
        QCOMPARE(f.mRotary->GetConnectedWidget(), static_cast<QWidget*>(box));

        // The graph switch swaps the views and its label, and frees the rotary from the hidden box.
        page.GetPEQGraphSwitch()->SetState(1);
        page.PopupPEQGraphModeSwitchChanged();
        QCOMPARE(page.GetPEQGraphLabel()->GetText(), QStringLiteral("Param"));
        QVERIFY(peq->GetGraph()->isVisible());
        QVERIFY(!peq->GetBandPanel(cFXPEQObject::BAND_LM)->isVisible());
        QCOMPARE(f.mRotary->GetConnectedWidget(), static_cast<QWidget*>(nullptr));

        // In, the graph fills each band's curve in the band's own colour: under LM's peak at +12 dB
        // the fill is LM's cyan, not the yellow of a filled sum.
        cParametricWidget* graph = peq->GetGraph();
        graph->SetBypassed(false);
        graph->SetFreq(cFXPEQObject::BAND_LM, 36707); // 1 kHz
        graph->SetGain(cFXPEQObject::BAND_LM, SWORD(12 * 256));
        const QImage drawn = graph->grab().toImage();
        const cPEQBand* lm = graph->Band(cFXPEQObject::BAND_LM);
        const QColor under = drawn.pixelColor(lm->mHandleX, (lm->mHandleY + graph->ZeroRow()) / 2);
        QVERIFY2(under.blue() > under.red() + 40 && under.green() > under.red() + 40, qPrintable(under.name()));

        // Selecting the same unit keeps it open; another unit closes it and turns the button off.
        page.SelectFXUnit(3, true);
        QVERIFY(page.GetPEQPopup()->isVisible());
        page.SelectFXUnit(4, true);
        QVERIFY(!page.GetPEQPopup()->isVisible());
        QCOMPARE(int(page.GetPEQButton(3)->GetState()), 0);
        QCOMPARE(page.GetLocalLayerWidgetCount(), layered);
        QVERIFY(!peq->GetInOutComponent()->isVisible());
    }

    void tapTempo()
    {
        sPageFixture f;
        cFXForm& page = *f.mPage;
        cContinuousControllerDriver* driver = page.GetTapDriver()->GetCCDriver();
        QVERIFY(driver);
        const UWORD before = driver->GetValue();
        // A single tap, then a gap of 4 s: nothing.
        page.GlobalTapPressed(1000);
        page.GlobalTapPressed(5000);
        f.Deliver();
        QCOMPARE(driver->GetValue(), before);
        // 3 s (within 1.2 times the longest delay) posts the longest delay, 2700.
        page.GlobalTapPressed(8000);
        f.Deliver();
        QCOMPARE(int(driver->GetValue()), 2700);
        // A gap back in time only restarts; 500 ms then posts 500.
        page.GlobalTapPressed(7000);
        f.Deliver();
        QCOMPARE(int(driver->GetValue()), 2700);
        page.GlobalTapPressed(7500);
        f.Deliver();
        QCOMPARE(int(driver->GetValue()), 500);
        // Times beyond 32 bits of milliseconds still measure.
        page.GlobalTapPressed(long(5'000'000'000LL));
        page.GlobalTapPressed(long(5'000'001'000LL));
        f.Deliver();
        QCOMPARE(int(driver->GetValue()), 1000);
    }

    void fxSendAndReturnBindToTheUnitsMixers()
    {
        sPageFixture f;
        cFXForm& page = *f.mPage;
        f.Patch(5, 0, SOURCE_FX_SENDS, 0);
        QCOMPARE(sPageFixture::Texts(page.GetSendAssignments(5)),
                 QStringList({ "FX Send Mixer 03:1001>FXSend 6 Control Fader:1000",
                               "FX Send Mixer 03:1005>FXSend 6 Control PAFL:1000",
                               "FX Send Mixer 03:1003>FXSend 6 Control Mute:1000" }));
        // The unit returns to its own FX return.
        QCOMPARE(sPageFixture::Texts(page.GetReturnAssignments(5)),
                 QStringList({ "FX Return Mixer 03:1082>FXReturn 6 Control Fader:1000",
                               "FX Return Mixer 03:1096>FXReturn 6 Control PAFL:1000",
                               "FX Return Mixer 03:108e>FXReturn 6 Control Mute:1000" }));
        page.SelectFXUnit(5, true);
        const cFXForm::sSections& s = page.GetSections(5);
        QVERIFY(s.mSendPanel->isVisible() && s.mReturnPanel->isVisible() && s.mCurrentMixPanel->isVisible());
        QVERIFY(!s.mInsertInPanel->isVisible());
        QVERIFY(s.mSendPAFLComponent->isVisible() && s.mSendMuteComponent->isVisible());
        QCOMPARE(s.mSendMeter->pos(), QPoint(75, 22));
        QVERIFY(s.mReturnPEQInPanel->isVisible());
        // No current mix: its controls stay hidden.
        QVERIFY(!s.mCurrentMixSendComponent->isVisible());
        QVERIFY(page.GetCurrentMixSendAssignments(5).isEmpty());

        // Taking the send away unlinks the send list.
        f.mPoints.UnassignTarget(TARGET_FX_UNIT_INPUTS, 20);
        f.Deliver();
        QVERIFY(page.GetSendAssignments(5).isEmpty());
    }

    // The send and return faders and the current mix's send level are levels: their texts read in
    // dB ("-Inf" at the bottom), never the raw gain code.
    void levelsReadInDecibels_data()
    {
        QTest::addColumn<UWORD>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("unity") << UWORD(0x8000) << QStringLiteral("0.0 dB");
        QTest::newRow("top") << UWORD(0x8A00) << QStringLiteral("10.0 dB");
        QTest::newRow("below") << UWORD(0x8000 - 6 * 256) << QStringLiteral("-6.0 dB");
        QTest::newRow("off") << UWORD(0) << QStringLiteral("-Inf dB");
        QTest::newRow("widest") << UWORD(0x8000 - 127 * 256) << QStringLiteral("-127.0 dB");
    }
    void levelsReadInDecibels()
    {
        QFETCH(UWORD, value);
        QFETCH(QString, text);
        sPageFixture f;
        cFXForm& page = *f.mPage;
        const cFXForm::sSections& s = page.GetSections(2);
        const auto shown = [](QWidget* holder) {
            cWidgetWithValue* box = qobject_cast<cWidgetWithValue*>(holder);
            if (!box)
                box = holder->findChild<cWidgetWithValue*>();
            return box ? box->GetValueText() : nullptr;
        };
        for (QWidget* holder : { static_cast<QWidget*>(s.mSendFaderComponent), static_cast<QWidget*>(s.mReturnFaderHolder) }) {
            cTwinTextWidget* texts = shown(holder);
            QVERIFY(texts);
            auto* fader = holder->findChild<cFaderWidget*>();
            QVERIFY(fader);
            auto* wrapper = fader->findChild<cUserControlDriverWrapper*>();
            QVERIFY(wrapper);
            QCOMPARE(wrapper->GetValueInterpreter()->GetFormat().mDisplayType, int(CC_DISPLAY_DB_MINUS_INF));
            wrapper->GetValueInterpreter()->ThreadSafeSetValue(value);
            QTRY_COMPARE(texts->GetFirstDisplay()->GetText() + texts->GetSecondDisplay()->GetText(), text);
        }
        auto* rotary = s.mCurrentMixSendComponent->findChild<cRotaryWidget*>();
        QVERIFY(rotary);
        auto* wrapper = rotary->findChild<cUserControlDriverWrapper*>();
        QVERIFY(wrapper);
        QCOMPARE(wrapper->GetValueInterpreter()->GetFormat().mDisplayType, int(CC_DISPLAY_DB_MINUS_INF));
    }

    // The widest levels the send and return faders show, drawn whole in the program's fonts
    // within their 60-pixel columns: the pair inside the column (it does not widen it) and each
    // text fitting its display at the smallest size it shrinks to.
    void levelsFitTheirSections_data()
    {
        QTest::addColumn<UWORD>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("-127.0") << UWORD(0x0100) << QStringLiteral("-127.0");
        QTest::newRow("-127.9") << UWORD(0x0002) << QStringLiteral("-127.9");
    }
    void levelsFitTheirSections()
    {
        QFETCH(UWORD, value);
        QFETCH(QString, text);
        sPageFixture f;
        f.Patch(0, 0, SOURCE_FX_SENDS, 0);
        const cFXForm::sSections& s = f.mPage->GetSections(0);
        for (QWidget* holder : { static_cast<QWidget*>(s.mSendFaderComponent), static_cast<QWidget*>(s.mReturnFaderHolder) }) {
            QTRY_VERIFY(holder->isVisible());
            auto* box = qobject_cast<cWidgetWithValue*>(holder);
            if (!box)
                box = holder->findChild<cWidgetWithValue*>();
            QVERIFY(box);
            cTwinTextWidget* texts = box->GetValueText();
            auto* wrapper = holder->findChild<cFaderWidget*>()->findChild<cUserControlDriverWrapper*>();
            wrapper->GetValueInterpreter()->ThreadSafeSetValue(value);
            QTRY_COMPARE(texts->GetFirstDisplay()->GetText(), text);
            QCOMPARE(texts->GetSecondDisplay()->GetText(), QStringLiteral(" dB"));
            // The new text asks for a layout with a posted request, which asks its parents' layouts
            // in turn (one round of posted requests a level); the widths are read after them.
            for (int level = 0; level < 8; ++level)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCOMPARE(holder->width(), 60);
            for (cTextDisplay* display : { texts->GetFirstDisplay(), texts->GetSecondDisplay() }) {
                const QRect place(display->mapTo(holder, QPoint(0, 0)), display->size());
                QVERIFY2(holder->rect().contains(place),
                         qPrintable(QStringLiteral("\"%1\" at %2..%3 of the column's 60 pixels")
                                        .arg(display->GetText())
                                        .arg(place.left())
                                        .arg(place.right())));
                QFont smallest = display->GetFontAndColour()->GetFont();
                smallest.setPointSizeF(smallest.pointSizeF() * 2 / 3);
                QVERIFY2(display->ShrinksToWidth()
                             && QFontMetrics(smallest).horizontalAdvance(display->GetText()) <= display->width(),
                         qPrintable(display->GetText() + QStringLiteral(" in %1").arg(display->width())));
            }
        }
    }

    void currentMixSends()
    {
        sPageFixture f;
        cFXForm& page = *f.mPage;
        // A mono aux (mix slot 6) as the current mix: unit 0 returns to FX return 0.
        f.Patch(0, 0, SOURCE_MONO_GROUP_OUTPUTS, 0);
        cChannel* aux = f.Slot(SLOT_MIX, 6);
        page.MixChannelChanged(aux);
        QCOMPARE(page.GetCurrentMixSendAssignments(0).size(), 1);
        QVERIFY(QString::fromLatin1(page.GetCurrentMixSendAssignments(0).first().mSourcePath)
                    .startsWith("FX Return Mixer 01"));
        QVERIFY(page.GetSections(0).mCurrentMixSendComponent->isVisible());
        QVERIFY(page.GetSections(0).mCurrentMixName->GetText().contains(" - "));
        // A group is no current mix for the FX returns.
        page.MixChannelChanged(f.Slot(SLOT_MIX, 0));
        QVERIFY(page.GetCurrentMixSendAssignments(0).isEmpty());
        QVERIFY(!page.GetSections(0).mCurrentMixSendComponent->isVisible());

        // Unit 0 returning into mono group 1 (mix record 1): the send level is the group's send to
        // the current mix's record, mono aux 0 being record 6 and the stereo aux record 8; an FX
        // send is no record of the mix mixer and takes no group send, but the section keeps the
        // layout of its destination type.
        f.mPoints.Assign(TARGET_MONO_GROUP_EXT_INPUTS, 1, SOURCE_FX_UNIT_OUTPUTS, 0);
        f.Deliver();
        QCOMPARE(int(f.Unit(0)->GetOutputDestinationKey().mTargetType), int(TARGET_MONO_GROUP_EXT_INPUTS));
        const struct
        {
            cChannel* mMix;
            int mMethod; // -1: no command
        } kCurrentMixes[] = {
            { aux, 0x1618 + 20 * 1 + 6 },
            { f.Slot(SLOT_MIX, 8), 0x1618 + 20 * 1 + 8 },
            { f.Slot(SLOT_FX_SEND, 0), -1 },
        };
        for (const auto& row : kCurrentMixes) {
            page.MixChannelChanged(row.mMix);
            const auto& list = page.GetCurrentMixSendAssignments(0);
            QCOMPARE(list.size(), row.mMethod < 0 ? 0 : 1);
            const cFXForm::sSections& sections = page.GetSections(0);
            QVERIFY(sections.mCurrentMixTitle->isVisible() && sections.mCurrentMixName->isVisible());
            QVERIFY(sections.mCurrentMixSendComponent->isVisible());
            if (row.mMethod >= 0) {
                QCOMPARE(QByteArray(list.first().mSourcePath), QByteArray("Mix Mixer"));
                QCOMPARE(int(list.first().mSourceMethod), row.mMethod);
            }
        }
    }

    void directOutputOfALinkedPair()
    {
        sPageFixture f(channeltest::LinkedPairs({ 1 }));
        cFXForm& page = *f.mPage;
        f.Patch(0, 0, SOURCE_DIRECT_OUTPUTS, 2);
        QCOMPARE(sPageFixture::Texts(page.GetSendAssignments(0)),
                 QStringList({ "Direct Output, Input Channel 03:1001>FXSend 1 Control Fader:1000",
                               "FXSend 1 Control Fader:1000>Direct Output, Input Channel 04:1001 one way" }));
        // The right-hand input of the pair names its left-hand partner.
        f.Patch(0, 0, SOURCE_DIRECT_OUTPUTS, 3);
        QCOMPARE(sPageFixture::Texts(page.GetSendAssignments(0)).last(),
                 QStringLiteral("FXSend 1 Control Fader:1000>Direct Output, Input Channel 03:1001 one way"));
        const cFXForm::sSections& s = page.GetSections(0);
        QCOMPARE(s.mSendFaderLabel->GetText(), QStringLiteral("Trim"));
        QCOMPARE(s.mSendMeter->pos(), QPoint(140, 22));
        QVERIFY(s.mSendMeter->isVisible());
        QVERIFY(s.mSendSourceText->isVisible() && s.mSendFollowFaderText->isVisible());
        QVERIFY(!s.mSendPAFLComponent->isVisible() && !s.mSendMuteComponent->isVisible());
        page.DirectOutSource(9);
        QCOMPARE(s.mSendSourceText->GetText(), QStringLiteral("Source: "));
        page.DirectOutSource(4);
        QCOMPARE(s.mSendSourceText->GetText(), QStringLiteral("Source: Post PEQ"));
    }

    void insertLayouts()
    {
        sPageFixture f;
        cFXForm& page = *f.mPage;
        const cFXForm::sSections& s = page.GetSections(0);
        // Receive point 0 fed by a source without owner (the signal generator), an insert send on
        // point 1: the insert layout; another kind of source there shows no section. (Point 0 left
        // unassigned takes the same path, but the unit's input completion patches the insert send
        // onto it in the same transaction.)
        f.Patch(0, 0, SOURCE_UTILITY_OUTPUTS, 9);
        f.Patch(0, 1, SOURCE_INPUT_INSERT_SENDS, 6);
        QCOMPARE(int(f.Unit(0)->GetInputSource()->GetSourceType()), int(SOURCE_UTILITY_OUTPUTS));
        QVERIFY(s.mInsertInPanel->isVisible() && s.mInsertReturnPanel->isVisible());
        QVERIFY(!s.mSendPanel->isVisible() && !s.mReturnPanel->isVisible());
        f.Patch(0, 1, SOURCE_FX_SENDS, 0);
        for (cStyledPanel* panel : s.Panels())
            QVERIFY(!panel->isVisible());
        f.mPoints.UnassignTarget(TARGET_FX_UNIT_INPUTS, 1);
        f.mPoints.UnassignTarget(TARGET_FX_UNIT_INPUTS, 0);
        f.Deliver();
        // Input 4's insert send feeds the unit; once inputs 3/4 are linked it makes no IN command.
        f.Patch(0, 0, SOURCE_INPUT_INSERT_SENDS, 3);
        QCOMPARE(page.GetInsertInAssignments(0).size(), 1);
        f.Configure(channeltest::StandardMixer(), channeltest::LinkedPairs({ 1 }));
        f.Deliver();
        page.InputConfigurationChanged();
        QCOMPARE(sPageFixture::Texts(page.GetInsertInAssignments(0)), QStringList());
        QVERIFY(s.mInsertInPanel->isVisible() && !s.mSendPanel->isVisible());
        f.Patch(0, 0, SOURCE_INPUT_INSERT_SENDS, 6);
        QCOMPARE(sPageFixture::Texts(page.GetInsertInAssignments(0)),
                 QStringList({ "Insert, Input Channel 07 - Intermediate:1001>FXInsert 1 Control In:1000" }));

        // Two inputs fed by different sources: the second name, IN button and meters.
        QVERIFY(s.mInsertSecondInButton->isVisible() == f.Unit(0)->IsStereoInput());
        QCOMPARE(s.mInsertInButton->pos(), QPoint(45, f.Unit(0)->IsStereoInput() ? 45 : 60));
    }

    void multipleDestinations()
    {
        sPageFixture f;
        cFXForm& page = *f.mPage;
        f.Patch(0, 0, SOURCE_MONO_GROUP_OUTPUTS, 0);
        QCOMPARE(page.GetSections(0).mReturnMultipleText->GetText(), QString());
        f.mPoints.Assign(TARGET_CHANNEL_INPUTS, 10, SOURCE_FX_UNIT_OUTPUTS, 0);
        f.mPoints.Assign(TARGET_CHANNEL_INPUTS, 11, SOURCE_FX_UNIT_OUTPUTS, 0);
        f.Deliver();
        QCOMPARE(page.GetSections(0).mReturnMultipleText->GetText(), QStringLiteral(" (Multiple)"));
        // A mix bus source binds to the mix mixer.
        QVERIFY(sPageFixture::Texts(page.GetSendAssignments(0)).first().startsWith("Mix Mixer:1280>"));
    }

    void yesToOverwriteRenamesTheProgramAndStores()
    {
        sPageFixture f({}, EXTRA_LIBRARIES);
        std::unique_ptr<vxlibrarytest::cStateObject> manager;
        {
            cRegistryLocker locker;
            manager = std::make_unique<vxlibrarytest::cStateObject>("FX Manager 01", QByteArray("\x00\x07\x2A", 3));
        }
        cFXLibraryForm& library = *f.mPage->GetFXLibraryForm();
        library.StoreNamedLibrary(QStringLiteral("Ours"));
        QVERIFY(library.GetOverwriteConfirmPopup());
        QCOMPARE(library.GetOverwriteConfirmPopup()->objectName(), QStringLiteral("Overwrite Library?"));
        QVERIFY(f.Unit(0)->GetProgramName() != QStringLiteral("Ours"));
        library.ActionPopupResult(library.GetOverwriteConfirmPopup(), MESSAGE_RESULT_POSITIVE);
        f.WorkLibraries();
        QCOMPARE(f.Unit(0)->GetProgramName(), QStringLiteral("Ours"));
        QCOMPARE(manager->Requests(), 1);
        const tLibraryRows rows = f.mLibraries->GetCopyOfLibraryDataList(
            vxlibrarytest::Key(QStringLiteral("Ours"), LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_FX));
        QCOMPARE(rows, tLibraryRows { vxlibrarytest::Row({ 0, 7, 42 }) });
        {
            cRegistryLocker locker;
            manager.reset();
        }
    }

    // The selected unit's sections come with the page; the other units' follow as the loop turns,
    // or at once for a unit selected or asked for, with the same texts and link lists.
    void otherUnitsSectionsFollowThePage_data()
    {
        QTest::addColumn<int>("ask");
        QTest::newRow("loop turns") << 0;
        QTest::newRow("unit selected") << 1;
        QTest::newRow("list asked for") << 2;
    }
    void otherUnitsSectionsFollowThePage()
    {
        QFETCH(int, ask);
        sRackFixture rack(channeltest::StandardMixer());
        cFXForm::SetBuilderWaitLimit(20);
        rack.mPoints.Assign(TARGET_FX_UNIT_INPUTS, UBYTE(5 * 4), SOURCE_FX_SENDS, 0);
        rack.Deliver();
        vxtest::cReportCapture reports;
        const sFXPageServices services = fxpagetest::PageServices(rack);
        auto* page = new cFXForm(nullptr, &services);
        cFormHolder holder(nullptr, page);
        holder.resize(800, 600);
        holder.ActivateForm();
        holder.show();
        const auto faders = [page] { return page->findChildren<cFaderWidget*>().size(); };
        const auto peqs = [page] { return page->findChildren<cFXPEQObject*>().size(); };
        // Unit 1's send and return faders and PEQ only.
        QCOMPARE(faders(), 2);
        QCOMPARE(peqs(), 1);
        const QStringList sends { "FX Send Mixer 03:1001>FXSend 6 Control Fader:1000",
                                  "FX Send Mixer 03:1005>FXSend 6 Control PAFL:1000",
                                  "FX Send Mixer 03:1003>FXSend 6 Control Mute:1000" };
        if (ask == 1) {
            page->SelectFXUnit(5, true);
            QCOMPARE(faders(), 4);
            const cFXForm::sSections& s = page->GetSections(5);
            QVERIFY(s.mSendPanel->isVisible() && s.mReturnPanel->isVisible());
            QVERIFY(s.mSendPAFLComponent->isVisible() && s.mSendMuteComponent->isVisible());
            QCOMPARE(page->GetPEQObject(5)->GetFXName(), QStringLiteral("FX 6"));
        } else if (ask == 2) {
            QCOMPARE(sPageFixture::Texts(page->GetSendAssignments(5)), sends);
            QCOMPARE(faders(), 4);
        } else {
            // The next unit's come two turns later, after the paint the page asked for.
            QCoreApplication::sendPostedEvents();
            QCOMPARE(faders(), 2);
            QCoreApplication::sendPostedEvents();
            QCOMPARE(faders(), 4);
        }
        QTRY_COMPARE(faders(), 16);
        QCOMPARE(peqs(), 8);
        QCOMPARE(sPageFixture::Texts(page->GetSendAssignments(5)), sends);
        const cFXForm::sSections& first = page->GetSections(0);
        QVERIFY(first.mSendSourceText->GetText().startsWith(QStringLiteral("Source: ")));
        for (int n = 1; n < cFXForm::kUnits; ++n) {
            const cFXForm::sSections& s = page->GetSections(n);
            QCOMPARE(s.mSendSourceText->GetText(), first.mSendSourceText->GetText());
            QCOMPARE(s.mSendFollowFaderText->GetText(), first.mSendFollowFaderText->GetText());
            QCOMPARE(s.mSendFollowMuteText->GetText(), first.mSendFollowMuteText->GetText());
            QCOMPARE(s.mSendPanel->parentWidget(), static_cast<QWidget*>(page));
            QCOMPARE(s.mSendFader->window(), page->window());
            // Only the selected unit's sections show.
            QCOMPARE(s.mSendPanel->isVisible(), ask == 1 && n == 5);
        }
        QCOMPARE(reports.CountErrors("but the QList was not empty"), 0);
    }

    void configurationChangesRelinkEveryList()
    {
        sPageFixture f;
        cFXForm& page = *f.mPage;
        f.Patch(2, 0, SOURCE_INPUT_INSERT_SENDS, 6);
        QCOMPARE(page.GetInsertInAssignments(2).size(), 1);
        vxtest::cReportCapture reports;
        page.InputConfigurationChanged();
        page.MixerConfigurationChanged(true);
        QCOMPARE(page.GetInsertInAssignments(2).size(), 1);
        QCOMPARE(reports.CountErrors("but the QList was not empty"), 0);
        // Every queued command of the old list was unlinked before the list was made again.
        const std::vector<sParameterLinkingCommand> queued = GetSystemBuilder()->GetQueuedCommands();
        int unlinks = 0;
        for (const sParameterLinkingCommand& command : queued)
            if (command.mUnlink == 255 && QByteArray(command.mSourcePath).startsWith("Insert, Input Channel 07"))
                ++unlinks;
        QCOMPARE(unlinks, 2);
    }
};

VX_TEST_CLASS(tst_FXForm)
} // namespace tst_fxform
#include "tst_fxform.moc"
