// The meters page: the title "Meters" and eight tabs (Inputs, FX, Mix, Custom 1 to 4, RTA), each
// tab's page made the first time the tab is chosen and kept; the chosen tab's page is the current
// sub-form. Opening the page makes only the input page. GUI thread.
#pragma once

#include "ui/framework/formbase.h"
#include "ui/tabs/tabwidgetstyle.h"

#include <array>

class cCustomMeteringForm;
class cFXMeteringForm;
class cInputMeteringForm;
class cMixMeteringForm;
class cRTAForm;
class cTab;
class cTabGroup;
class Ui_cParentMeteringForm;

class cParentMeteringForm : public cFormBase
{
    Q_OBJECT

public:
    // Hanging tabs 70 long, 5 apart; the widget's record draws the rounded pane.
    static constexpr sTabWidgetStyle kTabBarStyle {
        HANGING_TAB, TAB_MIDDLE, TAB_MIDDLE, &FC_SWIS_BLKCN_13_225_225_225, &FC_SWIS_BLKCN_13_255_255_255,
        &FC_SWIS_BLKCN_13_225_200_0, 70, 5, 0, Qt::Horizontal, TAB_PANE_NONE, 0
    };
    static constexpr sTabWidgetStyle kTabWidgetStyle {
        HANGING_TAB, TAB_MIDDLE, TAB_MIDDLE, &FC_SWIS_BLKCN_13_225_225_225, &FC_SWIS_BLKCN_13_255_255_255,
        &FC_SWIS_BLKCN_13_225_200_0, 70, 5, 0, Qt::Horizontal, TAB_PANE_ROUNDED, 0
    };

    explicit cParentMeteringForm(QWidget* parent = nullptr);
    ~cParentMeteringForm() override;

    const Ui_cParentMeteringForm* GetLayout() const { return mUi; }
    cInputMeteringForm* GetInputMeteringForm() const { return mInputMeteringForm; }
    cFXMeteringForm* GetFXMeteringForm() const { return mFXMeteringForm; }
    cMixMeteringForm* GetMixMeteringForm() const { return mMixMeteringForm; }
    cCustomMeteringForm* GetCustomMeteringForm(int screen) const
    {
        return screen >= 0 && screen < 4 ? mCustomMeteringForms[std::size_t(screen)] : nullptr;
    }
    cRTAForm* GetRTAForm() const { return mRTAForm; }
    cTabGroup* GetTabGroup() const { return mTabGroup; }

public slots:
    void TabChanged();

private:
    Ui_cParentMeteringForm* mUi = nullptr;
    cInputMeteringForm* mInputMeteringForm = nullptr;
    cFXMeteringForm* mFXMeteringForm = nullptr;
    cMixMeteringForm* mMixMeteringForm = nullptr;
    std::array<cCustomMeteringForm*, 4> mCustomMeteringForms {};
    cRTAForm* mRTAForm = nullptr;
    cTab* mInputsTab = nullptr;
    cTab* mFXTab = nullptr;
    cTab* mMixTab = nullptr;
    cTab* mRTATab = nullptr;
    std::array<cTab*, 4> mCustomTabs {};
    cTabGroup* mTabGroup = nullptr;
};
