#pragma once
// The chart explorer: a tree of one chart's annotations, components and
// data, from which the user edits components (property sheet), data styles,
// annotations, values and the chart's own switches, adds, deletes and
// reorders components, and reads or writes the component list as a template.
// Every change goes to the chart at once; closing the dialog only closes it.
#include "lxchart/ui/qvgtreectrl.h"
#include "platform/user/user.h"

class QVGraph;
class QVGraphComponent;

inline constexpr auto IDD_CHART_EXPLORER = 21546;
inline constexpr auto IDC_EXPLORER_TREE = 21514;
inline constexpr auto IDB_EXPLORER_IMAGES = 21539;
inline constexpr auto IDR_EXPLORER_MENU = 21556;

inline constexpr auto ID_EXPLORER_LOAD = 21588;
inline constexpr auto ID_EXPLORER_SAVE = 21589;
inline constexpr auto ID_EXPLORER_PROPERTIES = 21592;
inline constexpr auto ID_EXPLORER_DELETE = 21593;
inline constexpr auto ID_EXPLORER_ADD_COMPONENT = 21594;
inline constexpr auto ID_EXPLORER_BRING_TO_TOP = 21596;
inline constexpr auto ID_EXPLORER_ADD_ANNOTATION = 21597;
inline constexpr auto ID_EXPLORER_SEND_TO_BACK = 21598;
inline constexpr auto ID_EXPLORER_FORWARD_ONE = 21599;
inline constexpr auto ID_EXPLORER_BACK_ONE = 21600;
inline constexpr auto ID_EXPLORER_ADD_TEXT = 21572;
inline constexpr auto ID_EXPLORER_ADD_LABEL = 21573;

// The kind of a tree item is its image number; the selected image is one less.
enum QVGExplorerItemKind {
  QVG_ITEM_CHART = 1,
  QVG_ITEM_FOLDER = 3,
  QVG_ITEM_COMPONENT = 5,
  QVG_ITEM_ANNOTATION = 7,
  QVG_ITEM_DATALIST = 9,
  QVG_ITEM_DATAITEM = 11,
  QVG_ITEM_VALUE = 13,
};

class LXAPI QVGraphEditDialog : public CDialog {
public:
  explicit QVGraphEditDialog(CWnd* parent = nullptr);
  ~QVGraphEditDialog() override;

  // The data style of the remembered data list or data item.
  virtual void EditDataStyle();
  // For derived dialogs whose chooser offers more kinds; choice is the row.
  virtual void AddCustomComponent(int choice);
  virtual void FillTree();

  BOOL OnInitDialog() override;

  // The kind of a tree item; 0 for none.
  int GetItemKind(HTREEITEM item) const;

  QVGTreeCtrl Tree;
  // Not owned; set before DoModal.
  QVGraph* Graph = nullptr;
  HTREEITEM ComponentsItem = nullptr;
  HTREEITEM RootItem = nullptr;
  CImageList Images;

protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnTreeDoubleClick(NMHDR* header, LRESULT* result);
  afx_msg void OnTreeRightClick(NMHDR* header, LRESULT* result);
  afx_msg void OnLoadComponents();
  afx_msg void OnSaveComponents();
  afx_msg void OnDeleteComponent();
  afx_msg void OnComponentProperties();
  afx_msg void OnAddComponent();
  afx_msg void OnAddAnnotation();
  afx_msg void OnAddText();
  afx_msg void OnBringToTop();
  afx_msg void OnSendToBack();
  afx_msg void OnForwardOne();
  afx_msg void OnBackOne();
  DECLARE_MESSAGE_MAP()

  HTREEITEM AddItem(int kind, const char* text, DWORD_PTR data, HTREEITEM parent);
  void AddAnnotationItems(CObList* annotations, HTREEITEM parent);
  void AddComponentItem(QVGraphComponent* component);
  void AddDataItems();
  // The remembered item, its kind and data.
  HTREEITEM Remembered() const;
  QVGraphComponent* RememberedComponent() const;
  // The position of the remembered component in the chart's list; null when
  // the list does not hold it (a member of a label block).
  POSITION RememberedPosition() const;
  void EditChart();
  void EditAnnotation(HTREEITEM item);
  void EditValue(HTREEITEM item);
};
