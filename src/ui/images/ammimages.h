// The artwork of the automatic mic mixer pages under ":/AMM/": 16 single pictures and six two-state
// switch image sets. Nothing is read before a page asks: a single picture is read while the stored
// copy is still null (a missing file is tried again at the next request, and only it is null); a
// switch set is built once at its first request, whatever its files hold, and kept. All switches
// of one role (the 48 Chair switches, say) share the one set.
//
// The UI manager holder owns the one instance; sets are lent and stay valid until it goes. GUI
// thread only (the null test and the load that follows assume one caller).
#pragma once

#include <QImage>
#include <QString>
#include <memory>

class cSwitchImageFiles;
class cSwitchImages;

class cAMMImages
{
public:
    // `root` is the folder of the artwork (tests point it elsewhere).
    explicit cAMMImages(const QString& root = QStringLiteral(":/AMM/"));
    ~cAMMImages();
    cAMMImages(const cAMMImages&) = delete;
    cAMMImages& operator=(const cAMMImages&) = delete;

    QImage GetTop();
    QImage GetMid();
    QImage GetNOMLogo();
    QImage GetDClassicLogo();
    QImage GetHighlightBox();
    QImage GetGroove();
    QImage GetChannelNameBox();
    QImage GetSpeakerOff();
    QImage GetMeterMainEmpty();
    QImage GetMeterMainFull();
    QImage GetMeterMainBypassed();
    QImage GetFader();
    QImage GetFaderSelected();
    QImage GetFaderKnob();
    QImage GetMeterTopEmpty();
    QImage GetMeterTopFull();

    cSwitchImages* GetBestMicSwitchImages();
    cSwitchImages* GetSoloSwitchImages();
    cSwitchImages* GetChairSwitchImages();
    cSwitchImages* GetInOutSwitchImages();
    cSwitchImages* GetOnOffSwitchImages();
    cSwitchImages* GetSetupSwitchImages();

private:
    // How a set's disabled pictures are made.
    enum eDisabled
    {
        DISABLED_AS_UP,      // the picture at rest
        DISABLED_FROM_FILE,  // a file of its own
        DISABLED_GENERATED,  // darkened from the picture at rest
    };
    struct sSetFiles
    {
        const char* mUp[2];
        const char* mDown[2];
        const char* mDisabled[2];
        eDisabled mDisabledKind;
        int mWidth;
        int mHeight;
    };

    QImage Single(QImage& stored, const char* file);
    cSwitchImages* Set(std::unique_ptr<cSwitchImageFiles>& stored, const sSetFiles& files);

    QString mRoot;

    QImage mTop;
    QImage mMid;
    QImage mNOMLogo;
    QImage mDClassicLogo;
    QImage mHighlightBox;
    QImage mGroove;
    QImage mChannelNameBox;
    std::unique_ptr<cSwitchImageFiles> mSetupSwitchImages;
    std::unique_ptr<cSwitchImageFiles> mOnOffSwitchImages;
    std::unique_ptr<cSwitchImageFiles> mChairSwitchImages;
    std::unique_ptr<cSwitchImageFiles> mSoloSwitchImages;
    std::unique_ptr<cSwitchImageFiles> mBestMicSwitchImages;
    std::unique_ptr<cSwitchImageFiles> mInOutSwitchImages;
    QImage mFader;
    QImage mFaderKnob;
    QImage mFaderSelected;
    QImage mMeterMainEmpty;
    QImage mMeterMainFull;
    QImage mMeterMainBypassed;
    QImage mMeterTopEmpty;
    QImage mMeterTopFull;
    QImage mSpeakerOff;
};
