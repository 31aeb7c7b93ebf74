// The library, scene and show rows: scene descriptions and following the patch intermediate's name
// and allocation changes (names and allocations arrive as real messages on the router), rows
// without a patch intermediate, the tick, the marked overlay and the cue list row's dustbin inside
// a list box, the library row's icon, type and font, and the show row and sort orders.
#include "console/show/show.h"
#include "model/scenes/patchintermediate.h"
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/librarylistwidgetpainter.h"
#include "ui/lists/listboxboxwidget.h"
#include "ui/lists/liststesthelpers.h"
#include "ui/lists/scenelistwidgetpainter.h"
#include "ui/lists/showlistwidgetpainter.h"

#include <QFileInfo>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cstring>

namespace tst_listrows {

using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// A patch intermediate on the router, fed names and allocations as the patch manager sends them.
struct sSceneMemory
{
    // The registry lock covers the creation of both objects and ends with the inner block, before
    // Drain() lets the router work. The manager is created first and outlives the patch
    // intermediate.
    explicit sSceneMemory(cTestRuntime& runtime)
        : mRuntime(runtime)
    {
        {
            cRegistryLocker lock;
            mManager = std::make_unique<vxtest::cRecordingProbe>(cPatchIntermediate::kPatchManagerName, 11);
            mPatches = std::make_unique<cPatchIntermediate>(nullptr);
        }
        mRuntime.Drain();
    }
    // The resets are made by hand because the members would otherwise be destroyed after the body,
    // when the lock has already been released.
    ~sSceneMemory()
    {
        cRegistryLocker lock;
        mPatches.reset();
        mManager.reset();
    }
    // The payload is the patch number, high byte first, followed by the name without a closing
    // zero; patch 500 starts with 0x01, 0xF4. Drain() runs before the return, so the message has
    // been handled when the caller goes on.
    void Name(UWORD patch, const char* name)
    {
        std::vector<UBYTE> payload { UBYTE(patch >> 8), UBYTE(patch & 0xFF) };
        payload.insert(payload.end(), name, name + std::strlen(name));
        mRuntime.Post(MakeMessage(mPatches->GetHandle(), cPatchIntermediate::P_NAME, payload, mManager->GetHandle()));
        mRuntime.Drain();
    }
    // The payload holds the whole allocation, one byte per patch and one more at the end. Patch
    // numbers count from 1, so { 1, 3 } sets bytes 0 and 2, and 0 must not be passed. Patches left
    // out become free, so an empty list frees them all.
    void Allocate(std::initializer_list<UWORD> patches)
    {
        std::vector<UBYTE> payload(cPatchIntermediate::kNumberOfPatches + 1, 0);
        for (UWORD patch : patches)
            payload[patch - 1] = 1;
        mRuntime.Post(
            MakeMessage(mPatches->GetHandle(), cPatchIntermediate::P_ALLOCATION, payload, mManager->GetHandle()));
        mRuntime.Drain();
    }
    // Held by reference, so the runtime has to be declared before this object and outlive it.
    cTestRuntime& mRuntime;
    std::unique_ptr<vxtest::cRecordingProbe> mManager;
    std::unique_ptr<cPatchIntermediate> mPatches;
};

// Paints one row on opaque black with a light grey pen, so that IsBlank() can tell drawn pixels
// from untouched ones.
QImage PaintRow(cAbstractListItem& row, QSize size = QSize(300, 40))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(QColor(189, 189, 189));
    row.Paint(&painter, QRect(QPoint(0, 0), size));
    return image;
}

// The comparison is exact, so even a faint edge pixel counts as drawn. The bounds of a QRect are
// inclusive, and the area must lie inside the image, since a pixel outside it has no valid colour
// and would not equal black.
bool IsBlank(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::black))
                return false;
    return true;
}

class tst_ListRows : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots; the text checks further down ask for one of
    // these fonts by name.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // Rows take an index from 0 while patches and the text count from 1: index 499 reads as 500.
    // That number also needs both bytes of the patch number in the message.
    void sceneDescriptions()
    {
        cTestRuntime runtime;
        sSceneMemory memory(runtime);
        memory.Name(1, "Opening");
        memory.Name(500, "Encore");
        cSceneListWidgetPainter first(0, nullptr, memory.mPatches.get());
        cSceneListWidgetPainter last(499, nullptr, memory.mPatches.get());
        QCOMPARE(first.GetDescription(), QStringLiteral("1)  Opening"));
        QCOMPARE(last.GetDescription(), QStringLiteral("500)  Encore"));
    }

    void sceneRowFollowsItsOwnPatch()
    {
        cTestRuntime runtime;
        sSceneMemory memory(runtime);
        cSceneListWidgetPainter row(0, nullptr, memory.mPatches.get());
        QSignalSpy description(&row, &cAbstractListItem::DescriptionChanged);
        QSignalSpy repaint(&row, &cAbstractListItem::NeedsRepaint);
        memory.Name(2, "Other");
        // Gives a wrongly queued signal the chance to arrive; without it the count would be 0 in
        // any case.
        QCoreApplication::processEvents();
        QCOMPARE(description.count(), 0);
        memory.Name(1, "Verse");
        QCOMPARE(description.count(), 0); // queued
        QTRY_COMPARE(description.count(), 1);
        QCOMPARE(row.GetDescription(), QStringLiteral("1)  Verse"));
        // A changed allocation asks for a repaint and leaves the description alone. The count of
        // exactly 1 also shows that the earlier name changes asked for none.
        memory.Allocate({ 1, 3 });
        QTRY_COMPARE(repaint.count(), 1);
        // The cue list row ignores allocations.
        cSceneListWidgetPainterWithDelete cue(0, 4, nullptr, memory.mPatches.get());
        QSignalSpy cueRepaint(&cue, &cAbstractListItem::NeedsRepaint);
        // Frees patch 1 again. The plain row's second repaint proves that the change has been
        // delivered, so the cue row's count of 0 does not come from looking too early.
        memory.Allocate({});
        QCoreApplication::processEvents();
        QCOMPARE(cueRepaint.count(), 0);
        QCOMPARE(repaint.count(), 2);
    }

    // Covers the whole path of a new name: message, patch intermediate, row, and from the row's
    // own signal to the list box, which passes it on because the row is selected.
    void selectedSceneRowPassesItsNewNameOn()
    {
        cTestRuntime runtime;
        sSceneMemory memory(runtime);
        cListboxWidget list;
        auto* row = new cSceneListWidgetPainter(0, &list, memory.mPatches.get());
        list.AddItem(row);
        list.SelectIndex(0);
        QSignalSpy description(&list, &cListboxWidget::SelectedItemDescriptionChanged);
        memory.Name(1, "Chorus");
        QTRY_COMPARE(description.count(), 1);
        QCOMPARE(description.at(0).at(0).toString(), QStringLiteral("1)  Chorus"));
    }

    void sceneRowWithoutPatchIntermediate()
    {
        // No UI manager holder in this test: the row reads "n)  " and connects to nothing.
        cSceneListWidgetPainter row(6, nullptr);
        QCOMPARE(row.GetDescription(), QStringLiteral("7)  "));
        const QImage image = PaintRow(row);
        QVERIFY(row.GetIconRect().isNull());
        // The last 50 columns, where an allocated row would show its tick, must stay untouched.
        QVERIFY(IsBlank(image, QRect(250, 0, 50, 40)));
    }

    void tickAndMarkedOverlay()
    {
        cTestRuntime runtime;
        sSceneMemory memory(runtime);
        cSceneListWidgetPainter row(2, nullptr, memory.mPatches.get());
        QImage image = PaintRow(row);
        QVERIFY(row.GetIconRect().isNull());
        // Index 2 is patch 3. The row looks the allocation up when it paints, so no events need to
        // be processed before the next PaintRow(). The icon rectangle is null until a paint has
        // drawn the tick.
        memory.Allocate({ 3 });
        image = PaintRow(row);
        const QImage& tick = cImageManager::Instance()->GetIconImages().GetGreenTick18x18();
        QVERIFY(!tick.isNull());
        // Right end 7 pixels in; centred in the band from y 4 to 32 (row 40 high).
        const int left = 299 - 7 - tick.width();
        // 299 and 39 are the last column and line of the 300 x 40 row. A tick 18 pixels high would
        // start at 4 + (28 - 18) / 2 = 9.
        const int top = 4 + (39 - 7 - 4 - tick.height()) / 2;
        QCOMPARE(row.GetIconRect(), QRect(left, top, tick.width(), tick.height()));
        QVERIFY(!IsBlank(image, row.GetIconRect()));
        row.SetMarked(true);
        const QImage marked = PaintRow(row);
        // (128, 40, 22) at alpha 128 over black.
        const QColor corner = marked.pixelColor(0, 0);
        // Half cover over black gives about 64, 20 and 11; the tolerance of 1 allows for rounding
        // in the blending.
        QVERIFY(std::abs(corner.red() - 64) <= 1 && std::abs(corner.green() - 20) <= 1 && std::abs(corner.blue() - 11) <= 1);
        const QPoint inTick = row.GetIconRect().center();
        // The overlay lies on top of the tick as well, not just on the background.
        QVERIFY(marked.pixelColor(inTick) != image.pixelColor(inTick));
    }

    void dustbinPressAsksForDeletion()
    {
        cTestRuntime runtime;
        sSceneMemory memory(runtime);
        liststest::sTextList list(0);
        auto* cue = new cSceneListWidgetPainterWithDelete(9, 0, &list.mList, memory.mPatches.get());
        auto* other = new cSceneListWidgetPainterWithDelete(10, 1, &list.mList, memory.mPatches.get());
        list.mList.AddItem(cue);
        list.mList.AddItem(other);
        QCOMPARE(cue->GetCuePosition(), UWORD(0));
        // Never painted: no dustbin to press.
        QVERIFY(!cue->HandlePress(180));
        // Painting sets the icon rectangle that HandlePress() compares with, so the dustbin can be
        // pressed only after this.
        liststest::Render(list.mList);
        const QRect bin = cue->GetIconRect();
        QCOMPARE(bin.size(), QSize(21, 22));
        // The final 1 is there because right() is the last column inside the rectangle.
        QCOMPARE(bin.right(), list.mList.GetViewport()->width() - 13 - 7 - 1);
        QSignalSpy deletion(cue, &cSceneListWidgetPainterWithDelete::RequestDeletion);
        QSignalSpy selected(&list.mList, &cListboxWidget::SelectedItemChanged);
        // The icon rectangle is relative to the viewport, hence the 4 pixels added for the list
        // box. Rows receive only the x of a press, so any y inside the first row would do.
        const QPoint onBin(4 + bin.center().x(), 4 + list.mList.GetRowPitch() / 2);
        liststest::Press(list.mList, onBin);
        liststest::Release(list.mList, onBin);
        QCOMPARE(deletion.count(), 1);
        // The signal carries the row itself, so the receiver knows which cue is meant. The row
        // consumes the press, which is why nothing gets selected.
        QCOMPARE(deletion.at(0).at(0).value<cSceneListWidgetPainterWithDelete*>(), cue);
        QCOMPARE(list.mList.GetSelectedIndex(), -1);
        QCOMPARE(selected.count(), 0);
        // Left of the dustbin the row is selected as usual.
        const QPoint leftOfBin(4 + bin.left() - 1, onBin.y());
        liststest::Press(list.mList, leftOfBin);
        liststest::Release(list.mList, leftOfBin);
        QCOMPARE(list.mList.GetSelectedIndex(), 0);
        QCOMPARE(deletion.count(), 1);
    }

    // Location 3 stands for a key with no valid place. Such a row still shows its name, in the
    // same position, but leaves the icon's 20 x 20 box empty.
    void libraryRow_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<bool>("icon");
        QTest::newRow("factory") << 0 << true;
        QTest::newRow("user") << 1 << true;
        QTest::newRow("USB") << 2 << true;
        QTest::newRow("invalid key") << 3 << false;
    }
    void libraryRow()
    {
        QFETCH(int, location);
        QFETCH(bool, icon);
        cLibraryListWidgetPainter row(sLibraryKey(QStringLiteral("Vocal Plates"), eLibraryLocation(location),
                                                  QStringLiteral("Reverb")),
                                      false);
        QCOMPARE(row.GetDescription(), QStringLiteral("Vocal Plates"));
        const QImage image = PaintRow(row);
        QCOMPARE(!IsBlank(image, QRect(7, 7, 20, 20)), icon);
        // The name starts 30 pixels in.
        QVERIFY(IsBlank(image, QRect(27, 0, 3, 40)));
        QVERIFY(!IsBlank(image, QRect(30, 0, 100, 40)));
    }

    void libraryRowTypeInItalics()
    {
        const sLibraryKey key(QStringLiteral("Drums"), LIBRARY_LOCATION_FACTORY, QStringLiteral("Gate"));
        QImage image(300, 40, QImage::Format_ARGB32);
        for (bool showType : { false, true }) {
            cLibraryListWidgetPainter row(key, showType);
            image.fill(Qt::black);
            QPainter painter(&image);
            QFont font(QStringLiteral("Swis721 BlkCn BT"), 13);
            painter.setFont(font);
            painter.setPen(QColor(189, 189, 189));
            row.Paint(&painter, QRect(0, 0, 300, 40));
            // Paint() has to put the font back after the italic type text, or whatever is painted
            // next with the same painter would be in italics too.
            QCOMPARE(painter.font(), font);
            // Painting is ended before the pixels are read and before the image is filled again
            // for the second round.
            painter.end();
            // The type sits right-aligned in x 229..288.
            QCOMPARE(!IsBlank(image, QRect(229, 0, 60, 40)), showType);
            QVERIFY(IsBlank(image, QRect(289, 0, 11, 40)));
        }
    }

    // A name of the longest length (18 characters) is drawn whole whether the type is shown or
    // not, and runs on under the type text; it is never shortened with an ellipsis.
    void aLongNameRunsUnderTheType()
    {
        auto paint = [](const QString& name, bool showType) {
            cLibraryListWidgetPainter row(sLibraryKey(name, LIBRARY_LOCATION_FACTORY, QStringLiteral("Gate")), showType);
            QImage image(300, 40, QImage::Format_ARGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.setFont(QFont(QStringLiteral("Swis721 BlkCn BT"), 13));
            painter.setPen(QColor(189, 189, 189));
            row.Paint(&painter, QRect(0, 0, 300, 40));
            return image;
        };
        const QString longest(kMaxLibraryNameLength, QLatin1Char('W'));
        const QRect beforeType(0, 0, 229, 40);
        const QRect typeColumn(229, 0, 71, 40);
        // Left of the type column the two images must match pixel for pixel; a name shortened to
        // make room for the type would differ here.
        QCOMPARE(paint(longest, true).copy(beforeType), paint(longest, false).copy(beforeType));
        // Both rows show the same type, so a difference in this column can come only from the long
        // name running beneath it.
        QVERIFY(paint(longest, true).copy(typeColumn) != paint(QStringLiteral("W"), true).copy(typeColumn));
        // Past R.right - 10 nothing is drawn.
        QVERIFY(IsBlank(paint(longest + longest, false), QRect(290, 0, 10, 40)));
    }

    // Names are compared without regard to case: by plain character codes "Beta" would come before
    // "alpha". Shows are ordered by their name, which drops the folder and the .tar.bz2 ending.
    void sortOrders()
    {
        cLibraryListWidgetPainter alpha(sLibraryKey(QStringLiteral("alpha"), LIBRARY_LOCATION_FACTORY, QString()), false);
        cLibraryListWidgetPainter beta(sLibraryKey(QStringLiteral("Beta"), LIBRARY_LOCATION_FACTORY, QString()), false);
        QVERIFY(cLibraryListWidgetPainter::LessThan(&alpha, &beta));
        QVERIFY(!cLibraryListWidgetPainter::LessThan(&beta, &alpha));
        const cShow matinee(QFileInfo(QStringLiteral("/shows/matinee.tar.bz2")), SHOW_LOCATION_USB);
        const cShow evening(QFileInfo(QStringLiteral("/shows/Evening.tar.bz2")), SHOW_LOCATION_UNIT);
        cShowListWidgetPainter first(&evening);
        cShowListWidgetPainter second(&matinee);
        QCOMPARE(first.GetDescription(), QStringLiteral("Evening"));
        // The row returns the very pointer it was given, so the shows must outlive their rows;
        // here they are declared first.
        QCOMPARE(first.GetShow(), &evening);
        QVERIFY(cShowListWidgetPainter::LessThan(&first, &second));
        QVERIFY(!cShowListWidgetPainter::LessThan(&second, &first));
        const QImage image = PaintRow(second);
        QVERIFY(!IsBlank(image, QRect(7, 7, 20, 20)));
    }
};

VX_TEST_CLASS(tst_ListRows)
} // namespace tst_listrows
#include "tst_listrows.moc"
