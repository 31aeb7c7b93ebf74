// Geometry, backlight colours, audio targets, the password entry point and zero-padded value texts
// of the UI utility.
#include "ui/utility/kivuiutility.h"

#include "net/records/audiostripkeys.h"

#include "net/core/errorreport.h"
#include "net/records/passwordhash.h"

#include <QMouseEvent>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cmath>
#include <cstring>

namespace {

// Indexed by the strip type value, so the rows must keep the order of the enum. If the last type
// moves up without a new row here, the array fills the missing entry with zero and the compiler
// stays silent.
constexpr std::array<eLCDBacklightColours, STRIP_MIDI + 1> kDefaultBacklightColours = {
    LCD_BACKLIGHT_OFF,        // none
    LCD_BACKLIGHT_GREEN,      // input
    LCD_BACKLIGHT_BLUE,       // mono group
    LCD_BACKLIGHT_BLUE,       // stereo group
    LCD_BACKLIGHT_LIGHT_BLUE, // mono aux
    LCD_BACKLIGHT_LIGHT_BLUE, // stereo aux
    LCD_BACKLIGHT_LIGHT_BLUE, // mono FX send
    LCD_BACKLIGHT_LIGHT_BLUE, // stereo FX send
    LCD_BACKLIGHT_YELLOW,     // mono/centre main
    LCD_BACKLIGHT_YELLOW,     // left/right main
    LCD_BACKLIGHT_PURPLE,     // mono matrix
    LCD_BACKLIGHT_PURPLE,     // stereo matrix
    LCD_BACKLIGHT_GREEN,      // FX return
    LCD_BACKLIGHT_RED,        // DCA
    LCD_BACKLIGHT_RED,        // wedge
    LCD_BACKLIGHT_RED,        // in-ear monitor
    LCD_BACKLIGHT_WHITE,      // MIDI strip
};

} // namespace

bool cKivUIUtility::IsWithinRect(QRect rect, const QPoint& point, int margin)
{
    // A 100 by 50 rectangle at 0, 0 with margin 20 takes x from -20 to 119 and y from -20 to 69.
    return rect.adjusted(-margin, -margin, margin, margin).contains(point);
}

bool cKivUIUtility::IsWithinTouchArea(QWidget* widget, QMouseEvent* event)
{
    if (!widget || !event)
        return false;
    // The event position is relative to the widget that receives it, hence the rectangle at 0, 0:
    // pass the widget the event was delivered to.
    return IsWithinRect(QRect(0, 0, widget->width(), widget->height()), event->position().toPoint(),
                        kTouchTolerance);
}

int cKivUIUtility::GetDistance(QPoint a, QPoint b)
{
    // The QPointF arguments select the exact overload; with QPoint this would call itself.
    return static_cast<int>(std::floor(GetDistance(QPointF(a), QPointF(b)) + 0.5));
}

double cKivUIUtility::GetDistance(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

int cKivUIUtility::GetDistanceFromRect(const QPoint& point, QRect rect)
{
    if (rect.isEmpty())
        return kNoDistance;
    if (rect.contains(point))
        return 0;
    const int left = rect.left();
    const int top = rect.top();
    // One past QRect::right(): with left 10 and width 5 the columns are 10 to 14, x = 15 still
    // gives 0 and x = 18 gives 3.
    const int farRight = rect.left() + rect.width();
    const int farBottom = rect.top() + rect.height();
    const int dx = point.x() < left ? left - point.x() : (point.x() > farRight ? point.x() - farRight : 0);
    const int dy = point.y() < top ? top - point.y() : (point.y() > farBottom ? point.y() - farBottom : 0);
    return GetDistance(QPoint(0, 0), QPoint(dx, dy));
}

const QColor& cKivUIUtility::GetLCDBacklightQColor(eLCDBacklightColours colour)
{
    return LCDBacklightQColor(colour);
}

eLCDBacklightColours cKivUIUtility::GetDefaultLCDBacklightColour(eChannelStripType type)
{
    if (type < 0 || type >= static_cast<int>(kDefaultBacklightColours.size()))
        return LCD_BACKLIGHT_OFF;
    return kDefaultBacklightColours[type];
}

sChannelStripKey cKivUIUtility::AudioTargetToChannelStripKey(eAudioTargetType type, UBYTE number)
{
    // The leading :: picks the free function; without it the member would call itself without end.
    return ::AudioTargetToChannelStripKey(type, number);
}

ULONG cKivUIUtility::EncryptPassword(const QString& password)
{
    if (password.size() > vxpasswordhash::kPasswordLength) {
        VX_REPORT_ERROR("Password is too long!");
        return 0;
    }
    // Kept in a local because the string view below only points into its bytes, which must outlive
    // the hash call.
    const QByteArray text = password.toLatin1();
    return HashPassword(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

QString cKivUIUtility::ZeroPadValueText(const QString& text, int width, bool truncate)
{
    QStringList pieces = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    // "-5.3" splits into "-5" and "3", then "-5" into an empty part and "5". Keeping the empty
    // part brings the minus back on joining, and the width counts digits only. An empty text still
    // yields one piece, so first() and last() are valid and width 2 gives "00".
    QStringList signParts = pieces.first().split(QLatin1Char('-'), Qt::KeepEmptyParts);
    signParts.last() = signParts.last().rightJustified(width, QLatin1Char('0'), truncate);
    pieces.first() = signParts.join(QLatin1Char('-'));
    return pieces.join(QLatin1Char('.'));
}
