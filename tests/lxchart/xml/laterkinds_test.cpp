// Legends, data watchers, scale bars and axis managers in XML.
#include <string>
#include <vector>

#include "lxchart/model/archive_bytes.h"
#include "platform/gdi/recordingdc.h"
#include "xml_test_support.h"

TEST(XMLLaterKinds, RoundTripOfEveryKind) {
  QVGraph chart;
  chart.SetValue(0, 0, 1.0);
  chart.AddComponent(new QVGraphDisplay);
  auto* legend = new QVGraphLegend;
  chart.AddComponent(legend);
  auto* watcher = new QVGDataWatcher;
  watcher->HighLimit = 50.0;
  watcher->ScanType = 2;
  chart.AddComponent(watcher);
  auto* bar = new QVGScaleBar;
  bar->AxisColor = 0x00112233;
  bar->ScaleType = 1;
  chart.AddComponent(bar);
  chart.AddComponent(new QVGIndexBar);
  chart.AddComponent(new QVGGroupBar);
  chart.AddComponent(new QVGDateBar);
  chart.AddComponent(new QVGLogBar);
  auto* axis = new QVGAxisManager;
  axis->SetStartPoint(3, 4);
  axis->SetEndPoint(300, 4);
  axis->SetTicks(new QVGTickMarks);
  chart.AddComponent(axis);
  const std::string text = SaveText(chart);

  QVGraph loaded;
  LoadText(loaded, text);
  EXPECT_EQ(SaveText(loaded), text);
  const CRuntimeClass* kinds[] = {RUNTIME_CLASS(QVGraphDisplay), RUNTIME_CLASS(QVGraphLegend),
                                  RUNTIME_CLASS(QVGDataWatcher), RUNTIME_CLASS(QVGScaleBar),
                                  RUNTIME_CLASS(QVGIndexBar),    RUNTIME_CLASS(QVGGroupBar),
                                  RUNTIME_CLASS(QVGDateBar),     RUNTIME_CLASS(QVGLogBar),
                                  RUNTIME_CLASS(QVGAxisManager)};
  ASSERT_EQ(loaded.GetComponentList()->GetCount(), (INT_PTR)std::size(kinds));
  for (int n = 0; n < (int)std::size(kinds); ++n) EXPECT_EQ(loaded.GetComponent(n, -1)->GetRuntimeClass(), kinds[n]);
  auto* back = static_cast<QVGAxisManager*>(loaded.GetComponent(8, -1));
  EXPECT_EQ(back->GetStartPoint(), CPoint(3, 4));
  EXPECT_EQ(back->GetComponentList()->GetCount(), 6);
  EXPECT_NE(back->GetTicks(), nullptr);
  EXPECT_EQ(static_cast<QVGDataWatcher*>(loaded.GetComponent(2, -1))->HighLimit, 50.0);

  // A group bar writes exactly the keys of a scale bar; an axis manager
  // neither the component's nor the compound's.
  const size_t group = text.find("<element name=\"Element5\"");
  const size_t plain = text.find("<element name=\"Element3\"");
  EXPECT_EQ(ChildNames(text, "<element name=\"Element5\"", group), ChildNames(text, "<element name=\"Element3\"", plain));
  EXPECT_EQ(ChildNames(text, "<element name=\"Element8\"", text.find("<element name=\"Element8\"")),
            (std::vector<std::string>{"Type", "ComponentList", "LabelsOK", "TicksOK", "GridsOK", "WatcherOK",
                                      "DisplayOK", "TitleOK", "Point_End", "Point_Start"}));
}

TEST(XMLLaterKinds, AxisManagerNeedsOneChildPerRole) {
  QVGraph chart;
  chart.AddComponent(new QVGAxisManager);
  const std::string good = SaveText(chart);
  const std::string text = Replace(good, "<int name=\"Size\">6</int>", "<int name=\"Size\">5</int>");
  QVGraph loaded;
  EXPECT_TRUE(RaisesCleanly([&] { LoadText(loaded, text); }));
}

TEST(XMLLaterKinds, CompoundDisplayLoadsBackToTheSameArchive) {
  QVGraph chart;
  for (int i = 0; i < 4; ++i) chart.SetValue(i, 0, 10.0 * i + 5);
  CRect plot(4, 4, 96, 96);
  auto* compound = static_cast<QVGCompoundDisplay*>(
      chart.CreateComponent(QVG_COMPOUNDDISPLAY, QVG_PERCENT, &plot, 0, 0, 0, VBAR << 16, AXIS_AUTOMATIC << 24));
  ASSERT_NE(compound, nullptr);
  compound->SetLinkTopAxis(1);
  compound->SetLeftDrivesRight(0);
  compound->SetTopAxisFactor(2.54);
  compound->SetRightAxisFactor(-0.5);
  compound->SetPairLeftWithBottom(0);
  // Drawn once, so that its axes hold their labels and laid-out rectangles.
  CRecordingDC dc(400, 300);
  chart.DrawGraph(&dc, nullptr);
  const std::vector<BYTE> bytes = StoreBytes(chart);
  const std::string text = SaveText(chart);
  EXPECT_NE(text.find(">QVGCompoundDisplay<"), std::string::npos);
  EXPECT_NE(text.find("name=\"TopAxisFactor\""), std::string::npos);

  QVGraph loaded;
  LoadText(loaded, text);
  EXPECT_EQ(StoreBytes(loaded), bytes);
  EXPECT_EQ(SaveText(loaded), text);
  auto* back = static_cast<QVGCompoundDisplay*>(loaded.GetComponent(0, -1));
  ASSERT_EQ(back->GetRuntimeClass(), RUNTIME_CLASS(QVGCompoundDisplay));
  EXPECT_EQ(back->GetComponentList()->GetCount(), compound->GetComponentList()->GetCount());
  EXPECT_EQ(back->GetTopAxisFactor(), 2.54);
  EXPECT_EQ(back->GetLeftDrivesRight(), 0);
}

TEST(XMLLaterKinds, TextPanelRoundTrip) {
  QVGraph chart;
  chart.AddComponent(new QVGTextPanel);
  const std::string text = SaveText(chart);
  EXPECT_NE(text.find("name=\"TitleFontJustification\""), std::string::npos);
  QVGraph loaded;
  LoadText(loaded, text);
  ASSERT_EQ(loaded.GetComponentList()->GetCount(), 1);
  EXPECT_EQ(loaded.GetComponent(0, -1)->GetRuntimeClass(), RUNTIME_CLASS(QVGTextPanel));
  EXPECT_EQ(SaveText(loaded), text);
}
