// The network names of an FX panel's meters, the one place their forms are written: each panel
// names its meters after its form, its unit (from 1) and the meter's side or band (from 1).
#pragma once

#include <QByteArray>
#include <QString>

struct sFXMeterNames
{
    static constexpr char kLeft[] = "Left";
    static constexpr char kRight[] = "Right";
    static constexpr char kTapMeterFormat[] = "%s FXUnit %d %s Tap Meter";
    static constexpr char kThresholdMeterFormat[] = "%s FX Unit %d Threshold Meter %d";
    static constexpr char kThresholdFocusedMeterFormat[] = "%s FX Unit %d Threshold Focused Meter %d";

    // `side` is kLeft or kRight; a null form is empty.
    static QByteArray TapMeter(const char* form, int unit, const char* side)
    {
        return QString::asprintf(kTapMeterFormat, form ? form : "", unit, side).toLatin1();
    }

    static QByteArray ThresholdMeter(const char* form, int unit, int band)
    {
        return QString::asprintf(kThresholdMeterFormat, form ? form : "", unit, band).toLatin1();
    }

    static QByteArray ThresholdFocusedMeter(const char* form, int unit, int band)
    {
        return QString::asprintf(kThresholdFocusedMeterFormat, form ? form : "", unit, band).toLatin1();
    }
};
