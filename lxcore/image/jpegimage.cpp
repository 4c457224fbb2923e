#include "lxcore/image/jpegimage.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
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

// Decodes into rgb (3 bytes a pixel) after checking the size; the caller owns
// nothing when this fails. No object with a destructor lives in this frame,
// because a long jump would skip it.
bool Decode(const BYTE* data, size_t size, BYTE** rgb, int* width, int* height) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  BYTE* volatile pixels = nullptr;
  InstallErrorManager(errors, reinterpret_cast<j_common_ptr>(&info));
  if (setjmp(errors.escape)) {
    jpeg_destroy_decompress(&info);
    free(pixels);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, (unsigned long)size);
  jpeg_read_header(&info, TRUE);
  if (!CImageObject::IsSizeAllowed(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const size_t stride = (size_t)info.output_width * 3;
  pixels = static_cast<BYTE*>(malloc(stride * info.output_height));
  if (!pixels) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  *width = (int)info.output_width;
  *height = (int)info.output_height;
  jpeg_destroy_decompress(&info);
  *rgb = pixels;
  return true;
}

// Encodes rgb rows into a buffer that libjpeg allocates (free it with free).
bool Encode(const BYTE* rgb, int width, int height, int quality, BYTE** jpeg, unsigned long* jpegSize) {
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
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const size_t stride = (size_t)width * 3;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<BYTE*>(rgb) + stride * info.next_scanline;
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
  BYTE* rgb = nullptr;
  int width = 0, height = 0;
  if (!Decode(data, size, &rgb, &width, &height)) return FALSE;
  BOOL created = Create(width, height);
  if (created) {
    for (size_t i = 0; i < m_pixels.size(); ++i) m_pixels[i] = RGB(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
  }
  free(rgb);
  return created;
}

BOOL CJpegImage::SaveToBytes(std::vector<BYTE>& bytes) const {
  bytes.clear();
  if (IsEmpty()) return FALSE;
  std::vector<BYTE> rgb(m_pixels.size() * 3);
  for (size_t i = 0; i < m_pixels.size(); ++i) {
    rgb[3 * i] = GetRValue(m_pixels[i]);
    rgb[3 * i + 1] = GetGValue(m_pixels[i]);
    rgb[3 * i + 2] = GetBValue(m_pixels[i]);
  }
  BYTE* jpeg = nullptr;
  unsigned long jpegSize = 0;
  if (!Encode(rgb.data(), m_nWidth, m_nHeight, m_nQuality, &jpeg, &jpegSize)) return FALSE;
  bytes.assign(jpeg, jpeg + jpegSize);
  free(jpeg);
  return TRUE;
}

BOOL CJpegImage::SaveImageFile(const char* path) {
  std::vector<BYTE> bytes;
  return SaveToBytes(bytes) && WriteFileBytes(path, bytes);
}
