#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lxchart/model/qvgcompoundcomponent.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphcomponent.h"
#include "platform/core/exceptions.h"

namespace {

QVGraphComponent* Named(const char* name, int type = QVG_COMPONENT) {
  auto* component = new QVGraphComponent;
  component->GetStyle()->SetObjectName(name);
  component->Type = type;
  return component;
}

QVGCompoundComponent* Compound(std::initializer_list<QVGraphComponent*> children) {
  auto* compound = new QVGCompoundComponent;
  for (QVGraphComponent* child : children) compound->AddComponent(child);
  return compound;
}

CString NameOf(QVGraphComponent* component) { return component ? component->GetStyle()->ObjectName : CString("-"); }

// Whether f raises the class library's invalid-argument exception.
template <class F>
bool RaisesInvalidArgument(F f) {
  try {
    f();
  } catch (CInvalidArgException* e) {
    e->Delete();
    return true;
  }
  return false;
}

}  // namespace

TEST(ChartFactory, IdsWithoutAClassAnswerNullAndAddNothing) {
  QVGraph chart;
  RECT r = {0, 0, 100, 100};
  const int ids[] = {QVG_COMPONENT,
                     QVG_DATAWATCHER, QVG_COMPOUND, 53536, QVG_AXISMANAGER, 0, -1};
  for (int id : ids) EXPECT_EQ(chart.CreateComponent(id, 0, &r, 1, 0x10, 0x100, 0, 0), nullptr) << id;
  EXPECT_TRUE(chart.GetComponentList()->IsEmpty());
}

TEST(ChartFactory, DisplayTypesGoToTheirBytes) {
  QVGraphStyle style;
  style.Style = 0xAABBCCDD;
  style.Modified = 0;
  QVGraph::ApplyDisplayTypes(&style, 0x00050000, 0x03000000);
  EXPECT_EQ(style.Style, 0x0305CCDDu);
  EXPECT_TRUE(style.Modified);
}

TEST(ChartComponents, AddSetsTheParentAndAppends) {
  QVGraph chart;
  QVGraphComponent* a = Named("a");
  QVGraphComponent* b = Named("b");
  POSITION pa = chart.AddComponent(a);
  chart.AddComponent(b);
  EXPECT_EQ(a->GetParent(), &chart);
  EXPECT_EQ(chart.GetComponentList()->GetHead(), a);
  EXPECT_EQ(chart.GetComponentList()->GetTail(), b);
  EXPECT_EQ(chart.GetComponentList()->GetAt(pa), a);
}

TEST(ChartComponents, FindAndRemoveByName) {
  QVGraph chart;
  chart.AddComponent(Named("tag"));
  chart.AddComponent(Named("keep"));
  chart.AddComponent(Named("tag"));
  chart.AddComponent(Named("Tag"));
  EXPECT_EQ(NameOf(chart.FindComponent("keep")), "keep");
  EXPECT_EQ(chart.FindComponent("KEEP"), nullptr);
  chart.RemoveComponentsByName("tag");
  ASSERT_EQ(chart.GetComponentList()->GetCount(), 2);
  EXPECT_EQ(chart.FindComponent("tag"), nullptr);
  EXPECT_NE(chart.FindComponent("Tag"), nullptr);
  chart.RemoveAllComponents();
  EXPECT_TRUE(chart.GetComponentList()->IsEmpty());
}

TEST(ChartComponents, GetComponentCountsAcrossCompounds) {
  QVGraph chart;
  chart.AddComponent(Named("d0", QVG_DISPLAY));
  chart.AddComponent(Compound({Named("t0", QVG_TITLE), Named("d1", QVG_DISPLAY),
                               Compound({Named("d2", QVG_DISPLAY)})}));
  chart.AddComponent(Named("d3", QVG_DISPLAY));
  const struct {
    int n, type;
    const char* name;
  } cases[] = {{0, QVG_DISPLAY, "d0"}, {1, QVG_DISPLAY, "d1"}, {2, QVG_DISPLAY, "d2"}, {3, QVG_DISPLAY, "d3"},
               {4, QVG_DISPLAY, "-"},  {0, QVG_TITLE, "t0"},   {1, QVG_TITLE, "-"},   {0, -1, "d0"},
               {2, -1, "d3"},          {3, -1, "-"}};
  for (const auto& c : cases) EXPECT_EQ(NameOf(chart.GetComponent(c.n, c.type)), c.name) << c.n << " " << c.type;
  // Type -1 does not enter compounds: the second entry is the compound itself.
  EXPECT_TRUE(chart.GetComponent(1, -1)->IsCompound());
}

TEST(ChartComponents, CompoundSearchContinuesTheCounter) {
  QVGCompoundComponent* compound = Compound({Named("a", QVG_DISPLAY), Compound({Named("b", QVG_DISPLAY)})});
  int counter = 0;
  EXPECT_EQ(NameOf(compound->FindComponentByType(1, QVG_DISPLAY, &counter)), "b");
  counter = 0;
  EXPECT_EQ(compound->FindComponentByType(5, QVG_DISPLAY, &counter), nullptr);
  delete compound;
}

TEST(ChartComponents, EnumerationByType) {
  QVGraph chart;
  chart.AddComponent(Named("t0", QVG_TITLE));
  chart.AddComponent(Named("d0", QVG_DISPLAY));
  chart.AddComponent(Named("t1", QVG_TITLE));
  chart.AddComponent(Compound({Named("inner", QVG_TITLE)}));
  chart.AddComponent(Named("t2", QVG_TITLE));

  std::vector<std::string> titles;
  for (POSITION pos = chart.GetFirstComponentPosition(QVG_TITLE); pos;)
    if (QVGraphComponent* c = chart.GetNextComponent(pos, QVG_TITLE)) titles.push_back((const char*)NameOf(c));
  EXPECT_EQ(titles, (std::vector<std::string>{"t0", "t1", "t2"}));

  std::vector<std::string> all;
  for (POSITION pos = chart.GetFirstComponentPosition(-1); pos;)
    all.push_back((const char*)NameOf(chart.GetNextComponent(pos, -1)));
  EXPECT_EQ(all.size(), 5u);
  EXPECT_EQ(chart.GetFirstComponentPosition(QVG_LEGEND), nullptr);

  POSITION none = nullptr;
  EXPECT_TRUE(RaisesInvalidArgument([&] { chart.GetNextComponent(none, -1); }));
  POSITION end = chart.GetFirstComponentPosition(QVG_DISPLAY);
  EXPECT_EQ(NameOf(chart.GetNextComponent(end, QVG_DISPLAY)), "d0");
  EXPECT_EQ(chart.GetNextComponent(end, QVG_DISPLAY), nullptr);
  EXPECT_EQ(end, nullptr);
}

TEST(ChartComponents, InvalidateComponentsOncePerDraw) {
  QVGraph chart;
  QVGraphComponent* a = Named("a");
  chart.AddComponent(a);
  a->Dirty = FALSE;
  chart.InvalidateComponents();  // a new chart is invalidated already
  EXPECT_FALSE(a->Dirty);
}

TEST(ChartComponents, ScopeSettersReachTheNthComponentOfAType) {
  QVGraph chart;
  chart.AddComponent(Named("d0", QVG_DISPLAY));
  chart.AddComponent(Named("d1", QVG_DISPLAY));
  QVGraphComponent* d1 = chart.GetComponent(1, QVG_DISPLAY);
  d1->Dirty = FALSE;
  chart.SetComponentMinIndex(1, 2, QVG_DISPLAY);
  chart.SetComponentMaxIndex(1, 5, QVG_DISPLAY);
  chart.SetComponentMinGroup(1, 1, QVG_DISPLAY);
  chart.SetComponentMaxGroup(1, 3, QVG_DISPLAY);
  chart.SetComponentMaxGroup(7, 3, QVG_DISPLAY);  // no such component: nothing happens
  EXPECT_EQ(d1->GetMinIndex(), 2);
  EXPECT_EQ(d1->GetMaxIndex(), 5);
  EXPECT_EQ(d1->GetMinGroup(), 1);
  EXPECT_EQ(d1->GetMaxGroup(), 3);
  EXPECT_TRUE(d1->Dirty);
  EXPECT_EQ(chart.GetComponent(0, QVG_DISPLAY)->GetMinIndex(), -1);
}

TEST(ChartComponents, CurrentComponentOutsideADrawRaises) {
  QVGraph chart;
  chart.AddComponent(Named("a"));
  EXPECT_EQ(chart.GetCurrentPosition(), nullptr);
  EXPECT_TRUE(RaisesInvalidArgument([&] { chart.GetCurrentComponent(); }));
}
