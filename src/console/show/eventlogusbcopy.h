// The event log's copy to a USB drive: the file event logger packs its folder with the archive
// manager (bzip2) into <USB drive folder>VessmarkDravo/EventLogs/<date>-<time>.tar, the name
// exactly as the logger builds it. Installed by the program at start; without a chosen USB drive
// folder the copy is refused with a report.
#pragma once

void InstallEventLogCopyToUSB();
void RemoveEventLogCopyToUSB();
