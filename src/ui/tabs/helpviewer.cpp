/*
 * Turns a list of tags into a page and anchor of the help set, shows it in an embedded browser and
 * scrolls that browser by finger. ShowHelpPath asks the tag tree for a target, shortening the path
 * until one names a page, then asks the help map for the page's file. The viewer, not the browser,
 * receives the mouse: moves scroll and collect speed samples, and the release starts a fling,
 * stops one or follows a link. Map entries, followed links and loaded resources all pass through
 * IsInsideHelpSet, which relies on the normalised folder set at construction.
 */
#include "ui/tabs/helpviewer.h"

#include "net/core/errorreport.h"
#include "net/core/monotonicclock.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <cmath>
#include <pugixml.hpp>

namespace {

constexpr auto& kTagTreeFile = DataFileNames::kHelpTags;
constexpr auto& kHelpMapFile = DataFileNames::kHelpMap;
constexpr auto& kVersionFile = DataFileNames::kVersion;

// The closing slash matters to the prefix test in IsInsideHelpSet: with "/app/Help/" a sibling
// such as "/app/HelpOld/a.html" does not match. It also lets file names be appended directly.
QString NormalisedFolder(const QString& folder)
{
    QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!absolute.endsWith(QLatin1Char('/')))
        absolute += QLatin1Char('/');
    return absolute;
}

// Loads an XML file of the help set; a missing or unreadable file is reported and gives false.
bool LoadHelpDocument(const QString& path, pugi::xml_document* document)
{
    if (!QFileInfo::exists(path)) {
        VX_REPORT_ERROR("Query target file does not exist at '%s'", qPrintable(path));
        return false;
    }
    const pugi::xml_parse_result result = document->load_file(QFile::encodeName(path).constData());
    if (!result) {
        VX_REPORT_ERROR("An error occured while evaluating XQuery '%s'",
                        qPrintable(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(result.description()))));
        return false;
    }
    return true;
}

// pugixml reads a missing attribute as an empty string, so a missing attribute equals an empty
// value. QueryTagTree stops at an empty tag before it gets here.
bool AttributeEquals(const pugi::xml_node& node, const char* name, const QByteArray& value)
{
    return qstrcmp(node.attribute(name).value(), value.constData()) == 0;
}

} // namespace

// The browser of the viewer: loads only from the help set, so that no page pulls in a file from
// elsewhere or a remote resource.
class cHelpBrowser : public QTextBrowser
{
public:
    cHelpBrowser(const cHelpViewer* viewer, QWidget* parent)
        : QTextBrowser(parent)
        , mViewer(viewer)
    {
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        // Page resources are usually named relative to the page, and IsInsideHelpSet refuses
        // relative paths, so the name is made absolute first.
        const QUrl resolved = source().resolved(name);
        if (!mViewer->IsInsideHelpSet(resolved))
            return QVariant();
        return QTextBrowser::loadResource(type, resolved);
    }

protected:
    // Every setSource call ends here, so this check holds even for a caller that reaches the
    // browser through GetBrowser. A refused url leaves the present page showing.
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        if (!mViewer->IsInsideHelpSet(source().resolved(name))) {
            VX_REPORT_EVENT("Help link outside the help set not followed: '%s'", qPrintable(name.toString()));
            return;
        }
        QTextBrowser::doSetSource(name, type);
    }

private:
    const cHelpViewer* mViewer;
};

// The global GetHelpFolder needs its "::" because the member of the same name hides it and would
// read mHelpFolder before it is set. A clock passed in is kept by reference and must outlive the
// viewer.
cHelpViewer::cHelpViewer(QWidget* parent, const QString& helpFolder, const cMonotonicClock* clock)
    : QWidget(parent)
    , mHelpFolder(NormalisedFolder(helpFolder.isEmpty() ? ::GetHelpFolder() : helpFolder))
    , mClock(clock ? *clock : cMonotonicClock::Shared())
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mBrowser = new cHelpBrowser(this, this);
    // Mouse events pass through the browser and its viewport to this widget, whose handlers do the
    // dragging and tapping. Links therefore open through FollowLinkAt, not through the browser.
    mBrowser->setAttribute(Qt::WA_TransparentForMouseEvents);
    mBrowser->setFocusPolicy(Qt::NoFocus);
    mBrowser->setOpenLinks(false);
    mBrowser->setOpenExternalLinks(false);
    mBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mBrowser->setSearchPaths({ mHelpFolder });
    layout->addWidget(mBrowser, 1);

    mDecelerationTimer = new QTimer(this);
    mDecelerationTimer->setInterval(kTickMs);
    connect(mDecelerationTimer, &QTimer::timeout, this, &cHelpViewer::DecelerationTimeout);
}

cHelpViewer::~cHelpViewer() = default;

QTextBrowser* cHelpViewer::GetBrowser() const
{
    return mBrowser;
}

QUrl cHelpViewer::GetSource() const
{
    return mBrowser->source();
}

bool cHelpViewer::IsFlinging() const
{
    return mDecelerationTimer->isActive();
}

// Works on the cleaned path, so ".." cannot climb out: with the folder "/app/Help/",
// "/app/Help/../x.html" becomes "/app/x.html" and is refused. Relative paths are refused too, so
// callers resolve a link against the current page first.
bool cHelpViewer::IsInsideHelpSet(const QUrl& url) const
{
    if (url.isEmpty())
        return false;
    if (url.isRelative() && url.path().isEmpty())
        return true; // an anchor of the page shown
    // Besides local files, only a url without a scheme goes on, and the test below then requires
    // its path to be absolute.
    if (!url.isLocalFile() && !(url.scheme().isEmpty() && url.isRelative()))
        return false;
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    if (QDir::isRelativePath(path))
        return false;
    const QString clean = QDir::cleanPath(path);
    return clean.startsWith(mHelpFolder) && clean.size() > mHelpFolder.size();
}

bool cHelpViewer::HelpMapsPresent() const
{
    return QFileInfo::exists(mHelpFolder + QLatin1String(kTagTreeFile)) &&
           QFileInfo::exists(mHelpFolder + QLatin1String(kHelpMapFile));
}

// Walks the tree one level per tag, keeping every matching node. An unknown tag empties the set
// and gives an empty result, which ShowHelpPath takes as a reason to try the parent path. An empty
// tag ends the walk at the nodes reached so far.
QString cHelpViewer::QueryTagTree(const QStringList& tags) const
{
    QStringList path = tags;
    if (path.isEmpty()) {
        VX_REPORT_ERROR("Reached end of tag path - no valid targets");
        path = QStringList { QStringLiteral("Default") };
    }
    // The nodes collected below are handles into this document, so they must not outlive it; the
    // result is returned as a string of its own.
    pugi::xml_document document;
    if (!LoadHelpDocument(mHelpFolder + QLatin1String(kTagTreeFile), &document))
        return QString();
    // Every node that the path reaches: several siblings may carry the same tag.
    QList<pugi::xml_node> reached;
    const pugi::xml_node root = document.child("DravoHelpTree");
    if (root)
        reached.append(root);
    for (const QString& tag : path) {
        if (tag.isEmpty() || reached.isEmpty())
            break;
        const QByteArray value = tag.toUtf8();
        QList<pugi::xml_node> next;
        for (const pugi::xml_node& node : reached)
            for (const pugi::xml_node& child : node.children("node"))
                if (AttributeEquals(child, "tag", value))
                    next.append(child);
        reached = next;
    }
    // Of several nodes, the first with a target answers.
    for (const pugi::xml_node& node : reached)
        if (const pugi::xml_attribute target = node.attribute("target"))
            return QString::fromUtf8(target.value());
    return QString();
}

QString cHelpViewer::QueryHelpMap(const QString& target) const
{
    pugi::xml_document document;
    if (!LoadHelpDocument(mHelpFolder + QLatin1String(kHelpMapFile), &document))
        return QString();
    const QByteArray value = target.toUtf8();
    for (const pugi::xml_node& entry : document.child("map").children("mapID"))
        if (AttributeEquals(entry, "target", value))
            return QString::fromUtf8(entry.attribute("url").value());
    return QString();
}

void cHelpViewer::ShowHelpPath(QStringList tags)
{
    // Checked once up front; otherwise each round of the loop below would report the missing tree
    // again.
    if (!HelpMapsPresent()) {
        VX_REPORT_ERROR("Help set maps not present");
        return;
    }
    QString target;
    QString anchor;
    bool anchorKept = false;
    // Climbs from the deepest tag towards the root until a target names a page. If {A, B, C} gives
    // "#levels" and {A, B} gives "Mixer", the result is page "Mixer" with anchor "levels". An
    // emptied list is still queried once, as "Default", before the loop gives up.
    for (;;) {
        target = QueryTagTree(tags).trimmed();
        if (!target.isEmpty() && !target.startsWith(QLatin1Char('#')))
            break;
        // Only the first, deepest anchor is kept; anchors found further up belong to less specific
        // places.
        if (target.startsWith(QLatin1Char('#')) && !anchorKept) {
            anchor = target.mid(1);
            anchorKept = true;
        }
        if (tags.isEmpty())
            break;
        tags.removeLast();
    }
    QString pageTarget = target;
    const qsizetype hash = target.indexOf(QLatin1Char('#'));
    // An anchor written with the page itself replaces one kept from a deeper node: "Mixer#top"
    // gives page "Mixer" and anchor "top".
    if (hash >= 0) {
        pageTarget = target.left(hash);
        anchor = target.mid(hash + 1);
    }
    pageTarget = pageTarget.trimmed();
    anchor = anchor.trimmed();

    const QString pagePath = QueryHelpMap(pageTarget).trimmed();
    const QUrl pageUrl = QUrl::fromLocalFile(mHelpFolder + pagePath);
    // A single letter before the colon is not counted as a scheme, since it may be a drive letter.
    // The prefix test alone would not notice an absolute entry, because the folder has already
    // been put in front of it.
    if (pagePath.isEmpty() || QUrl(pagePath).scheme().size() > 1 || !QDir::isRelativePath(pagePath) ||
        !IsInsideHelpSet(pageUrl)) {
        VX_REPORT_ERROR("Failed to locate target '%s' in help map", qPrintable(pageTarget));
        return;
    }
    ShowPage(pagePath, anchor);
}

void cHelpViewer::ShowPage(const QString& pagePath, const QString& anchor)
{
    // fromLocalFile treats its text purely as a path, so a "#" in it would become part of the file
    // name; the anchor has to be set as the fragment.
    QUrl url = QUrl::fromLocalFile(QDir::cleanPath(mHelpFolder + pagePath));
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    mBrowser->setSource(url);
}

QString cHelpViewer::GetHelpVersion()
{
    return GetHelpVersion(::GetHelpFolder());
}

QString cHelpViewer::GetHelpVersion(const QString& helpFolder)
{
    QFile file(NormalisedFolder(helpFolder) + QLatin1String(kVersionFile));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("Help version unavailable");
    // The limit bounds the read when the file has no line break, and the text is cut at the first
    // zero byte.
    QByteArray line = file.readLine(kVersionLineLimit);
    const qsizetype zero = line.indexOf('\0');
    if (zero >= 0)
        line.truncate(zero);
    return QString::fromLatin1(line);
}

QPoint cHelpViewer::GetScrollPosition() const
{
    return QPoint(mBrowser->horizontalScrollBar()->value(), mBrowser->verticalScrollBar()->value());
}

// The scroll bars clamp values to their range, so callers may pass positions beyond either end of
// the page.
void cHelpViewer::SetScrollPosition(QPoint position)
{
    mBrowser->horizontalScrollBar()->setValue(position.x());
    mBrowser->verticalScrollBar()->setValue(position.y());
}

// Restarts the sampling, so neither the first step nor the fling uses data from an earlier drag. A
// running fling is left alone here; the release decides whether to stop or replace it.
void cHelpViewer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mVelocitySamples.Clear();
    mPressPoint = event->position().toPoint();
    mLastSamplePoint = mPressPoint;
    mLastSampleTime = mClock.NowMs();
}

void cHelpViewer::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    // Last point minus new point: a finger moving down 5 pixels gives -5, which lowers the scroll
    // value and moves the page down with the finger.
    const QPoint step = mLastSamplePoint - point;
    SetScrollPosition(GetScrollPosition() + step);
    const std::int64_t now = mClock.NowMs();
    const std::int64_t elapsed = now - mLastSampleTime;
    // After a pause of more than 200 ms the older speeds no longer describe the movement and are
    // dropped. Two moves in the same millisecond give no sample, which avoids dividing by zero.
    if (elapsed > kSampleGapMs) {
        mVelocitySamples.Clear();
    } else if (elapsed > 0) {
        // Pixels per millisecond: 24 pixels in 8 ms give 3. A jump such as (9, 4) sums to 13,
        // above the limit of 12, and is left out.
        const QPointF sample = QPointF(step) / static_cast<double>(elapsed);
        if (sample.manhattanLength() <= kMaximumSampleSpeed)
            mVelocitySamples.Add(sample);
    }
    mLastSampleTime = now;
    mLastSamplePoint = point;
}

void cHelpViewer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // Measures press to release directly, not the path between; exactly 19 pixels still counts as
    // a tap.
    if ((mPressPoint - point).manhattanLength() > kTapDistance) {
        // Ticks arrive through the event loop, so the velocity set next is in place before the
        // first one. Without samples it is (0, 0) and that tick stops the timer.
        if (!mDecelerationTimer->isActive())
            mDecelerationTimer->start();
        mVelocity = EstimateVelocity();
    } else if (mDecelerationTimer->isActive()) {
        mDecelerationTimer->stop();
        mVelocity = QPointF(0, 0);
    } else {
        FollowLinkAt(point);
    }
}

void cHelpViewer::FollowLinkAt(QPoint point)
{
    // anchorAt expects viewport coordinates, while the point is in this widget's.
    const QString anchor = mBrowser->anchorAt(mBrowser->viewport()->mapFrom(this, point));
    if (anchor.isEmpty())
        return;
    const QUrl link = mBrowser->source().resolved(QUrl(anchor));
    if (!IsInsideHelpSet(link)) {
        VX_REPORT_EVENT("Help link outside the help set not followed: '%s'", qPrintable(anchor));
        return;
    }
    mBrowser->setSource(link);
}

// The newest five samples count fully and older ones half. Five of 3 pixels per millisecond
// followed by an older one of 0 give 15 / 5.5 * 40, about 109 pixels per tick.
QPointF cHelpViewer::EstimateVelocity() const
{
    static constexpr cKineticSamples::tWeights kWeights = { 1, 1, 1, 1, 1, 0.5, 0.5, 0.5, 0.5, 0.5 };
    return mVelocitySamples.Estimate(kWeights, kTickMs);
}

namespace {

// One axis of a help fling tick: friction, then the ends of the page and the stop threshold.
void DecelerateHelpAxis(double& velocity, int& position, int maximum, double friction)
{
    // Friction comes before the move, so a speed of 10 moves the page 7, then 4 pixels, and then
    // stops.
    if (velocity > 0)
        velocity -= friction;
    else if (velocity < 0)
        velocity += friction;
    if (velocity == 0)
        return;
    // A step that would reach or pass an end lands exactly on it and ends this axis; the other
    // axis may go on.
    if (velocity < 0 && position + velocity <= 0) {
        position = 0;
        velocity = 0;
    } else if (velocity > 0 && position + velocity >= maximum) {
        position = maximum;
        velocity = 0;
    } else if (std::abs(static_cast<long long>(velocity)) <= 3) {
        velocity = 0;
    }
}

} // namespace

// One fling tick. The first SetScrollPosition applies an end reached by either axis, the second
// the remaining step rounded to whole pixels. The timer runs until both axes are at rest.
void cHelpViewer::DecelerationTimeout()
{
    double vx = mVelocity.x();
    double vy = mVelocity.y();
    QPoint position = GetScrollPosition();
    int x = position.x();
    int y = position.y();
    DecelerateHelpAxis(vx, x, mBrowser->horizontalScrollBar()->maximum(), kFriction);
    DecelerateHelpAxis(vy, y, mBrowser->verticalScrollBar()->maximum(), kFriction);
    mVelocity = QPointF(vx, vy);
    SetScrollPosition(QPoint(x, y));
    if (std::fabs(vx) + std::fabs(vy) == 0) {
        mDecelerationTimer->stop();
        return;
    }
    SetScrollPosition(QPoint(x + static_cast<int>(std::floor(vx + 0.5)), y + static_cast<int>(std::floor(vy + 0.5))));
}
