// The artwork generator: draws every picture of the artwork manifest at its size, copies the
// font files of the font table, and writes the resource collection file that compiles both into
// the program. Runs at build time (offscreen); the same manifest always gives the same files.
//
//   vxartworkgen --manifest artwork.csv --fonts fonts.csv --out <folder>
//
// Exit code 0 when every picture was written; 1 on a bad manifest row or a failed write. A font
// file that is not installed is reported and left out (the program then reports the font as not
// loadable at start-up).
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <stdexcept>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QtMath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace {

// One picture to draw. ParseManifest fills it from a manifest line, or once per number for a
// sequence line, and main hands it to cArtworkPainter. Rows reach main's drawing loop after the
// path and size checks, so the drawing code relies on a positive size. Kind, variant and label are
// not checked there: an unknown kind shows up in Draw, and a label with a malformed place list
// shows up in the method that splits it.
struct sArtworkRow
{
    // Relative path with forward slashes. It serves three times: as the place of the file under
    // the output's images folder, as the alias in the resource collection, and as the seed of the
    // noise. Renaming a textured picture therefore changes its grain too.
    QString mPath;
    // Width and height in pixels, each from 1 to 4096 once ParseManifest has accepted the row.
    int mWidth = 0;
    int mHeight = 0;
    // Selects the drawing method through the table in Draw. Two kinds are handled outside that
    // table: "texture" in Draw itself and "svg" in main.
    QString mKind;
    // Words joined by "-", such as "record-on-down". ColourFromWord and HasWord look at all of
    // them in any order, while FirstWord gives the leading one a special role, so for icons,
    // transport buttons, sockets, textures and faders the order matters.
    QString mVariant;
    // Usually the text to draw. Backgrounds and rotary knobs can also carry places in it, written
    // "name@x:y:w:h" and separated by ";". It cannot contain a comma, because the manifest is
    // split at each comma.
    QString mLabel;
    int mIndex = 0;      // the number of a sequence member (0 outside sequences)
    int mFirst = 0;      // the sequence's range
    int mLast = 0;
    int mLine = 0;       // manifest line, for messages
};

// A "file" row of the font table. main uses these rows twice: first to find the font the pictures'
// text is drawn with, then to copy the files and list them in the resource collection.
struct sFontRow
{
    // Name the copy gets in the output's fonts folder and the alias it gets in the resources.
    QString mResourceName;
    // Where the font file lies on the build machine. A row whose file does not exist gives a
    // warning and leaves the exit code alone.
    QString mSourceFile;
};

// Messages go to stderr in the locale's 8-bit encoding. The converted byte array is a temporary
// that lives until fprintf returns, so its data pointer must not be kept beyond this statement.
void PrintError(const QString& text)
{
    std::fprintf(stderr, "vxartworkgen: %s\n", text.toLocal8Bit().constData());
}

// Reads the non-comment lines of a CSV file as fields; false when the file cannot be read.
bool ReadCsv(const QString& path, std::vector<std::pair<int, QStringList>>& rows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        PrintError(QStringLiteral("cannot read %1").arg(path));
        return false;
    }
    QTextStream stream(&file);
    // Labels are read as UTF-8 whatever the machine's locale, so the same manifest gives the same
    // texts everywhere.
    stream.setEncoding(QStringConverter::Utf8);
    int lineNumber = 0;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the line an editor shows.
        ++lineNumber;
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        // A plain split with no quoting: a comma inside a label adds a field, and ParseManifest
        // then rejects the row for its field count. The untrimmed line is split, so both parsers
        // trim the fields they use. Empty fields are kept, which lets a row leave its variant,
        // label or range blank.
        rows.emplace_back(lineNumber, line.split(QLatin1Char(',')));
    }
    return true;
}

// Turns manifest lines into rows and expands sequences. A bad line is reported and skipped while
// parsing goes on, so one run lists all bad lines; the false result then makes main stop before it
// draws anything. A line needs seven fields: path, width, height, kind, variant, label, range. For
// example "vu/%1.png,80,60,vu,,,0..68" gives 69 rows, from vu/0.png to vu/68.png.
bool ParseManifest(const QString& path, std::vector<sArtworkRow>& out)
{
    std::vector<std::pair<int, QStringList>> rows;
    if (!ReadCsv(path, rows))
        return false;
    bool ok = true;
    for (const auto& [line, fields] : rows) {
        if (fields.size() != 7) {
            PrintError(QStringLiteral("%1:%2: expected 7 fields, found %3").arg(path).arg(line).arg(fields.size()));
            ok = false;
            continue;
        }
        sArtworkRow row;
        row.mPath = fields[0].trimmed();
        bool widthOk = false;
        bool heightOk = false;
        row.mWidth = fields[1].trimmed().toInt(&widthOk);
        row.mHeight = fields[2].trimmed().toInt(&heightOk);
        row.mKind = fields[3].trimmed();
        row.mVariant = fields[4].trimmed();
        row.mLabel = fields[5].trimmed();
        row.mLine = line;
        // The path is later joined to the output folder, so an absolute path or one containing
        // ".." is refused to keep the pictures below that folder. A failed number conversion
        // yields 0, yet the two flags are tested as well, so a word in a size field is caught
        // either way.
        if (row.mPath.isEmpty() || row.mPath.startsWith(QLatin1Char('/')) || row.mPath.contains(QLatin1String(".."))
            || !widthOk || !heightOk || row.mWidth <= 0 || row.mHeight <= 0 || row.mWidth > 4096
            || row.mHeight > 4096) {
            PrintError(QStringLiteral("%1:%2: bad path or size").arg(path).arg(line));
            ok = false;
            continue;
        }
        const QString range = fields[6].trimmed();
        if (range.isEmpty()) {
            // Without a range nothing would replace the "%1", and the literal marker would end up
            // in the file name and the resource alias.
            if (row.mPath.contains(QLatin1String("%1"))) {
                PrintError(QStringLiteral("%1:%2: a sequence path needs a range").arg(path).arg(line));
                ok = false;
                continue;
            }
            out.push_back(row);
            continue;
        }
        // "0..68" splits into "0" and "68". Any other number of parts leaves both flags false, so
        // "5" and "1..2..3" are refused by the test below.
        const QStringList bounds = range.split(QLatin1String(".."));
        bool firstOk = false;
        bool lastOk = false;
        const int first = bounds.size() == 2 ? bounds[0].toInt(&firstOk) : 0;
        const int last = bounds.size() == 2 ? bounds[1].toInt(&lastOk) : 0;
        // Both ends belong to the range, so a span of 1000 still passes and gives 1001 pictures.
        // The path must contain "%1", otherwise all members would share one path and main would
        // report them as listed twice.
        if (!firstOk || !lastOk || first > last || last - first > 1000 || !row.mPath.contains(QLatin1String("%1"))) {
            PrintError(QStringLiteral("%1:%2: bad range \"%3\"").arg(path, QString::number(line), range));
            ok = false;
            continue;
        }
        // Each member is a full copy of the row with its own path and number. The range travels
        // along with it because DrawVU needs the first and last number to turn the index into a
        // needle angle.
        for (int i = first; i <= last; ++i) {
            sArtworkRow member = row;
            member.mPath = row.mPath.arg(i);
            member.mIndex = i;
            member.mFirst = first;
            member.mLast = last;
            out.push_back(member);
        }
    }
    return ok;
}

// Collects the "file" rows and passes over rows of other sorts without checking them. Unlike
// ParseManifest it gives up at the first bad row. Fields after the third are ignored here.
bool ParseFontTable(const QString& path, std::vector<sFontRow>& out)
{
    std::vector<std::pair<int, QStringList>> rows;
    if (!ReadCsv(path, rows))
        return false;
    for (const auto& [line, fields] : rows) {
        // value(0) yields an empty string where a field is missing, so this test needs no length
        // check before it; the indexed reads further down do.
        if (fields.value(0).trimmed() != QLatin1String("file"))
            continue;
        if (fields.size() < 3) {
            PrintError(QStringLiteral("%1:%2: bad file row").arg(path).arg(line));
            return false;
        }
        out.push_back({ fields[1].trimmed(), fields[2].trimmed() });
    }
    return true;
}

// A stable 32-bit hash of a text (FNV-1a over its UTF-8 bytes): seeds the noise of each picture.
quint32 StableHash(const QString& text)
{
    quint32 hash = 2166136261u;
    for (const char c : text.toUtf8()) {
        // The cast keeps the hash equal on platforms where char is signed and where it is not. A
        // UTF-8 byte above 127 would otherwise be sign-extended and flip the upper 24 bits as
        // well.
        hash ^= static_cast<quint8>(c);
        // Unsigned arithmetic wraps modulo 2^32, which the hash relies on.
        hash *= 16777619u;
    }
    return hash;
}

// A small deterministic generator (xorshift32), independent of Qt's random sources.
class cNoise
{
public:
    // Xorshift maps a zero state to zero for good, so a text whose hash happens to be 0 gets a
    // fixed nonzero seed in its place.
    explicit cNoise(quint32 seed) : mState(seed ? seed : 0x9E3779B9u) {}
    quint32 Next()
    {
        // The three shifts must keep their amounts and order: the pictures' grain depends on the
        // exact sequence. Each step is reversible, so a nonzero state never turns into zero.
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return mState;
    }
    // A number from 0 to n - 1. For n of zero or less it returns 0 without advancing the state.
    // Callers centre the result by subtraction: Below(21) - 10 runs from -10 to 10.
    int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<quint32>(n)) : 0; }

private:
    quint32 mState;
};

// Finds the first word of the variant that names a colour, in the order of the variant and not of
// the table: "on-red-blue" gives red. Words must match whole, whatever their case in the variant.
// A caller can pass an invalid QColor as the fallback to learn that no colour was named, as
// DrawButton does.
QColor ColourFromWord(const QString& variant, const QColor& fallback)
{
    static const std::map<QString, QColor> colours = {
        { QStringLiteral("red"), QColor(220, 30, 30) },     { QStringLiteral("green"), QColor(40, 200, 60) },
        { QStringLiteral("yellow"), QColor(240, 210, 30) }, { QStringLiteral("blue"), QColor(40, 110, 230) },
        { QStringLiteral("orange"), QColor(250, 140, 20) }, { QStringLiteral("white"), QColor(240, 240, 240) },
        { QStringLiteral("grey"), QColor(128, 128, 128) },  { QStringLiteral("black"), QColor(20, 20, 20) },
    };
    for (const QString& word : variant.toLower().split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
        const auto it = colours.find(word);
        if (it != colours.end())
            return it->second;
    }
    return fallback;
}

// Tests for a whole word between the dashes, not for a substring. That is why "male" is not found
// in "female", nor "on" in "button". The variant is lowered in case but the word asked for is not,
// so callers must pass it in lower case.
bool HasWord(const QString& variant, const char* word)
{
    return variant.toLower().split(QLatin1Char('-'), Qt::SkipEmptyParts).contains(QLatin1String(word));
}

// The first word of the variant: the glyph of an icon, the symbol of a transport button, the
// connector of a socket, the surface of a texture.
QString FirstWord(const QString& variant)
{
    return variant.toLower().section(QLatin1Char('-'), 0, 0);
}

// Draws one picture per call to Draw or DrawSvg and keeps no state but the font family, so the
// order of the rows does not affect the result. The methods in Draw's table share one signature:
// painter, full rectangle, row. They leave pen, brush and font as they last set them, so each step
// sets what it needs before it draws; Draw opens a new painter for each picture, which keeps such
// leftovers from reaching the next one.
class cArtworkPainter
{
public:
    explicit cArtworkPainter(const QString& family) : mFamily(family) {}

    // Draws the row into a new image; nullopt for an unknown kind.
    std::optional<QImage> Draw(const sArtworkRow& row) const
    {
        using DrawFunction = void (cArtworkPainter::*)(QPainter&, const QRectF&, const sArtworkRow&) const;
        // Built on the first call and shared by later ones. A new kind needs an entry here and a
        // const method with the common signature; the manifest parser does not need to know it.
        static const std::map<QString, DrawFunction> kinds = {
            { QStringLiteral("logo"), &cArtworkPainter::DrawLogo },
            { QStringLiteral("plate"), &cArtworkPainter::DrawPlate },
            { QStringLiteral("button"), &cArtworkPainter::DrawButton },
            { QStringLiteral("led"), &cArtworkPainter::DrawLED },
            { QStringLiteral("icon"), &cArtworkPainter::DrawIcon },
            { QStringLiteral("transport"), &cArtworkPainter::DrawTransport },
            { QStringLiteral("socket"), &cArtworkPainter::DrawSocket },
            { QStringLiteral("background"), &cArtworkPainter::DrawBackground },
            { QStringLiteral("fader"), &cArtworkPainter::DrawFader },
            { QStringLiteral("slot"), &cArtworkPainter::DrawSlot },
            { QStringLiteral("frame"), &cArtworkPainter::DrawFrame },
            { QStringLiteral("rotary"), &cArtworkPainter::DrawRotary },
            { QStringLiteral("pointer"), &cArtworkPainter::DrawPointer },
            { QStringLiteral("meter"), &cArtworkPainter::DrawMeter },
            { QStringLiteral("vu"), &cArtworkPainter::DrawVU },
            { QStringLiteral("scale"), &cArtworkPainter::DrawScale },
            { QStringLiteral("selector"), &cArtworkPainter::DrawSelector },
            { QStringLiteral("toggle"), &cArtworkPainter::DrawToggle },
            { QStringLiteral("label"), &cArtworkPainter::DrawLabel },
            { QStringLiteral("fade"), &cArtworkPainter::DrawFade },
            { QStringLiteral("arrow"), &cArtworkPainter::DrawArrow },
        };
        QImage image(row.mWidth, row.mHeight, QImage::Format_ARGB32_Premultiplied);
        // A newly made QImage has undefined content. Clearing it gives the pictures that do not
        // cover their rectangle, such as icons and pointers, a transparent surround.
        image.fill(Qt::transparent);
        // Textures leave before the painter below exists: DrawTexture writes the pixels directly
        // and then opens a painter of its own, and an image can have one active painter at a time.
        if (row.mKind == QLatin1String("texture")) {
            DrawTexture(image, row);
            return image;
        }
        const auto kind = kinds.find(row.mKind);
        // main turns the empty result into an "unknown kind" message with the manifest line. "svg"
        // is not in the table either, because its output is text and main sends it to DrawSvg.
        if (kind == kinds.end())
            return std::nullopt;
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        (this->*(kind->second))(painter, QRectF(0, 0, row.mWidth, row.mHeight), row);
        // Ends painting before the image is handed out, so that nothing is still drawing on it
        // when it is returned.
        painter.end();
        return image;
    }

    // The SVG text of an "svg" row: a rounded square with the label letter.
    QByteArray DrawSvg(const sArtworkRow& row) const
    {
        const int w = row.mWidth;
        const int h = row.mHeight;
        // A sixth of the shorter side, at least 2: a 48 x 48 picture gets a radius of 8. These are
        // integer divisions, so the numbers in the SVG text are whole.
        const int radius = qMax(2, qMin(w, h) / 6);
        QString svg;
        QTextStream s(&svg);
        // The layers follow document order, later ones on top: shaded square, accent bar at three
        // quarters of the height, then the letter. At 64 x 64 the bar starts at x = 8, y = 48 and
        // is 48 wide and 4 high, and the letter has a font size of 32 with its baseline at y = 42.
        // The label is escaped, so "&" or "<" in it cannot break the XML.
        s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
          << "\" viewBox=\"0 0 " << w << ' ' << h << "\">\n"
          << "  <defs>\n"
          << "    <linearGradient id=\"face\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
          << "      <stop offset=\"0\" stop-color=\"#5a5a5a\"/>\n"
          << "      <stop offset=\"1\" stop-color=\"#161616\"/>\n"
          << "    </linearGradient>\n"
          << "  </defs>\n"
          << "  <rect x=\"1\" y=\"1\" width=\"" << (w - 2) << "\" height=\"" << (h - 2) << "\" rx=\"" << radius
          << "\" fill=\"url(#face)\" stroke=\"#c0c0c0\" stroke-width=\"2\"/>\n"
          << "  <rect x=\"" << (w / 8) << "\" y=\"" << (h * 3 / 4) << "\" width=\"" << (w * 3 / 4) << "\" height=\""
          << qMax(2, h / 16) << "\" fill=\"#e07020\"/>\n"
          << "  <text x=\"" << (w / 2) << "\" y=\"" << (h * 2 / 3) << "\" font-family=\"sans-serif\" font-weight=\"bold\" "
          << "font-size=\"" << (h / 2) << "\" text-anchor=\"middle\" fill=\"#f0f0f0\">"
          << row.mLabel.toHtmlEscaped() << "</text>\n"
          << "</svg>\n";
        // QTextStream buffers its output; without the flush the string read on the next line could
        // lack its end.
        s.flush();
        return svg.toUtf8();
    }

private:
    // Sizes are set in pixels and not in points, so the screen resolution Qt assumes has no
    // influence on the pictures. The floor of 4 keeps the size positive for very flat rectangles,
    // since QFont does not accept a pixel size of zero or less.
    QFont FontForHeight(qreal pixelHeight, bool bold) const
    {
        QFont font(mFamily);
        font.setPixelSize(qMax(4, qRound(pixelHeight)));
        font.setBold(bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    // The largest font (from 70 % of the rectangle's height down, at least 4 pixels) in which every
    // line of `lines` fits a rectangle of `width` by `lineHeight`.
    QFont FittedFont(qreal width, qreal lineHeight, const QStringList& lines, bool bold) const
    {
        // The line height of a font is normally larger than its pixel size, so the search starts
        // at 70 %. A line height of 20 begins at 14 pixels and goes down one pixel at a time.
        qreal size = lineHeight * 0.7;
        // Covers rectangles so flat that the loop is never entered: the result is then the
        // smallest font.
        QFont font = FontForHeight(size, bold);
        while (size > 4) {
            font = FontForHeight(size, bold);
            const QFontMetricsF metrics(font);
            // Height and width must both fit, and the width is held to 92 % of the rectangle to
            // leave a margin: in a width of 100, the longest line may take 92. If nothing fits
            // before the size reaches the floor, the last font tried is returned, so callers can
            // get text wider than their rectangle.
            bool fits = metrics.height() <= lineHeight;
            for (const QString& line : lines)
                fits = fits && metrics.horizontalAdvance(line) <= width * 0.92;
            if (fits)
                break;
            size -= 1;
        }
        return font;
    }

    // Text centred in `rect`, shrunk until it fits.
    void FitText(QPainter& p, const QRectF& rect, const QString& text, const QColor& colour, bool bold = true) const
    {
        // An empty label is normal for many rows. Returning here also leaves the painter's font
        // and pen untouched.
        if (text.isEmpty())
            return;
        p.setFont(FittedFont(rect.width(), rect.height(), { text }, bold));
        p.setPen(colour);
        p.drawText(rect, Qt::AlignCenter, text);
    }

    // A name centred in `rect`: on one line where that keeps it readable, else on two lines broken
    // at the space nearest its middle, both lines in one size.
    void FitName(QPainter& p, const QRectF& rect, const QString& text, const QColor& colour) const
    {
        // Below this pixel size a single line counts as too small to read, and the name is broken
        // in two if it has a space.
        constexpr int readablePixels = 9;
        // The one-line form is drawn with its spaces taken out, which allows a larger font. The
        // two-line form keeps the spaces inside each line.
        const QString oneLine = QString(text).remove(QLatin1Char(' '));
        int breakAt = -1;
        // Compares twice the position with the length, which avoids halves. "Tape Echo Unit" has
        // 14 characters and spaces at 4 and 9; the distances are 6 and 4, so it breaks at 9 into
        // "Tape Echo" and "Unit". On a tie the earlier space stays, because the comparison is
        // strict.
        for (int i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1))
            if (breakAt < 0 || qAbs(i * 2 - text.size()) < qAbs(breakAt * 2 - text.size()))
                breakAt = i;
        const QFont single = FittedFont(rect.width(), rect.height(), { oneLine }, true);
        // With no space to break at, the single line is used however small it becomes.
        if (breakAt < 0 || single.pixelSize() >= readablePixels) {
            FitText(p, rect, oneLine, colour);
            return;
        }
        // mid(breakAt + 1) drops the space itself, so the second line is centred without a leading
        // gap.
        const QStringList lines = { text.left(breakAt), text.mid(breakAt + 1) };
        // Each line may take half of the height, and both must fit in the same font, so the longer
        // of the two decides the size.
        const QFont font = FittedFont(rect.width(), rect.height() / 2, lines, true);
        const qreal lineHeight = QFontMetricsF(font).height();
        p.setFont(font);
        p.setPen(colour);
        // The two lines meet at the vertical centre: with a line height of 15 the first starts 15
        // above it and the second starts on it. The lines sit close together even when the
        // rectangle is much taller than both.
        const qreal top = rect.center().y() - lineHeight;
        p.drawText(QRectF(rect.left(), top, rect.width(), lineHeight), Qt::AlignCenter, lines[0]);
        p.drawText(QRectF(rect.left(), top + lineHeight, rect.width(), lineHeight), Qt::AlignCenter, lines[1]);
    }

    // The square of side min(w, h) centred in the rectangle, inset by `inset`.
    static QRectF Square(const QRectF& rect, qreal inset = 0)
    {
        // The inset is taken off on each side, so a 40 x 30 rectangle with an inset of 1 gives a
        // side of 28.
        const qreal side = qMin(rect.width(), rect.height()) - 2 * inset;
        return QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    }

    // The common face of buttons, transport keys, selectors and toggles: a vertical gradient with
    // a thin dark outline. It leaves that outline pen and the gradient brush set in the painter.
    static void FillShaded(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom, qreal radius)
    {
        QLinearGradient face(rect.topLeft(), rect.bottomLeft());
        face.setColorAt(0, top);
        face.setColorAt(1, bottom);
        p.setPen(QPen(QColor(12, 12, 12), 1));
        p.setBrush(face);
        // A 1-pixel line is centred on its coordinates, so half a pixel of inset puts the outline
        // on whole pixels and keeps it from being cut off at the picture's edge. The same inset
        // recurs in the other outlined shapes.
        p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

    // Layout follows from the variant words, tested in this order: "vertical" turns the name, a
    // logo without "small" gets plate and accent bar, "small-rack" keeps clear of a rack button's
    // meters, and plain "small" is text alone. "vertical" combines with both sizes, so a vertical
    // logo that is not small still has the plate behind it.
    void DrawLogo(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const bool small = HasWord(row.mVariant, "small");
        if (!small) {
            QLinearGradient plate(rect.topLeft(), rect.bottomLeft());
            plate.setColorAt(0, QColor(70, 70, 74));
            plate.setColorAt(1, QColor(24, 24, 26));
            p.setPen(QPen(QColor(150, 150, 150), 1));
            p.setBrush(plate);
            p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        }
        const QColor text(238, 238, 238);
        if (HasWord(row.mVariant, "vertical")) {
            // A logo marked "rows" stands beside the analyser's two rows of meters (left channel
            // above, right below, their meters 15 to 95 and 128 to 208 pixels down): it names
            // each row beside its meters and itself between them.
            const bool rows = HasWord(row.mVariant, "rows");
            // The band covers 78 to 146, between the two letters drawn below. Each letter's
            // rectangle is centred on its meters: 42 to 68 has its middle at 55, as has 15 to 95,
            // and 155 to 181 has its middle at 168, as has 128 to 208.
            const QRectF band = rows ? QRectF(rect.left(), rect.top() + 78, rect.width(), 68) : rect;
            // Saved because the row letters below are drawn upright in picture coordinates; the
            // restore must come before them.
            p.save();
            p.translate(band.center());
            p.rotate(-90);
            // After moving the origin to the band's centre and turning by -90 degrees, width and
            // height change places, and the rectangle must lie around the origin. The name then
            // reads from bottom to top, and FitText fits it to the band's height.
            const QRectF turned(-band.height() / 2, -band.width() / 2, band.height(), band.width());
            FitText(p, turned, row.mLabel, text);
            p.restore();
            if (rows) {
                FitText(p, QRectF(rect.left(), rect.top() + 42, rect.width(), 26), QStringLiteral("L"), text);
                FitText(p, QRectF(rect.left(), rect.top() + 155, rect.width(), 26), QStringLiteral("R"), text);
            }
            return;
        }
        if (!small) {
            // An accent bar under the name.
            const QRectF bar(rect.width() * 0.15, rect.height() * 0.78, rect.width() * 0.7, qMax(2.0, rect.height() * 0.05));
            p.fillRect(bar, QColor(224, 112, 32));
            // The name gets the upper 80 % of the plate, which leaves the foot to the accent bar
            // that starts at 78 %.
            FitText(p, rect.adjusted(0, 0, 0, -rect.height() * 0.2), row.mLabel, text);
            return;
        }
        if (HasWord(row.mVariant, "rack")) {
            // The logo of an FX rack slot's button: the slot's two meters stand over its right
            // 12 pixels and the slot's two name lines over its lower 25, so the name goes above
            // and left of them.
            const QRectF name(rect.left() + 1, rect.top() + 3, rect.width() - 14, rect.height() - 30);
            if (row.mLabel.isEmpty()) {
                // No effect loaded: a dim dash where a name would be.
                p.fillRect(QRectF(name.center().x() - 8, name.center().y() - 1, 16, 2), QColor(110, 110, 110));
                return;
            }
            // FitName and not FitText, since effect names are often two words and this area is
            // small.
            FitName(p, name, row.mLabel, text);
            return;
        }
        FitText(p, rect, row.mLabel, text);
    }

    // A flat box in the colour word, with a bevel and the label. A "graph" plate covers that
    // colour with its own dark field, so for it the colour word has no visible effect inside the
    // border, and it returns before the label is drawn.
    void DrawPlate(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(ColourFromWord(row.mVariant, QColor(60, 60, 60)));
        p.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
        if (HasWord(row.mVariant, "graph")) {
            // A graph area: dark field with a grid of faint lines.
            p.fillRect(rect.adjusted(1, 1, -1, -1), QColor(16, 18, 20));
            p.setPen(QPen(QColor(70, 80, 90), 1));
            for (int i = 1; i < 8; ++i) {
                // Rounding first and then adding a half puts each line on the middle of a pixel
                // column, which keeps it one sharp pixel wide under antialiasing. At a width of
                // 200 the first line is at 25.5. Seven vertical and three horizontal lines divide
                // the field into 8 by 4 cells.
                const qreal x = qRound(rect.width() * i / 8) + 0.5;
                p.drawLine(QPointF(x, 1), QPointF(x, rect.height() - 1));
            }
            for (int i = 1; i < 4; ++i) {
                const qreal y = qRound(rect.height() * i / 4) + 0.5;
                p.drawLine(QPointF(1, y), QPointF(rect.width() - 1, y));
            }
            return;
        }
        // A bevel line along the top.
        p.setPen(QPen(QColor(110, 110, 110), 1));
        p.drawLine(QPointF(1.5, 1.5), QPointF(rect.width() - 1.5, 1.5));
        // A box marked "top" names itself in its top band, right of its first third, clear of the
        // controls it holds below and of a mark at its top left.
        const QRectF title = HasWord(row.mVariant, "top")
                                 ? QRectF(rect.width() / 3, 2, rect.width() * 2 / 3 - 3, rect.height() / 6)
                                 : rect;
        FitText(p, title, row.mLabel, QColor(230, 230, 230));
    }

    // A push button: shaded face (darker and inverted while down), a lamp strip of the colour word
    // (bright when on, dim when off) and the label; disabled buttons are flat and grey. A lit
    // "backlit" key glows over its whole face in its lamp colour (a shade deeper while held): the
    // switch drawn with it writes its lit caption in black, which reads on the lamp colour. A
    // "deep" backlit key glows in a deep shade of its lamp colour instead, for a light lit caption;
    // a "pale" key has a light face and a pale unlit lamp, for a black unlit caption.
    void DrawButton(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        // The state words are independent of each other and may be combined. Where they conflict,
        // "disabled" wins: it replaces the face colours chosen for "down" and "pale" and
        // suppresses lamp, glow, ring and pressed edge.
        const bool down = HasWord(row.mVariant, "down");
        const bool disabled = HasWord(row.mVariant, "disabled");
        const bool on = HasWord(row.mVariant, "on");
        const bool pale = HasWord(row.mVariant, "pale");
        // While up, the face is light at the top and dark at the bottom; while down the order is
        // reversed, which makes the key look pressed in.
        QColor top = down ? QColor(40, 40, 40) : QColor(100, 100, 100);
        QColor bottom = down ? QColor(85, 85, 85) : QColor(32, 32, 32);
        if (pale) {
            top = down ? QColor(168, 168, 164) : QColor(220, 220, 216);
            bottom = down ? QColor(198, 198, 194) : QColor(180, 180, 176);
        }
        if (disabled) {
            top = pale ? QColor(160, 160, 160) : QColor(72, 72, 72);
            bottom = pale ? QColor(148, 148, 148) : QColor(58, 58, 58);
        }
        const qreal radius = qMin(rect.width(), rect.height()) / 6;
        FillShaded(p, rect, top, bottom, radius);
        // The invalid fallback marks a button without a lamp. The tests of isValid below depend on
        // it, so a visible default colour here would give each plain button a lamp.
        const QColor lamp = ColourFromWord(row.mVariant, QColor());
        // Under 20 pixels there is no room for lamp and label one above the other: the lamp strip
        // moves towards the middle and the label is drawn over it.
        const bool small = rect.height() < 20;
        if (lamp.isValid() && on && !disabled && HasWord(row.mVariant, "backlit")) {
            const bool deep = HasWord(row.mVariant, "deep");
            // darker and lighter take percentages: darker(210) divides the brightness by 2.1,
            // lighter(115) multiplies it by 1.15. So a deep key goes from 2.1 to 2.4 while held,
            // and a plain backlit key falls from the lightened lamp colour to the lamp colour
            // itself.
            const QColor glow = deep ? lamp.darker(down ? 240 : 210) : down ? lamp : lamp.lighter(115);
            FillShaded(p, rect.adjusted(1, 1, -1, -1), glow.lighter(108), glow.darker(108), radius);
        } else if (lamp.isValid() && !disabled) {
            // On a button 40 high the strip runs from 4.8 to 9.6, and the label area chosen
            // further down starts at 10, just below it. The two fractions, 0.12 + 0.12 here and
            // 0.25 there, need to be changed together.
            const QRectF lampRect = small ? QRectF(rect.width() * 0.25, rect.height() * 0.25, rect.width() * 0.5, rect.height() * 0.3)
                                          : QRectF(rect.width() * 0.2, rect.height() * 0.12, rect.width() * 0.6,
                                                   qMax(2.0, rect.height() * 0.12));
            // An unlit lamp on a pale face: a light tint of its colour.
            const QColor unlit =
                pale ? QColor((lamp.red() * 35 + top.red() * 65) / 100, (lamp.green() * 35 + top.green() * 65) / 100,
                              (lamp.blue() * 35 + top.blue() * 65) / 100)
                     : lamp.darker(340);
            // Drawn straight over the face. A lit strip takes the lightened lamp colour, on pale
            // and dark faces alike.
            p.fillRect(lampRect, on ? lamp.lighter(115) : unlit);
        } else if (on && !disabled) {
            // No lamp colour: an "on" button gets a light ring.
            p.setPen(QPen(QColor(230, 230, 230), qMax(1.0, rect.height() / 16)));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(rect.adjusted(2, 2, -2, -2), radius, radius);
        }
        // A dark line under the upper edge deepens the pressed look. It comes after lamp and glow,
        // which would otherwise cover it.
        if (down && !disabled) {
            p.setPen(QPen(QColor(0, 0, 0, 140), 1));
            p.drawLine(QPointF(2, 1.5), QPointF(rect.width() - 2, 1.5));
        }
        // A button marked "top" names itself small in its top band (a sixth of a tall button): the
        // switch or value drawn with it writes its state or value across the middle.
        const QRectF textRect = HasWord(row.mVariant, "top") ? QRectF(2, 1, rect.width() - 4, qMax(10.0, rect.height() / 6))
                                : small || !lamp.isValid() ? rect.adjusted(2, 2, -2, -2)
                                                           : rect.adjusted(2, rect.height() * 0.25, -2, -2);
        // The label moves down one pixel with the pressed face. Disabled buttons get a dimmer text
        // on either face.
        FitText(p, textRect.translated(0, down ? 1 : 0), row.mLabel, disabled ? QColor(125, 125, 125) : QColor(232, 232, 232));
    }

    // An unlit lamp keeps its hue at less than a third of the brightness, so its colour can still
    // be told. The gradient's centre lies a sixth of the width up and to the left, which gives the
    // disc a highlight and makes it look round. Discs of 8 pixels or less get a thinner outline,
    // which would otherwise take up much of them.
    static void DrawLEDDisc(QPainter& p, const QRectF& disc, const QColor& colour, bool on)
    {
        const QColor lit = on ? colour : colour.darker(350);
        QRadialGradient glow(disc.center() - QPointF(disc.width() / 6, disc.height() / 6), disc.width() / 2);
        glow.setColorAt(0, on ? lit.lighter(170) : lit.lighter(130));
        glow.setColorAt(1, lit.darker(150));
        p.setPen(QPen(QColor(10, 10, 10), disc.width() > 8 ? 1 : 0.5));
        p.setBrush(glow);
        p.drawEllipse(disc);
    }

    // One centred disc in the colour word, red when none is given. The inset of half a pixel
    // leaves room for the outline.
    void DrawLED(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        DrawLEDDisc(p, Square(rect, 0.5), ColourFromWord(row.mVariant, QColor(220, 30, 30)), HasWord(row.mVariant, "on"));
    }

    // Icons: simple vector glyphs named by the first word of the variant, in the colour word.
    void DrawIcon(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const QString glyph = FirstWord(row.mVariant);
        const QColor colour = ColourFromWord(row.mVariant, QColor(232, 232, 232));
        // Most glyphs are drawn in this centred square, so they keep their proportions in a
        // picture that is not square. "backspace" and "switch" use the full rectangle, because
        // their shapes are wide.
        const QRectF box = Square(rect, 0.5);
        const qreal w = box.width();
        // Line width follows the size, a tenth of the square but at least one pixel; the glyphs
        // below scale it further where they need heavier or finer strokes.
        const qreal pen = qMax(1.0, w / 10);
        p.setPen(QPen(colour, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // Converts fractions of the square to picture coordinates, with (0, 0) at the top left and
        // (1, 1) at the bottom right. The glyphs are written in these fractions and thus scale
        // with the picture.
        auto at = [&box](qreal x, qreal y) { return QPointF(box.left() + box.width() * x, box.top() + box.height() * y); };
        // A closed outline through points given as fractions of the box.
        auto polygon = [&at](std::initializer_list<QPointF> points) {
            QPainterPath path;
            for (const QPointF& point : points) {
                // The first point has to open the path with moveTo; lineTo on an empty path would
                // start from the origin and add a stray edge from the picture's corner.
                if (path.elementCount() == 0)
                    path.moveTo(at(point.x(), point.y()));
                else
                    path.lineTo(at(point.x(), point.y()));
            }
            path.closeSubpath();
            return path;
        };
        // A filled circle with a short text, shared by the info, question, exclaim and error
        // glyphs. It changes pen and brush, so whatever is drawn after it, such as the cross of
        // "error", must set its own pen.
        auto disc = [&](const QColor& fill, const QString& text) {
            p.setPen(QPen(fill.darker(160), pen / 2));
            p.setBrush(fill);
            p.drawEllipse(box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
            FitText(p, box.adjusted(w * 0.2, w * 0.15, -w * 0.2, -w * 0.1), text, QColor(250, 250, 250));
        };
        if (glyph == QLatin1String("warning")) {
            p.setPen(QPen(QColor(40, 30, 0), pen / 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(colour);
            p.drawPath(polygon({ { 0.5, 0.06 }, { 0.96, 0.92 }, { 0.04, 0.92 } }));
            FitText(p, QRectF(at(0.3, 0.3), at(0.7, 0.9)), QStringLiteral("!"), QColor(20, 20, 20));
        } else if (glyph == QLatin1String("info")) {
            disc(colour, QStringLiteral("i"));
        } else if (glyph == QLatin1String("question")) {
            disc(colour, QStringLiteral("?"));
        } else if (glyph == QLatin1String("exclaim")) {
            disc(colour, QStringLiteral("!"));
        } else if (glyph == QLatin1String("error")) {
            // An empty text gives the bare disc; the cross is then laid on it with a heavier white
            // pen.
            disc(colour, QString());
            p.setPen(QPen(QColor(250, 250, 250), pen * 1.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at(0.32, 0.32), at(0.68, 0.68));
            p.drawLine(at(0.68, 0.32), at(0.32, 0.68));
        } else if (glyph == QLatin1String("cross")) {
            p.setPen(QPen(colour, pen * 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at(0.18, 0.18), at(0.82, 0.82));
            p.drawLine(at(0.82, 0.18), at(0.18, 0.82));
        } else if (glyph == QLatin1String("tick")) {
            QPainterPath path;
            path.moveTo(at(0.12, 0.52));
            path.lineTo(at(0.4, 0.82));
            path.lineTo(at(0.9, 0.18));
            p.setPen(QPen(colour, pen * 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path);
        } else if (glyph == QLatin1String("power")) {
            // Arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock.
            // Starting at 120 and sweeping 300 degrees ends at 60, which leaves a 60 degree gap
            // centred on the top for the upright stroke.
            p.drawArc(QRectF(at(0.15, 0.18), at(0.85, 0.88)), 120 * 16, 300 * 16);
            p.drawLine(at(0.5, 0.08), at(0.5, 0.5));
        } else if (glyph == QLatin1String("padlock")) {
            p.setBrush(Qt::NoBrush);
            // The upper half of an ellipse forms the shackle. The two short lines continue its
            // legs from its middle, at 0.34, down to the body at 0.46.
            p.drawArc(QRectF(at(0.25, 0.06), at(0.75, 0.62)), 0, 180 * 16);
            p.drawLine(at(0.25, 0.34), at(0.25, 0.46));
            p.drawLine(at(0.75, 0.34), at(0.75, 0.46));
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawRoundedRect(QRectF(at(0.12, 0.46), at(0.88, 0.96)), w / 12, w / 12);
            p.setBrush(QColor(30, 30, 30));
            p.drawEllipse(QRectF(at(0.44, 0.62), at(0.56, 0.74)));
        } else if (glyph == QLatin1String("user")) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(QRectF(at(0.3, 0.04), at(0.7, 0.44)));
            QPainterPath body;
            body.moveTo(at(0.08, 0.98));
            body.cubicTo(at(0.08, 0.5), at(0.92, 0.5), at(0.92, 0.98));
            body.closeSubpath();
            p.drawPath(body);
        } else if (glyph == QLatin1String("usb")) {
            p.drawLine(at(0.5, 0.1), at(0.5, 0.85));
            p.drawLine(at(0.5, 0.55), at(0.22, 0.38));
            p.drawLine(at(0.5, 0.65), at(0.78, 0.45));
            p.setBrush(colour);
            p.drawEllipse(QRectF(at(0.4, 0.8), at(0.6, 0.98)));
            p.drawRect(QRectF(at(0.7, 0.36), at(0.86, 0.5)));
            p.drawEllipse(QRectF(at(0.14, 0.3), at(0.28, 0.44)));
            p.drawPath(polygon({ { 0.5, 0.02 }, { 0.6, 0.16 }, { 0.4, 0.16 } }));
        } else if (glyph == QLatin1String("dustbin")) {
            p.drawLine(at(0.12, 0.2), at(0.88, 0.2));
            p.drawLine(at(0.4, 0.2), at(0.42, 0.08));
            p.drawLine(at(0.42, 0.08), at(0.58, 0.08));
            p.drawLine(at(0.58, 0.08), at(0.6, 0.2));
            p.drawPolyline(QPolygonF({ at(0.2, 0.26), at(0.27, 0.95), at(0.73, 0.95), at(0.8, 0.26) }));
            for (const qreal x : { 0.38, 0.5, 0.62 })
                p.drawLine(at(x, 0.36), at(x, 0.84));
        } else if (glyph == QLatin1String("scene")) {
            // A clapper board.
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(at(0.1, 0.38), at(0.9, 0.94)));
            p.drawLine(at(0.1, 0.38), at(0.86, 0.1));
            for (const qreal x : { 0.3, 0.55 })
                p.drawLine(at(x, 0.31), at(x + 0.12, 0.22));
        } else if (glyph == QLatin1String("factory")) {
            p.setBrush(colour);
            p.setPen(Qt::NoPen);
            p.drawPath(polygon({ { 0.06, 0.94 }, { 0.06, 0.45 }, { 0.34, 0.62 }, { 0.34, 0.45 }, { 0.62, 0.62 }, { 0.62, 0.1 },
                                 { 0.9, 0.1 }, { 0.9, 0.94 } }));
        } else if (glyph == QLatin1String("backspace")) {
            QPainterPath key;
            // A key shape with its tip at the left: the slanted part takes as much width as the
            // picture is high. At 40 x 20 the body runs from 20 to 40.
            key.moveTo(rect.left() + 1, rect.center().y());
            key.lineTo(rect.left() + rect.height(), rect.top() + 0.5);
            key.lineTo(rect.right() - 0.5, rect.top() + 0.5);
            key.lineTo(rect.right() - 0.5, rect.bottom() - 0.5);
            key.lineTo(rect.left() + rect.height(), rect.bottom() - 0.5);
            key.closeSubpath();
            p.setPen(QPen(colour, 1));
            p.drawPath(key);
            // The middle of the body without the tip: at 40 x 20 this is x = 20 + 10 = 30. The
            // cross reaches a quarter of the height to each side of it.
            const QPointF c(rect.center().x() + rect.height() / 2, rect.center().y());
            const qreal r = rect.height() / 4;
            p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
            p.drawLine(c + QPointF(r, -r), c + QPointF(-r, r));
        } else if (glyph == QLatin1String("globe")) {
            p.drawEllipse(box.adjusted(pen, pen, -pen, -pen));
            p.drawEllipse(QRectF(at(0.32, 0.08), at(0.68, 0.92)));
            p.drawLine(at(0.08, 0.5), at(0.92, 0.5));
            p.drawLine(at(0.5, 0.08), at(0.5, 0.92));
        } else if (glyph == QLatin1String("record") || glyph == QLatin1String("disc")) {
            p.setPen(Qt::NoPen);
            QRadialGradient ball(at(0.4, 0.4), w / 2);
            ball.setColorAt(0, colour.lighter(150));
            ball.setColorAt(1, colour.darker(140));
            p.setBrush(ball);
            p.drawEllipse(box.adjusted(w * 0.12, w * 0.12, -w * 0.12, -w * 0.12));
        } else if (glyph == QLatin1String("play") || glyph == QLatin1String("pause")) {
            // Shares the symbols of the transport buttons, inset by a tenth to leave some air.
            // That method sets its own pen and brush.
            DrawTransportGlyph(p, box.adjusted(w * 0.1, w * 0.1, -w * 0.1, -w * 0.1), glyph, colour);
        } else if (glyph == QLatin1String("switch")) {
            // "on" throws the knob to the right and turns the track green. Both colours are fixed,
            // so a colour word in the variant does not reach this glyph.
            const bool on = HasWord(row.mVariant, "on");
            const QRectF track = rect.adjusted(1, rect.height() * 0.2, -1, -rect.height() * 0.2);
            p.setPen(QPen(QColor(15, 15, 15), 1));
            p.setBrush(on ? QColor(50, 180, 60) : QColor(90, 90, 90));
            p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
            const qreal knob = rect.height() * 0.8;
            const QRectF k(on ? rect.right() - knob - 0.5 : rect.left() + 0.5, rect.center().y() - knob / 2, knob, knob);
            p.setBrush(QColor(225, 225, 225));
            p.drawEllipse(k);
        } else if (glyph == QLatin1String("store")) {
            // A floppy-like box with an arrow into it.
            p.drawRect(QRectF(at(0.1, 0.35), at(0.9, 0.92)));
            p.drawLine(at(0.5, 0.05), at(0.5, 0.65));
            p.drawLine(at(0.3, 0.45), at(0.5, 0.65));
            p.drawLine(at(0.7, 0.45), at(0.5, 0.65));
        } else if (glyph == QLatin1String("edit")) {
            // A pencil.
            p.setPen(QPen(colour, pen * 1.6, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(at(0.2, 0.8), at(0.8, 0.2));
            p.setPen(QPen(colour, pen / 2));
            p.drawLine(at(0.08, 0.92), at(0.2, 0.8));
        } else if (glyph == QLatin1String("recall")) {
            // Starts at the top and sweeps 270 degrees anticlockwise, which leaves the upper right
            // quarter open. The arrow head sits at the arc's upper end, at (0.5, 0.12), and points
            // right into the gap.
            p.drawArc(QRectF(at(0.12, 0.12), at(0.88, 0.88)), 90 * 16, 270 * 16);
            p.drawPath(polygon({ { 0.5, 0.0 }, { 0.68, 0.12 }, { 0.5, 0.24 } }));
        } else if (glyph == QLatin1String("filter")) {
            p.drawPath(polygon({ { 0.06, 0.12 }, { 0.94, 0.12 }, { 0.58, 0.52 }, { 0.58, 0.92 }, { 0.42, 0.8 }, { 0.42, 0.52 } }));
        } else if (glyph == QLatin1String("shield")) {
            QPainterPath shield;
            shield.moveTo(at(0.5, 0.05));
            shield.lineTo(at(0.9, 0.2));
            shield.cubicTo(at(0.9, 0.6), at(0.7, 0.85), at(0.5, 0.96));
            shield.cubicTo(at(0.3, 0.85), at(0.1, 0.6), at(0.1, 0.2));
            shield.closeSubpath();
            p.drawPath(shield);
        } else if (glyph == QLatin1String("speaker")) {
            // The cone has a fixed light colour; the colour word applies to the cross beside it,
            // drawn in the pen set after the cone.
            p.setBrush(QColor(220, 220, 220));
            p.setPen(Qt::NoPen);
            p.drawPath(polygon({ { 0.08, 0.36 }, { 0.28, 0.36 }, { 0.52, 0.14 }, { 0.52, 0.86 }, { 0.28, 0.64 }, { 0.08, 0.64 } }));
            p.setPen(QPen(colour, pen * 1.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at(0.62, 0.34), at(0.92, 0.66));
            p.drawLine(at(0.92, 0.34), at(0.62, 0.66));
        } else {
            // Any other glyph: the label in a ring.
            p.drawEllipse(box.adjusted(pen, pen, -pen, -pen));
            FitText(p, box.adjusted(w * 0.15, w * 0.15, -w * 0.15, -w * 0.15), row.mLabel, colour);
        }
    }

    // Draws one symbol, without a face, into the given box, so icons, transport buttons and USB
    // sockets can share it. It sets pen and brush itself. A name it does not know draws nothing
    // and reports nothing.
    static void DrawTransportGlyph(QPainter& p, const QRectF& box, const QString& glyph, const QColor& colour)
    {
        auto at = [&box](qreal x, qreal y) { return QPointF(box.left() + box.width() * x, box.top() + box.height() * y); };
        // The base stands on one side and the tip at half height on the other; left must be the
        // smaller fraction in both directions. triangle(0.26, 0.8, false) has its tip at 0.26 and
        // its base at 0.8, so in "skipback" the tip touches the bar that ends at 0.26.
        auto triangle = [&](qreal left, qreal right, bool pointsRight) {
            QPainterPath path;
            path.moveTo(at(pointsRight ? left : right, 0.15));
            path.lineTo(at(pointsRight ? right : left, 0.5));
            path.lineTo(at(pointsRight ? left : right, 0.85));
            path.closeSubpath();
            p.drawPath(path);
        };
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        if (glyph == QLatin1String("play")) {
            triangle(0.25, 0.8, true);
        } else if (glyph == QLatin1String("pause")) {
            p.drawRect(QRectF(at(0.25, 0.18), at(0.42, 0.82)));
            p.drawRect(QRectF(at(0.58, 0.18), at(0.75, 0.82)));
        } else if (glyph == QLatin1String("record")) {
            p.drawEllipse(QRectF(at(0.25, 0.2), at(0.75, 0.8)));
        } else if (glyph == QLatin1String("stop")) {
            p.drawRect(QRectF(at(0.27, 0.22), at(0.73, 0.78)));
        } else if (glyph == QLatin1String("rewind")) {
            triangle(0.12, 0.5, false);
            triangle(0.5, 0.88, false);
        } else if (glyph == QLatin1String("forward")) {
            triangle(0.12, 0.5, true);
            triangle(0.5, 0.88, true);
        } else if (glyph == QLatin1String("skipback")) {
            p.drawRect(QRectF(at(0.18, 0.15), at(0.26, 0.85)));
            triangle(0.26, 0.8, false);
        } else if (glyph == QLatin1String("skipforward")) {
            triangle(0.2, 0.74, true);
            p.drawRect(QRectF(at(0.74, 0.15), at(0.82, 0.85)));
        }
    }

    // Transport buttons: a button face with the symbol; lit (green, red for record) when on, grey
    // when off, faint when disabled.
    void DrawTransport(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const QString glyph = FirstWord(row.mVariant);
        const bool down = HasWord(row.mVariant, "down");
        const bool on = HasWord(row.mVariant, "on");
        const bool disabled = HasWord(row.mVariant, "disabled");
        FillShaded(p, rect, down ? QColor(38, 38, 38) : QColor(96, 96, 96), down ? QColor(80, 80, 80) : QColor(30, 30, 30), 6);
        // Later tests override earlier ones: the symbol starts with its lit colour, loses it
        // unless "on" is present, and "disabled" replaces either. A row marked both on and
        // disabled is therefore drawn faint.
        QColor colour = glyph == QLatin1String("record") ? QColor(230, 40, 40) : QColor(60, 220, 80);
        if (!on)
            colour = QColor(205, 205, 205);
        if (disabled)
            colour = QColor(95, 95, 95);
        // The symbol's size follows the height alone, so it keeps its shape on wide buttons. It
        // moves down one pixel with a pressed face, as the label of a push button does.
        const qreal side = rect.height() * 0.6;
        DrawTransportGlyph(p, QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2 + (down ? 1 : 0), side, side), glyph,
                           colour);
    }

    // Connector faces seen from the front.
    void DrawSocket(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const QString type = FirstWord(row.mVariant);
        // The shapes below are placed in fractions of this square, so moving or shrinking it here
        // moves the whole connector. In a 66 x 66 picture it runs from 1 to 65; with "low" it
        // becomes 48 wide, from x = 9 and y = 17, still ending at 65.
        QRectF box = Square(rect, 1);
        // A face marked "low" keeps to the lower three quarters of its picture: the socket cells
        // print the channel's name in the band above it.
        if (HasWord(row.mVariant, "low"))
            box = QRectF(box.center().x() - box.width() * 0.375, box.bottom() - box.height() * 0.75,
                         box.width() * 0.75, box.height() * 0.75);
        // Taken after the "low" adjustment, so pin sizes and ring widths shrink with the face.
        const qreal w = box.width();
        auto at = [&box](qreal x, qreal y) { return QPointF(box.left() + box.width() * x, box.top() + box.height() * y); };
        p.setPen(QPen(QColor(15, 15, 15), 1));
        if (type == QLatin1String("xlr")) {
            // Whole-word matching matters here: "xlr-female" does not count as male. A male face
            // has light metal pins, a female one has dark holes and a second notch at the bottom.
            const bool male = HasWord(row.mVariant, "male");
            QRadialGradient metal(at(0.4, 0.35), w * 0.6);
            metal.setColorAt(0, QColor(205, 205, 210));
            metal.setColorAt(1, QColor(110, 110, 115));
            p.setBrush(metal);
            p.drawEllipse(box);
            p.setBrush(QColor(25, 25, 25));
            p.drawEllipse(box.adjusted(w * 0.12, w * 0.12, -w * 0.12, -w * 0.12));
            p.setBrush(male ? QColor(220, 200, 120) : QColor(5, 5, 5));
            const qreal r = w * 0.07;
            for (const QPointF& c : { at(0.32, 0.42), at(0.68, 0.42), at(0.5, 0.7) })
                p.drawEllipse(c, r, r);
            // The latch notch.
            p.setBrush(QColor(150, 150, 155));
            p.drawRect(QRectF(at(0.46, 0.08), at(0.54, 0.16)));
            if (!male)
                p.drawRect(QRectF(at(0.44, 0.84), at(0.56, 0.92)));
        } else if (type == QLatin1String("phono")) {
            // The colour word tints the insulating ring around the centre hole; the outer metal
            // stays the same for all phono sockets.
            const QColor ring = ColourFromWord(row.mVariant, QColor(230, 230, 230));
            p.setBrush(QColor(185, 185, 190));
            p.drawEllipse(box.adjusted(w * 0.1, w * 0.1, -w * 0.1, -w * 0.1));
            p.setBrush(ring);
            p.drawEllipse(box.adjusted(w * 0.22, w * 0.22, -w * 0.22, -w * 0.22));
            p.setBrush(QColor(10, 10, 10));
            p.drawEllipse(box.adjusted(w * 0.4, w * 0.4, -w * 0.4, -w * 0.4));
        } else if (type == QLatin1String("rj45")) {
            p.setBrush(QColor(170, 170, 175));
            p.drawRect(QRectF(at(0.1, 0.15), at(0.9, 0.85)));
            p.setBrush(QColor(15, 15, 15));
            p.drawRect(QRectF(at(0.2, 0.25), at(0.8, 0.7)));
            p.drawRect(QRectF(at(0.38, 0.7), at(0.62, 0.78)));
            p.setPen(QPen(QColor(200, 170, 60), 1));
            // Eight contacts at 0.07 of the width apart: they run from 0.25 to 0.74 and so stay
            // inside the opening, which spans 0.2 to 0.8.
            for (int i = 0; i < 8; ++i) {
                const qreal x = box.left() + w * (0.25 + 0.07 * i);
                p.drawLine(QPointF(x, box.top() + w * 0.28), QPointF(x, box.top() + w * 0.38));
            }
        } else {
            // USB (A): a flat port, with a play or record mark for the USB audio sockets.
            p.setBrush(QColor(170, 170, 175));
            p.drawRect(QRectF(at(0.08, 0.3), at(0.92, 0.62)));
            p.setBrush(QColor(20, 20, 20));
            p.drawRect(QRectF(at(0.16, 0.36), at(0.84, 0.56)));
            p.setBrush(QColor(40, 90, 200));
            p.drawRect(QRectF(at(0.2, 0.38), at(0.8, 0.45)));
            // The mark goes below the port, which ends at 0.62. With neither word the USB sign is
            // drawn by DrawIcon through a temporary row that holds just a variant; DrawIcon takes
            // its size from the rectangle, so the zero sizes in that row do no harm. This branch
            // also serves connector types not named above.
            if (HasWord(row.mVariant, "play"))
                DrawTransportGlyph(p, QRectF(at(0.35, 0.66), at(0.65, 0.98)), QStringLiteral("play"), QColor(60, 220, 80));
            else if (HasWord(row.mVariant, "rec"))
                DrawTransportGlyph(p, QRectF(at(0.35, 0.66), at(0.65, 0.98)), QStringLiteral("record"), QColor(230, 40, 40));
            else
                DrawIcon(p, QRectF(at(0.38, 0.66), at(0.62, 0.98)), sArtworkRow { {}, 0, 0, {}, QStringLiteral("usb"), {} });
        }
    }

    // Seeded grain of `base` over the whole image, with a per-row shade for brushed surfaces.
    static void DrawTexture(QImage& image, const sArtworkRow& row)
    {
        // Seeded with the path, so a texture looks the same in each build while two textures of
        // one surface differ.
        cNoise noise(StableHash(row.mPath));
        const QString surface = FirstWord(row.mVariant);
        const bool brushed = surface == QLatin1String("brushed");
        // The surface word has the last say: "vinyl" darkens the colour word, while "foam",
        // "glass" and "lines" replace it with a fixed base. "brushed", "powder" and surfaces not
        // listed keep it.
        QColor base = ColourFromWord(row.mVariant, QColor(90, 90, 92));
        // The grain's greatest deviation from the base in either direction. It plays no part for
        // "brushed", which uses the row shades.
        int spread = 12;
        if (surface == QLatin1String("vinyl")) {
            base = base.darker(160);
            spread = 6;
        } else if (surface == QLatin1String("foam")) {
            base = QColor(26, 26, 28);
            spread = 10;
        } else if (surface == QLatin1String("glass")) {
            base = QColor(24, 26, 30);
            spread = 2;
        } else if (surface == QLatin1String("powder")) {
            spread = 8;
        } else if (surface == QLatin1String("lines")) {
            base = QColor(40, 14, 14);
            spread = 4;
        }
        const int w = image.width();
        const int h = image.height();
        // Drawn for all surfaces, though "brushed" alone uses them. The numbers taken here shift
        // the sequence for the pixels that follow, so skipping this step for the others would
        // change their grain.
        std::vector<int> rowShade(static_cast<size_t>(h));
        for (int y = 0; y < h; ++y)
            rowShade[static_cast<size_t>(y)] = noise.Below(21) - 10;
        for (int y = 0; y < h; ++y) {
            // Direct access to the 32-bit pixels. qRgb sets them fully opaque, and for opaque
            // pixels the premultiplied format holds the plain colour values, so no conversion is
            // needed.
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // Brushed metal takes one shade for the whole row, from -10 to 10, plus a small
                // jitter from -2 to 2, which gives horizontal streaks. Other surfaces draw each
                // pixel on its own: a spread of 12 means Below(25) - 12, from -12 to 12. One grain
                // value is added to red, green and blue, so the grain changes the brightness and
                // not the tint.
                int grain = brushed ? rowShade[static_cast<size_t>(y)] + noise.Below(5) - 2 : noise.Below(2 * spread + 1) - spread;
                if (surface == QLatin1String("foam") && noise.Below(9) == 0)
                    grain -= 14; // the pores
                line[x] = qRgb(qBound(0, base.red() + grain, 255), qBound(0, base.green() + grain, 255),
                               qBound(0, base.blue() + grain, 255));
            }
        }
        // Opened after the last direct pixel write; the reflection and the lines are blended over
        // the finished grain.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF rect(0, 0, w, h);
        if (surface == QLatin1String("glass") || HasWord(row.mVariant, "specular")) {
            // A soft reflection across the upper part.
            QLinearGradient shine(rect.topLeft(), rect.bottomLeft());
            shine.setColorAt(0, QColor(255, 255, 255, 46));
            shine.setColorAt(0.45, QColor(255, 255, 255, 10));
            shine.setColorAt(0.5, QColor(255, 255, 255, 0));
            p.fillRect(rect, shine);
        }
        if (surface == QLatin1String("lines")) {
            // Tileable construction lines: diagonals at a period that divides the size.
            p.setPen(QPen(QColor(200, 40, 40, 150), 2));
            const int period = qMax(8, w / 13);
            // Each line runs down to the right and covers h pixels sideways. Starting at -h is
            // what fills the lower left corner: a line that began at x = 0 would leave the
            // triangle beneath it empty.
            for (int x = -h; x < w + h; x += period)
                p.drawLine(QPointF(x, 0), QPointF(x + h, h));
        }
    }

    // Gradient and specks come first for all backgrounds, then one of three endings. "panel" or
    // "rear" draws a plate with screws, windows and a name; a "skin" with places in its label
    // prints a title and legends; anything else gets one faint title. The first two return, so
    // later branches do not see those rows.
    void DrawBackground(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const bool rear = HasWord(row.mVariant, "rear");
        const bool noisy = HasWord(row.mVariant, "noise");
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, rear ? QColor(52, 52, 56) : QColor(66, 66, 68));
        gradient.setColorAt(1, rear ? QColor(18, 18, 20) : QColor(22, 22, 24));
        p.fillRect(rect, gradient);
        cNoise noise(StableHash(row.mPath));
        // The number of specks follows the area: 600 x 100 pixels give 1000, or 5000 with "noise".
        // Specks may fall on the same pixel, and at an alpha of 70 they tint the gradient and do
        // not cover it.
        const int specks = static_cast<int>(rect.width() * rect.height() / (noisy ? 12 : 60));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < specks; ++i) {
            const int shade = 30 + noise.Below(60);
            p.fillRect(QRectF(noise.Below(static_cast<int>(rect.width())), noise.Below(static_cast<int>(rect.height())), 1, 1),
                       QColor(shade, shade, shade, 70));
        }
        if (HasWord(row.mVariant, "panel") || rear) {
            // A plate with screws in the corners and the effect's name in faint text.
            p.setPen(QPen(QColor(120, 120, 120), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(rect.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
            // The screws sit 9 pixels in from the edges, so very small plates go without them.
            if (rect.width() > 60 && rect.height() > 40) {
                const qreal r = 3;
                for (const QPointF& c : { QPointF(9, 9), QPointF(rect.width() - 9, 9), QPointF(9, rect.height() - 9),
                                          QPointF(rect.width() - 9, rect.height() - 9) }) {
                    p.setBrush(QColor(150, 150, 150));
                    p.drawEllipse(c, r, r);
                    p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
                }
            }
            // The four jacks stand at 0.62, 0.71, 0.80 and 0.89 of the width, and the rear name
            // ends at 0.58. On a plate 600 wide the name ends at 348 and the first jack, with its
            // radius of 9, starts at 363.
            if (rear && rect.height() > 100) {
                // Jacks along the bottom of a rear panel.
                p.setBrush(QColor(20, 20, 20));
                for (int i = 0; i < 4; ++i)
                    p.drawEllipse(QPointF(rect.width() * (0.62 + 0.09 * i), rect.height() * 0.78), 9, 9);
            }
            // The name: across the middle of a front plate; on a rear plate (and a plate marked
            // "low", which back panels show too) in the lower band, below the back panel's
            // controls and left of the jacks.
            QRectF name = rect.adjusted(rect.width() * 0.1, rect.height() * 0.3, -rect.width() * 0.1, -rect.height() * 0.3);
            // The first matching word decides: "rear" before "low" before "corner". "low" may use
            // nearly the whole width because a front plate has no jacks to avoid.
            if (rear)
                name = QRectF(rect.width() * 0.03, rect.height() * 0.66, rect.width() * 0.55, rect.height() * 0.26);
            else if (HasWord(row.mVariant, "low"))
                name = QRectF(rect.width() * 0.03, rect.height() * 0.66, rect.width() * 0.94, rect.height() * 0.26);
            else if (HasWord(row.mVariant, "corner"))
                // A front plate whose middle carries controls: the name in its upper left corner.
                name = QRectF(rect.width() * 0.03, rect.height() * 0.05, rect.width() * 0.34, rect.height() * 0.22);
            // A plate whose label lists "window@x:y:w:h" parts after its name (";" between them)
            // has a light display window at each place: the dark texts a panel writes there (its
            // input's name, its library entry) read on it; a "display@x:y:w:h" part is a black
            // display for bright coloured texts.
            const QStringList parts = row.mLabel.split(QLatin1Char(';'));
            for (const QString& part : parts.mid(1)) {
                const QStringList textAndPlace = part.split(QLatin1Char('@'));
                // A part without "@" gives an empty place here, and the size test below then
                // refuses it. In "Echo;window@10:20:80:14" the window covers x from 10 to 90 and y
                // from 20 to 34, in the picture's pixels.
                const QStringList place = textAndPlace.value(1).split(QLatin1Char(':'));
                const bool light = textAndPlace.value(0) == QLatin1String("window");
                if (textAndPlace.size() != 2 || !(light || textAndPlace[0] == QLatin1String("display")) || place.size() != 4)
                    throw std::runtime_error("bad plate window: " + part.toStdString());
                const QRectF at(place[0].toDouble(), place[1].toDouble(), place[2].toDouble(), place[3].toDouble());
                p.setPen(QPen(light ? QColor(10, 10, 10) : QColor(90, 90, 90), 1));
                p.setBrush(light ? QColor(222, 218, 200) : QColor(0, 0, 0));
                p.drawRoundedRect(at.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            }
            // Comes after the windows and is drawn translucent, so a name that overlaps one lies
            // on top of it.
            FitText(p, name, parts.value(0), QColor(255, 255, 255, 70));
            return;
        }
        // A skin's label is a list of "text@x:y:w:h" parts separated by ";": its title and the legends
        // of its controls, each in its own place (the title faint, the legends printed light).
        if (HasWord(row.mVariant, "skin") && row.mLabel.contains(QLatin1Char('@'))) {
            bool first = true;
            // Skips empty parts, so unlike a plate's label a skin's may end with ";". The title is
            // the first part that is left, so it has to be written first to get the faint colour.
            for (const QString& part : row.mLabel.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QStringList textAndPlace = part.split(QLatin1Char('@'));
                const QStringList place = textAndPlace.value(1).split(QLatin1Char(':'));
                if (textAndPlace.size() != 2 || place.size() != 4)
                    throw std::runtime_error("bad skin legend: " + part.toStdString());
                const QRectF at(place[0].toDouble(), place[1].toDouble(), place[2].toDouble(), place[3].toDouble());
                FitText(p, at, textAndPlace[0], first ? QColor(255, 255, 255, 50) : QColor(225, 225, 225));
                first = false;
            }
            return;
        }
        // A header bar marked "left" carries its controls right of its first fifth: its title keeps
        // to that band.
        const QRectF title = HasWord(row.mVariant, "left")
                                 ? QRectF(rect.width() * 0.01, rect.height() * 0.15, rect.width() * 0.2, rect.height() * 0.7)
                                 : rect;
        FitText(p, title, row.mLabel, QColor(255, 255, 255, 50));
    }

    // Fader caps: a rounded cap with a dark gradient and a light centre line; the style word gives
    // the colour of the cap's face.
    void DrawFader(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        // The style has to be the first word. An unknown one keeps the default dark grey face,
        // without a message.
        const QString style = FirstWord(row.mVariant);
        QColor face(70, 70, 70);
        QColor line(235, 235, 235);
        if (style == QLatin1String("modern"))
            face = QColor(150, 152, 156);
        else if (style == QLatin1String("vintage"))
            face = QColor(200, 185, 150), line = QColor(30, 30, 30);
        else if (style == QLatin1String("minorityreport"))
            face = QColor(60, 110, 170);
        else if (style == QLatin1String("badscience"))
            face = QColor(160, 40, 40);
        else if (style == QLatin1String("surface") || style == QLatin1String("amm"))
            face = QColor(95, 95, 98);
        // Replaces the face colour of any style but not the line colour, so a lit "vintage" cap
        // keeps its dark line.
        if (HasWord(row.mVariant, "on"))
            face = QColor(250, 140, 20);
        // The middle of the cap is darker than both ends, which looks like a finger groove and
        // gives the centre line its contrast.
        QLinearGradient cap(rect.topLeft(), rect.bottomLeft());
        cap.setColorAt(0, face.lighter(130));
        cap.setColorAt(0.5, face.darker(220));
        cap.setColorAt(1, face.lighter(115));
        const qreal radius = qMin(rect.width(), rect.height()) / 5;
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.setBrush(cap);
        p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        p.setPen(QPen(line, qMax(1.0, rect.height() / 20)));
        p.drawLine(QPointF(rect.left() + 1, rect.center().y()), QPointF(rect.right() - 1, rect.center().y()));
    }

    // A fader track: a dark slot down the middle with scale ticks either side (none on a narrow
    // groove); orange slot for the selected look.
    void DrawSlot(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const bool narrow = rect.width() < 12;
        // On a track 36 wide the slot is 6 wide, from 15 to 21. The long ticks start 3 pixels
        // beside it and are 10.8 long, so the left ones run from 12 to 1.2 and stay inside the
        // picture.
        const qreal slotWidth = narrow ? rect.width() - 1 : qMax(4.0, rect.width() / 6);
        const QRectF slot(rect.center().x() - slotWidth / 2, 2, slotWidth, rect.height() - 4);
        if (!narrow) {
            p.setPen(QPen(QColor(170, 170, 170), 1));
            // Eleven ticks over the height less 4 pixels at each end; the first, middle and last
            // are long. At a height of 108 they are 10 apart, from 4.5 to 104.5.
            for (int i = 0; i <= 10; ++i) {
                const qreal y = qRound(4 + (rect.height() - 8) * i / 10.0) + 0.5;
                const qreal tick = i % 5 == 0 ? rect.width() * 0.3 : rect.width() * 0.18;
                p.drawLine(QPointF(slot.left() - 3 - tick, y), QPointF(slot.left() - 3, y));
                p.drawLine(QPointF(slot.right() + 3, y), QPointF(slot.right() + 3 + tick, y));
            }
        }
        p.setPen(QPen(QColor(110, 110, 110), 1));
        p.setBrush(HasWord(row.mVariant, "orange") ? QColor(250, 140, 20) : QColor(8, 8, 8));
        p.drawRoundedRect(slot.adjusted(0.5, 0.5, -0.5, -0.5), slotWidth / 2, slotWidth / 2);
    }

    // A rounded border in the colour word round a translucent black field, so whatever lies
    // beneath the picture still shows through, darkened.
    void DrawFrame(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const QColor colour = ColourFromWord(row.mVariant, QColor(128, 128, 128));
        p.setBrush(QColor(0, 0, 0, 90));
        p.setPen(QPen(colour, 2));
        p.drawRoundedRect(rect.adjusted(1, 1, -1, -1), 5, 5);
    }

    // Rotary bases: a shaded knob; "on" adds a lit ring of the colour word (orange when none),
    // "disabled" dims it; a colour word alone tints the cap; "window": the cap is a light display
    // for the value the knob writes over its middle (its pointer turns round the rim).
    void DrawRotary(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const bool disabled = HasWord(row.mVariant, "disabled");
        const bool on = HasWord(row.mVariant, "on");
        const QColor tint = ColourFromWord(row.mVariant, QColor(125, 125, 128));
        const QRectF box = Square(rect, 1);
        // The unit for all radial measures of the knob. DrawPointer computes the same value from
        // the same square for its "rim" pointer, so both formulas must stay equal for pointer and
        // knob to fit together.
        const qreal ring = qMax(2.0, box.width() / 12);
        p.setPen(Qt::NoPen);
        // The fallbacks differ on purpose of effect: "on" without a colour word gives an orange
        // ring round a grey cap, while "on" with a colour word colours both ring and cap.
        p.setBrush(on ? ColourFromWord(row.mVariant, QColor(250, 140, 20)) : QColor(28, 28, 30));
        p.drawEllipse(box);
        // Scale dots around the knob.
        p.setBrush(QColor(200, 200, 200, disabled ? 80 : 200));
        for (int i = 0; i <= 10; ++i) {
            // Angles are measured clockwise from the top, hence sine for x and minus cosine for y.
            // Eleven dots in steps of 27 degrees run from -135 to 135, with the sixth at the top.
            // The "marks" of DrawPointer use the same angles.
            const qreal angle = qDegreesToRadians(-135.0 + 27.0 * i);
            const QPointF dot = box.center() + QPointF(qSin(angle), -qCos(angle)) * (box.width() / 2 - ring / 2);
            p.drawEllipse(dot, ring / 4, ring / 4);
        }
        // The knob starts 1.5 rings in from the edge and the window another 0.8, thus at 2.3
        // rings. A "rim" pointer ends at just that depth. With a square of 60 the ring is 5 and
        // the window starts 11.5 pixels in.
        const QRectF knob = box.adjusted(ring * 1.5, ring * 1.5, -ring * 1.5, -ring * 1.5);
        QRadialGradient cap(knob.center() - QPointF(knob.width() / 5, knob.height() / 5), knob.width() / 1.4);
        cap.setColorAt(0, disabled ? tint.darker(160) : tint.lighter(125));
        cap.setColorAt(1, QColor(18, 18, 18));
        p.setPen(QPen(QColor(8, 8, 8), 1));
        p.setBrush(cap);
        p.drawEllipse(knob);
        if (HasWord(row.mVariant, "window")) {
            p.setBrush(disabled ? QColor(150, 150, 146) : QColor(228, 228, 220));
            p.drawEllipse(knob.adjusted(ring * 0.8, ring * 0.8, -ring * 0.8, -ring * 0.8));
        }
        // A label of "display@x:y:w:h" parts: a black display at each place (in the picture's
        // pixels, running past its edges where the panel's plate carries the rest), for the light
        // value a panel writes over the knob.
        for (const QString& part : row.mLabel.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList textAndPlace = part.split(QLatin1Char('@'));
            const QStringList place = textAndPlace.value(1).split(QLatin1Char(':'));
            if (textAndPlace.size() != 2 || textAndPlace[0] != QLatin1String("display") || place.size() != 4)
                throw std::runtime_error("bad knob display: " + part.toStdString());
            const QRectF at(place[0].toDouble(), place[1].toDouble(), place[2].toDouble(), place[3].toDouble());
            p.setPen(QPen(QColor(90, 90, 90), 1));
            p.setBrush(QColor(0, 0, 0));
            p.drawRoundedRect(at.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        }
    }

    // Pointers: a line from the centre to the top on a transparent square, or tick marks round it;
    // "rim": a short line at the top of the rim only (round a knob's display window).
    void DrawPointer(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const QRectF box = Square(rect, 1);
        const QColor colour = ColourFromWord(row.mVariant, QColor(240, 240, 240));
        if (HasWord(row.mVariant, "rim")) {
            const qreal ring = qMax(2.0, box.width() / 12);
            p.setPen(QPen(colour, qMax(2.0, box.width() / 16), Qt::SolidLine, Qt::RoundCap));
            // From 0.9 to 2.3 rings below the top, which ends the line at the edge of the display
            // window DrawRotary draws. For a square of 60 that is 4.5 to 11.5 pixels.
            p.drawLine(QPointF(box.center().x(), box.top() + ring * 0.9), QPointF(box.center().x(), box.top() + ring * 2.3));
            return;
        }
        if (HasWord(row.mVariant, "marks")) {
            p.setPen(QPen(colour, 1.2));
            for (int i = 0; i <= 10; ++i) {
                const qreal angle = qDegreesToRadians(-135.0 + 27.0 * i);
                const QPointF dir(qSin(angle), -qCos(angle));
                // The marks reach from 80 % to 98 % of the radius, since the factors apply to the
                // full width of the square and not to half of it.
                p.drawLine(box.center() + dir * box.width() * 0.4, box.center() + dir * box.width() * 0.49);
            }
            return;
        }
        p.setPen(QPen(colour, qMax(1.5, box.width() / 14), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(box.center().x(), box.center().y() - box.height() * 0.08),
                   QPointF(box.center().x(), box.top() + box.height() * 0.14));
    }

    void DrawMeter(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const bool full = HasWord(row.mVariant, "full");
        // The direction follows from the shape; a square picture counts as vertical. The gradient
        // starts at the bottom or at the left, where the level is low.
        const bool vertical = rect.height() >= rect.width();
        QLinearGradient bar(vertical ? rect.bottomLeft() : rect.topLeft(), vertical ? rect.topLeft() : rect.topRight());
        // Full and empty bars have the same stops, with the empty one in dim shades of the same
        // green, yellow and red, so the zones line up between the two pictures.
        bar.setColorAt(0, full ? QColor(30, 200, 40) : QColor(20, 50, 20));
        bar.setColorAt(0.75, full ? QColor(240, 210, 30) : QColor(55, 50, 15));
        bar.setColorAt(1, full ? QColor(230, 30, 30) : QColor(60, 15, 15));
        p.fillRect(rect, bar);
        if (HasWord(row.mVariant, "bypassed")) {
            // Grey wash with diagonal stripes.
            p.fillRect(rect, QColor(90, 90, 90, 200));
            p.setPen(QPen(QColor(40, 40, 40, 200), 2));
            // The stripes fall to the right by the bar's width, so they have to start that far
            // above the picture to cover its upper right corner.
            for (qreal y = -rect.width(); y < rect.height(); y += 8)
                p.drawLine(QPointF(0, y), QPointF(rect.width(), y + rect.width()));
        }
        // Segment gaps.
        p.setPen(QPen(QColor(0, 0, 0, 150), 1));
        if (vertical)
            for (qreal y = rect.bottom() - 3.5; y > 0; y -= 4)
                p.drawLine(QPointF(0, y), QPointF(rect.width(), y));
    }

    // VU frames: a meter face with an arc scale and the needle at the angle of the frame's index.
    void DrawVU(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(236, 222, 172));
        p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        const QPointF pivot(rect.center().x(), rect.bottom() - 3);
        // The needle swings 45 degrees to each side, so its tip moves sideways by at most 0.71 of
        // its length. Limiting the length to 0.6 of the width keeps that at about 0.42, inside the
        // half width available.
        const qreal length = qMin(rect.height() * 0.85, rect.width() * 0.6);
        // The scale: black up to 0 VU, red beyond.
        const QRectF arc(pivot.x() - length * 0.9, pivot.y() - length * 0.9, length * 1.8, length * 1.8);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 30, 30), 1));
        // Qt counts arc angles anticlockwise from three o'clock, while the needle is measured from
        // the vertical. The dark part runs from 72 to 135, the red part from 45 to 72, so they
        // meet 18 degrees right of the vertical.
        p.drawArc(arc, (90 - 18) * 16, 63 * 16);
        p.setPen(QPen(QColor(200, 30, 30), 2));
        p.drawArc(arc, 45 * 16, 27 * 16);
        p.setPen(QPen(QColor(30, 30, 30), 1));
        // The numbered scale is for large faces whose sequence has exactly 69 members, because the
        // marks are given as frame numbers of such a sequence. Other faces get nine plain ticks.
        // Changing the length of the sequence in the manifest would switch the face to those.
        if (rect.height() >= 100 && row.mLast - row.mFirst == 68) {
            // The compressor skin's face: its 69 frames follow the skin's level table (-75 dB to
            // +20 dB, 0 dB at the 48th frame), so the scale is numbered in dB where the needle
            // stands at those levels.
            static const struct
            {
                int mFrame; // 0-based
                const char* mText;
            } marks[] = { { 4, "-40" }, { 15, "" }, { 25, "-20" }, { 36, "-10" }, { 41, "" },
                          { 47, "0" },  { 52, "" }, { 57, "+10" }, { 68, "+20" } };
            QFont font = FontForHeight(11, true);
            p.setFont(font);
            for (const auto& mark : marks) {
                // The same mapping as the needle's below, with 68 steps over 90 degrees. Frame 47,
                // labelled "0", gives -45 + 62.2 = 17.2 degrees, close to where the red arc
                // begins.
                const qreal angle = qDegreesToRadians(-45.0 + 90.0 * mark.mFrame / 68);
                const QPointF dir(qSin(angle), -qCos(angle));
                // A mark with an empty text gets a shorter tick and no number.
                const bool major = mark.mText[0] != '\0';
                p.drawLine(pivot + dir * length * (major ? 0.84 : 0.87), pivot + dir * length * 0.98);
                if (!major)
                    continue;
                const QPointF centre = pivot + dir * length * 0.72;
                p.setPen(mark.mFrame >= 47 ? QColor(180, 20, 20) : QColor(30, 30, 30));
                p.drawText(QRectF(centre.x() - 14, centre.y() - 7, 28, 14), Qt::AlignCenter, QLatin1String(mark.mText));
                // The number changed the pen to its own colour; without this reset the next tick
                // would be drawn in it.
                p.setPen(QPen(QColor(30, 30, 30), 1));
            }
            p.drawText(QRectF(pivot.x() - 20, pivot.y() - length * 0.45, 40, 14), Qt::AlignCenter, QStringLiteral("dB"));
        } else {
            for (int i = 0; i <= 8; ++i) {
                const qreal angle = qDegreesToRadians(-45.0 + 90.0 * i / 8);
                const QPointF dir(qSin(angle), -qCos(angle));
                p.drawLine(pivot + dir * length * 0.9, pivot + dir * length * 0.98);
            }
        }
        // The frame's place in its sequence from 0 to 1. In a sequence of 1 to 69 frame 48 gives
        // 47 / 68, the same angle as the mark with frame 47. Rows outside a sequence have equal
        // bounds and get 0, which avoids the division by zero and leaves the needle at the left
        // stop.
        const qreal span = row.mLast > row.mFirst ? qreal(row.mIndex - row.mFirst) / (row.mLast - row.mFirst) : 0;
        const qreal angle = qDegreesToRadians(-45.0 + 90.0 * span);
        p.setPen(QPen(QColor(20, 20, 20), 1.2));
        p.drawLine(pivot, pivot + QPointF(length * qSin(angle), -length * qCos(angle)));
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(pivot, 2, 2);
    }

    // Digits as 3 x 5 pixel glyphs, centred.
    void DrawScale(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        // One string for each digit, indexed by its value: 15 characters, five rows of three from
        // the top, where "1" is a painted pixel. Fixed glyphs stay legible at a size where a
        // scaled font would blur.
        static const char* const glyphs[10] = { "111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                                "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                                "111101111101111", "111101111001111" };
        const QString digits = row.mLabel;
        // Each digit takes 3 pixels and a gap of 1, with no gap after the last: "10" is 7 wide. In
        // a picture of 20 x 9 it starts at x = 6, y = 2, the halves being cut off so that the
        // digits lie on whole pixels.
        const int width = digits.size() * 4 - 1;
        int x0 = static_cast<int>((rect.width() - width) / 2);
        const int y0 = static_cast<int>((rect.height() - 5) / 2);
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const QChar c : digits) {
            if (c.isDigit()) {
                const char* glyph = glyphs[c.digitValue()];
                for (int gy = 0; gy < 5; ++gy)
                    for (int gx = 0; gx < 3; ++gx)
                        if (glyph[gy * 3 + gx] == '1')
                            p.fillRect(x0 + gx, y0 + gy, 1, 1, QColor(220, 220, 220));
            }
            // Advances for any character, so one that is not a digit leaves an empty cell and the
            // centring still holds.
            x0 += 4;
        }
    }

    // A three-position type selector: a body with the label and the lever at the state's position.
    void DrawSelector(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        // Without a state word the lever stands at the top position. Should several be given, the
        // highest number counts.
        int state = 0;
        for (int i = 0; i < 3; ++i)
            if (HasWord(row.mVariant, qPrintable(QStringLiteral("state%1").arg(i))))
                state = i;
        FillShaded(p, rect, QColor(80, 80, 82), QColor(28, 28, 30), 6);
        FitText(p, QRectF(0, 2, rect.width(), rect.height() * 0.18), row.mLabel, QColor(230, 230, 230));
        const QRectF track(rect.center().x() - 5, rect.height() * 0.24, 10, rect.height() * 0.7);
        p.setBrush(QColor(10, 10, 10));
        p.drawRoundedRect(track, 4, 4);
        for (int i = 0; i < 3; ++i) {
            // Positions at 0.17, 0.50 and 0.83 of the track. At a height of 100 the track runs
            // from 24 to 94 and the lever stands at 35.9, 59 or 82.1. The caption above ends at
            // 20.
            const qreal y = track.top() + track.height() * (0.17 + 0.33 * i);
            // Set again in each round, because drawing the lever leaves a dark pen behind.
            p.setPen(QPen(QColor(150, 150, 150), 1));
            p.drawLine(QPointF(4, y), QPointF(track.left() - 4, y));
            if (i == state) {
                p.setPen(QPen(QColor(10, 10, 10), 1));
                p.setBrush(QColor(250, 140, 20));
                p.drawRoundedRect(QRectF(rect.width() * 0.18, y - 6, rect.width() * 0.64, 12), 3, 3);
            }
        }
    }

    // A bat toggle: the plate with the lever thrown to one end ("on": right or down).
    void DrawToggle(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const bool on = HasWord(row.mVariant, "on");
        const bool vertical = HasWord(row.mVariant, "vertical");
        FillShaded(p, rect, QColor(70, 70, 72), QColor(24, 24, 26), qMin(rect.width(), rect.height()) / 4);
        const QPointF centre = rect.center();
        // The lever's length is a fraction of the side it moves along: 19.2 pixels to either side
        // on a 60 x 20 plate. "vertical" must match the picture's shape, which is not examined
        // here.
        const qreal reach = (vertical ? rect.height() : rect.width()) * 0.32;
        const QPointF end = centre + (vertical ? QPointF(0, on ? reach : -reach) : QPointF(on ? reach : -reach, 0));
        const qreal thick = qMax(2.0, qMin(rect.width(), rect.height()) / 5);
        p.setPen(QPen(QColor(200, 200, 205), thick, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, end);
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(QColor(120, 120, 125));
        // The pivot is drawn over the lever's inner end and the tip over its outer end, so the
        // order of these steps matters. The tip is green when on, light when off.
        p.drawEllipse(centre, thick * 0.8, thick * 0.8);
        p.setBrush(on ? QColor(60, 220, 80) : QColor(230, 230, 230));
        p.drawEllipse(end, thick * 0.7, thick * 0.7);
    }

    // A word; "note": the sign of a note (a head and its stem), for a place too narrow for a word.
    void DrawLabel(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const QColor ink(225, 225, 225);
        if (!HasWord(row.mVariant, "note")) {
            FitText(p, rect, row.mLabel, ink);
            return;
        }
        const qreal headWidth = qMax(3.0, rect.width() - 1);
        // The head sits at the bottom left, a little flatter than wide, and the stem rises from
        // its right edge to the top. The minimum sizes keep the head visible in pictures just a
        // few pixels wide.
        const qreal headHeight = qMax(2.0, headWidth * 0.7);
        const QRectF head(rect.left(), rect.bottom() - headHeight, headWidth, headHeight);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(head);
        p.setPen(QPen(ink, 1));
        const qreal stemX = head.right() - 0.5;
        p.drawLine(QPointF(stemX, rect.top() + 0.5), QPointF(stemX, head.center().y()));
    }

    // A shade: black from transparent at the top to half opaque at the bottom.
    void DrawFade(QPainter& p, const QRectF& rect, const sArtworkRow&) const
    {
        QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
        shade.setColorAt(0, QColor(0, 0, 0, 0));
        shade.setColorAt(1, QColor(0, 0, 0, 150));
        p.fillRect(rect, shade);
    }

    // A filled triangle with a margin of one pixel. "left" mirrors it by swapping the sides of
    // base and tip; without that word it points right.
    void DrawArrow(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const bool left = HasWord(row.mVariant, "left");
        QPainterPath path;
        path.moveTo(left ? rect.right() - 1 : rect.left() + 1, rect.top() + 1);
        path.lineTo(left ? rect.left() + 1 : rect.right() - 1, rect.center().y());
        path.lineTo(left ? rect.right() - 1 : rect.left() + 1, rect.bottom() - 1);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 220, 220));
        p.drawPath(path);
    }

    // Family for all text drawn into images. DrawSvg does not use it: its text names a generic
    // family.
    QString mFamily;
};

// Every output is written on every run, so the build sees them all newer than their inputs.
bool WriteFile(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place on commit. The tests run from left
    // to right, so commit is not reached after a short write, and the target then keeps its
    // earlier content in place of half a picture.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        PrintError(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

// Goes through WriteFile so that a target from an earlier run is replaced; QFile::copy refuses to
// overwrite an existing file. The source is read into memory whole.
bool CopyFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        PrintError(QStringLiteral("cannot read %1").arg(source));
        return false;
    }
    return WriteFile(target, in.readAll());
}

// The argument that follows the first occurrence of the name. An absent name and a name at the
// very end both give an empty string, which main takes as a missing option.
QString ArgumentAfter(const QStringList& arguments, const char* name)
{
    const int index = arguments.indexOf(QLatin1String(name));
    return index >= 0 && index + 1 < arguments.size() ? arguments[index + 1] : QString();
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which chooses its platform plugin when it is
    // constructed. It lets the build run on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needed although no window is shown: QFontDatabase and text drawing require a
    // QGuiApplication.
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString manifestPath = ArgumentAfter(arguments, "--manifest");
    const QString fontTablePath = ArgumentAfter(arguments, "--fonts");
    const QString outFolder = ArgumentAfter(arguments, "--out");
    if (manifestPath.isEmpty() || fontTablePath.isEmpty() || outFolder.isEmpty()) {
        PrintError(QStringLiteral("usage: vxartworkgen --manifest <artwork.csv> --fonts <fonts.csv> --out <folder>"));
        return 1;
    }

    std::vector<sArtworkRow> rows;
    std::vector<sFontRow> fonts;
    // Both tables are parsed completely before the first output, so a bad row leaves the output
    // folder as it was.
    if (!ParseManifest(manifestPath, rows) || !ParseFontTable(fontTablePath, fonts))
        return 1;

    QDir out(outFolder);
    // "." stands for the folder itself; missing parents are made with it, and an existing folder
    // counts as success.
    if (!out.mkpath(QStringLiteral("."))) {
        PrintError(QStringLiteral("cannot make %1").arg(outFolder));
        return 1;
    }

    // Text is drawn with the substitute of "Arial" from the font table, so the pictures look the
    // same on every machine.
    QString family = QStringLiteral("sans-serif");
    for (const sFontRow& font : fonts) {
        if (font.mResourceName == QLatin1String("arial.ttf")) {
            // Registers the file with this process, so the font need not be known to the system. A
            // failed load returns -1, and the list is tested before first() because that call
            // requires a list that is not empty.
            const int id = QFontDatabase::addApplicationFont(font.mSourceFile);
            if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
                family = QFontDatabase::applicationFontFamilies(id).first();
        }
    }
    const cArtworkPainter painter(family);

    // Collects failures without stopping: each problem is reported, the remaining pictures are
    // still written, and the exit code is decided at the end.
    bool ok = true;
    QStringList entries;
    // Maps each path to the manifest line that claimed it first. Sequences are expanded by now, so
    // a row for "led2.png" is also caught against a sequence "led%1.png" with the range 0..3.
    std::map<QString, int> seen;
    for (const sArtworkRow& row : rows) {
        if (seen.count(row.mPath)) {
            PrintError(QStringLiteral("%1:%2: \"%3\" is listed twice (line %4)")
                           .arg(manifestPath, QString::number(row.mLine), row.mPath, QString::number(seen[row.mPath])));
            ok = false;
            continue;
        }
        seen[row.mPath] = row.mLine;
        const QString target = out.filePath(QStringLiteral("images/") + row.mPath);
        // Paths may contain subfolders, and opening a file for writing does not create them.
        if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
            PrintError(QStringLiteral("cannot make the folder of %1").arg(target));
            ok = false;
            continue;
        }
        if (row.mKind == QLatin1String("svg")) {
            // The call stands on the left of && so that it is made even when ok is already false.
            // The other way round, one failure would keep all later files from being written. The
            // same order is used wherever ok is updated like this.
            ok = WriteFile(target, painter.DrawSvg(row)) && ok;
        } else {
            const std::optional<QImage> image = painter.Draw(row);
            if (!image) {
                PrintError(QStringLiteral("%1:%2: unknown kind \"%3\"").arg(manifestPath, QString::number(row.mLine), row.mKind));
                ok = false;
                continue;
            }
            QByteArray png;
            {
                // The buffer has a scope of its own, so it is closed and gone before the byte
                // array it filled is written out.
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                if (!image->save(&buffer, "PNG")) {
                    PrintError(QStringLiteral("cannot encode %1").arg(row.mPath));
                    ok = false;
                    continue;
                }
            }
            ok = WriteFile(target, png) && ok;
        }
        // The alias drops the images folder, so a picture is opened as ":/" plus its manifest
        // path. One call of arg fills both places. The path is escaped because it goes into XML.
        entries << QStringLiteral("    <file alias=\"%1\">images/%1</file>").arg(row.mPath.toHtmlEscaped());
    }

    QDir().mkpath(out.filePath(QStringLiteral("fonts")));
    for (const sFontRow& font : fonts) {
        // Checked apart from the copy below to tell two cases apart: a font that is not installed
        // is a warning and keeps its entry out of the collection, while one that exists but cannot
        // be copied makes the run fail.
        if (!QFileInfo::exists(font.mSourceFile)) {
            PrintError(QStringLiteral("warning: font file %1 (for %2) is not installed; left out")
                           .arg(font.mSourceFile, font.mResourceName));
            continue;
        }
        if (!CopyFile(font.mSourceFile, out.filePath(QStringLiteral("fonts/") + font.mResourceName))) {
            ok = false;
            continue;
        }
        entries << QStringLiteral("    <file alias=\"%1\">fonts/%1</file>").arg(font.mResourceName.toHtmlEscaped());
    }

    // The tables are copied under fixed names, whatever the input files are called, so the
    // resource paths do not depend on the command line. They are copied unchanged, comment lines
    // included.
    ok = CopyFile(fontTablePath, out.filePath(QStringLiteral("FontTable.csv"))) && ok;
    ok = CopyFile(manifestPath, out.filePath(QStringLiteral("ArtworkManifest.csv"))) && ok;
    // No alias is needed: the files lie beside the collection file, and their relative names serve
    // as their resource names.
    entries << QStringLiteral("    <file>FontTable.csv</file>") << QStringLiteral("    <file>ArtworkManifest.csv</file>");

    const QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n")
        + entries.join(QLatin1Char('\n')) + QStringLiteral("\n  </qresource>\n</RCC>\n");
    // Written last, after the files it lists. The entries follow the manifest and then the font
    // table, so equal inputs give an identical list.
    ok = WriteFile(out.filePath(QStringLiteral("artwork.qrc")), qrc.toUtf8()) && ok;
    return ok ? 0 : 1;
}
