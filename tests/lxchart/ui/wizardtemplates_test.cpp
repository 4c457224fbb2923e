/*
 * Checks the wizard's dialog and menu resources without opening a window. The first test walks a
 * table of template ids, finds each dialog in the module's resources, parses its text and compares
 * the control ids found with those expected. The second loads the preview menu and looks its
 * commands up. Both call InitLXchart first, before they ask for any resource.
 */
#include <gtest/gtest.h>

#include <set>

#include "lxchart/model/lxchart_module.h"
#include "platform/core/resources.h"
#include "platform/user/dialogs/dialogtemplate.h"
#include "platform/user/user.h"
#include "lxchart/ui/wizardids.h"

namespace {

// Every control identifier the wizard's code reaches on a template.
struct TemplateCase {
  UINT id;
  std::set<int> controls;
};

TEST(WizardTemplates, EveryPageAndGroupReadsWithItsControls) {
  InitLXchart();
  const TemplateCase cases[] = {
      {21706, {21825, 21827, 21828, 21829, 21830, 21831, 21832, 21833, 21834, 21835, 21836, 21837, 21838}},
      {21707, {21824, 21826}},
      {21708, {21823, 21847}},
      {21709, {21790, 21792, 21801, 21802, 21803, 21804, 21805, 21806, 21807, 21813}},
      {21710, {21738}},
      {21711, {21769, 21770, 21771, 21772, 21773, 21774, 21844}},
      {21712, {21720, 21721, 21732, 21734, 21750, 21797, 21799, 21800, 21841, 21842, 21843}},
      {21713, {21786, 21787, 21788, 21791, 21798, 21814, 21815, 21816, 21817, 21818, 21819, 21820, 21821, 21822}},
      {21714, {21722, 21723, 21724, 21725, 21726, 21727, 21728, 21776, 21789, 21793, 21794, 21795, 21796, 21808,
               21809, 21810, 21811, 21812}},
      {21715, {21741, 21742, 21743, 21744, 21745, 21746, 21747, 21748, 21749, 21751, 21752, 21759, 21760, 21761,
               21765, 21766, 21775, 21776}},
      {21716, {21729, 21730, 21731, 21732, 21733, 21734, 21735, 21739, 21753, 21754, 21755, 21756, 21757, 21758,
               21762, 21763, 21764, 21767, 21768, 21776}},
  };
  for (const TemplateCase& c : cases) {
    HINSTANCE module = GetModuleResourceHandle();
    HRSRC found = FindResource(module, MAKEINTRESOURCE(c.id), RT_DIALOG);
    // A missing or unparsable template ends the whole test here, so the rows after it go
    // unchecked, while a repeated or missing control is reported and the loop goes on.
    ASSERT_NE(found, nullptr) << c.id;
    const char* text = static_cast<const char*>(LockResource(LoadResource(module, found)));
    LxDialogTemplate parsed;
    CString error;
    ASSERT_TRUE(LxParseDialogTemplate(text, SizeofResource(module, found), parsed, &error)) << c.id << " " << error;
    std::set<int> ids;
    for (const LxDialogItem& item : parsed.items) {
      // Items with a negative id are left out, so several of them in one template don't count as
      // repeats.
      if (item.id < 0) continue;
      EXPECT_TRUE(ids.insert(item.id).second) << c.id << " repeats " << item.id;
    }
    // The check runs one way: a control on the template that the table doesn't list passes.
    for (int control : c.controls) EXPECT_TRUE(ids.count(control)) << c.id << " lacks " << control;
  }
}

TEST(WizardTemplates, PreviewMenuCarriesItsCommands) {
  InitLXchart();
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(IDM_WIZ_PREVIEW_MENU));
  CMenu* popup = menu.GetSubMenu(0);
  ASSERT_NE(popup, nullptr);
  // EnableMenuItem answers the item's former state, or -1 when the menu has no such command, so
  // greying an item serves here as a lookup.
  for (UINT id : {ID_WIZ_ZOOM_OUT, ID_WIZ_STOP_TRACKING, ID_WIZ_COPY, ID_WIZ_SAVE_DIB, ID_WIZ_SAVE_JPEG,
                  ID_WIZ_SAVE_LAYOUT, ID_WIZ_PRINT})
    EXPECT_NE(popup->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED), (UINT)-1) << id;
}

}  // namespace
