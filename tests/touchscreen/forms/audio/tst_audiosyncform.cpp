// The "Audio Sync" page over stand-ins for "Audio Clock Source" and "PLL Locked Source": the clock
// source list both ways, the lock LED's three cases, the centred layout, and the permission cover.
#include "support/testregistry.h"
#include "touchscreen/forms/audio/audiosyncform.h"
#include "touchscreen/forms/audio/audiotestfixture.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/iconimages.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/widgets/ledwidget.h"

#include <QTest>

namespace tst_audiosyncform {

struct sSync : audiotest::sPage<cAudioSyncForm>
{
    sSync()
    {
        Make();
        mPage->resize(645, 449);
        mPage->show();
        Deliver();
    }
    // The page goes first. Members of this struct are destroyed before those of the base, so
    // without the reset the page would outlive mClock and mLock.
    ~sSync() { mPage.reset(); }
    vxtest::cFakeModelObject mClock { "Audio Clock Source", 1 };
    vxtest::cFakeModelObject mLock { "PLL Locked Source", 1 };
};

// QImage comparison also takes the pixel format into account, so both sides are brought to one
// format before they are compared.
QImage Plain(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

class tst_AudioSyncForm : public QObject
{
    Q_OBJECT

private slots:
    void clockSourceBothWays()
    {
        sSync page;
        cListSelectionWidget* list = page.mPage->GetClockSourceList();
        page.Tick();
        // Value 1 from the model selects row 1, which also makes the later choice of row 0 a real
        // change.
        page.mClock.Send(0x1000, { 1 });
        page.Deliver();
        QCOMPARE(list->GetSelectedItemText(), QStringLiteral("Slave Option Card"));
        // Forget earlier traffic, so that the count below can only come from the list selection.
        page.mClock.Clear();
        list->SetSelectedIndex(0);
        page.Tick();
        QVERIFY(page.mClock.Count(0x1000) > 0);
        const std::vector<UBYTE> sent = vxtest::PayloadOf(page.mClock.Received(0x1000).back());
        QVERIFY(!sent.empty());
        QCOMPARE(int(sent.back()), 0);
        QCOMPARE(list->GetSelectedItemText(), QStringLiteral("Internal"));
    }

    // Any non-zero value lights the LED, but 2 is also reported as a bad boolean.
    void lockLEDShowsCrossOrTick_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("lit");
        QTest::addColumn<bool>("reported");
        QTest::newRow("unlocked") << 0 << false << false;
        QTest::newRow("locked") << 1 << true << false;
        QTest::newRow("two") << 2 << true << true;
    }
    void lockLEDShowsCrossOrTick()
    {
        QFETCH(int, value);
        QFETCH(bool, lit);
        QFETCH(bool, reported);
        sSync page;
        page.Tick();
        page.mReports.Clear();
        // Send the opposite state first (1 before 0, 0 before 1 or 2), so the LED has to change
        // and cannot pass on its initial state.
        page.mLock.Send(0x1000, { UBYTE(value == 0 ? 1 : 0) });
        page.Deliver();
        page.mLock.Send(0x1000, { UBYTE(value) });
        page.Deliver();
        cLEDWidget* led = page.mPage->GetSyncLockLED();
        QCOMPARE(led->GetState(), lit);
        QCOMPARE(page.mReports.HasError(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")),
                 reported);
        const sImagePair& icons = cImageManager::Instance()->GetIconImages().GetTickCrossImages();
        QCOMPARE(led->size(), QSize(18, 18));
        const cLEDWidget::tPixmapPair& pictures = led->GetPictures();
        QCOMPARE(Plain((lit ? pictures.second : pictures.first).toImage()), Plain(lit ? icons.mSecond : icons.mFirst));
    }

    void componentsAreCentredThirtyApart()
    {
        sSync page;
        QCOMPARE(page.mPage->size(), QSize(645, 449));
        const QRect clock = page.mPage->GetClockSourceComponent()->geometry();
        const QRect lock = page.mPage->GetSyncLockComponent()->geometry();
        // QRect::right() is left + width - 1, hence the + 1: a clock at 100 and 200 wide has
        // right() 299, and a lock at 330 gives a gap of 30.
        QCOMPARE(lock.left() - (clock.right() + 1), 30);
        const int left = clock.left();
        const int right = 645 - (lock.right() + 1);
        // An odd remainder cannot be split evenly: 315 spare pixels give 157 and 158, so a
        // difference of one is accepted.
        QVERIFY2(qAbs(left - right) <= 1, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    }

    void withoutAudioSettingsAPressOnlyBringsThePopup()
    {
        sSync page;
        QVERIFY(QTest::qWaitForWindowExposed(page.mPage.get()));
        page.Tick();
        page.LogIn(false);
        auto* blocker = page.mPage->findChild<cPermissionBlockingWidget*>();
        QVERIFY(blocker != nullptr && blocker->IsBlockingInput());
        page.mClock.Clear();
        // The click goes to the blocker itself, so the list's centre is mapped to the page and
        // from there into the blocker's coordinates.
        const QPoint listCentre = page.mPage->GetClockSourceList()->mapTo(
            page.mPage.get(), page.mPage->GetClockSourceList()->rect().center());
        QTest::mouseClick(blocker, Qt::LeftButton, Qt::NoModifier, blocker->mapFrom(page.mPage.get(), listCentre));
        page.Tick();
        QCOMPARE(page.mClock.Count(0x1000), 0);
        int shown = 0;
        // Popups can exist without being displayed, so count those on display rather than those
        // found.
        for (cPopupMessage* popup : page.mPage->findChildren<cPopupMessage*>())
            shown += popup->IsDisplayed() ? 1 : 0;
        QCOMPARE(shown, 1);
    }
};

VX_TEST_CLASS(tst_AudioSyncForm)
} // namespace tst_audiosyncform
#include "tst_audiosyncform.moc"
