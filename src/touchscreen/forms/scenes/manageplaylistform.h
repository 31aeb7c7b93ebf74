// The cue-list editor's page that deletes stored cue lists: a modal 380 x 347 page on the
// editor's local layer (layer 2), centred on (400, 300). It lists the "*.cue" files of the
// patches folder itself each time it is shown and after each delete, and passes the chosen file
// name on (DeletePlaylist) without asking; it stays open after a delete. A press on the backdrop
// outside it closes it. Opening and closing let go of the external controller's widget. GUI
// thread only.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

class Ui_cManagePlaylistForm;
class cFormBase;
class cListboxControlDriverWrapper;

class cManagePlaylistForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLayer = 2;

    explicit cManagePlaylistForm(QWidget* parent);
    ~cManagePlaylistForm() override;

    void RefreshList();
    void Display();
    void Close();

    const Ui_cManagePlaylistForm* GetLayout() const { return mUi.get(); }
    QRect GetRect() const { return mRect; }

signals:
    void DeletePlaylist(QString fileName);

public slots:
    void DeleteButtonPressed();
    void CloseButtonPressed();
    void SelectedItemChanged();
    void ExternalCloseRequest(QPoint point);

private:
    std::unique_ptr<Ui_cManagePlaylistForm> mUi;
    cFormBase* mOwnerForm = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    QRect mRect;
};
