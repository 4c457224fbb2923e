#pragma once
// Copying between a component (or a data style) and the pages of its
// property sheet: into the page fields before DoModal, back after IDOK.
// A radio group or list left without a choice (because the stored code has
// no button or row) keeps the stored code.
#include "lxchart/ui/qvgraphcomponentproperties.h"

class QVGraphComponent;
class QVGraphDataList;
class QVGraphStyle;

// Whether the sheet of this component shows the Font Style page: displays,
// titles, legends, label blocks, and labels unless they are block members
// that use the block's font.
LXAPI BOOL QVGWantsFontPage(QVGraphComponent* component);

LXAPI void QVGCopyComponentToSheet(QVGraphComponent* component, QVGraphComponentProperties& sheet, BOOL withFontPage);
LXAPI void QVGCopySheetToComponent(QVGraphComponentProperties& sheet, QVGraphComponent* component, BOOL withFontPage);

// The data style of a data list (list not null) or of a data item.
LXAPI void QVGCopyDataStyleToSheet(QVGraphStyle& style, QVGraphComponentProperties& sheet, BOOL isList);
// With "all objects" checked on a list's sheet, every item of the list takes
// a copy of the list's new style.
LXAPI void QVGCopySheetToDataStyle(QVGraphComponentProperties& sheet, QVGraphStyle& style, QVGraphDataList* list);
