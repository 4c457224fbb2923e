#pragma once
// Two text areas in one component: a title strip on one side (its text
// turned on the left and right) and a body beside it, each with its own
// font, colour and justification, both kept per country code. The panel can
// shrink to its body text.
#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/model/qvgraphannotationlist.h"

// The side of the title strip.
enum QVGTitleOrientation {
  QVG_TITLE_TOP = 0,
  QVG_TITLE_LEFT = 1,
  QVG_TITLE_RIGHT = 2,
  QVG_TITLE_BOTTOM = 3
};

class LXAPI QVGTextPanel : public QVGraphTitle {
  DECLARE_SERIAL(QVGTextPanel)
  friend class QVGTextPanelFTR;
public:
  QVGTextPanel();
  ~QVGTextPanel() override;

  void Serialize(CArchive& ar) override;

  virtual int DrawPanelText(const CString& text, RECT* rect, BOOL wrap);
  virtual CString* GetTitleText(CString* out, int code);
  // Values outside 0 to 3 are kept and drawn as a top title.
  virtual void SetTitleOrientation(int orientation);
  virtual int GetTitleOrientation();
  virtual void SetTitleTextColor(COLORREF color);
  virtual void SetBodyTextColor(COLORREF color);
  virtual COLORREF GetTitleTextColor();
  virtual COLORREF GetBodyTextColor();
  virtual QVGraphStyle* GetTitleStyle();
  virtual void CreateTitleFont();
  virtual RECT* CalcTitleRect(RECT* out);
  virtual void SetBodyText(CString text, int code);
  virtual CString* GetBodyText(CString* out, int code);
  virtual void SetTitleText(CString text, int code);
  virtual void SetBodyFontSize(int size);
  virtual int GetBodyFontSize();
  virtual void SetTitleFontSize(int size);
  virtual int GetTitleFontSize();
  virtual void SetBodyFontStyle(int style);
  virtual int GetBodyFontStyle();
  virtual void SetTitleFontStyle(int style);
  virtual int GetTitleFontStyle();
  virtual void SetBodyFontFaceName(CString face);
  virtual void GetBodyFontFaceName(CString* out);
  virtual void SetTitleFontFaceName(CString face);
  virtual void GetTitleFontFaceName(CString* out);
  virtual BOOL GetUseTitle();
  virtual void SetUseTitle(BOOL use);
  virtual void SetBodyResize(BOOL resize);
  virtual BOOL GetBodyResize();
  virtual void SetTitleFontJustification(int justification);
  virtual int GetTitleFontJustification();
  virtual void SetBodyFontJustification(int justification);
  virtual int GetBodyFontJustification();

  // The panel shows its own texts, never the chart's.
  void UpdateContent() override {}
  void GetRect(QVGraphRect* out) override;
  void GetRect(QVGraphRect* out, CDC* dc, CWnd* wnd) override;
  void Draw(CDC* dc, CWnd* wnd) override;
  int ReadTemplateExtra(const char* text) override;
  void WriteTemplateKeyword(CStdioFile* file) override;
  void WriteTemplateFont(CStdioFile* file) override;
  void DrawBackground() override;
  void DrawForeground() override;
  void DrawTextBlock(CString& text, RECT* rect) override;
  int CalcAutoFontSize() override;

  CRect GetBodyRect() const { return BodyRect; }
  CRect GetTitleRect() const { return TitleRect; }
  CRect GetBodyTextRect() const { return BodyTextRect; }
  int GetEscapement() const { return Escapement; }
  CFont* GetTitleFontObject() { return &TitleFont; }
  BOOL IsSizing() const { return SizeForeground; }

private:
  // The side the boxes are laid out for: unknown values as the top.
  int Side() const;
  bool IsVertical() const { return Side() == QVG_TITLE_LEFT || Side() == QVG_TITLE_RIGHT; }
  const CString& CurrentTitleText();
  const CString& CurrentBodyText();
  // The measuring pass and the box it gives: the component rectangle
  // becomes the union of both boxes, kept on the surface.
  void MeasureBoxes(CDC* dc, CWnd* wnd);
  void MeasureTexts();
  void DrawTexts();
  // Draws one line of the title in the title's colour and effects.
  void DrawTitleLine(CDC* dc, int x, int y, const RECT* clip, const char* text, int length);

  int TitleOrientation;
  int BodyFontJustification;
  int TitleFontJustification;
  CRect BodyRect;
  QVGraphStyle TitleStyle;
  CRect TitleRect;
  BOOL SizeForeground;
  COLORREF RGBBodyTextColor;
  COLORREF RGBTitleTextColor;
  int Escapement;
  CFont TitleFont;
  QVGraphAnnotationList TitleText;
  QVGraphAnnotationList BodyText;
  CRect BodyTextRect;
  BOOL UseTitle;
  BOOL Resize;
  QVGraphRect DrawnRect;
  int TitleFontSize;
  int BodyFontSize;
  int TitleFontStyle;
  int BodyFontStyle;
  CString TitleFontFaceName;
  CString BodyFontFaceName;
};
