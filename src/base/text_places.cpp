// Places of byte positions as lines and words (see text_places.h).
#include "base/text_places.h"

#include <algorithm>
#include <numeric>

std::vector<TextPlace> Text_Places(FILE* stream, long start, const std::vector<long>& positions) {
  std::vector<TextPlace> places(positions.size());
  if (stream == nullptr || start < 0 || positions.empty()) return places;
  const long back = std::ftell(stream);
  if (back < 0) return places;
  std::clearerr(stream);
  if (std::fseek(stream, start, SEEK_SET) != 0) return places;

  // The positions in their order, each taken as the walk reaches it.
  std::vector<std::size_t> order(positions.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return positions[a] < positions[b]; });
  std::size_t next = 0;
  while (next < order.size() && positions[order[next]] < start) ++next;

  int line = 1, words = 0;
  bool in_word = false;
  for (long at = start; next < order.size(); ++at) {
    const int c = std::fgetc(stream);
    if (c == EOF) break;
    const bool word_byte = c > ' ';
    const bool begins = word_byte && !in_word;
    for (; next < order.size() && positions[order[next]] == at; ++next)
      places[order[next]] = TextPlace{line, begins ? words + 1 : words};
    if (begins) ++words;
    in_word = word_byte;
    if (c == '\n') {
      ++line;
      words = 0;
    }
  }
  std::clearerr(stream);
  std::fseek(stream, back, SEEK_SET);
  return places;
}
