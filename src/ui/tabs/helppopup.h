// The context-help window of the touch screen: a sliding popup whose panel holds one help viewer.
// The touch-screen dialog makes one for its whole life, opens it from the help button and tells
// its viewer which help path to show. While open it sits on layer 7 of the dialog's layers as a
// modal entry, so a press anywhere outside it closes it. GUI thread only.
#pragma once

#include "ui/popups/popupmenubase.h"

#include <QRect>

class cFormHostInterface;
class cHelpViewer;
class cStyledPanel;

class cHelpPopup : public cPopupMenuBase
{
    Q_OBJECT

public:
    static constexpr QRect kGeometry { 12, 2, 776, 558 };
    static constexpr int kLayer = 7;
    static constexpr int kPanelStyle = 3;

    // The host (the touch-screen dialog) places the popup on its layers; `parent` is the dialog's
    // widget. An empty help folder takes the program's.
    cHelpPopup(cFormHostInterface* host, QWidget* parent, const QString& helpFolder = QString());
    ~cHelpPopup() override;

    cHelpViewer* GetHelpViewer() const { return mHelpViewer; }
    cStyledPanel* GetPanel() const { return mPanel; }

protected:
    void AddPopupToLayer() override;
    void RemovePopupFromLayer() override;

private:
    cFormHostInterface* mHost = nullptr;
    cHelpViewer* mHelpViewer = nullptr;
    cStyledPanel* mPanel = nullptr;
};
