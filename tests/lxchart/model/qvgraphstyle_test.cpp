#include "lxchart/model/qvgraphstyle.h"

#include <gtest/gtest.h>

#include "lxchart/model/cscale.h"
#include "lxchart/model/archive_bytes.h"

namespace {

const std::vector<BYTE> kFreshStyle = {
    0x12, 0x01, 0x00, 0x00,                          // Style
    0x00, 0x00, 0x00, 0x00,                          // StyleA
    0x01, 0x00, 0x00, 0x00,                          // StyleB
    0x00, 0x01, 0x00, 0x00,                          // ComponentStyle
    0xFF, 0xFF, 0xFF, 0x00,                          // RGBColorA
    0x00, 0x00, 0x00, 0x00,                          // RGBColorB
    0x00, 0x00, 0x00, 0x00,                          // RGBFrameColor
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // Angle 0
    0x00, 0x00, 0x00, 0x00, 0xD0, 0x12, 0x63, 0x41,  // MaxDepth 1e7
    0x00, 0x00, 0x00, 0x00, 0xD0, 0x12, 0x63, 0x41,  // MaxHeight
    0x00, 0x00, 0x00, 0x00, 0xD0, 0x12, 0x63, 0x41,  // MaxWidth
    0x01, 0x00, 0x00, 0x00,                          // FrameWidth
    0x00,                                            // Image ""
    0x00,                                            // ObjectName ""
    0x10, 0x10, 0x00, 0x00,                          // StyleC
    0x00, 0x80, 0x80, 0x00,                          // RGBGridColor
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3E, 0x40,  // XAngle 30
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // YAngle
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // ZAngle
};

QVGraphStyle Unusual() {
  QVGraphStyle s;
  s.Style = 0x04031A25;
  s.StyleA = 0x84000011;
  s.StyleB = 0x81000007;
  s.ComponentStyle = 0x80000523;
  s.StyleC = 0x30A01002;
  s.RGBColorA = RGB(1, 2, 3);
  s.RGBColorB = RGB(4, 5, 6);
  s.RGBFrameColor = RGB(7, 8, 9);
  s.RGBGridColor = RGB(10, 11, 12);
  s.Angle = 45.5;
  s.MaxDepth = 3.25;
  s.MaxHeight = -1.5;
  s.MaxWidth = 12.0;
  s.FrameWidth = -3;
  s.Image = "pics/sky.jpg";
  s.ObjectName = "Main display";
  s.BitmapName = "BRICKS";
  s.XAngle = 15.0;
  s.YAngle = -20.0;
  s.ZAngle = 90.0;
  return s;
}

void ExpectSameArchivedFields(const QVGraphStyle& a, const QVGraphStyle& b) {
  EXPECT_EQ(a.Style, b.Style);
  EXPECT_EQ(a.StyleA, b.StyleA);
  EXPECT_EQ(a.StyleB, b.StyleB);
  EXPECT_EQ(a.StyleC, b.StyleC);
  EXPECT_EQ(a.ComponentStyle, b.ComponentStyle);
  EXPECT_EQ(a.RGBColorA, b.RGBColorA);
  EXPECT_EQ(a.RGBColorB, b.RGBColorB);
  EXPECT_EQ(a.RGBFrameColor, b.RGBFrameColor);
  EXPECT_EQ(a.RGBGridColor, b.RGBGridColor);
  EXPECT_EQ(a.Angle, b.Angle);
  EXPECT_EQ(a.MaxDepth, b.MaxDepth);
  EXPECT_EQ(a.MaxHeight, b.MaxHeight);
  EXPECT_EQ(a.MaxWidth, b.MaxWidth);
  EXPECT_EQ(a.FrameWidth, b.FrameWidth);
  EXPECT_STREQ(a.Image, b.Image);
  EXPECT_STREQ(a.ObjectName, b.ObjectName);
  EXPECT_EQ(a.XAngle, b.XAngle);
  EXPECT_EQ(a.YAngle, b.YAngle);
  EXPECT_EQ(a.ZAngle, b.ZAngle);
}

}  // namespace

TEST(QVGraphStyleArchive, FreshStyleHasTheFixedLayout) {
  QVGraphStyle s;
  EXPECT_EQ(StoreBytes(s), kFreshStyle);
}

TEST(QVGraphStyleArchive, RoundTripKeepsEveryArchivedField) {
  QVGraphStyle stored = Unusual();
  QVGraphStyle loaded;
  loaded.BitmapName = "KEEP";
  loaded.Modified = 1;
  LoadBytes(loaded, StoreBytes(stored));
  ExpectSameArchivedFields(stored, loaded);
  EXPECT_STREQ(loaded.BitmapName, "KEEP");
  EXPECT_EQ(loaded.Modified, 1);
}

TEST(QVGraphStyleArchive, ShortArchiveRaises) {
  std::vector<BYTE> bytes = kFreshStyle;
  bytes.resize(bytes.size() - 5);
  QVGraphStyle s;
  try {
    LoadBytes(s, bytes);
    FAIL() << "a short archive loaded";
  } catch (CArchiveException* e) {
    EXPECT_EQ(e->m_cause, CArchiveException::endOfFile);
    e->Delete();
  }
}

TEST(QVGraphStyle, CopyTakesEverythingButModified) {
  QVGraphStyle source = Unusual();
  source.Modified = 1;
  QVGraphStyle copy;
  copy = source;
  ExpectSameArchivedFields(source, copy);
  EXPECT_STREQ(copy.BitmapName, "BRICKS");
  EXPECT_EQ(copy.Modified, 0);
  QVGraphStyle constructed(source);
  EXPECT_EQ(constructed.Modified, 0);
  EXPECT_EQ(constructed.ComponentStyle, source.ComponentStyle);
}

TEST(QVGraphStyleBits, GroupSettersReplaceOnlyTheirBits) {
  QVGraphStyle s;
  s.Style = 0xAB030000 | 0x112;
  s.SetGraphType(0xFF040012);
  EXPECT_EQ(s.Style, 0xAB040112u);
  EXPECT_EQ(s.GetGraphType(), 0x40000u);
  EXPECT_EQ(s.Modified, 1);

  s.Modified = 0;
  s.SetAxisType(0x1B00FFFF);
  EXPECT_EQ(s.Style, 0x1B040112u);
  EXPECT_EQ(s.Modified, 1);

  s.SetObjectType(0x12345);
  EXPECT_EQ(s.GetObjectType(), 0x2300u);
  s.SetLineType(0x1F);
  EXPECT_EQ(s.GetLineType(), 0xFu);
  EXPECT_EQ(s.Style, 0x1B04231Fu);

  s.ComponentStyle = 0x80000100;
  s.SetFillStyle(0x7FF);
  s.SetShadowStyle(0x30);
  s.SetBorderStyle(5);
  EXPECT_EQ(s.ComponentStyle, 0x80000735u);
  EXPECT_EQ(s.GetFillStyle(), 0x700u);
  EXPECT_EQ(s.GetShadowStyle(), 0x30u);
  EXPECT_EQ(s.GetStretchImage(), 0x80000000u);

  s.StyleB = 0xFFFFFF00;
  s.SetLegendStyle(0x1234);
  EXPECT_EQ(s.StyleB, 0xFFFFFF34u);
  s.SetTagPosition(0x00500000);
  EXPECT_EQ(s.GetTagPosition(), 0x00500000u);
  EXPECT_EQ(s.GetKeyStyle(), 0x1000u);
}

TEST(QVGraphStyleBits, InvertedAndInPlaceFlags) {
  QVGraphStyle s;
  EXPECT_EQ(s.GetShowXGridLines(), 1);
  s.SetShowXGridLines(FALSE);
  EXPECT_EQ(s.StyleA, 1u << 16);
  EXPECT_EQ(s.GetShowXGridLines(), 0);
  s.SetShowXGridLines(7);
  EXPECT_EQ(s.StyleA, 0u);

  s.SetFixedDisplayRect(5);
  EXPECT_EQ(s.GetFixedDisplayRect(), 0x80u);
  s.SetKeyLeft(9);
  EXPECT_EQ(s.GetKeyLeft(), 1);
  s.SetAutoLabelOrientation(FALSE);
  EXPECT_EQ(s.StyleA & 0x80000000u, 0x80000000u);
  s.SetHorizontalAxisLabels(FALSE);
  EXPECT_EQ(s.StyleB, (1u << 30) | 1u);
}

TEST(QVGraphStyleBits, LogScaleMarksModifiedOnlyOnChange) {
  QVGraphStyle s;
  s.SetLogScale(FALSE);
  EXPECT_EQ(s.Modified, 0);
  s.SetLogScale(TRUE);
  EXPECT_EQ(s.Modified, 1);
  s.Modified = 0;
  s.SetLogScale(3);
  EXPECT_EQ(s.Modified, 0);
  EXPECT_EQ(s.GetLogScale(), 1);
}

TEST(QVGraphStyle, NewImageNameDropsTheLoadedMark) {
  QVGraphStyle s;
  s.SetImage("a.bmp");
  s.SetImageLoaded(TRUE);
  s.SetImage("a.bmp");
  EXPECT_EQ(s.GetImageLoaded(), 1);
  s.SetImage("b.bmp");
  EXPECT_EQ(s.GetImageLoaded(), 0);
  EXPECT_STREQ(s.GetImage(), "b.bmp");
}

TEST(CScale, AccumulatesFromClean) {
  CScale sc;
  EXPECT_TRUE(sc.IsClean());
  EXPECT_EQ(sc.GetRange(), 0.0);
  sc.Include(5.0);
  EXPECT_FALSE(sc.IsClean());
  EXPECT_EQ(sc.Max, 5.0);
  EXPECT_EQ(sc.Min, 5.0);
  sc.Include(-2.0f);
  EXPECT_EQ(sc.Min, -2.0);
  EXPECT_EQ(sc.GetMax(), 5.0);
  EXPECT_EQ(sc.GetRange(), 7.0);
  sc.Reset();
  EXPECT_TRUE(sc.IsClean());
  sc.Include((char)0xFF);
  EXPECT_EQ(sc.Max, -1.0);
}

TEST(CScale, LogRange) {
  CScale sc;
  sc.Min = 0.0;
  sc.Max = 100.0;
  EXPECT_EQ(sc.GetLogRange(), 1.0);
  sc.Min = 1.0;
  EXPECT_DOUBLE_EQ(sc.GetLogRange(), 2.0);
  sc.Min = -1.0;
  EXPECT_EQ(sc.GetLogRange(), 1.0);
}

TEST(CScaleArchive, LayoutAndRoundTrip) {
  CScale sc;
  const std::vector<BYTE> fresh = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_EQ(StoreBytes(sc), fresh);
  sc.Include(2.5);
  sc.Include(-4.0);
  CScale back;
  LoadBytes(back, StoreBytes(sc));
  EXPECT_EQ(back.Max, 2.5);
  EXPECT_EQ(back.Min, -4.0);
  EXPECT_FALSE(back.IsClean());
  std::vector<BYTE> shortBytes(fresh.begin(), fresh.begin() + 12);
  EXPECT_THROW(
      {
        try {
          LoadBytes(back, shortBytes);
        } catch (CArchiveException* e) {
          e->Delete();
          throw 1;
        }
      },
      int);
}
