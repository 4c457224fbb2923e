// Image loading: CDibImage (FUZZ_BMP) or CJpegImage (FUZZ_JPEG)
// LoadFromBytes on the whole input (a plain image file), then the image is
// turned into a bitmap and written again. An image that loads is also used
// as a chart background's image-file fill (fill code 7, the file read by the
// component's own LoadImageFile) and drawn on a 160 x 120 bitmap, stretched
// when the input's size is odd. Images are held to 4 million pixels.
#include "fuzz_common.h"

#if defined(FUZZ_BMP)
using Image = CDibImage;
#elif defined(FUZZ_JPEG)
using Image = CJpegImage;
#else
#error define FUZZ_BMP or FUZZ_JPEG
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitOnce();
  // Under the sanitizers a pixel costs a hundred times what it costs in a
  // release build, and a few hundred bytes may declare tens of millions of
  // them (an arithmetic-coded JPEG legally decodes that much from almost no
  // data): such an image would outlast the fuzzer's timeout while exercising
  // nothing a smaller one does not. Past the limit the refusal is the same.
  CImageObject::SetMaxPixels(1 << 22);
  Image image;
  BOOL ok = FALSE;
  try {
    ok = image.LoadFromBytes(data, size);
  } catch (CException* e) {
    e->Delete();
  }
  if (!ok) return 0;
  try {
    CDC screen;
    screen.Attach(::CreateDC("DISPLAY", nullptr, nullptr, nullptr));
    CBitmap* bitmap = image.CreateBitmapObject(&screen);
    delete bitmap;
    std::vector<BYTE> out;
    image.SaveToBytes(out);
  } catch (CException* e) {
    e->Delete();
  }
  // The same bytes as a document's image fill.
  const std::string path = fuzz::WriteTemp("image", data, size);
  QVGraph chart;
  CRect back(0, 0, 100, 100);
  QVGraphComponent* c = chart.CreateComponent(QVG_BACKGROUND, 3, &back, 0, 0, 0x700, 0, 0);
  if (c) {
    c->GetStyle()->Image = path.c_str();
    c->GetStyle()->SetStretchImage(size & 1);
  }
  fuzz::DrawChart(chart);
  return 0;
}
