#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lxchart/model/qvgcompoundcomponent.h"
#include "lxchart/model/qvgraph.h"
#include "platform/core/file.h"
#include "platform/gdi/gdi.h"

std::vector<std::string> g_compoundDraws;

// Logs "name:pass" for each draw; serial, so that compounds can archive it.
class CompoundTestProbe : public QVGraphComponent {
  DECLARE_SERIAL(CompoundTestProbe)
public:
  CompoundTestProbe() = default;
  explicit CompoundTestProbe(const char* name, bool deferred = false) {
    GraphStyle.SetObjectName(name);
    GraphStyle.SetDeferredDraw(deferred);
  }
  void Draw(CDC* dc, CWnd* wnd) override {
    g_compoundDraws.push_back(std::string(GraphStyle.ObjectName) + ":" + std::to_string(DrawPass));
    QVGraphComponent::Draw(dc, wnd);
  }
};
IMPLEMENT_SERIAL(CompoundTestProbe, QVGraphComponent, 1)

namespace {

using Probe = CompoundTestProbe;
std::vector<std::string>& g_draws = g_compoundDraws;

// A compound that logs its hooks.
class Panel : public QVGCompoundComponent {
public:
  explicit Panel(const char* name) { GraphStyle.SetObjectName(name); }
  void BeginFirstPass() override { Log("begin1"); }
  void EndFirstPass() override { Log("end1"); }
  void BeginSecondPass() override { Log("begin2"); }
  void EndSecondPass() override { Log("end2"); }
  void DrawOwnForeground() override { Log("own"); }
  void Log(const char* what) { g_draws.push_back(std::string(GraphStyle.ObjectName) + "." + what); }
};

using Log = std::vector<std::string>;

class Compound : public ::testing::Test {
protected:
  void SetUp() override { g_draws.clear(); }
  void Draw() {
    CRecordingDC dc(200, 200);
    chart.SetBackgroundDraw(FALSE);
    chart.DrawGraph(&dc, nullptr);
  }
  QVGraph chart;
};

}  // namespace

TEST_F(Compound, TwoPassMeasuresThenDraws) {
  auto* panel = new Panel("p");
  panel->SetTwoPass(1);
  panel->AddComponent(new Probe("a"));
  panel->AddComponent(new Probe("b"));
  chart.AddComponent(panel);
  Draw();
  EXPECT_EQ(g_draws, (Log{"p.begin1", "a:0", "b:0", "p.end1", "p.begin2", "a:1", "b:1", "p.end2"}));
}

TEST_F(Compound, OnePassFollowsItsOwner) {
  auto* panel = new Panel("p");
  panel->AddComponent(new Probe("a"));
  chart.AddComponent(panel);
  Draw();
  EXPECT_EQ(g_draws, (Log{"p.begin2", "a:1", "p.end2"}));

  g_draws.clear();
  CRecordingDC dc(100, 100);
  panel->DrawPass = 0;
  panel->Draw(&dc, nullptr);
  EXPECT_EQ(g_draws, (Log{"p.begin1", "a:0", "p.end1"}));
}

TEST_F(Compound, OwnForegroundBeforeOrAfterTheChildren) {
  auto* panel = new Panel("p");
  panel->SetDrawLocalForeground(1);
  panel->AddComponent(new Probe("a"));
  chart.AddComponent(panel);
  Draw();
  EXPECT_EQ(g_draws, (Log{"p.begin2", "p.own", "a:1", "p.end2"}));
  g_draws.clear();
  panel->SetForegroundOrder(1);
  Draw();
  EXPECT_EQ(g_draws, (Log{"p.begin2", "a:1", "p.own", "p.end2"}));
}

TEST_F(Compound, DeferredChildrenAreDrawnOnceOnTop) {
  auto* top = new Panel("top");
  top->SetTopLevel(1);
  auto* nested = new Panel("nested");
  nested->AddComponent(new Probe("late", true));
  nested->AddComponent(new Probe("inner"));
  top->AddComponent(new Probe("own-late", true));
  top->AddComponent(nested);
  top->AddComponent(new Probe("last"));
  chart.AddComponent(top);
  Draw();
  EXPECT_EQ(g_draws, (Log{"top.begin2", "nested.begin2", "inner:1", "nested.end2", "last:1", "top.end2",
                          "own-late:1", "late:1"}));
  // The deferred mark stays for the next draw.
  EXPECT_TRUE(static_cast<QVGraphComponent*>(top->GetComponentList()->GetHead())->GetStyle()->GetDeferredDraw());
}

TEST_F(Compound, MeasuringPassDrawsDeferredChildrenToo) {
  auto* panel = new Panel("p");
  panel->SetTwoPass(1);
  panel->AddComponent(new Probe("late", true));
  chart.AddComponent(panel);
  Draw();
  EXPECT_EQ(g_draws, (Log{"p.begin1", "late:0", "p.end1", "p.begin2", "p.end2"}));
}

TEST_F(Compound, ChildrenTakeTheChartAndTheInCompoundMark) {
  auto* compound = new QVGCompoundComponent;
  auto* child = new Probe("a");
  compound->AddComponent(child);
  EXPECT_TRUE(child->IsInCompound());
  EXPECT_EQ(child->GetParent(), nullptr);
  chart.AddComponent(compound);
  EXPECT_EQ(child->GetParent(), &chart);
  EXPECT_EQ(compound->GetType(), QVG_COMPOUND);
  EXPECT_TRUE(compound->IsCompound());
  compound->GetComponentList()->AddTail((CObject*)nullptr);
  QVGraph other;
  bool raised = false;
  try {
    compound->SetParent(&other);
  } catch (CInvalidArgException* e) {
    raised = true;
    e->Delete();
  }
  EXPECT_TRUE(raised);
  compound->GetComponentList()->RemoveTail();
}

TEST_F(Compound, ArchiveRoundTrip) {
  QVGCompoundComponent compound;
  compound.SetTopLevel(1);
  compound.SetTwoPass(1);
  compound.SetDrawPanel(1);
  compound.SetDisplayRect(CRect(1, 2, 3, 4));
  compound.AddComponent(new Probe("a"));
  compound.AddComponent(new Probe("b"));
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << &compound;
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  CObject* object = nullptr;
  ar >> object;
  auto* loaded = dynamic_cast<QVGCompoundComponent*>(object);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetTopLevel(), 1);
  EXPECT_EQ(loaded->GetTwoPass(), 1);
  EXPECT_EQ(loaded->GetDrawPanel(), 1);
  EXPECT_EQ(loaded->GetDisplayRect(), CRect(1, 2, 3, 4));
  ASSERT_EQ(loaded->GetComponentList()->GetCount(), 2);
  for (POSITION pos = loaded->GetComponentList()->GetHeadPosition(); pos;)
    EXPECT_TRUE(static_cast<QVGraphComponent*>(loaded->GetComponentList()->GetNext(pos))->IsInCompound());
  delete loaded;
}

TEST_F(Compound, DrawnOutsideTheChartDrawItsChildrenOnItsOwnContext) {
  auto* panel = new Panel("p");
  auto* child = new Probe("a");
  panel->AddComponent(child);
  chart.AddComponent(panel);
  CRecordingDC preview(100, 100);
  panel->DrawPass = 1;
  panel->Draw(&preview, nullptr);
  EXPECT_EQ(g_draws, (Log{"p.begin2", "a:1", "p.end2"}));
  EXPECT_EQ(child->GetDrawDC(), &preview);
}
