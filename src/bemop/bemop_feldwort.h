// The words of the design-parameter sheet for a field of an option block: the tab, and where the
// tab draws a label beside the field, that label (CP850). A reader that refuses a block notes the
// record's field name (read_fault.h); the message of the refused file names the field with these
// words instead. A field the sheet draws without a label of its own is named by its tab (and the
// group of the tab) followed by the record's field name.
#pragma once

#include <string>
#include <string_view>

// Words of a field of the reinforced-concrete options ("Stahlbeton" or "Stb-Nachweise").
std::string Get_StbBemop_Feldwort(std::string_view name);
// Words of a field of the masonry options ("Mauerwerk").
std::string Get_MwBemop_Feldwort(std::string_view name);
