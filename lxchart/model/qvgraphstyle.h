#pragma once
// The style record shared by components, data items, data lists and the chart.
// Four flag words whose bits each owner kind reads, the component-style word
// (border, shadow, fill), colours, sizes, names and view angles.
#include "platform/core/cstring.h"
#include "platform/core/object.h"

// ComponentStyle word.
enum QVGComponentStyle : DWORD {
  QVG_BORDER_MASK = 0x0000000F,
  QVG_SHADOW_MASK = 0x000000F0,
  QVG_FILL_MASK = 0x00000F00,
  QVG_STRETCH_IMAGE = 0x80000000,
};

// Style word.
enum QVGDataStyle : DWORD {
  QVG_LINETYPE_MASK = 0x0000000F,
  QVG_INTERIOR_MASK = 0x000000F0,
  QVG_OBJECTTYPE_MASK = 0x0000FF00,
  QVG_GRAPHTYPE_MASK = 0x00FF0000,
  QVG_AXISTYPE_MASK = 0xFF000000,
};

// Line types (Style bits 0-3); above QVG_LINE_DASHDOTDOT the owner's user pen is used.
enum QVGLineType : DWORD {
  QVG_LINE_NONE = 0,
  QVG_LINE_AUTO = 1,
  QVG_LINE_SOLID = 2,
  QVG_LINE_BITMAP = 3,
  QVG_LINE_FRAMECOLOR = 4,
  QVG_LINE_DASH = 5,
  QVG_LINE_DOT = 6,
  QVG_LINE_DASHDOT = 7,
  QVG_LINE_DASHDOTDOT = 8,
};

// StyleC word.
enum QVGStyleCWord : DWORD {
  QVG_STYLEKIND_MASK = 0x0000000F,
  QVG_LABELSTYLE_MASK = 0x000000F0,
  QVG_HIGHLIGHT_MASK = 0x00000F00,
  QVG_KEYSTYLE_MASK = 0x0000F000,
  QVG_LABELSHAPE_MASK = 0x000F0000,
  QVG_TAGPOSITION_MASK = 0x00F00000,
  QVG_TAGROTATION_MASK = 0x0F000000,
  QVG_TAGMODE_MASK = 0x30000000,
  QVG_LABELFONTSIZE_MASK = 0xC0000000,
};

// Style kinds (StyleC bits 0-3).
enum QVGStyleKind : DWORD {
  QVG_KIND_COMPONENT = 1,
  QVG_KIND_DATA = 2,
  QVG_KIND_CHART = 3,
};

// StyleA word: independent flags, each read by the owner kinds it concerns.
enum QVGStyleFlags : DWORD {
  QVG_A_DEFERRED_DRAW = 1u << 0,
  QVG_A_NO_AXES = 1u << 1,
  QVG_A_CLAMP_RANGE = 1u << 2,
  QVG_A_KEY_LEFT = 1u << 3,
  QVG_A_MOVE_Y_LABELS = 1u << 4,
  QVG_A_MOVE_X_LABELS = 1u << 5,
  QVG_A_FIXED_DISPLAY_RECT = 1u << 7,
  QVG_A_DATA_BEFORE_FRAME = 1u << 8,
  QVG_A_AREAS_STORED_ORDER = 1u << 9,
  QVG_A_NO_Y_TICKS = 1u << 11,
  QVG_A_NO_X_TICKS = 1u << 12,
  QVG_A_NO_FORCED_ZERO = 1u << 13,
  QVG_A_NO_Z_GRID = 1u << 14,
  QVG_A_NO_Y_GRID = 1u << 15,
  QVG_A_NO_X_GRID = 1u << 16,
  QVG_A_NO_KEY_LINE = 1u << 17,
  QVG_A_BIT18 = 1u << 18,
  QVG_A_EQUAL_SCALING = 1u << 21,
  QVG_A_HIDDEN_NO_Z_LABELS = 1u << 22,
  QVG_A_NO_X_LABELS = 1u << 23,
  QVG_A_NO_Y_LABELS = 1u << 24,
  QVG_A_PLACEHOLDER_BITMAP = 1u << 25,
  QVG_A_MANUAL_RANGE = 1u << 26,
  QVG_A_LOG_SCALE = 1u << 27,
  QVG_A_BOX_BITMAPS = 1u << 28,
  QVG_A_FILL_DISPLAY_AREA = 1u << 29,
  QVG_A_EXPLICIT_SIZE = 1u << 30,
  QVG_A_FIXED_LABEL_ORIENTATION = 1u << 31,
};

// StyleB word.
enum QVGStyleFlagsB : DWORD {
  QVG_B_LEGENDSTYLE_MASK = 0x000000FF,
  QVG_B_IMAGE_LOADED = 1u << 24,
  QVG_B_PIE_LABELS_INSIDE = 1u << 25,
  QVG_B_BIT26 = 1u << 26,
  QVG_B_LABELS_FOLLOW_SCOPE = 1u << 27,
  QVG_B_THIN_OUT_POINTS = 1u << 28,
  QVG_B_SWAP_RANGES = 1u << 29,
  QVG_B_SCALE_LABEL_ORIENTATION = 1u << 30,
  QVG_B_LOG_X = 1u << 31,
};

class LXAPI QVGraphStyle : public CObject {
  DECLARE_SERIAL(QVGraphStyle)
public:
  QVGraphStyle();
  QVGraphStyle(const QVGraphStyle& other) : QVGraphStyle() { Copy(other); }
  QVGraphStyle& operator=(const QVGraphStyle& other) {
    Copy(other);
    return *this;
  }
  ~QVGraphStyle() override = default;

  // Every field but Modified.
  void Copy(const QVGraphStyle& other);
  // Whether every field Copy copies is equal; doubles compare by their bits.
  BOOL SameAs(const QVGraphStyle& other) const;
  void Serialize(CArchive& ar) override;

  // Style
  DWORD GetLineType() const { return Style & QVG_LINETYPE_MASK; }
  void SetLineType(DWORD v) { SetBits(Style, QVG_LINETYPE_MASK, v); }
  DWORD GetInterior() const { return Style & QVG_INTERIOR_MASK; }
  void SetInterior(DWORD v) { SetBits(Style, QVG_INTERIOR_MASK, v); }
  DWORD GetObjectType() const { return Style & QVG_OBJECTTYPE_MASK; }
  void SetObjectType(DWORD v) { SetBits(Style, QVG_OBJECTTYPE_MASK, v); }
  DWORD GetGraphType() const { return Style & QVG_GRAPHTYPE_MASK; }
  void SetGraphType(DWORD v) {
    SetBits(Style, QVG_GRAPHTYPE_MASK, v);
    Modified = 1;
  }
  DWORD GetAxisType() const { return Style & QVG_AXISTYPE_MASK; }
  void SetAxisType(DWORD v) {
    SetBits(Style, QVG_AXISTYPE_MASK, v);
    Modified = 1;
  }
  void SetStyle(DWORD v) { Style = v; }

  // ComponentStyle
  DWORD GetBorderStyle() const { return ComponentStyle & QVG_BORDER_MASK; }
  void SetBorderStyle(DWORD v) { SetBits(ComponentStyle, QVG_BORDER_MASK, v); }
  DWORD GetShadowStyle() const { return ComponentStyle & QVG_SHADOW_MASK; }
  void SetShadowStyle(DWORD v) { SetBits(ComponentStyle, QVG_SHADOW_MASK, v); }
  DWORD GetFillStyle() const { return ComponentStyle & QVG_FILL_MASK; }
  void SetFillStyle(DWORD v) { SetBits(ComponentStyle, QVG_FILL_MASK, v); }
  DWORD GetStretchImage() const { return ComponentStyle & QVG_STRETCH_IMAGE; }
  void SetStretchImage(BOOL v) { SetFlag(ComponentStyle, QVG_STRETCH_IMAGE, v); }
  DWORD GetComponentStyle() const { return ComponentStyle; }
  void SetComponentStyle(DWORD v) { ComponentStyle = v; }

  // StyleA
  DWORD GetDeferredDraw() const { return StyleA & QVG_A_DEFERRED_DRAW; }
  void SetDeferredDraw(BOOL v) { SetFlag(StyleA, QVG_A_DEFERRED_DRAW, v); }
  DWORD GetNoAxes() const { return StyleA & QVG_A_NO_AXES; }
  void SetNoAxes(BOOL v) { SetFlag(StyleA, QVG_A_NO_AXES, v); }
  DWORD GetClampRange() const { return StyleA & QVG_A_CLAMP_RANGE; }
  BOOL GetKeyLeft() const { return Bit(StyleA, QVG_A_KEY_LEFT); }
  void SetKeyLeft(BOOL v) { SetFlag(StyleA, QVG_A_KEY_LEFT, v); }
  DWORD GetMoveYLabels() const { return StyleA & QVG_A_MOVE_Y_LABELS; }
  void SetMoveYLabels(BOOL v) { SetFlag(StyleA, QVG_A_MOVE_Y_LABELS, v); }
  DWORD GetMoveXLabels() const { return StyleA & QVG_A_MOVE_X_LABELS; }
  void SetMoveXLabels(BOOL v) { SetFlag(StyleA, QVG_A_MOVE_X_LABELS, v); }
  DWORD GetFixedDisplayRect() const { return StyleA & QVG_A_FIXED_DISPLAY_RECT; }
  void SetFixedDisplayRect(BOOL v) { SetFlag(StyleA, QVG_A_FIXED_DISPLAY_RECT, v); }
  BOOL GetDataOnTop() const { return !Bit(StyleA, QVG_A_DATA_BEFORE_FRAME); }
  void SetDataOnTop(BOOL v) { SetFlag(StyleA, QVG_A_DATA_BEFORE_FRAME, !v); }
  BOOL GetSortAreaGroups() const { return !Bit(StyleA, QVG_A_AREAS_STORED_ORDER); }
  BOOL GetShowYTickMarks() const { return !Bit(StyleA, QVG_A_NO_Y_TICKS); }
  BOOL GetShowTickMarks() const { return !Bit(StyleA, QVG_A_NO_X_TICKS); }
  void SetShowTickMarks(BOOL v) { SetFlag(StyleA, QVG_A_NO_X_TICKS, !v); }
  BOOL GetAlwaysShowZero() const { return !Bit(StyleA, QVG_A_NO_FORCED_ZERO); }
  void SetAlwaysShowZero(BOOL v) { SetFlag(StyleA, QVG_A_NO_FORCED_ZERO, !v); }
  BOOL GetShowZGridLines() const { return !Bit(StyleA, QVG_A_NO_Z_GRID); }
  void SetShowZGridLines(BOOL v) { SetFlag(StyleA, QVG_A_NO_Z_GRID, !v); }
  BOOL GetShowYGridLines() const { return !Bit(StyleA, QVG_A_NO_Y_GRID); }
  void SetShowYGridLines(BOOL v) { SetFlag(StyleA, QVG_A_NO_Y_GRID, !v); }
  BOOL GetShowXGridLines() const { return !Bit(StyleA, QVG_A_NO_X_GRID); }
  void SetShowXGridLines(BOOL v) { SetFlag(StyleA, QVG_A_NO_X_GRID, !v); }
  BOOL GetKeyLine() const { return !Bit(StyleA, QVG_A_NO_KEY_LINE); }
  void SetKeyLine(BOOL v) { SetFlag(StyleA, QVG_A_NO_KEY_LINE, !v); }
  BOOL GetStyleABit18() const { return Bit(StyleA, QVG_A_BIT18); }
  BOOL GetEqualScaling() const { return Bit(StyleA, QVG_A_EQUAL_SCALING); }
  BOOL GetShowZLabels() const { return !Bit(StyleA, QVG_A_HIDDEN_NO_Z_LABELS); }
  void SetShowZLabels(BOOL v) { SetFlag(StyleA, QVG_A_HIDDEN_NO_Z_LABELS, !v); }
  BOOL GetShowXLabels() const { return !Bit(StyleA, QVG_A_NO_X_LABELS); }
  void SetShowXLabels(BOOL v) { SetFlag(StyleA, QVG_A_NO_X_LABELS, !v); }
  BOOL GetShowYLabels() const { return !Bit(StyleA, QVG_A_NO_Y_LABELS); }
  void SetShowYLabels(BOOL v) { SetFlag(StyleA, QVG_A_NO_Y_LABELS, !v); }
  BOOL GetPlaceholderBitmap() const { return Bit(StyleA, QVG_A_PLACEHOLDER_BITMAP); }
  BOOL GetManualRange() const { return Bit(StyleA, QVG_A_MANUAL_RANGE); }
  void SetManualRange(BOOL v) { SetFlag(StyleA, QVG_A_MANUAL_RANGE, v); }
  BOOL GetLogScale() const { return Bit(StyleA, QVG_A_LOG_SCALE); }
  void SetLogScale(BOOL v) {
    if (GetLogScale() != (v ? 1 : 0)) Modified = 1;
    SetFlag(StyleA, QVG_A_LOG_SCALE, v);
  }
  BOOL GetBoxBitmaps() const { return Bit(StyleA, QVG_A_BOX_BITMAPS); }
  BOOL GetFillDisplayArea() const { return Bit(StyleA, QVG_A_FILL_DISPLAY_AREA); }
  BOOL GetExplicitSize() const { return Bit(StyleA, QVG_A_EXPLICIT_SIZE); }
  void SetExplicitSize(BOOL v) { SetFlag(StyleA, QVG_A_EXPLICIT_SIZE, v); }
  BOOL GetAutoLabelOrientation() const { return !Bit(StyleA, QVG_A_FIXED_LABEL_ORIENTATION); }
  void SetAutoLabelOrientation(BOOL v) { SetFlag(StyleA, QVG_A_FIXED_LABEL_ORIENTATION, !v); }

  // StyleB
  void SetLegendStyle(DWORD v) { SetBits(StyleB, QVG_B_LEGENDSTYLE_MASK, v); }
  BOOL GetImageLoaded() const { return Bit(StyleB, QVG_B_IMAGE_LOADED); }
  void SetImageLoaded(BOOL v) { SetFlag(StyleB, QVG_B_IMAGE_LOADED, v); }
  BOOL GetPieLabelsInside() const { return Bit(StyleB, QVG_B_PIE_LABELS_INSIDE); }
  void SetPieLabelsInside(BOOL v) { SetFlag(StyleB, QVG_B_PIE_LABELS_INSIDE, v); }
  BOOL GetStyleBBit26() const { return Bit(StyleB, QVG_B_BIT26); }
  void SetStyleBBit26(BOOL v) { SetFlag(StyleB, QVG_B_BIT26, v); }
  BOOL GetLabelsFollowScope() const { return Bit(StyleB, QVG_B_LABELS_FOLLOW_SCOPE); }
  void SetLabelsFollowScope(BOOL v) { SetFlag(StyleB, QVG_B_LABELS_FOLLOW_SCOPE, v); }
  BOOL GetThinOutPoints() const { return Bit(StyleB, QVG_B_THIN_OUT_POINTS); }
  BOOL GetSwapRanges() const { return Bit(StyleB, QVG_B_SWAP_RANGES); }
  BOOL GetHorizontalAxisLabels() const { return !Bit(StyleB, QVG_B_SCALE_LABEL_ORIENTATION); }
  void SetHorizontalAxisLabels(BOOL v) { SetFlag(StyleB, QVG_B_SCALE_LABEL_ORIENTATION, !v); }
  BOOL GetLogX() const { return Bit(StyleB, QVG_B_LOG_X); }

  // StyleC
  DWORD GetStyleKind() const { return StyleC & QVG_STYLEKIND_MASK; }
  void SetStyleKind(DWORD v) { SetBits(StyleC, QVG_STYLEKIND_MASK, v); }
  DWORD GetLabelStyle() const { return StyleC & QVG_LABELSTYLE_MASK; }
  void SetLabelStyle(DWORD v) { SetBits(StyleC, QVG_LABELSTYLE_MASK, v); }
  DWORD GetHighlight() const { return StyleC & QVG_HIGHLIGHT_MASK; }
  void SetHighlight(DWORD v) { SetBits(StyleC, QVG_HIGHLIGHT_MASK, v); }
  DWORD GetKeyStyle() const { return StyleC & QVG_KEYSTYLE_MASK; }
  void SetKeyStyle(DWORD v) { SetBits(StyleC, QVG_KEYSTYLE_MASK, v); }
  DWORD GetLabelShape() const { return StyleC & QVG_LABELSHAPE_MASK; }
  void SetLabelShape(DWORD v) { SetBits(StyleC, QVG_LABELSHAPE_MASK, v); }
  DWORD GetTagPosition() const { return StyleC & QVG_TAGPOSITION_MASK; }
  void SetTagPosition(DWORD v) { SetBits(StyleC, QVG_TAGPOSITION_MASK, v); }
  DWORD GetTagRotation() const { return StyleC & QVG_TAGROTATION_MASK; }
  DWORD GetStyleCBits28() const { return StyleC & QVG_TAGMODE_MASK; }
  DWORD GetLabelFontSizeCode() const { return StyleC & QVG_LABELFONTSIZE_MASK; }

  // Colours, names and sizes
  COLORREF GetFillColor(BOOL second) const { return second ? RGBColorB : RGBColorA; }
  void SetFillColor(COLORREF color, BOOL second) { (second ? RGBColorB : RGBColorA) = color; }
  void SetColors(COLORREF a, COLORREF b) {
    RGBColorA = a;
    RGBColorB = b;
  }
  void SetFrameColor(COLORREF color) { RGBFrameColor = color; }
  const CString& GetImage() const { return Image; }
  // A new name drops the loaded-image mark so that the next draw loads it.
  void SetImage(const char* name) {
    if (Image != name) SetImageLoaded(FALSE);
    Image = name;
  }
  void SetObjectName(const char* name) { ObjectName = name; }
  const CString& GetBitmapName() const { return BitmapName; }
  double GetMaxWidth() const { return MaxWidth; }
  void SetMaxWidth(double v) { MaxWidth = v; }
  double GetMaxHeight() const { return MaxHeight; }
  double GetMaxDepth() const { return MaxDepth; }
  double GetStyleAngle() const { return Angle; }
  void SetStyleAngle(double v) { Angle = v; }

  // The words every data item's drawing reads come first, so that they share
  // a cache line with the item's value when a chart walks a million items.
  int Modified;
  DWORD Style;
  DWORD StyleA;
  DWORD StyleB;
  DWORD StyleC;
  DWORD ComponentStyle;
  int FrameWidth;
  COLORREF RGBFrameColor;
  COLORREF RGBColorA;
  COLORREF RGBColorB;
  COLORREF RGBGridColor;
  double MaxHeight;
  double MaxDepth;
  double MaxWidth;
  double Angle;
  double XAngle;
  double YAngle;
  double ZAngle;
  CString ObjectName;
  CString BitmapName;
  CString Image;

private:
  static void SetBits(DWORD& word, DWORD mask, DWORD v) { word = (word & ~mask) | (v & mask); }
  static void SetFlag(DWORD& word, DWORD bit, BOOL on) { word = on ? (word | bit) : (word & ~bit); }
  static BOOL Bit(DWORD word, DWORD bit) { return (word & bit) ? 1 : 0; }
};
