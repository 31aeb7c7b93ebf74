// The context help of the touch-screen pages: HTML pages of the help set shown in a text browser
// that the user scrolls with a finger. A help path (a list of tags saying where the user is) is
// looked up in the tag tree "tags.xml", which gives a help target (a name, a name and "#" anchor,
// or an anchor only, whose page comes from the nearest ancestor node); the target is looked up in
// the help map "map.xml", which gives the page. Both files are read on every ShowHelpPath; tags
// and target names are compared as values, never pasted into a query.
//
// Only the help set is shown: a map entry or a link that leaves the help folder (an absolute path,
// "..", another scheme) is not followed, nothing remote is loaded, and pages run no scripts.
//
// Dragging scrolls the page pixel for pixel; a release more than 19 pixels from the press flings
// it on a 40 ms timer, losing 3 pixels per tick; a tap follows the link under the finger, or only
// stops a running fling. Drag speeds are sampled on an injectable clock. GUI thread only.
#pragma once

#include "ui/tabs/kineticsamples.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <cstdint>

class QTextBrowser;
class QTimer;
class cHelpBrowser;
class cMonotonicClock;

class cHelpViewer : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTapDistance = 19;
    static constexpr int kSampleGapMs = 200;
    static constexpr int kMaximumSampleSpeed = 12; // pixels per millisecond, Manhattan
    static constexpr double kFriction = 3.0;       // pixels per tick
    static constexpr int kTickMs = 40;
    static constexpr qint64 kVersionLineLimit = 1024;

    // An empty help folder takes the program's ("Help" in the application folder). The clock is not
    // owned; null takes the shared steady clock.
    explicit cHelpViewer(QWidget* parent = nullptr, const QString& helpFolder = QString(),
                         const cMonotonicClock* clock = nullptr);
    ~cHelpViewer() override;

    void ShowHelpPath(QStringList tags);

    // The first line of the help set's "Version.txt" (with its line break), or "Help version
    // unavailable".
    static QString GetHelpVersion();
    static QString GetHelpVersion(const QString& helpFolder);

    QString GetHelpFolder() const { return mHelpFolder; }
    QTextBrowser* GetBrowser() const;
    QUrl GetSource() const;
    QPointF GetVelocity() const { return mVelocity; }
    bool IsFlinging() const;
    // Whether the url is a local file inside the help folder (a fragment-only url counts).
    bool IsInsideHelpSet(const QUrl& url) const;

public slots:
    void DecelerationTimeout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString QueryTagTree(const QStringList& tags) const;
    QString QueryHelpMap(const QString& target) const;
    void ShowPage(const QString& pagePath, const QString& anchor);
    bool HelpMapsPresent() const;
    QPointF EstimateVelocity() const;
    QPoint GetScrollPosition() const;
    void SetScrollPosition(QPoint position);
    void FollowLinkAt(QPoint point);

    QString mHelpFolder; // absolute, with a trailing separator
    const cMonotonicClock& mClock;
    cHelpBrowser* mBrowser = nullptr;
    QPoint mPressPoint;
    QPoint mLastSamplePoint;
    std::int64_t mLastSampleTime = 0;
    cKineticSamples mVelocitySamples;
    QTimer* mDecelerationTimer = nullptr;
    QPointF mVelocity;
};
