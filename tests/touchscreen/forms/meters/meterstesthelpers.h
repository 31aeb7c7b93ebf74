// What the meters page tests share: the UI manager holder on a test runtime with the standard
// mixer (or another), stand-ins of "Global Metering Sources" (holding 5 and 18) and of the
// "Metering Repeater" and of the channels' compressors and gates, and the strips and spacers a
// strip layout shows, row by row.
#pragma once

#include "console/channels/channeltesthelpers.h"
#include "support/fakemodelobject.h"
#include "support/mixerconfigurations.h"
#include "support/temporarydatatree.h"
#include "support/uimanagerholderrun.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/strips/striplayoutrow.h"

#include <QCoreApplication>
#include <QStringList>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace meterstest {

struct sMetersRig
{
    // Without an own data tree the rig keeps its files where the caller's tree puts them, so a
    // second rig after it starts again on the files the first one left.
    explicit sMetersRig(const sMixerConfigurationSettings& mixer = channeltest::StandardMixer(),
                        const sInputConfigurationSettings& inputs = {}, bool ownDataTree = true)
        : mData(ownDataTree ? std::make_unique<vxtest::cTemporaryDataTree>() : nullptr)
        , mRun(3, mixer, inputs)
    {
        mGlobalSources.SetValue(0x1000, { 5 });
        mGlobalSources.SetValue(0x1001, { 18 });
        // The compressors and gates whose on-state the gain-reduction meters follow.
        std::set<std::string> names;
        const auto add = [this, &names](const char* name) {
            if (name && names.insert(name).second)
                mIntermediates.push_back(std::make_unique<vxtest::cFakeModelObject>(name, 8));
        };
        for (cChannel* channel : Channels()->GetInputChannels()) {
            add(channel->GetCompIntermediateName());
            add(channel->GetGateIntermediateName());
        }
        for (cChannel* channel : Channels()->GetMixChannels())
            add(channel->GetCompIntermediateName());
    }
    // Delivers queued network messages and the queued signals they caused.
    void Drain()
    {
        for (int i = 0; i < 3; ++i) {
            mRun.mRuntime.Drain();
            QCoreApplication::processEvents();
        }
    }
    cChannelManager* Channels() const { return mRun.Channels(); }

    std::unique_ptr<vxtest::cTemporaryDataTree> mData;
    vxtest::sUIManagerHolderRun mRun;
    vxtest::cFakeModelObject mGlobalSources { "Global Metering Sources", 2 };
    // Every meter links to the repeater.
    vxtest::cFakeModelObject mMeteringRepeater { "Metering Repeater", 1114 };
    std::vector<std::unique_ptr<vxtest::cFakeModelObject>> mIntermediates;
};

// A row's items left to right: "<type>.<number>" for a strip, "S<w>" for a spacer w pixels wide;
// free slots are left out.
inline QStringList RowItems(const cStripLayoutRow* row)
{
    QStringList items;
    for (const cChannelStripWidget* strip : row->GetStrips()) {
        const sChannelStripKey key = strip->GetKey();
        if (!key.IsEmpty())
            items << QStringLiteral("%1.%2").arg(int(key.mStripType)).arg(key.mStripNumber);
        else if (strip->IsFixedWidth())
            items << QStringLiteral("S%1").arg(strip->maximumWidth());
    }
    return items;
}

inline QList<QStringList> AllRows(const cStripLayoutManager* manager)
{
    QList<QStringList> rows;
    for (const cStripLayoutRow* row : manager->GetRows())
        rows << RowItems(row);
    return rows;
}

} // namespace meterstest
