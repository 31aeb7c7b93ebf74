// The cue-list editor's chooser of a stored cue list: a modal 380 x 347 page on the editor's
// local layer (layer 2), centred on (400, 300). The editor hands it the file names; it shows each
// without its final ".cue" and passes the chosen one back whole (RecallPlaylist). A press on the
// backdrop outside it closes it and passes nothing. Opening and closing let go of the external
// controller's widget. GUI thread only.
#pragma once

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <memory>

class Ui_cLoadPlaylistForm;
class cFormBase;
class cListboxControlDriverWrapper;

class cLoadPlaylistForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLayer = 2;

    // `parent`: the editor page, on whose local layer the page is shown.
    explicit cLoadPlaylistForm(QWidget* parent);
    ~cLoadPlaylistForm() override;

    // Replaces the rows by these file names (shown without their final ".cue"); none selected.
    void SetPlaylists(const QStringList& fileNames);
    void Display();
    void Close();

    const Ui_cLoadPlaylistForm* GetLayout() const { return mUi.get(); }
    QRect GetRect() const { return mRect; }

signals:
    void RecallPlaylist(QString fileName);

public slots:
    void OkButtonPressed();
    void CancelButtonPressed();
    void SelectedItemChanged();
    void ExternalCloseRequest(QPoint point);

private:
    std::unique_ptr<Ui_cLoadPlaylistForm> mUi;
    cFormBase* mOwnerForm = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    QRect mRect;
};
