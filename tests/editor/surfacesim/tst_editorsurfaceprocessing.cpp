// The running editor program (in-process, with the surface window main.cpp registers): the surface
// window's processing section and the touch-screen processing page follow the channel selected
// with the surface's own keys. Every captioned key of the window, of every kind, shows its caption
// once: the caption is drawn on a blank key picture. At start no channel is selected (the surface model selects its
// unused strip, as the console does when it starts): the processing visibility hides the five
// blocks and the touch screen shows the home group. A strip's Sel key then selects its channel:
// the blocks an input has, then those of a mix, come up, and the touch-screen page follows with
// the channel's group (a tab chosen for one input stays for the next). The page's Name & Colour
// key and its channel display open the name and colour popup, whose typed name reaches the
// engine's input name. A MIDI strip, assigned to a free place of the right bank's fourth layer as
// the strip-assignment page does, is reached with the layer key and its Sel key: the page shows
// the MIDI strip page and the section hides every block and the routing key. Its lit Sel key
// pressed again selects nothing and brings the home page back. The help key opens the help of
// Home, Quick Start and Help at their own sections. On a real X display
// (VX_SCREENSHOT_DIR set) the surface window and the touch-screen window are written as pictures.
#include "console/channels/channel.h"
#include "editor/app/kivapplication.h"
#include "model/audio/audiocoredm.h"
#include "model/audio/namecolourmanager.h"
#include "model/engine/torvbox.h"
#include "editor/surfacecontrols/banklayerbuttons.h"
#include "editor/surfacecontrols/channelbankwidget.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/processingsimform.h"
#include "editor/surfacesim/processingsimsurfacevisibilityactuator.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "model/surface/bankswitcher.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/channelstripcontrol.h"
#include "model/surface/kivsurface.h"
#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"
#include "support/testregistry.h"
#include "touchscreen/forms/overview/inputoverviewform.h"
#include "touchscreen/forms/overview/mixoverviewform.h"
#include "touchscreen/forms/processing/midistripform.h"
#include "touchscreen/forms/processing/parametricform.h"
#include "touchscreen/forms/processing/processingform.h"
#include "ui/keyboards/keyboardform.h"
#include "touchscreen/names/nameandcolourpopup.h"
#include "touchscreen/names/nameeditwidget.h"
#include "touchscreen/names/toolbarchannelinfodisplay.h"
#include "touchscreen/shell/homescreen.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/controls/visibilitymanagers.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/images/switchimages.h"
#include "ui/controls/textdisplay.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabwidget.h"
#include "ui_editorguidialog.h"
#include "ui_processingform.h"
#include "ui_nameandcolourpopup.h"
#include "ui_processingsimform.h"
#include "ui_simchannelstripwidget.h"
#include "ui_touchscreensimformwindow.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <functional>

namespace tst_editorsurfaceprocessing {

// The five block layers of the section, preamp, HPF, gate, PEQ and compressor.
std::array<QWidget*, 5> BlockLayers(cProcessingSimForm* section)
{
    const Ui::cProcessingSimForm& ui = *section->GetUi();
    return { ui.mPreampComponentsLayer, ui.mHPFComponentsLayer, ui.mGateComponentsLayer, ui.mPEQComponentsLayer,
             ui.mCompressorComponentsLayer };
}

// Which of the five blocks show, as a string of five 0/1 (preamp, HPF, gate, PEQ, compressor).
QString ShownBlocks(cProcessingSimForm* section)
{
    QString shown;
    for (QWidget* layer : BlockLayers(section))
        shown += layer->isVisibleTo(section) ? QLatin1Char('1') : QLatin1Char('0');
    return shown;
}

// How many colours the section paints where a block's controls lie: a hidden layer leaves the
// plain panel, the rotaries and keys of a shown one many shades.
int ColoursIn(cProcessingSimForm* section, QWidget* layer)
{
    const QImage image = section->grab(layer->geometry()).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// Whether a key picture carries lettering of its own: a blank key face is drawn in bands (shading,
// lamp strip, ring) that run straight across its middle, so every row of its middle third holds
// one colour; a letter breaks a row.
bool PictureCarriesLettering(const QPixmap& pixmap)
{
    const QImage picture = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = picture.height() / 5; y < picture.height() * 4 / 5; ++y)
        for (int x = picture.width() * 3 / 10; x < picture.width() * 7 / 10; ++x)
            if (picture.pixel(x, y) != picture.pixel(picture.width() * 3 / 10, y))
                return true;
    return false;
}

// The keys of `window` that show a caption of their own over a picture that carries one too, as
// "object name (style): state/display"; `kinds` gets the styles of every captioned key looked at.
QStringList KeysCaptionedTwice(QWidget* window, QSet<int>& kinds)
{
    QStringList twice;
    for (cSwitchWidget* key : window->findChildren<cSwitchWidget*>()) {
        cSwitchImages* images = key->GetSwitchImages();
        if (!key->isVisibleTo(window) || images == nullptr || key->GetLabel() == nullptr ||
            !key->GetLabel()->isVisibleTo(window) || key->GetLabelText().trimmed().isEmpty())
            continue;
        kinds.insert(int(key->GetStyle()));
        for (UBYTE state = 0; state < images->GetNumberOfStates(); ++state)
            for (auto display : { cSwitchImages::DISPLAY_UP, cSwitchImages::DISPLAY_DOWN })
                if (PictureCarriesLettering(images->GetPicture(state, display)))
                    twice << QStringLiteral("%1 (style %2): state %3/%4")
                                 .arg(key->objectName())
                                 .arg(int(key->GetStyle()))
                                 .arg(state)
                                 .arg(int(display));
    }
    return twice;
}

// The kind of channel a strip of the surface model's bank shows on its current layer.
eChannelStripType ModelStripType(eBank bank, UBYTE strip)
{
    const cKivApplication* application = cKivApplication::ExistingInstance();
    if (!application || !application->GetSurface() || !application->GetSurface()->GetBankSwitcherManager())
        return STRIP_NONE;
    cRegistryLocker locker;
    const cBankSwitcher* switcher = application->GetSurface()->GetBankSwitcherManager()->GetBankSwitcher(bank);
    const cChannelStripControl* control = switcher ? switcher->GetVisibleControl(strip) : nullptr;
    return control ? control->GetStripType() : STRIP_NONE;
}

class tst_EditorSurfaceProcessing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { SetApplicationFolder(QString()); }
    void surfaceKeysDriveTheProcessingViews();

private:
    void Drive();
    void PressSel(cChannelBankWidget* bank, int strip);
    cChannelBankWidget* Bank(eBank bank) const;
    void CheckPage(cProcessingForm::ePage page, const std::function<bool(QWidget*)>& isReal, const char* step);
    void AssignMIDIStrip(UBYTE layer, UBYTE strip);
    void RenameThroughThePopup(cChannel* channel, const QString& name);
    void Shoot(const QString& name);

    QTemporaryDir mHome;
    cEditorGUIDialog* mSurface = nullptr;
    cProcessingSimForm* mSection = nullptr;
    cTouchScreenSimFormWindow* mTouch = nullptr;
    cProcessingForm* mPage = nullptr;
};

void tst_EditorSurfaceProcessing::initTestCase()
{
    QVERIFY(editorruntest::UsePrivateHome(mHome));
    editorruntest::PrepareEditorRun(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW);
    // The folder of the built program, with the help set and the factory data the build put there.
    SetApplicationFolder(QStringLiteral(VX_EDITOR_PROGRAM_FOLDER));
}

void tst_EditorSurfaceProcessing::Shoot(const QString& name)
{
    QVERIFY(editorruntest::SaveShot(mSurface, QStringLiteral("editor-surface-%1.png").arg(name)));
    if (mTouch && mTouch->isVisible())
        QVERIFY(editorruntest::SaveShot(mTouch, QStringLiteral("editor-surface-%1-touch.png").arg(name), 0));
}

cChannelBankWidget* tst_EditorSurfaceProcessing::Bank(eBank bank) const
{
    for (cChannelBankWidget* widget : mSurface->GetBanks())
        if (widget->GetBank() == bank)
            return widget;
    return nullptr;
}

void tst_EditorSurfaceProcessing::PressSel(cChannelBankWidget* bank, int strip)
{
    QVERIFY(bank && strip < bank->GetStrips().size());
    auto* widget = dynamic_cast<cSimChannelStripWidget*>(bank->GetStrips()[strip]);
    QVERIFY(widget);
    QTRY_VERIFY(widget->GetUi()->mSelButton->isEnabled());
    QTest::mouseClick(widget->GetUi()->mSelButton, Qt::LeftButton);
}

void tst_EditorSurfaceProcessing::CheckPage(cProcessingForm::ePage page, const std::function<bool(QWidget*)>& isReal,
                                            const char* step)
{
    QTRY_VERIFY2(mPage->GetSubPage(page) && mPage->GetSubPage(page)->isVisible(), step);
    QVERIFY2(isReal(mPage->GetSubPage(page)), step);
}

// The right bank's assignments with MIDI strip 1 in one more place, sent to the bank switcher as
// the touch screen's strip-assignment page sends a changed table.
void tst_EditorSurfaceProcessing::AssignMIDIStrip(UBYTE layer, UBYTE strip)
{
    const cKivApplication* application = cKivApplication::ExistingInstance();
    QVERIFY(application && application->GetSurface() && application->GetSurface()->GetBankSwitcherManager());
    cRegistryLocker locker;
    cBankSwitcher* bank = application->GetSurface()->GetBankSwitcherManager()->GetBankSwitcher(BANK_RIGHT);
    QVERIFY(bank);
    QCOMPARE(int(bank->GetAssignment(layer, strip).mStripType), int(STRIP_NONE));
    const UBYTE strips = bank->GetNumberOfStrips();
    cVXNetMessage message(UWORD(cBankSwitcher::kNumberOfLayers * strips * 2));
    message.SetDestination(bank->GetHandle());
    message.SetMethod(MethodOf(cParameterIndex(cBankSwitcher::P_ASSIGNMENTS)));
    UWORD offset = 0;
    for (UBYTE l = 0; l < cBankSwitcher::kNumberOfLayers; ++l)
        for (UBYTE s = 0; s < strips; ++s) {
            sChannelStripKey key = bank->GetAssignment(l, s);
            if (l == layer && s == strip)
                key = { STRIP_MIDI, 0 };
            message.SetUBYTE(UBYTE(key.mStripType), offset++);
            message.SetUBYTE(key.mStripNumber, offset++);
        }
    GetRegistryRouter()->PostNetMessage(message);
}

// The page's Name & Colour key opens the name and colour popup on the selected channel; a name
// typed there reaches the channel's name in the engine. The popup's Close key shuts it, and a
// touch on the channel display in the page's toolbar opens it again.
void tst_EditorSurfaceProcessing::RenameThroughThePopup(cChannel* channel, const QString& name)
{
    cToolbarChannelInfoDisplay* display = mPage->GetLayout()->mChannelInfoDisplay;
    cNameAndColourPopup* popup = display->GetPopup();
    QVERIFY(popup->isHidden());
    QTRY_VERIFY(mPage->GetLayout()->mNameAndColourButton->isVisible());
    QTest::mouseClick(mPage->GetLayout()->mNameAndColourButton, Qt::LeftButton);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->GetChannel(), channel);
    auto* text = popup->GetUi()->mChannelNameWidget->GetKeyboard()->findChild<QLineEdit*>(QStringLiteral("mTextEdit"));
    QVERIFY(text);
    text->selectAll();
    QTest::keyClicks(text, name);
    QTest::keyClick(text, Qt::Key_Return);
    QTRY_COMPARE(channel->GetName(), name);
    const cKivApplication* application = cKivApplication::ExistingInstance();
    QVERIFY(application && application->GetTorvBox() && application->GetTorvBox()->GetAudioCoreDM());
    const cNameColourManager* names =
        application->GetTorvBox()->GetAudioCoreDM()->GetNameColourManager(cAudioCoreDM::NAME_COLOUR_INPUT);
    QTRY_COMPARE(QString::fromLatin1(names->GetName(UBYTE(channel->GetChannelStripNumber()))), name);
    QTRY_VERIFY(popup->GetTitleText().startsWith(name + QLatin1Char('\n')));
    Shoot(QStringLiteral("name-and-colour"));
    QTest::mouseClick(popup->GetUi()->mBackSwitch, Qt::LeftButton);
    QTRY_VERIFY(popup->isHidden());
    QTest::mouseClick(display, Qt::LeftButton);
    QTRY_VERIFY(popup->isVisible());
    QTest::mouseClick(popup->GetUi()->mBackSwitch, Qt::LeftButton);
    QTRY_VERIFY(popup->isHidden());
}

void tst_EditorSurfaceProcessing::Drive()
{
    QTRY_VERIFY_WITH_TIMEOUT((mSurface = cEditorGUIDialog::Current()) != nullptr, 20000);
    mSection = mSurface->GetUi()->mProcessingForm;
    QVERIFY(mSection);
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    QVERIFY(holder);
    // The decisions the visibility sends to the PEQ block, from the moment the section links.
    QSignalSpy peq(mSection->GetVisibilityActuator()->GetGroupManager(cProcessingSimSurfaceVisibilityActuator::GROUP_PEQ),
                   &cWidgetVisibilityManager::WidgetVisibilityChanged);
    const bool linkedLater = mSection->GetVisibilityManager() == nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((mTouch = mSurface->GetTouchScreenWindow()) != nullptr, 20000);
    QTRY_VERIFY(mSection->GetVisibilityManager() != nullptr);

    // Every captioned key of the window, of every kind (strip, processing section, soft, TFT, bank
    // and rotary-function keys): the caption is the key's own, its picture carries none. The check
    // sees the lettering of a picture that has some.
    QVERIFY(PictureCarriesLettering(QPixmap(QStringLiteral(":/AMM/BM-Off.png"))));
    // (The strips show their keys once the surface model's first states have reached them. The
    // Pre and On keys carry a caption only while the mix shown has sends, which depends on the
    // state a run starts from: they are checked whenever they show one.)
    const auto missingKind = [this] {
        QSet<int> kinds;
        KeysCaptionedTwice(mSurface, kinds);
        for (eSwitchStyle kind : { SURFACE_MUTE_STYLE, SURFACE_CHANNEL_SEL_STYLE, SURFACE_MIX_STYLE, SURFACE_PAFL_STYLE })
            if (!kinds.contains(int(kind)))
                return QStringLiteral("no captioned key of style %1").arg(int(kind));
        return QString();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(missingKind().isEmpty(), qPrintable(missingKind()), 20000);
    QSet<int> kinds;
    const QStringList twice = KeysCaptionedTwice(mSurface, kinds);
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1String("; "))));

    // Start: nothing selected; the decision for no channel hides every block.
    if (linkedLater) {
        QTRY_VERIFY(!peq.isEmpty());
        QCOMPARE(peq.last().at(0).toBool(), false);
    }
    QVERIFY(holder->GetSelectedChannel() == nullptr);
    QVERIFY(mSection->GetChannel() == nullptr);
    QCOMPARE(ShownBlocks(mSection), QStringLiteral("00000"));
    const int hiddenColours = ColoursIn(mSection, mSection->GetUi()->mPreampComponentsLayer);

    // The touch screen's Processing key: the home group while no channel is selected.
    QTest::mouseClick(mSurface->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_PROCESSING], Qt::LeftButton);
    QTRY_VERIFY(mTouch->isVisible());
    QTRY_VERIFY((mPage = mTouch->findChild<cProcessingForm*>()) != nullptr);
    const auto is = [](auto* tag) {
        using tPage = std::remove_pointer_t<decltype(tag)>;
        return std::function<bool(QWidget*)>([](QWidget* page) { return dynamic_cast<tPage*>(page) != nullptr; });
    };
    using P = cProcessingForm;
    CheckPage(P::PAGE_HOME, is((cHomeScreen*)nullptr), "home at start");
    Shoot(QStringLiteral("start"));
    // The help key on Home opens the Home help; on the Quick Start and Help tabs, their own.
    cUserInterfaceDialog* dialog = mTouch->findChild<cUserInterfaceDialog*>();
    QVERIFY(dialog);
    QCOMPARE(editorruntest::HelpSectionOf(dialog, QStringLiteral(VX_EDITOR_PROGRAM_FOLDER "/Help")), QStringLiteral("home.html#Home"));
    for (const auto& [tab, section] : { std::pair { P::TAB_QUICK_START, "quickstart.html#QuickStart" },
                                        std::pair { P::TAB_HELP, "metahelp.html#MetaHelp" },
                                        std::pair { P::TAB_HOME, "home.html#Home" } }) {
        QVERIFY(mPage->GetTab(tab));
        mPage->GetLayout()->mTabWidget->RequestTabChangeToTab(mPage->GetTab(tab));
        QTRY_COMPARE(editorruntest::HelpSectionOf(dialog, QStringLiteral(VX_EDITOR_PROGRAM_FOLDER "/Help")), QString::fromLatin1(section));
    }
    if (QTest::currentTestFailed())
        return;

    // Input 1's Sel key on the left bank: the input's five blocks and its overview page.
    cChannelBankWidget* left = Bank(BANK_LEFT);
    PressSel(left, 0);
    QTRY_VERIFY(holder->GetSelectedChannel() != nullptr);
    cChannel* input1 = holder->GetSelectedChannel();
    QCOMPARE(int(input1->GetSlotType()), int(SLOT_INPUT));
    QTRY_VERIFY(mSection->GetChannel() == input1);
    QTRY_COMPARE(ShownBlocks(mSection), QStringLiteral("11111"));
    QTRY_VERIFY(mPage->GetChannel() == input1);
    CheckPage(P::PAGE_INPUT_OVERVIEW, is((cInputOverviewForm*)nullptr), "input 1 overview");
    Shoot(QStringLiteral("input1"));
    QVERIFY2(ColoursIn(mSection, mSection->GetUi()->mPreampComponentsLayer) > 2 * hiddenColours,
             "the preamp block paints its controls");
    if (QTest::currentTestFailed())
        return;

    // The PEQ tab on input 1, then input 2's Sel key: the PEQ page stays and works on input 2, and
    // the section follows.
    cTab* peqTab = mPage->GetTab(P::TAB_PEQ);
    QVERIFY(peqTab);
    mPage->GetLayout()->mTabWidget->RequestTabChangeToTab(peqTab);
    CheckPage(P::PAGE_PEQ, is((cParametricForm*)nullptr), "input 1 PEQ");
    auto* peqPage = dynamic_cast<cParametricForm*>(mPage->GetSubPage(P::PAGE_PEQ));
    QTRY_VERIFY(peqPage->GetChannel() == input1);
    PressSel(left, 1);
    QTRY_VERIFY(holder->GetSelectedChannel() != nullptr && holder->GetSelectedChannel() != input1);
    cChannel* input2 = holder->GetSelectedChannel();
    QCOMPARE(int(input2->GetSlotType()), int(SLOT_INPUT));
    QTRY_VERIFY(mPage->GetChannel() == input2 && mSection->GetChannel() == input2);
    CheckPage(P::PAGE_PEQ, is((cParametricForm*)nullptr), "input 2 PEQ");
    QTRY_VERIFY(peqPage->GetChannel() == input2);
    QTRY_COMPARE(ShownBlocks(mSection), QStringLiteral("11111"));
    Shoot(QStringLiteral("input2-peq"));
    RenameThroughThePopup(input2, QStringLiteral("Kick"));
    if (QTest::currentTestFailed())
        return;

    // The main mix on the right bank (layer A, strip 7): a mix has no HPF and no gate.
    cChannelBankWidget* right = Bank(BANK_RIGHT);
    QVERIFY(right);
    PressSel(right, 6);
    QTRY_VERIFY(holder->GetSelectedChannel() != nullptr && holder->GetSelectedChannel()->GetSlotType() == SLOT_MIX);
    cChannel* main = holder->GetSelectedChannel();
    QTRY_VERIFY(mPage->GetChannel() == main && mSection->GetChannel() == main);
    QTRY_COMPARE(ShownBlocks(mSection).mid(1, 4), QStringLiteral("0011"));
    CheckPage(P::PAGE_MIX_OVERVIEW, is((cMixOverviewForm*)nullptr), "main mix overview");
    Shoot(QStringLiteral("main"));

    // A MIDI strip on the right bank's layer D, strip 2: the layer key, then its Sel key. The
    // routing key the main mix had goes with every block.
    AssignMIDIStrip(3, 1);
    if (QTest::currentTestFailed())
        return;
    cBankLayerButtons* layers = right->GetLayerButtons();
    QVERIFY(layers && layers->GetLayerButtons().size() == 4);
    QTest::mouseClick(layers->GetLayerButtons()[3], Qt::LeftButton);
    QTRY_COMPARE(int(layers->GetCurrentLayer()), 3);
    QTRY_VERIFY(right->GetStrips()[1]->GetChannel() != nullptr
                && right->GetStrips()[1]->GetChannel()->GetSlotType() == SLOT_MIDI);
    // The strip shows the new layer at once; its keys act once the surface model has the layer too.
    QTRY_VERIFY(ModelStripType(BANK_RIGHT, 1) == STRIP_MIDI);
    QVERIFY(mSection->GetUi()->mRoutingComponentsLayer->isVisibleTo(mSection));
    PressSel(right, 1);
    QTRY_VERIFY(holder->GetSelectedChannel() != nullptr && holder->GetSelectedChannel()->GetSlotType() == SLOT_MIDI);
    cChannel* midi = holder->GetSelectedChannel();
    QTRY_VERIFY(mPage->GetChannel() == midi && mSection->GetChannel() == midi);
    CheckPage(P::PAGE_MIDI_STRIP, is((cMIDIStripForm*)nullptr), "MIDI strip");
    QTRY_COMPARE(ShownBlocks(mSection), QStringLiteral("00000"));
    QVERIFY(!mSection->GetUi()->mRoutingComponentsLayer->isVisibleTo(mSection));
    Shoot(QStringLiteral("midi"));

    // The lit Sel key again selects nothing: the home page, every block hidden.
    PressSel(right, 1);
    QTRY_VERIFY(holder->GetSelectedChannel() == nullptr);
    QTRY_VERIFY(mPage->GetChannel() == nullptr && mSection->GetChannel() == nullptr);
    CheckPage(P::PAGE_HOME, is((cHomeScreen*)nullptr), "home after deselection");
    QTRY_COMPARE(ShownBlocks(mSection), QStringLiteral("00000"));
}

void tst_EditorSurfaceProcessing::surfaceKeysDriveTheProcessingViews()
{
    QVERIFY(editorruntest::RunEditorWith([this](cEditorProgram&) { Drive(); }));
}

VX_TEST_CLASS(tst_EditorSurfaceProcessing)
} // namespace tst_editorsurfaceprocessing
#include "tst_editorsurfaceprocessing.moc"
