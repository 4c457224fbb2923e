#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "lxcore/lxcore.h"
// jpeglib.h needs size_t and FILE declared before it.
#include <cstdio>
#include <jpeglib.h>

namespace {

void Put16(std::vector<BYTE>& b, size_t at, unsigned v) {
  b.at(at) = (BYTE)v;
  b.at(at + 1) = (BYTE)(v >> 8);
}
void Put32(std::vector<BYTE>& b, size_t at, unsigned v) {
  for (int i = 0; i < 4; ++i) b.at(at + i) = (BYTE)(v >> (8 * i));
}

// A bitmap file with an info header, a palette and the given pixel bytes.
std::vector<BYTE> BmpFile(int width, int height, int bits, unsigned compression, const std::vector<COLORREF>& palette,
                          const std::vector<BYTE>& pixels) {
  const size_t offset = 14 + 40 + palette.size() * 4;
  std::vector<BYTE> b(offset, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 10, (unsigned)offset);
  Put32(b, 14, 40);
  Put32(b, 18, (unsigned)width);
  Put32(b, 22, (unsigned)height);
  Put16(b, 26, 1);
  Put16(b, 28, bits);
  Put32(b, 30, compression);
  Put32(b, 46, (unsigned)palette.size());
  for (size_t i = 0; i < palette.size(); ++i) {
    b[54 + 4 * i] = GetBValue(palette[i]);
    b[54 + 4 * i + 1] = GetGValue(palette[i]);
    b[54 + 4 * i + 2] = GetRValue(palette[i]);
  }
  b.insert(b.end(), pixels.begin(), pixels.end());
  Put32(b, 2, (unsigned)b.size());
  return b;
}

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255),
                   kBlack = RGB(0, 0, 0);

// A 5 x 3 image with a pattern a flipped, shifted or channel-swapped copy
// would not match.
void Paint(CImageObject& image) {
  ASSERT_TRUE(image.Create(5, 3));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) image.SetPixel(x, y, RGB(40 * x + 10, 100 * y + 5, 200 - 30 * x));
}

// A progressive grey 8 x 8 file, a column of each grey level, in which each
// coefficient has scans of its own, refined a bit at a time from point
// transform al: 64 * (al + 1) scans, a script libjpeg accepts.
std::vector<BYTE> ProgressiveJpeg(int al) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = 8;
  info.image_height = 8;
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  std::vector<jpeg_scan_info> scans;
  for (int k = 0; k < 64; ++k)
    for (int a = al; a >= 0; --a) scans.push_back(jpeg_scan_info{1, {0, 0, 0, 0}, k, k, a == al ? 0 : a + 1, a});
  info.scan_info = scans.data();
  info.num_scans = (int)scans.size();
  jpeg_start_compress(&info, TRUE);
  BYTE row[8];
  for (int x = 0; x < 8; ++x) row[x] = (BYTE)(x * 32);
  for (int y = 0; y < 8; ++y) {
    JSAMPROW r = row;
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<BYTE> file(out, out + size);
  free(out);
  return file;
}

std::string TempPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_" + name)).string();
}

}  // namespace

TEST(DibImage, WritesAndReadsBack24BitExactly) {
  CDibImage image;
  Paint(image);
  const std::string path = TempPath("round.bmp");
  ASSERT_TRUE(image.SaveImageFile(path.c_str()));
  EXPECT_EQ(std::filesystem::file_size(path), 14u + 40u + 3u * 16u) << "rows padded to four bytes";

  CDibImage loaded;
  ASSERT_TRUE(loaded.LoadImageFile(path.c_str()));
  ASSERT_EQ(loaded.GetWidth(), 5);
  ASSERT_EQ(loaded.GetHeight(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(loaded.GetPixel(x, y), image.GetPixel(x, y)) << x << "," << y;
  std::filesystem::remove(path);
}

TEST(DibImage, ReadsPalettedAnd32BitFilesBothWaysUp) {
  const std::vector<COLORREF> two = {kBlack, kWhite};
  const std::vector<COLORREF> four = {kRed, kGreen, kBlue, kWhite};
  const struct {
    const char* what;
    std::vector<BYTE> file;
    std::vector<COLORREF> expected;  // 3 x 2, top row first
  } cases[] = {
      // Bottom-up: the file's first row is the image's last.
      {"1 bit", BmpFile(3, 2, 1, 0, two, {0b10100000, 0, 0, 0, 0b01000000, 0, 0, 0}),
       {kBlack, kWhite, kBlack, kWhite, kBlack, kWhite}},
      {"4 bit", BmpFile(3, 2, 4, 0, four, {0x01, 0x20, 0, 0, 0x32, 0x10, 0, 0}),
       {kWhite, kBlue, kGreen, kRed, kGreen, kBlue}},
      {"8 bit", BmpFile(3, 2, 8, 0, four, {3, 3, 3, 0, 0, 1, 2, 0}), {kRed, kGreen, kBlue, kWhite, kWhite, kWhite}},
      {"8 bit top-down", BmpFile(3, -2, 8, 0, four, {0, 1, 2, 0, 3, 3, 3, 0}),
       {kRed, kGreen, kBlue, kWhite, kWhite, kWhite}},
      {"index past the palette", BmpFile(3, 2, 8, 0, four, {9, 0, 0, 0, 0, 0, 0, 0}),
       {kRed, kRed, kRed, kBlack, kRed, kRed}},
      {"32 bit", BmpFile(3, 2, 32, 0, {}, {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 9, 9, 9, 0}),
       {kBlack, RGB(3, 2, 1), RGB(9, 9, 9), kRed, kGreen, kBlue}},
      // Bottom row: a run of two reds, one white, end of line. Top row: a
      // delta of one, an absolute run of three (padded) of which two fit,
      // then the end of the bitmap; what no code reaches is colour 0.
      {"RLE8", BmpFile(3, 2, 8, 1, four, {2, 0, 1, 3, 0, 0, 0, 2, 1, 0, 0, 3, 2, 1, 0, 0, 0, 1}),
       {kRed, kBlue, kGreen, kRed, kRed, kWhite}},
  };
  for (const auto& c : cases) {
    CDibImage image;
    ASSERT_TRUE(image.LoadFromBytes(c.file.data(), c.file.size())) << c.what;
    ASSERT_EQ(image.GetWidth(), 3) << c.what;
    ASSERT_EQ(image.GetHeight(), 2) << c.what;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(image.GetPixel(i % 3, i / 3), c.expected[i]) << c.what << " pixel " << i;
  }
}

TEST(DibImage, DamagedFilesFailCleanly) {
  const std::vector<COLORREF> four = {kRed, kGreen, kBlue, kWhite};
  const std::vector<BYTE> good = BmpFile(3, 2, 8, 0, four, {0, 1, 2, 0, 3, 3, 3, 0});
  auto with = [&](size_t at, unsigned value, bool wide = true) {
    std::vector<BYTE> b = good;
    wide ? Put32(b, at, value) : Put16(b, at, value);
    return b;
  };
  const struct {
    const char* what;
    std::vector<BYTE> file;
  } cases[] = {
      {"not a bitmap", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"header size past the end", with(14, 4000)},
      {"zero width", with(18, 0)},
      {"wider than allowed", with(18, 32769)},
      {"too many pixels", [&] { auto b = with(18, 32768); Put32(b, 22, 32768); return b; }()},
      {"most negative height", with(22, 0x80000000u)},
      {"16 bits", with(28, 16, false)},
      {"unknown compression", with(30, 7)},
      {"palette larger than the bits allow", with(46, 257)},
      {"pixels past the end", with(10, 4000)},
      {"RLE8 without an end", BmpFile(3, 2, 8, 1, four, {2, 0, 1, 3})},
      {"RLE8 absolute run past the end", BmpFile(3, 2, 8, 1, four, {0, 200, 1, 2})},
      {"RLE8 top-down", BmpFile(3, -2, 8, 1, four, {0, 1})},
  };
  for (const auto& c : cases) {
    CDibImage image;
    EXPECT_FALSE(image.LoadFromBytes(c.file.data(), c.file.size())) << c.what;
    EXPECT_TRUE(image.IsEmpty()) << c.what;
  }
  for (size_t cut = 0; cut < good.size(); ++cut) {
    CDibImage image;
    EXPECT_FALSE(image.LoadFromBytes(good.data(), cut)) << cut;
  }
  CDibImage image;
  EXPECT_FALSE(image.LoadImageFile(TempPath("no such file.bmp").c_str()));
  EXPECT_FALSE(image.SaveImageFile(TempPath("empty.bmp").c_str())) << "an empty image writes nothing";
  EXPECT_FALSE(image.Create(32769, 1));
  EXPECT_FALSE(image.Create(16385, 16385)) << "above 256 megapixels";
}

// A file that cannot be written leaves the reason in errno, for the host to report.
TEST(ImageFiles, AFileThatCannotBeWrittenLeavesTheReason) {
  CDibImage dib;
  CJpegImage jpeg;
  for (CImageObject* image : {static_cast<CImageObject*>(&dib), static_cast<CImageObject*>(&jpeg)}) {
    Paint(*image);
    errno = 0;
    EXPECT_FALSE(image->SaveImageFile("/nonexistent-folder/chart.img"));
    EXPECT_EQ(errno, ENOENT);
    errno = 0;
    EXPECT_FALSE(image->SaveImageFile(std::filesystem::temp_directory_path().string().c_str()));
    EXPECT_EQ(errno, EISDIR);
  }
}

TEST(ImageLimit, AnImageDeclaringMorePixelsThanTheLimitFailsToLoad) {
  EXPECT_EQ(CImageObject::GetMaxPixels(), CImageObject::kDefaultMaxPixels);
  EXPECT_GT(CImageObject::kDefaultMaxPixels, 89000000);
  EXPECT_LT(CImageObject::kDefaultMaxPixels, 90000000);
  // A few bytes of RLE8 declaring 10000 x 9000 pixels: past the default, refused before any pixel is made.
  std::vector<BYTE> bomb = BmpFile(10000, 9000, 8, 1, {kBlack, kWhite}, {0, 1});
  CDibImage dib;
  EXPECT_FALSE(dib.LoadFromBytes(bomb.data(), bomb.size()));
  EXPECT_TRUE(dib.IsEmpty());

  // The limit is a setting: a 5 x 3 file loads up to 15 pixels, not below.
  CDibImage painted;
  Paint(painted);
  std::vector<BYTE> bmp, jpg;
  ASSERT_TRUE(painted.SaveToBytes(bmp));
  CJpegImage jpeg;
  Paint(jpeg);
  ASSERT_TRUE(jpeg.SaveToBytes(jpg));
  for (long long limit : {15ll, 14ll}) {
    CImageObject::SetMaxPixels(limit);
    CDibImage d;
    CJpegImage j;
    EXPECT_EQ(d.LoadFromBytes(bmp.data(), bmp.size()), limit >= 15) << limit;
    EXPECT_EQ(j.LoadFromBytes(jpg.data(), jpg.size()), limit >= 15) << limit;
    EXPECT_EQ(d.IsEmpty(), limit < 15);
  }
  CImageObject::SetMaxPixels(0);
  EXPECT_EQ(CImageObject::GetMaxPixels(), 1);
  CImageObject::SetMaxPixels(CImageObject::kDefaultMaxPixels);
}

TEST(JpegImage, WritesAndReadsBackCloseToTheOriginal) {
  CJpegImage image;
  EXPECT_EQ(image.GetQuality(), 90);
  ASSERT_TRUE(image.Create(64, 48));
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) image.SetPixel(x, y, x < 32 ? (y < 24 ? kRed : kBlue) : (y < 24 ? kGreen : kWhite));
  const std::string path = TempPath("round.jpg");
  ASSERT_TRUE(image.SaveImageFile(path.c_str()));

  CJpegImage loaded;
  ASSERT_TRUE(loaded.LoadImageFile(path.c_str()));
  ASSERT_EQ(loaded.GetWidth(), 64);
  ASSERT_EQ(loaded.GetHeight(), 48);
  // Away from the edges, where compression blurs, the colours hold.
  const struct {
    int x, y;
    COLORREF color;
  } probes[] = {{8, 8, kRed}, {8, 40, kBlue}, {56, 8, kGreen}, {56, 40, kWhite}};
  for (const auto& p : probes) {
    COLORREF got = loaded.GetPixel(p.x, p.y);
    EXPECT_NEAR(GetRValue(got), GetRValue(p.color), 12) << p.x << "," << p.y;
    EXPECT_NEAR(GetGValue(got), GetGValue(p.color), 12) << p.x << "," << p.y;
    EXPECT_NEAR(GetBValue(got), GetBValue(p.color), 12) << p.x << "," << p.y;
  }
  std::filesystem::remove(path);
}

TEST(JpegImage, AFileOfMoreThan500ScansIsRefused) {
  // 448 scans load, grey as grey; 512 scans are refused before they are all decoded.
  const std::vector<BYTE> many = ProgressiveJpeg(6), tooMany = ProgressiveJpeg(7);
  CJpegImage image;
  ASSERT_TRUE(image.LoadFromBytes(many.data(), many.size()));
  ASSERT_EQ(image.GetWidth(), 8);
  for (int x = 0; x < 8; ++x) {
    const COLORREF got = image.GetPixel(x, 4);
    EXPECT_EQ(got >> 24, 0u) << x;
    EXPECT_EQ(GetRValue(got), GetGValue(got)) << x;
    EXPECT_EQ(GetRValue(got), GetBValue(got)) << x;
    EXPECT_NEAR(GetRValue(got), x * 32, 8) << x;
  }
  EXPECT_FALSE(image.LoadFromBytes(tooMany.data(), tooMany.size()));
  EXPECT_TRUE(image.IsEmpty());
}

TEST(JpegImage, DamagedFilesFailCleanly) {
  CJpegImage image;
  ASSERT_TRUE(image.Create(32, 32));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) image.SetPixel(x, y, RGB(x * 8, y * 8, 128));
  std::vector<BYTE> good;
  ASSERT_TRUE(image.SaveToBytes(good));
  // Cuts at the header, inside the tables, and inside the scan data.
  for (size_t cut : {(size_t)0, (size_t)1, (size_t)2, (size_t)20, (size_t)200, good.size() / 2, good.size() - 3}) {
    CJpegImage loaded;
    EXPECT_FALSE(loaded.LoadFromBytes(good.data(), cut)) << cut;
    EXPECT_TRUE(loaded.IsEmpty()) << cut;
  }
  std::vector<BYTE> garbage(1000);
  srand(7);
  for (BYTE& b : garbage) b = (BYTE)rand();
  garbage[0] = 0xFF;
  garbage[1] = 0xD8;
  CJpegImage loaded;
  EXPECT_FALSE(loaded.LoadFromBytes(garbage.data(), garbage.size()));
  CDibImage bitmap;
  ASSERT_TRUE(bitmap.Create(2, 2));
  std::vector<BYTE> bmp;
  ASSERT_TRUE(bitmap.SaveToBytes(bmp));
  EXPECT_FALSE(loaded.LoadFromBytes(bmp.data(), bmp.size())) << "a bitmap file is not a JPEG";
  EXPECT_TRUE(loaded.LoadFromBytes(good.data(), good.size()));
}
