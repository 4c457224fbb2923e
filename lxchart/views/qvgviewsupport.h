#pragma once
// What the chart view and the scroll view do alike, on the chart's own
// coordinates: zoom steps and their undoing, rubber-band shapes, dragged
// values, value tip texts, the palette and the picture in a bitmap. The
// views differ only in the points they pass (client points, or client
// points plus the scroll position) and in where a shape lands on the screen.
#include <functional>

#include "lxchart/model/cobstack.h"
#include "platform/gdi/gdi.h"

class CImageObject;
class QVGDisplayBase;
class QVGraph;
class QVGraphPosition;

// The zoom step of a rubber band from bandStart to bandEnd, released at the
// point of `end` (a position at the release point, moved by the step): one
// record per display pushed on `stack`, the first marking the step's start.
// Nothing changes for a band whose X or Y values hardly differ, or when the
// mixed selection question is cancelled.
LXAPI void QVGZoomToBand(QVGraph* chart, CObStack& stack, QVGraphPosition* start, QVGraphPosition* end,
                         CPoint bandStart, CPoint bandEnd);
// Pops one zoom step (or all) and puts its displays back as they were.
LXAPI void QVGZoomOut(QVGraph* chart, CObStack& stack, BOOL all);

// Inverts the band shape of a mapping kind on `dc`: the shape is made from
// the data rectangle and the band corners in chart coordinates, then moved
// by `offset` onto the context.
LXAPI void QVGInvertBandShape(CDC* dc, DWORD kind, const CRect& dataRect, CPoint start, CPoint end,
                              CSize offset = CSize(0, 0));

// Writes the values of a dragged point (index, group) of `display` at the
// position's values through `write`, by graph type; answers the drag tip's text.
using QVGValueWriter = std::function<void(int index, int group, double value)>;
LXAPI CString QVGWriteDraggedValues(QVGraph* chart, QVGDisplayBase* display, QVGraphPosition* pos, int index,
                                    int group, const QVGValueWriter& write);
// The value tip text of the data point (index, group) of `display`;
// `groupPairDecimals` are the Y value's decimals in the tip of the scatter
// charts whose X and Y are groups side by side.
LXAPI CString QVGDataTipText(QVGraph* chart, QVGDisplayBase* display, int index, int group,
                             int groupPairDecimals);

// The 256-colour palette of a view on a palette device, selected and realised on `dc`.
LXAPI void QVGCreateViewPalette(CPalette& palette, CDC& dc);
// Draws the chart into the whole bitmap, straight (not through the chart's
// own off-screen picture), leaving the chart's surface as it was.
LXAPI void QVGDrawChartToBitmap(QVGraph* chart, CDC* reference, CBitmap* bitmap);
// The picture in `bitmap` written as an image file; FALSE, with a message,
// when the image cannot be made or the file written.
LXAPI BOOL QVGWriteChartImage(CDC* dc, CBitmap* bitmap, CImageObject* image, const char* path,
                              const char* cannotCreate);
// Asks for the path of a BMP (or JPEG) file to save; FALSE when cancelled.
LXAPI BOOL QVGAskImagePath(BOOL jpeg, CString* path);

class QVGraphComponent;
// The last top-level component of the chart (the one drawn on top) whose
// rectangle, resolved on a client context of `view`, holds the point; NULL
// when none does or there is no chart.
LXAPI QVGraphComponent* QVGComponentFromPoint(QVGraph* chart, CWnd* view, int x, int y);
// The document name of a view's print job: its parent window's text.
LXAPI CString QVGPrintDocumentName(CWnd* view);
