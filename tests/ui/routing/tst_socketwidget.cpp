// The socket cell on real sockets and the channel model's point manager: its lamps and their
// places, what it shows of the patch (unpatched, several destinations, no channel behind it),
// the channel it follows, and a second setup; its texts drawn clear of each other and of the
// connector picture.
#include "console/channels/channeltesthelpers.h"
#include "console/sockets/socket.h"
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/routing/socketwidget.h"
#include "ui/widgets/ledwidget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_socketwidget {

// A missing lamp counts as one without text, so callers need not test for null.
QString LampText(const cLEDWidget* lamp)
{
    return lamp ? lamp->GetText() : QString();
}

// Reads the number after the last space of the lamp's object name. Unlike LampText it needs a lamp
// that exists.
int DriverNumber(const cLEDWidget* lamp)
{
    return lamp->objectName().section(QLatin1Char(' '), -1).toInt();
}

// Uses the default render flags, so the child widgets, such as the lamps, are in the picture too.
// The black fill gives translucent parts a known ground.
QImage Render(cSocketWidget& cell)
{
    QImage image(cell.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    cell.render(&image);
    return image;
}

// The rows (first, last) in which two pictures differ; (-1, -1) when they do not.
std::pair<int, int> DifferingRows(const QImage& a, const QImage& b)
{
    int first = -1;
    int last = -1;
    // Reads b at the coordinates of a, so both pictures must have the same size. One differing
    // pixel settles a row, so the scan goes on to the next; first is set once and last moves down
    // with each differing row.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
    return { first, last };
}

// The first row of a picture with any visible pixel.
int FirstInkedRow(const QImage& image)
{
    // Pixels with an alpha of 32 or less count as empty, so a faint soft edge is not taken for the
    // start of the picture. A picture with nothing visible gives its height, one past the last
    // row.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 32)
                return y;
    return image.height();
}

class tst_SocketWidget : public QObject
{
    Q_OBJECT

private slots:
    // The I/O page's cells (63 by 82): the channel's name lies below the patch's name and above
    // the connector, touching neither.
    void TextsClearOfEachOther_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("name");
        QTest::newRow("input") << true << QStringLiteral("25");
        QTest::newRow("output with descenders") << false << QStringLiteral("Gtr Jpq");
    }

    // Finds the rows of the channel's name by drawing the cell without and with it and comparing
    // the two pictures. What differs is the name, so its place is measured from real pixels and
    // not worked out from the layout.
    void TextsClearOfEachOther()
    {
        QFETCH(bool, input);
        QFETCH(QString, name);
        // Must come before the cell is drawn and the metrics are taken: without the font Qt would
        // substitute another one, and the measured rows would belong to different letters.
        vxtest::LoadArtworkFonts();
        channeltest::sChannelFixture model;
        const sSocketServices services { &model.mPoints };
        cSocket inputSocket(SOURCE_REMOTE_INPUTS, 4, SOCKET_LOCATION_REMOTE, 0, services);
        cSocket outputSocket(TARGET_REMOTE_OUTPUTS, 4, SOCKET_LOCATION_REMOTE, 0, services);
        cSocketWidget cell(input ? &inputSocket : &outputSocket, nullptr);
        cell.resize(63, 82);
        // This and the next check guard the measurements: with no patch text or no connector
        // picture there would be nothing for the name to touch, and the test would pass without
        // proving anything.
        QVERIFY(!cell.GetAudioText().isEmpty());
        QVERIFY(!cell.GetConnectorImage().isNull());
        const QImage withoutName = Render(cell);
        cell.ChannelNameChanged(name, nullptr);
        const auto [nameTop, nameBottom] = DifferingRows(withoutName, Render(cell));
        QVERIFY2(nameTop >= 0, "the channel's name is drawn");

        // The patch's name, 8 points, at the top of the cell.
        const QFontMetrics metrics(QFont(QStringLiteral("Swis721 BlkCn BT"), 8));
        // The text's baseline is at 2 + ascent, and the bottom of the tight rectangle is counted
        // from the baseline downwards. Adding "gjpqy" brings in the full depth of descenders even
        // when the patch's name has none, so the limit is the strictest one.
        const int audioBottom = 2 + metrics.ascent() + metrics.tightBoundingRect(cell.GetAudioText() + "gjpqy").bottom();
        QVERIFY2(nameTop > audioBottom, qPrintable(QStringLiteral("name from row %1, patch text to row %2")
                                                       .arg(nameTop).arg(audioBottom)));
        // The connector picture stands on the cell's lower edge, 10 pixels up.
        const QImage& connector = cell.GetConnectorImage();
        // Empty rows at the top of the picture do not count as connector. A picture 30 high with 2
        // empty rows, in a cell 82 high, would start at 82 - 10 - 30 + 2 = 44.
        const int connectorTop = cell.height() - 10 - connector.height() + FirstInkedRow(connector);
        QVERIFY2(nameBottom < connectorTop, qPrintable(QStringLiteral("name to row %1, connector from row %2")
                                                          .arg(nameBottom).arg(connectorTop)));
    }

    void Lamps_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("connector");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("mic input") << true << int(SOCKET_LOCATION_REMOTE) << 0 << int(SOCKET_CONNECTOR_XLR)
                                   << "48V" << "";
        QTest::newRow("line input") << true << int(SOCKET_LOCATION_REMOTE) << 1 << int(SOCKET_CONNECTOR_PHONO)
                                    << "" << "";
        QTest::newRow("output") << false << int(SOCKET_LOCATION_REMOTE) << 3 << int(SOCKET_CONNECTOR_XLR)
                                << "POL" << "";
        // Odd and even go by the number in the row, counted from 0: 3 is odd and has its polarity
        // lamp on the right, 2 is even and has it on the left. The output with a plain XLR above
        // has the same number 3 but keeps the lamp on the left, so the connector decides whether
        // the number matters.
        QTest::newRow("shared odd output") << false << int(SOCKET_LOCATION_REMOTE) << 3
                                           << int(SOCKET_CONNECTOR_DIGITAL_XLR) << "" << "POL";
        QTest::newRow("shared even output") << false << int(SOCKET_LOCATION_REMOTE) << 2
                                            << int(SOCKET_CONNECTOR_DIGITAL_XLR) << "POL" << "";
        // These cells have two lamps. Polarity is placed by odd and even as for a shared
        // connector, and the stereo lamp takes the slot left over: 62 has "POL" left and "St L"
        // right, 63 has "St R" left and "POL" right.
        QTest::newRow("even Aviom output") << false << int(SOCKET_LOCATION_MONITOR) << 62
                                           << int(SOCKET_CONNECTOR_PORT) << "POL" << "St L";
        QTest::newRow("odd Aviom output") << false << int(SOCKET_LOCATION_MONITOR) << 63
                                          << int(SOCKET_CONNECTOR_PORT) << "St R" << "POL";
    }

    void Lamps()
    {
        QFETCH(bool, input);
        QFETCH(int, location);
        QFETCH(int, number);
        QFETCH(int, connector);
        QFETCH(QString, left);
        QFETCH(QString, right);
        channeltest::sChannelFixture model;
        const sSocketServices services { &model.mPoints };
        std::unique_ptr<cSocket> socket = input
            ? std::make_unique<cSocket>(SOURCE_REMOTE_INPUTS, number, eSocketLocation(location), number, services)
            : std::make_unique<cSocket>(TARGET_REMOTE_OUTPUTS, number, eSocketLocation(location), number, services);
        // Set before the cell is built, because the lamps depend on the connector and the cell is
        // given its socket in the constructor.
        socket->SetConnector(eSocketConnector(connector));
        cSocketWidget cell(socket.get(), nullptr);
        cell.resize(60, 50);
        cell.show(); // the lamps are placed again at the size the cell is shown with
        QVERIFY(QTest::qWaitForWindowExposed(&cell));

        QString shownLeft;
        QString shownRight;
        // Lamps are told apart by where they stand, not by which getter returned them, since the
        // polarity lamp can be in either slot. A lamp in neither slot fails the test, so one left
        // at an old position is noticed.
        for (const cLEDWidget* lamp : { cell.GetIndicatorLED(), cell.GetAviomLED() }) {
            if (!lamp)
                continue;
            if (lamp->geometry() == cSocketWidget::LeftLampSlot())
                shownLeft = LampText(lamp);
            else if (lamp->geometry() == cell.RightLampSlot())
                shownRight = LampText(lamp);
            else
                QFAIL("a lamp outside both slots");
        }
        QCOMPARE(shownLeft, left);
        QCOMPARE(shownRight, right);
        if (cell.GetAviomLED()) {
            // The stereo driver is numbered first, the polarity driver next.
            QVERIFY(cell.GetAviomLED()->objectName().startsWith(QLatin1String("SocketWidget AviomStDriver ")));
            // Only the difference of 1 is checked, so the test does not depend on how many cells
            // were built before.
            QCOMPARE(DriverNumber(cell.GetIndicatorLED()), DriverNumber(cell.GetAviomLED()) + 1);
        }
        if (input && cell.GetIndicatorLED())
            QVERIFY(cell.GetIndicatorLED()->objectName().startsWith(QLatin1String("SocketWidget PhantomDriver ")));
    }

    // Unpatched sockets show the manager's placeholder, not hatched, in light grey; an input that
    // feeds two channels names the first and adds " ..."; with no channel behind the patch the
    // cell is hatched in orange unless the far end is a socket or a listed point type.
    void Patches()
    {
        channeltest::sChannelFixture model;
        const sSocketServices services { &model.mPoints };
        cSocket input(SOURCE_REMOTE_INPUTS, 4, SOCKET_LOCATION_REMOTE, 0, services);
        cSocket output(TARGET_REMOTE_OUTPUTS, 5, SOCKET_LOCATION_REMOTE, 0, services);
        cSocketWidget inputCell(&input, nullptr);
        cSocketWidget outputCell(&output, nullptr);
        // The placeholders are crossed over: an output lacks a source, an input lacks a target.
        QCOMPARE(outputCell.GetAudioText(), model.mPoints.GetNoSourcePoint()->GetParentBasedName());
        QCOMPARE(inputCell.GetAudioText(), model.mPoints.GetNoTargetPoint()->GetParentBasedName());
        for (const cSocketWidget* cell : { &inputCell, &outputCell }) {
            QCOMPARE(cell->GetOutlineColour(), QColor(224, 224, 224, 192));
            QVERIFY(!cell->IsUnlinked());
            QVERIFY(cell->GetChannelName().isEmpty());
        }

        // Created after the cell, so signals from its set-up are not counted and the two
        // assignments below must account for at least two.
        QSignalSpy changed(&inputCell, &cSocketWidget::AudioChanged);
        model.mPoints.Assign(TARGET_CHANNEL_INPUTS, 0, SOURCE_REMOTE_INPUTS, 4);
        model.mPoints.Assign(TARGET_CHANNEL_INPUTS, 1, SOURCE_REMOTE_INPUTS, 4);
        QVERIFY(changed.count() >= 2);
        const QList<cAudioRecievePoint*> fed = input.GetSendPoint()->GetRecievePoints();
        QCOMPARE(fed.size(), 2);
        // The first entry of the send point's list gives the name. The suffix only says that there
        // are more, not how many.
        QCOMPARE(inputCell.GetAudioText(), fed.first()->GetParentBasedName() + QStringLiteral(" ..."));
        cChannel* channel = input.GetPatchedChannel();
        QVERIFY(channel);
        QCOMPARE(inputCell.GetChannel(), channel);
        QCOMPARE(inputCell.GetChannelName(), channel->GetName());
        // The outline is the channel's colour made lighter by half, not the colour itself. The
        // same step is applied to the orange used further down.
        QCOMPARE(inputCell.GetOutlineColour(), channel->GetColour().lighter(150));
        QVERIFY(!inputCell.IsUnlinked());
        // The signal is emitted by hand with a colour that the channel itself was not given, so
        // the check passes only if the cell takes the colour from the signal. The name below is
        // tested the same way.
        emit channel->ChannelColourChanged(eLCDBacklightColours(0), QColor(10, 20, 200), channel);
        QCOMPARE(inputCell.GetOutlineColour(), QColor(10, 20, 200).lighter(150));
        emit channel->ChannelNameChanged(QStringLiteral("Vox"), channel);
        QCOMPARE(inputCell.GetChannelName(), QStringLiteral("Vox"));

        const QColor orange = QColor(255, 128, 0, 192).lighter(150);
        // Socket to socket: no channel, not hatched.
        model.mPoints.Assign(TARGET_REMOTE_OUTPUTS, 5, SOURCE_REMOTE_INPUTS, 4);
        QVERIFY(!outputCell.GetChannel());
        QVERIFY(!outputCell.IsUnlinked());
        QCOMPARE(outputCell.GetOutlineColour(), orange);
        // A listed source type (an effect unit output): not hatched.
        model.mPoints.Assign(TARGET_REMOTE_OUTPUTS, 5, SOURCE_FX_UNIT_OUTPUTS, 0);
        QVERIFY(!outputCell.IsUnlinked());
        QCOMPARE(outputCell.GetOutlineColour(), orange);
        // An input feeding an effect unit input: no channel, not listed, hatched.
        cSocket other(SOURCE_REMOTE_INPUTS, 6, SOCKET_LOCATION_REMOTE, 0, services);
        model.mPoints.Assign(TARGET_FX_UNIT_INPUTS, 0, SOURCE_REMOTE_INPUTS, 6);
        // Built after the assignment, so this cell has to read an existing patch during set-up,
        // where the two cells above learned of theirs through changes.
        cSocketWidget otherCell(&other, nullptr);
        QVERIFY(otherCell.IsUnlinked());
        QCOMPARE(otherCell.GetOutlineColour(), orange);
        QVERIFY(otherCell.GetChannelName().isEmpty());
    }

    // Cells that look alike share one outline picture; a cell whose colour or size changes draws
    // a picture of its own in the new look, and the others keep theirs.
    void OutlineSharedByCellsThatLookAlike()
    {
        channeltest::sChannelFixture model;
        const sSocketServices services { &model.mPoints };
        cSocket first(TARGET_REMOTE_OUTPUTS, 4, SOCKET_LOCATION_REMOTE, 0, services);
        cSocket second(TARGET_REMOTE_OUTPUTS, 5, SOCKET_LOCATION_REMOTE, 0, services);
        cSocketWidget firstCell(&first, nullptr);
        cSocketWidget secondCell(&second, nullptr);
        QVERIFY(firstCell.GetOutlinePicture().isNull()); // drawn with the first paint
        // Samples the left edge at half height, where the outline runs straight and no corner gets
        // in the way. It reads the outline picture itself and not the finished cell, so the alpha
        // can be compared as well.
        const auto edgeOf = [](const cSocketWidget& cell) {
            return cell.GetOutlinePicture().toImage().pixelColor(0, cell.height() / 2).rgba();
        };
        const QRgb unpatched = qRgba(224, 224, 224, 192);
        for (cSocketWidget* cell : { &firstCell, &secondCell }) {
            cell->resize(63, 82);
            Render(*cell);
            QCOMPARE(cell->GetOutlinePicture().size(), QSize(63, 82));
            QCOMPARE(edgeOf(*cell), unpatched);
        }
        // Two pixmaps have the same cache key only when they share the same data. Equal keys
        // therefore prove one shared picture, where comparing pixels would also accept two equal
        // copies.
        QCOMPARE(firstCell.GetOutlinePicture().cacheKey(), secondCell.GetOutlinePicture().cacheKey());
        const QImage secondBefore = Render(secondCell);

        const QImage firstBefore = Render(firstCell);
        // Calls the slot on the first cell alone, with no channel, so nothing else tells the
        // second cell about a colour.
        firstCell.ChannelColourChanged(eLCDBacklightColours(0), QColor(200, 0, 0), nullptr);
        const QImage firstAfter = Render(firstCell);
        QVERIFY(firstCell.GetOutlinePicture().cacheKey() != secondCell.GetOutlinePicture().cacheKey());
        // 200 made lighter by half is 300, which is over 255. Qt then takes the excess of 45 from
        // the saturation, so the result is about (255, 45, 45) and not pure red.
        const QRgb red = QColor(200, 0, 0).lighter(150).rgba();
        QCOMPARE(edgeOf(firstCell), red);
        // Row 41 is half the height of 82, the point edgeOf samples. This red is opaque, so the
        // rendered cell shows it unchanged, while the grey with alpha 192 is darkened by the black
        // beneath.
        QCOMPARE(firstAfter.pixel(0, 41), red);
        QVERIFY(firstBefore.pixel(0, 41) != red);
        QCOMPARE(Render(secondCell), secondBefore);
        QCOMPARE(edgeOf(secondCell), unpatched);

        secondCell.resize(60, 50);
        // The picture is renewed while painting, so the cell has to be drawn before the new size
        // can be read. The size is part of the look, so a shared picture of 63 by 82 would not do
        // here.
        Render(secondCell);
        QCOMPARE(secondCell.GetOutlinePicture().size(), QSize(60, 50));
        QCOMPARE(edgeOf(secondCell), unpatched);
    }

    void SetupOnceAndNothingBefore()
    {
        channeltest::sChannelFixture model;
        const sSocketServices services { &model.mPoints };
        cSocket first(TARGET_REMOTE_OUTPUTS, 0, SOCKET_LOCATION_REMOTE, 0, services);
        cSocket second(TARGET_REMOTE_OUTPUTS, 1, SOCKET_LOCATION_REMOTE, 0, services);
        // Built without a socket: until Setup is called the cell must bear a change signal and a
        // paint, and simply show nothing of a patch.
        cSocketWidget cell(nullptr);
        cell.resize(60, 50);
        cell.SocketAudioChanged(); // nothing to read yet
        QVERIFY(cell.GetAudioText().isEmpty());
        QVERIFY(cell.GetConnectorImage().isNull());
        QImage image(cell.size(), QImage::Format_ARGB32);
        cell.render(&image); // shows number 1 and no picture

        cell.Setup(&first);
        // Starts after the first Setup, so the one error counted belongs to the second. That call
        // must change nothing: the cell stays with the first socket.
        vxtest::cReportCapture reports;
        cell.Setup(&second);
        QCOMPARE(reports.CountErrors(QStringLiteral("Socket widget is already set up")), 1);
        QCOMPARE(cell.GetSocket(), &first);
    }

    void Touch()
    {
        channeltest::sChannelFixture model;
        cSocket socket(TARGET_REMOTE_OUTPUTS, 0, SOCKET_LOCATION_REMOTE, 0, sSocketServices { &model.mPoints });
        cSocketWidget cell(&socket, nullptr);
        cell.resize(60, 50);
        QSignalSpy touched(&cell, &cSocketWidget::Touched);
        QTest::mouseClick(&cell, Qt::RightButton);
        QCOMPARE(touched.count(), 0);
        // Selected before the click so that the signal's second argument can be seen to carry the
        // selection. The cell is still selected afterwards, so a click only reports and does not
        // switch the selection itself.
        cell.SetSelected(true);
        QTest::mouseClick(&cell, Qt::LeftButton);
        QCOMPARE(touched.count(), 1);
        QCOMPARE(touched.first().at(1).toBool(), true);
        QVERIFY(cell.IsSelected());
    }
};

VX_TEST_CLASS(tst_SocketWidget)
} // namespace tst_socketwidget
#include "tst_socketwidget.moc"
