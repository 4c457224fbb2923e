// Label blocks: members, look-up by index, angles and spreading, overlap
// handling in both modes, tick-position recording and archives.
#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/model/qvgraphexception.h"
#include "../textfixture.h"

namespace {

class LabelBlockTest : public TextFixture {
protected:
  QVGraphLabelBlock* MakeBlock(int members, int x = 100, int y = 100) {
    auto* block = Attach(new QVGraphLabelBlock);
    for (int i = 0; i < members; ++i) {
      block->AddLabel("Member");
      block->GetLabel(-2)->SetPixelPosition(x, y);
    }
    block->SetDrawEnabled(TRUE);
    return block;
  }

  std::vector<POINT> Drawn() {
    std::vector<POINT> points;
    for (const LxRecordedCall* call : TextCalls()) points.push_back({call->logical[0], call->logical[1]});
    return points;
  }
};

TEST_F(LabelBlockTest, MembersShareTheBlockAndTextsLandAtTheirIndex) {
  QVGraphLabelBlock* block = MakeBlock(0);
  block->SetLabelText("fourth", 3, 1);
  ASSERT_EQ(block->GetLabelCount(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(block->GetLabel(i)->GetText(1).IsEmpty());
  EXPECT_STREQ(block->GetLabel(3)->GetText(1), "fourth");
  EXPECT_EQ(block->GetLabel(3)->GetParentBlock(), block);
  EXPECT_EQ(block->GetLabel(3)->GetChart(), &chart);
  block->SetLabelText("first", 0, 1);
  EXPECT_STREQ(block->GetLabel(0)->GetText(1), "first");
  EXPECT_EQ(block->GetType(), 53532);
  EXPECT_EQ(block->GetOverlapMode(), 9);
}

TEST_F(LabelBlockTest, GetLabelWalksFromTheNearestEndOrTheCursor) {
  QVGraphLabelBlock* block = MakeBlock(0);
  EXPECT_EQ(block->GetLabel(0), nullptr);
  for (int i = 0; i < 7; ++i) block->AddLabel(std::to_string(i).c_str());
  const int order[] = {3, 4, 2, 6, 0, 5, 1, 1, 6, 2};
  for (int i : order) EXPECT_STREQ(block->GetLabel(i)->GetText(1), std::to_string(i).c_str()) << i;
  EXPECT_EQ(block->GetLabel(-1), block->GetLabel(0));
  EXPECT_EQ(block->GetLabel(-2), block->GetLabel(6));
  EXPECT_EQ(block->GetLabel(12), block->GetLabel(6));
  EXPECT_EQ(block->GetLabel(-3), nullptr);
}

TEST_F(LabelBlockTest, TheCursorIsForgottenWhenMembersGo) {
  QVGraphLabelBlock* block = MakeBlock(0);
  for (int i = 0; i < 4; ++i) block->AddLabel("old");
  block->GetLabel(2);
  block->RemoveAllLabels();
  block->AddLabel("a");
  block->AddLabel("b");
  block->AddLabel("c");
  EXPECT_STREQ(block->GetLabel(1)->GetText(1), "b");
  block->GetLabel(2);
  block->RemoveLastLabel();
  EXPECT_STREQ(block->GetLabel(1)->GetText(1), "b");
}

TEST_F(LabelBlockTest, AnglesSnapToTheQuarterTurnJustBelowThem) {
  struct Case {
    double angle;
    double expected;
    BOOL standard;
  } cases[] = {{91, 90, TRUE}, {89, 89, FALSE}, {359.9, 0, TRUE}, {-90, 270, TRUE}, {-270, 90, TRUE}, {450, 90, TRUE}};
  for (const Case& c : cases) {
    QVGraphLabelBlock* block = MakeBlock(2);
    block->GetLabel(0)->SetUseLocalFont(TRUE);
    block->SetAngle(c.angle);
    EXPECT_DOUBLE_EQ(block->GetLabel(0)->GetAngle(), c.expected) << c.angle;
    EXPECT_EQ(block->GetLabel(0)->GetLabelStandard(), c.standard) << c.angle;
  }
}

TEST_F(LabelBlockTest, DistributeSpreadsMembersAlongTheLine) {
  QVGraphLabelBlock* block = MakeBlock(5);
  block->SetLogTickPositions(TRUE);
  block->DistributeAlongLine(0, 0, 100, 0);
  CPtrList* ticks = block->GetTickPositionList();
  ASSERT_NE(ticks, nullptr);
  ASSERT_EQ(ticks->GetCount(), 5);
  int expected = 0;
  for (POSITION pos = ticks->GetHeadPosition(); pos; expected += 25) {
    auto* p = static_cast<POINT*>(ticks->GetNext(pos));
    EXPECT_EQ(p->x, expected);
    EXPECT_EQ(p->y, 0);
  }
  QVGraphLabelBlock* single = MakeBlock(1);
  single->DistributeAlongLine(0, 0, 100, 0);
  POINT p;
  single->GetLabel(0)->GetTextPosition(&p);
  EXPECT_EQ(p.x, 100);
}

TEST_F(LabelBlockTest, OverlappingMembersAreLeftOutByDefault) {
  QVGraphLabelBlock* block = MakeBlock(3);
  dc.ClearCalls();
  block->Draw(&dc, nullptr);
  EXPECT_EQ(TextCalls().size(), 1u);
  CRect rect, first;
  block->GetLastPixelRect(&rect);
  block->GetLabel(0)->GetLastPixelRect(&first);
  EXPECT_EQ(rect, first);
}

TEST_F(LabelBlockTest, MoveModePushesMembersAlongTheirVectorAndRecordsTheMovedPositions) {
  QVGraphLabelBlock* block = MakeBlock(3);
  block->SetOverlapMode(QVG_OVERLAP_MOVE);
  block->SetVector(1, 0);
  block->SetLogTickPositions(TRUE);
  dc.ClearCalls();
  block->Draw(&dc, nullptr);
  const std::vector<POINT> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_LT(drawn[0].x, drawn[1].x);
  EXPECT_LT(drawn[1].x, drawn[2].x);
  EXPECT_EQ(drawn[0].y, drawn[2].y);
  // The outlines no longer overlap.
  CRect a, b;
  block->GetLabel(0)->GetLastPixelRect(&a);
  block->GetLabel(1)->GetLastPixelRect(&b);
  EXPECT_LE(a.right, b.left + 1);
  block->RefreshTickPositions();
  auto* second = static_cast<POINT*>(block->GetTickPositionList()->GetAt(block->GetTickPositionList()->FindIndex(1)));
  POINT p;
  block->GetLabel(1)->GetTextPosition(&p);
  EXPECT_EQ(second->x, p.x);
  EXPECT_GT(p.x, 100);
}

TEST_F(LabelBlockTest, AVectorThatGivesNoMoveRaisesCode17) {
  // No direction at all, or one too small to move within ten overlaps.
  for (const double vx : {0.0, 1e-9}) {
    QVGraphLabelBlock* block = MakeBlock(2);
    block->SetOverlapMode(QVG_OVERLAP_MOVE);
    block->SetVector(vx, 0);
    try {
      block->Draw(&dc, nullptr);
      ADD_FAILURE() << "no exception for vector " << vx;
    } catch (QVGraphException* e) {
      EXPECT_EQ(e->GetErrorCode(), 17);
      e->Delete();
    }
  }
}

TEST_F(LabelBlockTest, AnOccupiedRegionKeepsMembersOff) {
  QVGraphLabelBlock* block = MakeBlock(1);
  auto* region = new CRgn;
  region->CreateEllipticRgn(50, 50, 150, 150);
  block->SetOccupiedRegion(region);
  dc.ClearCalls();
  block->Draw(&dc, nullptr);
  EXPECT_EQ(TextCalls().size(), 0u);
  block->SetOverlapMode(QVG_OVERLAP_MOVE);
  block->SetVector(0, 1);
  dc.ClearCalls();
  block->Draw(&dc, nullptr);
  ASSERT_EQ(TextCalls().size(), 1u);
  CRect outline;
  block->GetLabel(0)->GetLastPixelRect(&outline);
  CRgn clear;
  clear.CreateRectRgn(0, 0, 0, 0);
  CRgn area;
  area.CreateRectRgnIndirect(&outline);
  EXPECT_EQ(clear.CombineRgn(&area, region, RGN_AND), NULLREGION);
}

TEST_F(LabelBlockTest, EmptyMembersAreNeitherDrawnNorCounted) {
  QVGraphLabelBlock* block = MakeBlock(0);
  block->SetLabelText("shown", 1, 1);
  block->GetLabel(1)->SetPixelPosition(200, 200);
  dc.ClearCalls();
  block->Draw(&dc, nullptr);
  EXPECT_EQ(TextCalls().size(), 1u);
  CRect rect, shown;
  block->GetLastPixelRect(&rect);
  block->GetLabel(1)->GetLastPixelRect(&shown);
  EXPECT_EQ(rect, shown);
}

TEST_F(LabelBlockTest, ArchivesKeepMembersAndRejectForeignObjects) {
  QVGraphLabelBlock source;
  source.AddLabel("one");
  source.AddLabel("two");
  source.SetCheckOverlaps(FALSE);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    source.Serialize(ar);
  }
  file.SeekToBegin();
  QVGraphLabelBlock loaded;
  {
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
  }
  ASSERT_EQ(loaded.GetLabelCount(), 2);
  EXPECT_STREQ(loaded.GetLabel(1)->GetText(1), "two");
  EXPECT_EQ(loaded.GetLabel(1)->GetParentBlock(), &loaded);
  EXPECT_FALSE(loaded.GetCheckOverlaps());

  // A member list holding something other than labels.
  QVGraphLabelBlock forged;
  CMemFile bad;
  {
    CArchive ar(&bad, CArchive::store);
    forged.QVGraphLabel::Serialize(ar);
    CObList list;
    QVGraphStyle stranger;
    list.AddTail(&stranger);
    list.Serialize(ar);
    ar << (LONG)0 << (LONG)1 << (LONG)0;
  }
  bad.SeekToBegin();
  QVGraphLabelBlock victim;
  CArchive ar(&bad, CArchive::load);
  try {
    victim.Serialize(ar);
    ADD_FAILURE() << "a foreign member loaded";
  } catch (CArchiveException* e) {
    EXPECT_EQ(e->m_cause, CArchiveException::badClass);
    e->Delete();
  }
  EXPECT_EQ(victim.GetLabelCount(), 0);
}

}  // namespace
