// The one reset of the mark-up writers (see reset_state.h).
#include "markup/reset_state.h"

#include "markup/column_table.h"
#include "markup/dimension_lines.h"
#include "markup/graphics_writer.h"
#include "markup/literature_list.h"
#include "markup/paragraph_writer.h"
#include "markup/symbol_legend.h"
#include "markup/table_footnotes.h"
#include "markup/text_metrics.h"
#include "markup/value_list.h"
#include "base/reset_state.h"

void Reset_Markup_State() {
  Reset_Para_Params();
  Reset_Paragraph_Writer();
  Reset_Value_List();
  Reset_ZevTabelle();
  Reset_Grafic_Writer();
  Reset_Literature_List();
  Set_Dimension_Mode(0);
  Clear_Symbol_Legend();
  Clear_Table_Footnotes();
  Set_Text_Width_Function(nullptr);

  // The libraries it links, upper ones first.
  Reset_Base_State();
}
