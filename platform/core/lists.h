#pragma once
// Doubly linked lists with POSITION iteration. A POSITION is a node, so
// adding at either end never disturbs a position another loop is holding.
#include <algorithm>
#include <new>

#include "platform/core/archive.h"

struct __POSITION {};
typedef __POSITION* POSITION;

// The node list behind every list class; T is a pointer or a value type.
template <class T>
class LxNodeList {
public:
  struct Node : __POSITION {
    Node() {}
    ~Node() {}
    Node* next;
    Node* prev;
    // Constructed when the node joins the list, destroyed when it leaves.
    union {
      T data;
    };
  };

  // Nodes are carved from blocks of at least blockSize nodes, so that a list
  // built in order lies in order in memory and a walk over it streams.
  explicit LxNodeList(INT_PTR blockSize = 10) : m_blockSize(blockSize > 0 ? (int)std::min<INT_PTR>(blockSize, kMaxBlock) : 10) {}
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
    for (Node* n = m_head; n; n = n->next) n->data.~T();
    m_head = m_tail = m_free = nullptr;
    m_count = 0;
    while (m_blocks) {
      Block* next = m_blocks->next;
      ::operator delete(m_blocks);
      m_blocks = next;
    }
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
    Node* n = NewNode(v);
    n->next = at ? at : m_head;
    n->prev = at ? at->prev : nullptr;
    Link(n);
    return n;
  }
  POSITION InsertAfter(POSITION pos, const T& v) {
    Node* at = N(pos);
    Node* n = NewNode(v);
    n->next = at ? at->next : nullptr;
    n->prev = at ? at : m_tail;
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
  struct Block {
    Block* next;
  };
  static constexpr INT_PTR kMaxBlock = 4096;

  // A block as large as the list is now (within bounds) keeps a long list in
  // few blocks without making short ones pay for it.
  Node* NewNode(const T& v) {
    if (!m_free) {
      const size_t nodes = (size_t)std::clamp<INT_PTR>(m_count, m_blockSize, kMaxBlock);
      const size_t header = (sizeof(Block) + alignof(Node) - 1) / alignof(Node) * alignof(Node);
      auto* block = static_cast<Block*>(::operator new(header + nodes * sizeof(Node)));
      block->next = m_blocks;
      m_blocks = block;
      Node* first = reinterpret_cast<Node*>(reinterpret_cast<char*>(block) + header);
      for (size_t i = nodes; i-- > 0;) {
        Node* n = ::new (static_cast<void*>(first + i)) Node;
        n->next = m_free;
        m_free = n;
      }
    }
    Node* n = m_free;
    ::new (static_cast<void*>(&n->data)) T(v);
    m_free = n->next;
    return n;
  }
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
    n->data.~T();
    n->next = m_free;
    m_free = n;
    if (m_count == 0) RemoveAll();
  }

  Node* m_head = nullptr;
  Node* m_tail = nullptr;
  INT_PTR m_count = 0;
  Node* m_free = nullptr;
  Block* m_blocks = nullptr;
  int m_blockSize;
};

// A list of objects it does not own; Serialize writes the count, then each object.
class LXAPI CObList : public CObject, public LxNodeList<CObject*> {
  DECLARE_SERIAL(CObList)
public:
  explicit CObList(INT_PTR blockSize = 10) : LxNodeList(blockSize) {}
  using LxNodeList<CObject*>::AddHead;
  using LxNodeList<CObject*>::AddTail;
  void AddHead(CObList* other) { LxNodeList::AddHead(*other); }
  void AddTail(CObList* other) { LxNodeList::AddTail(*other); }
  void Serialize(CArchive& ar) override;
};

class LXAPI CPtrList : public CObject, public LxNodeList<void*> {
  DECLARE_DYNAMIC(CPtrList)
public:
  explicit CPtrList(INT_PTR blockSize = 10) : LxNodeList(blockSize) {}
  using LxNodeList<void*>::AddHead;
  using LxNodeList<void*>::AddTail;
  void AddHead(CPtrList* other) { LxNodeList::AddHead(*other); }
  void AddTail(CPtrList* other) { LxNodeList::AddTail(*other); }
};

class LXAPI CStringList : public CObject, public LxNodeList<CString> {
  DECLARE_SERIAL(CStringList)
public:
  explicit CStringList(INT_PTR blockSize = 10) : LxNodeList(blockSize) {}
  using LxNodeList<CString>::AddHead;
  using LxNodeList<CString>::AddTail;
  void AddHead(CStringList* other) { LxNodeList::AddHead(*other); }
  void AddTail(CStringList* other) { LxNodeList::AddTail(*other); }
  void Serialize(CArchive& ar) override;
};
