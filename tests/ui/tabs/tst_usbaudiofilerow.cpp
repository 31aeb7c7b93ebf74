// The USB audio file row: the name centred and clipped 4 pixels in from each side, and the record,
// play or pause mark at (left + 8, top + 10) when the page's file is exactly the row's.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/tabs/usbaudiofilelistwidgetpainter.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace tst_usbaudiofilerow {

// The USB audio page as far as a row asks it.
class cUSBAudioManagerForm : public cUSBAudioFileStates
{
public:
    QString GetRecordingFile() const override { return mRecording; }
    QString GetPlayingFile() const override { return mPlaying; }
    QString GetPausedFile() const override { return mPaused; }

    QString mRecording;
    QString mPlaying;
    QString mPaused;
};

const QRect kRow(10, 20, 280, 40);

// The row painted on black with a white pen, as the list box hands the painter over.
QImage PaintRow(cAbstractListItem& row)
{
    QImage image(320, 80, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Swis721 BlkCn BT"), 12));
    row.Paint(&painter, kRow);
    return image;
}

// The same text without the row, and the icons in order where the row puts them.
QImage Expected(const QString& text, const QList<int>& icons)
{
    QImage image(320, 80, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Swis721 BlkCn BT"), 12));
    painter.drawText(kRow.adjusted(4, 0, -4, 0), Qt::AlignCenter, text);
    for (int icon : icons)
        painter.drawImage(kRow.topLeft() + QPoint(8, 10),
                          cImageManager::Instance()->GetIconImages().GetImage(static_cast<cIconImages::eIcon>(icon)));
    return image;
}

class tst_USBAudioFileRow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }
    void cleanupTestCase() { cImageManager::DestroyInstance(); }

    void marksTheFileThePageWorksOn_data()
    {
        QTest::addColumn<QString>("recording");
        QTest::addColumn<QString>("playing");
        QTest::addColumn<QString>("paused");
        QTest::addColumn<QList<int>>("icons"); // drawn in this order
        const QString file = QStringLiteral("take.wav");
        const int record = cIconImages::ICON_SMALL_RECORD;
        const int play = cIconImages::ICON_SMALL_PLAY;
        QTest::newRow("idle") << "" << "" << "" << QList<int> {};
        QTest::newRow("recording") << file << "" << "" << QList<int> { record };
        QTest::newRow("paused") << "" << "" << file << QList<int> { int(cIconImages::ICON_SMALL_PAUSE) };
        QTest::newRow("play over record") << file << file << "" << QList<int> { record, play };
        QTest::newRow("case differs") << "" << "TAKE.wav" << "" << QList<int> {};
        QTest::newRow("another file") << "" << "other.wav" << "" << QList<int> {};
    }
    void marksTheFileThePageWorksOn()
    {
        QFETCH(QString, recording);
        QFETCH(QString, playing);
        QFETCH(QString, paused);
        QFETCH(QList<int>, icons);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/take.wav");
        auto absolute = [&](const QString& name) { return name.isEmpty() ? QString() : dir.path() + u'/' + name; };
        cUSBAudioManagerForm page;
        page.mRecording = absolute(recording);
        page.mPlaying = absolute(playing);
        page.mPaused = absolute(paused);
        cUSBAudioFileListWidgetPainter row(QFileInfo(path), &page);
        QCOMPARE(row.GetDescription(), QStringLiteral("take.wav"));
        QCOMPARE(PaintRow(row), Expected(row.GetDescription(), icons));
        if (!icons.isEmpty()) // the mark is there at all
            QVERIFY(PaintRow(row) != Expected(row.GetDescription(), {}));
    }

    void aLongNameIsClippedFourPixelsIn()
    {
        cUSBAudioManagerForm page;
        cUSBAudioFileListWidgetPainter row(QFileInfo(QStringLiteral("/media/usb/") + QString(60, u'W') + ".wav"), &page);
        const QImage image = PaintRow(row);
        int inside = 0;
        for (int y = kRow.top(); y <= kRow.bottom(); ++y) {
            for (int x = kRow.left(); x < kRow.left() + 4; ++x)
                QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));
            for (int x = kRow.right() - 3; x <= kRow.right(); ++x)
                QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));
            inside += image.pixel(kRow.left() + 4, y) != qRgb(0, 0, 0) || image.pixel(kRow.right() - 4, y) != qRgb(0, 0, 0);
        }
        QVERIFY(inside > 0); // the text reaches the inset edges
    }
};

VX_TEST_CLASS(tst_USBAudioFileRow)

} // namespace tst_usbaudiofilerow

#include "tst_usbaudiofilerow.moc"
