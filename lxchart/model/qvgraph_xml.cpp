#include "lxchart/model/qvgraph.h"
#include "lxchart/xml/graphftr.h"
#include "lxcore/xml/xmlarchive.h"

using namespace quorvane::plinth;

void QVGraph::XMLSerialize(IXMLArchive& archive) {
  QVGraph* self = this;
  QVDynamicGraph* dynamicSelf = IsKindOf(RUNTIME_CLASS(QVDynamicGraph)) ? static_cast<QVDynamicGraph*>(this) : nullptr;
  QVGraphFTR plain(self, LoadResourceString(QVGraphFTR::ElementTypeId));
  QVDynamicGraphFTR dynamic(dynamicSelf, LoadResourceString(QVDynamicGraphFTR::ElementTypeId));
  IXMLSerialize* formatter = dynamicSelf ? dynamic.GetXMLSerialize() : plain.GetXMLSerialize();
  if (archive.IsStoring()) archive.WriteObject("Chart", formatter);
  else archive.ReadObject("Chart", formatter, XML_READ_REQUIRED);
}

void QVGraph::SaveXMLFile(const char* path) {
  CXMLArchive archive(CXMLArchive::store);
  XMLSerialize(archive);
  archive.SaveToFile(path);
}

void QVGraph::LoadXMLFile(const char* path) {
  CXMLArchive archive(CXMLArchive::load);
  archive.LoadFromFile(path);
  XMLSerialize(archive);
}

CString QVGraph::SaveXMLText() {
  CXMLArchive archive(CXMLArchive::store);
  XMLSerialize(archive);
  return archive.SaveToText();
}

void QVGraph::LoadXMLText(const char* text, size_t length) {
  CXMLArchive archive(CXMLArchive::load);
  archive.LoadFromText(text, length);
  XMLSerialize(archive);
}
