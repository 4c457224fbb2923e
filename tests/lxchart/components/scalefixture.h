#pragma once
// A chart and a recording device context for the scales: a scale is put in
// its drawing state with a 16-pixel font, and its member texts, positions
// and recorded tick positions are read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lxchart/lxchart.h"
#include "platform/gdi/recordingdc.h"

class ScaleFixture : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }

  ScaleFixture() : dc(1200, 800) {}

  template <class T>
  T& Prepare(T& scale, CPoint start, CPoint end) {
    scale.SetParent(&chart);
    scale.SetFontSize(-16);
    scale.SetLogTickPositions(TRUE);
    scale.SetPointStart(start);
    scale.SetPointEnd(end);
    scale.BeginDraw(&dc, nullptr);
    return scale;
  }

  static std::vector<std::string> Texts(QVGraphLabelBlock& block) {
    std::vector<std::string> texts;
    for (int i = 0; i < block.GetLabelCount(); ++i)
      texts.push_back(block.GetLabel(i)->GetText(block.GetCountryCode()).str());
    return texts;
  }

  static std::vector<CPoint> Positions(QVGraphLabelBlock& block) {
    std::vector<CPoint> points;
    for (int i = 0; i < block.GetLabelCount(); ++i) {
      QVGraphLabel* label = block.GetLabel(i);
      points.emplace_back((int)label->GetPosX(), (int)label->GetPosY());
    }
    return points;
  }

  static std::vector<CPoint> Ticks(QVGraphLabelBlock& block) {
    std::vector<CPoint> points;
    if (CPtrList* list = block.GetTickPositionList())
      for (POSITION pos = list->GetHeadPosition(); pos;) points.emplace_back(*(POINT*)list->GetNext(pos));
    return points;
  }

  QVGraph chart;
  CRecordingDC dc;
};
