#pragma once
// A block of text drawn inside the component's rectangle, and the base of
// every text-carrying component: font, line breaking, measuring, auto size.
#include <functional>

#include "lxchart/model/qvgraphcomponent.h"
#include "platform/gdi/gdi.h"

// The Style word of a title.
enum QVGFontStyle {
  QVG_FONT_BOLD = 0x01,
  QVG_FONT_ITALIC = 0x02,
  QVG_FONT_UNDERLINE = 0x04,
  QVG_FONT_STRIKEOUT = 0x08,
  QVG_FONT_AUTOSIZE = 0x10,
  QVG_FONT_RAISED = 0x20,
  QVG_FONT_SUNKEN = 0x40,
  QVG_FONT_NOWRAP = 0x80
};

enum QVGTitleJustification { QVG_JUSTIFY_LEFT = 0, QVG_JUSTIFY_RIGHT = 1, QVG_JUSTIFY_CENTRE = 2 };

class LXAPI QVGraphTitle : public QVGraphComponent {
  DECLARE_SERIAL(QVGraphTitle)
  friend class QVGraphTitleFTR;
public:
  QVGraphTitle();
  ~QVGraphTitle() override;

  void Serialize(CArchive& ar) override;

  virtual BOOL CreateFont();
  virtual int CountLines(const char* text);
  virtual int BreakLines(const char* text, int length, RECT* rect, BOOL wrap, int* starts, int* lengths, int max);
  virtual int DrawText(const CString& text, RECT* rect, BOOL wrap);
  virtual void DrawTextBlock(CString& text, RECT* rect);
  virtual void DrawTextRect(const char* text, const RECT* rect);
  // Copies the description; NULL drops it. The title never writes into the
  // caller's structure and does not need it to stay alive.
  virtual void SetLogFont(LOGFONT* font);
  virtual int CalcAutoFontSize();
  virtual void SetFontChanged(BOOL changed);
  virtual SIZE* MeasureText(SIZE* out, const char* text, BOOL wrap, int width);
  virtual SIZE* MeasureTextNoWrap(SIZE* out, const char* text);
  virtual void SetFontSize(double points);
  virtual COLORREF GetTextColor();
  virtual void SetFaceName(const char* face);
  virtual void SetFaceName(const CString& face);
  virtual CString* GetFaceName();
  virtual BOOL SetFont(int size, int style, CString face);
  virtual void SetTitle(const char* text, int justification);
  virtual void SetTextColor(COLORREF color);

  int GetFontSize();

  void UpdateContent() override;
  int ReadTemplateExtra(const char* text) override;
  void WriteTemplateKeyword(CStdioFile* file) override;
  void WriteTemplateFont(CStdioFile* file) override;
  void DrawForeground() override;

  const CString& GetTitle() const { return Title; }
  int GetJustification() const { return Justification; }
  void SetJustification(int justification) { Justification = justification; }
  int GetFontStyle() const { return Style; }
  int GetStoredFontSize() const { return Size; }
  BOOL GetUseOwnText() const { return UseOwnText; }
  void SetUseOwnText(BOOL own) { UseOwnText = own; }
  BOOL GetFontChanged() const { return FontChanged; }
  const LOGFONT* GetLogFont() const { return HasLogFont ? &LogFont : nullptr; }
  CFont* GetTitleFont() { return &Font; }

protected:
  // Reads the font fields of a template line (also used by the subclasses);
  // returns the characters consumed, raises code 10 on a bad line.
  int ReadTemplateFont(const char* text);
  // Draws one line of text at (x, y) with the raised or sunken copies the
  // Style asks for; the alignment is already set.
  void DrawTextLine(CDC* dc, int x, int y, UINT options, const RECT* clip, const char* text, int length);
  // The device context text is measured on: the chart's draw context, the
  // component's own when the chart has none.
  CDC* GetMeasureDC();
  // The line height of the font selected in dc.
  int GetLineHeight(CDC* dc);
  // The auto-size search: from 10 points up while the text fits W x H, then
  // down until it fits; answers a negative pixel height, -10 for a text that
  // measures nothing. trialFont answers the cached font of a pixel height.
  int FitFontHeight(const char* text, int W, int H, BOOL wrap, const std::function<HFONT(int)>& trialFont);
  // The chart's cached font of FaceName and Style at that size and angle.
  HFONT FontFromCache(QVGraph* chart, int size, int angle, HDC hdc, LOGFONT* logFont);
  // Copies the LOGFONT kept by SetLogFont, for the subclasses that adjust it.
  LOGFONT* GetOwnLogFont() { return HasLogFont ? &LogFont : nullptr; }

  int Justification;
  CString Title;
  CFont Font;
  COLORREF RGBTextColor;
  BOOL FontChanged;
  int Size;
  int Style;
  CString FaceName;
  BOOL UseOwnText;
  LOGFONT LogFont;
  BOOL HasLogFont;
};
