// The 800 x 600 holder of one touch-screen page: a layered layout with the page as its base widget.
// The touch-screen dialog shows one holder at a time and activates and deactivates its page.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/widgets/layeredwidgetlayout.h"

#include <QPointer>
#include <QWidget>

class cFormBase;
class cFormHostInterface;
class cMenuHandlerInterface;

class cFormHolder : public QWidget
{
    Q_OBJECT

public:
    cFormHolder(cFormHostInterface* dialog, cFormBase* page);
    ~cFormHolder() override;

    void RequestAddToLayer(sLayeredWidgetDetail detail);
    void RequestRemoveFromLayer(QWidget* widget);
    void ChangeLayer(cMenuHandlerInterface* handler, UBYTE layer);
    void DeactivateForm();
    void ActivateForm();

    cFormHostInterface* GetDialog() const { return mDialog; }
    cFormBase* GetPage() const { return mPage; }
    cLayeredWidgetLayout* GetLayeredLayout() const { return mLayout; }

    QSize sizeHint() const override;

signals:
    void AddToLayer(sLayeredWidgetDetail detail);
    void RemoveFromLayer(QWidget* widget);

public slots:
    void AddingToLayer(sLayeredWidgetDetail detail);
    void RemoveingFromLayer(QWidget* widget);

private:
    cFormHostInterface* mDialog = nullptr;
    QPointer<cFormBase> mPage;
    cLayeredWidgetLayout* mLayout = nullptr;
};
