#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "lxcore/lxcore.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr int kWidth = 40, kHeight = 30;

// A colour bitmap drawn with quadrants, a diagonal line and an ellipse.
struct DrawnBitmap {
  CDC dc;
  CBitmap bitmap;
  CBitmap* old = nullptr;
  DrawnBitmap() {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
    old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, kWidth / 2, kHeight / 2, RGB(200, 30, 30));
    dc.FillSolidRect(kWidth / 2, 0, kWidth / 2, kHeight / 2, RGB(30, 200, 30));
    dc.FillSolidRect(0, kHeight / 2, kWidth / 2, kHeight / 2, RGB(30, 30, 200));
    dc.FillSolidRect(kWidth / 2, kHeight / 2, kWidth / 2, kHeight / 2, RGB(250, 250, 250));
    CPen pen(PS_SOLID, 1, RGB(10, 20, 30));
    CPen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(0, 0);
    dc.LineTo(kWidth, kHeight);
    dc.SelectObject(oldPen);
    dc.SetPixel(kWidth - 1, 0, RGB(1, 2, 3));
  }
  ~DrawnBitmap() { dc.SelectObject(old); }
};

std::string TempPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_" + name)).string();
}

}  // namespace

TEST(ImageFromBitmap, BitmapFileOfADrawnBitmapReadsBackExactly) {
  DrawnBitmap drawn;
  CDibImage image;
  ASSERT_TRUE(image.CreateFromBitmap(&drawn.dc, &drawn.bitmap));
  const std::string path = TempPath("drawn.bmp");
  ASSERT_TRUE(image.SaveImageFile(path.c_str()));

  CDibImage loaded;
  ASSERT_TRUE(loaded.LoadImageFile(path.c_str()));
  ASSERT_EQ(loaded.GetWidth(), kWidth);
  ASSERT_EQ(loaded.GetHeight(), kHeight);
  int mismatches = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) mismatches += loaded.GetPixel(x, y) != drawn.dc.GetPixel(x, y);
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(loaded.GetPixel(kWidth - 1, 0), RGB(1, 2, 3)) << "top-right corner stays top-right";

  // And back into a bitmap that a DC draws from.
  std::unique_ptr<CBitmap> back(loaded.CreateBitmapObject(&drawn.dc));
  ASSERT_NE(back, nullptr);
  CDC other;
  other.CreateCompatibleDC(nullptr);
  CBitmap* old = other.SelectObject(back.get());
  EXPECT_EQ(other.GetPixel(kWidth - 1, 0), RGB(1, 2, 3));
  EXPECT_EQ(other.GetPixel(2, kHeight - 2), RGB(30, 30, 200));
  EXPECT_EQ(other.GetPixel(kWidth - 2, kHeight / 2 + 1), RGB(250, 250, 250));
  other.SelectObject(old);
  std::filesystem::remove(path);
}

TEST(ImageFromBitmap, JpegFileOfADrawnBitmapReadsBackClose) {
  DrawnBitmap drawn;
  CJpegImage image;
  ASSERT_TRUE(image.CreateFromBitmap(&drawn.dc, &drawn.bitmap));
  const std::string path = TempPath("drawn.jpg");
  ASSERT_TRUE(image.SaveImageFile(path.c_str()));

  CJpegImage loaded;
  ASSERT_TRUE(loaded.LoadImageFile(path.c_str()));
  ASSERT_EQ(loaded.GetWidth(), kWidth);
  ASSERT_EQ(loaded.GetHeight(), kHeight);
  // Inside each quadrant, away from the line and the edges.
  const struct {
    int x, y;
  } probes[] = {{4, 12}, {34, 4}, {4, 26}, {30, 20}};
  for (const auto& p : probes) {
    COLORREF want = drawn.dc.GetPixel(p.x, p.y), got = loaded.GetPixel(p.x, p.y);
    EXPECT_LE(std::abs(GetRValue(got) - GetRValue(want)), 16) << p.x << "," << p.y;
    EXPECT_LE(std::abs(GetGValue(got) - GetGValue(want)), 16) << p.x << "," << p.y;
    EXPECT_LE(std::abs(GetBValue(got) - GetBValue(want)), 16) << p.x << "," << p.y;
  }
  std::filesystem::remove(path);
}

TEST(ImageFromBitmap, MonochromeBitmapsAndMissingBitmaps) {
  const BYTE rows[] = {0xA0, 0, 0x40, 0};  // 3 x 2, rows padded to 16 bits
  CBitmap mono;
  ASSERT_TRUE(mono.CreateBitmap(3, 2, 1, 1, rows));
  CDibImage image;
  ASSERT_TRUE(image.CreateFromBitmap(nullptr, &mono));
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  EXPECT_EQ(image.GetPixel(0, 0), white);
  EXPECT_EQ(image.GetPixel(1, 0), black);
  EXPECT_EQ(image.GetPixel(2, 0), white);
  EXPECT_EQ(image.GetPixel(1, 1), white);

  CBitmap none;
  EXPECT_FALSE(image.CreateFromBitmap(nullptr, &none));
  EXPECT_FALSE(image.CreateFromBitmap(nullptr, nullptr));
  EXPECT_TRUE(image.IsEmpty());
  EXPECT_EQ(image.CreateBitmapObject(nullptr), nullptr);
}
