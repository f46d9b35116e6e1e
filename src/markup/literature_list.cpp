// Literature list: texts numbered in the order they were first cited. Within a report the list
// only grows; it is not limited to 20 texts, so a citation number never refers to a text that
// was not kept.
#include "markup/literature_list.h"

#include <string>
#include <vector>

namespace {
std::vector<std::string> Literature;
}

int Add_Literature_Reference(const char* text) {
  std::string t = std::string(text ? text : "").substr(0, 199);
  for (std::size_t i = 0; i < Literature.size(); ++i)
    if (Literature[i] == t) return int(i) + 1;
  Literature.push_back(t);
  return int(Literature.size());
}

int Count_Literature_References() { return int(Literature.size()); }

const char* Get_Literature_Reference(int number) {
  if (number < 1 || number > int(Literature.size())) return nullptr;
  return Literature[std::size_t(number - 1)].c_str();
}

void Reset_Literature_List() { Literature.clear(); }
