// The platform's addition to raylib's monitor queries: the part of a monitor
// a window can be seen whole in, for a program that must not open a window
// larger than the desktop shows.
#ifndef KALVORA_PLATFORM_MONITOR_AREA_H
#define KALVORA_PLATFORM_MONITOR_AREA_H

// The largest client area a window of this program can have on `monitor`
// and still be seen whole: the monitor less the panels and docks the
// desktop keeps, less the frame the window manager draws round this
// window. The whole monitor where the desktop tells of neither, and the
// size a test set for monitor 0 (testing_control::SetMonitorSize) there.
// 0 for a monitor that does not exist or before the window is open.
int GetMonitorUsableWidth(int monitor);
int GetMonitorUsableHeight(int monitor);

#endif  // KALVORA_PLATFORM_MONITOR_AREA_H
