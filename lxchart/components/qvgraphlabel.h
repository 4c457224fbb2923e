#pragma once
// Text placed at a point rather than in a rectangle: anchored, rotated, with
// an outline shape, one text per country code. Stands alone, serves as a
// label block member, and carries the data tags.
#include <vector>

#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/model/qvgraphannotationlist.h"

class QVGraphLabelBlock;

// Which point of the text box sits on the label's position.
enum QVGLabelAnchor {
  QVG_ANCHOR_LEFT = 0,
  QVG_ANCHOR_TOPLEFT = 1,
  QVG_ANCHOR_TOP = 2,
  QVG_ANCHOR_TOPRIGHT = 3,
  QVG_ANCHOR_RIGHT = 4,
  QVG_ANCHOR_BOTTOMRIGHT = 5,
  QVG_ANCHOR_BOTTOM = 6,
  QVG_ANCHOR_BOTTOMLEFT = 7,
  QVG_ANCHOR_CENTRE = 8
};

// Bits 16 to 19 of StyleC.
enum QVGLabelShape { QVG_LABEL_BOX = 0, QVG_LABEL_CIRCLE = 3, QVG_LABEL_FLASH = 4 };

class LXAPI QVGraphLabel : public QVGraphTitle {
  DECLARE_SERIAL(QVGraphLabel)
  friend class QVGraphLabelFTR;
public:
  QVGraphLabel();
  ~QVGraphLabel() override;

  void Serialize(CArchive& ar) override;

  virtual int GetDefaultFontSize();
  virtual void FreeOutline();
  virtual void ApplyStyleBits(QVGraphStyle* style);
  virtual int GetFontSizePixels();
  virtual void SetPosX(double x);
  virtual void SetPosY(double y);
  virtual void SetPosition(double x, double y);
  virtual const CString& GetText(int code);
  virtual QVGraph* GetChart();
  virtual SIZE* GetOutlineExtent(SIZE* out);
  virtual CWnd* GetDrawWindow();
  virtual void SetStandardVector(int code);
  virtual CRgn* CreateOutlineRgn();
  virtual void CalcOutline(POINT* out, int n);
  virtual POINT* GetTextOrigin(POINT* out);
  virtual POINT* GetTextPosition(POINT* out);
  virtual void SetStandardAngle(int code);
  virtual CFont* GetFont();
  virtual QVGraphStyle* GetStyle();
  virtual void SetText(const char* text);
  virtual void SetTextForCountry(int code, const char* text);
  virtual void OnBadBorderStyle() {}
  virtual void OnBadShadowStyle() {}

  void UpdateContent() override {}
  double GetMarginY() override;
  double GetMarginX() override;
  double GetTickSize() override;
  void GetLastPixelRect(CRect* out) override;
  void Draw(CDC* dc, CWnd* wnd) override;
  int ReadTemplateExtra(const char* text) override;
  void WriteTemplateKeyword(CStdioFile* file) override;
  void WriteTemplateExtra(CStdioFile* file) override;
  void WriteTemplate(CStdioFile* file) override;
  BOOL IsDrawing() override;
  void DrawBackground() override;
  void DrawBorder() override;
  void DrawForeground() override;
  void DrawShadow() override;
  BOOL CreateFont() override;
  void SetLogFont(LOGFONT* font) override;
  int CalcAutoFontSize() override;
  void SetFontSize(double points) override;
  COLORREF GetTextColor() override;

  void SetVectorAngle(double degrees);
  void SetAngle(double degrees);
  int ResolvePosition();
  void SetFontStyle(int style) { Style = style & 0xEF; }
  // The whole Style word, as a block hands its own to its members.
  void SetFontStyleWord(int style) { Style = style; }
  // Moves the computed outline, as a block does when it pushes a member.
  void OffsetOutline(int dx, int dy) {
    for (POINT& p : Outline) {
      p.x += dx;
      p.y += dy;
    }
  }

  QVGraphLabelBlock* GetParentBlock() const { return ParentBlock; }
  void SetParentBlock(QVGraphLabelBlock* block) { ParentBlock = block; }
  void SetBlockMember(BOOL member) { BlockMember = member; }
  BOOL IsBlockMember() const { return BlockMember; }
  void SetUseLocalFont(BOOL local) { UseLocalFont = local; }
  BOOL GetUseLocalFont() const { return UseLocalFont; }
  double GetPosX() const { return PosX; }
  double GetPosY() const { return PosY; }
  double GetVectorX() const { return VectorX; }
  double GetVectorY() const { return VectorY; }
  void SetVector(double x, double y) { VectorX = x; VectorY = y; }
  BOOL GetVectorStandard() const { return VectorStandard; }
  void SetVectorStandard(BOOL standard) { VectorStandard = standard; }
  BOOL GetLabelStandard() const { return LabelStandard; }
  int GetLocationPoint() const { return LocationPoint; }
  // Values outside 0 to 8 have no text origin; they are taken as the centre.
  void SetLocationPoint(int anchor) { LocationPoint = (anchor >= 0 && anchor <= 8) ? anchor : QVG_ANCHOR_CENTRE; }
  BOOL GetMoveable() const { return Moveable; }
  void SetMoveable(BOOL moveable) { Moveable = moveable; }
  double GetAngle() { return GetStyle()->ZAngle; }
  // Sets the resolved device position together with PosX and PosY.
  void SetPixelPosition(int x, int y);
  const POINT* GetOutline() const { return Outline.empty() ? nullptr : Outline.data(); }
  int GetOutlineCount() const { return (int)Outline.size(); }
  QVGraphAnnotationList* GetLabelList() { return &LabelList; }

  // True for the components that data tags add to a chart while it draws.
  static bool IsTemporaryTagName(const char* name);

protected:
  // True when this label draws its own outline decoration and font.
  bool IsLocal() const { return !BlockMember || UseLocalFont; }
  // The block of a member, NULL for a stand-alone label.
  QVGraphLabelBlock* MemberBlock() const { return BlockMember ? ParentBlock : nullptr; }

  std::vector<POINT> Outline;
  double PosY;
  double PosX;
  BOOL VectorStandard;
  BOOL LabelStandard;
  BOOL Moveable;
  double VectorX;
  double VectorY;
  int LocationPoint;
  QVGraphLabelBlock* ParentBlock;
  BOOL BlockMember;
  BOOL UseLocalFont;
  POINT TextPosition;
  QVGraphAnnotationList LabelList;
};
