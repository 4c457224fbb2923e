#pragma once
// A list of member labels drawn with one font, style and angle, kept from
// overlapping one another; the base of every scale, whose tick positions are
// the recorded member positions.
#include "lxchart/components/qvgraphlabel.h"

// StyleC bits 4 to 7 of a block: this value moves an overlapping member along
// its vector, any other leaves it out.
inline constexpr auto QVG_OVERLAP_MOVE = 0xA;

class LXAPI QVGraphLabelBlock : public QVGraphLabel {
  DECLARE_SERIAL(QVGraphLabelBlock)
  friend class QVGraphLabelBlockFTR;
public:
  QVGraphLabelBlock();
  ~QVGraphLabelBlock() override;

  void Serialize(CArchive& ar) override;

  virtual void RecordTickPositions(int dx, int dy);
  virtual void RefreshTickPositions();
  virtual void CreateLabels() {}
  virtual int GetLabelCount();
  virtual void RemoveLastLabel();
  virtual void RemoveAllLabels();
  virtual void SetDrawEnabled(BOOL enabled);
  virtual BOOL GetDrawEnabled();
  virtual void SetLabelText(const char* text, int index, int code);
  virtual QVGraphLabel* GetLabel(int index);
  virtual void AddLabel(const char* text);
  // The block takes ownership of the label.
  virtual void AddExistingLabel(QVGraphLabel* label, BOOL useLocalFont);
  virtual void SetLocationPoint(int anchor);
  virtual void SetAngle(double degrees);
  virtual void DistributeAlongLine(int x1, int y1, int x2, int y2);
  virtual void SetVector(double x, double y);
  virtual RECT* GetBlockRect(RECT* out);
  // The caller keeps ownership of the list.
  virtual void SetTickPositionList(CPtrList* list);
  virtual void SetLogTickPositions(BOOL log);
  virtual CPtrList* GetTickPositionList();
  virtual void SetCheckOverlaps(BOOL check);
  virtual BOOL GetCheckOverlaps();

  void SetParent(QVGraph* chart) override;
  void GetLastPixelRect(CRect* out) override;
  void DrawBackground() override {}
  void DrawBorder() override {}
  void DrawShadow() override {}
  void DrawForeground() override;
  int CalcAutoFontSize() override;
  // A block is written as "labelblock", its members and "endblock".
  void WriteTemplateKeyword(CStdioFile* file) override;
  void WriteTemplate(CStdioFile* file) override;

  // Replaces the area no member may overlap; the block owns the region.
  void SetOccupiedRegion(CRgn* region);
  CRgn* GetOccupiedRegion() const { return OccupiedRegion; }
  int GetOverlapMode() const { return (GraphStyle.StyleC >> 4) & 0xF; }
  void SetOverlapMode(int mode) { GraphStyle.StyleC = (GraphStyle.StyleC & ~0xF0u) | ((DWORD)(mode & 0xF) << 4); }
  BOOL GetBlockTitle() const { return BlockTitle; }
  void SetBlockTitle(BOOL title) { BlockTitle = title; }
  CObList* GetMembers() { return &Members; }

private:
  void ResetCursor();
  void ClearTickPositions();

  BOOL OwnsTickPositions;
  BOOL CheckOverlaps;
  CRect BlockRect;
  CObList Members;
  BOOL LogTickPositions;
  CPtrList* TickPositions;
  CRgn* OccupiedRegion;
  POSITION CursorNode;
  int CursorIndex;
  BOOL BlockTitle;
};
