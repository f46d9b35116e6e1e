// The words of the design-parameter sheet for a field of an option block: the tab, and where the
// tab draws a label beside the field, the group and the label as drawn (CP850; the concrete
// pages' labels from stb_bemop_beschriftung.h where the pages draw them whole). A reader that
// refuses a block notes the record's field name (read_fault.h); the message of the refused file
// names the field with these words instead. A value that no page shows (the DIN 1045 (7.88) set,
// the additional values, the record's marks, a few values kept for other members) is named by a
// short description in the sheet's manner; every field of both records has words of its own.
#pragma once

#include <string>
#include <string_view>

// Words of a field of the reinforced-concrete options ("Stahlbeton" or "Stb-Nachweise").
std::string Get_StbBemop_Feldwort(std::string_view name);
// Words of a field of the masonry options ("Mauerwerk").
std::string Get_MwBemop_Feldwort(std::string_view name);
