#include "platform/gdi/pngwriter.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/gdi/engine/device.h"

using namespace lxgdi;

namespace {
BOOL WritePng(const Surface& s, LPCSTR path) {
  if (!path || s.width <= 0 || s.height <= 0) return FALSE;
  FILE* f = std::fopen(path, "wb");
  if (!f) return FALSE;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  std::vector<png_byte> row((size_t)s.width * 3);
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_IHDR(png, info, s.width, s.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < s.height; ++y) {
      const uint32_t* src = s.Row(y);
      for (int x = 0; x < s.width; ++x) {
        row[x * 3] = (png_byte)(src[x] >> 16);
        row[x * 3 + 1] = (png_byte)(src[x] >> 8);
        row[x * 3 + 2] = (png_byte)src[x];
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0 && ok;
}
}  // namespace

BOOL LxSaveBitmapPng(HBITMAP bitmap, LPCSTR path) {
  auto bm = GetBitmap(bitmap);
  return bm ? WritePng(*bm->surface, path) : FALSE;
}

BOOL LxSaveDCPng(HDC hdc, LPCSTR path) {
  auto d = GetDevice(hdc);
  Surface* s = d ? d->CurrentSurface() : nullptr;
  return s ? WritePng(*s, path) : FALSE;
}
