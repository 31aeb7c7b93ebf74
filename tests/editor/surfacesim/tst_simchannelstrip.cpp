// The simulated channel strip with stubs of its bank switcher and surface channel objects on the
// real router: size and driver names, every link (object, method, direction, current value), the
// display slots, the keys' modes, the buttons and meter per channel, LCD clicks and the freeze mark.
#include "console/channels/channel.h"
#include "editor/surfacecontrols/surfacecontrolstesthelpers.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "editor/surfacesim/surfacesimtesthelpers.h"
#include "editor/surfacesim/editorguidialog.h"
#include "support/artworkfonts.h"
#include "support/captioncontrast.h"
#include "support/testregistry.h"
#include "ui/controls/rotarywidget.h"
#include "ui/utility/kivuiutility.h"
#include "ui/controls/textdisplay.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/rightclick/copypasteresetactionobject.h"
#include "ui/rightclick/mouserightclicklistener.h"
#include "ui/rightclick/safesfreezeinlayersactionobject.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/faderwidget.h"
#include "ui/widgets/ledwidget.h"
#include "ui_simchannelstripwidget.h"

#include <QSignalSpy>
#include <QTest>
#include <cstring>
#include <functional>
#include <map>

namespace tst_simchannelstrip {

using surfacecontrolstest::sSurfaceRun;
using surfacesimtest::Subscribed;

// Passed to the sSurfaceRun of the fixture. A const at namespace scope has internal linkage, so
// other test files can define a kMixer of their own without a clash.
const sMixerConfigurationSettings kMixer = vxtest::MakeMixerConfiguration(2, 2, 2, 1, 2, 1, MAIN_MIX_LR, 1, 2);
// Counts from zero, while the surface objects' names count from one, so strip 3 belongs to the
// objects named 04. Keep it constexpr: sums such as 0x12E0 + kStrip initialise a UWORD field in
// braces, which is a narrowing error unless the value is a constant.
constexpr int kStrip = 3;
// The trailing space matters, because the names of the strip's objects are made by appending a
// suffix directly, as in "ChannelStrip Bank 0 Strip 3 " + "Fader".
const QByteArray kPrefix = "ChannelStrip Bank 0 Strip 3 ";

// The surface channel objects of strip 4 (bank 0, strip 3).
struct sSurfaceChannel
{
    // These names have to match the ones the strip links to character for character. A wrong digit
    // here shows up as a missing subscription in linksBothWays().
    vxtest::cFakeModelObject mMute { "Control Surface Channel 04 Mute Switch", 1 };
    vxtest::cFakeModelObject mSelect { "Control Surface Channel 04 Select Switch", 1 };
    vxtest::cFakeModelObject mMix { "Control Surface Channel 04 Mix Switch", 1 };
    vxtest::cFakeModelObject mPAFL { "Control Surface Channel 04 PAFL Switch", 1 };
    vxtest::cFakeModelObject mDCAMute { "Control Surface Channel 04 DCA Mute LED", 1 };
    vxtest::cFakeModelObject mFader { "Control Surface Motor Fader 04", 3 };
    vxtest::cFakeModelObject mRotary1 { "Control Surface Channel Rotary 04 - Child 01", 3 };
    vxtest::cFakeModelObject mRotary2 { "Control Surface Channel Rotary 04 - Child 02", 3 };
    vxtest::cFakeModelObject mRotary3 { "Control Surface Channel Rotary 04 - Child 03", 3 };
    vxtest::cFakeModelObject mRotary4 { "Control Surface Channel Rotary 04 - Child 04", 3 };
};

// Members are built in the order they are declared and destroyed in reverse: the run, the stub
// objects, then the strip. The strip therefore finds its counterparts in place for its whole life,
// and reordering the members would break that.
struct sStripFixture
{
    // Does not call LinkToSurface(). Tests that need model traffic do so themselves, which lets
    // them put values into the stubs first.
    sStripFixture()
        : mStrip(BANK_LEFT, kStrip, nullptr)
    {
    }
    // Has the same name as the namespace of the generated forms. A name in front of :: is looked
    // up as a namespace or type, so the method does not hide the namespace in its own return type.
    Ui::cSimChannelStripWidget& Ui() { return *mStrip.GetUi(); }
    sSurfaceRun mRun { 3, kMixer };
    sSurfaceChannel mChannel;
    cSimChannelStripWidget mStrip;
};

// Builds a text payload that ends in a zero byte: "ABCDEFG" becomes 8 bytes, and an empty string
// becomes the single byte 0. The argument must not be null, since strlen reads it.
std::vector<UBYTE> Text(const char* text)
{
    std::vector<UBYTE> bytes(text, text + std::strlen(text));
    bytes.push_back(0);
    return bytes;
}

// Every test slot builds its own sStripFixture, so no strip state carries over between tests or
// between the rows of a data-driven test.
class tst_SimChannelStrip : public QObject
{
    Q_OBJECT

private slots:
    void sizeNamesAndStart()
    {
        sStripFixture f;
        QCOMPARE(f.mStrip.size(), QSize(40, 458));
        QCOMPARE(f.mStrip.objectName(), QStringLiteral("cSimChannelStripWidget"));
        QCOMPARE(QByteArray(f.mStrip.GetNamePrefix().c_str()), kPrefix);
        QCOMPARE(f.mStrip.GetSurfaceChannel(), kStrip);
        // Held until the test returns, so both lookups below read the registry under the same
        // lock.
        cRegistryLocker lock;
        QVERIFY(GetRegistryRouter()->FindObject("ChannelStrip Bank 0 Strip 3 Fader"));
        // FindObject gives nullptr for a name without an object. The fader has a registered object
        // under the strip's prefix, but this name must have none.
        QVERIFY(GetRegistryRouter()->FindObject("ChannelStrip Bank 0 Strip 3 Control Surface") == nullptr);
        // The state before anything has been linked or received: the rotaries are off and the type
        // label is empty. LowerDisplayTypeChanged() and ChannelStripTypeChanged() are what change
        // them.
        QVERIFY(!f.Ui().mMultiRotaryContainer->isEnabled());
        QCOMPARE(f.Ui().mChannelTypeLabel->GetText(), QString());
        QCOMPARE(f.Ui().mMeter->geometry(), QRect(14, 99, 12, 52));
        QCOMPARE(f.Ui().mFader->geometry(), QRect(0, 275, 40, 180));
    }

    // Every link: the model object's parameter, the direction, and the current value arriving.
    void linksBothWays()
    {
        sStripFixture f;
        vxtest::cFakeModelObject& switcher = f.mRun.mLeftBankSwitcher;
        // The values go into the stubs before the link is made, so what the strip shows later can
        // only have come with the link. The parameter is the base plus the strip index, here
        // 0x12E0 + 3 = 0x12E3.
        switcher.SetValue(0x12E0 + kStrip, Text("ABCDEFG"));
        switcher.SetValue(0x12FC + kStrip, { 9 });
        switcher.SetValue(0x128C + kStrip, { 1 });
        switcher.SetValue(0x11CF + kStrip, { 2 });
        switcher.SetValue(0x1354 + kStrip, { 1 });
        f.mChannel.mMute.SetValue(0x1000, { 1 });
        f.mStrip.LinkToSurface(false);
        f.mRun.Drain();

        // Each row names a model object, its parameter and the strip's object. A false in bothWays
        // means that the way back is not checked, not that it is asserted to be absent. Some bases
        // lie 0x1C (28) apart, such as 0x12A8 here and 0x12C4 in freezeMark(), so an index of 28
        // or more would run into the next range.
        const struct
        {
            QByteArray model;
            UWORD method;
            QByteArray suffix;
            bool bothWays;
        } links[] = {
            { "Channel Left Bank Switcher", 0x12E0 + kStrip, "Strip Text", false },
            { "Channel Left Bank Switcher", 0x1318 + kStrip, "Strip Type", true },
            { "Channel Left Bank Switcher", 0x12FC + kStrip, "Colour", true },
            { "Channel Left Bank Switcher", 0x128C + kStrip, "DCA Icon", false },
            { "Channel Left Bank Switcher", 0x12A8 + kStrip, "Safe Icon", false },
            { "Channel Left Bank Switcher", 0x1197 + kStrip, "Pre Switch Decupld Switch Drv", true },
            { "Channel Left Bank Switcher", 0x11B3 + kStrip, "Pre Switch Decupld LED Drv", false },
            { "Channel Left Bank Switcher", 0x11CF + kStrip, "Pre Post Mode", true },
            { "Channel Left Bank Switcher", 0x11EB + kStrip, "On Switch Decupld Switch Drv", true },
            { "Channel Left Bank Switcher", 0x1207 + kStrip, "On Switch Decupld LED Drv", false },
            { "Channel Left Bank Switcher", 0x1223 + kStrip, "On Mode", true },
            { "Channel Left Bank Switcher", 0x1338 + kStrip, "Peak Led", false },
            { "Channel Left Bank Switcher", 0x1354 + kStrip, "Lower Display Type", true },
            { "Channel Left Bank Switcher", 0x12A8 + kStrip, "SafesFreeze Action Object", false },
            { "Control Surface Channel 04 Mute Switch", 0x1000, "Mute", true },
            { "Control Surface Channel 04 Select Switch", 0x1000, "Sel", true },
            { "Control Surface Channel 04 Mix Switch", 0x1000, "Mix", true },
            { "Control Surface Channel 04 PAFL Switch", 0x1000, "PAFL", true },
            { "Control Surface Channel 04 DCA Mute LED", 0x1000, "DCA Led", true },
            { "Control Surface Motor Fader 04", 0x1000, "Fader", true },
            { "Control Surface Channel Rotary 04 - Child 01", 0x1000, "GainRotary", true },
            { "Control Surface Channel Rotary 04 - Child 01", 0x1002, "GainRotary", false },
            { "Control Surface Channel Rotary 04 - Child 02", 0x1000, "PanRotary", true },
            { "Control Surface Channel Rotary 04 - Child 03", 0x1002, "Custom1Rotary", false },
            { "Control Surface Channel Rotary 04 - Child 04", 0x1000, "Custom2Rotary", true },
        };
        // Going back, the strip's own object sends from its parameter 0x1000 whatever parameter
        // the model uses. For "Colour" the model's 0x12FF feeds the strip, and the strip's 0x1000
        // feeds the bank switcher.
        for (const auto& link : links) {
            QVERIFY2(Subscribed(link.model, link.method, kPrefix + link.suffix), link.suffix.constData());
            if (link.bothWays)
                QVERIFY2(Subscribed(kPrefix + link.suffix, 0x1000, link.model), link.suffix.constData());
        }

        // The current values sent with the links fill the strip.
        QTRY_COMPARE(f.Ui().mChannelNameLabel->GetText(), QStringLiteral("ABCDE"));
        // Colour 9 arrives as black, as in the last row of colours_data(). The checks here poll,
        // because the values reach the widgets through the event loop and not within Drain().
        QTRY_COMPARE(f.Ui().mLCDPanel->GetColour(), QColor(0, 0, 0));
        QTRY_VERIFY(f.Ui().mDCALabel->isVisibleTo(&f.mStrip));
        // Pre/post mode 2 disables the Pre key, and lower display type 1 enables the rotaries,
        // which start disabled.
        QTRY_VERIFY(!f.Ui().mPreSwitch->isEnabled());
        QTRY_VERIFY(f.Ui().mMultiRotaryContainer->isEnabled());
        QTRY_COMPARE(int(f.Ui().mMuteButton->GetState()), 1);

        // The argument means unlink: false made the links above, true takes them away.
        f.mStrip.LinkToSurface(true);
        f.mRun.Drain();
        // "Safe Icon" and "SafesFreeze Action Object" listen to the same parameter, 0x12A8 + 3,
        // and only the second must survive the unlinking. This loop looks at the direction from
        // model to strip.
        for (const auto& link : links) {
            if (link.suffix == "SafesFreeze Action Object")
                QVERIFY(Subscribed(link.model, link.method, kPrefix + link.suffix));
            else
                QVERIFY2(!Subscribed(link.model, link.method, kPrefix + link.suffix), link.suffix.constData());
        }
    }

    void colours_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("text");
        // Colour 0 is a faint white, alpha 32 of 255 or about one eighth, under light text.
        // Colours 1 and 5 both take their fill from the backlight table but need different text
        // colours, so the text cannot follow from the fill being set. Colour 9 gives black for
        // both.
        QTest::newRow("0") << 0 << QColor(255, 255, 255, 32) << QColor(225, 225, 225);
        QTest::newRow("1 red") << 1 << QColor(cKivUIUtility::GetLCDBacklightQColor(eLCDBacklightColours(1)))
                               << QColor(0, 0, 0);
        QTest::newRow("5 purple") << 5 << QColor(cKivUIUtility::GetLCDBacklightQColor(eLCDBacklightColours(5)))
                                  << QColor(225, 225, 225);
        QTest::newRow("9") << 9 << QColor(0, 0, 0) << QColor(0, 0, 0);
    }
    void colours()
    {
        QFETCH(int, colour);
        QFETCH(QColor, fill);
        QFETCH(QColor, text);
        sStripFixture f;
        // Called directly and not through the router, so the result can be compared at once
        // without draining or polling.
        f.mStrip.StripColourChanged(UBYTE(colour));
        QCOMPARE(f.Ui().mLCDPanel->GetColour(), fill);
        QCOMPARE(f.Ui().mChannelNameLabel->GetActiveColour(), text);
        QCOMPARE(f.Ui().mSafeLabel->GetActiveColour(), text);
    }

    void textsModesAndRotary()
    {
        sStripFixture f;
        // Seven characters go in and the first five are shown; the rest is cut off without an
        // ellipsis.
        f.mStrip.StripTextChanged("ABCDEFG");
        QCOMPARE(f.Ui().mChannelNameLabel->GetText(), QStringLiteral("ABCDE"));
        // Pins the limit of six characters and that something is shown, but leaves the wording of
        // the type name free.
        f.mStrip.ChannelStripTypeChanged(STRIP_STEREO_MATRIX);
        QVERIFY(f.Ui().mChannelTypeLabel->GetText().size() <= 6);
        QVERIFY(!f.Ui().mChannelTypeLabel->GetText().isEmpty());

        // Mode 1 leaves Pre usable in its "on" style. Modes 2 and 3 disable it, and mode 2 also
        // has to replace the style left by mode 1, so the order of these calls is part of the
        // check.
        f.mStrip.PrePostModeChanged(1);
        QVERIFY(f.Ui().mPreSwitch->isEnabled());
        QCOMPARE(int(f.Ui().mPreSwitch->GetStyle()), int(SURFACE_PRE_POST_ON_STYLE));
        f.mStrip.PrePostModeChanged(2);
        QVERIFY(!f.Ui().mPreSwitch->isEnabled());
        QCOMPARE(int(f.Ui().mPreSwitch->GetStyle()), int(SURFACE_PRE_POST_STYLE));
        f.mStrip.PrePostModeChanged(3);
        QVERIFY(!f.Ui().mPreSwitch->isEnabled());
        f.mStrip.OnModeChanged(1);
        QCOMPARE(int(f.Ui().mOnSwitch->GetStyle()), int(SURFACE_MIX_ASSIGN_ON_STYLE));
        f.mStrip.OnModeChanged(2);
        QVERIFY(!f.Ui().mOnSwitch->isEnabled());

        // Types 1 (in linksBothWays()) and 2 both enable the rotaries, while 0 disables them.
        // Going from 2 to 0 shows that the container is switched off again and not merely left in
        // its initial state.
        f.mStrip.LowerDisplayTypeChanged(2);
        QVERIFY(f.Ui().mMultiRotaryContainer->isEnabled());
        f.mStrip.LowerDisplayTypeChanged(0);
        QVERIFY(!f.Ui().mMultiRotaryContainer->isEnabled());
        f.mStrip.SetRotaryFunction(1);
        QVERIFY(f.Ui().mPanRotary->isVisibleTo(&f.mStrip) || !f.mStrip.isVisible());
        // The strip is not shown in this test, so plain isVisible() would be false for all its
        // children. isVisibleTo() and isHidden() tell whether the rotary itself was hidden.
        QVERIFY(!f.Ui().mGainRotary->isVisibleTo(f.Ui().mMultiRotaryContainer));
        QVERIFY(!f.Ui().mPanRotary->isHidden());
        // Index 7 matches none of the four rotaries, so all are hidden; the pan rotary chosen
        // before must not stay on view.
        f.mStrip.SetRotaryFunction(7);
        // The casts give the braced list a single element type. Without them the loop could not
        // deduce one from pointers to different classes.
        for (QWidget* rotary : { (QWidget*)f.Ui().mGainRotary, (QWidget*)f.Ui().mPanRotary,
                                 (QWidget*)f.Ui().mCustom1Rotary, (QWidget*)f.Ui().mCustom2Rotary })
            QVERIFY(rotary->isHidden());
    }

    void channelButtonsAndMeter_data()
    {
        // PAFL and meter vary independently of each other: a wedge is metered but has no PAFL, and
        // a DCA has PAFL but no meter. The Mute, Sel and Mix keys go together and need just a
        // channel.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("mainButtons");
        QTest::addColumn<bool>("pafl");
        QTest::addColumn<bool>("metered");
        QTest::newRow("none") << int(STRIP_NONE) << false << false << false;
        QTest::newRow("input") << int(STRIP_INPUT) << true << true << true;
        QTest::newRow("wedge") << int(STRIP_MONO_WEDGE) << true << false << true;
        QTest::newRow("DCA") << int(STRIP_DCA) << true << true << false;
    }
    void channelButtonsAndMeter()
    {
        QFETCH(int, type);
        QFETCH(bool, mainButtons);
        QFETCH(bool, pafl);
        QFETCH(bool, metered);
        sStripFixture f;
        cChannel* channel = type == STRIP_NONE ? nullptr : f.mRun.Channels()->GetChannel(eChannelStripType(type), 0);
        // Stops the row if the mixer has no such channel. A null pointer would otherwise run as if
        // the row were "none".
        QVERIFY(type == STRIP_NONE || channel);
        // The spy has to exist before SetChannel(). One signal is expected in the "none" row too,
        // although the strip had no channel before.
        QSignalSpy changed(&f.mStrip, &cSimChannelStripBase::StripChannelChanged);
        f.mStrip.SetChannel(channel);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f.Ui().mMuteButton->isEnabled(), mainButtons);
        QCOMPARE(f.Ui().mSelButton->isEnabled(), mainButtons);
        QCOMPARE(f.Ui().mMixButton->isEnabled(), mainButtons);
        QCOMPARE(f.Ui().mPAFLButton->isEnabled(), pafl);
        QCOMPARE(f.mStrip.GetLinkedMeterPoint().mMeterType != METER_TYPE_NONE, metered);
        if (!metered)
            QVERIFY(!f.Ui().mMeter->IsStereo());
        // Taking the channel away must also drop the meter point, or the strip would go on
        // metering a channel it no longer shows.
        f.mStrip.SetChannel(nullptr);
        QCOMPARE(f.mStrip.GetLinkedMeterPoint().mMeterType, METER_TYPE_NONE);
    }

    // The strip's captioned keys read in both states, in the caption colours the strip gives them:
    // Mute, Sel, Mix and PAFL light grey when dark and black when lit, Pre and On black when dark
    // and light grey when lit. The caption stands out from the key's face by 4.5:1 at least.
    void keyCaptionsReadLitAndDark_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("colour");
        const QColor light(225, 225, 225);
        const QColor black(0, 0, 0);
        for (const char* key : { "Mute", "Sel", "Mix", "PAFL", "Pre", "On" }) {
            // Picks which of the two states gets the black caption. For Pre when dark, (state ==
            // 0) is true and equals blackWhenDark, giving black; for Mute when dark, true differs
            // from false, giving light; for Mute when lit, false equals false, giving black. Six
            // keys in two states make 12 rows.
            const bool blackWhenDark =
                QLatin1String(key) == QLatin1String("Pre") || QLatin1String(key) == QLatin1String("On");
            for (int state : { 0, 1 })
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(key), state ? "lit" : "dark")))
                    << QString::fromLatin1(key) << state << ((state == 0) == blackWhenDark ? black : light);
        }
    }
    void keyCaptionsReadLitAndDark()
    {
        QFETCH(QString, key);
        QFETCH(int, state);
        QFETCH(QColor, colour);
        vxtest::LoadArtworkFonts();
        sStripFixture f;
        vxtest::cFakeModelObject& switcher = f.mRun.mLeftBankSwitcher;
        // Pre and On in their own mode, captioned "Pre" and "On".
        switcher.SetValue(0x11CF + kStrip, { 0 });
        // Stored before the link is made, so both modes arrive as current values along with it.
        switcher.SetValue(0x1223 + kStrip, { 0 });
        f.mStrip.show();
        f.mStrip.LinkToSurface(false);
        // The lambdas capture by reference and send when called, not when the map is built. Each
        // row builds all six entries but runs one, so the other keys get no state from the test.
        const std::map<QString, std::pair<cSwitchWidget*, std::function<void()>>> keys {
            { QStringLiteral("Mute"),
              { f.Ui().mMuteButton, [&] { f.mChannel.mMute.Send(0x1000, { UBYTE(state) }); } } },
            { QStringLiteral("Sel"),
              { f.Ui().mSelButton, [&] { f.mChannel.mSelect.Send(0x1000, { UBYTE(state) }); } } },
            { QStringLiteral("Mix"), { f.Ui().mMixButton, [&] { f.mChannel.mMix.Send(0x1000, { UBYTE(state) }); } } },
            { QStringLiteral("PAFL"),
              { f.Ui().mPAFLButton, [&] { f.mChannel.mPAFL.Send(0x1000, { UBYTE(state) }); } } },
            // The lit state of Pre and On comes from the bank switcher's LED parameters.
            { QStringLiteral("Pre"), { f.Ui().mPreSwitch, [&] { switcher.Send(0x11B3 + kStrip, { UBYTE(state) }); } } },
            { QStringLiteral("On"), { f.Ui().mOnSwitch, [&] { switcher.Send(0x1207 + kStrip, { UBYTE(state) }); } } },
        };
        // at() throws for a key that is not in the map, where operator[] would insert a null
        // button.
        auto [button, light] = keys.at(key);
        // Delivers the values sent with the links first. If they were still queued, a stub's
        // initial value could arrive after the state sent next and undo it.
        f.mRun.Drain();
        light();
        f.mRun.Drain();
        QTRY_COMPARE(int(button->GetState()), state);
        // An input strip: every key enabled (the channel's own links are not needed here).
        f.mStrip.SetChannel(f.mRun.Channels()->GetChannel(STRIP_INPUT, 0));
        QVERIFY(button->isEnabled());
        QCOMPARE(button->GetLabelText(), key);
        QCOMPARE(button->GetLabel()->GetFontAndColour()->GetTextColour(), colour);
        const double contrast = vxtest::CaptionContrast(button, button->GetLabel(), colour);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1:1").arg(contrast, 0, 'f', 2)));
    }

    // Left on the LCD: Sel off lights it and announces the press; Sel on darkens it silently; Sel
    // disabled does nothing. No surface window: nothing announced. Right: the "Channel" menu.
    void lcdClicks()
    {
        sStripFixture f;
        f.mStrip.SetChannel(f.mRun.Channels()->GetChannel(STRIP_INPUT, 0));
        cSwitchWidget* sel = f.Ui().mSelButton;
        // No surface window exists yet, so this click shows that the key lights without anyone to
        // announce to.
        QTest::mouseClick(f.Ui().mLCDPanel, Qt::LeftButton);
        QCOMPARE(int(sel->GetState()), 1);
        const std::unique_ptr<cEditorGUIDialog> window = surfacesimtest::MakeBanklessSurfaceWindow(f.mRun.mHardware);
        QSignalSpy announced(window.get(), &cEditorGUIDialog::SurfaceSelButtonPressedSignal);
        // Makes the key dark again so that the next click is once more a change from off to on.
        // The count of 1 below also shows that setting the state in code announces nothing.
        sel->SetState(0);
        QTest::mouseClick(f.Ui().mLCDPanel, Qt::LeftButton);
        QCOMPARE(int(sel->GetState()), 1);
        QCOMPARE(announced.size(), 1);
        QTest::mouseClick(f.Ui().mLCDPanel, Qt::LeftButton);
        QCOMPARE(int(sel->GetState()), 0);
        QCOMPARE(announced.size(), 1);
        QTest::mouseClick(f.Ui().mLCDPanel, Qt::MiddleButton);
        QCOMPARE(int(sel->GetState()), 0);

        // Without a channel the Sel key is disabled, as in the "none" row of
        // channelButtonsAndMeter(), so neither its state nor the count may move.
        f.mStrip.SetChannel(nullptr);
        QTest::mouseClick(f.Ui().mLCDPanel, Qt::LeftButton);
        QCOMPARE(int(sel->GetState()), 0);
        QCOMPARE(announced.size(), 1);

        f.mStrip.SetChannel(f.mRun.Channels()->GetChannel(STRIP_INPUT, 0));
        f.mStrip.SetClipboard(std::make_shared<cCopyPasteResetActionObject>());
        QStringList entries;
        // The runner receives the menu and just collects its texts, so the test does not wait for
        // a user to choose. It holds a reference to entries, which must therefore outlive the
        // right click below. Separators are skipped because they are no commands.
        f.mStrip.GetChannelMenuListener()->SetMenuRunner([&entries](QMenu& menu) {
            for (QAction* action : menu.actions())
                if (!action->isSeparator())
                    entries << action->text();
        });
        QTest::mouseClick(f.Ui().mLCDPanel, Qt::RightButton);
        QVERIFY(entries.contains(QStringLiteral("Copy Channel")));
        QVERIFY(entries.contains(QStringLiteral("Reset Channel")));
        QCOMPARE(int(sel->GetState()), 0);
    }

    void freezeMark()
    {
        sStripFixture f;
        f.mStrip.LinkToSurface(false);
        f.mRun.Drain();
        // Starts fully transparent, and DrawChildren leaves out the strip's own background. Alpha
        // 0 at a pixel thus means that no child painted there.
        QImage clear(f.mStrip.size(), QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        f.mStrip.render(&clear, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(clear.pixelColor(20, 43).alpha(), 0);

        // This is parameter 0x12C4 + 3 = 0x12C7, one range above the safe parameter 0x12A8 + 3.
        // The image must be taken after the action object reports frozen, hence the polling below.
        f.mRun.mLeftBankSwitcher.Send(0x12C4 + kStrip, { 1 });
        f.mRun.Drain();
        QTRY_VERIFY(f.mStrip.GetActionObject()->IsFrozen());
        QImage frozen(f.mStrip.size(), QImage::Format_ARGB32);
        frozen.fill(Qt::transparent);
        f.mStrip.render(&frozen, QPoint(), QRegion(), QWidget::DrawChildren);
        const QColor mark = frozen.pixelColor(20, 43);
        // The mark is translucent, so its colour comes back rounded. At alpha 50 one step of a
        // premultiplied component is 255 / 50, about 5 units, so red may be off by about half of
        // that, which the tolerance of 3 covers.
        QCOMPARE(mark.alpha(), 50);
        QVERIFY(qAbs(mark.red() - 127) <= 3 && mark.green() >= 250 && mark.blue() >= 250);
        // The sampled mark lies in the middle of the 40 pixel wide strip. The left edge at the
        // same height must stay clear, so the mark does not fill the whole width.
        QCOMPARE(frozen.pixelColor(0, 43).alpha(), 0);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its generated code has to be included at the end
// of this same file.
VX_TEST_CLASS(tst_SimChannelStrip)
} // namespace tst_simchannelstrip
#include "tst_simchannelstrip.moc"
