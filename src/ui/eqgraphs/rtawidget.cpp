/*
 * Builds the analyser panel, two rows of meters with a frequency label under each, and connects it
 * to the network. Setup does the building once and ends by creating the driver and calling
 * LinkMeters, which links the meters to their levels and the driver to the peak band and its
 * on/off setting. The driver's calls come back through cRTAWidgetBase, which stores the band and
 * calls ShowPeakBand and HidePeakBand here. Entry b of either meter list belongs to the same band.
 */
#include "ui/eqgraphs/rtawidget.h"

#include "console/metering/meteringutility.h"
#include "net/core/errorreport.h"
#include "net/core/netobject.h"
#include "net/core/systembuilder.h"
#include "net/records/meteringrepeaterparameters.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/images/imagemanager.h"
#include "ui/meters/peakholdmeterwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/styledpanel.h"

#include <QBoxLayout>
#include <QSpacerItem>

namespace {

// Indexed by band, so the order sets which frequency a column shows: entry 0 is 20 Hz, entry 17 is
// 1 kHz. A k inside a number stands for the decimal point, as in 2k5 for 2.5 kHz.
constexpr const char* kBandLabels[cRTAWidget::kMaxBands] = {
    "20",  "25",  "31.5", "40",  "50",  "63",   "80",   "100", "125", "160", "200",
    "250", "315", "400",  "500", "630", "800",  "1k",   "1k25", "1k6", "2k", "2k5",
    "3k15", "4k", "5k",   "6k3", "8k",  "10k",  "12k5", "16k", "20k",
};

constexpr eMeterType kLeftBandType = METER_TYPE_ANALYSER_LEFT;
constexpr eMeterType kRightBandType = METER_TYPE_ANALYSER_RIGHT;
constexpr int kPanelStyle = 8;
// The label under each meter, and the pixel it keeps free at either side (the free face is wider
// than the narrow one the columns were made for).
constexpr int kLabelWidth = 20;
constexpr int kLabelSideGap = 1;
// The gap between the band groups of 10, 10 and 11 columns.
constexpr int kBandGroupGap = 20;

QSpacerItem* ExpandingSpacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
}

} // namespace

cRTAWidget::cRTAWidget(QWidget* parent)
    : QWidget(parent)
{
}

cRTAWidget::~cRTAWidget() = default;

QString cRTAWidget::BandLabel(int band)
{
    if (band < 0 || band >= kMaxBands)
        return QString();
    return QString::fromLatin1(kBandLabels[band]);
}

void cRTAWidget::Setup(const QString& name, UBYTE numberOfBands)
{
    if (mPanel) {
        VX_REPORT_ERROR("Analyser display \"%s\" is already set up", qPrintable(name));
        return;
    }
    if (numberOfBands > kMaxBands) {
        VX_REPORT_ERROR("Analyser display \"%s\": %d bands, at most %d", qPrintable(name), numberOfBands, kMaxBands);
        numberOfBands = kMaxBands;
    }
    mNumberOfBands = numberOfBands;

    auto* displayLayout = new QHBoxLayout(this);
    displayLayout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setFixedSize(701, 235);
    displayLayout->addWidget(mPanel, 1);
    mPanel->SetStyle(kPanelStyle, true);
    mPanel->SetTitle(QString(), 32, Qt::Vertical, Qt::AlignHCenter);
    mPanel->SetBackgroundColour(QColor(35, 35, 120));

    auto* panelLayout = new QVBoxLayout(mPanel);
    panelLayout->setSpacing(20);
    // The left margin is the 32 pixels of the title band plus the 10 used on the other sides,
    // which keeps the first column clear of the logo.
    panelLayout->setContentsMargins(42, 10, 10, 10);
    auto* leftRow = new QHBoxLayout;
    auto* rightRow = new QHBoxLayout;
    for (QHBoxLayout* row : { leftRow, rightRow }) {
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        row->addItem(ExpandingSpacer());
    }

    QStringList texts;
    for (int band = 0; band < numberOfBands; ++band)
        texts << BandLabel(band);
    // All labels are fitted together, to 20 - 2 * 1 = 18 pixels, so they share one font. The fit
    // must come before the style is fetched for the columns.
    mLabelStyles.Fit({ &FC_ARIAL_NARROW_8_DEMIBOLD_255_255_255 }, texts, kLabelWidth - 2 * kLabelSideGap);
    const sFontAndColour* labelStyle = mLabelStyles.Style(&FC_ARIAL_NARROW_8_DEMIBOLD_255_255_255);

    const QByteArray base = name.toLocal8Bit();
    // Adds one meter with its label to a row and returns the label; the meter goes into the list
    // passed in.
    auto addColumn = [this, &base, labelStyle](QHBoxLayout* row, int band, const char* format, QList<cPeakHoldMeterWidget*>& meters) {
        auto* column = new QVBoxLayout;
        row->addLayout(column, 0);
        auto* meter = new cPeakHoldMeterWidget(this);
        meter->setFixedSize(11, 80);
        column->addWidget(meter, 0, Qt::AlignBottom | Qt::AlignHCenter);
        meters.append(meter);
        auto* label = new cTextDisplay(BandLabel(band), labelStyle, this);
        label->setFixedWidth(kLabelWidth);
        column->addWidget(label, 0, Qt::AlignTop);
        const QByteArray meterName = QByteArray(base).append(QString::asprintf(format, band).toLatin1());
        meter->Setup(meterName.constData(), kBottomLevel, kTopLevel, 0, 0x7FFF, kReleaseStep);
        return label;
    };
    for (int band = 0; band < numberOfBands; ++band) {
        // Widens both rows before columns 10 and 20, so the groups run 20 to 160 Hz, 200 Hz to 1.6
        // kHz and 2 to 20 kHz and the rows stay aligned.
        if (band == 10 || band == 20) {
            leftRow->addSpacing(kBandGroupGap);
            rightRow->addSpacing(kBandGroupGap);
        }
        mLeftLabels.append(addColumn(leftRow, band, " RTA Left Channel Meter %d", mLeftMeters));
        addColumn(rightRow, band, " RTA Right Channel Meter %d", mRightMeters);
    }
    leftRow->addItem(ExpandingSpacer());
    rightRow->addItem(ExpandingSpacer());
    panelLayout->addItem(ExpandingSpacer());
    panelLayout->addLayout(leftRow);
    panelLayout->addLayout(rightRow);
    panelLayout->addItem(ExpandingSpacer());

    // The logo is in no layout: made after the panel, it stacks above it and has to be placed by
    // hand, here and again in resizeEvent once the layout has moved the panel.
    mLogo = new cImageWidget(this);
    const QImage& logo = cImageManager::Instance()->GetRTALogo32x235();
    mLogo->SetImage(logo, cImageWidget::SCALE_FIXED_SIZE);
    mLogo->resize(logo.size());
    mLogo->move(mPanel->mapTo(this, QPoint(0, 0)));

    // The driver has to exist first, because LinkMeters links to it by its object name.
    CreateDriver(name, numberOfBands);
    LinkMeters(0);
}

void cRTAWidget::LinkMeters(UBYTE remove)
{
    for (int band = 0; band < mLeftMeters.size(); ++band) {
        mLeftMeters[band]->LinkToMeteringRepeater(
            cParameterMethod(cMeteringUtility::GetParamPoint(kLeftBandType, UBYTE(band))), remove);
        mRightMeters[band]->LinkToMeteringRepeater(
            cParameterMethod(cMeteringUtility::GetParamPoint(kRightBandType, UBYTE(band))), remove);
    }
    // Without a driver, as when CreateDriver refused the name, the meters are still linked and
    // only the peak band links are left out.
    cRTAWidgetDriver* driver = GetRTADriver();
    if (!driver)
        return;
    AddParameterLinkingCommand(sMeteringRepeaterParameters::kObjectName, cParameterMethod(kPeakBandParameter),
                               driver->GetObjectName(), cRTAWidgetDriver::kPeakBandMethod, false, remove, 0);
    AddParameterLinkingCommand(sBankSwitcherManagerParameters::kObjectName, kShowPeakBandParameter, driver->GetObjectName(),
                               cRTAWidgetDriver::kShowPeakBandMethod, false, remove, 1);
}

void cRTAWidget::SetBandHighlighted(UBYTE band, bool on)
{
    // A band past the meters (255 for none among them) marks nothing.
    if (band >= mLeftMeters.size() || band >= mRightMeters.size())
        return;
    mLeftMeters[band]->SetHighlighted(on);
    mRightMeters[band]->SetHighlighted(on);
}

void cRTAWidget::ShowPeakBand(UBYTE band)
{
    if (band == 0) {
        // The repeater names band 0 also when no band has a level: mark it only when it shows one.
        if (mLeftMeters.isEmpty())
            return;
        const cPeakHoldMeterWidget* meter = mLeftMeters[0];
        const int level = meter->GetLevel();
        // With the bottom level of -12288 given in Setup, band 0 at -12288 stays unmarked and at
        // -12000 is marked.
        if (!(level > meter->GetBottomLevel() && level >= -32766))
            return;
    }
    SetBandHighlighted(band, true);
}

void cRTAWidget::HidePeakBand(UBYTE band)
{
    // SetPeakBand and SetShowPeakBand call this before they overwrite the stored band, so the
    // value read here is still the old one; 255 means that nothing was marked.
    if (GetPeakBand() == kNoPeakBand)
        return;
    SetBandHighlighted(band, false);
}

void cRTAWidget::resizeEvent(QResizeEvent*)
{
    if (!mPanel || !mLogo)
        return;
    mLogo->move(mPanel->mapTo(this, QPoint(0, 0)));
}
