// Resizeable titles: the drawn box hugs the text, the user's rectangle stays.
#include "lxchart/components/qvgraphtitleresizeable.h"
#include "../textfixture.h"

namespace {

class ResizeableTest : public TextFixture {
protected:
  QVGraphTitleResizeable* Make(const char* text) {
    auto* title = Attach(new QVGraphTitleResizeable);
    title->SetUseOwnText(TRUE);
    title->SetTitle(text, QVG_JUSTIFY_CENTRE);
    title->SetComponentStyle(0x101);  // solid fill, thin raised border
    chart.SetSurfaceRect(0, 0, 400, 300, TRUE);
    chart.PrepareSurface(&dc, nullptr);
    return title;
  }
};

TEST_F(ResizeableTest, TheBoxHugsTheTextCentredInTheRectangle) {
  QVGraphTitleResizeable* title = Make("Short");
  title->SetRect(0, 0, 400, 100);
  title->Draw(&dc, nullptr);
  QVGraphRect drawn;
  title->GetRect(&drawn);
  CRect box;
  drawn.GetCachedRect(&box);
  // The user's rectangle is unchanged.
  EXPECT_EQ(title->GetGraphRect()->Right, 400.0);
  EXPECT_LT(box.Width(), 400);
  EXPECT_LT(box.Height(), 100);
  EXPECT_NEAR((box.left + box.right) / 2, 200, 1);
  EXPECT_NEAR((box.top + box.bottom) / 2, 50, 1);
  SIZE text;
  title->CreateFont();
  dc.SelectObject(title->GetTitleFont());
  title->MeasureTextNoWrap(&text, "Short");
  const int pad = title->GetBorderWidth() + (int)title->MarginX;
  EXPECT_NEAR(box.Width(), text.cx + 2 * pad, 1);
}

TEST_F(ResizeableTest, WithoutResizeItIsAPlainTitle) {
  QVGraphTitleResizeable* title = Make("Plain");
  title->SetResize(FALSE);
  title->SetRect(10, 10, 300, 90);
  title->Draw(&dc, nullptr);
  QVGraphRect drawn;
  title->GetRect(&drawn);
  EXPECT_EQ(drawn.Left, 10.0);
  EXPECT_EQ(drawn.Right, 300.0);
}

TEST_F(ResizeableTest, SurfaceBoundEdgesStayBound) {
  QVGraphTitleResizeable* title = Make("Wide");
  title->SetRect(-1, 0, -1, 100);
  title->Draw(&dc, nullptr);
  QVGraphRect drawn;
  title->GetRect(&drawn);
  EXPECT_EQ(drawn.Left, -1.0);
  EXPECT_EQ(drawn.Right, -1.0);
  EXPECT_LT(drawn.Bottom - drawn.Top, 100.0);
}

TEST_F(ResizeableTest, ATextLargerThanTheSurfaceIsShiftedOntoIt) {
  QVGraphTitleResizeable* title = Make("A very long title that cannot possibly fit on this small surface at all");
  title->SetFont(40, QVG_FONT_NOWRAP, "Arial");
  title->SetRect(0, 0, 400, 300);
  title->Draw(&dc, nullptr);
  QVGraphRect drawn;
  title->GetRect(&drawn);
  CRect box;
  drawn.GetCachedRect(&box);
  EXPECT_EQ(box.left, 0);
  EXPECT_LE(box.right, 400);
}

TEST_F(ResizeableTest, ASchema3ArchiveLeavesResizeOn) {
  QVGraphTitleResizeable source;
  source.SetResize(FALSE);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    source.Serialize(ar);
  }
  file.SeekToBegin();
  QVGraphTitleResizeable loaded;
  {
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
  }
  EXPECT_FALSE(loaded.GetResize());
  // A title's archive (stamp 3) read as a resizeable title.
  QVGraphTitle plain;
  CMemFile old;
  {
    CArchive ar(&old, CArchive::store);
    plain.Serialize(ar);
  }
  old.SeekToBegin();
  QVGraphTitleResizeable upgraded;
  upgraded.SetResize(TRUE);
  CArchive ar(&old, CArchive::load);
  upgraded.Serialize(ar);
  EXPECT_TRUE(upgraded.GetResize());
}

}  // namespace
