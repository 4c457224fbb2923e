/*
 * Links documents into a tree of parents and children and passes messages along it. NotifyChildren
 * and NotifyParent both go through the receiver's ProcessComMessage, which hands each type to one
 * of the virtual OnCom handlers; the base handlers answer 0. The two sides of a link are plain
 * pointers set by separate calls, SetParentDoc on the child and AddChildDoc on the parent, so both
 * are needed for messages to pass both ways. The destructor clears both sides.
 */
#include "lxchart/views/zekcomdoc.h"

#include <cstring>

#include "platform/core/scan.h"

IMPLEMENT_DYNCREATE(ZEKComDoc, CDocument)

ZEKComDoc::ZEKComDoc() = default;

ZEKComDoc::~ZEKComDoc() {
  if (m_pParentDoc) m_pParentDoc->RemoveChildDoc(this);
  // RemoveParentDoc clears a child's pointer only while it still names this document, so a child
  // that has since been given another parent keeps it.
  for (POSITION pos = m_childDocList.GetHeadPosition(); pos;)
    static_cast<ZEKComDoc*>(m_childDocList.GetNext(pos))->RemoveParentDoc(this);
  m_childDocList.RemoveAll();
}

BOOL ZEKComDoc::IsPseudoPath(LPCTSTR path) {
  // 6 is the length of the prefix with its closing blank, so "ZEK++" without the blank is an
  // ordinary path.
  return path && strncmp(path, ZEKCOM_PSEUDO_PATH, 6) == 0;
}

BOOL ZEKComDoc::OnNewDocument() { return CDocument::OnNewDocument() ? TRUE : FALSE; }

BOOL ZEKComDoc::OnOpenDocument(LPCTSTR path) {
  if (!IsPseudoPath(path)) return CDocument::OnOpenDocument(path);
  OnNewDocument();
  int number = 0, consumed = 0;
  // The number is scanned after the prefix: "ZEK++ 1" starts the document, while "ZEK++ 2" or the
  // bare prefix leaves it empty and unstarted. Opening succeeds in each case.
  if (LxScan(path + 6, "%d %n", &number, &consumed) == 1 && number == 1) OnComStart();
  return TRUE;
}

void ZEKComDoc::SetPathName(LPCTSTR path, BOOL addToMRU) {
  if (!IsPseudoPath(path)) {
    CDocument::SetPathName(path, addToMRU);
    return;
  }
  // A pseudo path is not passed to the base, so it becomes neither the document's path nor a
  // recent file.
  if (m_pDocTemplate) m_pDocTemplate->SetDefaultTitle(this);
}

int ZEKComDoc::OnComNotify(int, LPARAM) { return 0; }

int ZEKComDoc::OnComUserMessage(UINT, WPARAM, LPARAM) { return 0; }

int ZEKComDoc::OnComStart() { return 0; }

int ZEKComDoc::OnComData(const char*, HGLOBAL handle) {
  // An override that does not call the base has to free the handle itself.
  if (handle) GlobalFree(handle);
  return 0;
}

int ZEKComDoc::NotifyParent(int code, LPARAM data) {
  // Set around the call so that a notification coming back from the parent's handler, say through
  // its NotifyChildren, is not acted on here.
  m_bComBusy = TRUE;
  if (!m_pParentDoc) {
    m_bComBusy = FALSE;
    return 0;
  }
  int result;
  try {
    result = m_pParentDoc->ProcessComMessage(ZEKCOM_NOTIFY, (WPARAM)code, data);
  } catch (...) {
    // The flag must not stay set when the parent's handler throws.
    m_bComBusy = FALSE;
    throw;
  }
  m_bComBusy = FALSE;
  return result;
}

ZEKComDoc* ZEKComDoc::GetNextChildDoc(POSITION& pos) { return static_cast<ZEKComDoc*>(m_childDocList.GetNext(pos)); }

ZEKComDoc* ZEKComDoc::GetPrevChildDoc(POSITION& pos) { return static_cast<ZEKComDoc*>(m_childDocList.GetPrev(pos)); }

POSITION ZEKComDoc::GetFirstChildDocPosition() { return m_childDocList.GetHeadPosition(); }

int ZEKComDoc::GetChildDocCount() { return (int)m_childDocList.GetCount(); }

int ZEKComDoc::ProcessComMessage(UINT type, WPARAM second, LPARAM third) {
  if (type >= ZEKCOM_USER) return OnComUserMessage(type, second, third);
  if (m_bComBusy) return TRUE;
  switch (type) {
    case ZEKCOM_QUERY:
      return TRUE;
    case ZEKCOM_START:
      return OnComStart();
    case ZEKCOM_DATA:
      return OnComData(reinterpret_cast<const char*>(second), reinterpret_cast<HGLOBAL>(third));
    case ZEKCOM_NOTIFY:
      return OnComNotify((int)second, third);
    default:
      return 0;
  }
}

int ZEKComDoc::ResetAndProcessComMessage(UINT type, WPARAM second, LPARAM third) {
  OnNewDocument();
  return ProcessComMessage(type, second, third);
}

void ZEKComDoc::RemoveChildDoc(ZEKComDoc* doc) {
  if (POSITION pos = m_childDocList.Find(doc)) m_childDocList.RemoveAt(pos);
}

void ZEKComDoc::RemoveParentDoc(ZEKComDoc* doc) {
  if (m_pParentDoc == doc) m_pParentDoc = nullptr;
}

void ZEKComDoc::AddChildDoc(ZEKComDoc* doc) { m_childDocList.AddTail(doc); }

void ZEKComDoc::SetParentDoc(ZEKComDoc* doc) { m_pParentDoc = doc; }

int ZEKComDoc::NotifyChildren(int code, LPARAM data) {
  int result = 0;
  for (POSITION pos = m_childDocList.GetHeadPosition(); pos;) {
    auto* child = static_cast<CObject*>(m_childDocList.GetNext(pos));
    if (child && child->IsKindOf(RUNTIME_CLASS(ZEKComDoc)))
      result |= static_cast<ZEKComDoc*>(child)->ProcessComMessage(ZEKCOM_NOTIFY, (WPARAM)code, data);
  }
  // Answers of 2 and 4 give 6; a child busy in NotifyParent answers TRUE and so adds bit 0.
  return result;
}
