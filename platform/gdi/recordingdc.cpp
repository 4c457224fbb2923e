#include "platform/gdi/recordingdc.h"

#include "platform/gdi/engine/device.h"

CRecordingDC::CRecordingDC(int width, int height) {
  CreateCompatibleDC(nullptr);
  // A colour surface, white, like a fresh window.
  HDC screen = ::CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  m_bitmap.Attach(::CreateCompatibleBitmap(screen, width > 0 ? width : 1, height > 0 ? height : 1));
  ::DeleteDC(screen);
  SelectObject(&m_bitmap);
  RECT all{0, 0, width, height};
  ::FillRect(m_hDC, &all, (HBRUSH)::GetStockObject(WHITE_BRUSH));
  if (auto d = lxgdi::GetDevice(m_hDC)) d->log = &m_calls;
  m_calls.clear();
}

CRecordingDC::~CRecordingDC() {
  if (auto d = lxgdi::GetDevice(m_hDC)) d->log = nullptr;
  DeleteDC();
}

std::vector<const LxRecordedCall*> CRecordingDC::Calls(LPCSTR name) const {
  std::vector<const LxRecordedCall*> out;
  for (const LxRecordedCall& c : m_calls)
    if (c.name == name) out.push_back(&c);
  return out;
}
