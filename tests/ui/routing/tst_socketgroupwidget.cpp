// The socket group of the outputs page with real sockets: box rows, cells and their permission
// overlays, the titles, the black area of a connected device, and records and devices that do not
// fit (reported, nothing indexed past a list).
#include "console/channels/channeltesthelpers.h"
#include "console/sockets/socket.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/routing/socketgroupwidget.h"
#include "ui/routing/socketwidget.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

namespace tst_socketgroupwidget {

// Stage-box inputs and outputs on the channel model's point manager (every permission held).
struct sSockets
{
    // Owns the sockets in one vector, inputs first, so output i is at inputs + i: with 24 inputs,
    // output 5 is entry 29. The two lists hold plain pointers into it. They stay valid while the
    // vector grows, because the sockets themselves are on the heap and do not move.
    sSockets(int inputs, int outputs)
    {
        const sSocketServices services { &mModel.mPoints };
        for (int i = 0; i < inputs; ++i)
            mOwned.push_back(std::make_unique<cSocket>(SOURCE_REMOTE_INPUTS, i, SOCKET_LOCATION_REMOTE, 0, services));
        for (int i = 0; i < outputs; ++i)
            mOwned.push_back(std::make_unique<cSocket>(TARGET_REMOTE_OUTPUTS, i, SOCKET_LOCATION_REMOTE, 0, services));
        for (int i = 0; i < inputs; ++i)
            mInputs.append(mOwned[i].get());
        for (int i = 0; i < outputs; ++i)
            mOutputs.append(mOwned[inputs + i].get());
    }
    // Must stay the first member. The sockets are given a pointer to its point manager, and
    // members are destroyed in reverse order, so the manager outlives them.
    channeltest::sChannelFixture mModel;
    std::vector<std::unique_ptr<cSocket>> mOwned;
    QList<cSocket*> mInputs;
    QList<cSocket*> mOutputs;
};

// Takes the whole socket list; first and count pick the part that the box shows. First 16 with
// count 8 means entries 16 to 23.
sSocketGroupRecord Record(bool inputs, const QList<cSocket*>& sockets, int first, int count, int columns,
                          int cellHeight = 30, const QString& label = QString())
{
    sSocketGroupRecord record;
    record.mInputSockets = inputs ? 1 : 0;
    record.mFirstSocket = first;
    record.mSocketCount = count;
    record.mSockets = sockets;
    record.mColumns = columns;
    record.mCellHeight = cellHeight;
    record.mLabel = label;
    return record;
}

// Draws the group and its cells but not the window background, onto a transparent image, so any
// colour found in the picture was painted by the widgets.
QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class tst_SocketGroupWidget : public QObject
{
    Q_OBJECT

private slots:
    void BoxRows()
    {
        sSockets sockets(24, 12);
        cSocketGroupWidget group(false, nullptr, nullptr);
        group.Setup({ Record(true, sockets.mInputs, 0, 16, 8), Record(true, sockets.mInputs, 16, 8, 8),
                      Record(false, sockets.mOutputs, 0, 12, 4, 30, QStringLiteral("Outputs")) },
                    QStringLiteral("Stage Box"));
        const QList<sSocketGroupRecord>& boxes = group.GetBoxes();
        QCOMPARE(boxes.size(), 3);
        // 16 sockets in 8 columns make two rows. A row takes 31 pixels, the cell height of 30 plus
        // 1, and the box adds 16, giving 78. The width is 8 * 63 + 7 = 511.
        QCOMPARE(boxes[0].mBox, QRect(7, 7, 511, 2 * 31 + 16));
        // The second box starts a new row of boxes, 20 pixels below the end of the first: 7 + 78 +
        // 20 = 105.
        QCOMPARE(boxes[1].mBox, QRect(7, 7 + 78 + 20, 511, 31 + 16));
        // The output box stands beside the second input box, hence the same top of 105. Its left
        // edge is 7 + 511 + 6 = 524, and with a width of 4 * 63 + 7 = 259 it ends at 783, 7 short
        // of the group's width of 790.
        QCOMPARE(boxes[2].mBox, QRect(524, 105, 259, 3 * 31 + 16));
        // The taller box of the last row sets the height: 109 for the outputs against 47 for the
        // inputs, plus 7 below.
        QCOMPARE(group.size(), QSize(790, 105 + 109 + 7));

        QCOMPARE(group.GetInputSockets().size(), 24);
        QCOMPARE(group.GetOutputSockets().size(), 12);
        // Socket 9 in 8 columns is row 1, column 1. The first cell lies 4 pixels right of and 13
        // below the corner of the box, and one column adds 63, one row 31.
        QCOMPARE(group.GetInputSockets()[9]->geometry(), QRect(7 + 4 + 63, 7 + 13 + 31, 63, 30));
        QCOMPARE(group.GetOutputSockets()[5]->GetSocket(), sockets.mOutputs[5]);
        auto* inputGuard = group.GetInputSockets()[0]->findChild<cPermissionBlockingWidget*>();
        auto* outputGuard = group.GetOutputSockets()[0]->findChild<cPermissionBlockingWidget*>();
        // findChild returns null when there is no such child, so both are checked before they are
        // read. Inputs and outputs are guarded by different permissions.
        QVERIFY(inputGuard && outputGuard);
        QCOMPARE(int(inputGuard->GetPermission()), 30);
        QCOMPARE(int(outputGuard->GetPermission()), 31);

        QSignalSpy touched(&group, &cSocketGroupWidget::SocketTouched);
        QSignalSpy audio(&group, &cSocketGroupWidget::SocketAudioChanged);
        // The group passes on the signals of its cells, so whoever uses it need not connect to
        // single cells. The audio signal also has to name the cell it came from.
        emit group.GetOutputSockets()[2]->Touched(group.GetOutputSockets()[2], false);
        group.GetInputSockets()[3]->SocketAudioChanged();
        QCOMPARE(touched.count(), 1);
        QCOMPARE(audio.count(), 1);
        QCOMPARE(audio.last().at(0).value<cSocketWidget*>(), group.GetInputSockets()[3]);
    }

    void TenSocketsInFourColumns()
    {
        sSockets sockets(10, 0);
        cSocketGroupWidget group(false, nullptr, nullptr);
        group.Setup({ Record(true, sockets.mInputs, 0, 10, 4) }, QStringLiteral("Local"));
        // Ten sockets in four columns need a third row that is only partly filled: 3 * 31 + 16 =
        // 109. Rounding the rows down would give 78 and leave two sockets outside the box.
        QCOMPARE(group.GetBoxes()[0].mBox.height(), 109);
    }

    void Titles()
    {
        sSockets sockets(24, 12);
        cSocketGroupWidget group(false, nullptr, nullptr);
        group.Setup({ Record(true, sockets.mInputs, 0, 24, 8), Record(false, sockets.mOutputs, 0, 12, 4) },
                    QStringLiteral("Stage Box"));
        QCOMPARE(group.GetTitleText(), QStringLiteral("Stage Box (NO DEVICE - SETUP ONLY)"));
        QVERIFY(group.GetConnectedArea().isEmpty());
        group.HandleDeviceConnection(QStringLiteral("Box 1"), 24, 12);
        QCOMPARE(group.GetTitleText(), QStringLiteral("Stage Box (CONNECTED - Box 1)"));
        // A connected device without a name gives the plain title, neither the "CONNECTED" text
        // nor the "NO DEVICE" one.
        group.HandleDeviceConnection(QString(), 24, 12);
        QCOMPARE(group.GetTitleText(), QStringLiteral("Stage Box"));
        group.ClearDeviceConnection();
        QVERIFY(!group.IsDeviceConnected());

        // The console's own group is connected from the start: all of it black, no device name.
        sSockets local(8, 8);
        cSocketGroupWidget own(true, nullptr, nullptr);
        own.Setup({ Record(true, local.mInputs, 0, 8, 8), Record(false, local.mOutputs, 0, 8, 8) },
                  QStringLiteral("Local"));
        QCOMPARE(own.GetTitleText(), QStringLiteral("Local"));
        QCOMPARE(own.GetConnectedArea(), QRect(0, 0, 789, own.height() - 1));
    }

    void ConnectedAreaEndsAtTheLowerCoveredCell()
    {
        sSockets sockets(24, 12);
        cSocketGroupWidget group(false, nullptr, nullptr);
        group.Setup({ Record(true, sockets.mInputs, 0, 24, 8), Record(false, sockets.mOutputs, 0, 12, 4) },
                    QStringLiteral("Stage Box"));
        // Input cell 8 and output cell 4 both end row 0 (the boxes share a row): the output cell's
        // edge holds on the tie.
        group.HandleDeviceConnection(QStringLiteral("Box"), 8, 4);
        // Four outputs in four columns fill row 0, so the last covered cell is index 3. It starts
        // at y = 7 + 13 = 20 and is 30 high, which puts the edge at 50.
        const QRect output = group.GetOutputSockets()[3]->geometry();
        QCOMPARE(group.GetInputSockets()[7]->y(), output.y());
        const int edge = output.y() + output.height();
        QCOMPARE(group.GetConnectedArea(), QRect(0, 0, 789, edge));
        const QImage image = Render(group);
        // Column 3 lies left of the boxes, which begin at x = 7, so the pixel shows the group's
        // background and no cell. Three rows either side of the edge keep the check clear of the
        // boundary itself.
        QCOMPARE(image.pixelColor(3, edge - 3), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(3, edge + 3), QColor(50, 50, 50));

        // The lower of the two covered cells gives the edge.
        group.HandleDeviceConnection(QStringLiteral("Box"), 8, 8);
        // Output 8 is the last cell of row 1 and lies below input 8 in row 0, so the outputs
        // decide. The + 1 turns QRect::bottom(), the last row inside, into the edge.
        QCOMPARE(group.GetConnectedArea().bottom() + 1, group.GetOutputSockets()[7]->geometry().bottom() + 1);
        group.HandleDeviceConnection(QStringLiteral("Box"), 17, 4);
        // Input 17 is the first cell of row 2, while output 4 is still in row 0, so here the
        // inputs decide.
        QCOMPARE(group.GetConnectedArea().bottom() + 1, group.GetInputSockets()[16]->geometry().bottom() + 1);
    }

    void BadRecordsAndDevices()
    {
        vxtest::cReportCapture reports;
        sSockets sockets(24, 4);
        cSocketGroupWidget group(false, nullptr, nullptr);
        group.Setup({ Record(true, sockets.mInputs, 0, 8, 0), Record(true, sockets.mInputs, 20, 8, 8),
                      Record(false, sockets.mOutputs, 0, 4, 4) },
                    QStringLiteral("Box"));
        // Each of the first two records causes one error. The one with 0 columns gets no box. The
        // one that asks for 8 sockets from index 20 of 24 keeps the four that exist, 20 to 23. The
        // output record is untouched.
        QCOMPARE(group.GetBoxes().size(), 2);
        QCOMPARE(group.GetInputSockets().size(), 4);
        QCOMPARE(reports.Errors().size(), 2);

        // The limit is the number of cells the group really has, 4 inputs after the cut, not the
        // 24 sockets in the list. A device with more inputs or more outputs than that is refused,
        // and the group stays unconnected.
        group.HandleDeviceConnection(QStringLiteral("Big"), 25, 4);
        QVERIFY(reports.Errors().last().contains(
            QStringLiteral("Cannot HandleDeviceConnection where device has 25 input sockets and this has 4 input sockets")));
        QVERIFY(!group.IsDeviceConnected());
        group.HandleDeviceConnection(QStringLiteral("Big"), 4, 5);
        QVERIFY(!group.IsDeviceConnected());
        // A device with no sockets covers no cell, so there is no last cell to take an edge from
        // and the area has to be empty.
        group.HandleDeviceConnection(QStringLiteral("None"), 0, 0);
        QVERIFY(group.GetConnectedArea().isEmpty());
        Render(group);

        cSocketGroupWidget empty(false, nullptr, nullptr);
        empty.Setup({}, QStringLiteral("Nothing"));
        // Without boxes only the margins are left, 7 above and 7 below, while the width stays 790.
        QCOMPARE(empty.size(), QSize(790, 14));
        Render(empty);
    }
};

VX_TEST_CLASS(tst_SocketGroupWidget)

} // namespace tst_socketgroupwidget

#include "tst_socketgroupwidget.moc"
