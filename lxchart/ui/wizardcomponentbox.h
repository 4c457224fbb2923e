#pragma once
// The component box of the wizard's configuration pages: choosing a row makes
// it the sheet's current component, typing in it renames that component.
#include "platform/user/user.h"

class QVGWizSheet;

void QVGWizardComponentChosen(QVGWizSheet* sheet, CComboBox& box);
// Only while the box (or its edit field) has the focus: a rename the sheet
// makes itself also changes the box's text.
void QVGWizardComponentEdited(QVGWizSheet* sheet, CComboBox& box);
