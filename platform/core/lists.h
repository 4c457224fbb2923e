#pragma once
// Doubly linked lists with POSITION iteration. A POSITION is a node, so
// adding at either end never disturbs a position another loop is holding.
#include "platform/core/archive.h"

struct __POSITION {};
typedef __POSITION* POSITION;

// The node list behind every list class; T is a pointer or a value type.
template <class T>
class LxNodeList {
public:
  struct Node : __POSITION {
    Node* next;
    Node* prev;
    T data;
  };

  LxNodeList() = default;
  LxNodeList(const LxNodeList&) = delete;
  LxNodeList& operator=(const LxNodeList&) = delete;
  ~LxNodeList() { RemoveAll(); }

  INT_PTR GetCount() const { return m_count; }
  INT_PTR GetSize() const { return m_count; }
  BOOL IsEmpty() const { return m_count == 0; }

  // The head and tail of an empty list, and a NULL position, raise
  // CInvalidArgException.
  T& GetHead() { return Must(m_head)->data; }
  const T& GetHead() const { return Must(m_head)->data; }
  T& GetTail() { return Must(m_tail)->data; }
  const T& GetTail() const { return Must(m_tail)->data; }
  T RemoveHead() { T v = Must(m_head)->data; Unlink(m_head); return v; }
  T RemoveTail() { T v = Must(m_tail)->data; Unlink(m_tail); return v; }
  POSITION AddHead(const T& v) { return InsertBefore(Pos(m_head), v); }
  POSITION AddTail(const T& v) { return InsertAfter(Pos(m_tail), v); }
  void AddHead(const LxNodeList& other) {
    for (Node* n = other.m_tail; n; n = n->prev) AddHead(n->data);
  }
  void AddTail(const LxNodeList& other) {
    for (Node* n = other.m_head; n; n = n->next) AddTail(n->data);
  }
  void RemoveAll() {
    while (m_head) Unlink(m_head);
  }

  POSITION GetHeadPosition() const { return Pos(m_head); }
  POSITION GetTailPosition() const { return Pos(m_tail); }
  T& GetNext(POSITION& pos) {
    Node* n = Must(pos);
    pos = Pos(n->next);
    return n->data;
  }
  const T& GetNext(POSITION& pos) const {
    Node* n = Must(pos);
    pos = Pos(n->next);
    return n->data;
  }
  T& GetPrev(POSITION& pos) {
    Node* n = Must(pos);
    pos = Pos(n->prev);
    return n->data;
  }
  const T& GetPrev(POSITION& pos) const {
    Node* n = Must(pos);
    pos = Pos(n->prev);
    return n->data;
  }
  T& GetAt(POSITION pos) { return Must(pos)->data; }
  const T& GetAt(POSITION pos) const { return Must(pos)->data; }
  void SetAt(POSITION pos, const T& v) { Must(pos)->data = v; }
  void RemoveAt(POSITION pos) { Unlink(Must(pos)); }

  POSITION InsertBefore(POSITION pos, const T& v) {
    Node* at = N(pos);
    Node* n = new Node{{}, at, at ? at->prev : nullptr, v};
    if (!at) n->next = m_head;
    Link(n);
    return n;
  }
  POSITION InsertAfter(POSITION pos, const T& v) {
    Node* at = N(pos);
    Node* n = new Node{{}, at ? at->next : nullptr, at, v};
    if (!at) n->prev = m_tail;
    Link(n);
    return n;
  }

  POSITION Find(const T& v, POSITION startAfter = nullptr) const {
    for (Node* n = startAfter ? N(startAfter)->next : m_head; n; n = n->next)
      if (n->data == v) return n;
    return nullptr;
  }
  POSITION FindIndex(INT_PTR index) const {
    if (index < 0 || index >= m_count) return nullptr;
    Node* n = m_head;
    while (index--) n = n->next;
    return n;
  }

private:
  static Node* N(POSITION p) { return static_cast<Node*>(p); }
  static Node* Must(POSITION p) {
    if (!p) AfxThrowInvalidArgException();
    return N(p);
  }
  static POSITION Pos(Node* n) { return n; }
  void Link(Node* n) {
    if (n->prev) n->prev->next = n; else m_head = n;
    if (n->next) n->next->prev = n; else m_tail = n;
    ++m_count;
  }
  void Unlink(Node* n) {
    if (n->prev) n->prev->next = n->next; else m_head = n->next;
    if (n->next) n->next->prev = n->prev; else m_tail = n->prev;
    --m_count;
    delete n;
  }

  Node* m_head = nullptr;
  Node* m_tail = nullptr;
  INT_PTR m_count = 0;
};

// A list of objects it does not own; Serialize writes the count, then each object.
class LXAPI CObList : public CObject, public LxNodeList<CObject*> {
  DECLARE_SERIAL(CObList)
public:
  explicit CObList(INT_PTR blockSize = 10) { (void)blockSize; }
  using LxNodeList<CObject*>::AddHead;
  using LxNodeList<CObject*>::AddTail;
  void AddHead(CObList* other) { LxNodeList::AddHead(*other); }
  void AddTail(CObList* other) { LxNodeList::AddTail(*other); }
  void Serialize(CArchive& ar) override;
};

class LXAPI CPtrList : public CObject, public LxNodeList<void*> {
  DECLARE_DYNAMIC(CPtrList)
public:
  explicit CPtrList(INT_PTR blockSize = 10) { (void)blockSize; }
  using LxNodeList<void*>::AddHead;
  using LxNodeList<void*>::AddTail;
  void AddHead(CPtrList* other) { LxNodeList::AddHead(*other); }
  void AddTail(CPtrList* other) { LxNodeList::AddTail(*other); }
};

class LXAPI CStringList : public CObject, public LxNodeList<CString> {
  DECLARE_SERIAL(CStringList)
public:
  explicit CStringList(INT_PTR blockSize = 10) { (void)blockSize; }
  using LxNodeList<CString>::AddHead;
  using LxNodeList<CString>::AddTail;
  void AddHead(CStringList* other) { LxNodeList::AddHead(*other); }
  void AddTail(CStringList* other) { LxNodeList::AddTail(*other); }
  void Serialize(CArchive& ar) override;
};
