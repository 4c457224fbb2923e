// The scanner LxScan with a fuzzed format and text.
//
// Input: byte 0 is the format's length (modulo 64), then the format, then the
// text. The harness gives LxScan kArgs pointers, each to a buffer of its own
// large enough for anything the text can fill (four bytes a text character
// for wide conversions, plus room for 16-byte scalars), and skips formats
// with more '%' than kArgs, so that every conversion has a valid target.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_common.h"

namespace {
constexpr int kArgs = 12;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitOnce();
  if (size < 1) return 0;
  size_t flen = data[0] % 64;
  if (flen > size - 1) flen = size - 1;
  const std::string format(reinterpret_cast<const char*>(data + 1), flen);
  const std::string text(reinterpret_cast<const char*>(data + 1 + flen), size - 1 - flen);
  int percents = 0;
  for (char c : format)
    if (c == '%') ++percents;
  if (percents > kArgs) return 0;
  const size_t room = 4 * text.size() + 64;
  void* p[kArgs];
  std::vector<std::unique_ptr<unsigned char[]>> owned;
  for (int i = 0; i < kArgs; ++i) {
    owned.emplace_back(new unsigned char[room]());
    p[i] = owned.back().get();
  }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
  LxScan(text.c_str(), format.c_str(), p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11]);
#pragma GCC diagnostic pop
  return 0;
}
