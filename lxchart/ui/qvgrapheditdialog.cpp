/*
 * Shows a chart as a tree and turns clicks and menu commands into changes to the chart. FillTree
 * builds the tree, giving each item a kind, kept as its image number, and item data: a raw pointer
 * into the chart or, for a value, an index. Handlers that act on an item ask the tree control for
 * the remembered one, check its kind before casting the data, and mostly run a modal dialog and
 * write back after IDOK. Changes to components or annotations end in FillTree, which makes earlier
 * item handles invalid, while an edited value only rewrites its own row.
 */
#include "lxchart/ui/qvgrapheditdialog.h"

#include "lxchart/components/qvgraphbackground.h"
#include "lxchart/components/qvgraphlabel.h"
#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/components/qvgraphlegend.h"
#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphannotation.h"
#include "lxchart/model/qvgraphannotationlist.h"
#include "lxchart/model/qvgraphcomponent.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/model/qvgraphdynamicdata.h"
#include "lxchart/ui/qvgcomponentchoice.h"
#include "lxchart/ui/qvgpropertiescopy.h"
#include "lxchart/ui/qvgraphannotationedit.h"
#include "lxchart/ui/qvgraphitemedit.h"
#include "lxchart/ui/qvgraphvalueedit.h"
#include "platform/core/stdiofile.h"

BEGIN_MESSAGE_MAP(QVGraphEditDialog, CDialog)
  ON_NOTIFY(NM_DBLCLK, IDC_EXPLORER_TREE, OnTreeDoubleClick)
  ON_NOTIFY(NM_RCLICK, IDC_EXPLORER_TREE, OnTreeRightClick)
  ON_COMMAND(ID_EXPLORER_LOAD, OnLoadComponents)
  ON_COMMAND(ID_EXPLORER_SAVE, OnSaveComponents)
  ON_COMMAND(ID_EXPLORER_DELETE, OnDeleteComponent)
  ON_COMMAND(ID_EXPLORER_PROPERTIES, OnComponentProperties)
  ON_COMMAND(ID_EXPLORER_ADD_COMPONENT, OnAddComponent)
  ON_COMMAND(ID_EXPLORER_ADD_ANNOTATION, OnAddAnnotation)
  ON_COMMAND(ID_EXPLORER_ADD_TEXT, OnAddText)
  ON_COMMAND(ID_EXPLORER_ADD_LABEL, OnAddText)
  ON_COMMAND(ID_EXPLORER_BRING_TO_TOP, OnBringToTop)
  ON_COMMAND(ID_EXPLORER_SEND_TO_BACK, OnSendToBack)
  ON_COMMAND(ID_EXPLORER_FORWARD_ONE, OnForwardOne)
  ON_COMMAND(ID_EXPLORER_BACK_ONE, OnBackOne)
END_MESSAGE_MAP()

namespace {

// The list and item strings have the same numbers, 53555 and 53556, as the type ids
// QVG_DATA_LIST_TYPE and QVG_DATA_ITEM_TYPE. Component names work the same way: their type id is
// used as the string id.
#define IDS_EXPLORER_COMPONENTS 53554
#define IDS_EXPLORER_DATA_LIST 53555
#define IDS_EXPLORER_DATA_ITEM 53556
#define IDS_EXPLORER_VALUE 53557

CString ResourceText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// The code is padded to two places, so text "Sales" under code 1 shows as "Sales [ 1]".
CString AnnotationText(const QVGraphAnnotation* a) {
  CString text;
  text.Format("%s [%2d]", (const char*)a->Annotation, a->Code);
  return text;
}

// %g keeps six significant digits, so 1234567 shows as 1.23457e+06. EditValue therefore reads the
// number from the data and never parses this text.
CString ValueText(double value) {
  CString text;
  text.Format("%s [%g]", (const char*)ResourceText(IDS_EXPLORER_VALUE), value);
  return text;
}

// The cast is unchecked, so callers must know the item's kind first: a value item holds an index
// and the folder holds the component list, neither of which is an object of the other kinds.
template <class T>
T* ItemObject(const CTreeCtrl& tree, HTREEITEM item) {
  return reinterpret_cast<T*>(tree.GetItemData(item));
}

}  // namespace

QVGraphEditDialog::QVGraphEditDialog(CWnd* parent) : CDialog(IDD_CHART_EXPLORER, parent) {}

QVGraphEditDialog::~QVGraphEditDialog() = default;

// DDX_Control attaches Tree to the dialog's control during the first exchange, which
// CDialog::OnInitDialog triggers. Tree cannot be used before that.
void QVGraphEditDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_EXPLORER_TREE, Tree);
}

BOOL QVGraphEditDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // The image list is a member and outlives the window, so a second DoModal on the same object
  // finds it already created.
  if (!Images.GetSafeHandle()) Images.Create(IDB_EXPLORER_IMAGES, 16, 1, RGB(255, 255, 255));
  Tree.SetImageList(&Images, TVSIL_NORMAL);
  FillTree();
  return TRUE;
}

// Does nothing here. An override has to add its new component to the chart itself, because
// OnAddComponent has no object to add in this case; the tree is refreshed after the call.
void QVGraphEditDialog::AddCustomComponent(int) {}

// Reads the kind back from the normal image number. The 0 for a null item or a failed lookup
// matches no kind, so callers can pass the remembered item without testing it.
int QVGraphEditDialog::GetItemKind(HTREEITEM item) const {
  int image = 0, selected = 0;
  if (!item || !Tree.GetItemImage(item, image, selected)) return 0;
  return image;
}

// The image number doubles as the kind: a component gets image 5, and 4 while selected. Changing
// an item's normal image would change how every handler treats it.
HTREEITEM QVGraphEditDialog::AddItem(int kind, const char* text, DWORD_PTR data, HTREEITEM parent) {
  HTREEITEM item = Tree.InsertItem(text, kind, kind - 1, parent, TVI_LAST);
  Tree.SetItemData(item, data);
  return item;
}

void QVGraphEditDialog::AddAnnotationItems(CObList* annotations, HTREEITEM parent) {
  for (POSITION pos = annotations->GetHeadPosition(); pos;) {
    auto* a = static_cast<QVGraphAnnotation*>(annotations->GetNext(pos));
    AddItem(QVG_ITEM_ANNOTATION, AnnotationText(a), (DWORD_PTR)a, parent);
  }
}

// A label gets its annotations as children. A label block gets none itself; its members follow it
// as siblings, each with its own annotations.
void QVGraphEditDialog::AddComponentItem(QVGraphComponent* c) {
  HTREEITEM item = AddItem(QVG_ITEM_COMPONENT, ResourceText((UINT)c->GetType()), (DWORD_PTR)c, ComponentsItem);
  Tree.EnsureVisible(item);
  if (c->GetType() == QVG_LABEL) {
    if (auto* label = dynamic_cast<QVGraphLabel*>(c)) AddAnnotationItems(label->GetLabelList(), item);
  } else if (c->GetType() == QVG_LABELBLOCK) {
    // Members are listed beside their block, under the folder.
    if (auto* block = dynamic_cast<QVGraphLabelBlock*>(c)) {
      for (int i = 0; i < block->GetLabelCount(); ++i) {
        QVGraphLabel* member = block->GetLabel(i);
        if (!member) continue;
        HTREEITEM memberItem =
            AddItem(QVG_ITEM_COMPONENT, ResourceText((UINT)member->GetType()), (DWORD_PTR)member, ComponentsItem);
        AddAnnotationItems(member->GetLabelList(), memberItem);
      }
    }
  }
}

// Adds each data list under the root, its data items below it, and the values below those. A
// dynamic item gets one value row per buffer slot, any other item exactly one.
void QVGraphEditDialog::AddDataItems() {
  int group = 0;
  // The group number advances in the loop header, so a null list that is skipped still counts and
  // later lists keep the number that GetDataItem expects.
  for (POSITION pos = Graph->GetFirstGroupPosition(); pos; ++group) {
    QVGraphDataList* list = Graph->GetNextGroup(pos);
    if (!list) continue;
    HTREEITEM listItem = AddItem(QVG_ITEM_DATALIST, ResourceText(IDS_EXPLORER_DATA_LIST), (DWORD_PTR)list, RootItem);
    Tree.EnsureVisible(listItem);
    for (int n = 0; n < (int)list->GetCount(); ++n) {
      QVGraphData* item = list->GetItem(n);
      if (!item) continue;
      HTREEITEM dataItem = AddItem(QVG_ITEM_DATAITEM, ResourceText(IDS_EXPLORER_DATA_ITEM), (DWORD_PTR)item, listItem);
      if (auto* dynamic = dynamic_cast<QVGraphDynamicData*>(item)) {
        for (int i = 0; i < (int)dynamic->GetBufferSize(); ++i) {
          QVGraphData* value = Graph->GetDataItem(i, group);
          // The item data is the buffer index i, not a pointer; EditValue uses it to set the read
          // and write positions. A missing value is shown as 0.
          AddItem(QVG_ITEM_VALUE, ValueText(value ? value->GetValue(FALSE) : 0.0), (DWORD_PTR)i, dataItem);
        }
      } else {
        QVGraphData* value = Graph->GetDataItem(n, group);
        AddItem(QVG_ITEM_VALUE, ValueText(value ? value->GetValue(FALSE) : 0.0), (DWORD_PTR)n, dataItem);
      }
      AddAnnotationItems(item->GetAnnotationList(), dataItem);
    }
    AddAnnotationItems(list->GetAnnotationList(), listItem);
  }
}

// Rebuilds everything from the chart, so call it after a change that adds, removes or moves
// objects: the items hold raw pointers. Without a chart the tree stays empty and both item handles
// are null.
void QVGraphEditDialog::FillTree() {
  Tree.DeleteAllItems();
  RootItem = ComponentsItem = nullptr;
  if (!Graph) return;
  RootItem = AddItem(QVG_ITEM_CHART, Graph->GetLabelText(1), (DWORD_PTR)Graph, TVI_ROOT);
  AddAnnotationItems(Graph->GetLabelList(), RootItem);
  ComponentsItem = AddItem(QVG_ITEM_FOLDER, ResourceText(IDS_EXPLORER_COMPONENTS),
                           (DWORD_PTR)Graph->GetComponentList(), RootItem);
  CObList* components = Graph->GetComponentList();
  for (POSITION pos = components->GetHeadPosition(); pos;)
    AddComponentItem(static_cast<QVGraphComponent*>(components->GetNext(pos)));
  AddDataItems();
}

HTREEITEM QVGraphEditDialog::Remembered() const { return Tree.GetHitItem(); }

QVGraphComponent* QVGraphEditDialog::RememberedComponent() const {
  HTREEITEM item = Remembered();
  return GetItemKind(item) == QVG_ITEM_COMPONENT ? ItemObject<QVGraphComponent>(Tree, item) : nullptr;
}

// Find compares pointers. Null also covers a remembered item that is no component and a dialog
// without a chart, so the handlers that delete or reorder need only this one test.
POSITION QVGraphEditDialog::RememberedPosition() const {
  QVGraphComponent* c = RememberedComponent();
  return c && Graph ? Graph->GetComponentList()->Find(c) : nullptr;
}

void QVGraphEditDialog::OnTreeRightClick(NMHDR*, LRESULT* result) {
  *result = 0;
  HTREEITEM item = Remembered();
  int sub = -1;
  // Picks the submenu by position: 0 for the folder, 1 for components other than labels, 2 for a
  // label, 3 for a label block, 4 for data lists and items. Chart, annotation and value items have
  // no menu. Reordering the menu resource means changing these numbers.
  switch (GetItemKind(item)) {
    case QVG_ITEM_FOLDER:
      sub = 0;
      break;
    case QVG_ITEM_COMPONENT: {
      const int type = ItemObject<QVGraphComponent>(Tree, item)->GetType();
      sub = type == QVG_LABELBLOCK ? 3 : type == QVG_LABEL ? 2 : 1;
      break;
    }
    case QVG_ITEM_DATALIST:
    case QVG_ITEM_DATAITEM:
      sub = 4;
      break;
    default:
      return;
  }
  CMenu menu;
  if (!menu.LoadMenu(IDR_EXPLORER_MENU)) return;
  CMenu* popup = menu.GetSubMenu(sub);
  if (!popup) return;
  const CPoint at = Tree.GetLastPoint();
  // TrackPopupMenu takes screen coordinates. Passing this dialog as the owner sends the chosen
  // command to its message map.
  popup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
}

void QVGraphEditDialog::OnTreeDoubleClick(NMHDR*, LRESULT* result) {
  *result = 0;
  HTREEITEM item = Remembered();
  switch (GetItemKind(item)) {
    case QVG_ITEM_CHART:
      EditChart();
      break;
    case QVG_ITEM_COMPONENT:
      OnComponentProperties();
      break;
    case QVG_ITEM_ANNOTATION:
      EditAnnotation(item);
      break;
    case QVG_ITEM_DATALIST:
    case QVG_ITEM_DATAITEM:
      EditDataStyle();
      break;
    case QVG_ITEM_VALUE:
      EditValue(item);
      break;
    default:
      break;
  }
}

// The tree shows neither switch, so no refill is needed.
void QVGraphEditDialog::EditChart() {
  if (!Graph) return;
  QVGraphItemEdit edit(this);
  edit.BackgroundDraw = Graph->GetBackgroundDraw();
  edit.Feedback = Graph->GetFeedback();
  if (edit.DoModal() != IDOK) return;
  Graph->SetBackgroundDraw(edit.BackgroundDraw);
  Graph->SetFeedback(edit.Feedback);
}

// The new text is stored through the owner of the annotation, found as the parent item, because
// each kind of owner is reached in its own way.
void QVGraphEditDialog::EditAnnotation(HTREEITEM item) {
  auto* annotation = ItemObject<QVGraphAnnotation>(Tree, item);
  HTREEITEM parent = Tree.GetParentItem(item);
  QVGraphAnnotationEdit edit(this);
  edit.Code = annotation->Code;
  edit.Text = annotation->Annotation;
  if (edit.DoModal() != IDOK) return;
  switch (GetItemKind(parent)) {
    case QVG_ITEM_CHART:
      Graph->GetLabelList()->SetAnnotation(edit.Code, edit.Text);
      break;
    case QVG_ITEM_COMPONENT:
      if (auto* label = dynamic_cast<QVGraphLabel*>(ItemObject<QVGraphComponent>(Tree, parent)))
        label->GetLabelList()->SetAnnotation(edit.Code, edit.Text);
      break;
    case QVG_ITEM_DATALIST:
      ItemObject<QVGraphDataList>(Tree, parent)->SetAnnotation(edit.Code, edit.Text);
      break;
    case QVG_ITEM_DATAITEM:
      ItemObject<QVGraphData>(Tree, parent)->GetAnnotationList()->SetAnnotation(edit.Code, edit.Text);
      break;
    default:
      break;
  }
  // From here on item and parent are invalid handles, so the refill has to stay last.
  FillTree();
}

void QVGraphEditDialog::EditValue(HTREEITEM item) {
  auto* data = ItemObject<QVGraphData>(Tree, Tree.GetParentItem(item));
  if (!data) return;
  const int position = (int)Tree.GetItemData(item);
  auto* dynamic = dynamic_cast<QVGraphDynamicData*>(data);
  // A dynamic item reads and writes at separate positions. Both are set to the row's index, the
  // read position before GetValue and the write position before SetValue, so that the slot shown
  // is the slot changed.
  if (dynamic) dynamic->SetReadPosition((UINT)position);
  QVGraphValueEdit edit(this);
  edit.Value = data->GetValue(FALSE);
  if (edit.DoModal() != IDOK) return;
  if (dynamic) dynamic->SetWritePosition(position);
  data->SetValue(edit.Value);
  // Rewriting the one row instead of refilling keeps the tree's expansion and scroll position.
  Tree.SetItemText(item, ValueText(edit.Value));
}

void QVGraphEditDialog::EditDataStyle() {
  HTREEITEM item = Remembered();
  const int kind = GetItemKind(item);
  if (kind != QVG_ITEM_DATALIST && kind != QVG_ITEM_DATAITEM) return;
  QVGraphDataList* list = kind == QVG_ITEM_DATALIST ? ItemObject<QVGraphDataList>(Tree, item) : nullptr;
  QVGraphStyle* style = list ? list->GetStyle() : ItemObject<QVGraphData>(Tree, item)->GetStyle();
  // The item type serves for lists too, since both types select the same two pages; whether a list
  // is edited is passed to the copy functions instead.
  QVGraphComponentProperties sheet(this, FALSE, QVG_DATA_ITEM_TYPE);
  QVGCopyDataStyleToSheet(*style, sheet, list != nullptr);
  if (sheet.DoModal() == IDOK) QVGCopySheetToDataStyle(sheet, *style, list);
}

void QVGraphEditDialog::OnComponentProperties() {
  QVGraphComponent* c = RememberedComponent();
  if (!c) return;
  // The same flag goes to the sheet and to both copies, so that the font fields are copied only
  // when their page is shown.
  const BOOL withFont = QVGWantsFontPage(c);
  QVGraphComponentProperties sheet(nullptr, withFont, (UINT)c->GetType());
  QVGCopyComponentToSheet(c, sheet, withFont);
  if (sheet.DoModal() == IDOK) QVGCopySheetToComponent(sheet, c, withFont);
}

void QVGraphEditDialog::OnAddComponent() {
  if (!Graph) return;
  QVGComponentChoice choice(this);
  choice.Selection = 0;
  if (choice.DoModal() != IDOK) return;
  QVGraphComponent* created = nullptr;
  // The cases follow the row order of the chooser. Rows past 5 go to AddCustomComponent and leave
  // created null.
  switch (choice.Selection) {
    case 0:
      created = new QVGraphBackground;
      break;
    case 1:
      created = new QVGraphDisplay;
      break;
    case 2:
      created = new QVGraphLegend;
      break;
    case 3:
      created = new QVGraphTitle;
      break;
    case 4:
      created = new QVGraphLabel;
      break;
    case 5:
      created = new QVGraphLabelBlock;
      break;
    default:
      AddCustomComponent(choice.Selection);
      break;
  }
  if (created) Graph->AddComponent(created);
  FillTree();
}

void QVGraphEditDialog::OnAddAnnotation() {
  HTREEITEM item = Remembered();
  const int kind = GetItemKind(item);
  if (kind != QVG_ITEM_COMPONENT && kind != QVG_ITEM_DATALIST && kind != QVG_ITEM_DATAITEM) return;
  QVGraphAnnotationEdit edit(this);
  edit.Text.Empty();
  // The field's default of 0 lies outside the accepted 1 to 99, so a valid code is preset.
  edit.Code = 1;
  if (edit.DoModal() != IDOK) return;
  switch (kind) {
    case QVG_ITEM_COMPONENT: {
      auto* c = ItemObject<QVGraphComponent>(Tree, item);
      // A block gets a new member label made from the text alone, while a label stores the text
      // under the chosen code. Other components are left unchanged.
      if (c->GetType() == QVG_LABELBLOCK) {
        if (auto* block = dynamic_cast<QVGraphLabelBlock*>(c)) block->AddLabel(edit.Text);
      } else if (c->GetType() == QVG_LABEL) {
        if (auto* label = dynamic_cast<QVGraphLabel*>(c)) label->SetTextForCountry(edit.Code, edit.Text);
      }
      break;
    }
    case QVG_ITEM_DATALIST:
      ItemObject<QVGraphDataList>(Tree, item)->SetAnnotation(edit.Code, edit.Text);
      break;
    // Only a data item can arrive here, as the other kinds were turned away before the dialog
    // opened.
    default:
      ItemObject<QVGraphData>(Tree, item)->SetAnnotation(edit.Code, edit.Text);
      break;
  }
  FillTree();
}

// Serves both the add-text and the add-label command; OnAddAnnotation tells the cases apart by the
// remembered item.
void QVGraphEditDialog::OnAddText() { OnAddAnnotation(); }

void QVGraphEditDialog::OnDeleteComponent() {
  POSITION at = RememberedPosition();
  if (!at) return;
  CObList* list = Graph->GetComponentList();
  CObject* c = list->GetAt(at);
  // RemoveAt only unlinks the entry, so the object is deleted separately. The refill then drops
  // the tree items that still point to it.
  list->RemoveAt(at);
  delete c;
  FillTree();
}

// The tail of the component list is the top and the head is the back. The object itself is kept;
// only its entry moves.
void QVGraphEditDialog::OnBringToTop() {
  POSITION at = RememberedPosition();
  if (!at) return;
  CObList* list = Graph->GetComponentList();
  CObject* c = list->GetAt(at);
  list->RemoveAt(at);
  list->AddTail(c);
  FillTree();
}

void QVGraphEditDialog::OnSendToBack() {
  POSITION at = RememberedPosition();
  if (!at) return;
  CObList* list = Graph->GetComponentList();
  CObject* c = list->GetAt(at);
  list->RemoveAt(at);
  list->AddHead(c);
  FillTree();
}

void QVGraphEditDialog::OnForwardOne() {
  POSITION at = RememberedPosition();
  if (!at) return;
  CObList* list = Graph->GetComponentList();
  POSITION next = at;
  // GetNext is called just to step the position; it becomes null at the tail, where there is
  // nothing to pass. With A, B, C and A remembered, A is removed and inserted after B, giving B,
  // A, C. The position of B stays valid when A is removed.
  list->GetNext(next);
  if (!next) return;
  CObject* c = list->GetAt(at);
  list->RemoveAt(at);
  list->InsertAfter(next, c);
  FillTree();
}

// Mirrors OnForwardOne: with A, B, C and C remembered, the result is A, C, B. The head stays where
// it is.
void QVGraphEditDialog::OnBackOne() {
  POSITION at = RememberedPosition();
  if (!at) return;
  CObList* list = Graph->GetComponentList();
  POSITION previous = at;
  list->GetPrev(previous);
  if (!previous) return;
  CObject* c = list->GetAt(at);
  list->RemoveAt(at);
  list->InsertBefore(previous, c);
  FillTree();
}

void QVGraphEditDialog::OnLoadComponents() {
  if (!Graph) return;
  CFileDialog dialog(TRUE, "qgt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr);
  if (dialog.DoModal() == IDOK) {
    // The old components go first, so the template replaces the list instead of adding to it. This
    // happens only after a file was chosen; cancelling keeps them.
    Graph->RemoveAllComponents();
    Graph->ReadTemplate(dialog.GetPathName());
  }
  FillTree();
}

void QVGraphEditDialog::OnSaveComponents() {
  if (!Graph) return;
  CFileDialog dialog(FALSE, "qgt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr);
  if (dialog.DoModal() != IDOK) return;
  CStdioFile file(dialog.GetPathName(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
  file.WriteString("//QVGraph template output system V1.0\n\n");
  // Components are written in list order, from back to top, between the opening and closing
  // comment lines.
  CObList* components = Graph->GetComponentList();
  for (POSITION pos = components->GetHeadPosition(); pos;)
    static_cast<QVGraphComponent*>(components->GetNext(pos))->WriteTemplate(&file);
  file.WriteString("// End of template\n\n");
  file.Close();
}
