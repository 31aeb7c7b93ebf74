// The modal renaming popup of the touch-screen pages: a styled panel holding the name edit with
// "Apply" and "Cancel" and the channel quick names. A page makes it once, sets it up with itself
// (the popup shows on the page's local layer, centred on the 800 x 600 screen), and per rename sets
// the current name and opens it. Applying closes the popup first and then hands the name out with
// NameApplied; "Cancel" and a press outside the popup close it without a name. GUI thread only.
#pragma once

#include "ui/framework/helplinkedobject.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class cFormBase;
class cNameEditWidget;
class cStyledPanel;

class cNamePopup : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    explicit cNamePopup(QWidget* parent = nullptr);
    ~cNamePopup() override;

    // Builds the content; once, right after construction.
    void Setup(cFormBase* form);
    void SetName(const QString& name);
    void Open();

    QRect GetGeometry() const { return mGeometry; }
    cNameEditWidget* GetNameEditWidget() const { return mNameEdit; }
    bool IsSetUp() const { return mHasForm; }

signals:
    void NameApplied(QString name);

public slots:
    void ApplyButtonPressed(QString name);
    void ExternalCloseRequest(QPoint point);
    void Close();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CentreGeometry();

    QRect mGeometry;
    cStyledPanel* mPanel = nullptr;
    cNameEditWidget* mNameEdit = nullptr;
    cFormBase* mForm = nullptr;
    bool mHasForm = false;
};
