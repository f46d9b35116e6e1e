// The hooks that the beam analysis' run driver calls in the wall during a run: run settings,
// sections and supports of the wall beams, split points, section stiffness, loads, the result
// descriptors of the internal forces and support values with their component maps, and the two
// extreme-value runs after "sys2.xtr" and "sys4.xtr". `Wall_Beam_Run_Hooks` is the table handed
// to the run driver (`Set_DulaRun_Hooks`).
#pragma once

#include <cstdio>

struct DulaRunHooks;
struct NwLastkollektiv;
struct XtrBlockSource;
struct XtrKeyDescriptor;

const DulaRunHooks* Wall_Beam_Run_Hooks();

int Init_Beam_Run_Settings();
int Define_Beam_Sections();
int Define_Beam_Supports();
int Clear_Section_Stiffness(void* bound, double* vector, double* matrix);
int Get_Split_Point_Count();
int Get_Split_Point(int i, double* x);
int Accept_All_Einwirkungen(FILE* file);
int Filter_Nachweis_None(int key);
void* Get_Extra_Result_Data(void* section_data);

int Init_Schnitt_Key_Descriptor(XtrKeyDescriptor* descriptor);
int Init_Lager_Key_Descriptor(XtrKeyDescriptor* descriptor);
int Init_Schnitt_Lastfall_Table(XtrBlockSource* source, int* out);
int Init_Schnitt_Extrem_Table(XtrBlockSource* source, int* out);
int Init_Lager_Lastfall_Table(XtrBlockSource* source, int* out);
int Init_Lager_Extrem_Table(XtrBlockSource* source, int* out);
int Init_Schnitt_Kollektiv_Table(XtrBlockSource* source, const char** file_name);
int Init_Lager_Kollektiv_Table(XtrBlockSource* source, const char** file_name);
void Init_Schnitt_Value_Map();
void Init_Schnitt_Extrem_Map();
void Init_Lager_Value_Map();
void Init_Lager_Extrem_Map();
void Set_Result_Value_Maps(NwLastkollektiv* load_collective);

// The wall's extreme-value runs after "sys2.xtr" and "sys4.xtr" forward to the runs of the
// design-check group that the check driver installs here (none installed: nothing runs).
struct WallExtremierungRuns {
  int (*schnitt)();
  int (*lager)();
};
void Set_Wall_Extremierung_Runs(const WallExtremierungRuns* runs);
void Run_Schnitt_Extremierung();
void Run_Lager_Extremierung();

// Progress hooks of the analysis and the extreme-value library: no display in this program.
void Open_Progress_Session(int owner);
void Close_Progress_Session();
void Set_Progress_Range(int bar, void* unused, double value);
void Set_Progress_Text();
void Set_Progress_Busy(int flag);
void Start_Progress_Block();
void Refresh_Progress_Session();
void Step_Progress(int step);
