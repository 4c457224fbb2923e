/*
 * Lays out and paints a grid of legend entries, each a key symbol beside a text, for the data of
 * the display that stands just before it on the chart. A draw makes two trips through the same
 * foreground routine: the first, with Measuring set, links the display, rebuilds the entries and
 * computes font, grid and label positions, and the second paints from those stored results.
 * Entries holds the texts and Keys the data position behind each one; they run in parallel, with
 * EntryCount as their common length. The layout may rewrite the graph rectangle, so the callers
 * save it beforehand and restore it afterwards. Settings travel through binary archives and text
 * templates.
 */
#include "lxchart/components/qvgraphlegend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "lxchart/components/legendgrid.h"
#include "lxchart/display/qvgcliprestorer.h"
#include "lxchart/display/qvgdisplaybase.h"
#include "lxchart/model/qvgcompoundcomponent.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphexception.h"
#include "platform/core/scan.h"
#include "platform/core/stdiofile.h"

// With VERSIONABLE_SCHEMA the archive accepts objects stored under another schema number, so
// Serialize itself has to allow for fields that are not there.
IMPLEMENT_SERIAL(QVGraphLegend, QVGraphTitle, VERSIONABLE_SCHEMA | 1)

namespace {

// The text of an item entry without an annotation.
constexpr UINT kItemEntryText = 21608;

// Key widths come from templates and archives; far beyond this a key means
// nothing on any device, and below it every sum of cell sizes stays an int.
constexpr int kMaxKeyPixels = 65536;
constexpr long long kMaxPixels = 16777216;

// Text lines and character cells of an entry, as far as they make sense.
constexpr int kMaxEntryLines = 100;
constexpr int kMaxEntryChars = 1000;

// Callers form products of counts and cell sizes in long long and cut them here, so that adding a
// few results to a coordinate cannot overflow an int.
int Pixels(long long v) { return (int)std::clamp(v, -kMaxPixels, kMaxPixels); }

// The NaN test has to come first: clamp compares, and a NaN would pass through it into an
// undefined int conversion. Negative sizes become 0. The fraction is dropped, so callers that want
// rounding add 0.5 beforehand.
int PixelsOf(double v) {
  if (!(v == v)) return 0;  // NaN
  return (int)std::clamp(v, 0.0, (double)kMaxKeyPixels);
}

// Hit-test recording stays off while the legend draws its keys; the
// previous state comes back however the draw ends.
class FeedbackOff {
public:
  // Reads the old state before switching it off. The chart must not be null and must outlive this
  // object.
  explicit FeedbackOff(QVGraph* chart) : m_chart(chart), m_old(chart->GetFeedback()) { m_chart->SetFeedback(FALSE); }
  ~FeedbackOff() { m_chart->SetFeedback(m_old); }
  // A copy would write the saved state back a second time, possibly after someone else had changed
  // it.
  FeedbackOff(const FeedbackOff&) = delete;
  FeedbackOff& operator=(const FeedbackOff&) = delete;

private:
  QVGraph* m_chart;
  BOOL m_old;
};

// Decides the automatic key in DrawKey: these graph types get a line and marker, the others a box.
// A new type that is not listed here falls into the box group.
bool IsLineLike(int graphType) {
  switch (graphType) {
    case LINE:
    case STOCK:
    case OSCILLISCOPE:
    case WEB:
    case XYSCATTERA:
    case XYSCATTERI:
    case XYSCATTERG:
    case AREAWEB:
    case FREESTYLE:
    case POLAR:
    case AREAPOLAR:
    case HILO_OPENCLOSE:
    case LINEONLY:
    case XYSCATTERA_EX:
    case XYSCATTERI_EX:
    case XYSCATTERG_EX:
    case STEP:
    case STEPLO:
    case VECTOR_TAIL:
    case VECTOR_CENTER:
    case VECTOR_OFFSET:
      return true;
    default:
      return false;
  }
}

// The graph type sits in bits 16 to 23 of Style, so 0x00050000 gives 5.
int GraphTypeOf(QVGraphComponent* display) { return (int)((display->GetStyle()->Style >> 16) & 0xFF); }

}  // namespace

QVGraphLegend::QVGraphLegend()
    : RowHeight(0),
      LinkedDisplay(nullptr),
      LayoutRect(0, 0, 0, 0),
      KeepTop(FALSE),
      KeepLeft(FALSE),
      AutoSizeX(FALSE),
      AutoSizeY(FALSE),
      Resize(FALSE),
      Measuring(FALSE),
      KeySize(20.0),
      EntryCount(0),
      MaxChar(10),
      MaxLine(1),
      CellWidth(0),
      CellHeight(0) {
  Justification = QVG_JUSTIFY_LEFT;
  Type = QVG_LEGEND;
}

QVGraphLegend::~QVGraphLegend() = default;

// Flags absent from the argument are cleared, so this replaces the whole set. GetAutoSizeFlags
// builds the same bits back, which lets a template carry the four switches as one number.
void QVGraphLegend::SetAutoSizeFlags(int flags) {
  AutoSizeX = (flags & QVG_LEGEND_AUTOSIZE_X) != 0;
  AutoSizeY = (flags & QVG_LEGEND_AUTOSIZE_Y) != 0;
  KeepLeft = (flags & QVG_LEGEND_KEEP_LEFT) != 0;
  KeepTop = (flags & QVG_LEGEND_KEEP_TOP) != 0;
}

int QVGraphLegend::GetAutoSizeFlags() const {
  return (AutoSizeX ? QVG_LEGEND_AUTOSIZE_X : 0) | (AutoSizeY ? QVG_LEGEND_AUTOSIZE_Y : 0) |
         (KeepLeft ? QVG_LEGEND_KEEP_LEFT : 0) | (KeepTop ? QVG_LEGEND_KEEP_TOP : 0);
}

void QVGraphLegend::SetResize(BOOL resize) { Resize = resize; }

BOOL QVGraphLegend::GetResize() { return Resize; }

int QVGraphLegend::GetLegendRows() const { return QVGLegendGridCount(GraphStyle.MaxHeight); }

int QVGraphLegend::GetLegendColumns() const { return QVGLegendGridCount(GraphStyle.MaxWidth); }

// MaxLine and MaxChar can come from an archive unchecked. They are limited when used, while the
// stored values stay as they were and are saved that way.
int QVGraphLegend::Lines() const { return std::clamp(MaxLine, 1, kMaxEntryLines); }

int QVGraphLegend::Chars() const { return std::clamp(MaxChar, 0, kMaxEntryChars); }

// The base fills the stamp first; only Min is then replaced, so swapping the two steps could lose
// the 4.0.
CScale* QVGraphLegend::GetVersionStamp(CScale* out) {
  QVGraphTitle::GetVersionStamp(out);
  out->Min = 4.0;
  return out;
}

// KeySize is measured in the unit of the graph rectangle, so a change of unit needs a matching
// number: 10 millimetres and 0.4 inches are about the same length.
void QVGraphLegend::SetDefaultMargins() {
  QVGraphTitle::SetDefaultMargins();
  switch (GraphRect.Type) {
    case QVG_MILLIMETRES: KeySize = 10.0; break;
    case QVG_INCHES: KeySize = 0.4; break;
    case QVG_PERCENT: KeySize = 5.0; break;
    default: KeySize = 20.0; break;
  }
}

int QVGraphLegend::GetKeySizePixels() {
  if (!IsDrawing()) return 30;
  QVGraph* chart = GetParent();
  CDC* dc = chart && chart->GetCurrentDC() ? chart->GetCurrentDC() : GetDrawDC();
  const int logx = dc ? dc->GetDeviceCaps(LOGPIXELSX) : 96;
  switch (GetMeasurement()) {
    case QVG_PIXELS: return PixelsOf(KeySize);
    case QVG_MILLIMETRES: return PixelsOf(logx / 25.4 * KeySize + 0.5);
    case QVG_INCHES: return PixelsOf(logx * KeySize + 0.5);
    case QVG_PERCENT: {
      CSize surface(0, 0);
      if (chart) chart->GetSurfaceSize(&surface);
      const int s = PixelsOf(std::max(surface.cx, surface.cy) / 100.0 * KeySize + 0.5);
      // Keeps a percentage key recognisable on a small surface: at a print scale of 1 it does not
      // go below 10 pixels.
      const int least = 10 * (int)GetPrintScaleX(dc);
      return std::max(s, least);
    }
    default: return 30;
  }
}

// The width is a weighted mean that leans towards the average character: a maximum of 20 and an
// average of 8 give (20 + 24) / 4 = 11. The old font is selected back before returning, because
// CalcAutoFontSize deletes its trial font right afterwards. Without a device context the cell is 0
// by 0.
SIZE* QVGraphLegend::GetCharCellSize(SIZE* out, CFont* font) {
  out->cx = 0;
  out->cy = 0;
  CDC* dc = GetDrawDC();
  if (dc == nullptr) return out;
  CFont* old = dc->SelectObject(font);
  TEXTMETRIC tm{};
  dc->GetTextMetrics(&tm);
  dc->SelectObject(old);
  out->cx = (tm.tmMaxCharWidth + 3 * tm.tmAveCharWidth) / 4;
  out->cy = tm.tmHeight;
  return out;
}

// An explicit style wins. The automatic one depends on LinkedDisplay, so LinkDisplay must have run
// first; with no linked display the entries go by group.
int QVGraphLegend::GetEffectiveLegendStyle() {
  const int style = GetLegendStyle();
  if (style != QVG_LEGEND_AUTOMATIC) return style;
  if (LinkedDisplay == nullptr) return QVG_LEGEND_BY_GROUP;
  switch (GraphTypeOf(LinkedDisplay)) {
    case PIE:
    case ISO_PIE:
      return QVG_LEGEND_BY_ITEM;
    case XYSCATTERI:
    case XYSCATTERI_EX:
    case STRATAVBARG:
    case STRATAHBARG:
    case STRATAVBARG100:
    case STRATAHBARG100:
      return QVG_LEGEND_BY_INDEX;
    default:
      return QVG_LEGEND_BY_GROUP;
  }
}

void QVGraphLegend::AddEntry(const CString& text, int index, int group, int entry) {
  // Stored under the code the draw reads back, for new and reused members alike.
  Entries.SetLabelText(text, EntryCount, GetCountryCode());
  // DrawEntries pairs the label at position j with Keys[j], so the two must grow together.
  // EntryCount goes up last because it served as the label's index above.
  Keys.push_back({index, group, entry});
  ++EntryCount;
}

// Rebuilds the entries from the resolved data scope. Existing labels are overwritten in place from
// index 0 and the surplus is removed at the end, so without a chart or groups the block ends up
// empty.
void QVGraphLegend::UpdateContent() {
  EntryCount = 0;
  Keys.clear();
  QVGraph* chart = GetParent();
  if (chart != nullptr && GroupCount > 0) {
    const int code = GetCountryCode();
    // A step of 0 or less would keep the loops below from ending. The long long type keeps the
    // counter from overflowing when a large step is added near the end of the range.
    const long long indexStep = std::max(1, IndexStep);
    const long long groupStep = std::max(1, GroupStep);
    auto annotation = [&](int index, int group) {
      QVGraphData* item = chart->ReadDataItem(index, group);
      return item ? item->GetAnnotation(code) : CString();
    };
    switch (GetEffectiveLegendStyle()) {
      case QVG_LEGEND_BY_INDEX:
      case QVG_LEGEND_HEAD_INDEX:
        // The texts come from the first group only. The entry number counts on from FirstIndex
        // without the step: FirstIndex 2, step 3 and IndexCount 7 give indexes 2, 5 and 8 with
        // entry numbers 2, 3 and 4.
        for (long long i = 0; i < IndexCount; i += indexStep) {
          const int index = FirstIndex + (int)i;
          AddEntry(annotation(index, FirstGroup), index, FirstGroup, FirstIndex + (int)(i / indexStep));
        }
        break;
      case QVG_LEGEND_BY_ITEM: {
        // Runs on across the groups, so entries of different groups do not share a number.
        int running = 0;
        for (long long k = 0; k < GroupCount; k += groupStep) {
          const int group = FirstGroup + (int)k;
          // A draw never creates the group it asks about.
          const int items = std::min(chart->GetGroupSize(group, FALSE) - FirstIndex, LastIndex - FirstIndex + 1);
          // With FirstIndex 2, LastIndex 9 and a group of 5 items, items is min(3, 8) = 3. A group
          // that ends before FirstIndex gives zero or less and adds no entry.
          for (long long i = 0; i < items; i += indexStep) {
            const int index = FirstIndex + (int)i;
            CString text = annotation(index, group);
            if (text.IsEmpty()) {
              // Whatever text is loaded must hold two integer conversions, group first and index
              // second, to match the Format call.
              CString format;
              if (!format.LoadString(kItemEntryText)) format = "Data at group %d index %d ";
              text.Format(format, group, index);
            }
            AddEntry(text, index, group, running++);
          }
        }
        break;
      }
      default:
        for (long long k = 0; k < GroupCount; k += groupStep) {
          const int group = FirstGroup + (int)k;
          AddEntry(chart->GetGroupText(group, 1), FirstIndex, group, FirstGroup + (int)(k / groupStep));
        }
        break;
    }
  }
  while (Entries.GetLabelCount() > EntryCount) Entries.RemoveLastLabel();
}

// Walks the chart's list up to this legend and remembers its predecessor, which is the display
// itself or a compound holding one. The link is cleared first, so a failed search leaves none from
// an earlier layout. The legend does not own the display.
void QVGraphLegend::LinkDisplay() {
  LinkedDisplay = nullptr;
  QVGraph* chart = GetParent();
  CObList* list = chart ? chart->GetComponentList() : nullptr;
  if (list == nullptr) return;
  QVGraphComponent* previous = nullptr;
  bool found = false;
  for (POSITION pos = list->GetHeadPosition(); pos && !found;) {
    auto* component = static_cast<QVGraphComponent*>(list->GetNext(pos));
    found = component == this;
    if (!found) previous = component;
  }
  // A legend inside a compound is not on the chart's list and links to nothing.
  if (!found || previous == nullptr) return;
  QVGraphComponent* display = nullptr;
  if (previous->GetType() == QVG_DISPLAY) {
    display = previous;
  } else if (previous->IsCompound()) {
    int counter = 0;
    display = static_cast<QVGCompoundComponent*>(previous)->FindComponentByType(0, QVG_DISPLAY, &counter);
  }
  if (display == nullptr) return;
  LinkedDisplay = display;
  // The display's ranges overwrite the legend's own, so a linked legend describes the same data as
  // its display. Without a link the legend keeps its own ranges.
  SetMinIndex(display->GetMinIndex());
  SetMaxIndex(display->GetMaxIndex());
  SetMinGroup(display->GetMinGroup());
  SetMaxGroup(display->GetMaxGroup());
}

void QVGraphLegend::ResolveScope() { ResolveDataScope(MinIndex, MaxIndex, MinGroup, MaxGroup); }

// The measuring pass. The order matters: the link supplies the ranges, the resolved scope and
// steps decide the entries, and CalcAutoFontSize reads both LayoutRect and EntryCount, so these
// are set before the font is created. The grid in turn needs the character cell of that font.
void QVGraphLegend::Layout() {
  QVGraph* chart = GetParent();
  CDC* dc = GetDrawDC();
  const int K = GetKeySizePixels();
  Entries.SetParent(chart);
  LinkDisplay();
  ResolveScope();
  CRect device;
  GetGraphRect()->GetDeviceRect(&device, dc, GetDrawWnd());
  LayoutRect = GetInnerRect(device);
  LayoutRect.NormalizeRect();
  if (LinkedDisplay) {
    SetIndexStep(LinkedDisplay->GetIndexStep());
    SetGroupStep(LinkedDisplay->GetGroupStep());
  }
  UpdateContent();
  if (EntryCount == 0) return;

  CreateFont();
  SIZE cell;
  GetCharCellSize(&cell, &Font);
  // The extra 0.15 of a line is spacing between rows: one line of 16 pixels gives ceil(18.4) = 19.
  RowHeight = Pixels((long long)std::ceil((Lines() + 0.15) * cell.cy));
  const int TW = Pixels((long long)Chars() * cell.cx);
  // The key cell is a fifth wider than the key, which leaves room for the gaps DrawEntries puts
  // around it: a key of 38 gets 46. DrawEntries and CalcAutoFontSize use the same factor, and the
  // three have to change together.
  const int KW = (int)std::ceil(K * 1.2);
  const int entryWidth = Pixels((long long)KW + TW);
  const QVGLegendGrid grid =
      QVGComputeLegendGrid(EntryCount, LayoutRect.Width(), entryWidth, GetFixedGrid(), GetLegendColumns(),
                           GetLegendRows());

  CRect r = LayoutRect;
  const int width = Pixels((long long)entryWidth * grid.Columns);
  const int height = Pixels((long long)grid.Rows * RowHeight);
  // Each automatic direction holds one edge and moves the opposite one. Without KeepLeft the right
  // edge stays, and without KeepTop the bottom edge stays.
  if (AutoSizeX) {
    if (KeepLeft)
      r.right = r.left + width;
    else
      r.left = r.right - width;
  }
  if (AutoSizeY) {
    if (KeepTop)
      r.bottom = r.top + height;
    else
      r.top = r.bottom - height;
  }
  // Resize on its own fits only the height, from the top edge down; the width remains as given.
  if (Resize && !AutoSizeX && !AutoSizeY) r.bottom = r.top + height;
  r.NormalizeRect();
  LayoutRect = r;

  if (Resize) {
    // Grows the inner rectangle by border and margin to get the outer one, then pushes that back
    // onto the surface. With a surface right edge of 800, an outer box from 700 to 850 moves to
    // 650 to 800. A box wider than the surface is cut at 0 instead.
    CRect q = LayoutRect;
    const int border = GetBorderWidth();
    q.InflateRect(border + DeviceCoord(GetMarginX()), border + DeviceCoord(GetMarginY()));
    const CRect surface = chart ? chart->GetDrawRect() : CRect(0, 0, 0, 0);
    bool shifted = false;
    if (q.right > surface.right) {
      q.OffsetRect(surface.right - q.right, 0);
      if (q.left < 0) q.left = 0;
      shifted = true;
    } else if (q.left < 0) {
      q.OffsetRect(-q.left, 0);
      if (q.right > surface.right) q.right = surface.right;
      shifted = true;
    }
    if (q.bottom > surface.bottom) {
      q.OffsetRect(0, surface.bottom - q.bottom);
      if (q.top < 0) q.top = 0;
      shifted = true;
    } else if (q.top < 0) {
      q.OffsetRect(0, -q.top);
      if (q.bottom > surface.bottom) q.bottom = surface.bottom;
      shifted = true;
    }
    if (shifted) {
      LayoutRect = GetInnerRect(q);
      LayoutRect.NormalizeRect();
    }
    // The drawing pass derives its clip from the graph rectangle, so the new size has to be stored
    // there. Draw and GetRect put the old one back.
    GetGraphRect()->SetFromDeviceRect(&q, dc);
  }

  // A cell is its share of the legend even when an entry would want more:
  // the text area gives way, so the key stays inside the legend's edges.
  CellWidth = LayoutRect.Width() / grid.Columns;
  CellHeight = std::max(RowHeight, LayoutRect.Height() / grid.Rows);
  // A single row is centred in the height: 60 pixels with a row of 20 start 20 down. Several rows
  // start at the top, since their cells already share out the height.
  const int y0 = grid.Rows == 1 ? (LayoutRect.Height() - RowHeight) / 2 : 0;
  int j = 0;
  CObList* members = Entries.GetMembers();
  for (POSITION pos = members->GetHeadPosition(); pos; ++j) {
    auto* label = static_cast<QVGraphLabel*>(members->GetNext(pos));
    // Entries fill the grid row by row: with 3 columns, entry 5 lands in column 2 of row 1, both
    // counted from 0.
    const int x = Pixels((long long)(j % grid.Columns) * CellWidth + LayoutRect.left);
    const int y = Pixels((long long)(j / grid.Columns) * CellHeight + LayoutRect.top + y0);
    label->SetLocationPoint(QVG_ANCHOR_TOPRIGHT);
    label->SetPixelPosition(x, y);
  }
}

// Relies on the measuring pass for Font, RowHeight, CellWidth and the label positions; it computes
// none of them itself.
void QVGraphLegend::DrawEntries() {
  if (EntryCount == 0 || Entries.GetLabelCount() == 0) return;
  QVGraph* chart = GetParent();
  CDC* dc = GetDrawDC();
  // Must exist before the clip is narrowed, so that the chart's clip comes back on leaving.
  QVGClipRestorer clip(chart);
  CRect device;
  GetGraphRect()->GetDeviceRect(&device, dc, GetDrawWnd());
  const CRect inner = GetInnerRect(device);
  chart->SetClipRectPath(inner.left, inner.top, inner.right + 1, inner.bottom + 1, RGN_AND);

  const int K = GetKeySizePixels();
  const int d = (int)(RowHeight * 0.1);
  const int KW = (int)std::ceil(K * 1.2);
  // The gap is a tenth of the key, at most 3 scaled pixels. K and the two gaps fill the key cell
  // exactly: for K = 38 at scale 1, KW is 46, pad 3 and m 5, so P1 = 5 lies at the cell's right
  // edge and P2 = 3 between key and text.
  const int pad = (int)std::min((double)(K / 10), 3.0 * GetPrintScaleX(dc));
  const int m = KW - K - pad;
  const int P1 = std::max(pad, m);
  const int P2 = std::min(pad, m);
  const BOOL keyLeft = GetKeyLeft();

  CFont* oldFont = dc->SelectObject(&Font);
  const COLORREF oldColor = dc->SetTextColor(RGBTextColor);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  // Undoes the three device settings however the loop ends, including by an exception from a
  // drawing call.
  struct Restore {
    CDC* dc;
    CFont* font;
    COLORREF color;
    int mode;
    ~Restore() {
      dc->SetBkMode(mode);
      dc->SetTextColor(color);
      dc->SelectObject(font);
    }
  } restore{dc, oldFont, oldColor, oldMode};

  size_t j = 0;
  CObList* members = Entries.GetMembers();
  for (POSITION pos = members->GetHeadPosition(); pos; ++j) {
    auto* label = static_cast<QVGraphLabel*>(members->GetNext(pos));
    POINT at;
    label->GetTextPosition(&at);
    const int x = at.x;
    const int y = at.y;
    const int CW = CellWidth;
    CRect key, text;
    // For x = 100, a cell of 200, K = 38, P1 = 5 and P2 = 3, a left key spans 100 to 138 and its
    // text 141 to 295. A right key spans 257 to 295 and its text 100 to 254.
    if (keyLeft) {
      key.SetRect(x, y + d, x + K, y + RowHeight - d);
      text.SetRect(x + K + P2, y + d, x + CW - P1, y + RowHeight);
    } else {
      key.SetRect(x + CW - P1 - K, y + d, x + CW - P1, y + RowHeight - d);
      text.SetRect(x, y + d, x + CW - P1 - K - P2, y + RowHeight);
    }
    if (j < Keys.size()) DrawKey(key.left, key.top, key.right, key.bottom, Keys[j].Index, Keys[j].Group, Keys[j].Entry);
    DrawTextRect(label->GetText(label->GetCountryCode()), &text);
  }
}

// Serves both passes: Measuring selects Layout, otherwise the stored layout is painted. BeginDraw
// must have run, and the chart is checked before FeedbackOff dereferences it.
void QVGraphLegend::DrawForeground() {
  if (!DrawPass || !IsDrawing() || GetLegendStyle() == QVG_LEGEND_NONE) return;
  QVGraph* chart = GetParent();
  if (chart == nullptr || GetDrawDC() == nullptr) return;
  FeedbackOff feedback(chart);
  if (Measuring)
    Layout();
  else
    DrawEntries();
}

// Draws the symbol with the style of the data item at index and group; with no such item the entry
// shows its text alone. The entry number, not the data group, goes into CurrentGroup and the line
// call.
void QVGraphLegend::DrawKey(int l, int t, int r, int b, int index, int group, int entry) {
  QVGraph* chart = GetParent();
  QVGraphData* item = chart ? chart->ReadDataItem(index, group) : nullptr;
  if (item == nullptr) return;
  QVGraphStyle* style = item->GetStyle();
  CurrentGroup = entry;
  int key = GetKeyStyle();
  // The legend can leave the choice to the data, in which case entries of one legend may show
  // different kinds of key.
  if (key == QVG_KEY_DATA) key = (int)style->GetKeyStyle();
  const int mid = (t + b) / 2;
  const int cx = (l + r) / 2;
  const int lineType = style->GetLineType() == QVG_LINE_SOLID ? 1 : 0;
  const BOOL keyLine = GetKeyLine();
  auto line = [&] { DrawLine(l, mid, r, mid, style, entry, lineType, nullptr); };
  auto marker = [&] { DrawWiget(cx, mid, style, nullptr); };
  auto box = [&] { DrawDataObject(l, t, r, b, group, index, style, 0, nullptr); };
  switch (key) {
    case QVG_KEY_NONE:
      return;
    case QVG_KEY_AUTOMATIC:
      if (LinkedDisplay == nullptr) {
        if (keyLine)
          line();
        else
          box();
      } else if (IsLineLike(GraphTypeOf(LinkedDisplay))) {
        if (keyLine) line();
        // LINEONLY gets no marker, so with the key line switched off its automatic key draws
        // nothing.
        if ((style->GetObjectType() >> 8) != 4 && GraphTypeOf(LinkedDisplay) != LINEONLY) marker();
      } else {
        box();
      }
      return;
    case QVG_KEY_LINE:
      line();
      return;
    case QVG_KEY_BOX:
      box();
      return;
    case QVG_KEY_WIGET:
      if (keyLine) line();
      marker();
      return;
    default:
      DrawCustomKey(l, t, r, b, group, index, style);
      return;
  }
}

// Returns a negative height, which GDI reads as character height without internal leading. Since
// the font is made before Layout applies automatic sizing, the fit uses the rectangle as it was
// given.
int QVGraphLegend::CalcAutoFontSize() {
  if (!IsDrawing()) return -10;
  CDC* dc = GetDrawDC();
  if (dc == nullptr) return -10;
  LOGFONT lf{};
  lf.lfWeight = (Style & QVG_FONT_BOLD) ? 700 : 400;
  lf.lfItalic = (Style & QVG_FONT_ITALIC) ? 1 : 0;
  lf.lfUnderline = (Style & QVG_FONT_UNDERLINE) ? 1 : 0;
  lf.lfStrikeOut = (Style & QVG_FONT_STRIKEOUT) ? 1 : 0;
  lf.lfOutPrecision = 3;
  lf.lfClipPrecision = 2;
  lf.lfQuality = 1;
  // Copies at most 30 characters into the zeroed 32-character field, so a long face name still
  // ends in a null.
  std::strncpy(lf.lfFaceName, *GetFaceName(), 30);

  QVGLegendFit fit;
  fit.Step = std::max(1, (int)GetPrintScaleY(dc));
  // At a print scale of 4 the search step is 4 and the smallest height 12. The final max applies
  // the floor even if the search returns less.
  fit.Floor = 3 * fit.Step;
  fit.KeyCell = (int)std::ceil(1.2 * GetKeySizePixels());
  fit.Width = LayoutRect.Width();
  fit.Height = LayoutRect.Height();
  fit.MaxChar = Chars();
  fit.MaxLine = Lines();
  fit.Entries = EntryCount;
  fit.Fixed = GetFixedGrid();
  fit.FixedColumns = GetLegendColumns();
  fit.FixedRows = GetLegendRows();
  // Measures one trial font per height. GetCharCellSize has already deselected it when
  // DeleteObject runs.
  const int h = QVGFitLegendFontHeight(fit, [&](int height) {
    lf.lfHeight = -height;
    CFont font;
    font.CreateFontIndirect(&lf);
    SIZE size;
    GetCharCellSize(&size, &font);
    font.DeleteObject();
    return size;
  });
  return -std::max(h, fit.Floor);
}

void QVGraphLegend::GetRect(QVGraphRect* out) { *out = DrawnRect; }

// With Resize on, the final rectangle is known only after a layout, so a measuring pass runs here
// without painting. Otherwise the graph rectangle is the answer.
void QVGraphLegend::GetRect(QVGraphRect* out, CDC* dc, CWnd* wnd) {
  DrawnRect = *GetGraphRect();
  if (Resize) {
    QVGraph* chart = GetParent();
    const QVGraphRect saved = *GetGraphRect();
    BeginDraw(dc, wnd);
    if (chart) chart->PrepareSurface(dc, wnd);
    struct Finish {
      QVGraphLegend* legend;
      QVGraph* chart;
      const QVGraphRect& saved;
      ~Finish() {
        legend->Measuring = FALSE;
        legend->EndDraw();
        if (chart) chart->ClearDrawContext();
        // The changed rectangle has to be taken before the saved one overwrites it. This runs as
        // the block closes, ahead of the copy to out.
        legend->DrawnRect = *legend->GetGraphRect();
        legend->SetGraphRect(saved);
      }
    } finish{this, chart, saved};
    Measuring = TRUE;
    DrawForeground();
  } else {
    CRect device;
    DrawnRect.GetDeviceRect(&device, GetDrawDC(), GetDrawWnd());
  }
  *out = DrawnRect;
}

void QVGraphLegend::Draw(CDC* dc, CWnd* wnd) {
  BeginDraw(dc, wnd);
  const QVGraphRect saved = *GetGraphRect();
  // The rectangle the layout changed is put back however the draw ends.
  struct Finish {
    QVGraphLegend* legend;
    const QVGraphRect& saved;
    ~Finish() {
      legend->Measuring = FALSE;
      legend->EndDraw();
      legend->SetGraphRect(saved);
    }
  } finish{this, saved};
  Measuring = TRUE;
  // This first call only lays out, so the background, shadow and border that follow meet the final
  // rectangle. Measuring is cleared before the second call, which paints the entries.
  DrawForeground();
  Measuring = FALSE;
  DrawnRect = *GetGraphRect();
  CRect device;
  DrawnRect.GetDeviceRect(&device, dc, wnd);
  DrawBackground();
  DrawShadow();
  DrawBorder();
  DrawForeground();
  // Reached only when the whole draw succeeded; an exception leaves the legend marked dirty.
  Dirty = FALSE;
}

// Reads the font, then four required numbers, and returns the characters used so the caller can go
// on from there. Fewer than four raise graph exception 11. The fifth, the key style, is optional
// and falls back to automatic.
int QVGraphLegend::ReadTemplateExtra(const char* text) {
  int used = ReadTemplateFont(text);
  int flags = 0, style = 0, keyLine = 0, consumed = 0;
  float size = 0.0f;
  if (LxScan(text + used, " %d %f %d %d%n", &flags, &size, &style, &keyLine, &consumed) < 4) ThrowGraphException(11);
  used += consumed;
  int key = 0;
  consumed = 0;
  if (LxScan(text + used, " %d%n", &key, &consumed) == 1) {
    used += consumed;
    // The key style occupies bits 12 to 15: a 3 in the template becomes 0x3000, and
    // WriteTemplateExtra shifts it back down to 3.
    SetKeyStyle((key & 0xF) << 12);
  } else {
    SetKeyStyle(QVG_KEY_AUTOMATIC);
  }
  SetAutoSizeFlags(flags);
  SetKeySize(size);
  SetLegendStyle(style & 0xFF);
  SetKeyLine(keyLine != 0);
  return used;
}

void QVGraphLegend::WriteTemplateKeyword(CStdioFile* file) { file->WriteString("legend "); }

// The order has to match ReadTemplateExtra. StyleB is written whole, but the reader keeps only its
// low 8 bits.
void QVGraphLegend::WriteTemplateExtra(CStdioFile* file) {
  CString line;
  line.Format(" %d %f %d %d %d ", GetAutoSizeFlags(), (double)(float)KeySize, (int)GraphStyle.StyleB,
              GetKeyLine() ? 1 : 0, GetKeyStyle() >> 12);
  file->WriteString(line);
}

// The base data comes first, and the fields must be read in the order they are written, so a new
// one belongs at the end behind a higher version test.
void QVGraphLegend::Serialize(CArchive& ar) {
  QVGraphTitle::Serialize(ar);
  if (ar.IsStoring()) {
    ar << (LONG)AutoSizeX << (LONG)AutoSizeY << (LONG)KeepLeft << (LONG)KeepTop;
    ar << KeySize;
    ar << (LONG)MaxChar << (LONG)MaxLine << (LONG)Resize;
  } else {
    LONG autoX, autoY, keepLeft, keepTop;
    ar >> autoX >> autoY >> keepLeft >> keepTop;
    ar >> KeySize;
    AutoSizeX = autoX;
    AutoSizeY = autoY;
    KeepLeft = keepLeft;
    KeepTop = keepTop;
    const int version = GetSchemaVersion(ar);
    // Data of version 2 or lower ends before these fields, and version 3 lacks only Resize. The
    // members then keep the values they had before loading.
    if (version > 2) {
      LONG chars, lines;
      ar >> chars >> lines;
      MaxChar = chars;
      MaxLine = lines;
    }
    if (version > 3) {
      LONG resize;
      ar >> resize;
      Resize = resize;
    }
  }
}
