#pragma once
// A document that can sit in a tree of documents (one parent, any number of
// children) and exchange small typed messages with its neighbours. A path
// that begins with "ZEK++ " opens an empty document instead of a file.
#include "platform/core/globalmem.h"
#include "platform/user/user.h"

enum ZEKComMessage : UINT {
  ZEKCOM_QUERY = 0,
  ZEKCOM_START = 1,
  ZEKCOM_DATA = 2,
  ZEKCOM_NOTIFY = 3,
  ZEKCOM_USER = 0x8000,
};

// The prefix of the pseudo paths: "ZEK++ 1" opens an empty document and starts it.
inline constexpr char ZEKCOM_PSEUDO_PATH[] = "ZEK++ ";

class LXAPI ZEKComDoc : public CDocument {
  DECLARE_DYNCREATE(ZEKComDoc)
public:
  ZEKComDoc();
  // Unlinks the document from its parent and its children; neither is closed.
  ~ZEKComDoc() override;

  BOOL OnNewDocument() override;
  BOOL OnOpenDocument(LPCTSTR path) override;
  void SetPathName(LPCTSTR path, BOOL addToMRU = TRUE) override;

  virtual int OnComNotify(int code, LPARAM data);
  virtual int OnComUserMessage(UINT type, WPARAM second, LPARAM third);
  virtual int OnComStart();
  // The receiver owns the handle: the base frees it.
  virtual int OnComData(const char* name, HGLOBAL handle);
  // The parent's answer to a ZEKCOM_NOTIFY message; 0 without a parent.
  virtual int NotifyParent(int code, LPARAM data);
  virtual ZEKComDoc* GetNextChildDoc(POSITION& pos);
  virtual ZEKComDoc* GetPrevChildDoc(POSITION& pos);
  virtual POSITION GetFirstChildDocPosition();
  virtual int GetChildDocCount();
  // While NotifyParent is under way the document answers the framework
  // types with TRUE without acting on them; user types always get through.
  virtual int ProcessComMessage(UINT type, WPARAM second, LPARAM third);
  virtual int ResetAndProcessComMessage(UINT type, WPARAM second, LPARAM third);
  virtual void RemoveChildDoc(ZEKComDoc* doc);
  virtual void RemoveParentDoc(ZEKComDoc* doc);
  virtual void AddChildDoc(ZEKComDoc* doc);
  virtual void SetParentDoc(ZEKComDoc* doc);
  // OR of the children's answers to a ZEKCOM_NOTIFY message.
  virtual int NotifyChildren(int code, LPARAM data);

  ZEKComDoc* GetParentDoc() const { return m_pParentDoc; }
  static BOOL IsPseudoPath(LPCTSTR path);

  BOOL m_bComBusy = FALSE;
  CPtrList m_childDocList{10};
  ZEKComDoc* m_pParentDoc = nullptr;
};
