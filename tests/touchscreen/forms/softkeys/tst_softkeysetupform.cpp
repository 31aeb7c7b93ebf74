// The soft-key page on the real router with the real "UI Surface Soft Control Manager" linked to a
// stand-in "Surface Soft Controls": the keys of each console model, the function list with the
// panels and channel types of each row, settings built, stored, sent to the surface and shown
// again, the buttons while editing, the questions when another key is picked, and changes from the
// surface.
#include "console/managers/uisoftcontrolmanager.h"
#include "net/core/registryrouter.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/testregistry.h"
#include "touchscreen/forms/control/custommidisoftkeyform.h"
#include "touchscreen/forms/control/fxunitselectform.h"
#include "touchscreen/forms/control/invertledform.h"
#include "touchscreen/forms/softkeys/patchselectform.h"
#include "touchscreen/forms/softkeys/scenenextpreviousgoform.h"
#include "touchscreen/forms/softkeys/selmixpaflcomboform.h"
#include "touchscreen/forms/softkeys/softkeysetupform.h"
#include "touchscreen/forms/softkeys/softkeytesthelpers.h"
#include "touchscreen/pickers/channelselectform.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui_channelselectform.h"
#include "ui_selmixpaflcomboform.h"
#include "ui_softkeysetupform.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace tst_softkeysetupform {

using Manager = cUISoftControlManager;

// The floor, -40 dB, reads back as -Inf (0).
constexpr UWORD kMinGain = 0;
// Together with kMinGain this is the range the level-down case expects although it never touches
// the gain panel, so the pair must match what that panel starts with.
constexpr UWORD kMaxGain = 0x8A00;

// The cast is needed because a braced return does not allow an int variable to narrow to UBYTE.
// Numbers above 255 would wrap, 256 to 0.
sChannelStripKey Key(eChannelStripType type, int number)
{
    return { type, static_cast<UBYTE>(number) };
}

// The page of a console model with its soft keys, shown in a holder.
struct sPage
{
    // The steps depend on their order: the configuration is set before the value lists are built,
    // the console ID before the manager asks for its key counts, and the manager exists before the
    // page that is given a pointer to it. The default ID 3 is the model with 14 keys.
    explicit sPage(int consoleID = 3)
    {
        vxtest::SetDiscoveredConfiguration(mRuntime, softkeytest::Mixer(), {});
        cKivUIUtility::BuildValueLists();
        mHardware.SetConsoleID(ULONG(consoleID));
        mManager = std::make_unique<Manager>(Manager::kObjectName, Manager::kSurfaceSoftControlsName,
                                             mHardware.GetNumberOfUserSwitches(), mHardware.GetNumberOfUserLEDs());
        mRuntime.Drain();
        mPage = new cSoftkeySetupForm(nullptr, mManager.get());
        mHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mHolder->resize(800, 600);
        mHolder->ActivateForm();
        mHolder->show();
        Deliver();
    }
    // The page works through a raw pointer to the manager, so the holder with the page goes first
    // and the manager second. Members would be destroyed in that order anyway, but only after this
    // body; the explicit resets let the discovery instance go after both.
    ~sPage()
    {
        mHolder.reset();
        mManager.reset();
        cDiscovery::DestroyInstance();
    }
    void Deliver() { controltest::Deliver(mRuntime); }
    const Ui_cSoftkeySetupForm& Ui() const { return *mPage->GetLayout(); }
    // Writes a setting through the manager, bypassing the page's panels and buttons, and lets the
    // page react. Callers pass temporaries, so the pointer handed on is good only until this
    // method returns.
    void Store(UWORD key, const cSoftSetting& setting)
    {
        mManager->SetSoftSwitchSetting(key, &setting, nullptr);
        Deliver();
    }
    std::shared_ptr<const cSoftSetting> Stored(UWORD key) const { return mManager->GetSoftSwitchSetting(key); }
    // Counts as an edit of the selected key: the row changes on the page while the stored setting
    // stays as it is until Apply.
    void Function(int row)
    {
        mPage->GetFunctionList()->SetSelectedIndex(row);
        Deliver();
    }
    QString FunctionText() const { return mPage->GetFunctionList()->GetSelectedItemText(); }
    void Channel(cChannelSelectForm* selector, sChannelStripKey key)
    {
        selector->SetSelectedChannelStripKey(key);
        Deliver();
    }
    // Rows count from zero, so row 2 is "Soft 3". With edits pending this raises a question and
    // the edited key does not change until it is answered.
    void TouchKey(int row)
    {
        Ui().mSoftkeyListbox->SelectIndex(row);
        Deliver();
    }
    // Uses a real click, and Qt ignores clicks on a disabled button. Check ApplyEnabled() first,
    // or a refused Apply looks like one that stored nothing.
    void Apply()
    {
        QTest::mouseClick(Ui().mApplyButton, Qt::LeftButton);
        Deliver();
    }
    bool ApplyEnabled() const { return Ui().mApplyButton->isEnabled(); }
    // The button called mResetButton is the one labelled "Cancel".
    bool CancelEnabled() const { return Ui().mResetButton->isEnabled(); }
    // Names come in the order of GetOptionFrames(), so expected lists must be written in that
    // order too. isHidden() looks at the frame's own flag and does not depend on whether its
    // parents are on screen.
    QStringList ShownFrames() const
    {
        QStringList shown;
        for (const QWidget* frame : mPage->GetOptionFrames())
            if (!frame->isHidden())
                shown << frame->objectName();
        return shown;
    }

    // Declared first and so destroyed last: the surface, the manager and the page run on this
    // runtime.
    vxtest::cTestRuntime mRuntime;
    cKivSurfaceHardwareDiscoveryBase mHardware;
    // Registered under the name the manager is told to link to, so it receives what the manager
    // sends, records it for the tests to count, and can send settings back as the surface would.
    vxtest::cFakeModelObject mSurface { Manager::kSurfaceSoftControlsName, 0x60 };
    std::unique_ptr<Manager> mManager;
    // Not owned through this pointer: the page is handed to the holder, and the destructor here
    // deletes only the holder.
    cSoftkeySetupForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

// The three lists are compared entry by entry with what the selectors offer, so their order
// matters as much as their content. functionRows() also uses their addresses to tell the kinds of
// row apart.
const QList<eChannelStripType> kGeneral { STRIP_DCA,         STRIP_INPUT,         STRIP_MONO_GROUP,   STRIP_STEREO_GROUP,
                                          STRIP_MONO_AUX,    STRIP_STEREO_AUX,    STRIP_MAIN_LR,      STRIP_MAIN_MC,
                                          STRIP_MONO_MATRIX, STRIP_STEREO_MATRIX, STRIP_MONO_FX_SEND, STRIP_STEREO_FX_SEND,
                                          STRIP_FX_RETURN };
// The general list without DCAs, inputs, FX sends and FX returns.
const QList<eChannelStripType> kTalkback { STRIP_MONO_GROUP, STRIP_STEREO_GROUP, STRIP_MONO_AUX,    STRIP_STEREO_AUX,
                                           STRIP_MAIN_LR,    STRIP_MAIN_MC,      STRIP_MONO_MATRIX, STRIP_STEREO_MATRIX };
// The first entry matters to sendReceive(), which picks type row 0 and expects a mono aux.
const QList<eChannelStripType> kReceive { STRIP_MONO_AUX,       STRIP_STEREO_AUX,  STRIP_MONO_FX_SEND,
                                          STRIP_STEREO_FX_SEND, STRIP_MONO_MATRIX, STRIP_STEREO_MATRIX };

// Each test works on a fresh sPage, drives the page through its lists, selectors and buttons, and
// then checks both what the page shows and what the manager or the surface holds.
class tst_SoftkeySetupForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void softKeyRows_data()
    {
        QTest::addColumn<int>("consoleID");
        QTest::addColumn<int>("keys");
        QTest::newRow("fourteen") << 3 << 14;
        QTest::newRow("ten") << 2 << 10;
        // A console ID without soft keys: the list is empty and its selected index is -1.
        QTest::newRow("none") << 0 << 0;
    }
    void softKeyRows()
    {
        QFETCH(int, consoleID);
        QFETCH(int, keys);
        vxtest::cReportCapture reports;
        sPage page(consoleID);
        QCOMPARE(page.mPage->objectName(), QStringLiteral("cSoftkeySetupForm"));
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("Softkeys"));
        QCOMPARE(page.mPage->GetPermissionBlocker()->GetPermission(), PERMISSION_CONTROL_SETUP);
        // The permission blocker's parent is the setup panel, so the permission applies to that
        // panel and not to the whole page.
        QCOMPARE(page.mPage->GetPermissionBlocker()->parentWidget(), page.Ui().mSetupPanel);
        auto* functionLabel = page.Ui().mFunctionComponent->findChild<cTextDisplay*>(QStringLiteral("mFunctionComponent Label"));
        QVERIFY(functionLabel != nullptr);
        QCOMPARE(functionLabel->GetText(), QStringLiteral("Function"));
        QCOMPARE(page.mPage->GetFunctionList()->size(), QSize(190, 35));
        QCOMPARE(page.Ui().mApplyButton->GetLabelText(), QStringLiteral("Apply"));
        QCOMPARE(page.Ui().mResetButton->GetLabelText(), QStringLiteral("Cancel"));
        QStringList expected;
        // Labels count from one while the manager and the list count from zero: "Soft 1" is key 0.
        for (int key = 1; key <= keys; ++key)
            expected << QStringLiteral("Soft %1").arg(key);
        QCOMPARE(softkeytest::Rows(page.Ui().mSoftkeyListbox), expected);
        QCOMPARE(page.Ui().mSoftkeyListbox->GetSelectedIndex(), keys > 0 ? 0 : -1);
        QVERIFY(GetRegistryRouter()->FindObject("SoftkeySetupForm Function Select Driver") != nullptr);
        QVERIFY(GetRegistryRouter()->FindObject("SoftkeySetupForm Softkey Select Driver") != nullptr);
        QCOMPARE(page.FunctionText(), QStringLiteral("Unused"));
        QVERIFY(!page.ApplyEnabled());
        QVERIFY(!page.CancelEnabled());
        // Without keys, editing never makes anything to apply.
        page.Function(2);
        QCOMPARE(page.ApplyEnabled(), keys > 0);
    }

    // Each row shows its panels and offers its channel types.
    void functionRows()
    {
        // mOffer does two jobs. It names the expected channel types and, by its address, the
        // selectors in use: kReceive means the send and receive pair, another list means the
        // single channel selector, and null means none.
        struct sRow
        {
            const char* mName;
            QStringList mFrames;
            const QList<eChannelStripType>* mOffer;
        };
        const QStringList channel { "mChannelSelectFrame" };
        const QStringList gain { "mChannelSelectFrame", "mMinMaxGainFrame" };
        const QStringList send { "mMinMaxGainFrame", "mSendChannelSelectFrame", "mReceiveChannelSelectFrame" };
        // The position in this table is the row in the function list, so a new function must be
        // inserted at the same place in both. The other tests pick functions by these numbers, for
        // example 2 for Sel, 3 for Mix and 4 for PAFL.
        const sRow rows[] = {
            { "Unused", {}, nullptr },
            { "Mute", { "mChannelSelectFrame", "mInvertLEDFrame" }, &kGeneral },
            { "Sel", channel, &kGeneral },
            { "Mix", channel, &kGeneral },
            { "PAFL", channel, &kGeneral },
            { "PAFL Clear", {}, nullptr },
            { "Sel Mix PAFL Scene", { "mChannelSelectFrame", "mSelMixPAFLComboFrame" }, &kGeneral },
            { "Scene Recall", { "mPatchSelectFrame" }, nullptr },
            { "Scene Next/Prev/Go", { "mSceneNextPrevGoFrame" }, nullptr },
            { "Tap Tempo", { "mFXUnitSelectFrame" }, nullptr },
            { "Custom MIDI", { "mCustomMIDIFrame" }, nullptr },
            { "Talkback Assign", channel, &kTalkback },
            { "Level Up", gain, &kGeneral },
            { "Level Down", gain, &kGeneral },
            { "Send Level Up", send, &kReceive },
            { "Send Level Down", send, &kReceive },
        };
        sPage page;
        QStringList names;
        for (const sRow& row : rows)
            names << QString::fromLatin1(row.mName);
        // A mismatch ends the test here, so the loop below runs only when table and list name the
        // same functions in the same order.
        QCOMPARE(softkeytest::Rows(page.mPage->GetFunctionList()->GetListbox()), names);
        QStringList frames;
        for (const QWidget* frame : page.mPage->GetOptionFrames())
            frames << frame->objectName();
        QCOMPARE(frames, (QStringList { "mChannelSelectFrame", "mInvertLEDFrame", "mSelMixPAFLComboFrame",
                                        "mMinMaxGainFrame", "mSendChannelSelectFrame", "mReceiveChannelSelectFrame",
                                        "mFXUnitSelectFrame", "mPatchSelectFrame", "mCustomMIDIFrame",
                                        "mSceneNextPrevGoFrame" }));

        for (int i = 0; i < cSoftkeySetupForm::kNumberOfFunctionRows; ++i) {
            page.Function(i);
            const sRow& row = rows[i];
            QCOMPARE(page.FunctionText(), QString::fromLatin1(row.mName));
            QCOMPARE(page.ShownFrames(), row.mFrames);
            const QList<cChannelSelectForm*>& active = page.mPage->GetActiveChannelSelectors();
            // Compares addresses, not contents. Only the receive side's types are checked here;
            // those of the sending side depend on the chosen receiver and are checked in
            // sendReceive().
            if (row.mOffer == &kReceive) {
                QCOMPARE(active, (QList<cChannelSelectForm*> { page.mPage->GetSendChannelSelectForm(),
                                                               page.mPage->GetReceiveChannelSelectForm() }));
                QCOMPARE(page.mPage->GetReceiveChannelSelectForm()->GetAvailableChannelTypes(), kReceive);
            } else if (row.mOffer != nullptr) {
                QCOMPARE(active, QList<cChannelSelectForm*> { page.mPage->GetChannelSelectForm() });
                QCOMPARE(page.mPage->GetChannelSelectForm()->GetAvailableChannelTypes(), *row.mOffer);
            } else {
                QVERIFY(active.isEmpty());
            }
        }
    }

    // Settings built from the panels, as Apply stores them.
    void buildAndStore()
    {
        // Each case picks a function row, changes the panels through mEdit, and names the setting
        // that Apply must leave in key 0.
        struct sCase
        {
            const char* mName;
            int mRow;
            std::function<void(sPage&)> mEdit;
            std::shared_ptr<cSoftSetting> mExpected;
        };
        // 20 bytes, 0 to 19, are more than a message may hold. The stored press message is
        // expected to keep the first 15, 0 to 14, while the three release bytes stay whole.
        std::vector<UBYTE> longPress;
        for (UBYTE b = 0; b < 20; ++b)
            longPress.push_back(b);
        const std::vector<UBYTE> release { 0x80, 0x3C, 0x00 };
        const std::vector<UBYTE> firstFifteen(longPress.begin(), longPress.begin() + 15);
        const sCase cases[] = {
            { "mute inverted", 1,
              [](sPage& page) {
                  // An inverted mute is stored as a function of its own, SOFT_ON, and not as
                  // SOFT_MUTE with a flag. load() checks the way back.
                  page.Channel(page.mPage->GetChannelSelectForm(), Key(STRIP_INPUT, 4));
                  page.mPage->GetInvertLEDForm()->SetLEDInverted(1);
              },
              std::make_shared<cChannelBasedSoftSetting>(SOFT_ON, Key(STRIP_INPUT, 4)) },
            { "sel mix pafl scene", 6,
              [](sPage& page) {
                  page.Channel(page.mPage->GetChannelSelectForm(), Key(STRIP_MONO_AUX, 2));
                  page.mPage->GetSelMixPAFLComboForm()->SetPAFLComboType(PAFL_COMBO_MIX_ONLY);
                  page.mPage->GetSelMixPAFLComboForm()->SetSceneNumber(37);
              },
              std::make_shared<cPAFLComboSoftSetting>(Key(STRIP_MONO_AUX, 2), PAFL_COMBO_MIX_ONLY, 37) },
            { "next", 8, [](sPage& page) { page.mPage->GetSceneNextPreviousGoForm()->SetMode(1); },
              std::make_shared<cSceneSelectSoftSetting>(0) },
            { "previous", 8, [](sPage& page) { page.mPage->GetSceneNextPreviousGoForm()->SetMode(2); },
              std::make_shared<cSceneSelectSoftSetting>(1) },
            { "go auto", 8,
              [](sPage& page) { page.mPage->GetSceneNextPreviousGoForm()->SetIncrementMode(INCREMENT_GO_THEN_ADVANCE); },
              std::make_shared<cSceneGoSoftSetting>(INCREMENT_GO_THEN_ADVANCE) },
            { "go", 8, [](sPage&) {}, std::make_shared<cSceneGoSoftSetting>(INCREMENT_GO_ONLY) },
            { "scene recall", 7, [](sPage& page) { page.mPage->GetPatchSelectForm()->SetSelectedPatch(12); },
              std::make_shared<cSceneRecallSoftSetting>(12) },
            { "long custom MIDI", 10,
              [&](sPage& page) {
                  // Setting the messages from code does not make the panel emit, so the page would
                  // not notice the edit. The signal is therefore raised by hand after both
                  // messages are in place.
                  page.mPage->GetCustomMIDISoftkeyForm()->SetPressMessage(longPress);
                  page.mPage->GetCustomMIDISoftkeyForm()->SetReleaseMessage(release);
                  // The panel announces only the user's messages.
                  page.mPage->FormControlsChanged();
              },
              std::make_shared<cCustomMIDISoftSetting>(firstFifteen, release) },
            { "level down", 13,
              [](sPage& page) { page.Channel(page.mPage->GetChannelSelectForm(), Key(STRIP_MONO_GROUP, 1)); },
              std::make_shared<cLevelSoftSetting>(SOFT_LEVEL_DOWN, Key(STRIP_MONO_GROUP, 1), kMinGain, kMaxGain) },
        };
        sPage page;
        for (const sCase& c : cases) {
            // All cases share one page and key 0, so the key is emptied first. This also has to
            // return the panels to their defaults: "go" edits nothing and expects no auto
            // increment, although "go auto" has just switched it on.
            page.Store(0, cUnusedSoftSetting());
            page.Function(c.mRow);
            c.mEdit(page);
            // The edits above act on the panels directly; delivering lets the page take them in
            // before its buttons are checked.
            page.Deliver();
            QVERIFY2(page.ApplyEnabled(), c.mName);
            page.Apply();
            QVERIFY2(*page.Stored(0) == *c.mExpected, c.mName);
            // Apply writes the key's LED along with its switch, so both must end up with the same
            // function.
            QCOMPARE(page.mManager->GetSoftLEDSetting(0)->GetFunction(), c.mExpected->GetFunction());
            QVERIFY2(!page.ApplyEnabled() && !page.CancelEnabled(), c.mName);
            QVERIFY2(!page.mPage->AreChangesPending(), c.mName);
        }
    }

    // Stored settings shown under the row of their function.
    void load()
    {
        sPage page;
        // Key 0 is the selected key, so a setting stored there is loaded into the panels at once.
        // SOFT_ON and SOFT_MUTE share the "Mute" row and differ only in the invert-LED panel.
        page.Store(0, cChannelBasedSoftSetting(SOFT_ON, Key(STRIP_INPUT, 3)));
        QCOMPARE(page.FunctionText(), QStringLiteral("Mute"));
        QVERIFY(page.mPage->GetInvertLEDForm()->IsLEDInverted());
        QCOMPARE(page.mPage->GetChannelSelectForm()->GetSelectedChannelStripKey(), Key(STRIP_INPUT, 3));
        QVERIFY(!page.ApplyEnabled());

        page.Store(0, cChannelBasedSoftSetting(SOFT_MUTE, Key(STRIP_INPUT, 3)));
        QCOMPARE(page.FunctionText(), QStringLiteral("Mute"));
        QVERIFY(!page.mPage->GetInvertLEDForm()->IsLEDInverted());
        QVERIFY(!page.mPage->AreChangesPending());

        // Built without a scene number, which the panel must show as "No Scene" and return as
        // 0xFFFF.
        page.Store(0, cPAFLComboSoftSetting(Key(STRIP_MONO_AUX, 1), PAFL_COMBO_SELECT_ONLY));
        QCOMPARE(page.FunctionText(), QStringLiteral("Sel Mix PAFL Scene"));
        QCOMPARE(page.mPage->GetSelMixPAFLComboForm()->GetPAFLComboType(), PAFL_COMBO_SELECT_ONLY);
        QCOMPARE(page.mPage->GetSelMixPAFLComboForm()->GetLayout()->mSceneSelect->GetSelectedItemText(),
                 QStringLiteral("No Scene"));
        QCOMPARE(page.mPage->GetSelMixPAFLComboForm()->GetSceneNumber(), UWORD(0xFFFF));

        // The unversioned form of the go setting must load just like the versioned one, including
        // its increment mode.
        page.Store(0, cSceneGoSoftSettingUnversioned(INCREMENT_GO_THEN_ADVANCE));
        QCOMPARE(page.FunctionText(), QStringLiteral("Scene Next/Prev/Go"));
        QCOMPARE(page.mPage->GetSceneNextPreviousGoForm()->GetMode(), 0);
        QCOMPARE(page.mPage->GetSceneNextPreviousGoForm()->GetIncrementMode(), INCREMENT_GO_THEN_ADVANCE);

        // The setting's value is one less than the panel's mode, because Go is mode 0 and has a
        // setting type of its own: 0 is Next, mode 1, and 1 is Previous, mode 2.
        page.Store(0, cSceneSelectSoftSetting(1));
        QCOMPARE(page.FunctionText(), QStringLiteral("Scene Next/Prev/Go"));
        QCOMPARE(page.mPage->GetSceneNextPreviousGoForm()->GetMode(), 2);
        QVERIFY(!page.ApplyEnabled());

        // A tap tempo key on unit 3 shows clean once everything has come back.
        page.Store(0, cTapTempoSoftSetting(false, 3, true));
        QCOMPARE(page.FunctionText(), QStringLiteral("Tap Tempo"));
        QCOMPARE(page.mPage->GetFXUnitSelectForm()->GetSelectedFXUnit(), UWORD(3));
        QVERIFY(!page.ApplyEnabled());
        QVERIFY(!page.CancelEnabled());
    }

    // Key 3 of 14 reaches the surface on the next tick, as switch and as LED; an equal setting stores
    // nothing but clears the pending flag.
    void applyReachesSurface()
    {
        sPage page;
        page.TouchKey(2);
        page.Function(2);
        page.Channel(page.mPage->GetChannelSelectForm(), Key(STRIP_INPUT, 5));
        // Drops what the surface received during setup, so the counts below belong to this Apply.
        page.mSurface.Clear();
        // Clicks directly instead of calling Apply(), which would also deliver and so hide whether
        // the message leaves at once or on the next tick.
        QTest::mouseClick(page.Ui().mApplyButton, Qt::LeftButton);
        QCOMPARE(page.mSurface.Count(0x101F), 0);
        page.mRuntime.TickPass();
        // Message numbers follow from the 14 keys: the switch of key index 2 is 0x1001 + 14 + 14 +
        // 2 = 0x101F, and its LED lies 14 further on, at 0x102D.
        QCOMPARE(page.mSurface.Count(0x101F), 1);
        QCOMPARE(page.mSurface.Count(0x102D), 1);
        // The payload is the function, the strip type as a byte, here 1 for an input, and the
        // channel number.
        QCOMPARE(vxtest::PayloadOf(page.mSurface.Received(0x101F).front()), (std::vector<UBYTE> { SOFT_SEL, 1, 5 }));
        page.Deliver();

        page.Function(4);
        QVERIFY(page.mPage->AreChangesPending());
        // Puts the edited setting into the manager behind the page's back, as switch and as LED.
        // Nothing is delivered before Apply, so the page still holds its edit as pending while the
        // manager already has an equal one.
        const cChannelBasedSoftSetting same(SOFT_PAFL, Key(STRIP_INPUT, 5));
        page.mManager->SetSoftSwitchSetting(2, &same, nullptr);
        page.mManager->SetSoftLEDSetting(2, &same, nullptr);
        // The spies start after the two writes above, so they count only what Apply itself
        // changes.
        QSignalSpy switches(page.mManager.get(), &Manager::SwitchSettingChanged);
        QSignalSpy leds(page.mManager.get(), &Manager::LEDSettingChanged);
        page.mPage->ApplyButtonPressed();
        QCOMPARE(switches.count(), 0);
        QCOMPARE(leds.count(), 0);
        QVERIFY(!page.mPage->AreChangesPending());
        QVERIFY(!page.ApplyEnabled());
    }

    void editingButtons()
    {
        sPage page;
        page.Store(0, cChannelBasedSoftSetting(SOFT_SEL, Key(STRIP_INPUT, 2)));
        // Pending means different from the stored setting, not merely touched: Mix instead of the
        // stored Sel enables both buttons, and going back to Sel disables them again without an
        // Apply.
        page.Function(3);
        QVERIFY(page.ApplyEnabled() && page.CancelEnabled());
        page.Function(2);
        QVERIFY(!page.ApplyEnabled() && !page.CancelEnabled());

        // A channel the mix does not have: Cancel only.
        page.Channel(page.mPage->GetChannelSelectForm(), Key(STRIP_MONO_MATRIX, 3));
        // Apply needs a change and a channel that exists; Cancel needs only the change, so the
        // user can still get back to the stored input 2.
        QVERIFY(!page.mPage->IsSelectionValid());
        QVERIFY(!page.ApplyEnabled());
        QVERIFY(page.CancelEnabled());
        QTest::mouseClick(page.Ui().mResetButton, Qt::LeftButton);
        page.Deliver();
        QCOMPARE(page.mPage->GetChannelSelectForm()->GetSelectedChannelStripKey(), Key(STRIP_INPUT, 2));
        QVERIFY(!page.CancelEnabled());
    }

    // A new receive type re-offers the sending types and keeps a sender it still offers.
    void sendReceive()
    {
        sPage page;
        cChannelSelectForm* send = page.mPage->GetSendChannelSelectForm();
        cChannelSelectForm* receive = page.mPage->GetReceiveChannelSelectForm();
        struct sCase
        {
            sChannelStripKey mSender;
            sChannelStripKey mAfter;
        };
        // A mono group can also send to an aux, so it stays selected. Main LR can feed the matrix
        // but is not offered for an aux, so the selection falls back to the first type offered,
        // input, with number 0.
        for (const sCase& c : { sCase { Key(STRIP_MONO_GROUP, 1), Key(STRIP_MONO_GROUP, 1) },
                                sCase { Key(STRIP_MAIN_LR, 0), Key(STRIP_INPUT, 0) } }) {
            page.Store(0, cSendLevelSoftSetting(SOFT_SEND_LEVEL_UP, c.mSender, Key(STRIP_MONO_MATRIX, 0), kMinGain,
                                                kMaxGain));
            QCOMPARE(page.FunctionText(), QStringLiteral("Send Level Up"));
            QCOMPARE(send->GetSelectedChannelStripKey(), c.mSender);
            QCOMPARE(receive->GetSelectedChannelStripKey(), Key(STRIP_MONO_MATRIX, 0));
            QVERIFY(!page.ApplyEnabled());
            // Row 0 is the mono aux. The change goes through the list, as a user's would, because
            // it is the receiver's type change that makes the page re-offer the sending types.
            receive->GetLayout()->mChannelTypeSelect->SetSelectedIndex(0);
            page.Deliver();
            QCOMPARE(receive->GetSelectedChannelStripKey().mStripType, STRIP_MONO_AUX);
            QCOMPARE(send->GetAvailableChannelTypes(),
                     (QList<eChannelStripType> { STRIP_INPUT, STRIP_MONO_GROUP, STRIP_STEREO_GROUP, STRIP_FX_RETURN }));
            QCOMPARE(send->GetSelectedChannelStripKey(), c.mAfter);
        }
    }

    // Another key with edits asks; the answers keep, apply or drop the edits.
    void unsavedChanges()
    {
        // Key 0 is stored as Sel on input 2 and key 1 as PAFL on input 3. Changing key 0 to Mix
        // gives the pending edit that the first answers are about.
        sPage page;
        page.Store(0, cChannelBasedSoftSetting(SOFT_SEL, Key(STRIP_INPUT, 2)));
        page.Store(1, cChannelBasedSoftSetting(SOFT_PAFL, Key(STRIP_INPUT, 3)));
        cPopupMessage* unsaved = page.mPage->GetUnsavedChangesPopup();
        page.Function(3);

        page.TouchKey(1);
        QVERIFY(unsaved->IsDisplayed());
        // The Report calls stand in for the popup's buttons. Without an action the list selection
        // must go back to key 0; otherwise the highlighted key and the edited one would differ.
        unsaved->ReportNoAction();
        page.Deliver();
        QCOMPARE(page.Ui().mSoftkeyListbox->GetSelectedIndex(), 0);
        QCOMPARE(page.mPage->GetEditedSoftkey(), UWORD(0));
        QCOMPARE(page.FunctionText(), QStringLiteral("Mix"));
        QVERIFY(page.mPage->AreChangesPending());

        // Touching the edited key asks too.
        page.TouchKey(0);
        QVERIFY(unsaved->IsDisplayed());
        unsaved->ReportNoAction();
        page.Deliver();
        QCOMPARE(page.FunctionText(), QStringLiteral("Mix"));

        page.TouchKey(1);
        // Yes stores the edit in the key being left, key 0, and only then loads key 1. The stored
        // setting combines the new function Mix with the untouched input 2.
        unsaved->ReportPositiveAction();
        page.Deliver();
        QVERIFY(*page.Stored(0) == cChannelBasedSoftSetting(SOFT_MIX, Key(STRIP_INPUT, 2)));
        QCOMPARE(page.mPage->GetEditedSoftkey(), UWORD(1));
        QCOMPARE(page.FunctionText(), QStringLiteral("PAFL"));
        QVERIFY(!page.mPage->AreChangesPending());

        // Now key 1 is edited to Sel and key 0 is touched. No drops the edit, so key 1 keeps PAFL
        // and key 0 shows the Mix applied before.
        page.Function(2);
        page.TouchKey(0);
        unsaved->ReportNegativeAction();
        page.Deliver();
        QCOMPARE(page.mPage->GetEditedSoftkey(), UWORD(0));
        QCOMPARE(page.FunctionText(), QStringLiteral("Mix"));
        QCOMPARE(page.Stored(1)->GetFunction(), SOFT_PAFL);
        QVERIFY(!page.ApplyEnabled());

        // With a channel that does not exist the question is another.
        cPopupMessage* invalid = page.mPage->GetInvalidUnsavedChangesPopup();
        // Matrix 3 is not in this mix, so the edit could not be applied, and a different popup
        // must appear in place of the usual one.
        page.Channel(page.mPage->GetChannelSelectForm(), Key(STRIP_MONO_MATRIX, 3));
        page.TouchKey(1);
        QVERIFY(invalid->IsDisplayed());
        QVERIFY(!unsaved->IsDisplayed());
        // No action keeps even an invalid edit, so the user can go on and correct the channel.
        invalid->ReportNoAction();
        page.Deliver();
        QCOMPARE(page.Ui().mSoftkeyListbox->GetSelectedIndex(), 0);
        QCOMPARE(page.mPage->GetChannelSelectForm()->GetSelectedChannelStripKey(), Key(STRIP_MONO_MATRIX, 3));
        page.TouchKey(1);
        // Dropping the edit moves on to key 1 and leaves key 0 with its stored Mix; the missing
        // channel does not reach the manager.
        invalid->ReportNegativeAction();
        page.Deliver();
        QCOMPARE(page.mPage->GetEditedSoftkey(), UWORD(1));
        QCOMPARE(page.FunctionText(), QStringLiteral("PAFL"));
        QCOMPARE(page.Stored(0)->GetFunction(), SOFT_MIX);
    }

    // A setting of the selected key from the surface replaces the edits without asking.
    void surfaceChangeReplacesEdits()
    {
        sPage page;
        page.Function(3);
        QVERIFY(page.mPage->AreChangesPending());
        // The same numbering as in applyReachesSurface(): 0x1001 + 14 + 14 + 0 = 0x101D is the
        // switch setting of key 0, the selected key. The payload reads PAFL, input, channel 6.
        page.mSurface.Send(0x1001 + 14 + 14 + 0, { SOFT_PAFL, 1, 6 });
        page.Deliver();
        QCOMPARE(page.FunctionText(), QStringLiteral("PAFL"));
        QCOMPARE(page.mPage->GetChannelSelectForm()->GetSelectedChannelStripKey(), Key(STRIP_INPUT, 6));
        QVERIFY(!page.mPage->AreChangesPending());
        // The question belongs to picking another key by hand. A change from the surface must not
        // raise it, even though the Mix edit was still pending.
        QVERIFY(!page.mPage->GetUnsavedChangesPopup()->IsDisplayed());
    }
};

VX_TEST_CLASS(tst_SoftkeySetupForm)
} // namespace tst_softkeysetupform
#include "tst_softkeysetupform.moc"
