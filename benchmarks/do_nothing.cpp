// The floor of the program's start: links what kellerwand links (the application and the
// stand-in's window, so the same shared libraries load and the same initialisers run) and
// returns at once.
#include "app/start_up.h"

int main(int argc, char** argv) {
  if (argc > 99) return Kellerwand_Main(argc, argv);  // never taken: keeps the program's code linked
  return 0;
}
