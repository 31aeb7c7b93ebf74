// The generated trees of the MIDI, brightness and names-and-colours pages, built on bare widgets:
// names, classes, parents and creation order, size policies and minimum sizes, the page's own
// name kept, and where spare width goes (the MIDI transport's fixed gap, the brightness page's
// 2 : 1 : 2 share).
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "support/widgettree.h"
#include "ui/images/imagemanager.h"
#include "ui_brightnesssetupform.h"
#include "ui_midiform.h"
#include "ui_nameandcolourform.h"

#include <QCoreApplication>
#include <QLayout>
#include <QTest>

namespace tst_controllayouts {

using vxtest::CheckTree;

struct sPolicy
{
    const char* mName;
    QSizePolicy::Policy mHorizontal;
    QSizePolicy::Policy mVertical;
    QSize mMinimum;
};

void CheckPolicies(QWidget* root, const QList<sPolicy>& rows)
{
    for (const sPolicy& row : rows) {
        auto* widget = root->findChild<QWidget*>(QString::fromLatin1(row.mName));
        QVERIFY2(widget != nullptr, row.mName);
        QCOMPARE(widget->sizePolicy().horizontalPolicy(), row.mHorizontal);
        QCOMPARE(widget->sizePolicy().verticalPolicy(), row.mVertical);
        QCOMPARE(widget->minimumSize(), row.mMinimum);
    }
}

// The widths of a box layout's items once laid out at the page's width.
QList<int> ItemWidths(QWidget* page, QBoxLayout* layout, int width)
{
    page->show();
    page->resize(width, page->height());
    QCoreApplication::processEvents();
    // Outer layouts first: each places the widgets whose own layouts come after it.
    for (QLayout* each : page->findChildren<QLayout*>())
        each->activate();
    QList<int> widths;
    for (int i = 0; i < layout->count(); ++i)
        widths << layout->itemAt(i)->geometry().width();
    return widths;
}

constexpr auto F = QSizePolicy::Fixed;
constexpr auto ME = QSizePolicy::MinimumExpanding;

class tst_ControlLayouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }
    void cleanup() { cImageManager::DestroyInstance(); }

    void NamedPageKeepsItsName()
    {
        QWidget bare;
        Ui_cMIDIForm midi;
        midi.setupUi(&bare);
        QCOMPARE(bare.objectName(), QStringLiteral("cMIDIForm"));
        QWidget named;
        named.setObjectName(QStringLiteral("Mine"));
        Ui_cBrightnessSetupForm brightness;
        brightness.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("Mine"));
        QCOMPARE(named.size(), QSize(758, 538));
    }

    void MIDITreeKeepsTheTransportGap()
    {
        QWidget page;
        Ui_cMIDIForm ui;
        ui.setupUi(&page);
        QCOMPARE(page.size(), QSize(780, 460));
        CheckTree(&page, {
            { "mMIDIControlsPanel", "cStyledPanel", "cMIDIForm", {} },
            { "mScrubBackwardButton", "cSwitchWidget", "mMIDIControlsPanel", {} },
            { "mPlayButton", "cSwitchWidget", "mMIDIControlsPanel", {} },
            { "mPauseButton", "cSwitchWidget", "mMIDIControlsPanel", {} },
            { "mStopButton", "cSwitchWidget", "mMIDIControlsPanel", {} },
            { "mScrubForwardButton", "cSwitchWidget", "mMIDIControlsPanel", {} },
            { "mRecordButton", "cSwitchWidget", "mMIDIControlsPanel", {} },
            { "mMIDIChannelPanel", "cStyledPanel", "cMIDIForm", {} },
            { "mMIDIChannelTextField", "cLabeledComponent", "mMIDIChannelPanel", QRect(175, 40, 100, 90) },
            { "mCancelButton", "cSwitchWidget", "mMIDIChannelPanel", QRect(285, 92, 100, 30) },
            { "mApplyButton", "cSwitchWidget", "mMIDIChannelPanel", QRect(285, 59, 100, 30) },
        });
        CheckPolicies(&page, {
            { "mScrubBackwardButton", F, F, QSize(64, 51) },
            { "mRecordButton", F, F, QSize(64, 51) },
            { "mMIDIChannelTextField", F, F, QSize(100, 90) },
            { "mCancelButton", F, F, QSize(100, 30) },
        });
        QCOMPARE(ui.verticalLayout->contentsMargins(), QMargins(110, 45, 110, 45));
        QCOMPARE(ui.horizontalLayout->count(), 9);
        QList<int> gaps;
        for (int width : { 780, 1200 }) {
            const QList<int> widths = ItemWidths(&page, ui.horizontalLayout, width);
            QCOMPARE(widths.at(6), 30);
            gaps << ui.mRecordButton->x() - ui.mScrubForwardButton->geometry().right() - 1;
            QVERIFY(qAbs(widths.first() - widths.last()) <= 1);
        }
        QCOMPARE(gaps.first(), gaps.last());
        QVERIFY(gaps.first() >= 30);
    }

    void BrightnessSharesSpareWidth()
    {
        QWidget page;
        Ui_cBrightnessSetupForm ui;
        ui.setupUi(&page);
        CheckTree(&page, {
            { "mLEDLCDRotary", "cLabeledComponent", "cBrightnessSetupForm", {} },
            { "mTFTRotary", "cLabeledComponent", "cBrightnessSetupForm", {} },
        });
        CheckPolicies(&page, { { "mLEDLCDRotary", F, F, QSize(90, 90) }, { "mTFTRotary", F, F, QSize(90, 90) } });
        for (int width : { 758, 1000 }) {
            const QList<int> widths = ItemWidths(&page, ui.horizontalLayout, width);
            const double share = (width - 180) / 5.0;
            QVERIFY2(qAbs(widths[0] - 2 * share) <= 1.5, qPrintable(QString::number(widths[0])));
            QVERIFY2(qAbs(widths[2] - share) <= 1.5, qPrintable(QString::number(widths[2])));
            QVERIFY2(qAbs(widths[4] - 2 * share) <= 1.5, qPrintable(QString::number(widths[4])));
        }
    }

    void NameAndColourTree()
    {
        QWidget page;
        Ui_cNameAndColourForm ui;
        ui.setupUi(&page);
        QCOMPARE(page.size(), QSize(800, 518));
        CheckTree(&page, {
            { "mNamePanel", "cStyledPanel", "cNameAndColourForm", {} },
            { "mColourPanel", "cStyledPanel", "cNameAndColourForm", {} },
            { "mChannelPanel", "cStyledPanel", "cNameAndColourForm", {} },
            { "mNameEditButton", "cSwitchWidget", "mNamePanel", {} },
            { "mNameResetButton", "cSwitchWidget", "mNamePanel", {} },
            { "mColourSelect", "cChannelColourSelectWidget", "mColourPanel", {} },
            { "mColourResetButton", "cSwitchWidget", "mColourPanel", {} },
            { "mTypePanel", "cStyledPanel", "mChannelPanel", {} },
            { "mRangePanel", "cStyledPanel", "mChannelPanel", {} },
            { "mTypeSelectEdit", "cLabeledComponent", "mTypePanel", {} },
            { "mRangeStartEdit", "cLabeledComponent", "mRangePanel", {} },
            { "mRangeEndEdit", "cLabeledComponent", "mRangePanel", {} },
            { "mSelectAllButton", "cSwitchWidget", "mRangePanel", {} },
        });
        CheckPolicies(&page, {
            { "mNamePanel", ME, ME, QSize(0, 0) },
            { "mNameEditButton", ME, ME, QSize(150, 50) },
            { "mNameResetButton", F, F, QSize(100, 40) },
            { "mColourSelect", ME, ME, QSize(300, 50) },
            { "mColourResetButton", F, F, QSize(100, 40) },
            { "mChannelPanel", ME, ME, QSize(0, 0) },
            { "mSelectAllButton", F, F, QSize(100, 40) },
        });
        QCOMPARE(ui.mRangePanel->minimumSize(), QSize(30, 0));
        QCOMPARE(ui.mRangeEndEdit->minimumSize(), QSize(0, 40));
        QCOMPARE(ui.mFormLayout->spacing(), 5);
        QCOMPARE(ui.mFormLayout->stretch(2), 1);
        QCOMPARE(ui.mTypeLayout->contentsMargins().left(), 0);
    }
};

VX_TEST_CLASS(tst_ControlLayouts)

} // namespace tst_controllayouts

#include "tst_controllayouts.moc"
