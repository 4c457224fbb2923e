#pragma once
// The list of the data's groups, indexes or items, each with a key in the
// data's own style beside its text, laid out in a grid of equal cells. The
// legend describes the display drawn just before it in the chart.
#include <vector>

#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/components/qvgraphtitle.h"

// StyleB low byte of a legend: what one entry stands for.
enum QVGLegendStyle {
  QVG_LEGEND_NONE = 0x00,
  QVG_LEGEND_AUTOMATIC = 0x01,
  QVG_LEGEND_BY_INDEX = 0x02,
  QVG_LEGEND_BY_GROUP = 0x03,
  QVG_LEGEND_BY_ITEM = 0x04,
  QVG_LEGEND_HEAD_GROUP = 0x05,
  QVG_LEGEND_HEAD_INDEX = 0x06,
  QVG_LEGEND_USER = 0xC0
};

// StyleC bits 12 to 15 of a legend, or of a data item for QVG_KEY_DATA.
enum QVGKeyStyle {
  QVG_KEY_NONE = 0x0000,
  QVG_KEY_AUTOMATIC = 0x1000,
  QVG_KEY_LINE = 0x2000,
  QVG_KEY_BOX = 0x3000,
  QVG_KEY_WIGET = 0x4000,
  QVG_KEY_DATA = 0x5000
};

// The first legend field of a template line and the argument of SetAutoSizeFlags.
enum QVGLegendSizeFlags {
  QVG_LEGEND_AUTOSIZE_X = 0x1,
  QVG_LEGEND_AUTOSIZE_Y = 0x2,
  QVG_LEGEND_KEEP_LEFT = 0x4,
  QVG_LEGEND_KEEP_TOP = 0x8
};

// StyleA bit 1 of a legend: MaxWidth columns and MaxHeight rows.
inline constexpr auto QVG_LEGEND_FIXED_GRID = 0x2u;

class LXAPI QVGraphLegend : public QVGraphTitle {
  DECLARE_SERIAL(QVGraphLegend)
  friend class QVGraphLegendFTR;
public:
  QVGraphLegend();
  ~QVGraphLegend() override;

  void Serialize(CArchive& ar) override;

  virtual void DrawKey(int l, int t, int r, int b, int index, int group, int entry);
  virtual int GetKeySizePixels();
  // Hook for the key styles without a built-in drawing.
  virtual void DrawCustomKey(int, int, int, int, int, int, QVGraphStyle*) {}
  virtual void Reserved() {}
  virtual SIZE* GetCharCellSize(SIZE* out, CFont* font);
  virtual void SetAutoSizeFlags(int flags);
  virtual void SetResize(BOOL resize);
  virtual BOOL GetResize();

  void UpdateContent() override;
  void GetRect(QVGraphRect* out) override;
  void GetRect(QVGraphRect* out, CDC* dc, CWnd* wnd) override;
  void Draw(CDC* dc, CWnd* wnd) override;
  int ReadTemplateExtra(const char* text) override;
  void WriteTemplateKeyword(CStdioFile* file) override;
  void WriteTemplateExtra(CStdioFile* file) override;
  void SetDefaultMargins() override;
  CScale* GetVersionStamp(CScale* out) override;
  void DrawForeground() override;
  int CalcAutoFontSize() override;

  void SetKeySize(double size) { KeySize = size; }
  double GetKeySize() const { return KeySize; }
  // Resolves Automatic by the linked display's graph type.
  int GetEffectiveLegendStyle();
  int GetAutoSizeFlags() const;
  int GetLegendStyle() const { return (int)(GraphStyle.StyleB & 0xFF); }
  void SetLegendStyle(int style) { GraphStyle.SetLegendStyle((DWORD)style & 0xFF); }
  int GetKeyStyle() const { return (int)GraphStyle.GetKeyStyle(); }
  void SetKeyStyle(int style) { GraphStyle.SetKeyStyle((DWORD)style & 0xF000); }
  BOOL GetKeyLine() const { return GraphStyle.GetKeyLine(); }
  void SetKeyLine(BOOL on) { GraphStyle.SetKeyLine(on); }
  BOOL GetKeyLeft() const { return GraphStyle.GetKeyLeft(); }
  void SetKeyLeft(BOOL left) { GraphStyle.SetKeyLeft(left); }
  BOOL GetFixedGrid() const { return (GraphStyle.StyleA & QVG_LEGEND_FIXED_GRID) != 0; }
  int GetLegendRows() const;
  int GetLegendColumns() const;
  int GetMaxChar() const { return MaxChar; }
  void SetMaxChar(int chars) { MaxChar = chars; }
  int GetMaxLine() const { return MaxLine; }
  void SetMaxLine(int lines) { MaxLine = lines; }
  int GetEntryCount() const { return EntryCount; }
  int GetRowHeight() const { return RowHeight; }
  CRect GetLayoutRect() const { return LayoutRect; }
  QVGraphComponent* GetLinkedDisplay() const { return LinkedDisplay; }
  QVGraphLabelBlock* GetEntries() { return &Entries; }
  CFont* GetFontObject() { return &Font; }
  BOOL IsMeasuring() const { return Measuring; }

private:
  // The data item an entry's key is drawn from, and its colour index.
  struct KeyRef {
    int Index;
    int Group;
    int Entry;
  };

  void AddEntry(const CString& text, int index, int group, int entry);
  void LinkDisplay();
  void ResolveScope();
  void Layout();
  void DrawEntries();
  // MaxLine and MaxChar as the layout uses them.
  int Lines() const;
  int Chars() const;

  int RowHeight;
  QVGraphLabelBlock Entries;
  QVGraphComponent* LinkedDisplay;
  CRect LayoutRect;
  BOOL KeepTop;
  BOOL KeepLeft;
  BOOL AutoSizeX;
  BOOL AutoSizeY;
  BOOL Resize;
  QVGraphRect DrawnRect;
  BOOL Measuring;
  double KeySize;
  int EntryCount;
  int MaxChar;
  int MaxLine;
  // Set by the layout pass for the draw pass of the same draw.
  int CellWidth;
  int CellHeight;
  std::vector<KeyRef> Keys;
};
