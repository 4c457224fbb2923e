/*
 * Overrides drawing with an empty body, so this view class paints no chart.
 */
#include "lxchart/views/ctbwqvgraphview.h"

IMPLEMENT_DYNCREATE(CTBWQVGraphView, QVGraphView)

BEGIN_MESSAGE_MAP(CTBWQVGraphView, QVGraphView)
END_MESSAGE_MAP()

CTBWQVGraphView::CTBWQVGraphView() = default;
CTBWQVGraphView::~CTBWQVGraphView() = default;

void CTBWQVGraphView::OnDraw(CDC*) {}
