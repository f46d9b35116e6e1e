// The national-annex block of the wall's input file: the name of the active set after the key
// line "ACTIV_NADNAME", and the older block "ACTIV_NAD_EC2" that carried a set of its own.
#pragma once

#include <cstdio>

// Writes "\n\nACTIV_NADNAME\n" and the active set's name between 0xAE and 0xAF (activating
// "Deutschland" when no set was ever chosen).
void Write_Nad_Aktiv(FILE* f);
// Finds the block and activates the named set; without the block (or with an empty name)
// "Deutschland" (also for a name cut off by the file's end). Without the block the stream stays
// where it was, so the reading of the wall file goes on with the next block. A name that is not
// in the list shows the warning (`Set_Nad_Warnung_Hook`). Returns the result of the activation.
int Read_Nad_Aktiv(FILE* f);
// Loads the old store once, then reads an old block "ACTIV_NAD_EC2": 1 found, 0 not (the stream
// then stays where it was).
int Read_Nad_Alt(FILE* f);
// The name of the old set that the old block selected, or "*** unbekannt ***".
const char* Get_Nad_Alt_Name();
// No effect; 0.
int Check_Nad_Alt_Ec2();
