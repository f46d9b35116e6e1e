// Entry point of the basement-wall module: started by the shell (scripts/kellerwand-run) for one
// position as "kellerwand Bauteilkennung Nachweistyp ProzessNr Plotfilename".
#include "app/start_up.h"
#include "qwt/process_heap.h"

int main(int argc, char** argv) {
  QWT_Prepare_Process_Heap();
  return Kellerwand_Main(argc, argv);
}
