// The process-wide work arrays of the section design.
#include "rcdesign/design_workspace.h"
#include "rcdesign/state_block.h"

// These names refer into Rcdesign_State, so the work arrays live in the shared state block.
StbBewehrungspunkte& Bewehrungspunkte = Rcdesign_State.Bewehrungspunkte;
double (&Betongesetz_Block)[4] = Rcdesign_State.Betongesetz_Block;
StbZielkraefte& Zielkraefte = Rcdesign_State.Zielkraefte;

// Assigning through the references clears the state block itself.
void Reset_StbBemessung_Arbeitsfelder() {
  Bewehrungspunkte = StbBewehrungspunkte{};
  for (double& w : Betongesetz_Block) w = 0.0;
  Zielkraefte = StbZielkraefte{};
}
