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
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QtMath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

struct sArtworkRow
{
    QString mPath;
    int mWidth = 0;
    int mHeight = 0;
    QString mKind;
    QString mVariant;
    QString mLabel;
    int mIndex = 0;      // the number of a sequence member (0 outside sequences)
    int mFirst = 0;      // the sequence's range
    int mLast = 0;
    int mLine = 0;       // manifest line, for messages
};

struct sFontRow
{
    QString mResourceName;
    QString mSourceFile;
};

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
    stream.setEncoding(QStringConverter::Utf8);
    int lineNumber = 0;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        ++lineNumber;
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        rows.emplace_back(lineNumber, line.split(QLatin1Char(',')));
    }
    return true;
}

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
        if (row.mPath.isEmpty() || row.mPath.startsWith(QLatin1Char('/')) || row.mPath.contains(QLatin1String(".."))
            || !widthOk || !heightOk || row.mWidth <= 0 || row.mHeight <= 0 || row.mWidth > 4096
            || row.mHeight > 4096) {
            PrintError(QStringLiteral("%1:%2: bad path or size").arg(path).arg(line));
            ok = false;
            continue;
        }
        const QString range = fields[6].trimmed();
        if (range.isEmpty()) {
            if (row.mPath.contains(QLatin1String("%1"))) {
                PrintError(QStringLiteral("%1:%2: a sequence path needs a range").arg(path).arg(line));
                ok = false;
                continue;
            }
            out.push_back(row);
            continue;
        }
        const QStringList bounds = range.split(QLatin1String(".."));
        bool firstOk = false;
        bool lastOk = false;
        const int first = bounds.size() == 2 ? bounds[0].toInt(&firstOk) : 0;
        const int last = bounds.size() == 2 ? bounds[1].toInt(&lastOk) : 0;
        if (!firstOk || !lastOk || first > last || last - first > 1000 || !row.mPath.contains(QLatin1String("%1"))) {
            PrintError(QStringLiteral("%1:%2: bad range \"%3\"").arg(path, QString::number(line), range));
            ok = false;
            continue;
        }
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

bool ParseFontTable(const QString& path, std::vector<sFontRow>& out)
{
    std::vector<std::pair<int, QStringList>> rows;
    if (!ReadCsv(path, rows))
        return false;
    for (const auto& [line, fields] : rows) {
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
        hash ^= static_cast<quint8>(c);
        hash *= 16777619u;
    }
    return hash;
}

// A small deterministic generator (xorshift32), independent of Qt's random sources.
class cNoise
{
public:
    explicit cNoise(quint32 seed) : mState(seed ? seed : 0x9E3779B9u) {}
    quint32 Next()
    {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return mState;
    }
    int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<quint32>(n)) : 0; }

private:
    quint32 mState;
};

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

bool HasWord(const QString& variant, const char* word)
{
    return variant.toLower().split(QLatin1Char('-'), Qt::SkipEmptyParts).contains(QLatin1String(word));
}

class cArtworkPainter
{
public:
    explicit cArtworkPainter(const QString& family) : mFamily(family) {}

    // Draws the row into a new image; nullopt for an unknown kind.
    std::optional<QImage> Draw(const sArtworkRow& row) const
    {
        QImage image(row.mWidth, row.mHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        const QRectF rect(0, 0, row.mWidth, row.mHeight);
        const QString& kind = row.mKind;
        if (kind == QLatin1String("logo"))
            DrawLogo(painter, rect, row);
        else if (kind == QLatin1String("plate"))
            DrawPlate(painter, rect, row);
        else if (kind == QLatin1String("button"))
            DrawButton(painter, rect, row);
        else if (kind == QLatin1String("led"))
            DrawLED(painter, rect, row);
        else if (kind == QLatin1String("icon"))
            DrawIcon(painter, rect, row);
        else if (kind == QLatin1String("texture"))
            DrawTexture(image, row);
        else if (kind == QLatin1String("background"))
            DrawBackground(painter, rect, row);
        else if (kind == QLatin1String("fader"))
            DrawFader(painter, rect, row);
        else if (kind == QLatin1String("rotary"))
            DrawRotary(painter, rect, row);
        else if (kind == QLatin1String("pointer"))
            DrawPointer(painter, rect, row);
        else if (kind == QLatin1String("meter"))
            DrawMeter(painter, rect, row);
        else if (kind == QLatin1String("vu"))
            DrawVU(painter, rect, row);
        else if (kind == QLatin1String("scale"))
            DrawScale(painter, rect, row);
        else
            return std::nullopt;
        painter.end();
        return image;
    }

    // The SVG text of an "svg" row: a rounded square with the label letter.
    QByteArray DrawSvg(const sArtworkRow& row) const
    {
        const int w = row.mWidth;
        const int h = row.mHeight;
        const int radius = qMax(2, qMin(w, h) / 6);
        QString svg;
        QTextStream s(&svg);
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
        s.flush();
        return svg.toUtf8();
    }

private:
    QFont FontForHeight(qreal pixelHeight, bool bold) const
    {
        QFont font(mFamily);
        font.setPixelSize(qMax(4, qRound(pixelHeight)));
        font.setBold(bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    // Text centred in `rect`, shrunk until it fits.
    void FitText(QPainter& p, const QRectF& rect, const QString& text, const QColor& colour, bool bold = true) const
    {
        if (text.isEmpty())
            return;
        qreal size = rect.height() * 0.7;
        QFont font = FontForHeight(size, bold);
        while (size > 4) {
            font = FontForHeight(size, bold);
            const QFontMetricsF metrics(font);
            if (metrics.horizontalAdvance(text) <= rect.width() * 0.92 && metrics.height() <= rect.height())
                break;
            size -= 1;
        }
        p.setFont(font);
        p.setPen(colour);
        p.drawText(rect, Qt::AlignCenter, text);
    }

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
        const QColor text = small ? QColor(235, 235, 235) : QColor(240, 240, 240);
        if (HasWord(row.mVariant, "vertical")) {
            p.save();
            p.translate(rect.center());
            p.rotate(-90);
            const QRectF turned(-rect.height() / 2, -rect.width() / 2, rect.height(), rect.width());
            FitText(p, turned, row.mLabel, text);
            p.restore();
            return;
        }
        if (!small) {
            // An accent bar under the name.
            const QRectF bar(rect.width() * 0.15, rect.height() * 0.78, rect.width() * 0.7, qMax(2.0, rect.height() * 0.05));
            p.fillRect(bar, QColor(224, 112, 32));
            FitText(p, rect.adjusted(0, 0, 0, -rect.height() * 0.2), row.mLabel, text);
            return;
        }
        FitText(p, rect, row.mLabel, text);
    }

    void DrawPlate(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(ColourFromWord(row.mVariant, QColor(60, 60, 60)));
        p.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
        FitText(p, rect, row.mLabel, QColor(230, 230, 230));
    }

    void DrawButton(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const bool down = HasWord(row.mVariant, "down");
        const bool disabled = HasWord(row.mVariant, "disabled");
        const bool on = HasWord(row.mVariant, "on");
        QColor top = down ? QColor(45, 45, 45) : QColor(95, 95, 95);
        QColor bottom = down ? QColor(80, 80, 80) : QColor(35, 35, 35);
        if (disabled) {
            top = QColor(70, 70, 70);
            bottom = QColor(60, 60, 60);
        }
        QLinearGradient face(rect.topLeft(), rect.bottomLeft());
        face.setColorAt(0, top);
        face.setColorAt(1, bottom);
        const qreal radius = qMin(rect.width(), rect.height()) / 6;
        p.setPen(QPen(QColor(15, 15, 15), 1));
        p.setBrush(face);
        p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        const QColor lamp = ColourFromWord(row.mVariant, QColor());
        if (lamp.isValid()) {
            const QRectF lampRect(rect.width() * 0.2, rect.height() * 0.12, rect.width() * 0.6, qMax(2.0, rect.height() * 0.12));
            p.fillRect(lampRect, on ? lamp : lamp.darker(350));
        }
        FitText(p, rect.adjusted(2, rect.height() * 0.25, -2, -2), row.mLabel,
                disabled ? QColor(130, 130, 130) : QColor(230, 230, 230));
    }

    void DrawLED(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const bool on = HasWord(row.mVariant, "on");
        const QColor colour = ColourFromWord(row.mVariant, QColor(220, 30, 30));
        const QColor lit = on ? colour : colour.darker(350);
        QRadialGradient disc(rect.center(), qMin(rect.width(), rect.height()) / 2);
        disc.setColorAt(0, on ? lit.lighter(160) : lit);
        disc.setColorAt(1, lit.darker(150));
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    }

    void DrawIcon(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        const QColor colour = ColourFromWord(row.mVariant, QColor(230, 230, 230));
        const QRectF inner = rect.adjusted(1, 1, -1, -1);
        p.setPen(QPen(colour, qMax(1.0, rect.width() / 16)));
        p.setBrush(Qt::NoBrush);
        if (HasWord(row.mVariant, "triangle")) {
            QPainterPath path;
            path.moveTo(inner.center().x(), inner.top());
            path.lineTo(inner.bottomRight());
            path.lineTo(inner.bottomLeft());
            path.closeSubpath();
            p.drawPath(path);
            FitText(p, inner.adjusted(0, inner.height() * 0.3, 0, 0), row.mLabel, colour);
            return;
        }
        if (HasWord(row.mVariant, "tick")) {
            QPainterPath path;
            path.moveTo(inner.left() + inner.width() * 0.15, inner.center().y());
            path.lineTo(inner.left() + inner.width() * 0.42, inner.bottom() - inner.height() * 0.15);
            path.lineTo(inner.right() - inner.width() * 0.1, inner.top() + inner.height() * 0.15);
            p.drawPath(path);
            return;
        }
        p.drawEllipse(inner);
        FitText(p, inner, row.mLabel, colour);
    }

    static void DrawTexture(QImage& image, const sArtworkRow& row)
    {
        cNoise noise(StableHash(row.mPath));
        const QColor base = ColourFromWord(row.mVariant, QColor(90, 90, 92));
        const bool brushed = HasWord(row.mVariant, "brushed");
        const int w = image.width();
        const int h = image.height();
        std::vector<int> rowShade(static_cast<size_t>(h));
        for (int y = 0; y < h; ++y)
            rowShade[static_cast<size_t>(y)] = noise.Below(21) - 10;
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const int grain = brushed ? rowShade[static_cast<size_t>(y)] + noise.Below(7) - 3 : noise.Below(25) - 12;
                line[x] = qRgb(qBound(0, base.red() + grain, 255), qBound(0, base.green() + grain, 255),
                               qBound(0, base.blue() + grain, 255));
            }
        }
    }

    void DrawBackground(QPainter& p, const QRectF& rect, const sArtworkRow& row) const
    {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, QColor(65, 65, 65));
        gradient.setColorAt(1, QColor(22, 22, 22));
        p.fillRect(rect, gradient);
        cNoise noise(StableHash(row.mPath));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < static_cast<int>(rect.width() * rect.height() / 40); ++i) {
            const int shade = 30 + noise.Below(50);
            p.fillRect(QRectF(noise.Below(static_cast<int>(rect.width())), noise.Below(static_cast<int>(rect.height())), 1, 1),
                       QColor(shade, shade, shade, 60));
        }
        FitText(p, rect, row.mLabel, QColor(255, 255, 255, 40));
    }

    static void DrawFader(QPainter& p, const QRectF& rect, const sArtworkRow&)
    {
        QLinearGradient cap(rect.topLeft(), rect.bottomLeft());
        cap.setColorAt(0, QColor(80, 80, 80));
        cap.setColorAt(0.5, QColor(30, 30, 30));
        cap.setColorAt(1, QColor(70, 70, 70));
        const qreal radius = qMin(rect.width(), rect.height()) / 5;
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.setBrush(cap);
        p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        p.setPen(QPen(QColor(230, 230, 230), qMax(1.0, rect.height() / 20)));
        p.drawLine(QPointF(rect.left() + 1, rect.center().y()), QPointF(rect.right() - 1, rect.center().y()));
    }

    static void DrawRotary(QPainter& p, const QRectF& rect, const sArtworkRow& row)
    {
        const bool disabled = HasWord(row.mVariant, "disabled");
        QRadialGradient disc(rect.center() - QPointF(rect.width() / 6, rect.height() / 6), qMin(rect.width(), rect.height()) / 1.5);
        disc.setColorAt(0, disabled ? QColor(90, 90, 90) : QColor(130, 130, 130));
        disc.setColorAt(1, QColor(20, 20, 20));
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.setBrush(disc);
        p.drawEllipse(rect.adjusted(1, 1, -1, -1));
    }

    static void DrawPointer(QPainter& p, const QRectF& rect, const sArtworkRow& row)
    {
        p.setPen(QPen(ColourFromWord(row.mVariant, QColor(240, 240, 240)), qMax(1.0, rect.width() / 12), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(rect.center(), QPointF(rect.center().x(), rect.top() + rect.height() * 0.1));
    }

    static void DrawMeter(QPainter& p, const QRectF& rect, const sArtworkRow& row)
    {
        const bool full = HasWord(row.mVariant, "full");
        const bool vertical = rect.height() >= rect.width();
        QLinearGradient bar(vertical ? rect.bottomLeft() : rect.topLeft(), vertical ? rect.topLeft() : rect.topRight());
        bar.setColorAt(0, full ? QColor(30, 200, 40) : QColor(20, 50, 20));
        bar.setColorAt(0.75, full ? QColor(240, 210, 30) : QColor(55, 50, 15));
        bar.setColorAt(1, full ? QColor(230, 30, 30) : QColor(60, 15, 15));
        p.fillRect(rect, bar);
    }

    static void DrawVU(QPainter& p, const QRectF& rect, const sArtworkRow& row)
    {
        p.fillRect(rect, QColor(235, 220, 170));
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
        const qreal span = row.mLast > row.mFirst ? qreal(row.mIndex - row.mFirst) / (row.mLast - row.mFirst) : 0;
        const qreal angle = qDegreesToRadians(-45.0 + 90.0 * span);
        const QPointF pivot(rect.center().x(), rect.bottom() - 2);
        const qreal length = rect.height() * 0.85;
        p.setPen(QPen(QColor(20, 20, 20), 1.2));
        p.drawLine(pivot, pivot + QPointF(length * qSin(angle), -length * qCos(angle)));
    }

    // Digits as 3 x 5 pixel glyphs, centred.
    static void DrawScale(QPainter& p, const QRectF& rect, const sArtworkRow& row)
    {
        static const char* const glyphs[10] = { "111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                                "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                                "111101111101111", "111101111001111" };
        const QString digits = row.mLabel;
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
            x0 += 4;
        }
    }

    QString mFamily;
};

// Every output is written on every run, so the build sees them all newer than their inputs.
bool WriteFile(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        PrintError(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

bool CopyFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        PrintError(QStringLiteral("cannot read %1").arg(source));
        return false;
    }
    return WriteFile(target, in.readAll());
}

QString ArgumentAfter(const QStringList& arguments, const char* name)
{
    const int index = arguments.indexOf(QLatin1String(name));
    return index >= 0 && index + 1 < arguments.size() ? arguments[index + 1] : QString();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
    if (!ParseManifest(manifestPath, rows) || !ParseFontTable(fontTablePath, fonts))
        return 1;

    QDir out(outFolder);
    if (!out.mkpath(QStringLiteral("."))) {
        PrintError(QStringLiteral("cannot make %1").arg(outFolder));
        return 1;
    }

    // Text is drawn with the substitute of "Arial" from the font table, so the pictures look the
    // same on every machine.
    QString family = QStringLiteral("sans-serif");
    for (const sFontRow& font : fonts) {
        if (font.mResourceName == QLatin1String("arial.ttf")) {
            const int id = QFontDatabase::addApplicationFont(font.mSourceFile);
            if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
                family = QFontDatabase::applicationFontFamilies(id).first();
        }
    }
    const cArtworkPainter painter(family);

    bool ok = true;
    QStringList entries;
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
        if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
            PrintError(QStringLiteral("cannot make the folder of %1").arg(target));
            ok = false;
            continue;
        }
        if (row.mKind == QLatin1String("svg")) {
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
        entries << QStringLiteral("    <file alias=\"%1\">images/%1</file>").arg(row.mPath.toHtmlEscaped());
    }

    QDir().mkpath(out.filePath(QStringLiteral("fonts")));
    for (const sFontRow& font : fonts) {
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

    ok = CopyFile(fontTablePath, out.filePath(QStringLiteral("FontTable.csv"))) && ok;
    ok = CopyFile(manifestPath, out.filePath(QStringLiteral("ArtworkManifest.csv"))) && ok;
    entries << QStringLiteral("    <file>FontTable.csv</file>") << QStringLiteral("    <file>ArtworkManifest.csv</file>");

    const QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n")
        + entries.join(QLatin1Char('\n')) + QStringLiteral("\n  </qresource>\n</RCC>\n");
    ok = WriteFile(out.filePath(QStringLiteral("artwork.qrc")), qrc.toUtf8()) && ok;
    return ok ? 0 : 1;
}
