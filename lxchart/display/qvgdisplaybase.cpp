// The display base: members, the draw sequence, the three dispatchers, the
// empty placeholder, the template line and the archive.
#include "lxchart/display/qvgdisplaybase.h"

#include <algorithm>
#include <cmath>

#include "lxchart/components/qvgdatawatcher.h"
#include "lxchart/display/qvgcliprestorer.h"
#include "lxchart/model/qvgraphexception.h"
#include "platform/core/file.h"
#include "platform/core/scan.h"
#include "platform/core/stdiofile.h"

// Draws the plot area of a chart by running one fixed sequence and handing the type-specific work
// to virtual steps. DrawForeground refreshes the rectangle, font and ranges, then calls DrawAxes,
// DrawData and DrawFrame, which each switch on a code held in the style word and forward to the
// step for that type. The steps share DisplayRect, the scales and the spans, so ranges must be
// ready before anything is drawn, and the axes come before data and frame. The rest reads and
// writes the same settings as a template line or archive.
IMPLEMENT_DYNAMIC(QVGDisplayBase, QVGraphTitle)

QVGDisplayBase::QVGDisplayBase() { Type = QVG_DISPLAY; }

// The tick lists hold bare pointers, so their points have to be freed here before the lists go.
// The three scale components belong to the display as well.
QVGDisplayBase::~QVGDisplayBase() {
  ClearTickList(&XTickList);
  ClearTickList(&YTickList);
  ClearTickList(&AuxTickList);
  delete XScaleComponent;
  delete YScaleComponent;
  delete AuxScaleComponent;
}

// The slot owns its component: the old one is deleted, and null just empties the slot. Setting the
// component already held must not delete it, or the slot would point at freed memory.
void QVGDisplayBase::ReplaceOwned(QVGraphComponent*& slot, QVGraphComponent* c) {
  if (slot != c) delete slot;
  slot = c;
}

// Entries must be POINT objects made with new, since each is cast back and deleted here. The list
// itself stays usable and can be filled again.
void QVGDisplayBase::ClearTickList(CPtrList* list) {
  while (!list->IsEmpty()) delete static_cast<POINT*>(list->RemoveHead());
}

// Drops the label components and ticks built for the previous settings. Dirty makes the next font
// test in DrawForeground create the font again.
void QVGDisplayBase::ResetDisplay() {
  SetXScaleComponent(nullptr);
  SetYScaleComponent(nullptr);
  SetAuxScaleComponent(nullptr);
  ClearTickList(&XTickList);
  ClearTickList(&YTickList);
  ClearTickList(&AuxTickList);
  Dirty = TRUE;
}

// With fixed set, DrawForeground takes this rectangle as it is: it neither recomputes it from the
// graph rectangle nor reduces it to the inner one.
void QVGDisplayBase::SetDataRect(int left, int top, int right, int bottom, BOOL fixed) {
  DisplayRect.SetRect(left, top, right, bottom);
  GraphStyle.SetFixedDisplayRect(fixed);
}

BOOL QVGDisplayBase::IsValueXType(int t) {
  // The range tests rely on these enum codes being consecutive, so a type numbered in between
  // would count as plotting an X value.
  return (t >= XYSCATTERA && t <= XYSCATTERG) || t == POLAR || t == AREAPOLAR ||
         (t >= XYSCATTERA_EX && t <= XYSCATTERG_EX) || (t >= BUBBLE && t <= VECTOR_OFFSET);
}

BOOL QVGDisplayBase::IsDepthAxisType(int a) {
  return a == AXIS_ISO_CLASSIC || a == AXIS_ISO_CLASSIC_RIGHT || a == AXIS_ISO_YX || a == AXIS_ISO_DATE ||
         a == AXIS_ISO_DATE_RIGHT || a == AXIS_ISO_DATE_YX;
}

void QVGDisplayBase::GetDepthOffsets(int* dx, int* dy) {
  // An explicit depth is cut to whole units between 0 and 4096, otherwise it is 10. It is then
  // scaled for the device and rounded: 10 at a print scale of 1.25 gives 13. Without a device
  // context the scale is 1.
  const double depth =
      GraphStyle.GetExplicitSize() ? std::trunc(std::clamp(GraphStyle.MaxDepth, 0.0, 4096.0)) : 10.0;
  CDC* dc = GetDrawDC();
  const double sx = dc ? GetPrintScaleX(dc) : 1.0;
  const double sy = dc ? GetPrintScaleY(dc) : 1.0;
  *dx = (int)(sx * depth + 0.5);
  *dy = (int)(sy * depth + 0.5);
}

// Together with HasYXDepth this splits the six codes of IsDepthAxisType, so a new depth axis
// belongs there and in one of these two.
BOOL QVGDisplayBase::HasClassicDepth() const {
  const int axis = GetAxisType();
  return axis == AXIS_ISO_CLASSIC || axis == AXIS_ISO_CLASSIC_RIGHT || axis == AXIS_ISO_DATE ||
         axis == AXIS_ISO_DATE_RIGHT;
}

BOOL QVGDisplayBase::HasYXDepth() const {
  const int axis = GetAxisType();
  return axis == AXIS_ISO_YX || axis == AXIS_ISO_DATE_YX;
}

void QVGDisplayBase::TakeDepth(double& right, double& top) {
  int dx = 0, dy = 0;
  GetDepthOffsets(&dx, &dy);
  right -= dx;
  top += dy;
}

BOOL QVGDisplayBase::HasDataToPlot() const {
  // YSpan is tested apart from the range because on a logarithmic axis it is the difference of the
  // logarithms. A range that is not a number fails the comparison, and an infinite one fails
  // isfinite. The answer is only meaningful after FitScales has set YSpan.
  return GroupCount > 0 && IndexCount > 0 && Scale.GetRange() > 2.220446e-16 && std::isfinite(Scale.GetRange()) &&
         std::isfinite(YSpan) && YSpan != 0.0;
}

// A rectangle 500 pixels high gives -20. The integer division gives 0 below 25 pixels.
int QVGDisplayBase::CalcAutoFontSize() { return -(DisplayRect.Height() / 25); }

void QVGDisplayBase::DrawForeground() {
  if (!DrawPass || !IsDrawing()) return;
  CDC* dc = GetDrawDC();
  // Must come before the font test below, because ResetDisplay sets Dirty, which that test reads.
  // Clearing the flag limits the reset to one per style change.
  if (GraphStyle.Modified) {
    ResetDisplay();
    GraphStyle.Modified = 0;
  }
  // Keeps coordinates half a logical inch inside the signed 16-bit range: 96 dots per inch gives
  // 32767 - 48 = 32719, and 600 gives 32467. ToDevice clamps to this value, so it has to be set
  // before any step converts coordinates.
  m_deviceLimit = 32767 - std::clamp(dc->GetDeviceCaps(LOGPIXELSX), 0, 4800) / 2;

  // Starting again from the graph rectangle on every draw keeps the reductions made further down
  // from adding up from one draw to the next.
  if (!GraphStyle.GetFixedDisplayRect()) GetGraphRect()->GetDeviceRect(&DisplayRect, dc, GetDrawWnd());

  if (dc->IsPrinting() || Dirty || (Style & QVG_FONT_AUTOSIZE)) FontChanged = TRUE;
  if (FontChanged) CreateFont();
  // While printing, the flag stays set, so the next draw on screen makes its own font instead of
  // keeping the one made for the printer.
  if (!dc->IsPrinting()) FontChanged = FALSE;

  // Ranges computed ahead of the draw are used once, then the flag is cleared so that the next
  // draw sees changed data. The two auto-fill flags are cleared first because FitScales only ever
  // sets them.
  if (!RangesComputed) {
    YScaleAutoFilled = XScaleAutoFilled = FALSE;
    CalcRanges();
  }
  RangesComputed = FALSE;

  if (!GraphStyle.GetFixedDisplayRect()) DisplayRect = GetInnerRect(DisplayRect);

  const BOOL noAxes = GraphStyle.GetNoAxes() != 0;
  if (DisplayRect.Width() >= 2 && DisplayRect.Height() >= 2) {
    if (!noAxes) DrawAxes();
    // The size is tested again because the axis step may have left a smaller rectangle for data
    // and frame.
    if (DisplayRect.Width() >= 2 && DisplayRect.Height() >= 2) {
      // Whatever is drawn later covers what came before. The watchers' limit lines are drawn
      // inside DrawFrame, so this choice also decides whether they lie over or under the data.
      if (!GraphStyle.GetDataOnTop()) {
        DrawData();
        if (!noAxes) DrawFrame();
      } else {
        if (!noAxes) DrawFrame();
        DrawData();
      }
    }
  }
  // The scales in use are saved before the resets below, so GetLastXScale and GetLastYScale still
  // report them after the draw.
  SetLastYScale(UserYScale);
  SetLastXScale(UserXScale);
  // A scale filled in by FitScales must not survive the draw, or the next one would take it for a
  // range the user fixed. Filled with 0 to 50, it would still hold 50 when the data had grown to
  // 80.
  if (XScaleAutoFilled) UserXScale.Reset();
  if (YScaleAutoFilled) UserYScale.Reset();
}

void QVGDisplayBase::DrawData() {
  QVGraph* chart = GetParent();
  const int type = GetGraphType();
  QVGClipRestorer clip(chart);
  if (chart) {
    // Widens the clip by half the frame width plus one pixel: a frame width of 3 gives 2, so a
    // left edge at 100 clips at 98 and a right edge at 400 at 403.
    const int widen = GraphStyle.FrameWidth / 2 + 1;
    int extraX = 0;
    // LINE may reach a further 10 scaled units past the left and right edges; LINEONLY shares its
    // drawing step but not this margin.
    if (type == LINE) extraX = (int)((GetDrawDC() ? GetPrintScaleY(GetDrawDC()) : 1.0) * 10.0 + 0.5);
    chart->SetClipRectPath(DisplayRect.left - widen - extraX, DisplayRect.top - widen,
                           DisplayRect.right + widen + 1 + extraX, DisplayRect.bottom + widen + 1, 1);
  }
  // Several codes share one step, and no argument is passed, so a step that treats them
  // differently has to ask GetGraphType itself.
  switch (type) {
    case NONE: DrawEmpty(); break;
    case LINE:
    case LINEONLY: DrawLineGraph(); break;
    case HBAR:
    case EX_HBAR: DrawHBar(); break;
    case VBAR:
    case EX_VBAR: DrawVBar(); break;
    case PIE:
    case ISO_PIE: DrawPie(); break;
    case AREA: DrawArea(); break;
    case STOCK:
    case AREASTOCK: DrawStock(); break;
    case ISO_BAR: DrawIsoBar(); break;
    case ISO_AREA:
    case RIBBON: DrawIsoArea(); break;
    case STACK_VBAR: DrawStackVBar(); break;
    case STACK_HBAR: DrawStackHBar(); break;
    case STRATA: DrawStrata(); break;
    case WEB:
    case AREAWEB: DrawWeb(); break;
    case XYSCATTERA:
    case XYSCATTERI:
    case XYSCATTERG:
    case XYSCATTERA_EX:
    case XYSCATTERI_EX:
    case XYSCATTERG_EX: DrawScatter(); break;
    case FREESTYLE: DrawFreestyle(); break;
    case POLAR:
    case AREAPOLAR: DrawPolar(); break;
    case CANDLE:
    case HILO_OPENCLOSE:
    case SHADED_CANDLE: DrawCandle(); break;
    case GANTT: DrawGantt(); break;
    case STEP:
    case STEPLO: DrawStep(); break;
    case STRATAVBAR:
    case STRATAVBAR100: DrawStrataVBar(); break;
    case STRATAHBAR:
    case STRATAHBAR100: DrawStrataHBar(); break;
    case STRATAVBARG:
    case STRATAVBARG100: DrawStrataVBarGroup(); break;
    case STRATAHBARG:
    case STRATAHBARG100: DrawStrataHBarGroup(); break;
    case BUBBLE:
    case BUBBLE_AREA: DrawBubble(); break;
    case VECTOR_TAIL:
    case VECTOR_CENTER:
    case VECTOR_OFFSET: DrawVector(); break;
    default: DrawUnknownType(); break;  // HISTOGRAM, OSCILLISCOPE, TIMESPAN and codes above 0x32
  }
}

void QVGDisplayBase::DrawAutomaticFrame() {
  // Frame and axes are chosen separately for the automatic axis type: EX_HBAR takes the iso
  // classic frame here but YX axes in DrawAutomaticAxes. A new type has to be considered in both
  // switches.
  const int graph = GetGraphType();
  switch (graph) {
    case NONE:
    case PIE:
    case ISO_PIE: break;
    case HBAR:
    case STACK_HBAR:
    case TIMESPAN:
    case GANTT:
    case STRATAHBAR:
    case STRATAHBARG:
    case STRATAHBAR100:
    case STRATAHBARG100: DrawYXFrame(); break;
    case ISO_BAR:
    case ISO_AREA:
    case RIBBON: DrawIsoFrame(); break;
    case EX_VBAR:
    case EX_HBAR: DrawIsoClassicFrame(); break;
    case WEB:
    case AREAWEB: DrawWebGrid(); break;
    case POLAR:
    case AREAPOLAR: DrawPolarGrid(); break;
    case XYSCATTERA:
    case XYSCATTERI:
    case XYSCATTERG:
    case XYSCATTERA_EX:
    case XYSCATTERI_EX:
    case XYSCATTERG_EX:
    case BUBBLE:
    case BUBBLE_AREA:
    case VECTOR_TAIL:
    case VECTOR_CENTER:
    case VECTOR_OFFSET: DrawScatterFrame(); break;
    default:
      if (graph <= STRATAHBARG100) DrawClassicFrame();  // codes above 0x32 have no automatic frame
      break;
  }
}

void QVGDisplayBase::DrawFrame() {
  // A return skips the data watchers below, while a break still draws them. The reserved codes
  // therefore have no frame but keep their limit lines, and so does a pie under the automatic axis
  // type.
  switch (GetAxisType()) {
    case AXIS_NONE:
    case AXIS_PIE: return;  // no data watchers either
    case AXIS_AUTOMATIC: DrawAutomaticFrame(); break;
    case AXIS_CLASSIC:
    case AXIS_CLASSIC_RIGHT:
    case AXIS_DATE:
    case AXIS_DATE_RIGHT:
    case AXIS_GANTT:
    case AXIS_GANTT_DATE: DrawClassicFrame(); break;
    case AXIS_RESERVED3:
    case AXIS_RESERVED8: break;
    case AXIS_ISO_RIBBON_SE:
    case AXIS_ISO_RIBBON_SW:
    case AXIS_STAGE_SE:
    case AXIS_STAGE_SW: DrawIsoFrame(); break;
    case AXIS_YX:
    case AXIS_DATE_YX: DrawYXFrame(); break;
    case AXIS_ISO_CLASSIC:
    case AXIS_ISO_CLASSIC_RIGHT:
    case AXIS_ISO_YX:
    case AXIS_ISO_DATE:
    case AXIS_ISO_DATE_RIGHT:
    case AXIS_ISO_DATE_YX: DrawIsoClassicFrame(); break;
    case AXIS_WEB: DrawWebGrid(); break;
    case AXIS_SCATTER:
    case AXIS_SCATTER_DATE_X:
    case AXIS_SCATTER_DATE_Y: DrawScatterFrame(); break;
    case AXIS_POLAR: DrawPolarGrid(); break;
    default: DrawUnknownFrame(); break;
  }

  // The watchers right after the component being drawn draw their limit
  // lines with this display's ranges. Drawn outside the chart's draw loop
  // (previews, direct draws) no component is current: there is no run.
  QVGraph* chart = GetParent();
  POSITION pos = chart ? chart->GetCurrentPosition() : nullptr;
  if (!pos) return;
  CObList* list = chart->GetComponentList();
  // The position still names this display, so the first GetNext only steps past it.
  list->GetNext(pos);
  while (pos) {
    CObject* next = list->GetNext(pos);
    // The run ends at the first component of another kind. With two watchers, a title and a third
    // watcher after this display, only the first two are drawn here.
    if (!next || !next->IsKindOf(RUNTIME_CLASS(QVGDataWatcher))) break;
    auto* watcher = static_cast<QVGDataWatcher*>(next);
    // Clip and show-lines flag come back however the watcher's drawing ends.
    struct LinesShown {
      explicit LinesShown(QVGDataWatcher* w) : watcher(w) { watcher->SetShowLines(1); }
      ~LinesShown() {
        watcher->SetShowLines(0);
        watcher->EndDraw();
      }
      LinesShown(const LinesShown&) = delete;
      LinesShown& operator=(const LinesShown&) = delete;
      QVGDataWatcher* watcher;
    };
    QVGClipRestorer clip(chart);
    chart->SetClipRectPath(DisplayRect.left, DisplayRect.top, DisplayRect.right, DisplayRect.bottom, 1);
    watcher->SetGridRect(DisplayRect.left, DisplayRect.top, DisplayRect.right, DisplayRect.bottom);
    // Declared after the clip restorer, so it is destroyed first: EndDraw runs while the clip is
    // still set, and the old clip comes back last.
    LinesShown shown(watcher);
    watcher->BeginDraw(GetDrawDC(), GetDrawWnd());
    // With the display's own ranges and rectangle, a limit value lands at the same height as the
    // data it refers to.
    watcher->Scale = Scale;
    watcher->ScaleX = ScaleX;
    QVGraphStyle* style = watcher->GetStyle();
    const DWORD types = QVG_GRAPHTYPE_MASK | QVG_AXISTYPE_MASK;
    // Only the graph and axis codes are taken over; the other style bits stay the watcher's own.
    style->Style = (style->Style & ~types) | (GraphStyle.Style & types);
    style->Modified = 1;
    watcher->DrawLimitLines();
  }
}

void QVGDisplayBase::DrawAutomaticAxes() {
  // Types not listed, NONE and unknown codes included, get classic axes, whereas
  // DrawAutomaticFrame gives NONE no frame.
  switch (GetGraphType()) {
    case HBAR:
    case STACK_HBAR:
    case EX_HBAR:
    case TIMESPAN:
    case STRATAHBAR:
    case STRATAHBAR100: DrawYXAxes(); break;
    case PIE:
    case ISO_PIE: DrawPieLabels(); break;
    case ISO_BAR:
    case ISO_AREA:
    case RIBBON: DrawIsoAxes(); break;
    case WEB:
    case AREAWEB: DrawWebAxes(); break;
    case POLAR:
    case AREAPOLAR: DrawPolarAxes(); break;
    case GANTT: DrawGanttAxes(); break;
    case STRATAVBARG:
    case STRATAVBARG100: DrawStrataVBarGroupAxes(); break;
    case STRATAHBARG:
    case STRATAHBARG100: DrawStrataHBarGroupAxes(); break;
    case XYSCATTERA:
    case XYSCATTERI:
    case XYSCATTERG:
    case XYSCATTERA_EX:
    case XYSCATTERI_EX:
    case XYSCATTERG_EX:
    case BUBBLE:
    case BUBBLE_AREA:
    case VECTOR_TAIL:
    case VECTOR_CENTER:
    case VECTOR_OFFSET: DrawScatterAxes(); break;
    default: DrawClassicAxes(); break;
  }
}

void QVGDisplayBase::DrawAxes() {
  const int graph = GetGraphType();
  switch (GetAxisType()) {
    case AXIS_NONE:
    case AXIS_RESERVED3:
    case AXIS_RESERVED8: break;
    case AXIS_AUTOMATIC: DrawAutomaticAxes(); break;
    case AXIS_CLASSIC:
    case AXIS_ISO_CLASSIC:
    case AXIS_CLASSIC_RIGHT:
    case AXIS_ISO_CLASSIC_RIGHT:
    case AXIS_DATE:
    case AXIS_DATE_RIGHT:
    case AXIS_ISO_DATE:
    case AXIS_ISO_DATE_RIGHT:
      // The grouped vertical bars need their own axes only in this orientation. Under a YX axis
      // type they get the plain YX axes, and the horizontal groups are treated the other way round
      // below.
      if (graph == STRATAVBARG || graph == STRATAVBARG100)
        DrawStrataVBarGroupAxes();
      else
        DrawClassicAxes();
      break;
    case AXIS_YX:
    case AXIS_ISO_YX:
    case AXIS_ISO_DATE_YX:
    case AXIS_DATE_YX:
      if (graph == STRATAHBARG || graph == STRATAHBARG100)
        DrawStrataHBarGroupAxes();
      else
        DrawYXAxes();
      break;
    case AXIS_ISO_RIBBON_SE:
    case AXIS_ISO_RIBBON_SW:
    case AXIS_STAGE_SE:
    case AXIS_STAGE_SW: DrawIsoAxes(); break;
    case AXIS_PIE: DrawPieLabels(); break;
    case AXIS_WEB: DrawWebAxes(); break;
    case AXIS_SCATTER:
    case AXIS_SCATTER_DATE_X:
    case AXIS_SCATTER_DATE_Y: DrawScatterAxes(); break;
    case AXIS_POLAR: DrawPolarAxes(); break;
    case AXIS_GANTT:
    case AXIS_GANTT_DATE: DrawGanttAxes(); break;
    default: DrawUnknownAxes(); break;
  }
}

void QVGDisplayBase::DrawEmpty() {
  if (!GraphStyle.GetPlaceholderBitmap()) return;
  CDC* dc = GetDrawDC();
  QVGraph* chart = GetParent();
  // The chart's current device context is preferred as the target, and the display's own is the
  // fallback.
  CDC* target = chart && chart->GetCurrentDC() ? chart->GetCurrentDC() : dc;
  if (!dc || !target) return;
  CBitmap bitmap;
  if (!bitmap.LoadBitmap((UINT)QVG_EMPTY_DISPLAY_BITMAP)) return;  // a module without the placeholder shows nothing
  BITMAP info{};
  bitmap.GetBitmap(&info);
  CDC memDC;
  memDC.CreateCompatibleDC(dc);
  CBitmap* old = memDC.SelectObject(&bitmap);
  // Centres the bitmap: a rectangle from 100 to 500 and a width of 64 give 200 + 100 - 32 = 268.
  const int x = (DisplayRect.right - DisplayRect.left) / 2 + DisplayRect.left - info.bmWidth / 2;
  const int y = (DisplayRect.bottom - DisplayRect.top) / 2 + DisplayRect.top - info.bmHeight / 2;
  target->BitBlt(x, y, info.bmWidth, info.bmHeight, &memDC, 0, 0, SRCCOPY);
  // GDI cannot delete a bitmap that is still selected, so the old one goes back before both
  // objects are destroyed.
  memDC.SelectObject(old);
}

// Appends texts for the distances from 0 up to YSpan, not for the axis values themselves: a span
// of 10 with a step of 2.5 gives 0, 2.5, 5, 7.5 and 10. The limit of 100000 steps keeps a tiny
// step from flooding the list.
void QVGDisplayBase::GetYLabelStrings(double step, CStringList* out) {
  if (!IsDrawing()) ThrowGraphException(QVGERR_OUTSIDE_DRAW);
  // A step that cannot advance, or a span that is not a number, gives no texts.
  if (!(step > 0.0) || !std::isfinite(YSpan) || !(YSpan >= 0.0) || YSpan / step > 100000.0) return;
  for (int k = 0;; ++k) {
    // Multiplying instead of adding up keeps rounding errors from growing along the axis.
    const double v = k * step;
    if (v > YSpan) break;
    CString text;
    text.Format("%g", v);
    out->AddTail(text);
  }
}

double QVGDisplayBase::GetYTickStep() {
  if (!(YSpan > 0.0) || !std::isfinite(YSpan)) return 1.0;
  // One power of ten below that of the span, which gives between ten and a hundred steps: a span
  // of 250 has a step of 10, and 0.5 has 0.01.
  return std::pow(10.0, std::floor(std::log10(YSpan)) - 1.0);
}

int QVGDisplayBase::ReadTemplateExtra(const char* text) {
  const int used = ReadTemplateFont(text);
  int axis = 0, graph = 0, flags = 0, log = 0, more = 0;
  // The order is axis, graph, flags, log, as WriteTemplateExtra writes it. The final %n stores how
  // far the scan got and does not count as a value, so four is a complete line.
  if (LxScan(text + used, " %d %d %d %d %n", &axis, &graph, &flags, &log, &more) < 4)
    ThrowGraphException(QVGERR_DATA_COMPONENT_SYNTAX);
  // Each code owns one byte of the style word; a wider number must not spill into its neighbours.
  GraphStyle.Style = (GraphStyle.Style & 0xFFFF) | ((DWORD)(axis & 0xFF) << 24) | ((DWORD)(graph & 0xFF) << 16);
  // The flags are added up from 1, 2 and 4, so 5 sets the first and third option and clears the
  // second.
  GraphStyle.SetMoveXLabels(flags & 1);
  GraphStyle.SetMoveYLabels(flags & 2);
  GraphStyle.SetHorizontalAxisLabels(flags & 4);
  GraphStyle.StyleA = log ? (GraphStyle.StyleA | QVG_A_LOG_SCALE) : (GraphStyle.StyleA & ~QVG_A_LOG_SCALE);
  // Makes the next DrawForeground drop the components and ticks built for the old types.
  GraphStyle.Modified = 1;
  return used + more;
}

void QVGDisplayBase::WriteTemplateKeyword(CStdioFile* file) { file->WriteString("data "); }

void QVGDisplayBase::WriteTemplateExtra(CStdioFile* file) {
  const int flags = (GraphStyle.GetMoveXLabels() ? 1 : 0) | (GraphStyle.GetMoveYLabels() ? 2 : 0) |
                    (GraphStyle.GetHorizontalAxisLabels() ? 4 : 0);
  CString line;
  // Classic axes (2) with vertical bars (3), flags 5 and no log scale are written as "2 3 5 0".
  line.Format("%d %d %d %d", GetAxisType(), GetGraphType(), flags, GraphStyle.GetLogScale() ? 1 : 0);
  file->WriteString(line);
}

void QVGDisplayBase::Serialize(CArchive& ar) {
  // The base part comes first in both directions, and the fields below must keep the same order
  // and width when storing and loading, or existing archives would be misread.
  QVGraphTitle::Serialize(ar);
  if (ar.IsStoring()) {
    ar << MaxRangeY << MinRangeY << MaxRangeX << MinRangeX;
    ar << (LONG)DisplayRect.left << (LONG)DisplayRect.top << (LONG)DisplayRect.right << (LONG)DisplayRect.bottom;
  } else {
    LONG l = 0, t = 0, r = 0, b = 0;
    ar >> MaxRangeY >> MinRangeY >> MaxRangeX >> MinRangeX;
    ar >> l >> t >> r >> b;
    DisplayRect.SetRect(l, t, r, b);
  }
}
