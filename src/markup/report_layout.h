// The report-layout library as the writers of report sections above the mark-up use it: the
// layout calls that write "#LAYOUT" lines between blocks, the number formatter of report tables
// and the printed length of a mark-up text. The sections of the standards, the options and the
// earth pressure reach the layout library only through this header.
#pragma once

#include "zev/format_number.h"
#include "zev/layout_calls.h"
#include "zev/string_length.h"
