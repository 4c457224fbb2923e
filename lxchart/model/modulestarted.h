#pragma once
// Whether the host has started the library, for the draw loop to say so when
// it has not. Internal to the library.

// Says once, until the next InitLXchart, that a chart is drawn while the
// library is not started: its resources (marker and shadow bitmaps, the
// messages) cannot be found, so the chart would lack them without a word.
void WarnIfLXchartNotStarted();
