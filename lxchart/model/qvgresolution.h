#pragma once
// Dots per inch of a device context's attribute context, or of the screen
// when there is no context.
class CDC;

void QVGGetResolution(CDC* dc, int* x, int* y);
