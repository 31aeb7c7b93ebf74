/*
 * Creates one text label per entry of a fixed table and sets its height from the entry's level on
 * the meter scale, again on each resize. Labels and table entries are matched by index, so the
 * labels must be created in table order.
 */
#include "ui/strips/striplayoutrowlabels.h"

#include "ui/constants/graphicstypes.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/strips/channelstripwithmeters.h"

namespace {

struct sScaleLabel
{
    // The level is the printed number times 256: "+10" gives 2560.
    const char* mText;
    int mLevel;
};

constexpr sScaleLabel kScaleLabels[] = { { "+10", 2560 }, { "0", 0 }, { "-10", -2560 }, { "-20", -5120 } };

} // namespace

cStripLayoutRowLabels::cStripLayoutRowLabels(QWidget* parent)
    : QWidget(parent)
{
    for (const sScaleLabel& label : kScaleLabels) {
        auto* display = new cTextDisplay(QString::fromLatin1(label.mText), &FC_ARIAL_7_BOLD_255_255_255, this);
        display->setFixedSize(kLabelWidth, kLabelHeight);
        mLabels.append(display);
    }
    PlaceLabels();
}

cStripLayoutRowLabels::~cStripLayoutRowLabels() = default;

void cStripLayoutRowLabels::SetLabelAlignment(Qt::Alignment alignment)
{
    for (cTextDisplay* label : mLabels)
        label->SetAlignment(alignment);
}

void cStripLayoutRowLabels::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceLabels();
}

void cStripLayoutRowLabels::PlaceLabels()
{
    const int length = cChannelStripWithMeters::ScaleLength(height());
    const int base = length - 5;
    for (qsizetype i = 0; i < mLabels.size(); ++i) {
        // Offsets count up from the bottom while y grows downward, hence the subtraction. At
        // height 578 the scale is 480 long and the base 475, so an offset of 200 puts the label at
        // y 275.
        const int offset = ScaleValueToPixels(kScaleLabels[i].mLevel, cChannelStripWithMeters::kMeterScaleMinimum,
                                              cChannelStripWithMeters::kMeterScaleMaximum, length);
        mLabels[i]->move(0, base - offset);
    }
}
