#include "lxchart/model/cobstack.h"

CObStack::~CObStack() {
  while (!IsEmpty()) delete RemoveHead();
}

CObject* CObStack::Pop() { return IsEmpty() ? nullptr : RemoveHead(); }

POSITION CObStack::Push(CObject* object) { return AddHead(object); }
