// The network names of the gate's and compressor's graphs and meters, the one place their forms are
// written: the dynamics pages and the overview tiles name theirs after their page type ("%s").
#pragma once

struct sDynamicsWidgetNames
{
    static constexpr char kGateGraphFormat[] = "%s Gate Graph Widget";
    static constexpr char kGateSideChainGraphFormat[] = "%s Gate SCF Graph";
    static constexpr char kGateReductionMeterFormat[] = "%s Gate GR Meter";
    static constexpr char kCompGraphFormat[] = "%s Comp Graph Widget";
    static constexpr char kCompSideChainGraphFormat[] = "%s Comp SCF Graph";
    static constexpr char kCompReductionMeterFormat[] = "%s Comp GR Meter";
    static constexpr char kCompOutputMeterFormat[] = "%s Comp Out Meter";
};
