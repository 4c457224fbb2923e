#pragma once
// The drawing interface: device contexts, drawing objects, printers and the
// recording context for tests.
#include "platform/gdi/dc.h"
#include "platform/gdi/gdiapi.h"
#include "platform/gdi/gdiobjects.h"
#include "platform/gdi/pdfsink.h"
#include "platform/gdi/printqueue.h"
#include "platform/gdi/gditypes.h"
#include "platform/gdi/pngwriter.h"
#include "platform/gdi/printer.h"
#include "platform/gdi/recordingdc.h"
