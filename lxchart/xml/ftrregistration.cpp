/*
 * Hands the formatters' initializers to the factory while static objects are being constructed,
 * and defines the dummy data item and the table of component kinds. Only addresses are passed
 * here. When the factory later calls an initializer, RegisterFormatter loads the element type from
 * the string table and registers the name, the run-time class and a creator.
 */
#include "lxchart/xml/ftrregistration.h"

#include "lxchart/xml/dataftr.h"
#include "lxchart/xml/displayftr.h"
#include "lxchart/xml/graphftr.h"
#include "lxchart/xml/scaleftr.h"
#include "lxchart/xml/titleftr.h"
#include "lxchart/xml/valueftr.h"

using quorvane::plinth::CFTRFactory;
using quorvane::plinth::GetFTRFactory;

QVGraphDummyData g_dummyGraphData;

// The size comes from the header's constant: a further row without raising it does not compile,
// and a missing row would leave an entry with id 0 and a null class.
const QVGComponentTypeEntry g_componentTypeTable[QVG_COMPONENT_TYPE_COUNT] = {
    {QVG_BACKGROUND, RUNTIME_CLASS(QVGraphBackground)}, {QVG_DISPLAY, RUNTIME_CLASS(QVGraphDisplay)},
    {QVG_TITLE, RUNTIME_CLASS(QVGraphTitle)},           {QVG_LEGEND, RUNTIME_CLASS(QVGraphLegend)},
    {QVG_TEXTPANEL, RUNTIME_CLASS(QVGTextPanel)},
};

namespace {

// In the order of the element-type ids, one line per formatter. The
// initializers are constant data, so taking their addresses here is safe
// whatever order the files are initialised in.
struct FormatterRegistration {
  // Runs once, through the registration object below. A formatter without a line here is not
  // added, so its class would have no creator and WriteOwnedList would raise for such an item.
  FormatterRegistration() {
    CFTRFactory& factory = GetFTRFactory();
    factory.AddInitializer(&CScaleFTR::FactoryInitializer);
    factory.AddInitializer(&QVGraphStyleFTR::FactoryInitializer);
    factory.AddInitializer(&QVGraphAnnotationFTR::FactoryInitializer);
    // The ids here are 53704, 53705 and 53706, so the list formatter stands between the two item
    // formatters, although the header declares it after them.
    factory.AddInitializer(&QVGraphDataFTR::FactoryInitializer);
    factory.AddInitializer(&QVGraphDataListFTR::FactoryInitializer);
    factory.AddInitializer(&QVGraphDynamicDataFTR::FactoryInitializer);
    factory.AddInitializer(&QVGraphRectFTR::FactoryInitializer);
    factory.AddInitializer(&QVGraphComponentFTR::FactoryInitializer);
    factory.AddInitializer(&QVGCompoundComponentFTR::FactoryInitializer);
    factory.AddInitializer(&QVGDataManagerFTR::FactoryInitializer);
    factory.AddInitializer(&QVGDynamicDataManagerFTR::FactoryInitializer);
    factory.AddInitializer(&QVGAxisManagerFTR::FactoryInitializer);
    factory.AddInitializer(&QVGGridLinesFTR::FactoryInitializer);
    factory.AddInitializer(&QVGDataWatcherFTR::FactoryInitializer);
    factory.AddInitializer(&QVGraphBackgroundFTR::FactoryInitializer);
    factory.AddInitializer(&QVGraphTitleFTR::FactoryInitializer);
    factory.AddInitializer(&QVGraphTitleResizeableFTR::FactoryInitializer);
    factory.AddInitializer(&QVGraphLabelFTR::FactoryInitializer);
    factory.AddInitializer(&QVGraphLabelBlockFTR::FactoryInitializer);
    factory.AddInitializer(&QVGraphLegendFTR::FactoryInitializer);
    factory.AddInitializer(&QVGTextPanelFTR::FactoryInitializer);
    factory.AddInitializer(&QVGTickMarksFTR::FactoryInitializer);
    factory.AddInitializer(&QVGDecimalScaleFTR::FactoryInitializer);
    factory.AddInitializer(&QVGLogScaleFTR::FactoryInitializer);
    factory.AddInitializer(&QVGDateScaleFTR::FactoryInitializer);
    factory.AddInitializer(&QVGIndexScaleFTR::FactoryInitializer);
    factory.AddInitializer(&QVGGroupScaleFTR::FactoryInitializer);
    factory.AddInitializer(&QVGScaleBarFTR::FactoryInitializer);
    factory.AddInitializer(&QVGIndexBarFTR::FactoryInitializer);
    factory.AddInitializer(&QVGGroupBarFTR::FactoryInitializer);
    factory.AddInitializer(&QVGDateBarFTR::FactoryInitializer);
    factory.AddInitializer(&QVGLogBarFTR::FactoryInitializer);
    // Ids 53733 to 53737: the two chart formatters, 53735 and 53736, fall between the simple
    // display and the compound one.
    factory.AddInitializer(&QVGDisplayBaseFTR::FactoryInitializer);
    factory.AddInitializer(&QVGraphDisplayFTR::FactoryInitializer);
    factory.AddInitializer(&QVGraphFTR::FactoryInitializer);
    factory.AddInitializer(&QVDynamicGraphFTR::FactoryInitializer);
    factory.AddInitializer(&QVGCompoundDisplayFTR::FactoryInitializer);
  }
} registration;

}  // namespace
