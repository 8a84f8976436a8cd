#pragma once
// Keeps the cursor where the driver puts it.
//
// Under Wine on X, a cursor move made by the test program warps the X pointer, and the X server
// reports the warp, as pointer motion, to the program whose window lies under the new place.
// That program hands the motion to the system as mouse input when it next reads its X events:
// on a busy machine that can be long after the driver has moved the cursor on, and the late
// report puts the cursor back where it was. A press sent at that moment lands on the old place:
// a drag instead of a click, another row of a list.
//
// The filter is a low-level mouse hook on a thread of its own that drops every mouse input the
// driver did not send itself and that does not report the place where the driver last put the
// cursor. The test display has no real mouse, so nothing but these stale reports is lost.
#include <windows.h>

namespace e2e {

// Starts the filter once for the whole test program; later calls do nothing.
void startPointerEchoFilter();
// Tells the filter where the driver is putting the cursor; reports of any other place that the
// driver did not send itself are stale from then on.
void expectCursorAt(POINT screenPoint);
// How many stale reports the filter has dropped so far.
long droppedPointerEchoes();

}  // namespace e2e
