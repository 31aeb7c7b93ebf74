/*
 * Arranges boxes of socket cells in rows and paints the frame, labels and title around them. Setup
 * first works out every box rectangle and the widget's height, then creates the cells relative to
 * those rectangles and adds a permission guard to each. Connecting or clearing a device changes
 * just a flag, a name and two counts; GetTitleText and GetConnectedArea turn these into text and a
 * rectangle whenever paintEvent runs. The counts refer to the first cells of the input and output
 * lists, so the order of the records matters.
 */
#include "ui/routing/socketgroupwidget.h"

#include "net/core/errorreport.h"
#include "net/records/userprofile.h"
#include "ui/constants/fonts.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/routing/socketwidget.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

constexpr int kMargin = 7;
// The panel width of 790 less the margin of 7; a box may not reach past it.
constexpr int kRowRight = 783;
constexpr int kBoxGap = 6;
constexpr int kRowGap = 20;

const QColor kLightGrey(200, 200, 200);
const QColor kDarkGrey(50, 50, 50);
const QColor kBlack(0, 0, 0);

// The band behind a text drawn over a box border: 1.33 times the text's width plus 4.
int BandWidth(const QFontMetrics& metrics, const QString& text)
{
    // A text 40 pixels wide gives int(53.2 + 4) = 57.
    return int(1.33 * metrics.horizontalAdvance(text) + 4);
}

} // namespace

cSocketGroupWidget::cSocketGroupWidget(bool deviceConnected, QWidget* parent, cFormBase* form)
    : QWidget(parent)
    , mForm(form)
    , mDeviceConnected(deviceConnected)
{
}

cSocketGroupWidget::~cSocketGroupWidget() = default;

void cSocketGroupWidget::Setup(const QList<sSocketGroupRecord>& records, const QString& groupName)
{
    mGroupName = groupName;
    if (records.isEmpty())
        VX_REPORT_ERROR("Socket group \"%s\" set up without boxes", qPrintable(groupName));

    QList<sSocketGroupRecord> boxes;
    int x = kMargin;
    int rowTop = kMargin;
    int rowHeight = 0;
    for (const sSocketGroupRecord& record : records) {
        // Zero columns would divide by zero below, and a negative first socket would index before
        // the list. A box left out takes no space in the row.
        if (record.mColumns <= 0 || record.mSocketCount < 0 || record.mCellHeight < 0 || record.mFirstSocket < 0) {
            VX_REPORT_ERROR("Socket group \"%s\": box of %d sockets in %d columns left out", qPrintable(groupName),
                            record.mSocketCount, record.mColumns);
            continue;
        }
        // Rounds up, so a part-filled row counts: 10 sockets in 4 columns make (10 + 3) / 4 = 3
        // rows.
        const int rows = (record.mSocketCount + record.mColumns - 1) / record.mColumns;
        // Four columns give 63 * 4 + 7 = 259: 4 pixels before the cells and 3 after them. Three
        // rows of 30-pixel cells give 3 * 31 + 16 = 109, where 13 pixels at the top leave room for
        // the label.
        const int boxWidth = kCellWidth * record.mColumns + 7;
        const int boxHeight = rows * (record.mCellHeight + 1) + 16;
        // With boxes 259 wide, the first two start at 7 and 272. A third at 537 would end at 796,
        // past 783, so it starts a new row at 7; with boxes 109 high that row's top is 7 + 109 +
        // 20 = 136. Twelve columns, 763 pixels, are the most that fit.
        if (x + boxWidth > kRowRight) {
            rowTop += rowHeight + kRowGap;
            x = kMargin;
            rowHeight = 0;
        }
        // The caller's records are const, so the rectangle goes into a copy.
        sSocketGroupRecord box = record;
        box.mBox = QRect(x, rowTop, boxWidth, boxHeight);
        x += boxWidth + kBoxGap;
        rowHeight = std::max(rowHeight, boxHeight);
        boxes.append(box);
    }
    setFixedSize(kWidth, rowTop + rowHeight + kMargin);

    for (const sSocketGroupRecord& box : boxes) {
        for (int i = 0; i < box.mSocketCount; ++i) {
            const int index = box.mFirstSocket + i;
            // The index runs in the record's own list. Running past its end stops this box alone;
            // its rectangle keeps the size worked out for the full count.
            if (index >= box.mSockets.size()) {
                VX_REPORT_ERROR("Socket group \"%s\": socket %d is past the list of %d sockets", qPrintable(groupName),
                                index, int(box.mSockets.size()));
                break;
            }
            // Cells fill row by row: cell 5 of a four-column box lands in row 1, column 1.
            const int row = i / box.mColumns;
            const int column = i % box.mColumns;
            auto* cell = new cSocketWidget(box.mSockets.at(index), this);
            cell->setGeometry(box.mBox.x() + 4 + kCellWidth * column, box.mBox.y() + 13 + (box.mCellHeight + 1) * row,
                              kCellWidth, box.mCellHeight);
            (box.mInputSockets ? mInputSockets : mOutputSockets).append(cell);
            connect(cell, &cSocketWidget::Touched, this, &cSocketGroupWidget::SocketTouched);
            connect(cell, &cSocketWidget::AudioChanged, this, &cSocketGroupWidget::SocketAudioChanged);
        }
    }
    mBoxes = boxes;

    // A group created as connected counts all its cells as the device's, so the whole frame is
    // black. The limit of 255 matters because the counts are single bytes: 300 would wrap to 44.
    if (mDeviceConnected) {
        mDeviceInputs = UBYTE(std::min<qsizetype>(mInputSockets.size(), 255));
        mDeviceOutputs = UBYTE(std::min<qsizetype>(mOutputSockets.size(), 255));
    }
    // as_const keeps the loop from detaching the shared list.
    for (cSocketWidget* cell : std::as_const(mInputSockets))
        new cPermissionBlockingWidget(cell, mForm, PERMISSION_INPUT_PATCHBAY);
    for (cSocketWidget* cell : std::as_const(mOutputSockets))
        new cPermissionBlockingWidget(cell, mForm, PERMISSION_OUTPUT_AND_FX_PATCHBAY);
    UpdateLater(this);
}

void cSocketGroupWidget::HandleDeviceConnection(const QString& deviceName, UBYTE deviceInputs, UBYTE deviceOutputs)
{
    // Both counts are checked before anything is stored, so a refused device leaves the former
    // connection as it was.
    if (deviceInputs > mInputSockets.size()) {
        VX_REPORT_ERROR("Cannot HandleDeviceConnection where device has %d input sockets and this has %d input sockets",
                        int(deviceInputs), int(mInputSockets.size()));
        return;
    }
    if (deviceOutputs > mOutputSockets.size()) {
        VX_REPORT_ERROR("Cannot HandleDeviceConnection where device has %d output sockets and this has %d output sockets",
                        int(deviceOutputs), int(mOutputSockets.size()));
        return;
    }
    // Reported but still accepted, unlike the two cases above.
    if ((deviceInputs == 0 && !mInputSockets.isEmpty()) || (deviceOutputs == 0 && !mOutputSockets.isEmpty()))
        VX_REPORT_ERROR("HandleDeviceConnection: device \"%s\" has %d input and %d output sockets",
                        qPrintable(deviceName), int(deviceInputs), int(deviceOutputs));
    mDeviceConnected = true;
    mDeviceName = deviceName;
    mDeviceInputs = deviceInputs;
    mDeviceOutputs = deviceOutputs;
    UpdateLater(this);
}

// Name and counts stay as they were, so GetDeviceName still returns the last device. The title and
// the black area test the flag first and do not show them.
void cSocketGroupWidget::ClearDeviceConnection()
{
    mDeviceConnected = false;
    UpdateLater(this);
}

QString cSocketGroupWidget::GetTitleText() const
{
    if (mGroupName.isEmpty())
        return QString();
    if (!mDeviceConnected)
        return mGroupName + tr(" (NO DEVICE - SETUP ONLY)");
    // Connected without a name is the state of a group created as connected; its title has no
    // suffix.
    if (mDeviceName.isEmpty())
        return mGroupName;
    //: %1:Device name
    return mGroupName + tr(" (CONNECTED - %1)").arg(mDeviceName);
}

QRect cSocketGroupWidget::GetConnectedArea() const
{
    if (!mDeviceConnected)
        return QRect();
    const int inputs = std::min<int>(mDeviceInputs, int(mInputSockets.size()));
    const int outputs = std::min<int>(mDeviceOutputs, int(mOutputSockets.size()));
    int lowerEdge;
    // With every cell covered, the black reaches the bottom of the frame, not just the last row.
    // The sum keeps a group without cells out of this case.
    if (inputs == mInputSockets.size() && outputs == mOutputSockets.size() && inputs + outputs > 0) {
        lowerEdge = height() - 1;
    } else {
        const QWidget* input = inputs > 0 ? mInputSockets.at(inputs - 1) : nullptr;
        const QWidget* output = outputs > 0 ? mOutputSockets.at(outputs - 1) : nullptr;
        const QWidget* lower = output;
        // Takes whichever of the last covered input and output cells lies lower. If 5 of 8 inputs
        // in four columns are covered and there are no outputs, the fifth cell starts at y 51 and
        // is 30 high, so the edge is 81.
        if (!output || (input && input->y() > output->y()))
            lower = input;
        if (!lower)
            return QRect();
        lowerEdge = lower->y() + lower->height();
    }
    return QRect(0, 0, width() - 1, lowerEdge);
}

void cSocketGroupWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    const QFont& font = FD_SWIS_BLKCN_10.GetFont();
    const QFontMetrics metrics(font);

    QPainterPath frame;
    // The half-pixel shift puts the one-pixel line in the middle of a pixel, which keeps it sharp.
    frame.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 10, 10);
    painter.fillPath(frame, kDarkGrey);
    const QRect connectedArea = GetConnectedArea();
    if (!connectedArea.isEmpty()) {
        QPainterPath area;
        area.addRect(connectedArea);
        // Cut to the frame, so the black does not spill over the rounded corners.
        painter.fillPath(area.intersected(frame), kBlack);
    }
    painter.strokePath(frame, QPen(kLightGrey, 1));

    for (const sSocketGroupRecord& box : mBoxes) {
        painter.setPen(QPen(kLightGrey, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.mBox.adjusted(1, 1, -1, -1), 5, 5);
        painter.setFont(font);
        painter.setPen(kLightGrey);
        if (box.mLabel.isEmpty())
            continue;
        const int labelWidth = BandWidth(metrics, box.mLabel);
        const QRect label(box.mBox.right() - 7 - labelWidth, box.mBox.top(), labelWidth, 11);
        // The band covers the border line behind the text and has to match its surroundings: black
        // if it lies wholly in the connected area, grey otherwise, also when that area is empty.
        painter.fillRect(label, connectedArea.contains(label) ? kBlack : kDarkGrey);
        painter.drawText(label, Qt::AlignCenter, box.mLabel);
    }

    const QString title = GetTitleText();
    if (title.isEmpty() || mBoxes.isEmpty())
        return;
    painter.setFont(font);
    painter.setPen(kLightGrey);
    // The title sits on the first box's top border, at the left, while labels sit at the right.
    const QRect titleRect(mBoxes.first().mBox.left() + 8, mBoxes.first().mBox.top(), BandWidth(metrics, title), 11);
    painter.fillRect(titleRect, connectedArea.contains(titleRect) ? kBlack : kDarkGrey);
    painter.drawText(titleRect, Qt::AlignCenter, title);
}
