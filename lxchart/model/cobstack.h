#pragma once
// A last-in, first-out stack of objects that owns what it holds. The head of
// the list is the top; NULL entries are allowed.
#include "platform/core/lists.h"

class LXAPI CObStack : public CObList {
public:
  CObStack() : CObList(10) {}
  CObStack(const CObStack&) = delete;
  CObStack& operator=(const CObStack&) = delete;
  // Deletes every object still on the stack.
  ~CObStack() override;

  // NULL when the stack is empty, as well as when the top entry is NULL.
  virtual CObject* Pop();
  virtual POSITION Push(CObject* object);
};
