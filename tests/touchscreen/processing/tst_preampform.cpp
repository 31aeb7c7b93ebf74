// The preamp page on the real router, system builder and the UI manager holder's channels, sockets
// and points, with recording stand-ins for "Channel Selector", the preamp option manager and the
// scene safe manager: the panels that follow the source, the gain with the pad, the trim-on-surface
// confirmations, the scene safe of a stereo pair and the source selection with Apply and Cancel.
#include "console/channels/channel.h"
#include "console/channels/channelmanager.h"
#include "console/managers/uinamecolourmanager.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/sockets/socket.h"
#include "console/sockets/socketmanager.h"
#include "console/channels/channeltesthelpers.h"
#include "model/selection/channelselector.h"
#include "model/selection/channelsourcelookup.h"
#include "net/core/registryrouter.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/processing/preampform.h"
#include "touchscreen/processing/processingtestfixture.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/eqgraphs/hpfband.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/styledpanel.h"
#include "ui_preampform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <memory>

namespace tst_preampform {

// Parameter numbers start at 0x1000, so 0x105D of them end at 0x1000 + 0x105D - 1 = 0x205C. The
// gain parameter 0x1FF8 counted in the tests below lies inside that range.
constexpr UWORD kSelectorParameters = 0x105D; // up to 0x205C
constexpr UWORD kSceneSafeParameters = 0x54A; // up to 5465

// Member order matters here. The base fixture and the three probes exist before the constructor
// body makes the form, and they are destroyed after it, so the form does not outlive the objects
// it talks to. Tests change the model through Feed() and Select(), which deliver the resulting
// messages themselves, so checks can follow at once.
struct sPage : processingtest::sHolderFixture
{
    explicit sPage(const sInputConfigurationSettings& inputs = {})
        : sHolderFixture(inputs)
    {
        mForm = std::make_unique<cPreampForm>(nullptr);
        // The same size that the processing page's tab widget has in its header layout test, so
        // the controls are laid out as they are on the real page.
        mForm->resize(790, 510);
        Deliver();
    }
    ~sPage()
    {
        // The selection is cleared while the form still lives, so it can let go of the channel.
        // The form then goes explicitly, before the probes and the holder of the base class.
        mHolder->SetSelectedChannel(nullptr);
        mForm.reset();
    }
    cChannel* Input(int slot) const { return Slot(SLOT_INPUT, slot); }
    cChannel* Mix(int slot) const { return Slot(SLOT_MIX, slot); }
    // The index counts from zero: StageBoxSocket(0) is stage-box input 1. It must lie inside the
    // socket list, because at() does no recovery from a bad index.
    cSocket* StageBoxSocket(int n) const { return mHolder->GetSocketManager()->mInputSockets.at(n); }
    // Looks a send point up by raw type number, so the data tables can carry plain integers. The
    // types used below are 11 for stereo aux halves, 12 for another stereo source, 15 for the
    // signal generator (number 9) and 24 for FX outputs.
    cAudioSendPoint* Point(int type, int number) const
    {
        return mHolder->GetAudioSendRecievePointManager()->GetSendPoint(eAudioSourceType(type), UBYTE(number));
    }
    // A mono channel leaves `right` null. A stereo pair is fed through its left channel with both
    // sides given in one call.
    void Feed(cChannel* channel, cAudioSendPoint* left, cAudioSendPoint* right = nullptr)
    {
        channel->SetInputSources(left, right);
        Deliver();
    }
    void Select(cChannel* channel)
    {
        mHolder->SetSelectedChannel(channel);
        Deliver();
    }
    // Selects `row` of the visible category list and `data` in the number field.
    void Choose(int row, int data)
    {
        // The row has to change first, and its messages have to be delivered, because the range of
        // the number field depends on the row: on a mono channel row 9 ends at 19, on a stereo
        // pair row 4 ends at 0. Nothing reaches the channel until Apply is released.
        mForm->GetVisibleSourceList()->SetSelectedIndex(row);
        Deliver();
        mForm->GetSocketDriver()->SetSelectedData(UWORD(data));
        Deliver();
    }
    const Ui_cPreampForm& Ui() const { return *mForm->GetLayout(); }
    // Asks about the container around the control, not the control itself. isVisibleTo() tells
    // whether it would be visible if the form were shown, so the check needs no window on screen.
    bool Shown(QWidget* control) const { return mForm->ContainerOf(control)->isVisibleTo(mForm.get()); }

    vxtest::cRecordingProbe mSelector { "Channel Selector", kSelectorParameters, true };
    vxtest::cRecordingProbe mOptions { "PreAmp Option Manager", 48, true };
    vxtest::cRecordingProbe mSafes { "Scene safe manager", kSceneSafeParameters, true };
    // Declared last, so that even without the explicit reset it would be destroyed before the
    // probes.
    std::unique_ptr<cPreampForm> mForm;
};

// Input 1 fed by stage-box input 1, nothing else patched.
class cFirstInputOnTheStageBox : public cChannelSourceLookup
{
public:
    sAudioSource GetInputChannelSource(UBYTE channel) const override
    {
        sAudioSource source;
        // Channels and sockets both count from zero here, so channel 0 with source number 0 means
        // input 1 on stage-box input 1. Other channels get a default-constructed source.
        if (channel == 0) {
            source.mSourceType = SOURCE_REMOTE_INPUTS;
            source.mSourceNumber = 0;
        }
        return source;
    }
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE) const override { return {}; }
};

// The page over the model's own "Channel Selector" and the stage box's first preamp.
struct sModelPage : processingtest::sModelPageFixture<cPreampForm, cFirstInputOnTheStageBox>
{
    // Build() runs in this constructor's body rather than in the base class, because the preamp
    // and the two probes below are members of the derived struct and do not exist until the base
    // is finished.
    sModelPage() { Build(); }

    // The far end of the gain path: it records what the model's selector passes on, so a test can
    // tell a value that reached the preamp from one that stopped at the selector.
    vxtest::cFakeModelObject mPreamp { "Remote Quorl Analogue Input, Number 01", 4 };
    vxtest::cRecordingProbe mOptions { "PreAmp Option Manager", 48, true };
    vxtest::cRecordingProbe mSafes { "Scene safe manager", kSceneSafeParameters, true };
};

using processingtest::Drag;

// Each test function builds its own page and depends on no other. The usual pattern is to set the
// model up, tick to let traffic settle, clear a probe, operate a control, tick again and count
// what arrived.
class tst_PreampForm : public QObject
{
    Q_OBJECT

private slots:
    void PanelsFollowTheChannelAndItsSource()
    {
        sPage page;
        // With no channel selected the page starts out with the mono source list, so the stereo
        // one must be hidden, and there is no choice to cancel.
        QVERIFY(page.Ui().mSourceSelectStereo->isHidden());
        QVERIFY(!page.Ui().mCancelButton->isEnabled());
        page.Feed(page.Input(0), page.StageBoxSocket(0)->GetSendPoint());
        page.Select(page.Input(0));
        QCOMPARE(page.mForm->GetLeftSocket(), page.StageBoxSocket(0));
        // The style index tells the two looks of the panel apart: 8 while a socket preamp feeds
        // the channel, 3 further down once the source has no preamp.
        QCOMPARE(page.Ui().mPreampPanel->GetStyleIndex(), 8);
        QCOMPARE(page.Ui().mPreampPanel->GetTitle(), QStringLiteral("Socket Preamp"));
        QVERIFY(page.Shown(page.Ui().m48VSwitch));
        QVERIFY(page.Shown(page.Ui().mHPFValue));
        QVERIFY(page.Ui().mPreampOnSurfaceButton->isVisibleTo(page.mForm.get()));
        QVERIFY(page.mForm->GetOptionsMenu()->isEnabled());
        // Row 1 is the stage-box category. The other rows seen in these tests are 3 for FX
        // outputs, 4 for USB, 5 for the signal generator, and 8 and 9 for stereo sources.
        QCOMPARE(page.mForm->GetVisibleSourceList()->GetSelectedIndex(), 1);

        // A gain drag goes to the selector's preamp gain.
        page.Tick();
        // Selecting the channel may itself cause traffic to the selector. Clearing after a tick
        // makes the count below belong to the drag alone.
        page.mSelector.Clear();
        Drag(page.Ui().mGainValue, 60);
        page.Tick();
        // One drag may send several values, so the test asks for at least one and fixes no exact
        // number.
        QVERIFY(page.mSelector.Count(0x1FF8) > 0);

        // An input fed by the signal generator has no preamp controls; a mix never has HPF or options.
        page.Feed(page.Input(0), page.Point(15, 9));
        QCOMPARE(page.mForm->GetVisibleSourceList()->GetSelectedIndex(), 5);
        QVERIFY(!page.Shown(page.Ui().m48VSwitch));
        QCOMPARE(page.Ui().mPreampPanel->GetStyleIndex(), 3);
        QVERIFY(!page.Ui().mPreampOnSurfaceButton->isVisibleTo(page.mForm.get()));
        page.Feed(page.Mix(6), page.StageBoxSocket(4)->GetSendPoint());
        page.Select(page.Mix(6));
        QVERIFY(page.Shown(page.Ui().m48VSwitch));
        QVERIFY(!page.Shown(page.Ui().mHPFValue));
        QVERIFY(!page.Ui().mPreampOnSurfaceButton->isVisibleTo(page.mForm.get()));
        QVERIFY(!page.mForm->GetOptionsMenu()->isEnabled());
        // The permission follows the kind of channel shown: on a mix the preamp controls are
        // guarded by the external input permission. The casts to int let QCOMPARE print the two
        // numbers on a failure.
        QCOMPARE(int(page.mForm->GetPreampBlocker()->GetPermission()), int(PERMISSION_EXT_IP));
        // Other kinds leave the page on the mix.
        page.Select(page.mHolder->GetChannelManager()->GetDCAChannels().at(0));
        QCOMPARE(page.mForm->GetChannel(), page.Mix(6));
    }

    void GainDragReachesTheSocketPreamp()
    {
        sModelPage page;
        cChannel* input = page.Slot(SLOT_INPUT, 0);
        input->SetInputSources(page.mHolder->GetSocketManager()->mInputSockets.at(0)->GetSendPoint(), nullptr);
        page.mHolder->SetSelectedChannel(input);
        // The form learns of the channel through the holder, while the model's selector needs its
        // own message. Without it the selector would not have been told which channel the gain
        // belongs to.
        page.Post(page.mSelector.get(), cChannelSelector::kChannelSelect, { UBYTE(STRIP_INPUT), 0, 0 });
        page.Tick();
        page.mPreamp.Clear();
        Drag(page.mForm->GetLayout()->mGainValue, 60);
        page.Tick();
        // Parameter 0x1001 is counted on the preamp object itself, so the value has gone the whole
        // way from the widget through the selector to the socket's preamp.
        QVERIFY(page.mPreamp.Count(0x1001) > 0);
    }

    // A drag of the high-pass handle reaches the selector's filter of the channel shown: the
    // graph does not show a cut-off the filter lacks.
    void HighPassDragReachesTheFilter()
    {
        sModelPage page;
        // The graph needs its real size, because the handle's position and the distance of the
        // drag are in pixels.
        page.mForm->resize(790, 510);
        cChannel* input = page.Slot(SLOT_INPUT, 0);
        input->SetInputSources(page.mHolder->GetSocketManager()->mInputSockets.at(0)->GetSendPoint(), nullptr);
        page.mHolder->SetSelectedChannel(input);
        page.Post(page.mSelector.get(), cChannelSelector::kChannelSelect, { UBYTE(STRIP_INPUT), 0, 0 });
        page.Tick();
        cParametricWidget* graph = page.mForm->GetLayout()->mHPFGraph;
        cHPFBand* band = graph->GetPreampHPFBand();
        QVERIFY(band != nullptr);
        // The press must land on the handle for the drag to take hold of the band, so the start
        // point is read from the band and not written as a fixed position.
        const QPoint from = band->GetHandle();
        const QPoint to = from + QPoint(120, 0);
        QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, from);
        // The move event is built by hand because it must say that the left button is still held:
        // no button changed (NoButton), left button down (LeftButton). QTest::mouseMove() has no
        // argument for that.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(graph->mapToGlobal(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(graph, &move);
        QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, to);
        // Read before the ticks, so it is the value the drag itself set. The checks below compare
        // both the selector's copy and the graph's later value with it.
        const UWORD dragged = band->GetFrequency();
        page.Tick();
        page.Tick();
        const QByteArray filter = page.mSelector->GetMirrorValue(cChannelSelector::kInputHPFFrequency);
        QCOMPARE(filter.size(), 2);
        QVERIFY(dragged > 10699);
        // The mirror holds the frequency high byte first: bytes 0x2A and 0x00 give (0x2A << 8) |
        // 0x00 = 10752. The UBYTE casts matter because char may be signed, and a byte from 0x80 up
        // would otherwise turn negative before the shift.
        QCOMPARE(UWORD((UBYTE(filter[0]) << 8) | UBYTE(filter[1])), dragged);
        // After two ticks the band must still hold the dragged value; a different value coming
        // back from the selector would show up here.
        QCOMPARE(band->GetFrequency(), dragged);
    }

    void PadLowersTheShownGain()
    {
        sPage page;
        page.Select(page.Input(0));
        // Sets the gain through its driver rather than by dragging, so the shown text is known
        // exactly: it reads 60 before the pad comes in.
        page.mForm->GetGainDriver()->PostContinuousControllerValue(0xBC00);
        page.Deliver();
        const QString withoutPad = page.Ui().mGainValue->GetText();
        QVERIFY2(withoutPad.contains(QStringLiteral("60")), qPrintable(withoutPad));
        const QByteArray switcher = QByteArray("Preamp Form Preamp Pad Exponent Switcher");
        // The pad switch reaches the gain display through an object registered under this name.
        // Renaming it in the form makes the lookup return null, which the next check turns into a
        // plain failure.
        cNetObject* object = GetRegistryRouter()->FindObject(switcher.constData());
        QVERIFY(object != nullptr);
        page.Post(object, 0x1000, { 1 });
        // The gain value itself is not touched. The pad takes 20 off what is shown, 60 becoming
        // 40.
        QVERIFY2(page.Ui().mGainValue->GetText().contains(QStringLiteral("40")), qPrintable(page.Ui().mGainValue->GetText()));
    }

    void TrimOnSurfaceAsksBeforePreampChanges()
    {
        sPage page;
        page.Feed(page.Input(0), page.StageBoxSocket(0)->GetSendPoint());
        page.Select(page.Input(0));
        // The manager reports trim on surface for input 1.
        cNetObject* option = page.mForm->GetPreampOptionDriver()->GetSwitchObject();
        // Posting 1 to the option switch's network object imitates the manager's report, so the
        // guard turns on through the same path as a change made elsewhere.
        page.Post(option, 0x1000, { 1 });
        QVERIFY(page.mForm->IsTrimOnSurfaceGuardOn());

        cSwitchWidget* phantom = page.Ui().m48VSwitch;
        QCOMPARE(int(phantom->GetState()), 0);
        QTest::mousePress(phantom, Qt::LeftButton, {}, QPoint(30, 17));
        QTest::mouseRelease(phantom, Qt::LeftButton, {}, QPoint(30, 17));
        cPopupMessage* warning = page.mForm->GetConfirmPopup();
        QVERIFY(warning != nullptr);
        QCOMPARE(warning->objectName(), QStringLiteral("Warning: Preamp 48V"));
        // The click must not show through while the question is open: the switch still reads 0
        // until the answer comes.
        QCOMPARE(int(phantom->GetState()), 0);
        warning->ReportNegativeAction();
        page.Deliver();
        QCOMPARE(int(phantom->GetState()), 0);
        // The "No" ended the first question, so a second click is needed to raise a new one before
        // "Yes" can be given.
        QTest::mousePress(phantom, Qt::LeftButton, {}, QPoint(30, 17));
        QTest::mouseRelease(phantom, Qt::LeftButton, {}, QPoint(30, 17));
        page.mForm->GetConfirmPopup()->ReportPositiveAction();
        page.Deliver();
        QCOMPARE(int(phantom->GetState()), 1);

        // The gain: one press-drag-release after "Yes", then the question again.
        page.Tick();
        page.mSelector.Clear();
        Drag(page.Ui().mGainValue, 60);
        page.Tick();
        // The first drag is swallowed: nothing reaches the selector, and the popup appears
        // instead. "Yes" does not replay it, so the gain has to be dragged again.
        QCOMPARE(page.mSelector.Count(0x1FF8), 0);
        QVERIFY(page.mForm->GetConfirmPopup() != nullptr);
        page.mForm->GetConfirmPopup()->ReportPositiveAction();
        page.Deliver();
        Drag(page.Ui().mGainValue, 60);
        page.Tick();
        QVERIFY(page.mSelector.Count(0x1FF8) > 0);
        page.mSelector.Clear();
        // The permission given by "Yes" was used up by the drag before. This one is blocked again
        // and raises a fresh question.
        Drag(page.Ui().mGainValue, 60);
        page.Tick();
        QCOMPARE(page.mSelector.Count(0x1FF8), 0);
        QVERIFY(page.mForm->GetConfirmPopup() != nullptr);

        // Preamp on surface again: the switches act at once.
        page.Post(option, 0x1000, { 0 });
        QVERIFY(!page.mForm->IsTrimOnSurfaceGuardOn());
    }

    void SceneSafeOfAStereoPairSetsBothSockets()
    {
        // Pairs count from zero and pair n starts at input slot 2n: pair 0 is found at slot 0
        // here, and pair 1 at slot 2 in StereoChannelSources.
        sPage page(channeltest::LinkedPairs({ 0 }));
        cChannel* pair = page.Input(0);
        QVERIFY(pair->IsStereo());
        page.Feed(pair, page.StageBoxSocket(2)->GetSendPoint(), page.StageBoxSocket(3)->GetSendPoint());
        page.Select(pair);
        QCOMPARE(page.mForm->GetRightSocket(), page.StageBoxSocket(3));
        page.Tick();
        page.mSafes.Clear();
        page.Ui().mSceneSafeSwitch->SetState(1);
        page.Tick();
        // Each socket has its own scene safe parameter at 5414 plus its index, so sockets 2 and 3
        // give 5416 and 5417. The single switch must set both, and each exactly once.
        QCOMPARE(page.mSafes.Count(5414 + 2), 1);
        QCOMPARE(page.mSafes.Count(5414 + 3), 1);
    }

    void StereoAuxHalvesFeedAMonoChannel()
    {
        sPage page;
        cChannel* input = page.Input(0);
        page.Select(input);
        page.mHolder->GetUINameColourManager()->SetName({ STRIP_STEREO_AUX, 0 }, QStringLiteral("Wedges"));
        page.Deliver();
        // The third half is the left side of stereo aux 2, which this mix configuration lacks.
        page.Choose(9, 2);
        // Twenty halves, 0 to 19, are offered for ten stereo auxes, whether or not the current mix
        // configuration has them.
        QCOMPARE(page.mForm->GetSocketDriver()->GetRangeLast(), UWORD(19));
        QVERIFY(page.Ui().mApplyButton->isEnabled());
        QVERIFY(page.Ui().mCancelButton->isEnabled());
        // The signal is emitted directly, which runs the form's handler without a mouse event.
        emit page.Ui().mApplyButton->Released();
        page.Deliver();
        QCOMPARE(input->GetInputSource(), page.Point(11, 2));
        // Once applied, the choice equals the channel's source, so there is nothing left to apply
        // and the button goes dark.
        QVERIFY(!page.Ui().mApplyButton->isEnabled());
        QCOMPARE(page.Ui().mChannelName->GetText(), QStringLiteral("Unavailable"));
        // The right side of stereo aux 1 names it.
        page.Choose(9, 1);
        emit page.Ui().mApplyButton->Released();
        page.Deliver();
        QCOMPARE(input->GetInputSource(), page.Point(11, 1));
        QCOMPARE(page.Ui().mChannelName->GetText(), QStringLiteral("Wedges"));
        // Another row, then the current one again: nothing to apply.
        page.Choose(5, 0);
        QVERIFY(page.Ui().mApplyButton->isEnabled());
        // The signal generator is a single source, so its row needs no number and the field is
        // hidden.
        QVERIFY(page.Ui().mSocketField->isHidden());
        page.Choose(9, 1);
        QVERIFY(!page.Ui().mApplyButton->isEnabled());
        QVERIFY(!page.Ui().mCancelButton->isEnabled());
    }

    // The page shows the channel's own source, selected after another channel, with Apply and
    // Cancel dark; Cancel and Apply leave it as it is.
    void SourceOfTheSelectedChannelIsShown_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("kind"); // "stage box" or "USB" socket, or a send "point" of a type
        QTest::addColumn<int>("pointType");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("data");
        // Slots, socket numbers and data all count from zero, so "input 3 on socket 3" is 2, 2 and
        // 2, with row 1 for the stage box. The point type is read for "point" rows alone; the
        // others put 0 there.
        QTest::newRow("input 3 on socket 3") << 2 << "stage box" << 0 << 2 << 1 << 2;
        QTest::newRow("input 2 on socket 2") << 1 << "stage box" << 0 << 1 << 1 << 1;
        QTest::newRow("input on USB input 2") << 5 << "USB" << 0 << 1 << 4 << 1;
        QTest::newRow("input on FX output 3") << 3 << "point" << 24 << 2 << 3 << 2;
        QTest::newRow("input on the right of stereo aux 1") << 4 << "point" << 11 << 1 << 9 << 1;
    }
    void SourceOfTheSelectedChannelIsShown()
    {
        QFETCH(int, input);
        QFETCH(QString, kind);
        QFETCH(int, pointType);
        QFETCH(int, number);
        QFETCH(int, row);
        QFETCH(int, data);
        sPage page;
        cChannel* channel = page.Input(input);
        cAudioSendPoint* source = kind == QStringLiteral("stage box") ? page.StageBoxSocket(number)->GetSendPoint()
            : kind == QStringLiteral("USB") ? page.mHolder->GetSocketManager()->mUSBInputSockets.at(number)->GetSendPoint()
                                            : page.Point(pointType, number);
        QVERIFY(source != nullptr);
        // Input 1 gets a source of its own and is selected first, so the page already shows row 1
        // with number 0. A field that kept the former channel's number would then fail, for
        // example on input 2, which expects 1.
        page.Feed(page.Input(0), page.StageBoxSocket(0)->GetSendPoint());
        page.Feed(channel, source);
        page.Select(page.Input(0));
        page.Select(channel);
        cUserControlDataRepresenter* field = page.mForm->GetSocketDriver();
        // QCOMPARE inside a lambda returns from the lambda, not from the test. That is why each
        // call of shown() below is followed by a look at currentTestFailed().
        auto shown = [&] {
            QCOMPARE(page.mForm->GetVisibleSourceList()->GetSelectedIndex(), row);
            QCOMPARE(int(field->GetSelectedData()), data);
            QCOMPARE(int(page.mForm->GetSelectedData()), data);
            QCOMPARE(page.Ui().mSocketField->GetText().simplified(), field->GetSelectedText().simplified());
            QVERIFY(!page.Ui().mApplyButton->isEnabled());
            QVERIFY(!page.Ui().mCancelButton->isEnabled());
        };
        shown();
        if (QTest::currentTestFailed())
            return;
        // Both buttons are disabled at this point. Emitting the signal gets past that, so the
        // handlers themselves must leave an unchanged source alone.
        emit page.Ui().mCancelButton->Released();
        page.Deliver();
        shown();
        if (QTest::currentTestFailed())
            return;
        emit page.Ui().mApplyButton->Released();
        page.Deliver();
        QCOMPARE(channel->GetInputSource(), source);
        shown();
    }

    void StereoChannelSources()
    {
        sPage page(channeltest::LinkedPairs({ 1 }));
        cChannel* pair = page.Input(2);
        QVERIFY(pair->IsStereo());
        page.Feed(pair, page.Point(12, 0), page.Point(12, 1));
        page.Select(pair);
        QVERIFY(page.Ui().mSourceSelectMono->isHidden());
        QCOMPARE(page.mForm->GetVisibleSourceList()->GetSelectedIndex(), 8);
        // One index stands for a whole left and right pair on a stereo channel, so points 0 and 1
        // together give index 0.
        QCOMPARE(int(page.mForm->CalculateCurrentSourceSettings().mIndex), 0);
        // The signal generator feeds both sides.
        page.Choose(5, 0);
        emit page.Ui().mApplyButton->Released();
        page.Deliver();
        QCOMPARE(pair->GetInputSource(), page.Point(15, 9));
        // The generator has one point, and the same one must end up on both partners rather than a
        // following point on the right side.
        QCOMPARE(pair->GetStereoPartner()->GetInputSource(), page.Point(15, 9));
        // The two USB inputs make one pair: the only number the field offers.
        const QList<cSocket*>& usb = page.mHolder->GetSocketManager()->mUSBInputSockets;
        QCOMPARE(usb.size(), 2);
        page.Choose(4, 0);
        // Two sockets make 2 / 2 = 1 pair, so the last number is 0. Applying it puts socket 0 on
        // the left channel and socket 1 on its partner.
        QCOMPARE(page.mForm->GetSocketDriver()->GetRangeLast(), UWORD(0));
        emit page.Ui().mApplyButton->Released();
        page.Deliver();
        QCOMPARE(pair->GetInputSource(), usb.at(0)->GetSendPoint());
        QCOMPARE(pair->GetStereoPartner()->GetInputSource(), usb.at(1)->GetSendPoint());
        QCOMPARE(page.mForm->GetVisibleSourceList()->GetSelectedIndex(), 4);
    }
};

VX_TEST_CLASS(tst_PreampForm)

} // namespace tst_preampform

#include "tst_preampform.moc"
