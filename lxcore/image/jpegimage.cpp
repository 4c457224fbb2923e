#include "lxcore/image/jpegimage.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace {

// libjpeg reports errors through a callback that must not return; the
// documented way out is a long jump back to the caller. Warnings (corrupt
// data, a premature end of the file) count as errors too, so that damaged
// files fail instead of decoding to something made up.
struct ErrorManager {
  jpeg_error_mgr base;
  jmp_buf escape;
};

[[noreturn]] void ErrorExit(j_common_ptr info) { longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1); }

void EmitMessage(j_common_ptr info, int level) {
  if (level < 0) ErrorExit(info);
}

void OutputMessage(j_common_ptr) {}

void InstallErrorManager(ErrorManager& manager, j_common_ptr info) {
  info->err = jpeg_std_error(&manager.base);
  manager.base.error_exit = ErrorExit;
  manager.base.emit_message = EmitMessage;
  manager.base.output_message = OutputMessage;
}

// A file of more scans than this is refused, as TurboJPEG's scan limit
// does: each scan of a progressive file passes over the whole image again,
// so a small file of thousands of tiny scans costs thousands of decodes.
// Files that encoders write have about a dozen.
constexpr int kMaxScans = 500;

void LimitScans(j_common_ptr info) {
  auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
  if (decoder->input_scan_number > kMaxScans) ErrorExit(info);
}

// libjpeg-turbo's red, green, blue and a filler byte are a COLORREF
// (0x00BBGGRR) in memory once the filler is cleared, so rows are decoded
// straight into the image and written straight from it.
static_assert(sizeof(COLORREF) == 4);
const JSAMPLE* RowBytes(const COLORREF* row) { return reinterpret_cast<const JSAMPLE*>(row); }

// Decodes into pixels (rows top to bottom) after checking the size. No
// object with a destructor lives in this frame, because a long jump would
// skip it; pixels belongs to the caller, who empties it when this fails.
bool Decode(const BYTE* data, size_t size, std::vector<COLORREF>& pixels, int* width, int* height) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  jpeg_progress_mgr progress = {};
  progress.progress_monitor = LimitScans;
  InstallErrorManager(errors, reinterpret_cast<j_common_ptr>(&info));
  if (setjmp(errors.escape)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.progress = &progress;
  jpeg_mem_src(&info, data, (unsigned long)size);
  jpeg_read_header(&info, TRUE);
  if (!CImageObject::IsSizeAllowed(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_EXT_RGBX;
  jpeg_start_decompress(&info);
  const size_t stride = info.output_width;
  try {
    pixels.resize(stride * info.output_height);
  } catch (const std::bad_alloc&) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    COLORREF* row = pixels.data() + stride * info.output_scanline;
    JSAMPROW bytes = const_cast<JSAMPLE*>(RowBytes(row));
    jpeg_read_scanlines(&info, &bytes, 1);
    for (size_t x = 0; x < stride; ++x) row[x] &= 0x00FFFFFF;
  }
  jpeg_finish_decompress(&info);
  *width = (int)info.output_width;
  *height = (int)info.output_height;
  jpeg_destroy_decompress(&info);
  return true;
}

// Encodes the image's rows into a buffer that libjpeg allocates (free it
// with free); the filler byte of each pixel is not read.
bool Encode(const COLORREF* pixels, int width, int height, int quality, BYTE** jpeg, unsigned long* jpegSize) {
  jpeg_compress_struct info;
  ErrorManager errors;
  *jpeg = nullptr;
  *jpegSize = 0;
  InstallErrorManager(errors, reinterpret_cast<j_common_ptr>(&info));
  if (setjmp(errors.escape)) {
    jpeg_destroy_compress(&info);
    free(*jpeg);
    *jpeg = nullptr;
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, jpeg, jpegSize);
  info.image_width = (JDIMENSION)width;
  info.image_height = (JDIMENSION)height;
  info.input_components = 4;
  info.in_color_space = JCS_EXT_RGBX;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPLE*>(RowBytes(pixels + (size_t)width * info.next_scanline));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

BOOL CJpegImage::LoadImageFile(const char* path) {
  Empty();
  std::vector<BYTE> bytes;
  // Far beyond what a JPEG of the largest image we accept takes.
  constexpr size_t kMaxFile = 512u << 20;
  if (!ReadFileBytes(path, kMaxFile, bytes)) return FALSE;
  return LoadFromBytes(bytes.data(), bytes.size());
}

BOOL CJpegImage::LoadFromBytes(const BYTE* data, size_t size) {
  Empty();
  if (!data || size == 0) return FALSE;
  int width = 0, height = 0;
  if (!Decode(data, size, m_pixels, &width, &height)) {
    Empty();
    return FALSE;
  }
  m_nWidth = width;
  m_nHeight = height;
  return TRUE;
}

BOOL CJpegImage::SaveToBytes(std::vector<BYTE>& bytes) const {
  bytes.clear();
  if (IsEmpty()) return FALSE;
  BYTE* jpeg = nullptr;
  unsigned long jpegSize = 0;
  if (!Encode(m_pixels.data(), m_nWidth, m_nHeight, m_nQuality, &jpeg, &jpegSize)) return FALSE;
  bytes.assign(jpeg, jpeg + jpegSize);
  free(jpeg);
  return TRUE;
}

BOOL CJpegImage::SaveImageFile(const char* path) {
  std::vector<BYTE> bytes;
  return SaveToBytes(bytes) && WriteFileBytes(path, bytes);
}
