// The signal generator and talkback assignment pages on the real router and the UI manager
// holder's channels, with stand-ins for the channel mapper and the other model objects: the one
// assign-switch grid of both pages (names, buses both ways, rows of eight, the mains panel, the
// rebuild on a mixer configuration change, the permission popup), the talkback source menu with
// its source page, and the talkback trim.
#include "support/testregistry.h"
#include "touchscreen/forms/audio/audiotestfixture.h"
#include "touchscreen/forms/audio/extinputsourceselection.h"
#include "touchscreen/forms/audio/siggenassignmentform.h"
#include "touchscreen/forms/audio/talkbackassignmentform.h"
#include "touchscreen/forms/audio/talkbacksourceselectform.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/strips/channelstripwithassignmentswitch.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/styledpanel.h"
#include "ui_talkbackassignmentform.h"
#include "ui_talkbacksourceselectform.h"

#include <QGridLayout>
#include <QPointer>
#include <QTest>

namespace tst_assignmentpages {

using audiotest::Shown;

template <typename tPage>
struct sAssign : audiotest::sPage<tPage>
{
    explicit sAssign(UBYTE mainMode = MAIN_MIX_LR)
        : audiotest::sPage<tPage>(mainMode)
    {
        this->Make();
    }
    cSwitchWidget* Switch(const QString& name) const { return this->mPage->template findChild<cSwitchWidget*>(name); }
    void Press(cSwitchWidget* button)
    {
        button->SetState(button->GetState() != 0 ? 0 : 1);
        this->Tick();
    }
};

// The grid position of a switch's strip in its panel.
QPoint Cell(cStyledPanel* panel, cSwitchWidget* button)
{
    auto* grid = panel->findChild<QGridLayout*>();
    QWidget* strip = button->parentWidget();
    while (strip != nullptr && qobject_cast<cChannelStripWithAssignmentSwitch*>(strip) == nullptr)
        strip = strip->parentWidget();
    int row = -1, column = -1, rows = 0, columns = 0;
    const int index = grid != nullptr && strip != nullptr ? grid->indexOf(strip) : -1;
    if (index >= 0)
        grid->getItemPosition(index, &row, &column, &rows, &columns);
    return { column, row };
}

// Both pages' grids: names, buses both ways, rows of eight, a stereo mix once, the mains panel.
template <typename tPage>
void CheckGrid(const char* prefix, UWORD firstMethod)
{
    sAssign<tPage> page;
    auto name = [&](const char* channel) { return QStringLiteral("%1 Assign Switch %2").arg(QLatin1String(prefix), QLatin1String(channel)); };
    // Standard mixer: mono groups 0-1 (buses 0, 1), stereo groups 0-1 (2-5), mono auxes (6, 7), a
    // stereo aux (8, 9), the main (10, 11), mono matrices (12, 13), a stereo matrix (14, 15).
    cSwitchWidget* group = page.Switch(name("Grp 0"));
    QVERIFY(group != nullptr);
    page.Press(group);
    QCOMPARE(page.mMapper.Count(firstMethod), 1);
    page.Press(page.Switch(name("St Grp 1")));
    QCOMPARE(page.mMapper.Count(UWORD(firstMethod + 4)), 1);
    QVERIFY(page.Switch(name("St Grp 2")) == nullptr);
    // The mapper's value reaches the switch.
    page.mMapper.Send(UWORD(firstMethod + 8), { 1 });
    page.Tick();
    QCOMPARE(int(page.Switch(name("St Aux 0"))->GetState()), 1);

    // Mixes in rows of eight; the mains in their own panel.
    cStyledPanel* mixes = page.mPage->GetMixesPanel();
    QCOMPARE(mixes->GetTitle(), QStringLiteral("Mixes"));
    QCOMPARE(mixes->findChildren<cChannelStripWithAssignmentSwitch*>().size(), 10);
    QCOMPARE(Cell(mixes, page.Switch(name("Grp 0"))), QPoint(0, 0));
    QCOMPARE(Cell(mixes, page.Switch(name("Mtx 0"))), QPoint(7, 0));
    QCOMPARE(Cell(mixes, page.Switch(name("Mtx 1"))), QPoint(0, 1));
    QCOMPARE(Cell(mixes, page.Switch(name("St Mtx 0"))), QPoint(1, 1));
    cStyledPanel* mains = page.mPage->GetMainsPanel();
    QCOMPARE(mains->findChildren<cChannelStripWithAssignmentSwitch*>().size(), 1);
    cSwitchWidget* main = mains->template findChild<cSwitchWidget*>(name("Main 0"));
    QVERIFY(main != nullptr);
    page.Press(main);
    QCOMPARE(page.mMapper.Count(UWORD(firstMethod + 10)), 1);

    // A configuration without mains: new switches of the same names, a titled empty mains panel.
    QPointer<cSwitchWidget> old = group;
    page.ChangeMixer(channeltest::StandardMixer(MAIN_MIX_NONE));
    QVERIFY(old.isNull());
    QVERIFY(page.Switch(name("Grp 0")) != nullptr);
    QCOMPARE(page.mPage->GetMainsPanel()->GetTitle(), QStringLiteral("Mains"));
    QVERIFY(page.mPage->GetMainsPanel()->template findChildren<cChannelStripWithAssignmentSwitch*>().isEmpty());
    QCOMPARE(page.mPage->template findChildren<cStyledPanel*>(QStringLiteral("mMixesPanel")).size(), 1);
}

// Without "Audio Settings" a press on a switch is swallowed and shows the permission popup once.
template <typename tPage>
void CheckPermissionPopup(const char* prefix)
{
    sAssign<tPage> page;
    page.mPage->resize(681, 540);
    page.mPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.mPage.get()));
    page.LogIn(false);
    cSwitchWidget* group = page.Switch(QStringLiteral("%1 Assign Switch Grp 0").arg(QLatin1String(prefix)));
    auto* strip = qobject_cast<QWidget*>(group->parent());
    while (strip != nullptr && qobject_cast<cChannelStripWithAssignmentSwitch*>(strip) == nullptr)
        strip = strip->parentWidget();
    auto* blocker = strip->findChild<cPermissionBlockingWidget*>();
    QVERIFY(blocker != nullptr && blocker->IsBlockingInput());
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(blocker, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        page.Deliver();
    }
    QCOMPARE(int(group->GetState()), 0);
    QCOMPARE(page.mMapper.Count(0x1036) + page.mMapper.Count(0x104F), 0);
    const auto popups = page.mPage->template findChildren<cPopupMessage*>();
    int shown = 0;
    for (cPopupMessage* popup : popups)
        shown += popup->IsDisplayed() ? 1 : 0;
    QCOMPARE(shown, 1);
}

class tst_AssignmentPages : public QObject
{
    Q_OBJECT

private slots:
    void SigGenGrid() { CheckGrid<cSigGenAssignmentForm>("SigGen", 0x104F); }
    void TalkbackGrid() { CheckGrid<cTalkbackAssignmentForm>("Talkback", 0x1036); }
    void SigGenPermissionPopup() { CheckPermissionPopup<cSigGenAssignmentForm>("SigGen"); }
    void TalkbackPermissionPopup() { CheckPermissionPopup<cTalkbackAssignmentForm>("Talkback"); }

    void TalkbackMainsPanelKeepsItsHeight()
    {
        sAssign<cTalkbackAssignmentForm> page;
        QCOMPARE(page.mPage->GetMainsPanel()->maximumHeight(), 161);
        cUserControlDriverWrapper* trim = page.mPage->GetTrimDriver();
        cSouthToolbarContextMenu* menu = page.mPage->GetSourceMenu();
        page.ChangeMixer(channeltest::StandardMixer(MAIN_MIX_NONE));
        QCOMPARE(page.mPage->GetMainsPanel()->maximumHeight(), 161);
        QCOMPARE(page.mPage->GetTrimDriver(), trim);
        QCOMPARE(page.mPage->GetSourceMenu(), menu);
    }

    void TalkbackSourceMenuAndItsPage()
    {
        sAssign<cTalkbackAssignmentForm> page;
        cSouthToolbarContextMenu* menu = page.mPage->GetSourceMenu();
        QCOMPARE(menu->width(), 555);
        cTalkbackSourceSelectForm* source = page.mPage->GetSourcePage();
        QCOMPARE(source->parentWidget(), menu->GetContentPanel());
        QCOMPARE(source->pos(), QPoint(10, 10));
        QCOMPARE(source->size(), QSize(535, 523));
        const Ui_cTalkbackSourceSelectForm& ui = *source->GetLayout();
        page.Press(ui.mEnableLatchingTalkbackSwitch);
        page.Press(ui.mDimPAFLonTalkSwitch);
        page.Press(ui.mHPFInSwitch);
        QCOMPARE(page.mTalkbackSettings.Count(0x1000), 1);
        QCOMPARE(page.mMonitor.Count(0x1005), 1);
        QCOMPARE(page.mTalkbackHPF.Count(0x1003), 1);
        QCOMPARE(source->GetHPFFrequencyDriver()->GetMinimumValue(), UWORD(0x29CB));
        QCOMPARE(source->GetHPFFrequencyDriver()->GetMaximumValue(), UWORD(0xA162));

        // A preamp socket on the talkback input: look 8, "Socket Preamp"; the PAFL input untouched.
        QCOMPARE(ui.mPreampPanel->GetStyleIndex(), 3);
        page.Patch(TARGET_TALKBACK, page.Sockets()->mInputSockets.at(0)->GetSendPoint());
        QCOMPARE(ui.mPreampPanel->GetStyleIndex(), 8);
        QCOMPARE(ui.mPreampPanel->GetTitle(), QStringLiteral("Socket Preamp"));
        QVERIFY(ui.m48VSwitch->parentWidget()->isVisibleTo(source));
        QCOMPARE(page.Patched(TARGET_PAFL), page.Points()->GetNoSourcePoint());
        // A socket without a preamp: look 3, the title kept.
        page.Patch(TARGET_TALKBACK, page.Sockets()->mUSBInputSockets.at(0)->GetSendPoint());
        QCOMPARE(ui.mPreampPanel->GetStyleIndex(), 3);
        QCOMPARE(ui.mPreampPanel->GetTitle(), QStringLiteral("Socket Preamp"));
        QVERIFY(!ui.m48VSwitch->parentWidget()->isVisibleTo(source));

        // Losing "Audio Settings" disables the menu at once; regaining it enables it.
        page.LogIn(true);
        QVERIFY(menu->isEnabled());
        page.LogIn(false);
        QVERIFY(!menu->isEnabled());
        page.LogIn(true);
        QVERIFY(menu->isEnabled());
    }

    void TalkbackTrimStopsAtTwentyFourDecibels()
    {
        sAssign<cTalkbackAssignmentForm> page;
        cValueWidget* trim = page.mPage->GetLayout()->mTrimValue;
        QCOMPARE(trim->objectName(), QStringLiteral("Trim Texfield Name"));
        page.mTalkbackTrim.Send(0x1000, { 0x80, 0x00 });
        page.Tick();
        QCOMPARE(trim->GetTextDisplay()->GetText(), QStringLiteral("0.0"));
        QCOMPARE(trim->GetUnitsTextDisplay()->GetText().trimmed(), QStringLiteral("dB"));
        page.mPage->GetTrimDriver()->PostContinuousControllerValue(0xFFFF);
        page.Deliver();
        QCOMPARE(trim->GetTextDisplay()->GetText(), QStringLiteral("24.0"));
        page.mPage->GetTrimDriver()->PostContinuousControllerValue(0);
        page.Deliver();
        QCOMPARE(trim->GetTextDisplay()->GetText(), QStringLiteral("-24.0"));

        // The box shows the trim's position on a bar along its bottom edge: its outline runs the
        // whole width in grey, at the bottom as at the top of the range.
        page.mPage->resize(681, 540);
        page.mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.mPage.get()));
        QCoreApplication::processEvents();
        const QImage box = trim->grab().toImage();
        QCOMPARE(box.pixelColor(box.width() / 2, box.height() - 8), QColor(189, 189, 189));
    }
};

VX_TEST_CLASS(tst_AssignmentPages)
} // namespace tst_assignmentpages
#include "tst_assignmentpages.moc"
