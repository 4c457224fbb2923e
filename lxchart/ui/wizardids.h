/*
 * Names the numbers by which the wizard's code and its dialog resources find each other, and the
 * messages that reach the sheet. The resources carry the same numbers, so a change here needs the
 * same change there. Apart from 101, no template, control or command number occurs twice. The
 * numbers do not run page by page, so a new one must be checked against the whole list and not
 * only against its own group.
 */
#pragma once
// Identifiers shared by the chart wizard's sheet, pages and preview: dialog
// templates, controls, commands and the private messages between the pages
// and the sheet.
#include "platform/user/messages.h"

// Private messages (all answered with 0).
enum QVGWizardMessage : UINT {
  // Carries no arguments: the sender stores the row in CurrentComponent first, where -1 means that
  // no row is selected.
  QVGWM_COMPONENT_SELECTED = WM_USER + 7,  // a page's component combo chose CurrentComponent
  QVGWM_SETTINGS_CHANGED = WM_USER + 8,    // a page took its data; the sheet applies it
  // The offsets are not consecutive: 9 and 10 have no name here.
  QVGWM_GRAPH_TYPE_CHANGED = WM_USER + 11,
  QVGWM_AXIS_TYPE_CHANGED = WM_USER + 12,
  // The name is a pointer to the sender's local text, valid only until SendMessage returns, so a
  // handler that keeps the name needs a copy.
  QVGWM_COMPONENT_RENAMED = WM_USER + 13,  // lParam: the new name
  QVGWM_MOVE_COMPONENT = WM_USER + 14,     // from the drag list: wParam from, lParam to
};

// Templates.
inline constexpr auto IDD_WIZ_TEXTPANEL_GROUP = 21709;
inline constexpr auto IDD_WIZ_TITLE_GROUP = 21710;
inline constexpr auto IDD_WIZ_LEGEND_GROUP = 21711;
inline constexpr auto IDD_WIZ_DISPLAY_GROUP = 21712;
inline constexpr auto IDD_WIZ_MISC = 21713;
inline constexpr auto IDD_WIZ_GENERAL = 21714;
inline constexpr auto IDD_WIZ_FONT = 21715;
inline constexpr auto IDD_WIZ_FILL = 21716;
// These three lie just below the block that starts at 21709, so the templates fill 21706 to 21716
// without a gap.
inline constexpr auto IDD_WIZ_LAYOUT = 21706;
inline constexpr auto IDD_WIZ_STANDARD_CHART = 21707;
inline constexpr auto IDD_WIZ_DONE = 21708;

// The sheet's own windows and commands.
inline constexpr auto IDC_WIZ_FRAME = 101;
// Same number as IDC_WIZ_FRAME: the two stay apart only while they are used as different kinds of
// identifier.
inline constexpr auto IDT_WIZ_CAPTION_TIP = 101;
inline constexpr auto IDC_WIZ_PREVIEW = 21700;
inline constexpr auto IDC_WIZ_NEXT = 21839;
inline constexpr auto IDC_WIZ_BACK = 21840;
inline constexpr auto IDM_WIZ_PREVIEW_MENU = 21845;
// Command ids travel as unsigned 16-bit words; read as a signed short, 53506 would become -12030.
inline constexpr auto ID_WIZ_ZOOM_OUT = 53506;
inline constexpr auto ID_WIZ_COPY = 21701;
inline constexpr auto ID_WIZ_SAVE_LAYOUT = 21702;
inline constexpr auto ID_WIZ_STOP_TRACKING = 21703;
inline constexpr auto ID_WIZ_PRINT = 21704;
inline constexpr auto ID_WIZ_SAVE_DIB = 53509;
inline constexpr auto ID_WIZ_SAVE_JPEG = 53510;

// Controls shared by the General, Fill and Font pages.
inline constexpr auto IDC_WIZ_COMPONENT = 21776;

// General page and its groups.
inline constexpr auto IDC_WIZ_CHART_TYPE = 21720;
inline constexpr auto IDC_WIZ_AXIS_TYPE = 21721;
inline constexpr auto IDC_WIZ_MEASURE = 21722;
inline constexpr auto IDC_WIZ_LEFT = 21723;
inline constexpr auto IDC_WIZ_TOP = 21724;
// Bottom comes before right, unlike the fields of a RECT: counted from IDC_WIZ_LEFT, offset 2 is
// the bottom and offset 3 the right.
inline constexpr auto IDC_WIZ_BOTTOM = 21725;
inline constexpr auto IDC_WIZ_RIGHT = 21726;
inline constexpr auto IDC_WIZ_BORDER = 21727;
inline constexpr auto IDC_WIZ_SHADOW = 21728;
inline constexpr auto IDC_WIZ_XGRID = 21732;
inline constexpr auto IDC_WIZ_YGRID = 21734;
inline constexpr auto IDC_WIZ_CHART_TITLE = 21738;
inline constexpr auto IDC_WIZ_SHOW_ZERO = 21750;
inline constexpr auto IDC_WIZ_LEGEND_STYLE = 21769;
inline constexpr auto IDC_WIZ_KEY_STYLE = 21770;
// The next number, 21772, is already IDC_WIZ_ROWS, so a run that starts here has room for this one
// id only.
inline constexpr auto IDC_WIZ_KEY_FIRST = 21771;
inline constexpr auto IDC_WIZ_ROWS = 21772;
inline constexpr auto IDC_WIZ_COLUMNS = 21773;
inline constexpr auto IDC_WIZ_KEY_SIZE = 21774;
inline constexpr auto IDC_WIZ_GROUP_PLACE = 21789;
inline constexpr auto IDC_WIZ_PANEL_BODY = 21790;
inline constexpr auto IDC_WIZ_PANEL_TITLE = 21792;
// The four ids from 21793 on are MAXI, MING, MAXG and MINI, not minimum and maximum in pairs, so
// address each by its name.
inline constexpr auto IDC_WIZ_MAXI = 21793;
inline constexpr auto IDC_WIZ_MING = 21794;
inline constexpr auto IDC_WIZ_MAXG = 21795;
inline constexpr auto IDC_WIZ_MINI = 21796;
inline constexpr auto IDC_WIZ_RELATIVE_INDEX = 21797;
inline constexpr auto IDC_WIZ_XTICKS = 21799;
inline constexpr auto IDC_WIZ_YTICKS = 21800;
inline constexpr auto IDC_WIZ_USE_TITLE = 21801;
// The four sides are not one run: 21803 is the box and 21804 the panel title's label, so a loop
// from left to bottom would touch those too.
inline constexpr auto IDC_WIZ_ORIENT_LEFT = 21802;
inline constexpr auto IDC_WIZ_ORIENT_BOX = 21803;
inline constexpr auto IDC_WIZ_PANEL_TITLE_LABEL = 21804;
inline constexpr auto IDC_WIZ_ORIENT_RIGHT = 21805;
inline constexpr auto IDC_WIZ_ORIENT_TOP = 21806;
inline constexpr auto IDC_WIZ_ORIENT_BOTTOM = 21807;
inline constexpr auto IDC_WIZ_SCOPE_BOX = 21808;
// Starts a run of four, 21809 to 21812. The two in the middle have no name of their own and must
// not be given to other controls.
inline constexpr auto IDC_WIZ_SCOPE_LABEL_FIRST = 21809;
inline constexpr auto IDC_WIZ_SCOPE_LABEL_LAST = 21812;
inline constexpr auto IDC_WIZ_BODY_RESIZE = 21813;
inline constexpr auto IDC_WIZ_USE_MAX_SIZE = 21841;
inline constexpr auto IDC_WIZ_MAX_SIZE = 21842;
inline constexpr auto IDC_WIZ_WHOLE_INSIDE = 21843;
inline constexpr auto IDC_WIZ_RECT_LOCK = 21844;

// Fill page.
inline constexpr auto IDC_WIZ_FILL_NONE = 21729;
// Not next to IDC_WIZ_FILL_NONE at 21729: the grid ids 21732 and 21734 lie between them.
inline constexpr auto IDC_WIZ_FILL_IMAGE = 21735;
inline constexpr auto IDC_WIZ_FILE_NAME = 21739;
inline constexpr auto IDC_WIZ_ANGLE = 21753;
inline constexpr auto IDC_WIZ_START_COLOR = 21754;
inline constexpr auto IDC_WIZ_END_COLOR = 21755;
// On this page a swatch is its colour's id plus 2, as 21754 and 21756; on the Font page the
// distance is 1, 21765 and 21766.
inline constexpr auto IDC_WIZ_START_SWATCH = 21756;
inline constexpr auto IDC_WIZ_END_SWATCH = 21757;
inline constexpr auto IDC_WIZ_BROWSE = 21758;
inline constexpr auto IDC_WIZ_FILL_PART_BOX = 21762;
inline constexpr auto IDC_WIZ_FILL_TITLE = 21763;
inline constexpr auto IDC_WIZ_FILL_BODY = 21764;
inline constexpr auto IDC_WIZ_STRETCH = 21767;
inline constexpr auto IDC_WIZ_TILE = 21768;

// Font page.
inline constexpr auto IDC_WIZ_CHOOSE_FONT = 21741;
inline constexpr auto IDC_WIZ_BOLD = 21742;
inline constexpr auto IDC_WIZ_STRIKEOUT = 21743;
inline constexpr auto IDC_WIZ_UNDERLINE = 21744;
inline constexpr auto IDC_WIZ_ITALIC = 21745;
inline constexpr auto IDC_WIZ_ALIGN_BOX = 21746;
inline constexpr auto IDC_WIZ_ALIGN_LEFT = 21747;
// Right comes before centre: counted from IDC_WIZ_ALIGN_LEFT, 1 is right and 2 is centre, the
// reverse of DT_CENTER and DT_RIGHT.
inline constexpr auto IDC_WIZ_ALIGN_RIGHT = 21748;
inline constexpr auto IDC_WIZ_ALIGN_CENTER = 21749;
inline constexpr auto IDC_WIZ_FACE_NAME = 21751;
inline constexpr auto IDC_WIZ_SIZE = 21752;
inline constexpr auto IDC_WIZ_FONT_TITLE = 21759;
inline constexpr auto IDC_WIZ_FONT_BODY = 21760;
inline constexpr auto IDC_WIZ_FONT_PART_BOX = 21761;
inline constexpr auto IDC_WIZ_FONT_COLOR = 21765;
inline constexpr auto IDC_WIZ_FONT_SWATCH = 21766;
inline constexpr auto IDC_WIZ_AUTO_SIZE = 21775;

// Misc page.
inline constexpr auto IDC_WIZ_USE_SCROLLVIEW = 21798;
inline constexpr auto IDC_WIZ_SHOW_CONTENT = 21786;
inline constexpr auto IDC_WIZ_ADD = 21787;
inline constexpr auto IDC_WIZ_CHOICE = 21788;
inline constexpr auto IDC_WIZ_DELETE = 21791;
inline constexpr auto IDC_WIZ_ORDER = 21814;
inline constexpr auto IDC_WIZ_MOVE_UP = 21815;
inline constexpr auto IDC_WIZ_MOVE_DOWN = 21816;
inline constexpr auto IDC_WIZ_MOVE_HEAD = 21817;
inline constexpr auto IDC_WIZ_MOVE_END = 21818;
inline constexpr auto IDC_WIZ_SHOW_GRID = 21819;
inline constexpr auto IDC_WIZ_GRID_LABEL = 21820;
inline constexpr auto IDC_WIZ_GRID_WIDTH = 21821;
inline constexpr auto IDC_WIZ_SNAP = 21822;

// Step pages.
inline constexpr auto IDC_WIZ_DONE_TEXT = 21823;
inline constexpr auto IDC_WIZ_CHART_LIST = 21824;
inline constexpr auto IDC_WIZ_LAYOUT_HEADING = 21825;
inline constexpr auto IDC_WIZ_CHART_HEADING = 21826;
inline constexpr auto IDC_WIZ_PREV_LAYOUTS = 21827;
inline constexpr auto IDC_WIZ_NEXT_LAYOUTS = 21828;
// Starts a run of six, 21829 to 21834, so the offsets from this id are 0 to 5; 21831, for example,
// is offset 2.
inline constexpr auto IDC_WIZ_TILE_FIRST = 21829;
inline constexpr auto IDC_WIZ_TILE_LAST = 21834;
// The order here is background, title, display, legend, while the group templates have legend
// before display, so an offset in one run does not fit the other.
inline constexpr auto IDC_WIZ_BACKGROUND_COLOR = 21835;
inline constexpr auto IDC_WIZ_TITLE_COLOR = 21836;
inline constexpr auto IDC_WIZ_DISPLAY_COLOR = 21837;
inline constexpr auto IDC_WIZ_LEGEND_COLOR = 21838;
inline constexpr auto IDC_WIZ_CONFIGURE = 21847;
