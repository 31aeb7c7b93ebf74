// A tab: one selectable entry of a tabbed area with a label, an optional icon, the page it shows,
// a visibility flag and an optional leave check. A tab can belong to several tab groups at once and
// is owned by them jointly: it deletes itself when the last group that holds it lets it go.
//
// The tab of a meta tab widget shows no page: it carries the inner controller's group that it
// selects (SetInnerGroup). GUI thread only.
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class cFormBase;
class cTabGroup;

class cTab : public QObject
{
    Q_OBJECT

public:
    using tLeaveCheck = std::function<bool()>;

    cTab(const QString& label, QWidget* page, tLeaveCheck leaveCheck = {});
    ~cTab() override;

    void SetLabel(const QString& label);
    const QString& GetLabel() const { return mLabel; }
    void SetIcon(const QImage& icon);
    const QImage& GetIcon() const { return mIcon; }
    void SetVisible(bool visible);
    bool IsVisible() const { return mIsVisible; }

    // The page may be set late, by an owner that builds it when the tab is first shown.
    QWidget* GetPage() const { return mPage; }
    void SetPage(QWidget* page) { mPage = page; }

    // The inner group that a meta tab widget's tab selects; null for ordinary tabs.
    cTabGroup* GetInnerGroup() const { return mInnerGroup; }
    void SetInnerGroup(cTabGroup* group) { mInnerGroup = group; }

    const QList<cTabGroup*>& GetGroups() const { return mGroups; }

    // The leave check's answer; true without one.
    bool CanLeave() const;

    // Group bookkeeping, called by cTabGroup only. RemoveFromGroup deletes the tab once no group
    // holds it any more.
    void AddToGroup(cTabGroup* group);
    void RemoveFromGroup(cTabGroup* group);

signals:
    void LabelChanged(QString label);
    void IconChanged(QImage icon);
    void IsVisibleChanged(bool visible);

private:
    QString mLabel;
    QImage mIcon;
    QPointer<QWidget> mPage;
    bool mIsVisible = true;
    tLeaveCheck mLeaveCheck;
    QList<cTabGroup*> mGroups;
    cTabGroup* mInnerGroup = nullptr;
};

// A tab whose page is the form, left only when the form allows it (cFormBase::IsLeaveAllowed).
cTab* CreateFormTab(const QString& label, cFormBase* form);
