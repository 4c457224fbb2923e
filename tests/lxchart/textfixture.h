#pragma once
// A chart drawing on a recording device context, for the text components.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "lxchart/lxchart.h"
#include "platform/core/stdiofile.h"

class TextFixture : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }

  TextFixture() : dc(400, 300) {}

  void SetUp() override { chart.PrepareSurface(&dc, nullptr); }
  void TearDown() override { chart.ClearDrawContext(); }

  // Puts the component on the chart's draw context as the draw loop would.
  template <class T>
  T* Attach(T* component) {
    chart.AddComponent(component);
    component->SetParent(&chart);
    component->DrawPass = 1;
    component->BeginDraw(&dc, nullptr);
    return component;
  }

  // The width of text in the font currently selected.
  int Extent(const char* text) { return dc.GetTextExtent(text, (int)std::strlen(text)).cx; }
  int LineHeight() {
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    return tm.tmHeight + tm.tmExternalLeading;
  }
  std::vector<const LxRecordedCall*> TextCalls() { return dc.Calls("ExtTextOut"); }

  QVGraph chart;
  CRecordingDC dc;
};
