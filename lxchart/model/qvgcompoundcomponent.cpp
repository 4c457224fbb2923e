#include "lxchart/model/qvgcompoundcomponent.h"

#include "platform/core/exceptions.h"

IMPLEMENT_SERIAL(QVGCompoundComponent, QVGraphComponent, 1)

QVGCompoundComponent::QVGCompoundComponent() { Type = QVG_COMPOUND; }

QVGCompoundComponent::~QVGCompoundComponent() {
  while (!ComponentList.IsEmpty()) delete ComponentList.RemoveHead();
}

void QVGCompoundComponent::SetParent(QVGraph* parent) {
  QVGraphComponent::SetParent(parent);
  for (POSITION pos = ComponentList.GetHeadPosition(); pos;) {
    auto* child = static_cast<QVGraphComponent*>(ComponentList.GetNext(pos));
    if (!child) AfxThrowInvalidArgException();
    child->SetParent(parent);
  }
}

void QVGCompoundComponent::SetChildrenDirty() {
  for (POSITION pos = ComponentList.GetHeadPosition(); pos;)
    if (auto* child = static_cast<QVGraphComponent*>(ComponentList.GetNext(pos))) child->Dirty = TRUE;
}

void QVGCompoundComponent::AddComponent(QVGraphComponent* component) {
  component->SetParent(GetParent());
  component->SetInCompound(TRUE);
  ComponentList.AddTail(component);
}

QVGraphComponent* QVGCompoundComponent::FindComponentByType(int n, int typeId, int* counter) {
  for (POSITION pos = ComponentList.GetHeadPosition(); pos;) {
    auto* child = static_cast<QVGraphComponent*>(ComponentList.GetNext(pos));
    if (!child) continue;
    if (child->GetType() == typeId) {
      if (*counter == n) return child;
      ++*counter;
      if (n < *counter) return nullptr;
    }
    if (child->IsCompound())
      if (QVGraphComponent* found = static_cast<QVGCompoundComponent*>(child)->FindComponentByType(n, typeId, counter))
        return found;
  }
  return nullptr;
}

void QVGCompoundComponent::ResolveDisplayRect(CDC* dc) {
  if (GraphStyle.GetFixedDisplayRect()) return;
  CRect device;
  GraphRect.GetDeviceRect(&device, dc, m_pDrawWnd);
  DisplayRect = GetInnerRect(device);
}

CDC* QVGCompoundComponent::ChildDC() {
  // The compound's own context: the chart's during a chart draw, and the
  // right one when the compound is drawn elsewhere (previews, exports).
  if (m_pDrawDC) return m_pDrawDC;
  QVGraph* chart = GetParent();
  return chart ? chart->GetCurrentDC() : nullptr;
}

void QVGCompoundComponent::DrawChild(QVGraphComponent* child) { child->Draw(ChildDC(), m_pDrawWnd); }

void QVGCompoundComponent::Draw(CDC* dc, CWnd* wnd) {
  BeginDraw(dc, wnd);
  if (DrawPass && DrawPanel) {
    if (AutoPanel) CalcAutoPanel();
    DrawBackground();
    DrawShadow();
    DrawBorder();
  }
  ResolveDisplayRect(dc);
  if (TwoPass) DrawPass = 0;
  if (DrawPass == 0) {
    BeginFirstPass();
    DrawForeground();
    EndFirstPass();
  }
  if (TwoPass) DrawPass = 1;
  if (DrawPass == 1) {
    BeginSecondPass();
    DrawForeground();
    EndSecondPass();
  }
  if (TopLevel) DrawDeferredChildren();
  Dirty = FALSE;
  EndDraw();
}

void QVGCompoundComponent::DrawForeground() {
  ResolveDisplayRect(ChildDC());
  if (DrawLocalForeground && ForegroundOrder == 0 && DrawPass) DrawOwnForeground();
  for (POSITION pos = ComponentList.GetHeadPosition(); pos;) {
    auto* child = static_cast<QVGraphComponent*>(ComponentList.GetNext(pos));
    if (!child) continue;
    child->DrawPass = DrawPass;
    // In the drawing pass a deferred child waits for the top-level compound's
    // DrawDeferredChildren, which draws it once, on top of everything else.
    if (DrawPass && child->GetStyle()->GetDeferredDraw()) continue;
    DrawChild(child);
  }
  if (DrawLocalForeground && ForegroundOrder != 0 && DrawPass) DrawOwnForeground();
}

void QVGCompoundComponent::DrawDeferredChildren() {
  for (POSITION pos = ComponentList.GetHeadPosition(); pos;) {
    auto* child = static_cast<QVGraphComponent*>(ComponentList.GetNext(pos));
    if (!child) continue;
    child->DrawPass = DrawPass;
    if (!DrawPass) continue;
    if (child->IsCompound()) static_cast<QVGCompoundComponent*>(child)->DrawDeferredChildren();
    if (child->GetStyle()->GetDeferredDraw()) {
      child->GetStyle()->SetDeferredDraw(FALSE);
      // Restored however the child's draw ends, so that it stays deferred.
      try {
        DrawChild(child);
      } catch (...) {
        child->GetStyle()->SetDeferredDraw(TRUE);
        throw;
      }
      child->GetStyle()->SetDeferredDraw(TRUE);
    }
  }
}

void QVGCompoundComponent::Serialize(CArchive& ar) {
  QVGraphComponent::Serialize(ar);
  if (ar.IsStoring()) {
    ComponentList.Serialize(ar);
    ar << (LONG)TopLevel << (LONG)TwoPass << (LONG)DrawLocalForeground << (LONG)ForegroundOrder << (LONG)AutoPanel
       << (LONG)DrawPanel << (LONG)DisplayRect.left << (LONG)DisplayRect.top << (LONG)DisplayRect.right
       << (LONG)DisplayRect.bottom;
    return;
  }
  CObList loaded;
  ar.ReadOwnedList(loaded, RUNTIME_CLASS(QVGraphComponent));
  while (!loaded.IsEmpty()) AddComponent(static_cast<QVGraphComponent*>(loaded.RemoveHead()));
  LONG v[10];
  for (LONG& value : v) ar >> value;
  TopLevel = v[0];
  TwoPass = v[1];
  DrawLocalForeground = v[2];
  ForegroundOrder = v[3];
  AutoPanel = v[4];
  DrawPanel = v[5];
  DisplayRect.SetRect(v[6], v[7], v[8], v[9]);
}
