// The attributes area of the ganging page: one in/out switch per attribute a gang can link, the
// 13 flags held as applied and as edited, only the switches that suit the gang's strip type shown.
// Flags 1 and 7 have no switch and travel back as loaded. GUI thread.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/channelstriptype.h"

#include <QWidget>
#include <array>

class cStyledPanel;
class cSwitchWidget;
class Ui_cGangAttributeAssignmentForm;

class cGangAttributeAssignmentForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNumberOfAttributes = 13;
    using tAttributes = std::array<UBYTE, kNumberOfAttributes>;

    explicit cGangAttributeAssignmentForm(QWidget* parent = nullptr);
    ~cGangAttributeAssignmentForm() override;

    void LoadAttributes(const tAttributes& attributes);
    const tAttributes& GetAppliedAttributes() const { return mAppliedAttributes; }
    const tAttributes& GetCurrentAttributes() const { return mCurrentAttributes; }
    void SetAppliedAttributes(const tAttributes& attributes) { mAppliedAttributes = attributes; }
    const Ui_cGangAttributeAssignmentForm* GetLayout() const { return mUi; }
    // The switch and panel of flag `index`, or null for flags 1 and 7.
    cSwitchWidget* GetSwitch(int index) const;
    cStyledPanel* GetPanel(int index) const;

signals:
    void StateChanged();

public slots:
    void SetGangChannelStripType(eChannelStripType type);
    void AttributeChanged(UBYTE state);

private:
    struct sAttribute
    {
        int mIndex;
        cStyledPanel* mPanel;
        cSwitchWidget* mSwitch;
    };

    Ui_cGangAttributeAssignmentForm* mUi = nullptr;
    std::array<sAttribute, 11> mAttributes {};
    tAttributes mAppliedAttributes {};
    tAttributes mCurrentAttributes {};
};
