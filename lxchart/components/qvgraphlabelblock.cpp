#include "lxchart/components/qvgraphlabelblock.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphexception.h"
#include "platform/core/stdiofile.h"

IMPLEMENT_SERIAL(QVGraphLabelBlock, QVGraphLabel, VERSIONABLE_SCHEMA | 1)

QVGraphLabelBlock::QVGraphLabelBlock()
    : OwnsTickPositions(FALSE),
      CheckOverlaps(TRUE),
      BlockRect(0, 0, 0, 0),
      Members(10),
      LogTickPositions(FALSE),
      TickPositions(nullptr),
      OccupiedRegion(nullptr),
      CursorNode(nullptr),
      CursorIndex(-1),
      BlockTitle(0) {
  BlockMember = FALSE;
  UseLocalFont = TRUE;
  SetOverlapMode(9);
  Type = 53532;
}

QVGraphLabelBlock::~QVGraphLabelBlock() {
  RemoveAllLabels();
  if (OwnsTickPositions) {
    ClearTickPositions();
    delete TickPositions;
  }
  delete OccupiedRegion;
}

void QVGraphLabelBlock::ResetCursor() {
  CursorNode = nullptr;
  CursorIndex = -1;
}

void QVGraphLabelBlock::ClearTickPositions() {
  if (TickPositions == nullptr) return;
  while (!TickPositions->IsEmpty()) delete static_cast<POINT*>(TickPositions->RemoveHead());
}

void QVGraphLabelBlock::SetOccupiedRegion(CRgn* region) {
  delete OccupiedRegion;
  OccupiedRegion = region;
}

void QVGraphLabelBlock::RecordTickPositions(int dx, int dy) {
  if (!LogTickPositions) return;
  if (TickPositions == nullptr) {
    TickPositions = new CPtrList(10);
    OwnsTickPositions = TRUE;
  }
  ClearTickPositions();
  for (POSITION pos = Members.GetHeadPosition(); pos;) {
    auto* label = static_cast<QVGraphLabel*>(Members.GetNext(pos));
    POINT p;
    label->GetTextPosition(&p);
    TickPositions->AddTail(new POINT{p.x + dx, p.y + dy});
  }
}

void QVGraphLabelBlock::RefreshTickPositions() { RecordTickPositions(0, 0); }

int QVGraphLabelBlock::GetLabelCount() { return (int)Members.GetCount(); }

void QVGraphLabelBlock::RemoveLastLabel() {
  if (!Members.IsEmpty()) delete Members.RemoveTail();
  // The cursor may point at the removed node.
  ResetCursor();
  BlockRect.SetRectEmpty();
}

void QVGraphLabelBlock::RemoveAllLabels() {
  while (!Members.IsEmpty()) delete Members.RemoveHead();
  ResetCursor();
  BlockRect.SetRectEmpty();
}

void QVGraphLabelBlock::SetDrawEnabled(BOOL enabled) { DrawPass = enabled; }

BOOL QVGraphLabelBlock::GetDrawEnabled() { return DrawPass; }

void QVGraphLabelBlock::SetLabelText(const char* text, int index, int code) {
  if (index < GetLabelCount()) {
    if (QVGraphLabel* label = GetLabel(index)) label->SetTextForCountry(code, text);
  } else {
    while (GetLabelCount() < index) AddExistingLabel(new QVGraphLabel, FALSE);
    AddLabel(text);
  }
  BlockRect.SetRectEmpty();
}

QVGraphLabel* QVGraphLabelBlock::GetLabel(int index) {
  const int n = GetLabelCount();
  if (n == 0) return nullptr;
  if (index == -1) return static_cast<QVGraphLabel*>(Members.GetHead());
  if (index == -2) return static_cast<QVGraphLabel*>(Members.GetTail());
  if (index < 0) return nullptr;
  if (index >= n) index = n - 1;
  if (CursorIndex < 0 || CursorIndex >= n || CursorNode == nullptr) {
    CursorNode = Members.GetHeadPosition();
    CursorIndex = 0;
  }
  const int d = CursorIndex;
  const int c = index;
  POSITION pos;
  if (c == 0) {
    pos = Members.GetHeadPosition();
  } else if (c == d) {
    pos = CursorNode;
  } else if (c > d) {
    if (c - d >= n - 1 - d) {
      pos = Members.GetTailPosition();
      for (int i = n - 1; i > c; --i) Members.GetPrev(pos);
    } else {
      pos = CursorNode;
      for (int i = d; i < c; ++i) Members.GetNext(pos);
    }
  } else if (d - c >= c) {
    pos = Members.GetHeadPosition();
    for (int i = 0; i < c; ++i) Members.GetNext(pos);
  } else {
    pos = CursorNode;
    for (int i = d; i > c; --i) Members.GetPrev(pos);
  }
  CursorNode = pos;
  CursorIndex = c;
  return static_cast<QVGraphLabel*>(Members.GetAt(pos));
}

void QVGraphLabelBlock::AddLabel(const char* text) {
  auto* label = new QVGraphLabel;
  AddExistingLabel(label, FALSE);
  label->SetText(text);
}

void QVGraphLabelBlock::AddExistingLabel(QVGraphLabel* label, BOOL useLocalFont) {
  label->SetBlockMember(TRUE);
  label->SetUseLocalFont(useLocalFont);
  label->SetParentBlock(this);
  label->SetParent(GetParent());
  Members.AddTail(label);
  BlockRect.SetRectEmpty();
}

void QVGraphLabelBlock::SetLocationPoint(int anchor) {
  for (POSITION pos = Members.GetHeadPosition(); pos;)
    static_cast<QVGraphLabel*>(Members.GetNext(pos))->SetLocationPoint(anchor);
  BlockRect.SetRectEmpty();
}

void QVGraphLabelBlock::SetAngle(double degrees) {
  // Taken into [0, 360) first, so that a negative angle snaps to the same
  // direction (-90 is 270).
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360.0;
  if (std::fabs(a - 360.0) < 0.2) a = 0.0;
  const bool snap = std::fabs(std::fmod(a, 90.0)) < 2.0;
  for (POSITION pos = Members.GetHeadPosition(); pos;) {
    auto* label = static_cast<QVGraphLabel*>(Members.GetNext(pos));
    if (snap) {
      label->SetStandardAngle((int)((std::fabs(a) + 2.0) / 90.0));
    } else {
      label->QVGraphLabel::SetAngle(a);
      label->SetStandardAngle(4);
    }
  }
  BlockRect.SetRectEmpty();
}

void QVGraphLabelBlock::DistributeAlongLine(int x1, int y1, int x2, int y2) {
  const int n = GetLabelCount();
  if (n == 0) return;
  const double spans = n > 1 ? n - 1 : 1;
  int g = n == 1 ? 1 : 0;
  for (POSITION pos = Members.GetHeadPosition(); pos; ++g) {
    auto* label = static_cast<QVGraphLabel*>(Members.GetNext(pos));
    const int x = x1 + (int)((x2 - x1) / spans * g);
    const int y = y1 + (int)((y2 - y1) / spans * g);
    label->SetPixelPosition(x, y);
  }
  RefreshTickPositions();
  BlockRect.SetRectEmpty();
}

void QVGraphLabelBlock::SetVector(double x, double y) {
  for (POSITION pos = Members.GetHeadPosition(); pos;) {
    auto* label = static_cast<QVGraphLabel*>(Members.GetNext(pos));
    label->QVGraphLabel::SetVector(x, y);
    label->SetVectorStandard(FALSE);
  }
  BlockRect.SetRectEmpty();
}

RECT* QVGraphLabelBlock::GetBlockRect(RECT* out) {
  *out = BlockRect;
  return out;
}

void QVGraphLabelBlock::SetTickPositionList(CPtrList* list) {
  if (OwnsTickPositions) {
    ClearTickPositions();
    delete TickPositions;
  }
  TickPositions = list;
  OwnsTickPositions = FALSE;
}

void QVGraphLabelBlock::SetLogTickPositions(BOOL log) { LogTickPositions = log; }

CPtrList* QVGraphLabelBlock::GetTickPositionList() { return TickPositions; }

void QVGraphLabelBlock::SetCheckOverlaps(BOOL check) { CheckOverlaps = check; }

BOOL QVGraphLabelBlock::GetCheckOverlaps() { return CheckOverlaps; }

void QVGraphLabelBlock::SetParent(QVGraph* chart) {
  QVGraphLabel::SetParent(chart);
  for (POSITION pos = Members.GetHeadPosition(); pos;) {
    auto* label = static_cast<QVGraphLabel*>(Members.GetNext(pos));
    label->SetParent(chart);
    label->SetParentBlock(this);
  }
}

void QVGraphLabelBlock::GetLastPixelRect(CRect* out) { *out = BlockRect; }

int QVGraphLabelBlock::CalcAutoFontSize() { return GetFontSizePixels(); }

void QVGraphLabelBlock::DrawForeground() {
  if (Members.IsEmpty()) return;
  CDC* dc = GetDrawDC();
  CWnd* wnd = GetDrawWnd();
  if (dc->IsPrinting() || Dirty || (Style & QVG_FONT_AUTOSIZE)) FontChanged = TRUE;
  if (FontChanged) CreateFont();

  // What a label may not cover: the occupied region and the areas of the
  // labels placed so far, each kept with its box and filed under the
  // 64-pixel cells the box covers, so that a label is tested against those
  // it can meet rather than against one union growing with every label
  // (which made a block of thousands of labels quadratic).
  struct Taken {
    CRgn area;
    CRect box;
    unsigned seen = 0;
  };
  std::vector<std::unique_ptr<Taken>> taken;
  std::unordered_map<long long, std::vector<Taken*>> cells;
  std::vector<Taken*> wide;  // boxes over too many cells to file
  unsigned query = 0;
  // Calls visit with each cell of the box; false, visiting none, when there are too many.
  auto forCells = [](const CRect& box, const auto& visit) {
    constexpr int kCell = 64;
    constexpr long long kMostCells = 256;
    auto cell = [](long long v) { return v >= 0 ? v / kCell : (v - kCell + 1) / kCell; };
    const long long x0 = cell(box.left), x1 = cell((long long)box.right - 1), y0 = cell(box.top),
                    y1 = cell((long long)box.bottom - 1);
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMostCells) return false;
    for (long long y = y0; y <= y1; ++y)
      for (long long x = x0; x <= x1; ++x) visit(x * (1LL << 32) + y);
    return true;
  };
  auto take = [&](CRgn* area) {
    auto t = std::make_unique<Taken>();
    t->area.CreateRectRgn(0, 0, 0, 0);
    t->area.CopyRgn(area);
    t->area.GetRgnBox(&t->box);
    if (!t->box.IsRectEmpty() && !forCells(t->box, [&](long long key) { cells[key].push_back(t.get()); }))
      wide.push_back(t.get());
    taken.push_back(std::move(t));
  };
  if (OccupiedRegion) take(OccupiedRegion);
  // The box of what area covers of the taken ones; FALSE when it covers none.
  auto overlapBox = [&](CRgn& area, CRect& out) {
    CRect box;
    area.GetRgnBox(&box);
    bool any = false;
    ++query;
    auto test = [&](Taken* t) {
      if (t->seen == query) return;
      t->seen = query;
      CRect meet;
      if (!meet.IntersectRect(&box, &t->box)) return;
      CRgn overlap;
      overlap.CreateRectRgn(0, 0, 0, 0);
      if (overlap.CombineRgn(&area, &t->area, RGN_AND) == NULLREGION) return;
      CRect part;
      overlap.GetRgnBox(&part);
      if (any)
        out.UnionRect(&out, &part);
      else
        out = part;
      any = true;
    };
    if (box.IsRectEmpty()) return any;
    for (Taken* t : wide) test(t);
    if (!forCells(box, [&](long long key) {
          if (auto it = cells.find(key); it != cells.end())
            for (Taken* t : it->second) test(t);
        }))
      for (const auto& t : taken) test(t.get());
    return any;
  };
  BlockRect.SetRectEmpty();
  const bool move = GetOverlapMode() == QVG_OVERLAP_MOVE;

  for (POSITION pos = Members.GetHeadPosition(); pos;) {
    auto* label = static_cast<QVGraphLabel*>(Members.GetNext(pos));
    label->SetFontStyleWord(Style);
    label->BeginDraw(dc, wnd);
    if (label->GetUseLocalFont()) label->CreateFont();
    if (label->GetText(label->GetCountryCode()).IsEmpty()) continue;

    POINT p0;
    label->GetTextPosition(&p0);
    label->CalcOutline(nullptr, 0);

    bool leftOut = false;
    if (CheckOverlaps && label->GetOutlineCount() > 0) {
      CRgn area;
      area.CreatePolygonRgn(const_cast<POINT*>(label->GetOutline()), label->GetOutlineCount(), ALTERNATE);
      for (;;) {
        CRect box;
        if (!overlapBox(area, box)) break;
        if (!move) {
          leftOut = true;
          break;
        }
        int dx = 0, dy = 0;
        for (int u = 1; u <= 10 && dx == 0 && dy == 0; ++u) {
          dx = (int)(box.Width() * u * label->GetVectorX());
          dy = (int)(box.Height() * u * label->GetVectorY());
        }
        if (dx == 0 && dy == 0) ThrowGraphException(QVGERR_NO_DISPLAY_AREA);
        area.OffsetRgn(dx, dy);
        label->OffsetOutline(dx, dy);
        POINT p;
        label->GetTextPosition(&p);
        label->SetPixelPosition(p.x + dx, p.y + dy);
      }
      if (!leftOut) take(&area);
    }
    if (leftOut) continue;

    CRect outline = GetPointsRect(const_cast<POINT*>(label->GetOutline()), label->GetOutlineCount());
    outline.NormalizeRect();
    if (BlockRect.IsRectEmpty())
      BlockRect = outline;
    else
      BlockRect.UnionRect(&BlockRect, &outline);
    label->DrawPass = GetDrawEnabled();

    if (GraphStyle.StyleB & QVG_B_BIT26) {
      POINT p;
      label->GetTextPosition(&p);
      CPen* oldPen = dc->SelectObject(GetPen(PS_SOLID, 3, GraphStyle.RGBFrameColor));
      const int oldRop = dc->SetROP2(R2_COPYPEN);
      dc->MoveTo(p.x, p.y);
      dc->LineTo(p0.x, p0.y);
      dc->Ellipse(p0.x - 4, p0.y - 4, p0.x + 4, p0.y + 4);
      dc->SetROP2(oldRop);
      dc->SelectObject(oldPen);
    }
    label->Draw(dc, wnd);
  }
  Dirty = FALSE;
}

void QVGraphLabelBlock::WriteTemplateKeyword(CStdioFile* file) { file->WriteString("labelblock "); }

void QVGraphLabelBlock::WriteTemplate(CStdioFile* file) {
  if (IsTemporaryTagName(GraphStyle.ObjectName)) return;
  // The block's own line, then its members, so that the reader rebuilds the
  // same block.
  QVGraphTitle::WriteTemplate(file);
  for (POSITION pos = Members.GetHeadPosition(); pos;)
    static_cast<QVGraphLabel*>(Members.GetNext(pos))->WriteTemplate(file);
  file->WriteString("endblock\n");
}

void QVGraphLabelBlock::Serialize(CArchive& ar) {
  QVGraphLabel::Serialize(ar);
  if (ar.IsStoring()) {
    Members.Serialize(ar);
    ar << (LONG)BlockTitle << (LONG)CheckOverlaps << (LONG)LogTickPositions;
    for (POSITION pos = Members.GetHeadPosition(); pos;)
      static_cast<QVGraphLabel*>(Members.GetNext(pos))->SetParentBlock(this);
  } else {
    RemoveAllLabels();
    ar.ReadOwnedList(Members, RUNTIME_CLASS(QVGraphLabel));
    LONG title, check, log;
    ar >> title >> check >> log;
    BlockTitle = title;
    CheckOverlaps = check;
    LogTickPositions = log;
    for (POSITION pos = Members.GetHeadPosition(); pos;)
      static_cast<QVGraphLabel*>(Members.GetNext(pos))->SetParentBlock(this);
    BlockRect.SetRectEmpty();
    ResetCursor();
  }
}
