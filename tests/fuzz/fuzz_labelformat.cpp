// User-set label formats, which reach the chart from templates, archives
// and XML: QVGFormatLabelValue (the scales' and the pie's value labels; only
// a format QVGIsLabelFormat accepts reaches printf) with QVGPostFormatLabel,
// and the date scales' format (QVGDateScale::FormatDate, that is
// COleDateTime::Format) and COleDateTimeSpan::Format.
//
// Input: bytes 0-7 the value (a double), byte 8 bit 0 the thousands flag,
// the rest the format, cut at its first NUL.
#include <cstring>
#include <string>

#include "fuzz_common.h"
#include "lxchart/components/scalelabeltext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitOnce();
  if (size < 9) return 0;
  double value;
  std::memcpy(&value, data, 8);
  const BOOL thousands = data[8] & 1;
  const std::string format(reinterpret_cast<const char*>(data + 9), size - 9);
  CString text = QVGFormatLabelValue(format.c_str(), value);
  QVGPostFormatLabel(text, thousands);
  CString date = QVGDateScale::FormatDate(format.c_str(), COleDateTime(value));
  CString span = COleDateTimeSpan(value).Format(format.c_str());
  return 0;
}
