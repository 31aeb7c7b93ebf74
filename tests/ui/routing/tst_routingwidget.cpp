// The routing cell on the channel model: driver numbering, the routing parameters each cell
// links both ways, which layout a pair shows, the pan of a mono destination, permission blocking of the assign-only cell, the channel-first rule and the
// selection highlight.
#include "console/channels/channeltesthelpers.h"
#include "console/managers/uiuserprofilemanager.h"
#include "net/core/netobject.h"
#include "net/records/userprofile.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/framework/blockingwidget.h"
#include "ui/routing/routingwidget.h"
#include "ui/controls/usercontrol.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui_routingwidget.h"
#include "ui_routingwidgetalt.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_routingwidget {

// Stored in both profiles and given again by LogIn, so the two sides have to stay the same value
// for a log-in to succeed.
constexpr ULONG kHash = 0x4321;

// User 1 without "Channel Routing" and "Assignments", user 2 with both.
struct sUsers
{
    sUsers()
    {
        // Both permissions are written for both users: id == 2 gives false for user 1 and true for
        // user 2, so neither user depends on what a new profile holds by default.
        for (UWORD id : { 1, 2 }) {
            cUserProfile profile;
            profile.SetPasswordHash(kHash);
            profile.SetActive(true);
            profile.SetPermission(id == 2, PERMISSION_CHANNEL_ROUTING);
            profile.SetPermission(id == 2, PERMISSION_ASSIGNMENTS);
            mManager.SetUserProfile(id, profile);
        }
    }
    // A failed QVERIFY leaves only this helper, not the test that called it. The failure is still
    // recorded, but the calling test runs on with the previous user.
    void LogIn(UWORD id) { QVERIFY(mManager.LoginUser(id, kHash, nullptr)); }
    cUIUserProfileManager mManager { "" };
};

// Takes the text after the last space of the assign driver's object name, so
// "RoutingWidget_AssignDriver 7" gives 7. A name that does not end in a number would give 0.
int DriverNumber(const cRoutingWidget& cell)
{
    const QString name = QString::fromLatin1(cell.GetAssignDriver()->GetNetObject()->GetObjectName());
    return name.section(QLatin1Char(' '), -1).toInt();
}

// Renders the cell's own painting only. The empty RenderFlags replace Qt's default, which would
// also draw the window background and the child widgets. The image starts black because a new
// QImage holds undefined pixels and the highlight is translucent, so its result depends on what
// lies beneath.
QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// A Q_OBJECT class defined in a .cpp needs the matching .moc file included after it, as the last
// line does; without that include the meta-object code is not built in and the slots are not
// found.
class tst_RoutingWidget : public QObject
{
    Q_OBJECT

private slots:
    void DriversAreNumberedOncePerCell()
    {
        channeltest::sChannelFixture model;
        cRoutingWidget first(nullptr, nullptr);
        cRoutingWidget second(nullptr, nullptr);
        const QString name = QString::fromLatin1(first.GetAssignDriver()->GetNetObject()->GetObjectName());
        QVERIFY(name.startsWith(QLatin1String("RoutingWidget_AssignDriver ")));
        // The two numbers are compared with each other and not with fixed values, so cells built
        // by tests that ran earlier do not matter. A step of exactly 1 also shows that building
        // one cell uses up one number.
        QCOMPARE(DriverNumber(second), DriverNumber(first) + 1);
    }

    void LayoutsPanAndBlocking_data()
    {
        QTest::addColumn<int>("channelType");
        QTest::addColumn<int>("mixSlotType");
        QTest::addColumn<int>("mixSlot");
        QTest::addColumn<bool>("alternative");
        QTest::addColumn<bool>("pan");
        // Which permission the row's pair depends on. The test announces this one after user 2 has
        // logged in.
        QTest::addColumn<int>("permission");
        // Mix slots: 0-1 mono groups, 6-7 mono auxes, 8-9 the stereo aux.
        QTest::newRow("input to mono aux") << int(STRIP_INPUT) << int(SLOT_MIX) << 6 << false << false
                                           << int(PERMISSION_CHANNEL_ROUTING);
        // The only row that expects a pan, since its destination is stereo. The two rows with the
        // alternative layout expect none.
        QTest::newRow("input to stereo aux") << int(STRIP_INPUT) << int(SLOT_MIX) << 8 << false << true
                                             << int(PERMISSION_CHANNEL_ROUTING);
        QTest::newRow("input to group") << int(STRIP_INPUT) << int(SLOT_MIX) << 0 << true << false
                                        << int(PERMISSION_CHANNEL_ROUTING);
        QTest::newRow("input to DCA") << int(STRIP_INPUT) << int(SLOT_DCA) << 0 << true << false
                                      << int(PERMISSION_ASSIGNMENTS);
    }

    // Builds the cell while user 1, who has neither permission, is logged in, checks the layout
    // and the blocking, then changes to user 2 and checks that the block is lifted.
    void LayoutsPanAndBlocking()
    {
        QFETCH(int, channelType);
        QFETCH(int, mixSlotType);
        QFETCH(int, mixSlot);
        QFETCH(bool, alternative);
        QFETCH(bool, pan);
        QFETCH(int, permission);
        channeltest::sChannelFixture model;
        // Declared before the cell, which is given a pointer to the manager: locals are destroyed
        // in reverse order, so the manager outlives the cell.
        sUsers users;
        users.LogIn(1);
        cChannel* channel = model.Channel(eChannelStripType(channelType), 0);
        cChannel* mix = model.Slot(eChannelSlotType(mixSlotType), mixSlot);
        QVERIFY(channel && mix);
        cRoutingWidget cell(nullptr, nullptr, &users.mManager);
        cell.resize(81, 76);
        // The channel goes in before the mix channel. The other way round the mix channel is
        // refused, as ChannelFirst shows, and the checks below would see an unpaired cell.
        cell.SetChannel(channel);
        cell.SetMixChannel(mix);
        QCOMPARE(cell.IsAlternativeLayoutShown(), alternative);
        // The cell is never shown in this test, so isVisible() would be false for both panels.
        // isVisibleTo() tells whether a panel would appear if the cell were shown.
        QCOMPARE(cell.GetMainLayout().mMainPanel->isVisibleTo(&cell), !alternative);
        QCOMPARE(cell.GetAlternativeLayout().mMainPanel->isVisibleTo(&cell), alternative);
        // Asked relative to the main panel, not to the cell. In the group and DCA rows that panel
        // is hidden, and measured against the cell the rotary would count as hidden whatever its
        // own state.
        QCOMPARE(cell.GetMainLayout().mPanRotary->isVisibleTo(cell.GetMainLayout().mMainPanel), pan);
        QCOMPARE(cell.GetMainLayout().mTextDisplay->GetText(), channel->GetName());
        // The user lacks the guarding permission: only the assign-only cell blocks.
        QVERIFY(cell.IsBlocked());
        // IsBlocked() is true in all four rows, but the overlay is active only in the group and
        // DCA rows. The two calls therefore answer different questions: whether the user lacks the
        // permission, and whether the cell is covered because of it.
        QCOMPARE(cell.GetBlockingWidget()->IsBlocking(), alternative);
        users.LogIn(2);
        // The test emits the change itself, with the permission of the row, so that the cell hears
        // of the one its pair depends on.
        emit users.mManager.PermissionChanged(true, eUserPermissions(permission));
        QVERIFY(!cell.IsBlocked());
        QVERIFY(!cell.GetBlockingWidget()->IsBlocking());
    }

    // What each cell links, both ways, on the source's mixer object: input 1 (or 6) against a mono
    // aux (bus 8 or 9), the stereo aux (bus 12, with its pan), a group and a DCA (assign only).
    // A value from the model reaches the control; the control's change reaches the model.
    void CellsLinkTheirRoutingParameters_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("mixSlotType");
        QTest::addColumn<int>("mixSlot");
        QTest::addColumn<int>("assign");
        // In this column and the next two, 0 means that the pair has no such parameter, and the
        // test skips it. A send of 0 also tells the test to expect the assign-only layout.
        QTest::addColumn<int>("send");
        QTest::addColumn<int>("prePost");
        QTest::addColumn<int>("pan");
        QTest::newRow("input 1 to mono aux 1") << 0 << int(SLOT_MIX) << 6 << 0x1CC8 << 0x2808 << 0x2268 << 0;
        // All three numbers lie 0x97 (151) above those of the row before: five inputs further on
        // at 30 numbers each, plus one bus.
        QTest::newRow("input 6 to mono aux 2") << 5 << int(SLOT_MIX) << 7 << 0x1D5F << 0x289F << 0x22FF << 0;
        // Same input as the first row, but bus 12 in place of bus 8, so assign, send and pre/post
        // each lie 4 higher than there. This is the only row with a pan number.
        QTest::newRow("input 1 to the stereo aux") << 0 << int(SLOT_MIX) << 8 << 0x1CCC << 0x280C << 0x226C << 0x2DAC;
        QTest::newRow("input 6 to mono group 2") << 5 << int(SLOT_MIX) << 1 << 0x17B7 << 0 << 0 << 0;
        QTest::newRow("input 1 to DCA 2") << 0 << int(SLOT_DCA) << 1 << 0x3341 << 0 << 0 << 0;
    }
    void CellsLinkTheirRoutingParameters()
    {
        QFETCH(int, input);
        QFETCH(int, mixSlotType);
        QFETCH(int, mixSlot);
        QFETCH(int, assign);
        QFETCH(int, send);
        QFETCH(int, prePost);
        QFETCH(int, pan);
        channeltest::sChannelFixture model;
        // The range has to take in the highest number of the table, 0x3341 in the DCA row. The
        // object is also made and filled before the cell is built, so that the cell finds values
        // to show as soon as it links.
        vxtest::cFakeModelObject mixer("Input Mixer", 0x2400); // up to 0x33FF
        // What the mixer holds when the cell links: each control shows it at once.
        const std::vector<UBYTE> kHeldOn { 1 }, kHeldLevel { 0x70, 0x00 }, kHeldPan { 0x00, 0x10 };
        // Switch values are one byte; level and pan are two. Parameters numbered 0 are left out,
        // because 0 marks one that the pair does not have.
        for (const auto& [method, held] : { std::pair { assign, kHeldOn }, { prePost, kHeldOn }, { send, kHeldLevel },
                                            { pan, kHeldPan } })
            if (method != 0)
                mixer.SetValue(UWORD(method), held);
        cRoutingWidget cell(nullptr, nullptr);
        cell.resize(81, 76);
        cell.SetChannel(model.Channel(STRIP_INPUT, input));
        cell.SetMixChannel(model.Slot(eChannelSlotType(mixSlotType), mixSlot));
        model.mRuntime.Drain();
        // A pair with a send level gets the full cell. The DCA row has send 0, so full is false
        // and the alternative layout is expected.
        const bool full = send != 0;
        QCOMPARE(cell.IsAlternativeLayoutShown(), !full);
        // One round of exchange between model and controls: a pass of the runtime, a drain, then
        // the pending Qt events. Sends and control changes below are checked only after a tick,
        // since the other side may not have seen them before.
        auto tick = [&model] {
            model.mRuntime.TickPass();
            model.mRuntime.Drain();
            QCoreApplication::processEvents();
        };
        tick();
        // Each layout has an on switch of its own, so the one in the layout being shown is tested.
        cSwitchWidget* assignSwitch = full ? cell.GetMainLayout().mOnSwitch : cell.GetAlternativeLayout().mOnSwitch;
        // Nothing has been sent yet, so a state of 1 can only come from the value the mixer held
        // when the cell linked.
        QCOMPARE(int(assignSwitch->GetState()), 1);
        if (prePost != 0)
            QCOMPARE(int(cell.GetMainLayout().mPrePostSwitch->GetState()), 1);
        struct sSwitchJoin
        {
            int mMethod;
            cSwitchWidget* mSwitch;
        };
        for (const sSwitchJoin& join : { sSwitchJoin { assign, assignSwitch }, sSwitchJoin { prePost, cell.GetMainLayout().mPrePostSwitch } }) {
            if (join.mMethod == 0)
                continue;
            const UWORD method = UWORD(join.mMethod);
            // Puts the switch at 1 through the model first, so that SetState(0) below is a real
            // change and has something to send.
            mixer.Send(method, { 1 });
            tick();
            QCOMPARE(int(join.mSwitch->GetState()), 1);
            join.mSwitch->SetState(0);
            tick();
            // Ends the test when nothing arrived, which also keeps back() on the next line from
            // being called on an empty list. The last message is taken because earlier ones may be
            // there too.
            QVERIFY2(mixer.Count(method) > 0, qPrintable(QString::number(method, 16)));
            QCOMPARE(vxtest::PayloadOf(mixer.Received(method).back()), std::vector<UBYTE>({ 0 }));
        }
        struct sRotaryJoin
        {
            int mMethod;
            cUserControl* mControl;
        };
        for (const sRotaryJoin& join : { sRotaryJoin { send, cell.GetMainLayout().mSendRotary }, sRotaryJoin { pan, cell.GetMainLayout().mPanRotary } }) {
            // Stands before the skip on purpose: rows without a send or pan must still show that
            // the rotary is hidden.
            QCOMPARE(join.mControl->isVisibleTo(&cell), join.mMethod != 0);
            if (join.mMethod == 0)
                continue;
            const UWORD method = UWORD(join.mMethod);
            const bool isPan = join.mControl == cell.GetMainLayout().mPanRotary;
            // The position shown for the held value. A different value has to move the rotary away
            // from it, and sending the held value again has to bring it back. That proves the
            // first position came from the model and was not just a default.
            const float before = join.mControl->GetPosition();
            mixer.Send(method, isPan ? std::vector<UBYTE> { 0x00, 0x40 } : std::vector<UBYTE> { 0x80, 0x00 });
            tick();
            QVERIFY2(join.mControl->GetPosition() != before, qPrintable(QString::number(method, 16)));
            // The position the link showed was the held value's.
            mixer.Send(method, isPan ? kHeldPan : kHeldLevel);
            tick();
            // Exact comparison of floats works here because the same two bytes are turned into a
            // position both times.
            QVERIFY2(join.mControl->GetPosition() == before, qPrintable(QString::number(method, 16)));
            // Drops what was received so far, so the count below can only come from the user's
            // move. What was sent is not compared, only that something arrived.
            mixer.Clear();
            join.mControl->SetPositionFromUser(0.25f);
            tick();
            QVERIFY2(mixer.Count(method) > 0, qPrintable(QString::number(method, 16)));
        }
    }

    // Two refusals with the same message: a mix channel given before a channel, and a null
    // channel. The counts add up, hence 1 and then 2, and the refused mix channel must not be
    // kept.
    void ChannelFirst()
    {
        channeltest::sChannelFixture model;
        cRoutingWidget cell(nullptr, nullptr);
        vxtest::cReportCapture reports;
        cell.SetMixChannel(model.Slot(SLOT_MIX, 6));
        QCOMPARE(reports.CountErrors(QStringLiteral("Routing Widget Channel cannot be NULL!")), 1);
        QVERIFY(!cell.GetMixChannel());
        cell.SetChannel(nullptr);
        QCOMPARE(reports.CountErrors(QStringLiteral("Routing Widget Channel cannot be NULL!")), 2);
        cell.resize(81, 76);
        Render(cell); // paints without a channel
    }

    void SelectionHighlightInTheMainCellOnly()
    {
        channeltest::sChannelFixture model;
        cRoutingWidget cell(nullptr, nullptr);
        cell.resize(81, 76);
        cell.SetChannel(model.Channel(STRIP_INPUT, 0));
        cell.SetMixChannel(model.Slot(SLOT_MIX, 6));
        const QImage plain = Render(cell);
        cell.SetSelected(true);
        const QImage selected = Render(cell);
        // Orange at alpha 190 over the black of the cell.
        QCOMPARE(plain.pixelColor(40, 38), QColor(Qt::black));
        // The point (40, 38) is about the middle of the 81 by 76 cell.
        const QColor highlight = selected.pixelColor(40, 38);
        // Blending over black scales each part of the colour by 190 / 255: red 255 becomes 190,
        // and green 165 becomes 165 * 190 / 255 = 122 in whole numbers. The margin of 2 allows for
        // rounding in the painter.
        QVERIFY(qAbs(highlight.red() - 190) <= 2 && qAbs(highlight.green() - 165 * 190 / 255) <= 2);
        QCOMPARE(highlight.blue(), 0);

        cell.SetMixChannel(model.Slot(SLOT_MIX, 0)); // a group: assign only
        QVERIFY(cell.IsAlternativeLayoutShown());
        QCOMPARE(Render(cell), [&] {
            cell.SetSelected(false);
            return Render(cell);
        }());

        // A new source for the same mix shows the new pair's layout: an input to an aux is a full
        // cell, a DCA to an aux has no send level.
        cell.SetMixChannel(model.Slot(SLOT_MIX, 6));
        QVERIFY(!cell.IsAlternativeLayoutShown());
        cell.SetChannel(model.Slot(SLOT_DCA, 0));
        QVERIFY(cell.IsAlternativeLayoutShown());
        QCOMPARE(cell.GetChannel(), model.Slot(SLOT_DCA, 0));

        QSignalSpy touched(&cell, &cRoutingWidget::Touched);
        // The click is sent straight to the cell. The right button must leave the count at 0, so
        // the 1 checked after the left click belongs to that click alone.
        QTest::mouseClick(&cell, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(touched.count(), 0);
        QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(touched.count(), 1);
    }
};

VX_TEST_CLASS(tst_RoutingWidget)
} // namespace tst_routingwidget
#include "tst_routingwidget.moc"
